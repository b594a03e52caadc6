// The wheel's aspect pictures: the aspect tests (orb windows and their ends,
// single-precision compares, the fixed 3-degree windows, last hit wins),
// the aspect lines across the wheel and the printed aspect grid on the
// recording target, and the side window's list as whole texts.
//
// Expected coordinates come from the drawing rules: radius 120 (single) or
// 138/217 (dual), vertical factor 0.9675 (window) or 0.9475 (printer), a
// glyph centred on the line's midpoint by its own size, and the grid's
// cell table. The recording surfaces are made one device unit per logical
// unit, so every character is 10 units wide and every line 12 high.

#include "wheels/aspectgrid.h"
#include "wheels/aspectlines.h"
#include "wheels/aspectlist.h"

#include "chart/aspects.h"
#include "fixture.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"
#include "wheels/wheelpaint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zen;
using zen::test::TempApp;

namespace {

// Stands for a point that was not computed. Comparisons with NaN are false, so a separation made
// from it falls in no window, however wide the orb; one grid case checks this with an orb of 360.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

// An orb file of 16 lines from a table (index 1..16).
QByteArray OrbFile(const std::array<float, 17>& orbs) {
    // Entry 0 of the table is not written: file line k holds the orb of aspect k. Four decimals
    // are kept, so a finer orb would be rounded on its way through the file.
    QByteArray data;
    for (int k = 1; k <= 16; ++k)
        data += QByteArray::number(orbs[k], 'f', 4) + "   orb\r\n";
    return data;
}

// An aspect left out of the list gets orb 0, which does not switch it off: its exact angle still
// counts. The indexes used below are 1 conjunction, 2 sextile, 3 square, 4 trine, 5 opposition, 6
// parallel, 7 semi-sextile, 8 semi-square, 9 sesquisquare, 10 quincunx, 11 semi-quintile, 12
// nonagen, 13 quintile, 14 trecile, 15 bi-quintile and 16 septile.
OrbArray Orbs(std::initializer_list<std::pair<int, float>> entries) {
    OrbArray o{};
    for (auto [k, v] : entries)
        o[k] = v;
    return o;
}

// A wheel context on a temporary program folder: every point not computed,
// every body placed, the orb file TEST.ORB with `orbs`.
struct WheelAspects : ::testing::Test {
    // Must stay declared before `c`, because members are initialised in order of declaration and
    // `c` refers into it.
    TempApp app;
    Context& c = app.c;

