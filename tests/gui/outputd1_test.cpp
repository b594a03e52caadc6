/*
 * Drives the data window through its menu actions, key and mouse events, and reads the results
 * from the text box, the context and the recorded prompts. Text reaches the window by way of the
 * chart's buffer: a page is begun, each line is put in OutLine and added, and the page is then
 * shown. Two stores fill together, the current page and the data gathered so far, and they can be
 * cleared apart. Placement and font live in the context's text settings, which loading the window
 * applies and which resizing and the font commands write back.
 */
#include "textout/OutputD1.h"

#include "chart/databuffer.h"
#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

using Window = zen::OutputD1;
using zen::AddDataLine;
using zen::Context;
using zen::kOptionSavedPageLines;
using zen::NewDataPage;
using zen::Prompt;
using zen::SaveDialogSetup;
using zen::ShowDataPage;
using zen::test::TempApp;

namespace {

// Inside the tests OutputD1 means this fixture, so the window class is reached through the alias
// Window.
struct OutputD1 : ::testing::Test {
    TempApp app;
    // Declared after app and so destroyed before it: the window's destructor clears a pointer held
    // in app.c.
    std::unique_ptr<Window> w;
    void SetUp() override {
        app.c.CaptionPrefix = "Zenolith (Tropical zodiac) - ";
        w = std::make_unique<Window>(app.c);
    }
    // A missing action is recorded as a failure and still returned as null, so a caller that
    // triggers it at once would crash.
    QAction* item(const char* name) {
        QAction* a = w->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A page of the given lines, shown the way every producer shows one.
    void ShowPage(const QStringList& lines) {
        // The order matters. The page must be begun before lines are added, and OutLine holds one
        // line at a time, so it is set anew before each AddDataLine.
        NewDataPage(app.c);
        for (const QString& l : lines) {
            app.c.chart.OutLine = l;
            AddDataLine(app.c);
        }
        ShowDataPage(app.c);
    }
};

} // namespace

// The window enters itself in the context when built and takes itself out when destroyed, so the
// context is not left with a dangling pointer.
TEST_F(OutputD1, RegistersAsTheDataWindow) {
    EXPECT_EQ(app.c.dataWindow, w.get());
    w.reset();
    EXPECT_EQ(app.c.dataWindow, nullptr);
}

TEST_F(OutputD1, MenusCarryTheirCaptionsAndKeys) {
    // An empty key stands for an action without a shortcut; the comparison then fails if one has
    // been given.
    struct Case {
        const char* name;
        const char* caption;
        QKeySequence key;
    } cases[] = {
        {"mnuFileSave", "&Save", Qt::Key_F5},
        {"mnuFileSaveAs", "Save &As", Qt::Key_F6},
        {"mnuFontsIncrease", "&Increase", Qt::Key_F7},
        {"mnuFontsDecrease", "&Decrease", Qt::Key_F8},
        {"mnuFontsBold", "&Bold", Qt::Key_F11},
        {"mnuFontsItalic", "I&talic", Qt::Key_F12},
        {"mnuClearBuffer", "&Clear all data", {}},
        {"mnuPrint", "&Print page", {}},
        {"mnuPrintData", "Print &data", {}},
        {"mnuMoreZForward", "&Forward", Qt::Key_F2},
        {"mnuMoreBackward", "&Backward", Qt::Key_F3},
        {"mnuMoreNewDate", "&New Date", Qt::Key_F4},
        {"mnuHelp", "&Help", {}},
    };
    for (const Case& k : cases) {
        QAction* a = item(k.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), k.caption) << k.name;
        EXPECT_EQ(a->shortcut(), k.key) << k.name;
    }
    struct Menu {
        const char* name;
        const char* caption;
    } menus[] = {{"mnuFile", "&File"}, {"mnuFonts", "F&ont"}, {"mnuMore", "&More"}};
    for (const Menu& m : menus) {
        QMenu* menu = w->findChild<QMenu*>(m.name);
        ASSERT_NE(menu, nullptr) << m.name;
        EXPECT_EQ(menu->title(), m.caption);
    }
    // The caption prefix is already set in the context, but the title doesn't carry it until a
    // page has been shown.
    EXPECT_EQ(w->windowTitle(), "Data");
}

