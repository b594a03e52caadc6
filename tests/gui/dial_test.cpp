// The ninety-degree dial opened as the user opens it: a computed chart, then
// Ctrl+F7 or Ctrl+F8 in the main window. The pointer turns with the arrow
// keys; the picture is drawn into the kept image in both styles; a planet
// list command reopens the dial of the same kind with the new list; the
// symbol window opens from the dial; full-page and half-page prints go to a
// PDF where no printer is set up.

#include "dial90/Wheels90.h"

#include "chart_windows.h"
#include "dial90/DisplaySymbols.h"
#include "wheels/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cmath>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::ComputedChart;

namespace {

struct DialWindow : ComputedChart {
    DialWindow() : ComputedChart({.name = "Dial Test", .glyphFaces = true}) {}

    static int openDials() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == "wheels_90" && w->isVisible();
        return n;
    }
    wheels_90* openWith(int key) {
        press(main.get(), key, Qt::ControlModifier);
        EXPECT_EQ(openDials(), 1) << app.prompt.texts().join("|").toStdString();
        return OpenDialWindow(c);
    }
};

} // namespace

TEST_F(DialWindow, OpensFromTheWheelsMenuWithItsMenusAndCaption) {
    wheels_90* w = openWith(Qt::Key_F7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c.dial.DialMode, 1);
    EXPECT_EQ(c.dial.DialHasInnerRing, 0);
    EXPECT_EQ(w->windowTitle(), c.CaptionPrefix + "Planets not displayed = 0");
    EXPECT_EQ(w->parentWidget(), nullptr); // no owner
    QStringList bar;
    for (QAction* a : w->findChild<QMenuBar*>("menuBar")->actions())
        bar << a->objectName() + "=" + a->text();
    EXPECT_EQ(bar,
              QStringList({"mnuDisplaySymbols=&Display symbols", "mnuUseList1=Use planet list #1",
                           "mnuUseList2=Use planet list #2", "mnuUseList3=Use planet list #3",
                           "mnuPrintChartwheel=&Print", "mnuHelp=&Help"}));
    // Opening again replaces the window; Ctrl+F8 gives the two-ring dial.
    wheels_90* again = openWith(Qt::Key_F8);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(c.dial.DialMode, 2);
    EXPECT_EQ(c.dial.DialHasInnerRing, 1);
    EXPECT_EQ(c.dial.DialHeader2[1], "Diurnal data");

    // Esc hands the focus back and leaves the dial open.
    press(again, Qt::Key_Escape);
    EXPECT_EQ(openDials(), 1);
}

TEST_F(DialWindow, ArrowKeysTurnThePointer) {
    wheels_90* w = openWith(Qt::Key_F7);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Line1.Visible);
    EXPECT_FALSE(w->Line2.Visible);

    press(w, Qt::Key_Left);
    EXPECT_EQ(c.dial.DialPointerAngle1, 358);
    EXPECT_EQ(c.dial.DialPointerAngle2, 88);
    EXPECT_TRUE(w->Line1.Visible && w->Line2.Visible);
    press(w, Qt::Key_Right);
    // Line1 is the horizontal diameter at angle 0, Line2 the vertical one.
    EXPECT_NEAR(w->Line1.p1.x(), -208, 1e-6);
    EXPECT_NEAR(w->Line1.p1.y(), 0, 1e-6);
    EXPECT_NEAR(w->Line2.p1.x(), 0, 1e-6);
    EXPECT_NEAR(w->Line2.p1.y(), -208, 1e-6);
    for (int i = 0; i < 180; ++i)
        w->Form_KeyDown(Qt::Key_Right);
    EXPECT_EQ(c.dial.DialPointerAngle1, 0);
    EXPECT_EQ(c.dial.DialPointerAngle2, 90);
    w->Form_KeyDown(Qt::Key_Right);
    // 2 screen degrees clockwise: the left end rises.
    EXPECT_GT(w->Line1.p1.y(), 0);
    EXPECT_NEAR(std::hypot(w->Line1.p1.x(), w->Line1.p1.y()), 208, 1e-9);

    press(w, Qt::Key_Down);
    EXPECT_FALSE(w->Line1.Visible || w->Line2.Visible);
    press(w, Qt::Key_Right);
    EXPECT_EQ(c.dial.DialPointerAngle1, 2);
    EXPECT_EQ(c.dial.DialPointerAngle2, 92);

    // A redraw leaves the pointer where it is.
    w->Form_Paint();
    EXPECT_TRUE(w->Line1.Visible);
    EXPECT_EQ(c.dial.DialPointerAngle1, 2);
}

