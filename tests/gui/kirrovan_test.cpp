// The two-person diagram opened as the user opens it: a computed chart with
// "2nd Person" ticked, then Ctrl+A in the main window. Each click steps the
// line mode and redraws; Esc gives the focus back and leaves the diagram;
// Ctrl+A again opens a fresh one in the first mode; the Input command closes
// it.

#include "wheels/Kirrovan.h"

#include "chart/optionnumbers.h"
#include "chart_windows.h"
#include "platform/Twips.h"
#include "shell/InputD1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::ComputedChart;

namespace {

// Starts every test from a computed chart with the second person ticked. The options are pairs of
// option number and value; the white background set here is what the pixel check in the first test
// reads.
struct KirrovanWindow : ComputedChart {
    KirrovanWindow()
        : ComputedChart({.name = "Road Test",
                         .secondPerson = true,
                         .options = {{kOptionStripBackground, 15}, // a white background
                                     {kOptionStripBodySize, 14}}}) {}

    // Finds the diagram among the application's top-level widgets by name, visibility and type, or
    // returns null. A closed diagram awaiting deletion is hidden and so is skipped. Finding two
    // notes a failure but does not stop the test.
    static Kirrovan* diagram() {
        Kirrovan* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Kirrovan" && w->isVisible())
                if (auto* k = qobject_cast<Kirrovan*>(w)) {
                    EXPECT_EQ(found, nullptr) << "two diagrams open";
                    found = k;
                }
        return found;
    }
    // Sends a press without a release, so the diagram has to step on the press itself.
    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(20, 20);
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &down);
    }
};

} // namespace

TEST_F(KirrovanWindow, CtrlAOpensItOverTheSecondPersonAndClicksStepTheModes) {
    press(main.get(), Qt::Key_A, Qt::ControlModifier);
    Kirrovan* k = diagram();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->LineMode(), 0);
    EXPECT_EQ(k->windowTitle(), "Synastry - squares (red) and oppositions (blue)");
    EXPECT_EQ(k->windowType(), Qt::Tool); // no task-bar button
    EXPECT_FALSE(k->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(k->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(k->height(), Twips(4000));
    // Equal limits: the diagram has a fixed size.
    EXPECT_EQ(k->minimumSize(), k->maximumSize());
    EXPECT_EQ(k->frameGeometry().x(), main->frameGeometry().x());
    // Drawn at its first showing: white background, both charts' bodies.
    EXPECT_EQ(k->Image().pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(k->Glyphs().natalDrawn[kSun]);
    EXPECT_TRUE(k->Glyphs().secondDrawn[kChiron]);
    EXPECT_FALSE(k->Glyphs().natalDrawn[kMidheaven]);
    EXPECT_EQ(c.wheel.WheelOrbs[1], 6.0f); // SYNASTRY.ORB's conjunction orb
    EXPECT_EQ(k->View().secondName, "2nd Person");
    EXPECT_EQ(k->View().outerWidth, PixelsToTwips(k->frameGeometry().width()));
    for (int p = 1; p <= kPointCount; ++p)
        if (k->Glyphs().secondDrawn[p]) {
            // Glyph positions are in twips, so the pixel width of the window is converted before
            // the comparison.
            EXPECT_GT(k->Glyphs().SecondGlyphX[p], 0) << p;
            EXPECT_LT(k->Glyphs().SecondGlyphX[p], PixelsToTwips(k->width())) << p;
        }

    // Listed in the order the clicks reach them, one ahead of the mode numbers: the first click
    // gives mode 1 and captions[0], the third wraps to (2 + 1) % 3 = 0 and the opening caption
    // returns.
    const char* captions[] = {"Synastry - sextiles (blue) and trines (green)",
                              "Synastry - conjunctions",
                              "Synastry - squares (red) and oppositions (blue)"};
    for (int step = 0; step < 3; ++step) {
        // copy() makes a separate image that the redraw cannot touch, so the comparison is between
        // before and after.
        const QImage before = k->Image().copy();
        // The middle step uses the right button: both buttons move forward.
        click(k, step == 1 ? Qt::RightButton : Qt::LeftButton);
        EXPECT_EQ(k->LineMode(), (step + 1) % 3);
        EXPECT_EQ(k->windowTitle(), captions[step]);
        EXPECT_NE(k->Image(), before) << step; // other lines
    }

    // Esc: the focus goes to the main window; the diagram stays as it is.
    const QImage shown = k->Image().copy();
    int focused = 0;
    // Counts the requests to activate the main window, so the check does not depend on the window
    // system granting focus.
    c.activateMainWindow = [&focused] { ++focused; };
    press(k, Qt::Key_Escape);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(diagram(), k);
    // After three clicks the mode is back at 0, and Esc must not step it further.
    EXPECT_EQ(k->LineMode(), 0);
    EXPECT_EQ(k->Image(), shown);
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();
}

TEST_F(KirrovanWindow, LowerNameIsTheSecondPersonsOncePicked) {
    auto* box = main->inputD1()->findChild<QCheckBox*>("chk2ndPerson");
    ASSERT_NE(box, nullptr);
    // The caption of the tick box is where the diagram takes the lower name from, so it is set
    // before the diagram opens.
    box->setText("Elvis Presley");
    press(main.get(), Qt::Key_A, Qt::ControlModifier);
    Kirrovan* k = diagram();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->View().secondName, "Elvis Presley");
}

TEST_F(KirrovanWindow, EveryOpeningStartsAfreshAndInputClosesIt) {
    QAction* kirrovan = main->menuBar()->findChild<QAction*>("mnuWheelsKirrovan");
    ASSERT_NE(kirrovan, nullptr);
    kirrovan->trigger();
    QPointer<Kirrovan> first = diagram();
    ASSERT_FALSE(first.isNull());
    // Moves the first diagram off mode 0, so that a second one in mode 0 is known to be new and
    // not the old one shown again.
    click(first);
    EXPECT_EQ(first->LineMode(), 1);
    kirrovan->trigger();
    // Delivers the deletion queued for the first diagram; only then can its QPointer be expected
    // to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kirrovan* second = diagram();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second->LineMode(), 0);

    QAction* input = main->menuBar()->findChild<QAction*>("mnuInputData");
    ASSERT_NE(input, nullptr);
    input->trigger();
    // diagram() skips hidden windows, so this says that the diagram has left the screen, not that
    // it has been destroyed.
    EXPECT_EQ(diagram(), nullptr);
}
