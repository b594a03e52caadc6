/*
 * Checks how a wheel is painted, in the window and on the printer, by logging the order of the
 * steps and reading back scale and colours from a recording surface. The fixture first calculates
 * the charts from fake entries. Most tests then set up a wheel, copy its ring data into the wheel
 * state and paint, and that order matters because each stage reads what the one before left in the
 * shared context. One test runs the program's own steps instead of the logging ones, to look at
 * the text they draw.
 */
#include "wheels/wheelpaint.h"

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "fake_entry.h"
#include "fixture.h"
#include "wheels/surface.h"
#include "wheels/wheelsetup.h"
#include "wheels/wheeltables.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

// Steps that note their names in the order they run.
WheelSteps Recorded(QStringList& log) {
    // The inner lambda holds the log by reference, so the list must outlive the steps. It copies
    // the name pointer, because the parameter is gone once note returns.
    auto note = [&log](const char* name) {
        return [&log, name](Context&, Surface&) { log << QString::fromLatin1(name); };
    };
    WheelSteps s;
    s.drawSingleFrame = note("drawSingleFrame");
    s.drawDualFrame = note("drawDualFrame");
    s.printSingleFrame = note("printSingleFrame");
    s.printDualFrame = note("printDualFrame");
    s.drawHouseNumbers = note("drawHouseNumbers");
    s.printHouseNumbers = note("printHouseNumbers");
    s.drawCuspLabels = note("drawCuspLabels");
    s.printCuspLabels = note("printCuspLabels");
    s.drawInterceptedSigns = note("drawInterceptedSigns");
    s.drawAspectLines = note("drawAspectLines");
    s.printAspectGrid = note("printAspectGrid");
    s.drawHeader = note("drawHeader");
    s.printHeader = note("printHeader");
    return s;
}

// Stands in for the main window: no house menu item counts as checked, and the window and menu
// calls do nothing.
struct NoShell : ShellPort {
    bool HouseItemChecked(const QString&) override { return false; }
    void HideEntryWindows() override {}
    void ShowEntryWindows() override {}
    void ShowChartMenus() override {}
    void Hourglass(bool) override {}
};

// Gives each test its own context, entries and log, so options set in one test cannot reach the
// next.
struct WheelPaint : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    NoShell shell;
    QStringList log;
    void SetUp() override {
        // The entries and files have to be in place before the tables are loaded and the charts
        // calculated. A fatal failure in SetUp makes the test framework skip the test body.
        PrepareChartRun(t, natal, diurnal, &shell,
                        {"NATAL.ORB", "NAT2TRAN.ORB", "OPTIONS.OPT", "HCDATA.DAT", "RADIUS.DAT"});
        LoadWheelTables(t.c);
        CalculateCharts(t.c);
        ASSERT_EQ(t.c.chart.InputErrorFlag, 0);
    }
    // The outer ring as the wheel window copies it when it loads.
    void LoadWindowCopies() {
        // Call this again after each wheel set-up, since a set-up may change the Work arrays and
        // these are copies, not references.
        WheelState& w = t.c.wheel;
        w.OuterRingLon = t.c.chart.WorkLon;
        w.WheelCusps = t.c.chart.WorkCusps;
        w.OuterRingRetro = t.c.chart.WorkRetro;
        w.WheelStartScale = 300;
    }
};

TEST_F(WheelPaint, WindowStepsInOrderForBothWheels) {
    SetUpNatalWheel(t.c);
    LoadWindowCopies();
    // This option has to be on for the aspect step to show up in the list below.
    t.c.chart.OptionValues[kOptionSingleWheelAspectLines] = 1;
    RecordingSurface s;
    PaintWheelWindow(t.c, s, Recorded(log));
    EXPECT_EQ(log, (QStringList{"drawSingleFrame", "drawCuspLabels", "drawInterceptedSigns",
                                "drawAspectLines", "drawHeader"}));
    // A single wheel draws its aspect lines only for
    // kOptionSingleWheelAspectLines exactly 1, and its inner angles are its
    // outer ones.
    log.clear();
    // The value 2 tells a test for exactly 1 from a test for any nonzero value.
    t.c.chart.OptionValues[kOptionSingleWheelAspectLines] = 2;
    PaintWheelWindow(t.c, s, Recorded(log));
    EXPECT_FALSE(log.contains("drawAspectLines"));
    EXPECT_EQ(t.c.wheel.InnerRingAngle, t.c.wheel.OuterRingAngle);

    ShowDualWheel(t.c, {});
    LoadWindowCopies();
    // The two options are set opposite ways, so the missing aspect step shows that a dual wheel
    // follows its own option and not the single wheel's.
    t.c.chart.OptionValues[kOptionDualWheelAspectLines] = 0;
    t.c.chart.OptionValues[kOptionSingleWheelAspectLines] = 1;
    log.clear();
    PaintWheelWindow(t.c, s, Recorded(log));
    EXPECT_EQ(log, (QStringList{"drawDualFrame", "drawHouseNumbers", "drawCuspLabels",
                                "drawInterceptedSigns", "drawHeader"}));
    EXPECT_NE(t.c.wheel.InnerRingAngle, t.c.wheel.OuterRingAngle);
}