    // Runs before each test on a new fixture object, so a test starts from an empty single wheel
    // and sets just what it needs.
    void SetUp() override {
        c.wheel.OuterRingLon.fill(kNaN);
        c.chart.InnerRingLon.fill(kNaN);
        c.chart.NatalDecl.fill(kNaN);
        c.chart.TransitDecl.fill(kNaN);
        // Placement is granted to every body at the start, so that a line that fails to appear has
        // another cause unless the test clears a flag itself.
        c.wheel.OuterRingPlaced.fill(1);
        c.wheel.InnerRingPlaced.fill(1);
        // Kind 1 goes with mode 0 for a single wheel and kind 2 with mode 1 for a dual one; the
        // tests change both together.
        c.wheel.WheelKind = 1;
        c.wheel.WheelMode = 0;
        c.shell.OrbFilePath = app.path("TEST.ORB");
        // Writes sixteen zero orbs, so the file exists even for tests that never set an orb; a
        // file that is absent would bring up a prompt.
        SetOrbs({});
        ChartState& o = c.chart;
        // The window and printer sizes differ on purpose: a glyph drawn with the wrong target's
        // option shows up in the size check.
        o.OptionValues[kOptionWindowAspectGlyphSize] = 10;
        o.OptionValues[kOptionPrinterAspectGlyphSize] = 8;
        o.OptionValues[kOptionWindowSextileTrineColour] = 9;      // blue
        o.OptionValues[kOptionWindowSquareOppositionColour] = 12; // red
        o.OptionValues[kOptionWindowQuincunxColour] = 2;          // green
        o.OptionValues[kOptionPrinterSextileTrineColour] = 1;     // navy
        o.OptionValues[kOptionPrinterSquareOppositionColour] = 4; // maroon
        o.OptionValues[kOptionPrinterQuincunxColour] = 5;         // purple
    }
    // Rewrites the whole file, so orbs from an earlier call fall back to 0. This reaches the lines
    // and the printed grid, which read the file; the side list takes its orbs from `WheelOrbs`
    // instead.
    void SetOrbs(std::initializer_list<std::pair<int, float>> entries) {
        app.write("TEST.ORB", OrbFile(Orbs(entries)));
    }
    // A single-wheel body at longitude `lon`, its glyph at display angle `angle`.
    void Body(int point, double lon, double angle) {
        c.wheel.OuterRingLon[point] = lon;
        // Both rings get the same angle, so a single-wheel test does not depend on which array a
        // line end is read from. The dual test needs two different angles and fills the arrays
        // itself.
        c.wheel.OuterRingAngle[point] = c.wheel.InnerRingAngle[point] = angle;
    }
};

// ---- The aspect tests ----

struct LineCase {
    // One call of AspectLineCode and its expected code. `sep` may exceed 180, `fixed` replaces the
    // orbs by 3 degrees either way, and `sextiles` admits the sextile test.
    const char* what;
    OrbArray orbs;
    double sep;
    bool fixed, sextiles;
    int code;
};

// Both window ends belong to the window, and where windows overlap the later test decides. With
// orbs of 16 the square covers 74 to 106 and the trine 104 to 136, so 105 lies in both and comes
// out as a trine.
TEST(WheelAspectTests, LineTestsWindowsEndsAndOrder) {
    const OrbArray sq6 = Orbs({{3, 6}});
    const OrbArray all0{};
    // Taken in double precision, 90 - 0.1f is about 89.8999999985, just above the tested
    // 89.89999999, and the case would miss. It hits because both sides are rounded to single
    // before they are compared.
    const float tenth = 0.1f;
    // Floats near 120 lie about 0.0000076 apart. So 120 + 1e-9 rounds to 120 and passes with orb
    // 0, while 120.0001 does not. The fixed windows behave differently: 86.99999999 would round to
    // 87 in single precision, yet it must be rejected.
    const LineCase cases[] = {
        {"square, lower end", sq6, 84, false, false, kSquare},
        {"square, upper end", sq6, 96, false, false, kSquare},
        {"square, below the window", sq6, 83.5, false, false, kNoAspect},
        {"separation folded: 276 is 84", sq6, 276, false, false, kSquare},
        {"fixed window, lower end", all0, 87, true, false, kSquare},
        {"fixed window, upper end", all0, 93, true, false, kSquare},
        {"fixed window, below", all0, 86.9, true, false, kNoAspect},
        {"fixed window ignores the orbs", sq6, 84, true, false, kNoAspect},
        {"fixed windows compare in double precision", all0, 86.99999999, true, false, kNoAspect},
        {"fixed trine", all0, 123, true, false, kTrine},
        {"fixed quincunx", all0, 147, true, false, kQuincunx},
        {"fixed opposition from 177", all0, 177, true, false, kOpposition},
        {"fixed sextile only with sextiles", all0, 60, true, false, kNoAspect},
        {"fixed sextile", all0, 57, true, true, kSextile},
        {"sextile unchecked", Orbs({{2, 6}}), 60, false, false, kNoAspect},
        {"sextile checked", Orbs({{2, 6}}), 66, false, true, kSextile},
        {"overlap: the later test wins", Orbs({{3, 16}, {4, 16}}), 105, false, false, kTrine},
        {"overlap: quincunx after trine", Orbs({{4, 30}, {10, 30}}), 140, false, false, kQuincunx},
        {"opposition from 180 - orb", Orbs({{5, 8}}), 172, false, false, kOpposition},
        {"opposition up to 180", Orbs({{5, 8}}), 180, false, false, kOpposition},
        {"opposition below 180 - orb", Orbs({{5, 8}}), 171.9, false, false, kNoAspect},
        {"orb 0: the angle itself", all0, 120, false, false, kTrine},
        {"orb 0: a hair off in single precision", all0, 120 + 1e-9, false, false, kTrine},
        {"orb 0: off in single precision", all0, 120.0001, false, false, kNoAspect},
        // 90 - 0.1f rounds to the float of 89.9, as does 89.89999999.
        {"window end rounded to single", Orbs({{3, tenth}}), 89.89999999, false, false, kSquare},
        {"conjunction is never a line", Orbs({{1, 10}}), 0, false, true, kNoAspect},
        {"semi-square is never a line", Orbs({{8, 5}}), 45, false, true, kNoAspect},
    };
    for (const LineCase& k : cases)
        EXPECT_EQ(AspectLineCode(k.sep, k.orbs, k.fixed, k.sextiles), k.code) << k.what;
}

// Unlike LineCase this has no flags, since WheelAspectCode depends on the separation and the orbs
// alone.
struct GridCase {
    const char* what;
    OrbArray orbs;
    double sep;
    int code;
};

// The rows with two hits pin down the order of the tests. At 66 the sextile window 54 to 66 and
// the quintile window 66 to 78 both match, and the quintile wins. At 5 the semi-sextile window 5
// to 55 matches as well as the conjunction, so the conjunction must be tested after it.
TEST(WheelAspectTests, FifteenTestsLastHitWins) {
    const OrbArray all0{};
    // The septile rows fix its centre at 360/7, about 51.4286. With orb 0.2 the window runs from
    // about 51.2286 to 51.6286: 51.6 is inside and 51.2 outside, although a centre of 51 would
    // give the reverse.
    const GridCase cases[] = {
        {"quintile after sextile", Orbs({{2, 6}, {13, 6}}), 66, kQuintile},
        {"sextile at its upper end", Orbs({{2, 6}}), 66, kSextile},
        {"opposition at 180 - orb", Orbs({{5, 3}}), 177, kOpposition},
        {"conjunction wins over semi-sextile", Orbs({{1, 10}, {7, 25}}), 5, kConjunction},
        {"conjunction at its orb", Orbs({{1, 10}}), 10, kConjunction},
        {"bi-quintile at 144 + orb", Orbs({{15, 1.5f}}), 145.5, kBiQuintile},
        {"bi-quintile is tested after quincunx", Orbs({{15, 4}, {10, 4}}), 147, kBiQuintile},
        {"septile centred on 360/7", Orbs({{16, 0.2f}}), 51.6, kSeptile},
        {"septile not centred on 51", Orbs({{16, 0.2f}}), 51.2, kNoAspect},
        {"septile with orb 0 at 360/7", all0, 360.0 / 7.0, kSeptile},
        {"nonagen", Orbs({{12, 1}}), 41, kNonagen},
        {"semi-quintile", Orbs({{11, 1}}), 35, kSemiQuintile},
        {"trecile", Orbs({{14, 1}}), 108, kTrecile},
        {"sesquisquare", Orbs({{9, 2}}), 137, kSesquisquare},
        {"semi-square", Orbs({{8, 2}}), 43, kSemiSquare},
        {"folded: 315 is a semi-square", Orbs({{8, 2}}), 315, kSemiSquare},
        {"nothing", Orbs({{3, 1}}), 100, kNoAspect},
        {"a point not computed", Orbs({{1, 360}}), kNaN, kNoAspect},
    };
    for (const GridCase& k : cases)
        EXPECT_EQ(WheelAspectCode(k.sep, k.orbs), k.code) << k.what;
}

// Points 11, 12, 14 and 15 are the ones refused, whatever aspect they form. The filter concerns
// lines only; the printed grid has headings for all sixteen points.
TEST(WheelAspectTests, DrawnPoints) {
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(IsAspectLinePoint(p), p <= 10 || p == 13 || p == 16) << p;
}

// ---- Aspect lines ----

// A window surface of the wheel's logical size: 600 x 450 units.
RecordingSurface WindowSurface() {
    // The scale puts the origin at the centre and lets y grow upwards, which is why text positions
    // below add half a height to reach the top of a glyph.
    RecordingSurface s(600, 450);
    s.Scale(-300, 225, 300, -225);
    return s;
}

// The printer page of R = 265, one device unit per logical unit.
RecordingSurface PrinterSurface() {
    // The page measures 502.175 by 627.71875 units and the scale spans exactly the same, which
    // keeps one device unit per logical unit. The shift by 56 puts the wheel's origin about 53
    // units above the middle of the page.
    const double r = 265;
    RecordingSurface s(2 * 0.9475 * r, 0.9475 * 2.5 * r);
    s.Scale(-0.9475 * r, 0.9475 * (1.25 * r - 56), 0.9475 * r, 0.9475 * (-1.25 * r - 56));
    return s;
}

struct Segment {
    double x1, y1, x2, y2;
};

// Angles are in degrees, counter-clockwise from the right. The factor `k` flattens the vertical
// part alone: radius 120 at 90 degrees with 0.9675 gives (0, 116.1), while at 180 degrees it gives
// (-120, 0).
Segment Ends(double r1, double a, double r2, double b, double k) {
    const double ra = a * kPi / 180, rb = b * kPi / 180;
    return {r1 * std::cos(ra), k * r1 * std::sin(ra), r2 * std::cos(rb), k * r2 * std::sin(rb)};
}

// The ends are compared in order, so a line drawn from the second body to the first does not pass
// for its reverse.
void ExpectLine(const DrawCall& d, const Segment& e, Rgb colour, const char* what) {
    EXPECT_EQ(d.kind, DrawCall::Line) << what;
    EXPECT_NEAR(d.x1, e.x1, 1e-6) << what;
    EXPECT_NEAR(d.y1, e.y1, 1e-6) << what;
    EXPECT_NEAR(d.x2, e.x2, 1e-6) << what;
    EXPECT_NEAR(d.y2, e.y2, 1e-6) << what;
    EXPECT_EQ(d.colour, colour) << what;
}

// The glyph's cell: one character (10 x 12) centred on the midpoint.
void ExpectGlyph(const DrawCall& d, const Segment& e, int glyphCode, Rgb colour, double size,
                 const char* what) {
    EXPECT_EQ(d.kind, DrawCall::Text) << what;
    EXPECT_EQ(d.text, GlyphChar(glyphCode)) << what;
    // The text position is the cell's top left corner. For ends (-120, 0) and (0, 116.1) the
    // midpoint is (-60, 58.05) and the text starts at (-65, 64.05). The offsets 5 and 6 hold for
    // both font sizes, because the recording surface measures each character as 10 by 12.
    EXPECT_NEAR(d.x1, (e.x1 + e.x2) / 2 - 5, 1e-4) << what;
    EXPECT_NEAR(d.y1, (e.y1 + e.y2) / 2 + 6, 1e-4) << what;
    EXPECT_EQ(d.colour, colour) << what;
    EXPECT_EQ(d.font.size, size) << what;
}

// On a single wheel each body is taken in turn against the others, so one aspect yields two lines
// with exchanged ends, each followed at once by its glyph. The expected calls rely on that
// sequence.
TEST_F(WheelAspects, SingleWheelSquareDrawnBothWaysOnTheHub) {
    SetOrbs({{3, 6}});
    Body(kSun, 10, 180);
    Body(kMars, 100, 90);
    RecordingSurface s = WindowSurface();
    DrawAspectLines(c, s);
    const auto& calls = s.Calls();
    ASSERT_EQ(calls.size(), 4u);
    const Segment sunMars = Ends(120, 180, 120, 90, 0.9675);
    const Segment marsSun = Ends(120, 90, 120, 180, 0.9675);
    ExpectLine(calls[0], sunMars, 0xFF0000, "Sun - Mars");
    ExpectGlyph(calls[1], sunMars, 163, 0xFF0000, 10, "Sun - Mars glyph");
    ExpectLine(calls[2], marsSun, 0xFF0000, "Mars - Sun");
    ExpectGlyph(calls[3], marsSun, 163, 0xFF0000, 10, "Mars - Sun glyph");
    // The size and colour of the last glyph stay set on the surface after the call, so whatever
    // draws next has to choose its own.
    EXPECT_EQ(s.Font().size, 10);
    EXPECT_EQ(s.ForeColor(), 0xFF0000u);
    // The last pair tested: Chiron against itself, not computed.
    EXPECT_EQ(c.chart.AspectCode, kNoAspect);
}

// Runs each kind of line on the window, the half page and the printer. A half page keeps the
// window's colours, glyph size and vertical factor, except that sextiles and trines turn black.
TEST_F(WheelAspects, ColoursPerTargetAndOnAHalfPage) {
    SetOrbs({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {10, 1}});
    Body(kSun, 0, 180);
    struct Case {
        // With the Sun at 0 this longitude is also the separation.
        double lon;
        int glyph;
        Rgb window, halfPage, printer;
    } cases[] = {
        {60, 162, 0x0000FF, 0x000000, 0x000080},  // sextile: 97 / black / 112
        {120, 164, 0x0000FF, 0x000000, 0x000080}, // trine
        {90, 163, 0xFF0000, 0xFF0000, 0x800000},  // square: 98 / 98 / 113
        {180, 165, 0xFF0000, 0xFF0000, 0x800000}, // opposition
        {150, 170, 0x008000, 0x008000, 0x800080}, // quincunx: 99 / 99 / 114
    };
    c.wheel.DisplaySextilesChecked = true;
    for (const Case& k : cases) {
        Body(kVenus, k.lon, 0);
        for (int target = 0; target < 3; ++target) {
            // The two flags are never set together here: target 0 has neither, 1 is the half page
            // and 2 the printer.
            c.wheel.PrintingWheel = target == 2;
            c.wheel.HalfPagePrint = target == 1;
            RecordingSurface s = target == 2 ? PrinterSurface() : WindowSurface();
            DrawAspectLines(c, s);
            const Rgb want = target == 0 ? k.window : target == 1 ? k.halfPage : k.printer;
            const double k2 = target == 2 ? 0.9475 : 0.9675;
            // ASSERT stops the test here, since the checks that follow index into the calls.
            ASSERT_EQ(s.Calls().size(), 4u) << k.lon << " target " << target;
            ExpectLine(s.Calls()[0], Ends(120, 180, 120, 0, k2), want, "line");
            ExpectGlyph(s.Calls()[1], Ends(120, 180, 120, 0, k2), k.glyph, want,
                        target == 2 ? 8 : 10, "glyph");
        }
    }
}

TEST_F(WheelAspects, SextilesOnlyWhileDisplaySextilesIsChecked) {
    SetOrbs({{2, 6}});
    Body(kSun, 0, 180);
    // A separation of 62 lies inside the orb window 54 to 66 and also inside the fixed window 57
    // to 63, so in both modes the sextile box alone decides whether lines appear.
    Body(kVenus, 62, 100);
    for (bool fixed : {false, true}) {
        c.wheel.AspectLinesChecked = fixed;
        c.wheel.DisplaySextilesChecked = false;
        RecordingSurface off = WindowSurface();
        DrawAspectLines(c, off);
        EXPECT_TRUE(off.CallsOf(DrawCall::Line).empty()) << fixed;
        c.wheel.DisplaySextilesChecked = true;
        RecordingSurface on = WindowSurface();
        DrawAspectLines(c, on);
        EXPECT_EQ(on.CallsOf(DrawCall::Line).size(), 2u) << fixed;
    }
}

TEST_F(WheelAspects, FixedThreeDegreeWindowsReplaceTheOrbs) {
    SetOrbs({}); // every orb 0
    Body(kSun, 0, 180);
    // The separation 92.5 misses the square at orb 0 but falls in the fixed window 87 to 93.
    Body(kJupiter, 92.5, 90);
    RecordingSurface orbMode = WindowSurface();
    DrawAspectLines(c, orbMode);
    EXPECT_TRUE(orbMode.Calls().empty());
    c.wheel.AspectLinesChecked = true;
    RecordingSurface fixed = WindowSurface();
    DrawAspectLines(c, fixed);
    EXPECT_EQ(fixed.CallsOf(DrawCall::Line).size(), 2u);
}

TEST_F(WheelAspects, NodesAnglesAndUnplacedBodiesGetNoLine) {
    // The orbs are wide enough for real aspects among these points. The Sun squares the South Node
    // too, so an empty result comes from the choice of points and not from a lack of hits.
    SetOrbs({{1, 10}, {3, 10}, {4, 10}, {5, 10}, {10, 10}});
    Body(kNorthNode, 0, 10);
    Body(kSouthNode, 180, 20);
    Body(kAscendant, 90, 180);
    Body(kMidheaven, 0, 90);
    Body(kSun, 270, 30); // square the Midheaven and the North Node, opposite the Ascendant
    RecordingSurface s = WindowSurface();
    DrawAspectLines(c, s);
    EXPECT_TRUE(s.Calls().empty());

    // Point 13 in trine with the Sun: two lines while placed, none when the
    // crowding rule left it out.
    Body(kPoint13, 30, 300);
    RecordingSurface placed = WindowSurface();
    DrawAspectLines(c, placed);
    EXPECT_EQ(placed.CallsOf(DrawCall::Line).size(), 2u);
    // Both flags are cleared, so the outcome does not rest on which ring's flag is consulted. The
    // dual-wheel test clears the inner flag alone.
    c.wheel.OuterRingPlaced[kPoint13] = c.wheel.InnerRingPlaced[kPoint13] = 0;
    RecordingSurface unplaced = WindowSurface();
    DrawAspectLines(c, unplaced);
    EXPECT_TRUE(unplaced.Calls().empty());
}

// A dual wheel joins an outer body to an inner one, so the pair gives one line instead of two. The
// rim option moves the outer end from radius 138 to 217; the inner end stays at 138.
TEST_F(WheelAspects, DualWheelRadiiAndTheSameBodyOnBothRings) {
    SetOrbs({{3, 2}});
    c.wheel.WheelKind = 2;
    c.wheel.WheelMode = 1;
    // The longitudes 10 and 100 decide the aspect, the angles 200 and 110 decide where the line
    // runs. Confusing the two would still give a square here, but at other coordinates.
    c.wheel.OuterRingLon[kSun] = 10;
    c.wheel.OuterRingAngle[kSun] = 200;
    c.chart.InnerRingLon[kSun] = 100;
    c.wheel.InnerRingAngle[kSun] = 110;
    for (float toRim : {0.0f, 1.0f}) {
        c.chart.OptionValues[kOptionAspectLinesToRim] = toRim;
        RecordingSurface s = WindowSurface();
        DrawAspectLines(c, s);
        ASSERT_EQ(s.Calls().size(), 2u) << toRim;
        const Segment e = Ends(toRim != 0 ? 217 : 138, 200, 138, 110, 0.9675);
        ExpectLine(s.Calls()[0], e, 0xFF0000, "outer Sun - inner Sun");
        ExpectGlyph(s.Calls()[1], e, 163, 0xFF0000, 10, "glyph");
    }
    // An inner body that the inner pass did not place.
    c.wheel.InnerRingPlaced[kSun] = 0;
    RecordingSurface s = WindowSurface();
    DrawAspectLines(c, s);
    EXPECT_TRUE(s.Calls().empty());
}

// Nothing may be cached between drawings. Orb 4 allows 86 to 94 and misses 95; after the file is
// rewritten with orb 5 the upper end is exactly 95 and both lines appear.
TEST_F(WheelAspects, OrbFileRereadAtEveryDrawingAndAMissingOneDrawsNothing) {
    Body(kSun, 0, 180);
    Body(kMars, 95, 90);
    SetOrbs({{3, 4}});
    RecordingSurface before = WindowSurface();
    DrawAspectLines(c, before);
    EXPECT_TRUE(before.Calls().empty());
    SetOrbs({{3, 5}});
    RecordingSurface after = WindowSurface();
    DrawAspectLines(c, after);
    EXPECT_EQ(after.CallsOf(DrawCall::Line).size(), 2u);

    c.shell.OrbFilePath = app.path("MISSING.ORB");
    RecordingSurface missing = WindowSurface();
    DrawAspectLines(c, missing);
    EXPECT_TRUE(missing.Calls().empty());
    // One message for the whole drawing, not one for each pair; the earlier drawings found their
    // file and showed none.
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("MISSING.ORB"));
}

