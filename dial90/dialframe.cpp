/*
 * Draws the fixed lines of the dial on the window or the printer through the same routines, which
 * take their colours, y factor and printer flag from a DialFrameTarget. The style option is read
 * again at each call: the sector style hands the spokes to the wheel's routines, the tick style
 * runs the tick loops here. Later lines cover earlier ones, so the order of rings, spokes and
 * ticks is part of the result and differs between the two targets.
 */
#include "dial90/dialframe.h"

#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/frame.h"
#include "wheels/surface.h"

namespace zen {

const DialFrameTarget kWindowDialFrame{kOptionWindowRingColour, kOptionWindowSpokeColour,
                                       kOptionDialMajorTickColour, 0.9875, false};
// Minor and major ticks share one colour option on the printer, so there they differ in length
// alone.
const DialFrameTarget kPrinterDialFrame{kOptionPrinterRingColour, kOptionPrinterSpokeColour,
                                        kOptionPrinterSpokeColour, 0.9475, true};

namespace {

// Radii in the logical scale. Both kinds of tick end at the rim, so minor ticks are 217 - 212 = 5
// units long and major ones 217 - 207 = 10.
constexpr double kRim = 217;
constexpr double kSingleInner = 120;
constexpr double kDualSecond = 138;
constexpr double kMinorInner = 212;
constexpr double kMajorInner = 207;

Rgb Option(const Context& c, int k) { return PaletteColor(c.chart.Option(k)); }

// The tick colours: black on the window during a half-page print.
Rgb TickColour(const Context& c, const DialFrameTarget& t, int option) {
    if (!t.printer && c.dial.DialHalfPagePrint == 1)
        return PaletteColor(0);
    return Option(c, option);
}

void MinorTicks(const Context& c, Surface& s, const DialFrameTarget& t) {
    const Rgb colour = TickColour(c, t, t.minorColour);
    // One dial degree takes 4 degrees of the circle: p = 0 stands at 90, the top, p = 10 at 130
    // and p = 89 at 446, which is passed on without being brought below 360.
    for (int p = 0; p < 90; ++p)
        FrameSpoke(s, 90.0 + 4.0 * p, kMinorInner, kRim, t.yFactor, colour);
}

void MajorTicks(const Context& c, Surface& s, const DialFrameTarget& t) {
    const Rgb colour = TickColour(c, t, t.majorColour);
    for (int p = 0; p < 90; p += 5)
        FrameSpoke(s, 90.0 + 4.0 * p, kMajorInner, kRim, t.yFactor, colour);
}

// The window draws the short ticks first and the long ones over them; the
// printer the long ones first.
void Ticks(const Context& c, Surface& s, const DialFrameTarget& t) {
    if (t.printer) {
        MajorTicks(c, s, t);
        MinorTicks(c, s, t);
    } else {
        MinorTicks(c, s, t);
        MajorTicks(c, s, t);
    }
}

void Rings(const Context& c, Surface& s, const DialFrameTarget& t, double second) {
    // The ring colour comes straight from its option; the change to black in a half-page print
    // applies to spokes and ticks only.
    const Rgb colour = Option(c, t.ringColour);
    s.Circle(0, 0, kRim, colour);
    s.Circle(0, 0, second, colour);
}

} // namespace

// The negated comparison matters: any comparison with NaN is false, so an option that is not a
// number gives the sector style, which a plain "< 1" would not.
bool DialSectorStyle(const Context& c) { return !(c.chart.Option(kOptionDialStyle) >= 1); }

void DialSingleFrameOn(Context& c, Surface& s, const DialFrameTarget& t) {
    if (t.printer)
        Rings(c, s, t, kSingleInner);
    if (DialSectorStyle(c))
        EqualSingleSpokes(c, s, t.yFactor, TickColour(c, t, t.minorColour));
    else
        Ticks(c, s, t);
    if (!t.printer)
        Rings(c, s, t, kSingleInner);
}

void DialDualFrameOn(Context& c, Surface& s, const DialFrameTarget& t) {
    if (DialSectorStyle(c)) {
        // The dual wheel's frame: rings 217, 138, 62 and 40, twelve sectors.
        if (t.printer)
            PrintDualFrame(c, s);
        else
            DrawDualFrameOn(c, s, c.dial.DialHalfPagePrint == 1);
        // The wheel's frame brings its own rings, so going on would draw ticks and a second set of
        // rings over it.
        return;
    }
    if (t.printer) {
        Rings(c, s, t, kDualSecond);
        Ticks(c, s, t);
    } else {
        Ticks(c, s, t);
        Rings(c, s, t, kDualSecond);
    }
}

void DrawSingleDialFrame(Context& c, Surface& s) { DialSingleFrameOn(c, s, kWindowDialFrame); }
void PrintSingleDialFrame(Context& c, Surface& s) { DialSingleFrameOn(c, s, kPrinterDialFrame); }
void DrawDualDialFrame(Context& c, Surface& s) { DialDualFrameOn(c, s, kWindowDialFrame); }
void PrintDualDialFrame(Context& c, Surface& s) { DialDualFrameOn(c, s, kPrinterDialFrame); }

void DrawSectorNumbers(Context& c, Surface& s) {
    if (DialSectorStyle(c))
        DrawHouseNumbers(c, s);
}

void PrintSectorNumbers(Context& c, Surface& s) {
    if (DialSectorStyle(c))
        PrintHouseNumbers(c, s);
}

} // namespace zen
