// The dial's frame, sector numbers and rim labels on the recording target.
// The target is 600 x 450 device units under the window's scale x -300..300,
// y 225..-225, so one logical unit is one device unit. Expected points are
// worked out by hand from the dial's drawing rules: dial position p at the
// angle 90 + 4p; minor ticks from 212 to 217, major ticks (every fifth) from
// 207 to 217; spokes at 0, 30 .. 330; the y of every straight line times
// 0.9875 on the window and 0.9475 on the printer; rings 217 and 120 (natal),
// 217, 138 (and 62, 40 in the sector style) for the natal-versus-transit dial.

#include "dial90/dialframe.h"
#include "dial90/dialplacement.h"
#include "dial90/dialrim.h"

#include "chart/sharedtables.h"
#include "context/context.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zen {
namespace {

// Draws the dial's frames, hub numbers and rim labels onto a surface that records each call, then
// compares the recorded points, colours, fonts and order with expected values. Each drawing gets a
// fresh Rig, so the recorded indexes start at zero and the checks can address calls by number. The
// style option splits the tests: 1 and above expects ticks and tick labels, below 1 expects sector
// spokes, hub numbers and cusp labels. Window and printer share the Expect helpers, which take the
// radii, y factor and colours that differ between them.
constexpr double kTol = 1e-4;
constexpr double kPi = 3.14159265358979323846;
// Takes degrees. Angles may run past a full turn, as the last minor tick at 90 + 4 x 89 = 446
// does, because sine and cosine repeat.
double Cos(double a) { return std::cos(a * kPi / 180); }
double Sin(double a) { return std::sin(a * kPi / 180); }

// The constructor leaves a complete default setup, so a test changes single fields of `c`
// afterwards, and must do so before it draws, as the calls are recorded at drawing time.
struct Rig {
    Context c;
    RecordingSurface s;
    // `device`: device units per logical unit.
    explicit Rig(double style, double device = 1) : s(600 * device, 450 * device) {
        BuildSharedTables(c);
        // The logical scale stays the same whatever `device` is. A larger `device` therefore
        // leaves the logical points alone and shrinks only what is measured in device units: a
        // character 10 units wide becomes 1 logical unit wide at device 10.
        s.Scale(-300, 225, 300, -225);
        auto& o = c.chart.OptionValues;
        o[kOptionDialStyle] = float(style);
        // The values differ within each group that one drawing uses, and all the sizes differ, so
        // a routine that reads a neighbouring option shows up as a mismatch. Keep them distinct
        // when adding an option.
        const int options[][2] = {
            {kOptionWindowBackground, 14},      {kOptionWindowRingColour, 9},
            {kOptionWindowSpokeColour, 12},     {kOptionDialMajorTickColour, 5},
            {kOptionPrinterRingColour, 2},      {kOptionPrinterSpokeColour, 4},
            {kOptionWindowCuspDegreeColour, 1}, {kOptionWindowCuspSignColour, 2},
            {kOptionWindowCuspMinuteColour, 3}, {kOptionPrinterCuspDegreeColour, 6},
            {kOptionPrinterCuspSignColour, 10}, {kOptionPrinterCuspMinuteColour, 11},
            {kOptionWindowCuspDegreeSize, 21},  {kOptionWindowCuspSignSize, 22},
            {kOptionWindowCuspMinuteSize, 23},  {kOptionPrinterCuspDegreeSize, 31},
            {kOptionPrinterCuspSignSize, 32},   {kOptionPrinterCuspMinuteSize, 33},
            {kOptionDialTickLabelSize, 17}};
        for (auto [k, v] : options)
            o[k] = float(v);
        // Each cell holds 1000 plus its own index, so a recorded coordinate tells which table
        // entry was read: 1011 can only come from entry 11.
        for (int k = 0; k < int(c.wheel.CuspLabelPos.size()); ++k)
            c.wheel.CuspLabelPos[k] = 1000 + k;
    }
    Rgb Colour(int option) const { return PaletteColor(c.chart.Option(option)); }
    // Filtering by kind keeps the order within that kind but loses the order between kinds, which
    // is why the tests look at Calls().front() or back() to see whether rings or lines come first.
    std::vector<DrawCall> Of(DrawCall::Kind k) const { return s.CallsOf(k); }
};

// `yf` flattens y alone, so a line at 45 degrees is not quite radial. The end at `r1` must be
// recorded first: the callers pass the inner radius there, and a line drawn from the rim inwards
// would fail.
void ExpectLine(const DrawCall& l, double a, double r1, double r2, double yf, Rgb colour) {
    EXPECT_EQ(l.kind, DrawCall::Line);
    EXPECT_NEAR(l.x1, r1 * Cos(a), kTol);
    EXPECT_NEAR(l.y1, r1 * yf * Sin(a), kTol);
    EXPECT_NEAR(l.x2, r2 * Cos(a), kTol);
    EXPECT_NEAR(l.y2, r2 * yf * Sin(a), kTol);
    EXPECT_EQ(l.colour, colour);
}

// Radii are compared exactly and in drawing order, and each circle must be centred on the origin.
void ExpectCircles(const std::vector<DrawCall>& calls, std::vector<double> radii, Rgb colour) {
    // Stops before the loop can index past a shorter recording. A fatal assertion leaves this
    // helper only; the calling test goes on with its next check.
    ASSERT_EQ(calls.size(), radii.size());
    for (size_t k = 0; k < radii.size(); ++k) {
        EXPECT_EQ(calls[k].radius, radii[k]);
        EXPECT_EQ(calls[k].x1, 0);
        EXPECT_EQ(calls[k].y1, 0);
        EXPECT_EQ(calls[k].colour, colour);
    }
}

// The window's ticks: 90 minor ones (p = 0..89), then 18 major ones.
void ExpectWindowTicks(const std::vector<DrawCall>& lines, Rgb minor, Rgb major) {
    ASSERT_EQ(lines.size(), 108u);
    for (int p = 0; p < 90; ++p)
        ExpectLine(lines[p], 90 + 4 * p, 212, 217, 0.9875, minor);
    // Five dial positions of 4 degrees make the 20 degree step. Coming later, the long tick lies
    // over the short one at the same angle, so the major colour is the one seen.
    for (int k = 0; k < 18; ++k)
        ExpectLine(lines[90 + k], 90 + 20 * k, 207, 217, 0.9875, major);
}

// The printer's ticks: the 18 major ones first, every tick in kOptionPrinterSpokeColour.
void ExpectPrinterTicks(const std::vector<DrawCall>& lines, Rgb colour) {
    ASSERT_EQ(lines.size(), 108u);
    for (int k = 0; k < 18; ++k)
        ExpectLine(lines[k], 90 + 20 * k, 207, 217, 0.9475, colour);
    for (int p = 0; p < 90; ++p)
        ExpectLine(lines[18 + p], 90 + 4 * p, 212, 217, 0.9475, colour);
}

TEST(DialFrame, TickStyleForOneAndTwoOnBothDials) {
    // 7 stands for values beyond the two named styles: it must give the same ticks as 1 and 2.
    for (double style : {1.0, 2.0, 7.0}) {
        SCOPED_TRACE(style);
        for (bool dual : {false, true}) {
            Rig r(style);
            dual ? DrawDualDialFrame(r.c, r.s) : DrawSingleDialFrame(r.c, r.s);
            ExpectWindowTicks(r.Of(DrawCall::Line), r.Colour(kOptionWindowSpokeColour),
                              r.Colour(kOptionDialMajorTickColour));
            ExpectCircles(r.Of(DrawCall::Circle), {217, dual ? 138.0 : 120.0},
                          r.Colour(kOptionWindowRingColour));
            // Filled circles and pie outlines belong to the sector style's dual dial, so one here
            // would mean the wrong branch ran.
            EXPECT_TRUE(r.Of(DrawCall::FilledCircle).empty());
            EXPECT_TRUE(r.Of(DrawCall::PieOutline).empty());
            // The rings come after the ticks.
            EXPECT_EQ(r.s.Calls().back().kind, DrawCall::Circle);
        }
    }
}

TEST(DialFrame, LongTicksAtTheTopTwentyDegreesOnAndTheBottom) {
    Rig r(1);
    DrawSingleDialFrame(r.c, r.s);
    const auto lines = r.Of(DrawCall::Line);
    ASSERT_EQ(lines.size(), 108u);
    // Dial 0 at the top, dial 5 at 110 degrees, dial 45 at the bottom.
    EXPECT_NEAR(lines[90].x1, 0, kTol);
    EXPECT_NEAR(lines[90].y1, 204.4125, kTol);
    EXPECT_NEAR(lines[90].y2, 214.2875, kTol);
    EXPECT_NEAR(lines[91].x2, 217 * Cos(110), kTol);
    EXPECT_NEAR(lines[99].x1, 0, kTol);
    EXPECT_NEAR(lines[99].y1, -204.4125, kTol);
    EXPECT_NEAR(lines[99].y2, -214.2875, kTol);
}

TEST(DialFrame, PrinterTicksUseOneColourAndComeAfterTheRings) {
    for (bool dual : {false, true}) {
        Rig r(1);
        r.c.chart.OptionValues[kOptionDialMajorTickColour] = 13; // not read on the printer
        dual ? PrintDualDialFrame(r.c, r.s) : PrintSingleDialFrame(r.c, r.s);
        ExpectPrinterTicks(r.Of(DrawCall::Line), r.Colour(kOptionPrinterSpokeColour));
        ExpectCircles(r.Of(DrawCall::Circle), {217, dual ? 138.0 : 120.0},
                      r.Colour(kOptionPrinterRingColour));
        // The reverse of the window's order, where the last call is a circle.
        EXPECT_EQ(r.s.Calls().front().kind, DrawCall::Circle);
        EXPECT_TRUE(r.Of(DrawCall::FilledCircle).empty());
    }
}

TEST(DialFrame, HalfPagePrintBlackensTheTicksNotTheRings) {
    Rig r(1);
    r.c.dial.DialHalfPagePrint = 1;
    DrawDualDialFrame(r.c, r.s);
    // Both tick colours become black, the major one included, although the options still hold 12
    // and 5.
    ExpectWindowTicks(r.Of(DrawCall::Line), 0x000000, 0x000000);
    ExpectCircles(r.Of(DrawCall::Circle), {217, 138}, r.Colour(kOptionWindowRingColour));
}

TEST(DialFrame, SectorStyleNatalDialSpokes) {
    // The boundary lies above 0.5: a fraction, zero and a negative value must all give the sector
    // style.
    for (double style : {0.5, 0.0, -1.0}) {
        SCOPED_TRACE(style);
        Rig w(style);
        DrawSingleDialFrame(w.c, w.s);
        auto lines = w.Of(DrawCall::Line);
        ASSERT_EQ(lines.size(), 12u);
        // Spokes start at 0 degrees on the right, unlike the ticks, which start at the top. They
        // run from the inner ring to the outer one, leaving the middle empty.
        for (int k = 0; k < 12; ++k)
            ExpectLine(lines[k], 30 * k, 120, 217, 0.9875, w.Colour(kOptionWindowSpokeColour));
        ExpectCircles(w.Of(DrawCall::Circle), {217, 120}, w.Colour(kOptionWindowRingColour));
        EXPECT_EQ(w.s.Calls().back().kind, DrawCall::Circle);

        Rig p(style);
        PrintSingleDialFrame(p.c, p.s);
        lines = p.Of(DrawCall::Line);
        ASSERT_EQ(lines.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            ExpectLine(lines[k], 30 * k, 120, 217, 0.9475, p.Colour(kOptionPrinterSpokeColour));
            // The same ends from products worked out by hand: 120 x 0.9475 = 113.7, and below 217
            // x 0.9475 = 205.6075.
            EXPECT_NEAR(lines[k].y1, 113.7 * Sin(30 * k), kTol);
            EXPECT_NEAR(lines[k].y2, 205.6075 * Sin(30 * k), kTol);
        }
        ExpectCircles(p.Of(DrawCall::Circle), {217, 120}, p.Colour(kOptionPrinterRingColour));
        EXPECT_EQ(p.s.Calls().front().kind, DrawCall::Circle);
    }
}

TEST(DialFrame, SectorStyleDualDialIsTheDualWheelsFrame) {
    for (int half : {0, 1}) {
        Rig r(0);
        r.c.dial.DialHalfPagePrint = half;
        // Set to the opposite of the dial's flag, so reading the wrong one would swap black and
        // the option's colour in both passes.
        r.c.wheel.HalfPagePrint = 1 - half; // the wheel's flag is not read
        DrawDualDialFrame(r.c, r.s);
        const Rgb spokes = half ? 0x000000 : r.Colour(kOptionWindowSpokeColour);
        const auto pies = r.Of(DrawCall::PieOutline);
        ASSERT_EQ(pies.size(), 12u);
        // Here the sectors are pie outlines of 30 degrees each and not separate lines, so the
        // check for an empty line list further down also holds.
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(pies[k].radius, 217);
            EXPECT_EQ(pies[k].startDegrees, 30 * k);
            EXPECT_EQ(pies[k].endDegrees, 30 * k + 30);
            EXPECT_EQ(pies[k].colour, spokes);
        }
        // Radius 40 is expected twice among the plain circles; the filled hub is recorded under
        // its own kind and is not one of these five.
        ExpectCircles(r.Of(DrawCall::Circle), {217, 138, 62, 40, 40},
                      r.Colour(kOptionWindowRingColour));
        const auto hub = r.Of(DrawCall::FilledCircle);
        ASSERT_EQ(hub.size(), 1u);
        EXPECT_EQ(hub[0].radius, 40);
        // Half-page printing turns the hub white along with the black spokes, while the rings keep
        // their option colour.
        EXPECT_EQ(hub[0].fill, half ? 0xFFFFFF : r.Colour(kOptionWindowBackground));
        EXPECT_TRUE(r.Of(DrawCall::Line).empty());
    }
}