// ---- The printed aspect grid ----

struct PrintedAspectGrid : WheelAspects {
    RecordingSurface s = PrinterSurface();
    // " 224": 4 characters, so t = 40, u = 12, cells 50 x 15.
    const double t = 40, u = 12, w = 50, h = 15;
    // Zero until Geometry is called, so a test must call it, with the right kind of wheel, before
    // it compares positions.
    double xr = 0, xl = 0, y0 = 0, yb = 0;
    void SetUp() override {
        // The override replaces the base SetUp, so the base has to be called explicitly, and
        // first: it prepares the points, orbs and colours that the grid settings build on.
        WheelAspects::SetUp();
        c.chart.OptionValues[kOptionGridRightOffset] = 10;
        // Font sizes and row counts differ between the single and dual options, so a grid that
        // reads the wrong one fails.
        c.chart.OptionValues[kOptionGridSize] = 9;
        c.chart.OptionValues[kOptionDualGridSize] = 7;
        c.chart.OptionValues[kOptionGridRows] = 3;
        c.chart.OptionValues[kOptionDualGridRows] = 2;
        // Relies on the grid colour options having consecutive numbers from the conjunction to the
        // minor aspects. Each gets its own palette index, so a cell's colour tells which option
        // was used.
        for (int k = kOptionGridConjunctionColour; k <= kOptionGridMinorColour; ++k)
            c.chart.OptionValues[k] = k - kOptionGridConjunctionColour + 1; // colours 1..7
        // Entry 1 is the one the grid prints as its title and the list cases fill as well.
        c.wheel.ChartHeader1 = QStringList{"", "Ann - natal", "", "", "", "", "", ""};
    }
    // Works out the expected layout independently of the code under test. For the single grid x0
    // is 241.0875, so xr is 201.0875 and xl lies sixteen cells further left; y0 is -313.859375 +
    // 45 = -268.859375. The dual grid has one row less of offset, so it sits 15 units lower.
    void Geometry(bool dual) {
        const double x0 = 0.9475 * 265 - 10; // half the scale width less kOptionGridRightOffset
        xr = x0 - t;
        xl = xr - 16 * w;
        y0 = -0.9475 * 2.5 * 265 / 2 + (dual ? 2 : 3) * h;
        yb = y0 - 17 * h;
    }
    // The tests index this list by drawing order: column headings, then the title on a dual grid,
    // then row headings, then the cells. That makes 30 texts before the first cell on a single
    // grid and 33 on a dual one.
    std::vector<DrawCall> Texts() const { return s.CallsOf(DrawCall::Text); }
};

