/*
 * Prints the aspect grid by measuring the current font, deriving the cell size and edges from it,
 * ruling the grid, printing the headings and finally testing each pair of points for an aspect.
 * Rows are counted upward from the bottom edge and columns rightward from the left edge. Headings
 * and glyphs are spaced by text measured on the spot, not by the stored cell size, so the font
 * must not change between the geometry and the last cell.
 */
#include "wheels/aspectgrid.h"

#include "chart/aspects.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/aspectlines.h"
#include "wheels/glyphs.h"
#include "wheels/wheelsetup.h"

#include <cmath>

namespace zen {

namespace {

// The colour option of a cell by aspect code.
int CellColourOption(int code) {
    // Related aspects share a colour option, and a code without a case of its own takes the
    // minor-aspect colour.
    switch (code) {
    case kConjunction: return kOptionGridConjunctionColour;
    case kSextile:
    case kTrine: return kOptionGridSextileTrineColour;
    case kSquare:
    case kOpposition: return kOptionGridSquareOppositionColour;
    case kQuincunx: return kOptionGridQuincunxColour;
    case kSemiSquare:
    case kSesquisquare: return kOptionGridSemiSesquisquareColour;
    case kQuintile:
    case kBiQuintile: return kOptionGridQuintileColour;
    default: return kOptionGridMinorColour;
    }
}

// The digit text that sizes a point's heading: a blank and the three digits
// of the point's glyph code.
QString HeadingProbe(int point) { return QStringLiteral(" ") + QString::number(point + 223); }

} // namespace

QString WheelPointGlyph(const Context& c, int point) {
    if (point == kPoint13 && c.chart.Option(kOptionBlackMoon) != 0)
        return QStringLiteral("B");
    return GlyphChar(point + 223);
}

AspectGridGeometry ComputeAspectGridGeometry(const Context& c, const Surface& s) {
    const ChartState& o = c.chart;
    const int n = o.PointCount;
    const bool dual = c.wheel.WheelKind == 2;
    AspectGridGeometry g;
    // This is the text HeadingProbe gives for point 1, as 1 + 223 is 224.
    const QString probe = QStringLiteral(" 224");
    g.t = s.TextWidth(probe);
    // The height can come out negative in a scale whose y axis points upward.
    g.u = std::fabs(s.TextHeight(probe));
    g.w = 1.25 * g.t;
    g.h = 1.25 * g.u;
    g.x0 = s.ScaleWidth() / 2 - o.Option(kOptionGridRightOffset);
    g.xr = g.x0 - g.t;
    g.xl = g.xr - n * g.w;
    g.y0 = s.ScaleHeight() / 2 + o.Option(dual ? kOptionDualGridRows : kOptionGridRows) * g.h;
    // One cell height more than the n rows need, because the topmost rule lies one cell below y0.
    // With n = 13, h = 10 and y0 = -200 the rows run from -210 down to -340.
    g.yb = g.y0 - (n + 1) * g.h;
    return g;
}

void PrintAspectGrid(Context& c, Surface& s) {
    ChartState& o = c.chart;
    WheelState& wh = c.wheel;
    const int n = o.PointCount;
    const bool dual = wh.WheelKind == 2;

    s.SetFontName(QStringLiteral("Quorvexa"));
    s.SetForeColor(PaletteColor(0));
    s.SetFontSize(o.Option(dual ? kOptionDualGridSize : kOptionGridSize));
    s.SetFontBold(false);
    // Measured only now, since the text sizes depend on the face, size and weight set above.
    const AspectGridGeometry g = ComputeAspectGridGeometry(c, s);
    const double w = g.w, h = g.h, xr = g.xr, xl = g.xl, y0 = g.y0, yb = g.yb;

    // Rules: the horizontal ones from the top down, then the vertical ones
    // from right to left.
    if (dual) {
        for (int k = 1; k <= n + 1; ++k)
            s.Line(xl, y0 - k * h, xr, y0 - k * h);
        for (int m = 0; m <= n; ++m)
            s.Line(xr - m * w, y0 - h, xr - m * w, yb);
    } else {
        // Each rule is one cell longer than the one above, except that the last repeats the length
        // n - 1. With n = 4 the lengths are 1, 2, 3 and 3, which enclose rows of 1, 2 and 3 cells:
        // the 6 pairs of 4 points.
        for (int k = 1; k <= n; ++k) {
            const int m = k < n ? k : n - 1;
            s.Line(xr - m * w, y0 - (k + 1) * h, xr, y0 - (k + 1) * h);
        }
        s.Line(xr, y0 - 2 * h, xr, yb);
        for (int m = 1; m <= n - 1; ++m)
            s.Line(xr - m * w, y0 - (m + 1) * h, xr - m * w, yb);
    }

    // Column headings along the bottom.
    for (int i = dual ? 1 : 2; i <= n; ++i) {
        // The single wheel has no heading for column 1, whose only partner would be the point
        // itself; for the same reason its rows stop at n - 1.
        const int point = TraditionalPoint(i);
        const double a = s.TextWidth(HeadingProbe(point));
        s.CurrentX = static_cast<float>(xl + a / 3 + (i - 1) * 1.25 * a);
        s.CurrentY = static_cast<float>(yb - 5);
        s.Print(WheelPointGlyph(c, point));
    }
    // The outer chart's title, ending at the grid's left edge.
    if (dual) {
        const QString title = wh.ChartHeader1.value(1) + QStringLiteral(": ");
        s.CurrentX = static_cast<float>(xl - s.TextWidth(title));
        s.CurrentY = static_cast<float>(yb - 5);
        s.Print(title);
    }
    // Row headings along the right side, from the top down.
    for (int j = dual ? n : n - 1; j >= 1; --j) {
        const int point = TraditionalPoint(j);
        const double b = std::fabs(s.TextHeight(HeadingProbe(point)));
        s.CurrentX = static_cast<float>(xr + 5);
        // With b = 8 a row is 10 high, so row 2 gets yb + 18, just under its upper edge at yb +
        // 20.
        s.CurrentY = static_cast<float>(yb - b / 4 + j * 1.25 * b);
        s.Print(WheelPointGlyph(c, point));
    }

    // Rules and headings are already printed, so a failed read leaves an empty grid on the page.
    if (!LoadWheelOrbs(c))
        return;
    const QString cellProbe = QStringLiteral(" 175");
    const double cw = s.TextWidth(cellProbe);
    const double ch = std::fabs(s.TextHeight(cellProbe));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // On the single wheel this drops each point against itself and the mirrored half; the
            // dual wheel tests all n times n pairs, including the same point in both charts.
            if (!dual && i <= j)
                continue;
            const int colPoint = TraditionalPoint(i);
            const int rowPoint = TraditionalPoint(j);
            const double rowLon = dual ? o.InnerRingLon[rowPoint] : wh.OuterRingLon[rowPoint];
            const double sep = std::fabs(wh.OuterRingLon[colPoint] - rowLon);
            const int code = WheelAspectCode(sep, wh.WheelOrbs);
            // Stored before the test for no aspect, so the context ends up holding the last pair
            // examined, whether or not it got a glyph.
            o.AspectSep = FoldSeparation(sep);
            o.AspectCode = code;
            if (code == kNoAspect)
                continue;
            s.SetForeColor(PaletteColor(o.Option(CellColourOption(code))));
            s.CurrentX = static_cast<float>(xl + cw / 3 + (i - 1) * 1.25 * cw);
            s.CurrentY = static_cast<float>(yb - ch / 4 + j * 1.25 * ch);
            s.Print(GlyphChar(code + 159));
        }
    }
}

} // namespace zen
