/*
 * Exercises the report viewer over the report lines stored in the context. Fill stores numbered
 * lines L0, L1 and so on, ShowReport opens the viewer on them, and buttons or keys move
 * c.text.ReportTopLine, the index of the first line on the screen. Screen reads back what the text
 * box holds and Expected works out the same range from the store. The hooks saveDialog and
 * choosePrinter answer in place of the dialogs, and messages are recorded in app.prompt.
 */
#include "textout/Report.h"

#include "chart/basic.h"
#include "fixture.h"
#include "textout/reportstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

class ReportWindow : public ::testing::Test {
protected:
    TempApp app;
    Context& c = app.c;
    // A closed viewer deletes itself later through the event loop. QPointer turns null when that
    // happens, so no test is left with a dangling pointer.
    QPointer<Report> r;

    void SetUp() override {
        c.CaptionPrefix = "Zenolith (Tropical zodiac) - ";
        c.chart.OptionValues[kOptionReportPageLines] = 66;
        c.chart.OptionValues[kOptionReportFootLines] = 6;
        c.chart.OptionValues[kOptionReportTopLines] = 3;
    }
    // Runs before the fixture's members are destroyed, so the viewer goes while the context it was
    // built on still exists. Deleting null does nothing when the viewer has already gone.
    void TearDown() override { delete r.data(); }

    // AddReportLine takes its text from OutLine. After Fill(50) the lines are L0 to L49,
    // ReportLineCount is 50, and index 50 is an empty spare line that the viewer can also show.
    void Fill(long count) {
        ClearReport(c);
        for (long i = 0; i < count; ++i) {
            c.chart.OutLine = "L" + CStr(double(i));
            AddReportLine(c);
        }
    }
    // The lines of the text box (each ends in a line end).
    QStringList Screen() const {
        // Splitting a text that ends in a line end leaves one empty piece at the end. It is
        // checked and then dropped, so "L0\nL1\n" gives two lines.
        QStringList l = r->txtContent->toPlainText().split(u'\n');
        EXPECT_EQ(l.last(), "");
        l.removeLast();
        return l;
    }
    // Both ends are included. An index at or past ReportLineCount gives an empty string, so with
    // 50 lines Expected(46, 50) is L46 to L49 and the spare line.
    QStringList Expected(long from, long to) const {
        QStringList l;
        for (long i = from; i <= to; ++i)
            l << (i < c.text.ReportLineCount ? "L" + CStr(double(i)) : QString());
        return l;
    }
    // sendEvent delivers the key straight to the widget before it returns, whatever has the focus,
    // and leaves the event's ownership here, so it can live on the stack.
    void Key(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

} // namespace

TEST_F(ReportWindow, ShowsTheFirstScreenWithItsCaptionAndButtons) {
    Fill(50);
    // Built directly instead of through ShowReport, so that the plain caption can be seen before
    // ShowFromStart replaces it with the prefixed one.
    r = new Report(c);
    EXPECT_EQ(r->windowTitle(), "Report");
    r->ShowFromStart();
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), "Zenolith (Tropical zodiac) - REPORT");
    EXPECT_EQ(c.text.ReportLinesPerScreen, 23);
    EXPECT_EQ(Screen(), Expected(0, 22));
    EXPECT_EQ(r->focusWidget(), r->cmdPageDOWN);
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"btnPrint", "&Print"},    {"cmdSave", "&Save"},
                   {"cmdSaveAs", "Save &As"}, {"btnCancel", "CANCEL"},
                   {"cmdPageUP", "Page &Up"}, {"cmdPageDOWN", "Page &Down"},
                   {"cmdUp1", "Up 1 &Line"},  {"cmdDown1", "Down &1 Line"}};
    for (const auto& b : buttons) {
        auto* w = r->findChild<QPushButton*>(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), b.caption);
    }
    // The box holds 23 lines of its font without scrolling.
    const QFontMetrics fm(r->txtContent->font());
    EXPECT_GE(r->txtContent->viewport()->height(), 23 * fm.lineSpacing());
    EXPECT_EQ(r->txtContent->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ReportWindow, PagesAndLinesStayWithinTheStore) {
    Fill(50); // lines 0..49 and the spare line 50
    r = ShowReport(c);
    struct Step {
        // A pointer to member names the button, so the table can be built without the viewer and
        // applied to it in the loop.
        QPushButton* Report::*button;
        int top; // ReportTopLine afterwards
    } steps[] = {
        {&Report::cmdPageUP, 0},    {&Report::cmdUp1, 0},       {&Report::cmdPageDOWN, 23},
        {&Report::cmdPageDOWN, 46}, {&Report::cmdPageDOWN, 46}, {&Report::cmdDown1, 46},
        {&Report::cmdUp1, 45},      {&Report::cmdPageUP, 22},   {&Report::cmdPageUP, 0},
        {&Report::cmdDown1, 1},
    };
    for (const Step& s : steps) {
        (r->*s.button)->click();
        EXPECT_EQ(c.text.ReportTopLine, s.top);
        EXPECT_EQ(Screen(), Expected(s.top, std::min<long>(s.top + 22, 50)));
    }
    // The last screen ends with the empty spare line.
    c.text.ReportTopLine = 46;
    r->ShowReportScreen();
    EXPECT_EQ(Screen().last(), "");
    EXPECT_EQ(Screen().size(), 5);
    // Showing a built report again starts at the top.
    ShowReport(c);
    EXPECT_EQ(c.text.ReportTopLine, 0);
    EXPECT_EQ(Screen(), Expected(0, 22));
    r->cmdPageUP->click();
    // Calling click() in code does not move the focus in Qt, so the button's own handling must
    // have done it.
    EXPECT_EQ(r->focusWidget(), r->cmdPageUP);
}

