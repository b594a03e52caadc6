/*
 * Runs the print preview the way a user reaches it, from the data window's print commands to the
 * printed PDF. ShowPage fills the data buffer held in the shared context, PrintPage or
 * mnuPrintData_Click opens the preview on it, and a click on Print or Cancel ends it. The tests
 * then compare three results: the text box, the text file PRNTFILE.XXX and the pages counted in
 * PRNTFILE.PDF. Messages are recorded in app.prompt, so a test that counts them clears the earlier
 * ones first.
 */
#include "textout/PrntFile.h"

#include "chart/databuffer.h"
#include "fixture.h"
#include "textout/OutputD1.h"
#include "textout/datasave.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>

using zen::AddDataLine;
using zen::kOptionPrintLongerLine;
using zen::kOptionPrintLongLine;
using zen::kOptionPrintPageLines;
using zen::NewDataPage;
using zen::Prompt;
using zen::ShowDataPage;
using zen::test::TempApp;

namespace {

const QString FF = zen::kFormFeedLine;

struct PrntFileWindow : ::testing::Test {
    TempApp app;
    std::unique_ptr<zen::OutputD1> data;

    // A page length of 0 turns counted page breaks off. The other two options are line lengths
    // that choose PrintFontClass: short lines give 0, a line of 81 characters gives 1 and one of
    // 101 gives 2.
    void SetUp() override {
        app.c.chart.OptionValues[kOptionPrintPageLines] = 0;
        app.c.chart.OptionValues[kOptionPrintLongLine] = 80;
        app.c.chart.OptionValues[kOptionPrintLongerLine] = 100;
        data = std::make_unique<zen::OutputD1>(app.c);
    }
    // AddDataLine takes its text from OutLine, so OutLine must be set before each call.
    // ShowDataPage closes the page and adds one empty line, which the expected texts below have to
    // count.
    void ShowPage(const QStringList& lines) {
        NewDataPage(app.c);
        for (const QString& l : lines) {
            app.c.chart.OutLine = l;
            AddDataLine(app.c);
        }
        ShowDataPage(app.c);
    }
    // The preview after Print page, set to print into the PDF file.
    zen::PrntFile* PrintPage() {
        data->mnuPrint_Click();
        // The preview is looked up by object name among the data window's children, so a second
        // print while it is open finds the same window.
        auto* w = data->findChild<zen::PrntFile*>("PrntFile");
        // With no data there is no preview; the null goes back to the test to be asserted on. The
        // hook reports that no printer is set up, which sends the print to the PDF file on any
        // machine.
        if (w)
            w->printerSetUp = [] { return false; };
        return w;
    }
    QString Box(zen::PrntFile* w) { return w->RichtxtContent->toPlainText(); }
    QString PdfPath() const { return app.path("PRNTFILE.PDF"); }
    // Pages of a PDF written by Qt: its page objects ("/Type /Page", not "/Pages").
    int PdfPages() const {
        // A file that cannot be opened gives -1, which falls below each expected page count and so
        // fails the test instead of passing as an empty print.
        QFile f(PdfPath());
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray pdf = f.readAll();
        // The lookahead rejects "/Pages" and longer names that begin with "/Page". Latin-1 turns
        // each byte into one character, so the binary parts of the PDF do not upset the search.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }
};

} // namespace

TEST_F(PrntFileWindow, PrintPageShowsThePageInThePreview) {
    ShowPage({"Natal chart", "SUN 05 ARI 07"});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Data To Be Printed");
    EXPECT_FALSE(w->RichtxtContent->isReadOnly());
    EXPECT_EQ(w->findChild<QPushButton*>("btnPrint")->text(), "Print");
    EXPECT_EQ(w->findChild<QPushButton*>("btnCancel")->text(), "Cancel");
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(),
              "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
    // The page, its empty line from ShowDataPage and the spare entry.
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("Natal chart\r\nSUN 05 ARI 07\r\n\r\n\r\n"));
    EXPECT_EQ(Box(w), "Natal chart\nSUN 05 ARI 07\n\n\n");
    EXPECT_EQ(w->PrintFontClass, 0);
}

TEST_F(PrntFileWindow, PrintDataShowsEveryCollectedLine) {
    ShowPage({"first page"});
    ShowPage({"second page", QString(81, u'x')});
    data->mnuPrintData_Click();
    auto* w = data->findChild<zen::PrntFile*>("PrntFile");
    ASSERT_NE(w, nullptr);
    // Six line ends: the first page and its empty line, the two lines of the second page and its
    // empty line, then one spare entry for the whole buffer.
    EXPECT_EQ(Box(w), "first page\n\nsecond page\n" + QString(81, u'x') + "\n\n\n");
    EXPECT_EQ(w->PrintFontClass, 1);
}

TEST_F(PrntFileWindow, PrintDataWithAnEmptyBufferShowsNoPreview) {
    // Two commands on an empty buffer give one message between them, and no text file is written.
    data->mnuPrintData_Click();
    data->mnuPrint_Click();
    EXPECT_EQ(data->findChild<zen::PrntFile*>("PrntFile"), nullptr);
    EXPECT_EQ(app.prompt.texts(), QStringList{"No data to print."});
    EXPECT_FALSE(QFile::exists(app.path("PRNTFILE.XXX")));
}