// Does not check the kind of call, because its callers pass lines that were already filtered.
void ExpectRule(const DrawCall& d, double x1, double y1, double x2, double y2, const char* what,
                int k) {
    EXPECT_NEAR(d.x1, x1, 1e-6) << what << k;
    EXPECT_NEAR(d.y1, y1, 1e-6) << what << k;
    EXPECT_NEAR(d.x2, x2, 1e-6) << what << k;
    EXPECT_NEAR(d.y2, y2, 1e-6) << what << k;
    EXPECT_EQ(d.colour, 0x000000u) << what << k;
}

// Calls the geometry function on its own, without printing. The surface goes in with its font
// already set because t and u are measured on it, and the cell size follows from them.
TEST_F(PrintedAspectGrid, GeometryFollowsTheOptions) {
    s.SetFontSize(9);
    Geometry(false);
    const AspectGridGeometry g = ComputeAspectGridGeometry(c, s);
    EXPECT_DOUBLE_EQ(g.t, t);
    EXPECT_DOUBLE_EQ(g.u, u);
    EXPECT_DOUBLE_EQ(g.xr, xr); // one digit-text width left of x0, not one cell
    EXPECT_DOUBLE_EQ(g.xl, xl);
    EXPECT_NEAR(g.y0, y0, 1e-9);
    EXPECT_NEAR(g.yb, yb, 1e-9);
}

