// The tip-of-the-day window: its controls in their places, the first tip at
// load, Next and Go Back, the missing-file text, OK and Esc, one window at a
// time, and the main window's hooks.

#include "textout/FrmTip.h"

#include "chart/options.h"
#include "chart/sharedtables.h"
#include "fixture.h"
#include "gui/program_folder.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "shell/Zenolith.h"
#include "shell/editors.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::PrepareProgramFolder;
using zen::test::TempApp;

namespace {

// A window that asks for deferred deletion only posts an event, and processEvents() alone need not
// deliver it. Naming the event type with a null receiver sends the pending deletes of every
// object, so a QPointer can be tested right after this call.
void ProcessDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Each line carries its own number, so the label text shows which line of the file was loaded. A
// count of 2 gives "Tip 1\r\nTip 2\r\n", and 0 gives no data.
QByteArray NumberedTips(int count) {
    QByteArray data;
    for (int k = 1; k <= count; ++k)
        data += "Tip " + QByteArray::number(k) + "\r\n";
    return data;
}

// Members are destroyed in reverse order: owner goes first and takes along a tip window that a
// failed assertion left open, while the context in app still exists.
struct FrmTipTest : ::testing::Test {
    TempApp app;
    QWidget owner;
    void SetUp() override { InstallFontSubstitutions(); }
    frmTip* Show() { return ShowTipWindow(app.c, &owner); }
    QString TipText(frmTip* w) { return w->findChild<QLabel*>("lblTipText")->text(); }
    QPushButton* Button(frmTip* w, const char* name) { return w->findChild<QPushButton*>(name); }
};

} // namespace

TEST_F(FrmTipTest, ControlsCaptionsPlacesAndSizes) {
    app.write("TIPOFDAY.TXT", NumberedTips(19));
    QPointer<frmTip> w = Show();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "frmTip");
    EXPECT_EQ(w->windowTitle(), "Tip of the Day");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->isWindow());
    // Expected sizes are written in twips, 1440 to the inch, and go through the same conversion as
    // the rest of the layout instead of being fixed in pixels.
    EXPECT_EQ(w->size(), QSize(Twips(5850), Twips(5310)));
    EXPECT_EQ(w->geometry().topLeft(), QPoint(Twips(3660), Twips(360)));
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    // Qt::Tool shares bits with the other window types, so the type is masked out and compared
    // whole; a plain bit test would accept a dialog too.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool); // not in the task bar

    struct Control {
        const char* name;
        const char* parent;
        const char* text;
        QRect twips;
    };
    // Each rectangle is relative to the parent named beside it. Label1 at 540, 180 lies inside
    // Picture1, which itself starts at 120, 120 in the window. The 19 in the button's caption
    // matches the number of lines written above.
    const Control controls[] = {
        {"Picture1", "frmTip", "", {120, 120, 4095, 4755}},
        {"Label1", "Picture1", "Did you know...", {540, 180, 2655, 255}},
        {"lblTipText", "Picture1", "Tip 1", {180, 840, 3615, 3675}},
        {"cmdOK", "frmTip", "OK", {4440, 120, 1215, 375}},
        {"cmdNextTip", "frmTip", "&Next Tip of 19", {4440, 600, 1215, 375}},
        {"Command1", "frmTip", "Go &Back", {4440, 1080, 1215, 375}},
        {"lblLabel2",
         "frmTip",
         "Change option #42 to remove Tips at startup",
         {120, 4980, 4095, 315}},
    };
    for (const Control& k : controls) {
        auto* widget = w->findChild<QWidget*>(k.name);
        ASSERT_NE(widget, nullptr) << k.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), k.parent) << k.name;
        EXPECT_EQ(widget->geometry(),
                  TwipsRect(k.twips.x(), k.twips.y(), k.twips.width(), k.twips.height()))
            << k.name;
        // Stays empty for a widget that is neither label nor button. Picture1 is a label holding a
        // pixmap, so its text is empty as well.
        QString text;
        if (auto* l = qobject_cast<QLabel*>(widget))
            text = l->text();
        else if (auto* b = qobject_cast<QPushButton*>(widget))
            text = b->text();
        EXPECT_EQ(text, k.text) << k.name;
    }
    // The palette colour alone paints nothing on a child widget; automatic filling must be on for
    // the white to appear, so both are checked.
    for (const char* name : {"Picture1", "Label1", "lblTipText"}) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_TRUE(l->autoFillBackground()) << name;
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white)) << name;
    }
    EXPECT_FALSE(w->findChild<QLabel*>("Picture1")->pixmap().isNull()); // the small picture
    auto* note = w->findChild<QLabel*>("lblLabel2");
    EXPECT_FALSE(note->autoFillBackground());
    EXPECT_EQ(note->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(note->font().bold());
    EXPECT_DOUBLE_EQ(note->font().pointSizeF(), 8.25);
    EXPECT_EQ(note->font().family(), SansFace()); // "MS Sans Serif" as it is drawn
    EXPECT_TRUE(Button(w, "cmdOK")->isDefault());
    delete w;
}