TEST_F(OutputD1, ShowsAPageWrittenThroughTheBuffer) {
    EXPECT_FALSE(w->isVisible());
    // Leading and doubled spaces and an empty last line are included because the box has to keep
    // them all.
    ShowPage({"FIRST LINE", "  second  line", ""});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Zenolith (Tropical zodiac) - Data");
    // The page, the empty line ShowDataPage appends and the spare entry.
    EXPECT_EQ(w->RichText1->toPlainText(), "FIRST LINE\n  second  line\n\n\n\n");
    EXPECT_TRUE(w->RichText1->isReadOnly());
    EXPECT_FALSE(w->findChild<QMenu*>("mnuMore")->menuAction()->isVisible());
    EXPECT_FALSE(item("mnuMoreNewDate")->isVisible());
    w->ShowMoreMenu();
    EXPECT_TRUE(w->findChild<QMenu*>("mnuMore")->menuAction()->isVisible());
    // With this flag set, showing the next page hides the More menu again.
    app.c.chart.MoreMenuShown = 1;
    ShowPage({"next"});
    EXPECT_FALSE(w->findChild<QMenu*>("mnuMore")->menuAction()->isVisible());
    // Three entries, each ending in a break: "next", the appended empty line and the spare one.
    // Nothing of the page before remains.
    EXPECT_EQ(w->RichText1->toPlainText(), "next\n\n\n");
}

// The first name has a letter that Latin-1 lacks, the second has none, and both must reach the box
// unchanged.
TEST_F(OutputD1, ShowsAPageWithCharactersBeyondLatin1) {
    const QString name = QString::fromUtf8("\u0141ukasz \u00c5str\u00f6m");
    ShowPage({name});
    EXPECT_EQ(w->RichText1->toPlainText(), name + "\n\n\n");
    ShowPage({QString::fromUtf8("J\u00f6rg")});
    EXPECT_EQ(w->RichText1->toPlainText(), QString::fromUtf8("J\u00f6rg\n\n\n"));
}

// Settings are in twips, 15 to the pixel: left 150 gives 10, top 675 gives 45, and 9600 by 8250
// gives 640 by 550. The bold and italic settings use -1 for on and 0 for off.
TEST_F(OutputD1, LoadAppliesPlacementAndFont) {
    app.c.text.DataWindowLeft = 150;
    app.c.text.DataWindowTop = 675;
    app.c.text.DataWindowWidth = 9600;
    app.c.text.DataWindowHeight = 8250;
    app.c.text.DataFontSize = 10;
    app.c.text.DataFontBold = -1;
    app.c.text.DataFontItalic = 0;
    // The settings above must be in place before this call, since loading is what applies them.
    w->EnsureLoaded();
    EXPECT_EQ(w->pos(), QPoint(10, 45));
    EXPECT_EQ(w->size(), QSize(640, 550));
    EXPECT_TRUE(w->RichText1->font().bold());
    EXPECT_FALSE(w->RichText1->font().italic());
    EXPECT_DOUBLE_EQ(w->RichText1->font().pointSizeF(), 10);
    EXPECT_EQ(w->RichText1->font().family(), "COURIER NEW");
    EXPECT_TRUE(item("mnuFontsBold")->isChecked());
    EXPECT_FALSE(item("mnuFontsItalic")->isChecked());
    EXPECT_TRUE(app.prompt.shown.empty());
}

// The reverse conversion: 700 pixels are stored as 10500 twips and 500 as 7500.
TEST_F(OutputD1, ResizeStoresPlacementInTwips) {
    ShowPage({"x"});
    w->resize(700, 500);
    // Lets outstanding window events be handled before the stored size is read.
    QApplication::processEvents();
    EXPECT_EQ(app.c.text.DataWindowWidth, 10500);
    EXPECT_EQ(app.c.text.DataWindowHeight, 7500);
    // A new load applies what was stored.
    w->Unload();
    EXPECT_FALSE(w->isVisible());
    w->EnsureLoaded();
    EXPECT_EQ(w->size(), QSize(700, 500));
    // Unloading drops the text while the placement survives in the settings.
    EXPECT_TRUE(w->RichText1->toPlainText().isEmpty());
}