TEST_F(PrintedAspectGrid, SingleWheelStaircaseRulesAndHeadings) {
    Geometry(false);
    PrintAspectGrid(c, s);
    const auto lines = s.CallsOf(DrawCall::Line);
    ASSERT_EQ(lines.size(), 16u + 1 + 15);
    for (int k = 1; k <= 16; ++k) {
        // Row rule k is k cells long, which makes the staircase, but the sixteenth closes the
        // bottom of the widest row and stays at 15 cells. Its height y0 - 17 * h is yb.
        const int m = k < 16 ? k : 15;
        ExpectRule(lines[k - 1], xr - m * w, y0 - (k + 1) * h, xr, y0 - (k + 1) * h, "row rule ",
                   k);
    }
    ExpectRule(lines[16], xr, y0 - 2 * h, xr, yb, "right edge", 0);
    // Column rule m starts where row rule m ends, at y0 - (m + 1) * h, so the steps have closed
    // corners; each then runs down to yb.
    for (int m = 1; m <= 15; ++m)
        ExpectRule(lines[16 + m], xr - m * w, y0 - (m + 1) * h, xr - m * w, yb, "column rule ", m);
    // The topmost rule two cell heights below the base line.
    EXPECT_NEAR(lines[0].y1, y0 - 2 * h, 1e-9);

    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 15u + 15); // no cells: every point uncomputed
    // Columns: the Moon to Chiron along the bottom (no Sun column).
    for (int i = 2; i <= 16; ++i) {
        const DrawCall& d = texts[i - 2];
        // A heading's code is the point number plus 223, so the Sun gives 224. TraditionalPoint
        // turns the position in the grid into that number, as the grid is laid out in traditional
        // order.
        EXPECT_EQ(d.text, GlyphChar(TraditionalPoint(i) + 223)) << i;
        // 1.25 * t is the cell width of 50, and t / 3 insets the glyph in its cell. The Moon at i
        // = 2 therefore starts about 63.33 right of xl.
        EXPECT_NEAR(d.x1, xl + t / 3 + (i - 1) * 1.25 * t, 1e-4) << i;
        EXPECT_NEAR(d.y1, yb - 5, 1e-4) << i;
        EXPECT_EQ(d.font.size, 9);
        EXPECT_EQ(d.colour, 0x000000u);
    }
    // Rows from the Midheaven (15) down to the Sun (1): no Chiron row.
    for (int j = 15; j >= 1; --j) {
        const DrawCall& d = texts[15 + (15 - j)];
        EXPECT_EQ(d.text, GlyphChar(TraditionalPoint(j) + 223)) << j;
        EXPECT_NEAR(d.x1, xr + 5, 1e-4) << j;
        // Rows count upwards from the bottom. Row 1 has its text top at yb - 3 + 15 = yb + 12, so
        // the 12-unit character just rests on yb.
        EXPECT_NEAR(d.y1, yb - u / 4 + j * 1.25 * u, 1e-4) << j;
    }
}