TEST_F(FrmTipTest, NextAndGoBackStepThroughTheTips) {
    struct Case {
        int lines;
        int backFromFirst;
    };
    // Stepping forward reaches the last line of the file, whatever its length, but going back from
    // the first tip lands no higher than 19. With 25 lines, Next walks to "Tip 25" and wraps to
    // "Tip 1", while Go Back from there shows "Tip 19". With 10 lines it shows "Tip 10".
    for (const Case& k : {Case{19, 19}, Case{25, 19}, Case{10, 10}}) {
        app.write("TIPOFDAY.TXT", NumberedTips(k.lines));
        frmTip* w = Show();
        EXPECT_EQ(TipText(w), "Tip 1");
        // Starts at 2 because opening the window already shows the first tip: 19 lines take 18
        // clicks here, and the click after the loop makes the wrap.
        for (int n = 2; n <= k.lines; ++n) {
            Button(w, "cmdNextTip")->click();
            EXPECT_EQ(TipText(w), QString("Tip %1").arg(n));
        }
        Button(w, "cmdNextTip")->click();
        EXPECT_EQ(TipText(w), "Tip 1") << k.lines;
        Button(w, "Command1")->click();
        EXPECT_EQ(TipText(w), QString("Tip %1").arg(k.backFromFirst)) << k.lines;
        // Past the wrap, going back is a plain step down: 18, 18 and 9 for the three cases.
        Button(w, "Command1")->click();
        EXPECT_EQ(TipText(w), QString("Tip %1").arg(k.backFromFirst - 1)) << k.lines;
        // An open window is reused by the next showing, so without this delete the next case would
        // still step through the old file's tips.
        delete w;
    }
}

// A blank line counts as a tip of its own. It is neither skipped nor taken as the end of the file,
// so "Three" is the third tip.
TEST_F(FrmTipTest, EmptyLineEmptiesTheLabel) {
    app.write("TIPOFDAY.TXT", "One\r\n\r\nThree\r\n");
    frmTip* w = Show();
    EXPECT_EQ(TipText(w), "One");
    Button(w, "cmdNextTip")->click();
    EXPECT_EQ(TipText(w), "");
    Button(w, "cmdNextTip")->click();
    EXPECT_EQ(TipText(w), "Three");
    delete w;
}

TEST_F(FrmTipTest, MissingFileSaysSoAndSteppingChangesNothing) {
    frmTip* w = Show();
    const QString missing = "that the TIPOFDAY.TXT file was not found?";
    EXPECT_EQ(TipText(w), missing);
    // One step forward and two back cross the start of the list in both directions, where an index
    // into an empty list would go wrong first.
    Button(w, "cmdNextTip")->click();
    Button(w, "Command1")->click();
    Button(w, "Command1")->click();
    EXPECT_EQ(TipText(w), missing);
    // The public method reports the failure.
    EXPECT_FALSE(w->LoadTips(QString()));
    EXPECT_FALSE(w->LoadTips(app.path("NONE.TXT")));
    delete w;
}