// The font is looked up on loading, and a missing one gives a single message with the configured
// name in it.
TEST_F(OutputD1, MissingFontIsToldOnce) {
    app.c.text.DataFontName = "NO SUCH FONT ANYWHERE";
    w->EnsureLoaded();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "You must have the NO SUCH FONT ANYWHERE font installed on this system. Please "
              "add this font to the system's fonts.");
    EXPECT_EQ(app.prompt.shown[0].title, "Information!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
}

TEST_F(OutputD1, FontCommandsStepByHalfTheFactor) {
    struct Case {
        double factor;
        const char* command;
        int times;
        std::vector<double> sizes; // DataFontSize after each command
        double boxSize;            // the text's size at the end
        bool increaseEnabled, decreaseEnabled;
    } cases[] = {
        {1.5, "mnuFontsDecrease", 1, {7.75}, 7.75, true, false},
        {1.5, "mnuFontsIncrease", 5, {9.25, 10, 10.75, 11.5, 12.25}, 12.25, false, true},
        {1.2, "mnuFontsDecrease", 1, {7.9}, 7.9, true, false},
        {1.2, "mnuFontsIncrease", 6, {9.1, 9.7, 10.3, 10.9, 11.5, 12.1}, 12.1, false, true},
    };
    for (const Case& k : cases) {
        // Each row has its own application and window, so neither the font size nor the line
        // counts carry over from the row before.
        TempApp t;
        t.c.shell.FontStepFactor = k.factor;
        t.c.text.DataFontSize = 8.5;
        Window win(t.c);
        NewDataPage(t.c);
        t.c.chart.OutLine = "line";
        AddDataLine(t.c);
        ShowDataPage(t.c);
        // Taken after the first showing, which has already appended an empty line of its own.
        const long pageBefore = t.c.chart.PageLineCount;
        const long dataBefore = t.c.chart.DataLineCount;
        QAction* a = win.findChild<QAction*>(k.command);
        for (int i = 0; i < k.times; ++i) {
            a->trigger();
            // Compared with a tolerance because steps such as 0.6 have no exact binary form.
            EXPECT_NEAR(t.c.text.DataFontSize, k.sizes[i], 1e-9) << k.command << " " << i;
        }
        EXPECT_NEAR(win.RichText1->font().pointSizeF(), k.boxSize, 1e-9) << k.command;
        EXPECT_EQ(win.findChild<QAction*>("mnuFontsIncrease")->isEnabled(), k.increaseEnabled);
        EXPECT_EQ(win.findChild<QAction*>("mnuFontsDecrease")->isEnabled(), k.decreaseEnabled);
        // Each command shows the page again, which appends one empty line.
        EXPECT_EQ(t.c.chart.PageLineCount, pageBefore + k.times);
        // The appended line goes into the gathered data as well as the page, so five Increase
        // commands add five lines to both.
        EXPECT_EQ(t.c.chart.DataLineCount, dataBefore + k.times);
        // A disabled command does nothing.
        a->trigger();
        EXPECT_NEAR(t.c.text.DataFontSize, k.sizes.back(), 1e-9);
    }
}

// The stored setting, the box's font and the menu's check mark have to change together on every
// trigger.
TEST_F(OutputD1, BoldAndItalicToggle) {
    ShowPage({"x"});
    item("mnuFontsBold")->trigger();
    EXPECT_EQ(app.c.text.DataFontBold, -1);
    EXPECT_TRUE(w->RichText1->font().bold());
    EXPECT_TRUE(item("mnuFontsBold")->isChecked());
    item("mnuFontsBold")->trigger();
    EXPECT_EQ(app.c.text.DataFontBold, 0);
    EXPECT_FALSE(w->RichText1->font().bold());
    EXPECT_FALSE(item("mnuFontsBold")->isChecked());
    item("mnuFontsItalic")->trigger();
    EXPECT_EQ(app.c.text.DataFontItalic, -1);
    EXPECT_TRUE(w->RichText1->font().italic());
    EXPECT_TRUE(item("mnuFontsItalic")->isChecked());
}