// The dual grid is a full 16 by 16 square: seventeen rules each way, all of full length, since
// either ring's body can meet any body of the other.
TEST_F(PrintedAspectGrid, DualWheelSquareRulesTitleAndHeadings) {
    c.wheel.WheelKind = 2;
    c.wheel.WheelMode = 1;
    Geometry(true);
    PrintAspectGrid(c, s);
    const auto lines = s.CallsOf(DrawCall::Line);
    ASSERT_EQ(lines.size(), 17u + 17);
    for (int k = 1; k <= 17; ++k)
        ExpectRule(lines[k - 1], xl, y0 - k * h, xr, y0 - k * h, "row rule ", k);
    for (int m = 0; m <= 16; ++m)
        ExpectRule(lines[17 + m], xr - m * w, y0 - h, xr - m * w, yb, "column rule ", m);

    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 16u + 1 + 16);
    EXPECT_EQ(texts[0].text, GlyphChar(224)); // the Sun's column first
    EXPECT_NEAR(texts[0].x1, xl + t / 3, 1e-4);
    EXPECT_EQ(texts[0].font.size, 7);
    const DrawCall& title = texts[16];
    EXPECT_EQ(title.text, "Ann - natal: ");
    // The title is set to end at the grid's left edge: its 13 characters, counting the added colon
    // and space, are 130 units wide.
    EXPECT_NEAR(title.x1, xl - 13 * 10, 1e-4);
    EXPECT_NEAR(title.y1, yb - 5, 1e-4);
    EXPECT_EQ(texts[17].text, GlyphChar(kChiron + 223)); // the top row first
    EXPECT_NEAR(texts[17].y1, yb - u / 4 + 16 * 1.25 * u, 1e-4);
    EXPECT_EQ(texts[32].text, GlyphChar(kSun + 223));
}

// The positions yield exactly three aspects. Moon and Mercury are 55 apart, Chiron and the Moon
// 90.5, Chiron and Mercury 145.5, and none of these fits its window, so a further cell would mean
// a wrong test.
TEST_F(PrintedAspectGrid, CellsHoldTheAspectGlyphInTheColourOfItsKind) {
    SetOrbs({{1, 1}, {15, 1}});
    Geometry(false);
    // Positions in traditional order: Sun 1, Moon 2, Mercury 3, Chiron 16.
    Body(kSun, 0, 0);
    Body(kMoon, 90, 0);      // square the Sun (orb 0)
    Body(kMercury, 145, 0);  // bi-quintile the Sun at 144 + orb
    Body(kChiron, 359.5, 0); // conjunct the Sun, nothing else
    PrintAspectGrid(c, s);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 30u + 3);
    struct Cell {
        // Column and row are positions in traditional order. On the single grid the later point
        // gives the column and the earlier one the row, so a pair has one cell.
        int col, row, glyph;
        Rgb colour;
    } cells[] = {
        {2, 1, 163,
         PaletteColor(3)}, // Moon column, Sun row: square, kOptionGridSquareOppositionColour
        {3, 1, 175, PaletteColor(6)},  // Mercury - Sun 145: bi-quintile, kOptionGridQuintileColour
        {16, 1, 161, PaletteColor(1)}, // Chiron - Sun: conjunction, kOptionGridConjunctionColour
    };
    // Columns first, rows within them.
    for (size_t k = 0; k < 3; ++k) {
        const DrawCall& d = texts[30 + k];
        EXPECT_EQ(d.text, GlyphChar(cells[k].glyph)) << k;
        EXPECT_NEAR(d.x1, xl + t / 3 + (cells[k].col - 1) * 1.25 * t, 1e-4) << k;
        EXPECT_NEAR(d.y1, yb - u / 4 + cells[k].row * 1.25 * u, 1e-4) << k;
        EXPECT_EQ(d.colour, cells[k].colour) << k;
    }
    // The colour of the last cell remains on the surface; printing the grid does not restore the
    // earlier one.
    EXPECT_EQ(s.ForeColor(), PaletteColor(1));
}

