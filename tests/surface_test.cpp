// The drawing surface's scales, text placement and the recording target.
// Expected coordinates come from the scales' definitions (window x -300..300,
// y 225..-225; printer x +-0.9475 R, y 0.9475 (1.25 R - 56) .. 0.9475
// (-1.25 R - 56)) and the recording target's fixed metrics (10 by 12 device
// units a character).

#include "wheels/surface.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zen {
namespace {

// Tolerance for the printer scale's own left and top, which are products such as 0.9475 * 265 and
// need not match a decimal literal bit for bit. Mapped device positions get the looser 1e-6 of
// ExpectMapping.
constexpr double kTol = 1e-9;

// -0.6 would round to -1 and 15.5 to 16, so these rows need the clamp as well as the rounding, and
// end at entries 0 and 15. NaN has no nearest entry and must give entry 0.
TEST(PaletteColor, ClassicSixteenColoursRoundedHalfToEvenAndClampedOutside) {
    const struct {
        double option;
        Rgb colour;
    } rows[] = {
        {0, 0x000000},
        {1, 0x000080},
        {2, 0x008000},
        {3, 0x008080},
        {4, 0x800000},
        {5, 0x800080},
        {6, 0x808000},
        {7, 0xC0C0C0},
        {8, 0x808080},
        {9, 0x0000FF},
        {10, 0x00FF00},
        {11, 0x00FFFF},
        {12, 0xFF0000},
        {13, 0xFF00FF},
        {14, 0xFFFF00},
        {15, 0xFFFFFF},
        // halves go to the even neighbour
        {0.5, 0x000000},
        {1.5, 0x008000},
        {2.5, 0x008000},
        {11.5, 0xFF0000},
        {12.4, 0xFF0000},
        // outside 0..15: held to the nearest end
        {-1, 0x000000},
        {-0.6, 0x000000},
        {15.5, 0xFFFFFF},
        {16, 0xFFFFFF},
        {1e9, 0xFFFFFF},
        {std::numeric_limits<double>::quiet_NaN(), 0x000000},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PaletteColor(r.option), r.colour) << "option " << r.option;
}

// Values beyond a signed 16-bit cell stop at its ends: 40000 gives 32767, where plain wrapping
// would give 40000 - 65536 = -25536. Negative halves follow the same even rule, so -2.5 gives -2
// but -3.5 gives -4.
TEST(StepCell, RoundsHalvesToEvenIntoSixteenBits) {
    const struct {
        double value;
        int cell;
    } rows[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2},     {-3.5, -4},
                {7.49, 7}, {-9.0, -9}, {40000, 32767}, {-40000, -32768}};
    for (const auto& r : rows)
        EXPECT_EQ(StepCell(r.value), r.cell) << r.value;
}

// Ties one logical point to its device position. Opposite corners fix both ends of a linear scale,
// and inner points then show whether each axis uses its own factor.
struct MapRow {
    double x, y;   // logical
    double px, py; // device
};

// Checks the axes apart, so a failure names the logical coordinate that went astray. The tolerance
// is absolute and in device units, because expected values such as 400 - 217 * 4 / 3 are
// themselves rounded.
void ExpectMapping(const Surface& s, const MapRow& r) {
    EXPECT_NEAR(s.MapX(r.x), r.px, 1e-6) << "x " << r.x;
    EXPECT_NEAR(s.MapY(r.y), r.py, 1e-6) << "y " << r.y;
}

TEST(SurfaceScale, WindowScaleMapsEachAxisOnItsOwn) {
    // 4:3 client area.
    RecordingSurface s(800, 600);
    // The corners go in as left, top, right, bottom. Height is bottom minus top, so it is -450
    // here and y grows upward: logical 112.5 maps to (112.5 - 225) / -450 * 600 = 150.
    s.Scale(-300, 225, 300, -225);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -300);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 225);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -450);
    for (const MapRow& r :
         {MapRow{-300, 225, 0, 0}, MapRow{300, -225, 800, 600}, MapRow{0, 0, 400, 300},
          MapRow{150, 112.5, 600, 150}, MapRow{-217, 0, 400 - 217 * 4.0 / 3, 300}})
        ExpectMapping(s, r);

    // A wider client area stretches x only: 217 along x is no longer 217 along y.
    RecordingSurface wide(1000, 600);
    // One logical unit is now 1000 / 600 = 1.667 device units across but still 600 / 450 = 1.333
    // down, so 217 units span about 361.7 and 289.3. A circle's x and y extents cannot share one
    // factor.
    wide.Scale(-300, 225, 300, -225);
    for (const MapRow& r :
         {MapRow{-300, 225, 0, 0}, MapRow{300, -225, 1000, 600}, MapRow{0, 0, 500, 300},
          MapRow{217, 217, 500 + 217 * 1000.0 / 600, 300 - 217 * 600.0 / 450}})
        ExpectMapping(wide, r);
}