// Pixel probes on a white dial: the rim in the ring colour, the spokes of
// the sector style or the ticks of the tick style, glyphs placed inside the
// rim, and the pointer laid over the image on screen only.
TEST_F(DialWindow, PixelsOfBothStyles) {
    for (float style : {0.0f, 1.0f}) {
        c.chart.OptionValues[kOptionDialStyle] = style;
        wheels_90* w = openWith(Qt::Key_F8);
        ASSERT_NE(w, nullptr);
        sized(w, 600, 450);
        const QImage& image = w->Image();
        const Rgb ring = PaletteColor(c.chart.Option(kOptionWindowRingColour));
        EXPECT_TRUE(colourNear(image, 0, 217, ring)) << style;
        EXPECT_TRUE(colourNear(image, -217, 0, ring)) << style;
        EXPECT_TRUE(colourNear(image, 0, -138, ring)) << style;
        EXPECT_EQ(image.pixel(pixelOf(image, 0, 0)) & 0xFFFFFF,
                  PaletteColor(c.chart.Option(kOptionWindowBackground)));
        if (style == 1) {
            // A major tick at every fifth dial degree: 0 at the top.
            EXPECT_TRUE(colourNear(image, 0, 210,
                                   PaletteColor(c.chart.Option(kOptionDialMajorTickColour)), 1));
        }
        // Something is written between the rings (the bodies).
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double lx = x * 600.0 / image.width() - 300;
                const double ly = 225 - y * 450.0 / image.height();
                const double r = std::hypot(lx, ly);
                if (r > 145 && r < 205 && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++inked;
            }
        EXPECT_GT(inked, 500) << style;
        EXPECT_EQ(w->windowTitle(), c.CaptionPrefix + "Planets not displayed = 0");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DialWindow, PlanetListCommandReopensTheSameKindWithTheNewList) {
    wheels_90* w = openWith(Qt::Key_F8);
    ASSERT_NE(w, nullptr);
    const QByteArray before = app.read("OPTIONS_90.OPT");
    w->findChild<QAction*>("mnuUseList2")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openDials(), 1);
    wheels_90* reopened = OpenDialWindow(c);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(c.dial.DialMode, 2);
    EXPECT_EQ(c.dial.DialHasInnerRing, 1);
    EXPECT_EQ(app.read("OPTIONS_90.OPT"), app.read("planet_list2.txt"));
    // The shipped list in use is no list of the user's: no backup replaces theirs.
    EXPECT_EQ(before, app.read("OPTIONS_90.MST"));
    EXPECT_FALSE(QFile::exists(app.path("OPTIONS_90.BAK")));
    EXPECT_EQ(c.dial.DialEntryCount, c.dial.DialPlanetCount);
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();

    // A missing list is told and the dial stays as it is.
    QFile::remove(app.path("planet_list3.txt"));
    reopened->mnuUseList3_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenDialWindow(c), reopened);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.read("OPTIONS_90.OPT"), app.read("planet_list2.txt"));
}

TEST_F(DialWindow, DisplaySymbolsOpensTheKeyOwnedByTheMainWindow) {
    wheels_90* w = openWith(Qt::Key_F7);
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>("mnuDisplaySymbols")->trigger();
    display_symbols* key = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<display_symbols*>(t); k && k->isVisible())
            key = k;
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->parentWidget(), main.get());
    EXPECT_EQ(key->Text1->toPlainText(), QString(c.dial.DialSymbolKey).replace("\r\n", "\n"));
}

TEST_F(DialWindow, FullAndHalfPagePrintToAPdfWhenNoPrinterIsSetUp) {
    wheels_90* w = openWith(Qt::Key_F8);
    ASSERT_NE(w, nullptr);
    w->printerSetUp = [] { return false; };
    const auto print = [w] { w->mnuPrintChartwheel_Click(); };
    ASSERT_NO_FATAL_FAILURE(expectFullAndHalfPagePdf(print, "DIAL90.PDF", c.dial.PrintingDial,
                                                     c.dial.DialHalfPagePrint));
    EXPECT_EQ(c.dial.DialStartScale, 300);

    expectCancelPrintsNothing(print, "DIAL90.PDF");
}

// The wheel keeps cells of its own: a wheel opened after the dial leaves the
// dial's next drawing as it was.
TEST_F(DialWindow, AWheelOpenedAfterTheDialLeavesItsRingsAlone) {
    wheels_90* w = openWith(Qt::Key_F8);
    ASSERT_NE(w, nullptr);
    sized(w, 600, 450);
    const QImage before = w->Image().copy();
    press(main.get(), Qt::Key_F11); // the dual wheel
    ASSERT_NE(OpenWheelWindow(c), nullptr);
    ASSERT_EQ(OpenDialWindow(c), w);
    w->Form_Resize();
    EXPECT_EQ(w->Image(), before);
    EXPECT_EQ(w->windowTitle(), c.CaptionPrefix + "Planets not displayed = 0");
}