// Column 1, row 1 is a cell that the single staircase lacks. The separation 179 lies in the
// opposition window 178 to 180 and can arise only from the two rings' different longitudes for the
// Sun.
TEST_F(PrintedAspectGrid, DualWheelTestsTheDiagonalAndReadsTheInnerRing) {
    SetOrbs({{5, 2}});
    c.wheel.WheelKind = 2;
    c.wheel.WheelMode = 1;
    Geometry(true);
    c.wheel.OuterRingLon[kSun] = 10;
    c.chart.InnerRingLon[kSun] = 189; // the transit Sun opposite the natal Sun
    PrintAspectGrid(c, s);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 33u + 1);
    EXPECT_EQ(texts[33].text, GlyphChar(165));
    EXPECT_NEAR(texts[33].x1, xl + t / 3, 1e-4);
    EXPECT_NEAR(texts[33].y1, yb - u / 4 + 1.25 * u, 1e-4);
    EXPECT_EQ(texts[33].colour, PaletteColor(3));
}

TEST_F(PrintedAspectGrid, BlackMoonHeadingAndMissingOrbFile) {
    c.chart.OptionValues[kOptionBlackMoon] = 1;
    c.shell.OrbFilePath = app.path("NONE.ORB");
    // Sun and Moon share a longitude, which would be a conjunction even at orb 0. The empty grid
    // thus shows that no aspects are tested without an orb file, rather than tested with zeros.
    Body(kSun, 0, 0);
    Body(kMoon, 0, 0);
    Geometry(false);
    PrintAspectGrid(c, s);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 30u);   // rules and headings, no cells
    EXPECT_EQ(texts[11].text, "B"); // column 13: point 13
    EXPECT_EQ(app.prompt.shown.size(), 1u);
}

TEST_F(PrintedAspectGrid, PrintedOnlyWithItsOption) {
    WheelSteps steps;
    // This is the one step supplied, so a line on the page is a sign that the grid was printed.
    steps.printAspectGrid = [](Context& cx, Surface& sx) { PrintAspectGrid(cx, sx); };
    for (float printed : {0.0f, 1.0f}) {
        c.chart.OptionValues[kOptionPrintAspectGrid] = printed;
        // A new page for each pass; lines recorded earlier would otherwise spoil the check for an
        // empty one.
        RecordingSurface page = PrinterSurface();
        PaintWheelPrinter(c, page, steps);
        EXPECT_EQ(page.CallsOf(DrawCall::Line).empty(), printed == 0) << printed;
    }
}

// ---- The side window's list ----

QString G(int code) { return GlyphChar(code); }
// Builds one expected list line. The points are passed as point numbers and shifted by 223 here,
// but the aspect is passed as a finished glyph code.
QString L(int p1, int aspect, int p2) {
    return "  " + G(p1 + 223) + " " + G(aspect) + " " + G(p2 + 223) + "\r\n";
}

// One complete input and its whole expected text. The four lists hold pairs of point and value,
// longitudes for `outer` and `inner` and declinations for the other two; points not listed stay
// uncomputed.
struct ListCase {
    const char* what;
    int kind;       // 1 single, 2 dual
    int wheelChart; // single wheel: 0 natal, 1 transit
    OrbArray orbs;
    std::vector<std::pair<int, double>> outer, inner, natalDecl, transitDecl;
    QString header1;
    QString text;
};