TEST(SurfaceScale, PrinterPageScalesPutTheCentre53UnitsAboveTheMiddle) {
    // A page of 9600 by 12600 dots; the middle of the page is logical y -53.06
    // (0.9475 x 56 below the wheel's centre) at both radii.
    const double W = 9600, H = 12600;
    const struct {
        double R, left, top, right, bottom;
    } pages[] = {{265, -251.0875, 260.799375, 251.0875, -366.919375},
                 {272, -257.72, 269.09, 257.72, -375.21}};
    for (const auto& p : pages) {
        RecordingSurface s(W, H);
        // Top and bottom are +1.25 R and -1.25 R, both moved by -56, so R cancels in their mean
        // and leaves -0.9475 * 56 = -53.06 for either radius.
        s.Scale(-0.9475 * p.R, 0.9475 * (1.25 * p.R - 56), 0.9475 * p.R,
                0.9475 * (-1.25 * p.R - 56));
        EXPECT_NEAR(s.ScaleLeft(), p.left, kTol);
        EXPECT_NEAR(s.ScaleTop(), p.top, kTol);
        for (const MapRow& r : {MapRow{p.left, p.top, 0, 0}, MapRow{p.right, p.bottom, W, H},
                                MapRow{0, -53.06, W / 2, H / 2}})
            ExpectMapping(s, r);
        // Logical 0 lies above the page middle, hence the minus sign. For R = 265 the height is
        // 627.71875, which gives 6300 - 53.06 * 12600 / 627.71875, about 5234.9.
        EXPECT_NEAR(s.MapY(0), H / 2 - 53.06 * H / (p.top - p.bottom), 1e-6);
    }
}

TEST(SurfaceScale, ZeroWidthOrHeightIsRefused) {
    RecordingSurface s(800, 600);
    s.Scale(-300, 225, 300, -225);
    // Mapping divides by the scale's width and height, so neither may be 0. Each bad call has one
    // usable extent (height 10, then width 10), and the checks show that this half is not taken
    // over either: the earlier scale stays whole.
    s.Scale(5, 0, 5, 10);
    s.Scale(0, 7, 10, 7);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -450);
}

TEST(SurfaceText, MetricsAreLogicalAndHeightsNegativeInYUpScales) {
    RecordingSurface s(800, 600);
    s.Scale(-300, 225, 300, -225); // 4/3 device units a logical unit
    // Two characters are 20 device units wide, and 20 / (4/3) = 15. The 12-unit height is divided
    // by 600 / -450, which gives -9. Empty text has no width but keeps the full line height, which
    // is what lets blank lines advance.
    EXPECT_DOUBLE_EQ(s.TextWidth("AB"), 15);
    EXPECT_DOUBLE_EQ(s.TextHeight("AB"), -9);
    EXPECT_DOUBLE_EQ(s.TextHeight(""), -9);
    EXPECT_DOUBLE_EQ(s.TextWidth(""), 0);

    // A y-down scale in twips at 15 twips a pixel: heights are positive.
    RecordingSurface twips(800, 600);
    twips.Scale(0, 0, 800 * 15, 600 * 15);
    EXPECT_DOUBLE_EQ(twips.TextWidth("0"), 150);
    EXPECT_DOUBLE_EQ(twips.TextHeight("0"), 180);
}

TEST(SurfaceText, CellTopLeftAtTheCurrentPointAndLinesStepDownward) {
    RecordingSurface s(800, 600);
    s.Scale(-300, 225, 300, -225);
    s.SetFontName("Quorvexa");
    s.SetFontSize(10);
    s.CurrentX = -290;
    s.CurrentY = 225;
    const char* lines[] = {"Ann - natal", "", "3.15 PM (5)", "", "", "", "Placidus"};
    for (const char* line : lines)
        s.Print(line);
    // Print records the text at the current point before moving that point, so the first line
    // keeps the caller's x of -290 and later ones start at the scale's left edge, -300.
    const auto texts = s.CallsOf(DrawCall::Text);
    ASSERT_EQ(texts.size(), 7u); // empty lines are written too
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, lines[i]);
        // after each line: back to the left edge, one line (9 units) lower
        EXPECT_DOUBLE_EQ(texts[i].x1, i == 0 ? -290 : -300) << i;
        EXPECT_DOUBLE_EQ(texts[i].y1, 225 - 9.0 * double(i)) << i;
    }
    // Seven lines of 9 units bring y from 225 down to 162. The comparison is in float because the
    // current point is stored in single precision.
    EXPECT_FLOAT_EQ(s.CurrentX, -300);
    EXPECT_FLOAT_EQ(s.CurrentY, 225 - 63);

    // Writing on the same line moves the point past the text.
    s.CurrentX = 10;
    s.CurrentY = 20;
    // Two characters are 15 logical units wide, so x goes from 10 to 25 while y stays on the line.
    s.PrintInline("05");
    EXPECT_FLOAT_EQ(s.CurrentX, 25);
    EXPECT_FLOAT_EQ(s.CurrentY, 20);
}

TEST(SurfaceText, CurrentPointIsSinglePrecision) {
    RecordingSurface s(800, 600);
    s.CurrentX = float(0.1);
    s.Print("x");
    // Exact equality is intended: the recorded double must be the widened float, about
    // 0.100000001490, and not the double 0.1.
    EXPECT_EQ(s.CallsOf(DrawCall::Text).at(0).x1, double(0.1f));
}

