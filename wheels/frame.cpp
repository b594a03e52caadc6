/*
 * Draws the wheel's rings, spokes and house numbers with helpers shared by window and printer, so
 * both use the same radii and cusp angles. Later strokes cover earlier ones, so the painting order
 * decides which colour shows where lines meet. The window's dual frame depends on this most: its
 * hub disc must follow the sectors and precede the last hub ring.
 */
#include "wheels/frame.h"

#include "chart/angles.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/surface.h"

#include <cmath>

namespace zen {

const FrameTarget kWindowFrame{kOptionWindowRingColour, kOptionWindowSpokeColour, 0.9875, false};
const FrameTarget kPrinterFrame{kOptionPrinterRingColour, kOptionPrinterSpokeColour, 0.9475, true};

namespace {

constexpr double kRim = 217;
constexpr double kSingleInner = 120;
// The first and last radii repeat kRim and kHub, which the spokes and the hub disc use, so they
// must be changed together.
constexpr double kDualRings[] = {217, 138, 62, 40};
constexpr double kHub = 40;

Rgb Option(const Context& c, int k) { return PaletteColor(c.chart.Option(k)); }

Rgb SpokeColour(const Context& c, const FrameTarget& t) {
    if (!t.printer && c.wheel.HalfPagePrint == 1)
        return PaletteColor(0);
    return Option(c, t.spokeColour);
}

// A spoke at wheel angle `radians` from radius r1 to r2, y compressed.
void Spoke(Surface& s, double radians, double r1, double r2, double yFactor, Rgb colour) {
    const double c = std::cos(radians), sn = std::sin(radians);
    s.Line(r1 * c, r1 * yFactor * sn, r2 * c, r2 * yFactor * sn, colour);
}

// The equal-house spoke k (0..11) at 30 k degrees, in radians from Pi.
double EqualSpoke(const Context& c, int k) { return 30.0 * k * c.shell.Pi / 180.0; }

void SingleSpokes(const Context& c, Surface& s, const FrameTarget& t) {
    const Rgb colour = SpokeColour(c, t);
    if (c.wheel.ChartStyle == 0) {
        EqualSingleSpokes(c, s, t.yFactor, colour);
        return;
    }
    for (double a : SingleFrameSpokeAngles(c))
        Spoke(s, DegreesToRadians(a), kSingleInner, kRim, t.yFactor, colour);
}

void SingleRings(const Context& c, Surface& s, const FrameTarget& t) {
    const Rgb colour = Option(c, t.ringColour);
    s.Circle(0, 0, kRim, colour);
    s.Circle(0, 0, kSingleInner, colour);
}

void DualRings(const Context& c, Surface& s, const FrameTarget& t) {
    const Rgb colour = Option(c, t.ringColour);
    for (double r : kDualRings)
        s.Circle(0, 0, r, colour);
}

void HouseNumbers(Surface& s) {
    // The last six entries form 10, 11 and 12 in pairs, both digits at one y and 8 units apart, as
    // x = -20 and -12 for 10.
    static const struct {
        char ch;
        double x, y;
    } kNumbers[] = {
        {'1', -52, -6}, {'2', -40, -30}, {'3', -16, -44}, {'4', 10, -44}, {'5', 32, -30},
        {'6', 46, -6},  {'7', 46, 18},   {'8', 32, 40},   {'9', 10, 52},  {'1', -20, 52},
        {'0', -12, 52}, {'1', -44, 40},  {'1', -36, 40},  {'1', -56, 18}, {'2', -48, 18},
    };
    s.SetForeColor(PaletteColor(0));
    for (const auto& n : kNumbers) {
        s.CurrentX = float(n.x);
        s.CurrentY = float(n.y);
        s.PrintInline(QString(QChar(char16_t(n.ch))));
    }
}

} // namespace

std::vector<double> SingleFrameSpokeAngles(const Context& c) {
    std::vector<double> out;
    if (c.wheel.ChartStyle == 0) {
        for (int k = 0; k < 12; ++k)
            out.push_back(30.0 * k);
        return out;
    }
    const CuspArray& wc = c.wheel.WheelCusps;
    // WheelCusps starts at the tenth house, so house 1 is element 4, house 9 is element 12, and
    // house 10 goes back to element 1.
    auto cusp = [&](int h) { return h <= 9 ? wc[h + 3] : wc[h - 9]; };
    out.push_back(180);
    for (int h = 2; h <= 12; ++h) {
        // One correction each way is enough for longitudes within 0..360: Ascendant 350 and cusp
        // 20 give d = -330, then 30, and a spoke at 210; d = 300 gives 480, then 120.
        double d = cusp(h) - cusp(1);
        if (d < 0)
            d += 360;
        double a = 180 + d;
        if (a >= 360)
            a -= 360;
        out.push_back(a);
    }
    return out;
}

void DrawSingleFrame(Context& c, Surface& s) {
    // Near the vertical a compressed spoke starts at y = 120 x 0.9875 = 118.5 and crosses the
    // inner ring; drawing the rings second keeps them unbroken.
    SingleSpokes(c, s, kWindowFrame);
    SingleRings(c, s, kWindowFrame);
}

void PrintSingleFrame(Context& c, Surface& s) {
    SingleRings(c, s, kPrinterFrame);
    SingleSpokes(c, s, kPrinterFrame);
}

void DrawDualFrame(Context& c, Surface& s) { DrawDualFrameOn(c, s, c.wheel.HalfPagePrint == 1); }

void FrameSpoke(Surface& s, double degrees, double r1, double r2, double yFactor, Rgb colour) {
    Spoke(s, DegreesToRadians(degrees), r1, r2, yFactor, colour);
}

void EqualSingleSpokes(const Context& c, Surface& s, double yFactor, Rgb colour) {
    for (int k = 0; k < 12; ++k)
        Spoke(s, EqualSpoke(c, k), kSingleInner, kRim, yFactor, colour);
}

void DrawDualFrameOn(Context& c, Surface& s, bool halfPagePrint) {
    const Rgb spokes = halfPagePrint ? PaletteColor(0) : Option(c, kWindowFrame.spokeColour);
    // The sector arcs also trace the rim in the spoke colour, so the rings must come afterwards to
    // give it the ring colour.
    for (int k = 0; k < 12; ++k)
        s.PieOutline(0, 0, kRim, 30.0 * k, 30.0 * k + 30, spokes);
    DualRings(c, s, kWindowFrame);
    const Rgb hub = halfPagePrint ? PaletteColor(15) : Option(c, kOptionWindowBackground);
    // The disc also covers the inner edge of the ring DualRings drew at 40, so that ring is drawn
    // once more on top.
    s.FilledCircle(0, 0, kHub, hub);
    s.Circle(0, 0, kHub, Option(c, kWindowFrame.ringColour));
}

void PrintDualFrame(Context& c, Surface& s) {
    DualRings(c, s, kPrinterFrame);
    const Rgb spokes = SpokeColour(c, kPrinterFrame);
    for (int k = 0; k < 12; ++k)
        Spoke(s, EqualSpoke(c, k), kHub, kRim, kPrinterFrame.yFactor, spokes);
}

void DrawHouseNumbers(Context&, Surface& s) { HouseNumbers(s); }
void PrintHouseNumbers(Context&, Surface& s) { HouseNumbers(s); }

} // namespace zen
