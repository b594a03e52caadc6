/*
 * Decides which aspect a separation forms and draws the matching lines across the hub. Both code
 * finders fold the separation first, run their tests in a fixed order and let a later match
 * replace an earlier one. DrawAspectLines loads the orbs before any pair is tested, judges each
 * pair by its longitudes, but places the line by the display angles. It leaves the separation and
 * code of the last tested pair in the chart state.
 */
#include "wheels/aspectlines.h"

#include "chart/angles.h"
#include "chart/aspects.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/glyphs.h"
#include "wheels/wheelsetup.h"

#include <cmath>

namespace zen {

namespace {

// The test angle of a wheel aspect; the septile's is the exact seventh of
// the circle (before rounding to single precision).
double WheelTestAngle(int code) { return code == kSeptile ? 360.0 / 7.0 : AspectTestAngle(code); }

// The five line tests in their order.
constexpr std::array<int, 5> kLineOrder{kSextile, kSquare, kTrine, kOpposition, kQuincunx};

// The opposition needs no upper end because a folded separation stops at 180. The windows do not
// touch, so 63.5 matches none of them.
bool FixedWindowHolds(int code, double sep) {
    switch (code) {
    case kSextile: return sep >= 57 && sep <= 63;
    case kSquare: return sep >= 87 && sep <= 93;
    case kTrine: return sep >= 117 && sep <= 123;
    case kOpposition: return sep >= 177;
    case kQuincunx: return sep >= 147 && sep <= 153;
    default: return false;
    }
}

} // namespace

bool WheelAspectHolds(int code, double folded, float orb) {
    // Rounding here puts the separation in the same precision as the window ends. With a square
    // and an orb of 6 the upper end is 96, and 96.000001 rounds to 96 and still holds.
    const float sep = static_cast<float>(folded);
    switch (code) {
    case kConjunction: return sep <= orb;
    case kOpposition: return sep >= static_cast<float>(180.0 - orb);
    case kNoAspect:
    case kParallel: return false;
    default: {
        // Codes outside the aspect range are turned away before an angle is looked up for them.
        if (code < kConjunction || code > kSeptile)
            return false;
        const double a = WheelTestAngle(code);
        const float low = static_cast<float>(a - orb);
        const float high = static_cast<float>(a + orb);
        return sep >= low && sep <= high;
    }
    }
}

int WheelAspectCode(double separation, const OrbArray& orbs) {
    const double folded = FoldSeparation(separation);
    int code = kNoAspect;
    // There is no early exit, because windows can overlap and the last match must win. With a
    // sextile orb of 6 and a septile orb of 3, a separation of 54 fits both, and the septile is
    // returned because it is tested later.
    for (int k : kWheelAspectOrder)
        if (WheelAspectHolds(k, folded, orbs[k - 1]))
            code = k;
    return code;
}

int AspectLineCode(double separation, const OrbArray& orbs, bool fixedWindows, bool sextiles) {
    const double folded = FoldSeparation(separation);
    int code = kNoAspect;
    for (int k : kLineOrder) {
        if (k == kSextile && !sextiles)
            continue;
        // The fixed windows ignore the orb table entirely. With square and trine orbs of 16, a
        // separation of 105 fits both windows (up to 106 and from 104), and the trine wins.
        if (fixedWindows ? FixedWindowHolds(k, folded) : WheelAspectHolds(k, folded, orbs[k - 1]))
            code = k;
    }
    return code;
}

bool IsAspectLinePoint(int point) {
    return (point >= kSun && point <= kMoon) || point == kPoint13 || point == kChiron;
}

// The half-page flag changes only sextiles and trines. A code without a case of its own takes the
// quincunx colour.
Rgb AspectLineColour(const Context& c, const AspectLineTarget& target, int code, bool halfPage) {
    const ChartState& o = c.chart;
    switch (code) {
    case kSextile:
    case kTrine:
        return halfPage ? PaletteColor(0) : PaletteColor(o.Option(target.sextileTrineColour));
    case kSquare:
    case kOpposition: return PaletteColor(o.Option(target.squareOppositionColour));
    default: return PaletteColor(o.Option(target.quincunxColour));
    }
}

void DrawAspectLines(Context& c, Surface& s) {
    DrawAspectLines(c, s, c.wheel.PrintingWheel != 0 ? kPrinterAspectLines : kWindowAspectLines);
}

void DrawAspectLines(Context& c, Surface& s, const AspectLineTarget& target) {
    WheelState& w = c.wheel;
    ChartState& ch = c.chart;
    // The orbs must be in place before the first pair is tested; a failed load leaves the surface
    // untouched.
    if (!LoadWheelOrbs(c))
        return;
    s.SetFontSize(ch.Option(target.glyphSizeOption));

    const bool dual = w.WheelMode != 0;
    const double innerRadius = dual ? 138 : 120;
    // Only the outer end of the line can move out to the rim; the inner end keeps its radius.
    const double outerRadius = dual && ch.Option(kOptionAspectLinesToRim) != 0 ? 217 : innerRadius;
    const bool halfPage = w.PrintingWheel == 0 && w.HalfPagePrint == 1;
    const double k = target.yFactor;
    const int count = ch.PointCount;

    // Every ordered pair is visited, so two bodies placed in both rings meet once in each
    // direction. A body paired with itself has separation 0, which none of the fixed windows
    // reach.
    for (int i = 1; i <= count; ++i) {
        if (!IsAspectLinePoint(i) || !w.OuterRingPlaced[i])
            continue;
        for (int j = 1; j <= count; ++j) {
            if (!IsAspectLinePoint(j) || !w.InnerRingPlaced[j])
                continue;
            // The single wheel takes both longitudes from the outer ring, although the second end
            // of the line is placed by InnerRingAngle.
            const double lon2 = dual ? ch.InnerRingLon[j] : w.OuterRingLon[j];
            const double sep = std::fabs(w.OuterRingLon[i] - lon2);
            // The Options check marks are read at every pair.
            const int code =
                AspectLineCode(sep, w.WheelOrbs, w.AspectLinesChecked, w.DisplaySextilesChecked);
            // Stored before the test for no aspect, so these cells follow each tested pair, not
            // just the drawn ones.
            ch.AspectSep = FoldSeparation(sep);
            ch.AspectCode = code;
            if (code == kNoAspect)
                continue;

            // This colour serves both the line and the glyph printed on it.
            s.SetForeColor(AspectLineColour(c, target, code, halfPage));
            const double a = w.OuterRingAngle[i];
            const double b = w.InnerRingAngle[j];
            const double x1 = outerRadius * CosDeg(a);
            // The vertical factor applies to both ends alike. On the window's single wheel, an end
            // at 90 degrees gets y = 120 x 0.9675 = 116.1.
            const double y1 = k * outerRadius * SinDeg(a);
            const double x2 = innerRadius * CosDeg(b);
            const double y2 = k * innerRadius * SinDeg(b);
            s.Line(x1, y1, x2, y2);

            const QString glyph = GlyphChar(code + 159);
            const double gw = s.TextWidth(glyph);
            // The height may come back negative in a scale whose y axis points upward, so its size
            // alone is used.
            const double gh = std::fabs(s.TextHeight(glyph));
            s.CurrentX = static_cast<float>((x1 + x2) / 2 - gw / 2);
            s.CurrentY = static_cast<float>((y1 + y2) / 2 + gh / 2);
            s.Print(glyph);
        }
    }
}

} // namespace zen
