// The wheel's body figures, cusp labels, intercepted signs, frames and hub
// house numbers on the recording target. The target is 600 x 450 device
// units under the window's scale x -300..300, y 225..-225, so one logical
// unit is one device unit: every character is 10 wide and 12 high (-12 in
// the y-up scale). Expected points are worked out by hand from the drawing
// rules: the glyph at (r cos a, r sin a), each step inward by (cos a x sx,
// sin a x sy x 0.75) on the window and sy x 0.8 on the printer, digit steps
// of 10 + kOptionWindowDigitStepX by 12 + kOptionWindowDigitStepY, the rim
// point 0.91984662 x 236 x (cos a, sin a) + 4, the frame's radii 217, 138,
// 120, 62, 40 and the y factors 0.9875 (window) and 0.9475 (printer).

#include "wheels/bodies.h"
#include "wheels/cusplabels.h"
#include "wheels/frame.h"

#include "chart/sharedtables.h"
#include "context/context.h"
#include "text_pieces.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

namespace zen {
namespace {

using test::Ch;
using test::D;
using test::Piece;

constexpr double kTol = 1e-4;
constexpr double kPi = 3.14159265358979323846;
double Cos(double a) { return std::cos(a * kPi / 180); }
double Sin(double a) { return std::sin(a * kPi / 180); }

struct Rig {
    Context c;
    RecordingSurface s{600, 450};
    Rig() {
        BuildSharedTables(c);
        s.Scale(-300, 225, 300, -225);
        auto& o = c.chart.OptionValues;
        // Distinct sizes and colours for every piece, so each write names its options.
        const int sizes[][2] = {
            {kOptionWindowCuspDegreeSize, 21},  {kOptionWindowCuspSignSize, 22},
            {kOptionWindowCuspMinuteSize, 23},  {kOptionWindowBodyGlyphSize, 12},
            {kOptionWindowBodyDegreeSize, 13},  {kOptionWindowBodySignSize, 14},
            {kOptionWindowBodyMinuteSize, 15},  {kOptionWindowRetroSize, 16},
            {kOptionPrinterCuspDegreeSize, 31}, {kOptionPrinterCuspSignSize, 32},
            {kOptionPrinterCuspMinuteSize, 33}, {kOptionPrinterBodyGlyphSize, 42},
            {kOptionPrinterBodyDegreeSize, 43}, {kOptionPrinterBodySignSize, 44},
            {kOptionPrinterBodyMinuteSize, 45}, {kOptionPrinterRetroSize, 46}};
        for (auto [k, v] : sizes)
            o[k] = float(v);
        const int colours[][2] = {
            {kOptionWindowCuspDegreeColour, 1},   {kOptionWindowCuspSignColour, 2},
            {kOptionWindowCuspMinuteColour, 3},   {kOptionWindowBodyGlyphColour, 4},
            {kOptionWindowBodyDegreeColour, 5},   {kOptionWindowBodySignColour, 6},
            {kOptionWindowBodyMinuteColour, 7},   {kOptionWindowRetroColour, 8},
            {kOptionPrinterCuspDegreeColour, 9},  {kOptionPrinterCuspSignColour, 10},
            {kOptionPrinterCuspMinuteColour, 11}, {kOptionPrinterBodyGlyphColour, 1},
            {kOptionPrinterBodyDegreeColour, 2},  {kOptionPrinterBodySignColour, 3},
            {kOptionPrinterBodyMinuteColour, 4},  {kOptionPrinterRetroColour, 5},
            {kOptionWindowBackground, 14},        {kOptionWindowRingColour, 9},
            {kOptionWindowSpokeColour, 12},       {kOptionPrinterRingColour, 2},
            {kOptionPrinterSpokeColour, 4}};
        for (auto [k, v] : colours)
            o[k] = float(v);
        o[kOptionWindowDigitStepX] = 1; // digit step 11 by 14
        o[kOptionWindowDigitStepY] = 2;
        o[kOptionWindowGlyphStepX] = 3; // step after the sign glyph 13 by 16
        o[kOptionWindowGlyphStepY] = 4;
        o[kOptionPrinterDigitStepX] = 1;
        o[kOptionPrinterDigitStepY] = 3;
        o[kOptionPrinterGlyphStepX] = 2;
        o[kOptionPrinterGlyphStepY] = 2;
        o[kOptionWindowDigitStepThreshold] = 100; // no correction unless a test asks for it
        o[kOptionPrinterDigitStepThreshold] = 100;
    }
    // One placed entry of the outer ring: body `body` at longitude `lon`.
    void Place(int body, double lon, double angle, double radius, int house, int slot = 0) {
        WheelState& w = c.wheel;
        w.RingLon = {0, lon};
        w.RingBody = {0, double(body)};
        w.RingCount = 1;
        w.LoopIndex = 1;
        w.BodyPlaced.assign(kPointCount + 1, 0);
        w.BodyPlaced[body] = 1;
        w.GlyphAngle = angle;
        w.GlyphRadius = radius;
        w.CurrentHouse = house;
        w.CurrentSlot = slot;
        w.GlyphStepX = 10;
        w.GlyphStepY = 12;
    }
    std::vector<DrawCall> Texts() const { return s.CallsOf(DrawCall::Text); }
};

void ExpectPieces(const Rig& r, const std::vector<Piece>& want) {
    test::ExpectPieces(r.c, r.Texts(), want, QStringLiteral("Quorvexa"));
}

// Sun at 5 Aries 03 (5.05), retrograde, house 10 at the top of the wheel:
// outward order, glyph steps down the y axis.
TEST(DrawBody, OutwardColumnFromTheGlyphInward) {
    Rig r;
    r.Place(1, 5.05, 90, 200, 10);
    r.c.chart.WorkRetro = QStringLiteral("R               ");
    DrawBody(r.c, r.s);
    // y: 200; glyph step 12 x 0.75 = 9; digit step 14 x 0.75 = 10.5; after
    // the sign 16 x 0.75 = 12.
    ExpectPieces(r, {
                        {Ch(224), 0, 200, 12, kOptionWindowBodyGlyphColour, false},
                        {D('0'), 0, 191, 13, kOptionWindowBodyDegreeColour, true},
                        {D('5'), 0, 180.5, 13, kOptionWindowBodyDegreeColour, true},
                        {Ch(192), 0, 170, 14, kOptionWindowBodySignColour, false},
                        {D('0'), 0, 158, 15, kOptionWindowBodyMinuteColour, false},
                        {D('3'), 0, 147.5, 15, kOptionWindowBodyMinuteColour, false},
                        {Ch(156), 0, 137, 16, kOptionWindowRetroColour, false},
                    });
    // The mark's colour is undone.
    EXPECT_EQ(r.s.ForeColor(), PaletteColor(r.c.chart.Option(kOptionWindowBodyMinuteColour)));
}

// The same body in house 4 at the bottom: reversed order, the first step a
// corrected digit step at the glyph size, one empty position before the sign.
TEST(DrawBody, ReversedColumnReadsDegreesSignMinutesFromTheCentre) {
    Rig r;
    r.Place(1, 5.05, 270, 200, 4);
    r.c.chart.WorkRetro = QStringLiteral("R");
    // kOptionWindowBodyMinuteSize (15) reaches it: digit step 14 - 2 = 12.
    r.c.chart.OptionValues[kOptionWindowDigitStepThreshold] = 15;
    r.c.chart.OptionValues[kOptionWindowDigitStepCorrection] = 2;
    DrawBody(r.c, r.s);
    // corrected steps 12 x 0.75 = 9, plain steps 10.5, moving up from -200.
    ExpectPieces(r, {
                        {Ch(224), 0, -200, 12, kOptionWindowBodyGlyphColour, false},
                        {D('3'), 0, -191, 15, kOptionWindowBodyMinuteColour, false},
                        {D('0'), 0, -182, 15, kOptionWindowBodyMinuteColour, false},
                        {Ch(192), 0, -162.5, 14, kOptionWindowBodySignColour, false},
                        {D('5'), 0, -152, 13, kOptionWindowBodyDegreeColour, true},
                        {D('0'), 0, -141.5, 13, kOptionWindowBodyDegreeColour, true},
                        {Ch(156), 0, -131, 16, kOptionWindowRetroColour, false},
                    });
}

// Along the horizontal axis the steps are whole widths: the Moon at
// 29 Pisces 59.6 (minutes held at 59) in house 7 at angle 0, reversed.
TEST(DrawBody, HorizontalStepsAreWholeWidths) {
    Rig r;
    r.Place(10, 359.9934, 0, 200, 7);
    r.c.chart.WorkRetro = QString(16, u' ');
    DrawBody(r.c, r.s);
    // x: 200, digit step 11 inward: 189, 178, (167 empty), sign 156, 145, 134.
    ExpectPieces(r, {
                        {Ch(233), 200, 0, 12, kOptionWindowBodyGlyphColour, false},
                        {D('9'), 189, 0, 15, kOptionWindowBodyMinuteColour, false},
                        {D('5'), 178, 0, 15, kOptionWindowBodyMinuteColour, false},
                        {Ch(203), 156, 0, 14, kOptionWindowBodySignColour, false},
                        {D('9'), 145, 0, 13, kOptionWindowBodyDegreeColour, true},
                        {D('2'), 134, 0, 13, kOptionWindowBodyDegreeColour, true},
                    });
}

TEST(DrawBody, PrinterUsesItsOptionsRadiusFactorAndStep) {
    Rig r;
    r.Place(2, 40.5, 90, 200, 11);
    r.c.wheel.PrintingWheel = 1;
    r.c.chart.WorkRetro = QString(16, u' ');
    PrintBody(r.c, r.s);
    // radius 200 x 0.9875 = 197.5; glyph step 12 x 0.8 = 9.6; digit step
    // (10 + 1, 12 + 3 = 15) x 0.8 = 12; after the sign (12 + 2) x 0.8 = 11.2.
    ExpectPieces(r, {
                        {Ch(225), 0, 197.5, 42, kOptionPrinterBodyGlyphColour, false},
                        {D('1'), 0, 187.9, 43, kOptionPrinterBodyDegreeColour, true},
                        {D('0'), 0, 175.9, 43, kOptionPrinterBodyDegreeColour, true},
                        {Ch(193), 0, 163.9, 44, kOptionPrinterBodySignColour, false},
                        {D('3'), 0, 152.7, 45, kOptionPrinterBodyMinuteColour, false},
                        {D('0'), 0, 140.7, 45, kOptionPrinterBodyMinuteColour, false},
                    });
}

TEST(DrawBody, InnerRingRadiusMovesTowardTheNextHouse) {
    const struct {
        int house, slot;
        bool printer;
        double x;
    } rows[] = {
        {12, 0, false, 139},                     // slot 0 keeps its house's radius
        {12, 3, false, 139 + (138 - 139) * 0.6}, // three fifths toward house 1 (138)
        {3, 2, false, 123 + (119 - 123) * 0.4},
        {12, 3, true, (139 - 0.6) * 0.9875},
    };
    for (const auto& row : rows) {
        Rig r;
        r.c.wheel.WheelKind = 2;
        r.c.wheel.WheelMode = 1;
        r.c.wheel.OuterRingPass = 0;
        r.c.wheel.SlotsPerHouse = 5;
        r.c.wheel.RingSlotRadii = r.c.shell.InnerSlotRadii;
        r.c.wheel.PrintingWheel = row.printer ? 1 : 0;
        r.Place(3, 10, 0, r.c.shell.InnerSlotRadii[row.house], row.house, row.slot);
        row.printer ? PrintBody(r.c, r.s) : DrawBody(r.c, r.s);
        ASSERT_FALSE(r.Texts().empty());
        EXPECT_NEAR(r.Texts()[0].x1, row.x, kTol) << row.house << " " << row.slot;
    }
}

TEST(DrawBody, ColumnOrderByHouseStyleAndAngle) {
    const struct {
        int kind, style, reversedFromThird, house;
        double angle;
        bool reversed;
    } rows[] = {
        {1, 0, 0, 3, 200, false},  {1, 0, 0, 4, 200, true},       {1, 0, 0, 9, 200, true},
        {1, 0, 0, 10, 200, false}, {1, 0, 1, 3, 200, true},       {1, 0, 1, 8, 200, true},
        {1, 0, 1, 9, 200, false},  {1, 0, 2, 3, 200, false},   // only exactly 1 moves the range
        {2, 1, 0, 4, 100, true},   {2, 1, 0, 10, 300, false},  // dual: the house rule
        {1, 1, 0, 4, 75, false},   {1, 1, 0, 4, 74.999, true}, // true cusps: the angle rule
        {1, 1, 0, 10, 255, true},  {1, 1, 0, 10, 254.999, false}, {1, 1, 0, 5, 0, true},
    };
    for (const auto& row : rows) {
        Rig r;
        r.c.wheel.WheelKind = row.kind;
        r.c.wheel.ChartStyle = row.style;
        r.c.chart.OptionValues[kOptionReversedFromThirdHouse] = float(row.reversedFromThird);
        r.c.wheel.CurrentHouse = row.house;
        r.c.wheel.GlyphAngle = row.angle;
        EXPECT_EQ(ReversedColumn(r.c), row.reversed)
            << row.kind << " " << row.style << " " << row.reversedFromThird << " " << row.house
            << " " << row.angle;
    }
}

TEST(DrawBody, PointThirteenAndRetrogradeMarks) {
    EXPECT_EQ(BodyGlyphText(13, 0), Ch(236));
    EXPECT_EQ(BodyGlyphText(13, 1), QStringLiteral("B"));
    EXPECT_EQ(BodyGlyphText(13, 2), QStringLiteral("B")); // the chart computes the Black Moon
    EXPECT_EQ(BodyGlyphText(14, 1), Ch(237));
    EXPECT_EQ(BodyGlyphText(0, 0), QString());
    EXPECT_EQ(BodyGlyphText(17, 0), QString());

    // Chiron and a node flagged "R" get no mark; Pluto does.
    const struct {
        int body;
        size_t texts;
    } rows[] = {{16, 6}, {11, 6}, {9, 7}};
    for (const auto& row : rows) {
        Rig r;
        r.Place(row.body, 100, 120, 200, 11);
        r.c.chart.WorkRetro = QString(16, u'R');
        DrawBody(r.c, r.s);
        EXPECT_EQ(r.Texts().size(), row.texts) << row.body;
    }
}

TEST(DrawBody, UnplacedBodyGetsNothing) {
    Rig r;
    r.Place(12, 100, 120, 200, 11);
    r.c.wheel.BodyPlaced[12] = 0;
    DrawBody(r.c, r.s);
    EXPECT_TRUE(r.s.Calls().empty());
}

TEST(DrawBody, DigitStepCorrections) {
    const struct {
        bool printer;
        double angle;
        float size, threshold, amount;
        int stepY;
    } rows[] = {
        {false, 200, 15, 15, 2, 12}, {false, 200, 14, 15, 2, 14}, {false, 200, 15, 10, 2.5, 12},
        {true, 75, 45, 45, 3, 11},   {true, 310, 45, 40, 3, 11},  {true, 75.5, 45, 40, 3, 14},
        {true, 309, 45, 40, 3, 14},  {true, 20, 44, 45, 3, 14},
    };
    for (const auto& row : rows) {
        Rig r;
        auto& o = r.c.chart.OptionValues;
        o[row.printer ? kOptionPrinterBodyMinuteSize : kOptionWindowBodyMinuteSize] = row.size;
        o[row.printer ? kOptionPrinterDigitStepThreshold : kOptionWindowDigitStepThreshold] =
            row.threshold;
        o[row.printer ? kOptionPrinterDigitStepCorrection : kOptionWindowDigitStepCorrection] =
            row.amount;
        r.c.wheel.GlyphAngle = row.angle;
        r.c.wheel.DigitStepY = 14;
        row.printer ? AdjustDigitStepPrinter(r.c) : AdjustDigitStep(r.c);
        EXPECT_EQ(r.c.wheel.DigitStepY, row.stepY) << row.printer << " " << row.angle;
    }
}

// Cusp labels: a table whose entry k holds k names every point it is read from.
void FillTable(Rig& r) {
    for (int k = 0; k <= 120; ++k)
        r.c.wheel.CuspLabelPos[k] = k;
}

// Cusps at 12 degrees 59.6 minutes of each sign: degree 12, minutes 59.
void FillCusps(Rig& r) {
    for (int i = 1; i <= 12; ++i) {
        r.c.wheel.HouseCusp[i] = 30.0 * (i - 1) + 12 + 59.6 / 60;
        r.c.wheel.WheelCusps[i] = r.c.wheel.HouseCusp[i];
    }
}

TEST(CuspLabels, TableLayoutOnAmericanAndDualWheels) {
    for (int kind : {1, 2}) {
        Rig r;
        FillTable(r);
        FillCusps(r);
        r.c.wheel.WheelKind = kind;
        r.c.wheel.ChartStyle = kind == 1 ? 0 : 1; // the dual wheel ignores the style
        DrawCuspLabels(r.c, r.s);
        std::vector<Piece> want;
        for (int i = 1; i <= 12; ++i) {
            const int b = 10 * i - 10;
            want.push_back(
                {D('1'), double(b), double(b + 1), 21, kOptionWindowCuspDegreeColour, true});
            want.push_back(
                {D('2'), double(b + 2), double(b + 3), 21, kOptionWindowCuspDegreeColour, true});
            want.push_back({Ch(191 + i), double(b + 4), double(b + 5), 22, 90, false});
            want.push_back(
                {D('5'), double(b + 6), double(b + 7), 23, kOptionWindowCuspMinuteColour, false});
            want.push_back(
                {D('9'), double(b + 8), double(b + 9), 23, kOptionWindowCuspMinuteColour, false});
        }
        ExpectPieces(r, want);
    }
}

TEST(CuspLabels, ZeroDegreeCuspWritesBothDegreeDigits) {
    Rig r;
    FillTable(r);
    FillCusps(r);
    r.c.wheel.HouseCusp[1] = 60; // 0 Gemini 00
    PrintCuspLabels(r.c, r.s);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 60u);
    EXPECT_EQ(t[0].text + t[1].text + t[2].text + t[3].text + t[4].text,
              D('0') + D('0') + Ch(194) + D('0') + D('0'));
    EXPECT_EQ(t[0].font.size, 31);
    EXPECT_EQ(t[2].font.size, 32);
    EXPECT_EQ(t[3].font.size, 33);
    EXPECT_EQ(t[0].colour, PaletteColor(9));
}

// European single wheel: the Ascendant (4) and Descendant (10) from the
// table, the others in a row at the rim at their angle from the Descendant.
TEST(CuspLabels, RimLayoutOnEuropeanSingleWheel) {
    const double rim = 0.91984662 * 236;
    for (bool printer : {false, true}) {
        Rig r;
        FillTable(r);
        FillCusps(r);
        r.c.wheel.WheelKind = 1;
        r.c.wheel.ChartStyle = 1;
        // Label angles a = cusp - cusp(10) with cusp(10) = 10.
        const double angles[13] = {0, 90, 80, 100, 0, 260, 280, 45, 180, 330, 0, 270, 99.5};
        auto& wc = r.c.wheel.WheelCusps;
        wc[10] = 10;
        for (int i : {1, 2, 3, 5, 6, 7, 8, 9, 11, 12})
            wc[i] = 10 + angles[i] > 360 ? 10 + angles[i] - 360 : 10 + angles[i];
        const double shiftMid = printer ? -21 : -23, shiftLeft = printer ? -39 : -49;
        const double shift[13] = {0, shiftMid,  0, shiftLeft, 0,        shiftLeft, 0,
                                  0, shiftLeft, 0, 0,         shiftMid, shiftMid};
        const double offsets[2][5] = {{-2, 6, 16, 33, 40}, {-2, 5, 12, 26, 30}};
        printer ? PrintCuspLabels(r.c, r.s) : DrawCuspLabels(r.c, r.s);
        const auto t = r.Texts();
        ASSERT_EQ(t.size(), 60u);
        for (int i = 1; i <= 12; ++i) {
            for (int k = 0; k < 5; ++k) {
                const DrawCall& call = t[5 * (i - 1) + k];
                SCOPED_TRACE(testing::Message() << "cusp " << i << " piece " << k);
                if (i == 4 || i == 10) {
                    EXPECT_EQ(call.x1, 10 * i - 10 + 2 * k);
                    EXPECT_EQ(call.y1, 10 * i - 9 + 2 * k);
                } else {
                    const double a = angles[i];
                    EXPECT_NEAR(call.x1, rim * Cos(a) + 4 + shift[i] + offsets[printer][k], kTol);
                    EXPECT_NEAR(call.y1, rim * Sin(a) + 4, kTol);
                }
            }
        }
    }
}

TEST(RimShift, EdgesOfTheThreeRanges) {
    const struct {
        double a, shift;
    } rows[] = {{80, 0},    {80.01, -23},  {90, -23},     {99.99, -23}, {100, -49}, {180, -49},
                {260, -49}, {260.01, -23}, {279.99, -23}, {280, 0},     {0, 0},     {359, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(RimShift(row.a, -23, -49), row.shift) << row.a;
}

TEST(InterceptedSigns, SignsWhollyInsideAHouse) {
    // House cusps (house 1..12) and the expected intercepted sign of each.
    const struct {
        double cusps[13];
        int signs[13];
    } rows[] = {
        // Aquarius to Aries: Pisces (the difference -10 becomes 2).
        {{0, 310, 15, 40, 70, 100, 130, 160, 190, 220, 250, 280, 300},
         {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // three signs further: none; exactly 0 of the sign after next: the sign between.
        {{0, 10, 95, 120, 150, 180, 210, 240, 270, 300, 330, 340, 350},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 10, 60, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340},
         {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Pisces to Taurus across 0 Aries: Aries.
        {{0, 350, 35, 60, 90, 120, 150, 180, 215, 240, 270, 300, 330},
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        CuspArray mc{};
        for (int h = 1; h <= 12; ++h)
            mc[h <= 9 ? h + 3 : h - 9] = row.cusps[h];
        const auto got = InterceptedSigns(mc);
        for (int h = 1; h <= 12; ++h)
            EXPECT_EQ(got[h], row.signs[h]) << "house " << h << " cusp " << row.cusps[h];
    }
}

// Houses 1, 7 and 10 each hold one whole sign (Taurus, Scorpio, Aquarius).
void InterceptedChart(Rig& r) {
    const double byHouse[13] = {0, 10, 70, 80, 100, 130, 160, 190, 250, 260, 280, 340, 350};
    for (int h = 1; h <= 12; ++h)
        r.c.wheel.WheelCusps[h <= 9 ? h + 3 : h - 9] = byHouse[h];
}

TEST(InterceptedSigns, WrittenBeyondTheRimInTheMiddleOfTheHouse) {
    const double rim = 0.91984662 * 236;
    const struct {
        int kind, style, printing;
        double a1, a7, a10; // house middles of houses 1, 7, 10
    } rows[] = {
        {1, 0, 0, 195, 15, 105}, // American: fixed sectors
        {2, 1, 0, 195, 15, 105}, // dual wheel: always the sectors
        {1, 1, 0, 210, 30, 120}, // European: the true houses from the Descendant
        {1, 0, 1, 195, 15, 105}, // the printer's sizes and colours
    };
    for (const auto& row : rows) {
        Rig r;
        InterceptedChart(r);
        r.c.wheel.WheelKind = row.kind;
        r.c.wheel.ChartStyle = row.style;
        r.c.wheel.PrintingWheel = row.printing;
        DrawInterceptedSigns(r.c, r.s);
        const int sizeOption = row.printing ? 80 : 70, colourOption = row.printing ? 105 : 90;
        const double a[3] = {row.a1, row.a7, row.a10};
        const double left[3] = {-20, 0, -20};
        std::vector<Piece> want;
        const int signs[3] = {2, 8, 11};
        for (int k = 0; k < 3; ++k)
            want.push_back({Ch(191 + signs[k]), rim * Cos(a[k]) + 4 + left[k], rim * Sin(a[k]) + 4,
                            r.c.chart.Option(sizeOption), colourOption, false});
        ExpectPieces(r, want);
    }
}

// Frames.
void ExpectSpokes(const std::vector<DrawCall>& lines, const std::vector<double>& angles, double r1,
                  double r2, double factor, Rgb colour) {
    ASSERT_EQ(lines.size(), angles.size());
    for (size_t k = 0; k < angles.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "spoke " << k << " at " << angles[k]);
        const double a = angles[k];
        EXPECT_NEAR(lines[k].x1, r1 * Cos(a), kTol);
        EXPECT_NEAR(lines[k].y1, r1 * factor * Sin(a), kTol);
        EXPECT_NEAR(lines[k].x2, r2 * Cos(a), kTol);
        EXPECT_NEAR(lines[k].y2, r2 * factor * Sin(a), kTol);
        EXPECT_EQ(lines[k].colour, colour);
    }
}

std::vector<double> Equal() {
    std::vector<double> a;
    for (int k = 0; k < 12; ++k)
        a.push_back(30.0 * k);
    return a;
}

void ExpectCircles(const std::vector<DrawCall>& circles, const std::vector<double>& radii,
                   Rgb colour) {
    ASSERT_EQ(circles.size(), radii.size());
    for (size_t k = 0; k < radii.size(); ++k) {
        EXPECT_EQ(circles[k].radius, radii[k]);
        EXPECT_EQ(circles[k].x1, 0);
        EXPECT_EQ(circles[k].y1, 0);
        EXPECT_EQ(circles[k].colour, colour);
    }
}

TEST(SingleFrame, AmericanOnWindowAndPrinter) {
    for (int halfPage : {0, 1}) {
        Rig r;
        InterceptedChart(r); // the American spokes ignore the cusps
        r.c.wheel.HalfPagePrint = halfPage;
        DrawSingleFrame(r.c, r.s);
        const auto& calls = r.s.Calls();
        ASSERT_EQ(calls.size(), 14u);
        EXPECT_EQ(calls[0].kind, DrawCall::Line); // spokes first, then the rings
        EXPECT_EQ(calls[12].kind, DrawCall::Circle);
        ExpectSpokes(r.s.CallsOf(DrawCall::Line), Equal(), 120, 217, 0.9875,
                     halfPage ? PaletteColor(0) : PaletteColor(12));
        ExpectCircles(r.s.CallsOf(DrawCall::Circle), {217, 120}, PaletteColor(9));
    }
    Rig r;
    PrintSingleFrame(r.c, r.s);
    const auto& calls = r.s.Calls();
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls[0].kind, DrawCall::Circle); // rings first on paper
    ExpectCircles(r.s.CallsOf(DrawCall::Circle), {217, 120}, PaletteColor(2));
    const auto lines = r.s.CallsOf(DrawCall::Line);
    ExpectSpokes(lines, Equal(), 120, 217, 0.9475, PaletteColor(4));
    EXPECT_NEAR(lines[3].y1, 113.7, kTol); // 120 x 0.9475 at 90 degrees
    EXPECT_NEAR(lines[3].y2, 205.6075, kTol);
}

TEST(SingleFrame, EuropeanSpokesAtTheCuspsFromTheAscendant) {
    const struct {
        double cusps[13]; // by house 1..12
        std::vector<double> angles;
    } rows[] = {
        // exactly 30 degrees apart: the American spokes, house 1 at 180
        {{0, 100, 130, 160, 190, 220, 250, 280, 310, 340, 10, 40, 70},
         {180, 210, 240, 270, 300, 330, 0, 30, 60, 90, 120, 150}},
        // house 12 ten degrees before the Ascendant: 180 + 350 - 360 = 170
        {{0, 100, 120, 150, 185, 215, 250, 280, 300, 330, 5, 35, 90},
         {180, 200, 230, 265, 295, 330, 0, 20, 50, 85, 115, 170}},
    };
    for (const auto& row : rows) {
        Rig r;
        r.c.wheel.ChartStyle = 1;
        for (int h = 1; h <= 12; ++h)
            r.c.wheel.WheelCusps[h <= 9 ? h + 3 : h - 9] = row.cusps[h];
        const auto angles = SingleFrameSpokeAngles(r.c);
        ASSERT_EQ(angles.size(), 12u);
        for (int k = 0; k < 12; ++k)
            EXPECT_NEAR(angles[k], row.angles[k], 1e-9) << k;
        DrawSingleFrame(r.c, r.s);
        ExpectSpokes(r.s.CallsOf(DrawCall::Line), row.angles, 120, 217, 0.9875, PaletteColor(12));
    }
}

TEST(DualFrame, WindowPiesRingsAndHub) {
    for (int halfPage : {0, 1}) {
        Rig r;
        r.c.wheel.ChartStyle = 1; // ignored
        r.c.wheel.HalfPagePrint = halfPage;
        DrawDualFrame(r.c, r.s);
        const auto pies = r.s.CallsOf(DrawCall::PieOutline);
        ASSERT_EQ(pies.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(pies[k].radius, 217);
            EXPECT_EQ(pies[k].startDegrees, 30 * k);
            EXPECT_EQ(pies[k].endDegrees, 30 * k + 30);
            EXPECT_EQ(pies[k].colour, halfPage ? PaletteColor(0) : PaletteColor(12));
        }
        ExpectCircles(r.s.CallsOf(DrawCall::Circle), {217, 138, 62, 40, 40}, PaletteColor(9));
        const auto hub = r.s.CallsOf(DrawCall::FilledCircle);
        ASSERT_EQ(hub.size(), 1u);
        EXPECT_EQ(hub[0].radius, 40);
        EXPECT_EQ(hub[0].fill, halfPage ? PaletteColor(15) : PaletteColor(14));
        EXPECT_TRUE(r.s.CallsOf(DrawCall::Line).empty());
        // the hub comes after the rings, and its ring is drawn once more last
        EXPECT_EQ(r.s.Calls().back().kind, DrawCall::Circle);
        EXPECT_EQ(r.s.Calls()[r.s.Calls().size() - 2].kind, DrawCall::FilledCircle);
    }
}

TEST(DualFrame, PrinterSpokesFromTheHubAndNoFill) {
    Rig r;
    PrintDualFrame(r.c, r.s);
    ExpectCircles(r.s.CallsOf(DrawCall::Circle), {217, 138, 62, 40}, PaletteColor(2));
    const auto lines = r.s.CallsOf(DrawCall::Line);
    ExpectSpokes(lines, Equal(), 40, 217, 0.9475, PaletteColor(4));
    EXPECT_NEAR(lines[3].y1, 37.9, kTol);
    EXPECT_TRUE(r.s.CallsOf(DrawCall::FilledCircle).empty());
    EXPECT_TRUE(r.s.CallsOf(DrawCall::PieOutline).empty());
}

TEST(HouseNumbers, OneCharacterAtATimeAtTheTablePoints) {
    const struct {
        char ch;
        double x, y;
    } want[] = {
        {'1', -52, -6}, {'2', -40, -30}, {'3', -16, -44}, {'4', 10, -44}, {'5', 32, -30},
        {'6', 46, -6},  {'7', 46, 18},   {'8', 32, 40},   {'9', 10, 52},  {'1', -20, 52},
        {'0', -12, 52}, {'1', -44, 40},  {'1', -36, 40},  {'1', -56, 18}, {'2', -48, 18},
    };
    for (bool printer : {false, true}) {
        Rig r;
        r.s.SetFontSize(printer ? 31 : 21);
        printer ? PrintHouseNumbers(r.c, r.s) : DrawHouseNumbers(r.c, r.s);
        const auto t = r.Texts();
        ASSERT_EQ(t.size(), std::size(want));
        for (size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].text, D(want[k].ch)) << k;
            EXPECT_EQ(t[k].x1, want[k].x) << k;
            EXPECT_EQ(t[k].y1, want[k].y) << k;
            EXPECT_EQ(t[k].colour, PaletteColor(0));
            EXPECT_EQ(t[k].font.size, printer ? 31 : 21);
        }
    }
}

} // namespace
} // namespace zen

namespace zen {
namespace {

// The shipped tables: exact counts, CR LF lines, glyph radii inside the rim
// and label points beyond it and inside the window's extent.
std::vector<int> TableNumbers(const char* name, QByteArray* raw) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    *raw = f.readAll();
    std::vector<int> out;
    for (const QByteArray& item : raw->simplified().replace(',', ' ').split(' '))
        if (!item.isEmpty())
            out.push_back(item.toInt());
    return out;
}

TEST(WheelTables, ShippedCountsAndGeometry) {
    QByteArray raw;
    const auto hc = TableNumbers("HCDATA.DAT", &raw);
    ASSERT_EQ(hc.size(), 121u);
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));
    for (int i = 1; i <= 12; ++i) {
        for (int k = 0; k < 5; ++k) {
            const int x = hc[10 * i - 10 + 2 * k], y = hc[10 * i - 9 + 2 * k];
            EXPECT_GE(std::hypot(double(x), double(y)), 217) << "cusp " << i << " piece " << k;
            EXPECT_LT(std::abs(x), 300);
            EXPECT_LE(std::abs(y), 225);
        }
    }
    const auto radius = TableNumbers("RADIUS.DAT", &raw);
    ASSERT_EQ(radius.size(), 361u);
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));
    for (int a = 0; a <= 360; ++a) {
        EXPECT_LT(radius[a], 217) << a;
        EXPECT_GT(radius[a], 138) << a; // the column starts outside the dual wheel's middle ring
    }
    EXPECT_EQ(radius[0], radius[360]);
}

} // namespace
} // namespace zen