// The text is a blank line, the longitude aspects, a second blank line and then the parallels;
// both blank lines stay when there is nothing to list. A single wheel lists a pair both ways
// round, a dual wheel once with the inner point first.
TEST_F(WheelAspects, AspectListWholeTexts) {
    const OrbArray all0{};
    const QString e = "\r\n";
    // Declinations of 10 and -9.5 have opposite signs and sizes 0.5 apart, so orb 1 makes them a
    // contraparallel, 177; with 9.5 they are a parallel, 166. In the dual row the transit Moon at
    // -10 meets the natal Sun at 10, so the Moon comes first. The title rows show that
    // `WheelChart`, not the header text, selects the declinations.
    const ListCase cases[] = {
        {"nothing at all", 1, 0, all0, {{kSun, 0}, {kMoon, 100}}, {}, {}, {}, "", e + e},
        {"conjunction with orb 0, both ways round",
         1,
         0,
         all0,
         {{kSun, 10}, {kMoon, 10}},
         {},
         {},
         {},
         "",
         e + L(kSun, 161, kMoon) + L(kMoon, 161, kSun) + e},
        {"nodes opposite with orb 0",
         1,
         0,
         all0,
         {{kNorthNode, 20}, {kSouthNode, 200}},
         {},
         {},
         {},
         "",
         e + L(kNorthNode, 165, kSouthNode) + L(kSouthNode, 165, kNorthNode) + e},
        {"quintile wins over sextile",
         1,
         0,
         Orbs({{2, 6}, {13, 6}}),
         {{kSun, 0}, {kVenus, 66}},
         {},
         {},
         {},
         "",
         e + L(kSun, 173, kVenus) + L(kVenus, 173, kSun) + e},
        {"sextile at 60 + orb",
         1,
         0,
         Orbs({{2, 6}}),
         {{kSun, 0}, {kVenus, 66}},
         {},
         {},
         {},
         "",
         e + L(kSun, 162, kVenus) + L(kVenus, 162, kSun) + e},
        {"traditional order: the Moon before Mercury",
         1,
         0,
         Orbs({{3, 1}}),
         {{kMercury, 0}, {kMoon, 90}},
         {},
         {},
         {},
         "",
         e + L(kMoon, 163, kMercury) + L(kMercury, 163, kMoon) + e},
        {"dual: inner point first, the same body included",
         2,
         0,
         all0,
         {{kSun, 40}},
         {{kSun, 40}},
         {},
         {},
         "",
         e + L(kSun, 161, kSun) + e},
        {"dual: each ordered pair once",
         2,
         0,
         Orbs({{3, 1}}),
         {{kSun, 0}, {kMars, 95}},
         {{kSun, 5}},
         {},
         {},
         "",
         e + L(kSun, 163, kMars) + e},
        {"contraparallel on the natal wheel",
         1,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 10}, {kMoon, -9.5}},
         {{kSun, 10}, {kMoon, 10}},
         "",
         e + e + L(kSun, 177, kMoon) + L(kMoon, 177, kSun)},
        {"parallel on the natal wheel",
         1,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 10}, {kMoon, 9.5}},
         {},
         "",
         e + e + L(kSun, 166, kMoon) + L(kMoon, 166, kSun)},
        {"0 counts as north",
         1,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 0}, {kMoon, 0.5}},
         {},
         "",
         e + e + L(kSun, 166, kMoon) + L(kMoon, 166, kSun)},
        {"transit wheel whose name ends in natal takes transit declinations",
         1,
         1,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 10}, {kMoon, -9.5}},
         {{kSun, 5}, {kMoon, 5}},
         "Jo natal",
         e + e + L(kSun, 166, kMoon) + L(kMoon, 166, kSun)},
        {"natal wheel takes natal declinations whatever its title",
         1,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 10}, {kMoon, -9.5}},
         {{kSun, 5}, {kMoon, 5}},
         "Transit chart",
         e + e + L(kSun, 177, kMoon) + L(kMoon, 177, kSun)},
        {"dual: transit first, natal second",
         2,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kSun, 10}, {kMoon, 30}},
         {{kSun, 20}, {kMoon, -10}},
         "",
         e + e + L(kMoon, 177, kSun)},
        {"nodes and point 13 take no part in parallels; the angles do",
         1,
         0,
         Orbs({{6, 1}}),
         {},
         {},
         {{kNorthNode, 5}, {kSouthNode, -5}, {kPoint13, 5}, {kAscendant, 5}, {kChiron, 5}},
         {},
         "",
         e + e + L(kAscendant, 166, kChiron) + L(kChiron, 166, kAscendant)},
    };
    for (const ListCase& k : cases) {
        // The rows share one context, so values left from the row before would add lines to the
        // next text.
        c.wheel.OuterRingLon.fill(kNaN);
        c.chart.InnerRingLon.fill(kNaN);
        c.chart.NatalDecl.fill(kNaN);
        c.chart.TransitDecl.fill(kNaN);
        c.wheel.WheelKind = k.kind;
        // Derives mode 0 for the single wheel and 1 for the dual one, keeping the pair consistent.
        c.wheel.WheelMode = k.kind - 1;
        c.wheel.WheelChart = k.wheelChart;
        // The list reads these orbs directly; the orb file on disk still holds the zeros written
        // at set-up.
        c.wheel.WheelOrbs = k.orbs;
        c.wheel.ChartHeader1 = QStringList{"", k.header1, "", "", "", "", "", ""};
        for (auto [p, v] : k.outer)
            c.wheel.OuterRingLon[p] = v;
        for (auto [p, v] : k.inner)
            c.chart.InnerRingLon[p] = v;
        for (auto [p, v] : k.natalDecl)
            c.chart.NatalDecl[p] = v;
        for (auto [p, v] : k.transitDecl)
            c.chart.TransitDecl[p] = v;
        EXPECT_EQ(BuildAspectListText(c), k.text) << k.what;
    }
}

// With the Black Moon option on, point 13 is written as the letter B on either side of the line.
// The list also leaves results in the chart's `OutLine` and `AspectCode`, which DrawAspectLines
// shares in the case of `AspectCode`, so their values last only until the next run.
TEST_F(WheelAspects, AspectListBlackMoonAndSharedCells) {
    c.chart.OptionValues[kOptionBlackMoon] = 1;
    c.wheel.WheelOrbs = Orbs({{4, 1}});
    c.wheel.OuterRingLon[kSun] = 0;
    c.wheel.OuterRingLon[kPoint13] = 120;
    const QString text = BuildAspectListText(c);
    // Kept without its line end, because that is how `OutLine` holds it; the list text adds the
    // line end itself.
    const QString last = "  B " + G(164) + " " + G(224);
    EXPECT_EQ(text, "\r\n  " + G(224) + " " + G(164) + " B\r\n" + last + "\r\n\r\n");
    EXPECT_EQ(c.chart.OutLine, last);         // the last line built
    EXPECT_EQ(c.chart.AspectCode, kNoAspect); // the last pair: Chiron and the Midheaven
    EXPECT_EQ(ParallelChartsOf(c), ParallelCharts::NatalBoth);
}

} // namespace
