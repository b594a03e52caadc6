// The keyword grid window: its controls in their places, the 48 cells, a
// click showing the topic's message titled with the topic, the blank cells
// showing nothing, the frames, and the main window's Keywords > General.

#include "textout/Keywords.h"

#include "chart/options.h"
#include "chart/sharedtables.h"
#include "fixture.h"
#include "gui/program_folder.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "shell/Zenolith.h"
#include "shell/editors.h"
#include "shell/startup.h"
#include "textout/keywordtexts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::PrepareProgramFolder;
using zen::test::TempApp;

namespace {

// A window closed with deleteLater is still alive until its DeferredDelete event is delivered.
// processEvents does not deliver such an event when it was posted outside a running event loop, as
// here, so it is sent by hand first. The null receiver covers the objects of this thread.
void ProcessDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Declaration order matters: the context in app outlives owner, and owner outlives the window,
// which TearDown deletes first. The QPointer turns null if the window is destroyed by other means,
// so the tests can tell and TearDown then deletes a null pointer, which does nothing.
struct KeywordsWindow : ::testing::Test {
    TempApp app;
    QWidget owner;
    QPointer<Keywords> w;
    void SetUp() override {
        // Substitutions are installed before the window exists, so its labels ask for "Verdana"
        // with the replacement already known.
        InstallFontSubstitutions();
        w = ShowKeywords(app.c, &owner);
    }
    // Deleting the window takes it off owner's child list, so owner's destructor does not delete
    // it a second time.
    void TearDown() override { delete w.data(); }
    // A left click on grid cell (row, column), both counted from 1.
    void Click(int row, int column) {
        QTableWidget* grid = w->grdOutput;
        // Model indexes count from 0: Click(8, 3) aims at index (7, 2). visualRect answers in
        // viewport coordinates, which is why the events go to the viewport and not to the grid
        // itself.
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
        // A full click needs both halves. On release the set of held buttons is already empty, as
        // Qt reports it for a real mouse, while the button that caused the event is still the left
        // one.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            // sendEvent runs the handlers before it returns, so a test can look at the recorded
            // prompts right after Click. The event stays owned by this stack frame.
            QApplication::sendEvent(grid->viewport(), &e);
        }
    }
};

} // namespace

