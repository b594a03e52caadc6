#include "dial90/dialbodies.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/bodies.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <cmath>

namespace zen {

namespace {

// The last list entry the window draws with its column; the later ones get
// their number alone.
constexpr int kLastColumnEntry = 48;

// The wheel's targets with the dial's glyph size on the window.
BodyTarget DialTarget(bool printer) {
    BodyTarget t = printer ? kPrinterBodies : kWindowBodies;
    if (!printer)
        t.glyphSize = kOptionDialGlyphSize;
    return t;
}

int RingIndex(const RingPlacement& e) { return int(std::nearbyint(e.LoopIndex)); }

// The list entry RingBody(LoopIndex), 0 when LoopIndex is outside the ring.
int Entry(const RingPlacement& e) {
    const int k = RingIndex(e);
    if (k < 1 || k >= int(e.RingBody.size()))
        return 0;
    return int(std::nearbyint(e.RingBody[k]));
}

double DialPosition(const RingPlacement& e) {
    const int k = RingIndex(e);
    return (k >= 1 && k < int(e.RingLon.size())) ? e.RingLon[k] : 0.0;
}

// The window's radius for the number of an entry after 48: option 125 plus
// the radius, shifted by the signed height th of the glyph character 247 in
// proportion to the sine of the angle, by the angle's range.
double MovedRadius(double offset, double r, double angle, double th) {
    const double ts = th * SinDeg(angle);
    if (angle >= 337.5 || angle < 22.5)
        return offset + r - 1 + ts;
    if (angle < 112.5)
        return offset + r + 1.33 * ts;
    if (angle < 157.5)
        return offset + r - 14 - ts;
    if (angle < 202.5)
        return offset + r - 12 + ts;
    if (angle < 270)
        return offset + r - 10 + 1.33 * ts;
    if (angle < 292.5)
        return offset + r + 5 - ts;
    return offset + r + 7 - 1.33 * ts;
}

bool Retrograde(const Context& c, int entry, bool printer) {
    if (!((entry >= 1 && entry <= 10) || (entry == 13 && !printer)))
        return false;
    const QString& flags = c.dial.DialRetro;
    return entry <= int(flags.size()) && flags.at(entry - 1) == u'R';
}

void DrawDialFigure(Context& c, Surface& s, const BodyTarget& t) {
    DialState& d = c.dial;
    RingPlacement& e = d.DialRing;
    WheelState& w = c.wheel;
    ChartState& o = c.chart;
    const int entry = Entry(e);
    if (entry < 1 || entry >= int(e.BodyPlaced.size()) || e.BodyPlaced[entry] != 1)
        return;

    o.AngleIn = DialPosition(e);
    SplitLongitude(c);
    s.SetFontSize(o.Option(t.glyphSize));

    if (d.DialOuterPass != 1)
        MoveInnerRingRadius(e);
    if (t.printer)
        e.GlyphRadius *= 0.9875;
    const bool numberAlone = !t.printer && entry > kLastColumnEntry;
    if (numberAlone)
        e.GlyphRadius = MovedRadius(o.Option(kOptionDialLateGlyphOffset), e.GlyphRadius,
                                    e.GlyphAngle, s.TextHeight(GlyphChar(247)));
    w.TextX = CosDeg(e.GlyphAngle) * e.GlyphRadius;
    w.TextY = SinDeg(e.GlyphAngle) * e.GlyphRadius;

    s.SetForeColor(PaletteColor(o.Option(t.glyphColour)));
    s.CurrentX = float(w.TextX);
    s.CurrentY = float(w.TextY);
    t.printer ? PrintDialGlyph(c, s) : DrawDialGlyph(c, s);
    if (numberAlone || o.Option(kOptionDialStyle) == 2)
        return;

    WriteBodyColumn(c, s, t, ReversedInHouse(c, e.CurrentHouse), e.GlyphAngle, d.PrintingDial == 1);
    if (Retrograde(c, entry, t.printer))
        WriteRetrogradeMark(c, s, t);
}

} // namespace

QString DialGlyphText(int code) {
    if (code >= 224)
        return GlyphChar(code);
    return Format(code - 96, "00");
}

void DrawDialGlyph(Context& c, Surface& s) {
    const int entry = Entry(c.dial.DialRing);
    const auto& codes = c.dial.DialGlyphCodes;
    if (entry < 1 || entry >= int(codes.size()))
        return;
    s.PrintInline(DialGlyphText(codes[entry]));
}

void PrintDialGlyph(Context& c, Surface& s) { DrawDialGlyph(c, s); }

void DrawDialBody(Context& c, Surface& s) { DrawDialFigure(c, s, DialTarget(false)); }
void PrintDialBody(Context& c, Surface& s) { DrawDialFigure(c, s, DialTarget(true)); }

} // namespace zen