// Clearing empties the gathered data but leaves the page lines and the box alone.
TEST_F(OutputD1, ClearAllDataKeepsThePageShown) {
    ShowPage({"kept on screen"});
    const QString shown = w->RichText1->toPlainText();
    item("mnuClearBuffer")->trigger();
    EXPECT_EQ(app.c.chart.DataLineCount, 0);
    // A cleared buffer is not an empty list: it keeps two empty strings although the count is 0.
    EXPECT_EQ(app.c.chart.DataLines, QStringList({QString(), QString()}));
    EXPECT_GT(app.c.chart.PageLineCount, 0);
    EXPECT_EQ(w->RichText1->toPlainText(), shown);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "All data cleared from buffer.");
    EXPECT_EQ(app.prompt.shown[0].title, "Information!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
    // Save goes by the gathered data, so it refuses here even though a page is still on screen.
    item("mnuFileSave")->trigger();
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[1].text, "No data to write to file.");
}

// The proposed name is the first word of the chart name with .DOC added: "John Smith" gives
// "John.DOC".
TEST_F(OutputD1, SaveAsAsksThroughTheDialogHook) {
    app.c.chart.OptionValues[kOptionSavedPageLines] = 60;
    app.c.chart.ChartName = "John Smith";
    ShowPage({"a"});
    QString proposed;
    // Takes the place of the file dialog: it notes the proposed name and returns the path to write
    // to.
    w->saveDialog = [&](const SaveDialogSetup& s) {
        proposed = s.fileName;
        return app.path("out.doc");
    };
    item("mnuFileSaveAs")->trigger();
    EXPECT_EQ(proposed, "John.DOC");
    // The file holds "a", the appended empty line and the spare one, each ended by CRLF, and then
    // a form feed on a line of its own.
    EXPECT_EQ(app.read("out.doc"), QByteArray("a\r\n\r\n\r\n\x0c\r\n"));
    // Save now writes to the same file without asking.
    proposed.clear();
    // The name would be filled in again if the dialog hook were called, so it staying empty shows
    // that Save remembered the path.
    item("mnuFileSave")->trigger();
    EXPECT_TRUE(proposed.isEmpty());
}

TEST_F(OutputD1, EscAndRightButtonGoToTheMainWindow) {
    int focused = 0;
    // Counts the requests instead of moving the focus, so the test doesn't depend on a real main
    // window.
    w->focusMainWindow = [&] { ++focused; };
    ShowPage({"x"});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(w->RichText1, &esc);
    EXPECT_EQ(focused, 1);
    // A text edit receives mouse events through its viewport, so the clicks go there while the key
    // goes to the box itself.
    QWidget* vp = w->RichText1->viewport();
    QMouseEvent left(QEvent::MouseButtonRelease, QPointF(5, 5), vp->mapToGlobal(QPointF(5, 5)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The left button must leave the focus where it is, as it is needed for selecting text.
    QApplication::sendEvent(vp, &left);
    EXPECT_EQ(focused, 1);
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(5, 5), vp->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &right);
    EXPECT_EQ(focused, 2);
}

// The hook reads HelpFileName at the moment it is called, so the name has to be set before help is
// requested.
TEST_F(OutputD1, HelpListsItsHelpText) {
    QString asked;
    app.c.showHelpFile = [&] { asked = app.c.shell.HelpFileName; };
    w->EnsureLoaded();
    item("mnuHelp")->trigger();
    EXPECT_EQ(asked, "\\OUTPUTD1.HLP");
}

TEST_F(OutputD1, MinimizedWindowShowsNoPage) {
    ShowPage({"first"});
    w->showMinimized();
    QApplication::processEvents();
    // Some platforms ignore the request to minimize; the check below would then measure an
    // ordinary window.
    if (!w->isMinimized())
        GTEST_SKIP() << "the platform does not minimize";
    // A minimized window reports no height for text, even though a page was shown before.
    EXPECT_EQ(w->ScaleHeight(), 0);
}