TEST(DialFrame, SectorStyleDualDialOnThePrinter) {
    Rig r(0.5);
    PrintDualDialFrame(r.c, r.s);
    ExpectCircles(r.Of(DrawCall::Circle), {217, 138, 62, 40}, r.Colour(kOptionPrinterRingColour));
    const auto lines = r.Of(DrawCall::Line);
    ASSERT_EQ(lines.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        // The printer's spokes begin at the innermost ring, 40, and not at the centre, so no
        // filled hub is needed to cover them.
        ExpectLine(lines[k], 30 * k, 40, 217, 0.9475, r.Colour(kOptionPrinterSpokeColour));
        EXPECT_NEAR(lines[k].y1, 37.9 * Sin(30 * k), kTol);
    }
    EXPECT_TRUE(r.Of(DrawCall::FilledCircle).empty());
}

TEST(SectorNumbers, HubNumbersInTheSectorStyleOnly) {
    for (bool printer : {false, true}) {
        Rig r(0.5);
        // An unusual face and a non-black colour are set beforehand to show that the face is kept
        // and that the colour is replaced by black.
        r.s.SetFontName(QStringLiteral("Quorvexd"));
        r.s.SetForeColor(0x123456);
        printer ? PrintSectorNumbers(r.c, r.s) : DrawSectorNumbers(r.c, r.s);
        const auto t = r.Of(DrawCall::Text);
        ASSERT_EQ(t.size(), 15u); // 1..9 one character each, 10..12 two
        // 1 just below the left-hand end of the horizontal axis, written first.
        EXPECT_EQ(t[0].text, "1");
        EXPECT_EQ(t[0].x1, -52);
        EXPECT_EQ(t[0].y1, -6);
        // 10 just left of the top.
        EXPECT_EQ(t[9].text, "1");
        EXPECT_EQ(t[9].x1, -20);
        EXPECT_EQ(t[9].y1, 52);
        EXPECT_EQ(t[10].text, "0");
        // Characters are recorded one by one. The second digit of 10 stands 8 units right of the
        // first, on the same y. Calls 0 to 8 are the single digits, so 10 begins at call 9.
        EXPECT_EQ(t[10].x1, -12);
        EXPECT_EQ(t[10].y1, 52);
        for (const auto& d : t) {
            EXPECT_EQ(d.font.face, "Quorvexd");
            EXPECT_EQ(d.colour, 0x000000u);
        }

        for (double style : {1.0, 2.0}) {
            Rig ticks(style);
            printer ? PrintSectorNumbers(ticks.c, ticks.s) : DrawSectorNumbers(ticks.c, ticks.s);
            // In the tick styles the routine must return without a single call of any kind, not
            // merely without text.
            EXPECT_TRUE(ticks.s.Calls().empty());
        }
    }
}