TEST_F(PrntFileWindow, PrintsToThePdfFileAndSaysWhere) {
    app.c.chart.OptionValues[kOptionPrintPageLines] = 3;
    ShowPage({"a", "b", "c", "d"}); // with its empty line: a b c d ""
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    // The page's own text is replaced so that the count is exact: five letters plus the empty last
    // line make six lines, two pages of three.
    w->RichtxtContent->setPlainText("a\nb\nc\nd\ne\n");
    app.prompt.shown.clear();
    w->btnPrint->click();
    EXPECT_FALSE(w->isVisible());
    // The box's text and one line end: a b c | d e "".
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\n"));
    EXPECT_EQ(PdfPages(), 2);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "No printer is set up. The text was printed to the file " +
                                            QDir::toNativeSeparators(PdfPath()) + ".");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    EXPECT_EQ(app.prompt.shown[0].title, "Information");
}

TEST_F(PrntFileWindow, PageBreaksInThePrint) {
    struct Case {
        const char* what;
        // Lines to a page; 0 means that just form feeds and the paper size break the text.
        float perPage;
        QString text;
        // Equal bounds demand an exact count. The long text has a range because the default paper
        // differs between machines.
        int minPages, maxPages;
    } cases[] = {
        {"count 3", 3, "a\nb\nc\nd\ne\n", 2, 2},
        {"form feed after b", 3, "a\nb\n\f\nc\nd\ne\n", 3, 3},
        {"no count", 0, "a\nb\nc\nd\ne\n", 1, 1},
        {"form feeds only", 0, "a\n\f\nb\n\f\nc", 3, 3},
        // No counted breaks: the lines that do not fit run onto further pages.
        // 201 lines at 12 points need 3 pages of legal paper, 4 of A4 or letter.
        {"long text", 0, QString("line\n").repeated(200), 3, 5},
    };
    ShowPage({"x"});
    // In the second case the form feed ends the first page after b. The six text lines, which fill
    // two pages in the first case, then need three: a b, c d e, and the empty last line.
    for (const Case& k : cases) {
        app.c.chart.OptionValues[kOptionPrintPageLines] = k.perPage;
        zen::PrntFile* w = PrintPage();
        ASSERT_NE(w, nullptr);
        w->RichtxtContent->setPlainText(k.text);
        QFile::remove(PdfPath()); // each print goes to PRNTFILE.PDF again
        w->btnPrint->click();
        EXPECT_GE(PdfPages(), k.minPages) << k.what;
        EXPECT_LE(PdfPages(), k.maxPages) << k.what;
    }
}

TEST_F(PrntFileWindow, FormFeedLinesSurviveTheBox) {
    ShowPage({"a", FF, "b"});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w), "a\n\f\nb\n\n\n");
    w->btnPrint->click();
    // Printing writes the box's text and one more line end, so the five line ends in the box
    // become six in the file. The single form feed gives the two pages.
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("a\r\n\f\r\nb\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(PdfPages(), 2);
}

TEST_F(PrntFileWindow, FontClassIsTheOneFoundAtLoading) {
    // The longest line stands in the middle, so the class must come from the longest line and not
    // from the last one, whose 81 characters would give 1.
    ShowPage({"short", QString(101, u'y'), QString(81, u'y')});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PrintFontClass, 2);
    w->RichtxtContent->setPlainText("short");
    w->btnPrint->click();
    EXPECT_EQ(w->PrintFontClass, 2);
    EXPECT_GT(PdfPages(), 0);
}

TEST_F(PrntFileWindow, CancelPrintsNothing) {
    ShowPage({"a"});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    // Opening the preview has already written the text file. Its bytes are kept here to show that
    // Cancel does not write the edited box over them.
    const QByteArray written = app.read("PRNTFILE.XXX");
    w->RichtxtContent->setPlainText("edited");
    w->btnCancel->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app.read("PRNTFILE.XXX"), written);
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(PrntFileWindow, ASecondPrintWhileOpenShowsTheSecondFile) {
    ShowPage({"first"});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    ShowPage({"second"});
    EXPECT_EQ(PrintPage(), w);
    EXPECT_TRUE(w->isVisible());
    // The box is loaded afresh rather than added to, and Print page takes just the last page of
    // the buffer.
    EXPECT_EQ(Box(w), "second\n\n\n");
    w->btnPrint->click();
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("second\r\n\r\n\r\n\r\n"));
}

TEST_F(PrntFileWindow, APrinterFailureIsReportedAndKeepsThePreview) {
    QDir(app.dir.path()).mkdir("PRNTFILE.PDF"); // the PDF file cannot be made
    ShowPage({"a"});
    zen::PrntFile* w = PrintPage();
    ASSERT_NE(w, nullptr);
    // This hook replaces the whole choice of printer. It sets up the printer itself and returns
    // the name of the target, which the failure message then shows.
    w->choosePrinter = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
        return PdfPath();
    };
    app.prompt.shown.clear();
    w->btnPrint->click();
    // After a failed print the window stays open with its text, whereas a successful print hides
    // it.
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "The text could not be printed to " + QDir::toNativeSeparators(PdfPath()) + ".");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
}