TEST_F(WheelPaint, BackgroundAndScaleOfTheWindow) {
    SetUpNatalWheel(t.c);
    LoadWindowCopies();
    t.c.chart.OptionValues[kOptionWindowBackground] = 14;
    RecordingSurface s;
    PaintWheelWindow(t.c, s, Recorded(log));
    // Reading front() of an empty list is undefined, so the test has to stop here if nothing was
    // drawn.
    ASSERT_FALSE(s.Calls().empty());
    EXPECT_EQ(s.Calls().front().kind, DrawCall::Clear);
    EXPECT_EQ(s.Calls().front().colour, PaletteColor(14));
    // A start scale of 300 gives a left edge of -300, a width of 600, a top of 0.75 * 300 = 225
    // and a height of -450. The negative height makes y grow upwards.
    EXPECT_EQ(s.ScaleLeft(), -300);
    EXPECT_EQ(s.ScaleTop(), 225);
    EXPECT_EQ(s.ScaleWidth(), 600);
    EXPECT_EQ(s.ScaleHeight(), -450);
    // The background option is still 14, so colour 15 shows that half-page printing overrides it.
    // back() picks the latest clear.
    t.c.wheel.HalfPagePrint = 1;
    PaintWheelWindow(t.c, s, Recorded(log));
    EXPECT_EQ(s.CallsOf(DrawCall::Clear).back().colour, PaletteColor(15));
}

TEST_F(WheelPaint, PrinterRadiusScaleAndGrid) {
    SetUpNatalWheel(t.c);
    LoadWindowCopies();
    t.c.chart.OptionValues[kOptionPrintAspectGrid] = 1;
    t.c.wheel.PrintingWheel = 1;
    RecordingSurface s(4800, 6000);
    t.c.wheel.ChartStyle = 1;
    PaintWheelPrinter(t.c, s, Recorded(log));
    EXPECT_EQ(t.c.wheel.WheelStartScale, 272);
    // The left edge is -0.9475 * 272 = -257.72 and the top is 0.9475 * (1.25 * 272 - 56) = 0.9475
    // * 284 = 269.09.
    EXPECT_NEAR(s.ScaleLeft(), -257.72, 1e-9);
    EXPECT_NEAR(s.ScaleTop(), 269.09, 1e-9);
    EXPECT_EQ(log, (QStringList{"printSingleFrame", "printCuspLabels", "drawInterceptedSigns",
                                "printHeader", "printAspectGrid"}));
    // A European style other than 1 from the settings file is American.
    t.c.wheel.ChartStyle = 7;
    PaintWheelPrinter(t.c, s, Recorded(log));
    // Painting writes the corrected style back into the wheel state, so later readers see 0 and
    // not 7.
    EXPECT_EQ(t.c.wheel.ChartStyle, 0);
    EXPECT_EQ(t.c.wheel.WheelStartScale, 265);
    EXPECT_NEAR(s.ScaleTop(), 0.9475 * (1.25 * 265 - 56), 1e-9);
    EXPECT_NEAR(s.ScaleHeight(), -2.36875 * 265, 1e-9);
}

TEST_F(WheelPaint, TextStepsFromTheProbeGlyphAndZero) {
    t.c.chart.OptionValues[kOptionWindowGlyphStepX] = 1.5f;
    t.c.chart.OptionValues[kOptionWindowDigitStepX] = 2;
    t.c.chart.OptionValues[kOptionWindowGlyphStepY] = -3;
    t.c.chart.OptionValues[kOptionWindowDigitStepY] = 0.5f;
    RecordingSurface s(1024, 768);
    s.Scale(-300, 225, 300, -225);
    SetTextSteps(t.c, s, 60);
    // Fake metrics: 10 x 12 device units, 600 / 1024 and 450 / 768 logical units.
    const double w = 10 * 600.0 / 1024, h = 12 * 450.0 / 768;
    EXPECT_EQ(t.c.wheel.GlyphStepX, int(std::nearbyint(w + 1.5)));
    EXPECT_EQ(t.c.wheel.DigitStepX, int(std::nearbyint(w + 2)));
    EXPECT_EQ(t.c.wheel.GlyphStepY, int(std::nearbyint(h - 3)));
    EXPECT_EQ(t.c.wheel.DigitStepY, int(std::nearbyint(h + 0.5)));
}

TEST_F(WheelPaint, BlackMoonForAnyBlackMoonOptionOtherThanZero) {
    SetUpNatalWheel(t.c);
    LoadWindowCopies();
    for (float blackMoon : {0.0f, 1.0f, 2.0f}) {
        t.c.chart.OptionValues[kOptionBlackMoon] = blackMoon;
        // A new surface for each value keeps text from the previous pass out of the search.
        RecordingSurface s;
        PaintWheelWindow(t.c, s, ProgramWheelSteps());
        // The point is placed for all three values, so the option changes which glyph is drawn and
        // not whether the point appears.
        ASSERT_EQ(t.c.wheel.OuterRingPlaced[13], 1);
        bool black = false;
        for (const DrawCall& k : s.CallsOf(DrawCall::Text))
            black = black || k.text == "B";
        EXPECT_EQ(black, blackMoon != 0) << blackMoon;
    }
}

} // namespace