// The tick labels' tens-digit points, in the order written.
struct TickLabel {
    // The dial position the label names; it also gives the two digits expected.
    int v;
    // The window's point, then the printer's.
    double wx, wy, px, py;
};
// Runs clockwise from the top although positions grow anticlockwise, so 0 is followed by 85: 90 +
// 4 x 85 = 430, which is 70 degrees, just right of the top. The points are where the left digit
// goes, so the two sides do not mirror each other exactly.
const TickLabel kTickLabels[] = {
    {0, -2, 220, -5, 220},        {85, 73, 207, 72, 208},     {80, 140, 170, 142, 172},
    {75, 190, 111, 192, 112},     {70, 217, 40, 218, 43},     {65, 217, -36, 216, -35},
    {60, 190, -108, 190, -104},   {55, 140, -165, 138, -162}, {50, 73, -204, 70, -200},
    {45, -2, -216, -5, -212},     {40, -79, -204, -82, -200}, {35, -147, -165, -152, -162},
    {30, -196, -108, -202, -104}, {25, -224, -37, -228, -35}, {20, -224, 42, -228, 43},
    {15, -196, 112, -202, 112},   {10, -147, 170, -150, 172}, {5, -79, 207, -83, 208},
};

TEST(DialLabels, TickLabelsTwoBoldDigitsAtTheTablePoints) {
    // Digits 10 units wide (wider than either step) and 1 unit wide.
    for (double charWidth : {10.0, 1.0})
        for (double style : {1.0, 2.0}) {
            for (bool printer : {false, true}) {
                SCOPED_TRACE(printer);
                SCOPED_TRACE(charWidth);
                // A width of 10 needs 1 device unit per logical unit, and a width of 1 needs 10.
                Rig r(style, 10 / charWidth);
                r.s.SetFontName(QStringLiteral("Quorvexd"));
                printer ? PrintDialLabels(r.c, r.s) : DrawDialLabels(r.c, r.s);
                const auto t = r.Of(DrawCall::Text);
                ASSERT_EQ(t.size(), 36u);
                for (int k = 0; k < 18; ++k) {
                    const TickLabel& l = kTickLabels[k];
                    SCOPED_TRACE(l.v);
                    // Pads to two digits, so 5 is written as 05 and 0 as 00, and each label gives
                    // exactly two text calls.
                    const QString digits = QString::number(l.v).rightJustified(2, u'0');
                    const double x = printer ? l.px : l.wx, y = printer ? l.py : l.wy;
                    EXPECT_EQ(t[2 * k].text, digits.left(1));
                    EXPECT_EQ(t[2 * k + 1].text, digits.right(1));
                    EXPECT_EQ(t[2 * k].x1, x);
                    EXPECT_EQ(t[2 * k].y1, y);
                    // The second digit moves by the fixed step or by the character's width,
                    // whichever is larger. At width 10 both targets move by 10; at width 1 the
                    // window moves by 3 and the printer by 6.
                    EXPECT_EQ(t[2 * k + 1].x1, x + std::max(printer ? 6.0 : 3.0, charWidth));
                    EXPECT_EQ(t[2 * k + 1].y1, y);
                    for (int j = 0; j < 2; ++j) {
                        EXPECT_TRUE(t[2 * k + j].font.bold);
                        // kOptionWindowCuspDegreeSize / kOptionDialTickLabelSize
                        EXPECT_EQ(t[2 * k + j].font.size, printer ? 21 : 17);
                        EXPECT_EQ(t[2 * k + j].font.face, "Quorvexd");
                        // The window's degree colour is expected on the printer too, not the
                        // printer's own option.
                        EXPECT_EQ(t[2 * k + j].colour, r.Colour(kOptionWindowCuspDegreeColour));
                    }
                }
            }
        }
}