TEST(RecordingSurface, RecordsEveryCallInLogicalUnits) {
    RecordingSurface s(800, 600);
    s.Scale(-300, 225, 300, -225);
    s.SetForeColor(PaletteColor(4));
    s.Line(-120, 0, -217, 0);
    s.SetDrawWidth(2);
    s.Line(1, 2, 3, 4, PaletteColor(12));
    s.SetDrawWidth(1);
    s.Circle(0, 0, 217, PaletteColor(9));
    // With no colour argument the current drawing colour applies. It must still be option 4, which
    // shows that the colours passed to single calls before this one did not replace it.
    s.Circle(0, 0, 120);
    s.PieOutline(0, 0, 217, 30, 60, PaletteColor(2));
    s.SetForeColor(PaletteColor(0));
    // The colour argument here is the fill; the outline takes the current drawing colour, just set
    // to option 0.
    s.FilledCircle(0, 0, 40, PaletteColor(15));
    s.SetFontName("Quorvexd");
    s.SetFontSize(14);
    s.SetFontBold(true);
    s.SetForeColor(PaletteColor(5));
    s.CurrentX = -52;
    s.CurrentY = -6;
    s.Print("1");
    s.Clear(PaletteColor(11));

    const auto& calls = s.Calls();
    // Eight drawing calls were made. The setters for colour, width and font add no entry of their
    // own and show up only in the calls that follow them.
    ASSERT_EQ(calls.size(), 8u);
    const struct {
        DrawCall::Kind kind;
        double x1, y1, x2, y2, radius, start, end;
        Rgb colour;
        int width;
    } rows[] = {
        {DrawCall::Line, -120, 0, -217, 0, 0, 0, 0, 0x800000, 1},
        {DrawCall::Line, 1, 2, 3, 4, 0, 0, 0, 0xFF0000, 2},
        {DrawCall::Circle, 0, 0, 0, 0, 217, 0, 0, 0x0000FF, 1},
        {DrawCall::Circle, 0, 0, 0, 0, 120, 0, 0, 0x800000, 1},
        {DrawCall::PieOutline, 0, 0, 0, 0, 217, 30, 60, 0x008000, 1},
        {DrawCall::FilledCircle, 0, 0, 0, 0, 40, 0, 0, 0x000000, 1},
        {DrawCall::Text, -52, -6, 0, 0, 0, 0, 0, 0x800080, 1},
        {DrawCall::Clear, 0, 0, 0, 0, 0, 0, 0, 0x00FFFF, 1},
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& c = calls[i];
        const auto& r = rows[i];
        EXPECT_EQ(c.kind, r.kind) << i;
        EXPECT_DOUBLE_EQ(c.x1, r.x1) << i;
        EXPECT_DOUBLE_EQ(c.y1, r.y1) << i;
        EXPECT_DOUBLE_EQ(c.x2, r.x2) << i;
        EXPECT_DOUBLE_EQ(c.y2, r.y2) << i;
        EXPECT_DOUBLE_EQ(c.radius, r.radius) << i;
        EXPECT_DOUBLE_EQ(c.startDegrees, r.start) << i;
        EXPECT_DOUBLE_EQ(c.endDegrees, r.end) << i;
        EXPECT_EQ(c.colour, r.colour) << i;
        // Width is compared for drawn shapes only, so the 1 in the Text and Clear rows is not
        // checked.
        if (c.kind != DrawCall::Text && c.kind != DrawCall::Clear) {
            EXPECT_EQ(c.width, r.width) << i;
        }
    }
    // Fill, text and font have no column in the table, so they are checked by position: entry 5 is
    // the filled circle and entry 6 the text.
    EXPECT_EQ(calls[5].fill, 0xFFFFFFu);
    EXPECT_EQ(calls[6].text, "1");
    EXPECT_EQ(calls[6].font, (FontSpec{"Quorvexd", 14, true}));
    // Clear puts the current point at (0, 0).
    EXPECT_FLOAT_EQ(s.CurrentX, 0);
    // Printing "1" had left the point at (-300, -15), so these zeros come from Clear. They are the
    // logical origin, not the scale's top left corner.
    EXPECT_FLOAT_EQ(s.CurrentY, 0);
}

// Sizes of 0 and -3 are both raised to 1, while the fractional 9.75 is kept unrounded. The lower
// limit on the draw width keeps lines from having no width.
TEST(RecordingSurface, FontSizeBelowOnePointIsOnePointAndDrawWidthAtLeastOne) {
    RecordingSurface s;
    s.SetFontSize(0);
    EXPECT_DOUBLE_EQ(s.Font().size, 1);
    s.SetFontSize(-3);
    EXPECT_DOUBLE_EQ(s.Font().size, 1);
    s.SetFontSize(9.75);
    EXPECT_DOUBLE_EQ(s.Font().size, 9.75);
    s.SetDrawWidth(0);
    EXPECT_EQ(s.DrawWidth(), 1);
}

} // namespace
} // namespace zen
