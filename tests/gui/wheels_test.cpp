// The chart-wheel window opened from the main window's Wheels menu: its
// menus and shortcuts, the picture drawn into its kept image (pixel probes
// with antialiasing off), the drawing kept inside the logical area, and the
// full-page and half-page prints to a PDF where no printer is set up.

#include "wheels/Wheels.h"

#include "chart_windows.h"
#include "wheels/surface.h"
#include "wheels/wheelpaint.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <cmath>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::ComputedChart;

namespace {

struct WheelWindow : ComputedChart {
    WheelWindow() : ComputedChart({.name = "Wheel Test"}) {}

    static QAction* item(QWidget* w, const char* name) {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    static bool visibleEntry(QWidget* w, const char* name) {
        QAction* a = item(w, name);
        return a && a->isVisible();
    }
};

TEST_F(WheelWindow, OpensFromTheWheelsMenuWithItsOwnShortcuts) {
    press(main.get(), Qt::Key_F9);
    Wheels* w = OpenWheelWindow(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Wheels");
    EXPECT_EQ(w->windowTitle(), c.CaptionPrefix + "Chartwheels");
    EXPECT_EQ(c.wheel.WheelKind, 1);
    EXPECT_EQ(c.wheel.ChartHeader1.value(1), "Wheel Test - natal");
    EXPECT_TRUE(visibleEntry(w, "mnuChartType"));
    EXPECT_FALSE(visibleEntry(w, "mnuSwitch"));
    EXPECT_EQ(item(w, "mnuUpdateAddDay")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

    // F8 in the wheel window is European, not the main window's transit wheel.
    press(w, Qt::Key_F8);
    EXPECT_EQ(OpenWheelWindow(c), w);
    EXPECT_EQ(c.wheel.ChartStyle, 1);
    EXPECT_TRUE(item(w, "mnuCTEuropean")->isChecked());
    EXPECT_EQ(c.wheel.ChartHeader1.value(1), "Wheel Test - natal");
    press(w, Qt::Key_F7);
    EXPECT_EQ(c.wheel.ChartStyle, 0);

    // Esc: the wheel stays open.
    press(w, Qt::Key_Escape);
    EXPECT_EQ(OpenWheelWindow(c), w);

    // F8 in the main window: a fresh transit wheel.
    press(main.get(), Qt::Key_F8);
    Wheels* t = OpenWheelWindow(c);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.wheel.ChartHeader1.value(1), "Transit chart");
    EXPECT_EQ(QFileInfo(c.shell.OrbFilePath).fileName(), "TRANSIT.ORB");

    // F11: the dual wheel, no Type menu; Switch only with a second person.
    press(main.get(), Qt::Key_F11);
    Wheels* d = OpenWheelWindow(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(c.wheel.WheelKind, 2);
    EXPECT_FALSE(visibleEntry(d, "mnuChartType"));
    EXPECT_FALSE(visibleEntry(d, "mnuSwitch"));
}

TEST_F(WheelWindow, UpdateStepsTheNatalMomentAndReopens) {
    press(main.get(), Qt::Key_F8);
    Wheels* w = OpenWheelWindow(c);
    ASSERT_NE(w, nullptr);
    item(w, "mnuOptionAspectLines")->trigger();
    EXPECT_TRUE(c.wheel.AspectLinesChecked);
    press(w, Qt::Key_F1, Qt::ShiftModifier);
    Wheels* stepped = OpenWheelWindow(c);
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(c.chart.UpdateMode, 1);
    EXPECT_EQ(c.wheel.ChartHeader1.value(1), "Wheel Test - in update mode - natal");
    EXPECT_EQ(c.wheel.ChartHeader1.value(2), "11 Jan 1990");
    EXPECT_FALSE(c.wheel.AspectLinesChecked);
    EXPECT_FALSE(item(stepped, "mnuOptionAspectLines")->isChecked());
}

TEST_F(WheelWindow, PixelsOfTheDrawnWheel) {
    c.chart.OptionValues[kOptionWindowBackground] = 14;  // yellow background
    c.chart.OptionValues[kOptionWindowRingColour] = 9;   // blue rings
    c.chart.OptionValues[kOptionWindowSpokeColour] = 12; // red spokes
    press(main.get(), Qt::Key_F9);
    Wheels* w = sized(OpenWheelWindow(c), 800, 600);
    const QImage& image = w->Image();
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2) & 0xFFFFFF, PaletteColor(14));
    // The rim (217) and the inner ring (120) in the middle of a house; a
    // spoke of the American wheel at 30 degrees.
    const double a = 15 * M_PI / 180, b = 30 * M_PI / 180;
    EXPECT_TRUE(colourNear(image, 217 * std::cos(a), 217 * std::sin(a), PaletteColor(9)));
    EXPECT_TRUE(colourNear(image, 120 * std::cos(a), 120 * std::sin(a), PaletteColor(9)));
    EXPECT_TRUE(colourNear(image, 170 * std::cos(b), 170 * 0.9875 * std::sin(b), PaletteColor(12)));

    // Redrawn for a half page: white background, black spokes.
    c.wheel.HalfPagePrint = 1;
    w->Form_Paint();
    c.wheel.HalfPagePrint = 0;
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2) & 0xFFFFFF, PaletteColor(15));
    EXPECT_TRUE(colourNear(image, 170 * std::cos(b), 170 * 0.9875 * std::sin(b), PaletteColor(0)));
}

TEST_F(WheelWindow, NothingIsDrawnOutsideTheWindowsLogicalArea) {
    press(main.get(), Qt::Key_F11);
    ASSERT_NE(OpenWheelWindow(c), nullptr);
    RecordingSurface s(1024, 768);
    PaintWheelWindow(c, s, ProgramWheelSteps());
    int texts = 0;
    for (const DrawCall& k : s.Calls()) {
        const double r = k.kind == DrawCall::Text ? 0 : k.radius;
        EXPECT_GE(k.x1 - r, -300) << k.kind << " " << k.text.toStdString();
        EXPECT_LE(k.x1 + r, 300) << k.kind << " " << k.text.toStdString();
        EXPECT_LE(k.y1 + r, 225) << k.kind << " " << k.text.toStdString();
        EXPECT_GE(k.y1 - r, -225) << k.kind << " " << k.text.toStdString();
        if (k.kind == DrawCall::Line) {
            EXPECT_LE(std::fabs(k.x2), 300);
            EXPECT_LE(std::fabs(k.y2), 225);
        }
        texts += k.kind == DrawCall::Text;
    }
    EXPECT_GT(texts, 100);
}

TEST_F(WheelWindow, FullAndHalfPagePrintToAPdfWhenNoPrinterIsSetUp) {
    press(main.get(), Qt::Key_F11);
    Wheels* w = OpenWheelWindow(c);
    ASSERT_NE(w, nullptr);
    w->printerSetUp = [] { return false; };
    const auto print = [w] { w->mnuPrintChartwheel_Click(); };
    ASSERT_NO_FATAL_FAILURE(expectFullAndHalfPagePdf(print, "WHEELS.PDF", c.wheel.PrintingWheel,
                                                     c.wheel.HalfPagePrint));
    // The return to the normal state redraws the window at its own radius.
    EXPECT_EQ(c.wheel.WheelStartScale, 300);

    // Cancel prints nothing.
    expectCancelPrintsNothing(print, "WHEELS.PDF");
}

} // namespace