// Other values give a null point at the origin, whether they are off the five-degree grid (1, 92)
// or on it but outside 0 to 85 (-5, 90).
TEST(DialTickLabelPoint, OnlyTheEighteenValues) {
    EXPECT_EQ(DialTickLabelPoint(45, false), QPointF(-2, -216));
    EXPECT_EQ(DialTickLabelPoint(45, true), QPointF(-5, -212));
    for (int v : {-5, 1, 90, 92})
        EXPECT_EQ(DialTickLabelPoint(v, false), QPointF());
}

TEST(DialLabels, SectorLabelsReadTheSectorCuspsAtTheCuspTablePoints) {
    struct Want {
        int cusp;
        QString degree;
        int sign;
        QString minutes;
    };
    // Signs count from 1 in steps of 30 degrees. Cusp 8 is 7.5 x 7 = 52.5, which is 22.5 into sign
    // 2, hence 22, sign 2 and 30 minutes. Cusps 5 and 9 fall exactly on 30 and 60 and must open
    // the next sign at 00.
    const Want wants[] = {{1, "00", 1, "00"}, {2, "07", 1, "30"}, {3, "15", 1, "00"},
                          {4, "22", 1, "30"}, {5, "00", 2, "00"}, {8, "22", 2, "30"},
                          {9, "00", 3, "00"}, {12, "22", 3, "30"}};
    for (double style : {0.5, 0.0, -2.0}) {
        for (bool printer : {false, true}) {
            SCOPED_TRACE(printer);
            Rig r(style);
            r.s.SetFontName(QStringLiteral("Quorvexd"));
            // Cusps are numbered from 1, so cell 0 is left alone.
            for (int i = 1; i <= 12; ++i)
                r.c.dial.DialCusps[i] = 7.5 * (i - 1);
            ComputeDialHouseSizes(r.c);
            printer ? PrintDialLabels(r.c, r.s) : DrawDialLabels(r.c, r.s);
            const auto t = r.Of(DrawCall::Text);
            ASSERT_EQ(t.size(), 60u);
            const int sizes[3] = {printer ? 31 : 21, printer ? 32 : 22, printer ? 33 : 23};
            // These are option numbers, turned into colours by Rig::Colour below, whereas `sizes`
            // holds the option values themselves.
            const int colours[3] = {printer ? 104 : 89, printer ? 105 : 90, printer ? 106 : 91};
            for (const Want& w : wants) {
                SCOPED_TRACE(w.cusp);
                // Five text calls for each of the 12 cusps make the 60 above; cusp 8 starts at
                // call 35.
                const int first = 5 * (w.cusp - 1);
                const QString texts[5] = {w.degree.left(1), w.degree.right(1),
                                          GlyphChar(191 + w.sign), w.minutes.left(1),
                                          w.minutes.right(1)};
                for (int k = 0; k < 5; ++k) {
                    const DrawCall& d = t[first + k];
                    // Two degree digits, one sign glyph and two minute digits share three fonts
                    // and colours, so the five calls map to pieces 0, 0, 1, 2, 2.
                    const int piece = k < 2 ? 0 : (k == 2 ? 1 : 2);
                    EXPECT_EQ(d.text, texts[k]);
                    // Entries 10i - 10 + 2k and 10i - 9 + 2k of the table.
                    EXPECT_EQ(d.x1, 1000 + 10 * w.cusp - 10 + 2 * k);
                    // For cusp 2 the first character reads entries 10 and 11, giving x 1010 and y
                    // 1011, and its last one reads 18 and 19.
                    EXPECT_EQ(d.y1, 1000 + 10 * w.cusp - 9 + 2 * k);
                    EXPECT_EQ(d.font.size, sizes[piece]);
                    EXPECT_EQ(d.font.bold, k < 2);
                    EXPECT_EQ(d.font.face, "Quorvexd");
                    EXPECT_EQ(d.colour, r.Colour(colours[piece]));
                }
            }
        }
    }
}

} // namespace
} // namespace zen