TEST_F(FrmTipTest, OkEnterAndEscUnloadTheWindow) {
    app.write("TIPOFDAY.TXT", NumberedTips(19));
    enum How { Ok, Esc, Enter };
    for (How how : {Ok, Esc, Enter}) {
        QPointer<frmTip> w = Show();
        ASSERT_TRUE(w);
        if (how == Ok) {
            Button(w, "cmdOK")->click();
        } else {
            w->setFocus();
            // The key goes straight to the window and not to a button, so it is the window that
            // has to turn Return or Escape into closing.
            QKeyEvent key(QEvent::KeyPress, how == Esc ? Qt::Key_Escape : Qt::Key_Return,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &key);
        }
        ProcessDeletes();
        // A null pointer proves that the window was destroyed; a window that was merely hidden
        // would still be found here.
        EXPECT_TRUE(w.isNull()) << how;
    }
}

TEST_F(FrmTipTest, OneWindowAtATimeAndEachLoadReadsAfresh) {
    app.write("TIPOFDAY.TXT", NumberedTips(19));
    QPointer<frmTip> first = Show();
    // Moving to the second tip tells reuse from reloading, since a fresh load would show "Tip 1"
    // again.
    Button(first, "cmdNextTip")->click();
    // Showing again while it is open brings the same window forward, on the same tip.
    EXPECT_EQ(Show(), first.data());
    EXPECT_EQ(TipText(first), "Tip 2");
    EXPECT_EQ(owner.findChildren<frmTip*>().size(), 1);
    // After it was unloaded, the next showing reads the file again and starts on tip 1.
    first->close();
    // Rewritten after the close, so the new text can only come from a second reading of the file.
    app.write("TIPOFDAY.TXT", "Changed\r\n");
    frmTip* second = Show();
    EXPECT_NE(second, first.data());
    EXPECT_EQ(TipText(second), "Changed");
    ProcessDeletes();
    EXPECT_TRUE(first.isNull());
    delete second;
}

TEST_F(FrmTipTest, ShippedTipsOpenOnTheFirstOfNineteen) {
    // Points the context at the real program folder, so the tips that come with the program are
    // read. The label is compared with the loaded list and not with fixed wording, which leaves
    // the tips free to be reworded as long as there are 19.
    app.c.AppPath = QStringLiteral(ZEN_APP_DIR);
    frmTip* w = Show();
    EXPECT_EQ(w->Tips().TipList.size(), 19);
    EXPECT_EQ(TipText(w), w->Tips().TipList.at(0));
    EXPECT_FALSE(TipText(w).isEmpty());
    delete w;
}

// The main window's Help > "Tip of the Day" and its unload hook.
TEST(FrmTipMain, HelpCommandShowsOneWindowAndUnloadClosesIt) {
    TempApp app;
    PrepareProgramFolder(app);
    // A fatal assertion inside a helper leaves only the helper, so the test has to ask for it and
    // return itself.
    if (::testing::Test::HasFatalFailure())
        return;
    // A window with a parent is still top level in Qt, so this finds tip windows whoever owns
    // them. Hidden ones are left out.
    auto openTips = [] {
        QList<frmTip*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTip*>(w); t && t->isVisible())
                open << t;
        return open;
    };
    {
        // The inner block ends the main window's life before the context's, which lets the checks
        // after it see what the destructor leaves behind.
        Zenolith main(app.c);
        ASSERT_TRUE(app.c.showTipWindow);
        QAction* help = main.menuBar()->findChild<QAction*>("mnuHelpTipoftheDay");
        ASSERT_NE(help, nullptr);
        help->trigger();
        ASSERT_EQ(openTips().size(), 1);
        QPointer<frmTip> tip = openTips().first();
        EXPECT_EQ(tip->parentWidget(), &main);
        EXPECT_EQ(tip->Tips().TipList.size(), 19);
        help->trigger();
        EXPECT_EQ(openTips().size(), 1);
        app.c.unloadTipWindow();
        ProcessDeletes();
        EXPECT_TRUE(tip.isNull());
        EXPECT_TRUE(openTips().isEmpty());
        app.c.unloadTipWindow(); // nothing loaded: nothing happens
        app.c.showTipWindow();   // the start-up's call
        EXPECT_EQ(openTips().size(), 1);
    }
    // The hook calls into the main window, so it must be empty once that window is gone. The tip
    // window opened last is the main window's child and goes with it.
    EXPECT_FALSE(app.c.showTipWindow);
    EXPECT_TRUE(openTips().isEmpty());
}