TEST_F(ReportWindow, KeysPageAndStepOnTheButtonsAndTheWindow) {
    Fill(100);
    r = ShowReport(c);
    struct Case {
        QWidget* target;
        int key;
        int top;
    } cases[] = {
        {r->cmdPageDOWN, Qt::Key_PageDown, 23},
        {r->cmdPageDOWN, Qt::Key_End, 24},
        {r->cmdPageUP, Qt::Key_Home, 23},
        {r, Qt::Key_PageUp, 0},
        {r, Qt::Key_PageDown, 23},
        {r->cmdSave, Qt::Key_End, 24},
    };
    // End and Home move by a single line, 23 to 24 and back, and do not jump to the ends of the
    // report. The keys act the same on a button and on the window itself.
    for (const Case& k : cases) {
        Key(k.target, k.key);
        EXPECT_EQ(c.text.ReportTopLine, k.top);
    }
}

TEST_F(ReportWindow, CancelClosesAndTheStoreKeepsItsLines) {
    Fill(30);
    r = ShowReport(c);
    r->btnCancel->click();
    EXPECT_FALSE(r && r->isVisible());
    EXPECT_EQ(c.text.ReportLineCount, 30);
    // No event loop runs in the test, so the pending deletion is carried out by hand. The lines
    // live in the context and can be shown again afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r.isNull());
    r = ShowReport(c);
    EXPECT_EQ(Screen(), Expected(0, 22));
}

TEST_F(ReportWindow, SaveAsWritesThroughTheDialogAndAFailingSaveIsTold) {
    QDir(app.dir.path()).mkdir("n_report");
    Fill(5);
    c.chart.ChartName = "Jane Doe";
    r = ShowReport(c);
    SaveDialogSetup seen;
    QString answer = app.path("n_report/Jane.TXT");
    // The hook holds answer by reference, so changing answer later changes what the same hook
    // returns.
    r->saveDialog = [&](const SaveDialogSetup& s) {
        seen = s;
        return answer;
    };
    r->cmdSaveAs->click();
    // The suggested name is the first word of the chart name with .TXT added.
    EXPECT_EQ(seen.fileName, "Jane.TXT");
    EXPECT_EQ(c.shell.SaveFileName, answer);
    QByteArray bytes;
    for (const QString& l : SavedReportLines(c))
        bytes += l.toLatin1() + "\r\n";
    EXPECT_EQ(app.read("n_report/Jane.TXT"), bytes);
    EXPECT_TRUE(app.prompt.shown.empty());

    answer = app.path("missing/Jane.TXT");
    // The folder does not exist, so the write fails and the message names the path. The path is
    // kept all the same, as the plain Save below shows.
    r->cmdSaveAs->click();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains(answer));
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    // Save writes to the name kept, without the dialog.
    app.prompt.shown.clear();
    // Emptied so that a file name in it afterwards would prove that the dialog was asked.
    seen = {};
    r->cmdSave->click();
    EXPECT_TRUE(seen.fileName.isEmpty());
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains(answer));
}

TEST_F(ReportWindow, PrintsTheLayoutPagesToAPdf) {
    // Sheets in a PDF written by Qt: one page object each.
    auto sheets = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return int(
            QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    };
    struct Case {
        float pageLines, footLines, topLines;
        long count;
        int sheets; // 0: more than one
    } cases[] = {
        {36, 6, 2, 99, 4}, // 30 + 28 + 28 + 14 lines
        {36, 6, 2, 9, 1},
        {300, 0, 0, 99, 0}, // a page longer than the sheet goes on to further sheets
    };
    int k = 0;
    // With 36 lines to a page and 6 at the foot, the first page holds 30; later pages also lose
    // the 2 top lines and hold 28. The 99 lines and the spare one make 100, so 14 are left for the
    // fourth page.
    for (const Case& cs : cases) {
        c.chart.OptionValues[kOptionReportPageLines] = cs.pageLines;
        c.chart.OptionValues[kOptionReportFootLines] = cs.footLines;
        c.chart.OptionValues[kOptionReportTopLines] = cs.topLines;
        Fill(cs.count);
        r = ShowReport(c);
        const QString pdf = app.path("printed" + CStr(++k) + ".pdf");
        // Set anew on each turn because the lambda refers to that turn's local pdf.
        r->choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return pdf;
        };
        app.prompt.shown.clear();
        r->btnPrint->click();
        if (cs.sheets)
            EXPECT_EQ(sheets(pdf), cs.sheets) << k;
        else
            EXPECT_GT(sheets(pdf), 1) << k;
        // The user is told where the print went; the viewer stays open.
        ASSERT_EQ(app.prompt.shown.size(), 1u);
        EXPECT_TRUE(app.prompt.shown[0].text.contains(pdf));
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ReportWindow, SunkenFrameAroundTheText) {
    Fill(3);
    r = ShowReport(c);
    const QImage image = r->grab().toImage();
    const QRect box = r->txtContent->geometry();
    // Well below the top edge, so the samples meet the side lines of the frame and not its
    // corners: grey on the left, white on the right.
    const int y = box.top() + 20;
    EXPECT_EQ(image.pixelColor(box.left() - 1, y), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(box.x() + box.width() + 1, y), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(ReportWindow, WithoutAPrinterPrintsToAPdfInTheProgramFolder) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is set up here";
    Fill(9);
    r = ShowReport(c);
    // choosePrinter keeps its normal behaviour here, so this goes through the real check for a
    // printer.
    r->btnPrint->click();
    const QString pdf = app.path("REPORT.PDF");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "No printer is set up. The report was printed to the file " + pdf + ".");
}