TEST_F(KeywordsWindow, WindowAndControlsInTheirPlaces) {
    // Ends the test before a null window is dereferenced below.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "Keywords");
    EXPECT_EQ(w->windowTitle(), "Keywords");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_EQ(w->geometry().topLeft(), QPoint(Twips(4245), Twips(1860)));
    EXPECT_EQ(w->size(), QSize(Twips(5295), Twips(4440)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    // Window types share bits: Qt::Tool contains the bits of Qt::Dialog, so a plain bit test would
    // accept a dialog too. Masking and comparing for equality accepts a tool window alone.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool); // not in the task bar
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    // Positions and sizes are kept in twips, as x, y, width and height, and go through TwipsRect
    // before they are compared with pixel geometry.
    const struct {
        const char* name;
        QRect twips;
    } places[] = {{"Label2", {240, 240, 4815, 255}},
                  {"grdOutput", {240, 600, 4815, 3135}},
                  {"Label1", {360, 3960, 4575, 255}}};
    for (const auto& p : places) {
        // Controls are looked up by object name, so renaming one fails here even if it sits in the
        // right place.
        auto* control = w->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(),
                  TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name;
    }

    auto* label2 = w->findChild<QLabel*>("Label2");
    // The grid's own headers are hidden, so this label serves as the heading line. Its runs of
    // blanks put each word over its column; changing them moves the headings.
    EXPECT_EQ(label2->text(), "    Planet          Sign             House         Quality");
    // QFont::family returns the name that was asked for, not the font in use, so it stays
    // "Verdana" under the substitution.
    EXPECT_EQ(label2->font().family(), "Verdana");
    EXPECT_EQ(label2->font().pointSize(), 9);
    EXPECT_TRUE(label2->font().bold());
    EXPECT_EQ(label2->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(label2->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    auto* label1 = w->findChild<QLabel*>("Label1");
    EXPECT_EQ(label1->text(), "NOTE: Click on a topic for information");
    EXPECT_EQ(label1->font().family(), "Verdana");
    EXPECT_EQ(label1->font().pointSize(), 9);
    EXPECT_FALSE(label1->font().bold());
    // alignment() may carry a vertical flag as well, so just the horizontal bit is tested.
    EXPECT_TRUE(label1->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label1->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

    // "Verdana" resolves to a font Debian ships.
    EXPECT_EQ(QFontInfo(QFont("Verdana")).family(), "DejaVu Sans");
}

TEST_F(KeywordsWindow, GridHoldsTwelveRowsOfFourTopicsWithoutHeaders) {
    auto* grid = w->findChild<QTableWidget*>("grdOutput");
    ASSERT_NE(grid, nullptr);
    // The loops below index 12 by 4 cells, so a wrong size stops the test here.
    ASSERT_EQ(grid->rowCount(), 12);
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    // All 48 cells in view, no scroll bar.
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(grid->rowHeight(r), Twips(250)) << r;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(grid->columnWidth(k), Twips(1200)) << k;
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 4; ++k) {
            // QTableWidget returns null for a cell that was never given an item. The blank cells
            // must therefore hold an item with empty text.
            ASSERT_NE(grid->item(r, k), nullptr);
            // KeywordTopic counts from 1 and the grid from 0: item (4, 3), one of the blanks, is
            // KeywordTopic(5, 4).
            EXPECT_EQ(grid->item(r, k)->text(), KeywordTopic(r + 1, k + 1));
        }
    // Corners and blanks, as the user sees them.
    EXPECT_EQ(grid->item(0, 0)->text(), "Sun");
    EXPECT_EQ(grid->item(0, 3)->text(), "Fire");
    EXPECT_EQ(grid->item(11, 0)->text(), "Symbolism");
    EXPECT_EQ(grid->item(11, 3)->text(), "General 3");
    EXPECT_EQ(grid->item(4, 3)->text(), "");
    EXPECT_EQ(grid->item(8, 3)->text(), "");
}

TEST_F(KeywordsWindow, ClickShowsTheTopicTitledWithItsName) {
    const struct {
        int row, column;
        const char* topic;
    } cases[] = {{1, 2, "Aries"}, {1, 1, "Sun"},      {8, 3, "8th house"},
                 {7, 4, "Fixed"}, {11, 1, "Aspects"}, {10, 4, "General 1"}};
    for (const auto& k : cases) {
        // Clearing the record makes the count of 1 below belong to this click alone.
        app.prompt.shown.clear();
        Click(k.row, k.column);
        ASSERT_EQ(app.prompt.shown.size(), 1u) << k.topic;
        QString expected;
        // The expected text comes from the same lookup by topic name, so this proves that the cell
        // leads to the right topic. The wording itself is sampled in the Aries test.
        ASSERT_TRUE(KeywordTopicText(k.topic, "\r\n", expected));
        EXPECT_EQ(app.prompt.shown[0].text, expected) << k.topic;
        EXPECT_EQ(app.prompt.shown[0].title, k.topic);
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::OkOnly + Prompt::Information);
        // The text is also left in the context, not just passed to the prompt; the blank-cell test
        // relies on that.
        EXPECT_EQ(app.c.text.KeywordText, expected);
    }
}

// The second click lands on the cell that is already current. A handler tied to a change of the
// current cell would stay silent and leave one prompt instead of two.
TEST_F(KeywordsWindow, AriesTwiceShowsTheSameTextAndTheWindowStays) {
    Click(1, 2);
    Click(1, 2);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith(
        "In the house where Aries rules the cusp is where:\r\n\r\n"));
    EXPECT_EQ(app.prompt.shown[0].title, "Aries");
    EXPECT_EQ(app.prompt.shown[1].text, app.prompt.shown[0].text);
    EXPECT_EQ(app.prompt.shown[1].title, "Aries");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KeywordsWindow, BlankCellsShowNothingAndKeepTheText) {
    // A real topic comes first, so there is a text that a blank cell could wrongly overwrite.
    Click(3, 1); // Mercury
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    const QString mercury = app.c.text.KeywordText;
    for (int row : {5, 9}) {
        Click(row, 4);
        // Shows that the click reached the grid: row 5 makes index 4 current. Without this check a
        // click that missed would pass as "shows nothing".
        EXPECT_EQ(w->grdOutput->currentRow(), row - 1);
        // Still the one prompt from Mercury.
        EXPECT_EQ(app.prompt.shown.size(), 1u) << row;
        EXPECT_EQ(app.c.text.KeywordText, mercury) << row;
    }
}

TEST_F(KeywordsWindow, PaintFramesTheGridAndTheNote) {
    // RGB32 has no transparency and pixel() reads back full alpha, so the values compare directly
    // with those of qRgb.
    QImage img(w->size(), QImage::Format_RGB32);
    // Black is neither frame colour, so a pixel that render leaves unpainted cannot pass for gray
    // or white.
    img.fill(Qt::black);
    w->render(&img);
    const QRgb gray = qRgb(0x80, 0x80, 0x80), white = qRgb(255, 255, 255);
    // Gray just left of and above the control, white one pixel clear of its
    // right and bottom edges.
    for (QWidget* control :
         {static_cast<QWidget*>(w->grdOutput), static_cast<QWidget*>(w->Label1)}) {
        // QRect::right() is left + width - 1. For a control at left 10 with width 100 it is 109;
        // pixel 110 is the gap and the white line is expected at 111, hence right() + 2. The
        // bottom edge works the same way.
        const QRect g = control->geometry();
        const int midX = g.center().x(), midY = g.center().y();
        EXPECT_EQ(img.pixel(g.left() - 1, midY), gray) << control->objectName().toStdString();
        EXPECT_EQ(img.pixel(midX, g.top() - 1), gray) << control->objectName().toStdString();
        EXPECT_EQ(img.pixel(g.right() + 2, midY), white) << control->objectName().toStdString();
        EXPECT_EQ(img.pixel(midX, g.bottom() + 2), white) << control->objectName().toStdString();
    }
}

// Keywords > "&General": unloads the open grid and loads a fresh one.
TEST(KeywordsWindowMain, GeneralCommandOpensAFreshWindowEachTime) {
    TempApp app;
    PrepareProgramFolder(app);
    // An ASSERT inside a helper leaves just that helper, so the caller has to ask whether it
    // failed.
    if (::testing::Test::HasFatalFailure())
        return;
    // Collects visible grids only: one that has been closed but still waits for its deletion is
    // not counted.
    auto openGrids = [] {
        QList<Keywords*> open;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<Keywords*>(x); k && k->isVisible())
                open << k;
        return open;
    };
    Zenolith main(app.c);
    QAction* general = main.menuBar()->findChild<QAction*>("mnuKeywordsGeneral");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->text(), "&General");
    EXPECT_EQ(general->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    general->trigger();
    ASSERT_EQ(openGrids().size(), 1);
    // The QPointer becomes null once the first grid is really destroyed, which the second command
    // is expected to bring about.
    QPointer<Keywords> first = openGrids().first();
    EXPECT_EQ(first->parentWidget(), &main);
    general->trigger();
    // Lets a queued deletion happen before the pointer is checked; otherwise the first grid could
    // still exist at that moment.
    ProcessDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(openGrids().size(), 1);
    EXPECT_EQ(openGrids().first()->grdOutput->item(0, 1)->text(), "Aries");
}
