/*
 * Draws one placed body as a glyph followed by a column of characters running toward the centre.
 * DrawBodyFigure splits the ring entry's longitude, places the glyph, has WriteBodyColumn write
 * the position in one of two orders and may add the retrograde mark. The routines share the text
 * cursor, the step sizes and DigitValue in the wheel state. Writers print at the surface's current
 * point, and only the step routines advance TextX and TextY. A font size must be set before
 * anything is measured, because the steps come from the font in force.
 */
#include "wheels/bodies.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/optionnumbers.h"
#include "context/context.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <cmath>

namespace zen {

// The values follow the member order of BodyTarget. Nearly all are plain option numbers, so two
// swapped entries would still compile and merely draw with the wrong option.
const BodyTarget kWindowBodies{
    kOptionWindowBodyGlyphSize,    kOptionWindowBodyDegreeSize, kOptionWindowBodySignSize,
    kOptionWindowBodyMinuteSize,   kOptionWindowRetroSize,      kOptionWindowBodyGlyphColour,
    kOptionWindowBodyDegreeColour, kOptionWindowBodySignColour, kOptionWindowBodyMinuteColour,
    kOptionWindowRetroColour,      kOptionWindowDigitStepX,     kOptionWindowDigitStepY,
    kOptionWindowGlyphStepX,       kOptionWindowGlyphStepY,     false};
// The final true turns on the smaller radius and the angle-dependent step correction.
const BodyTarget kPrinterBodies{
    kOptionPrinterBodyGlyphSize,    kOptionPrinterBodyDegreeSize, kOptionPrinterBodySignSize,
    kOptionPrinterBodyMinuteSize,   kOptionPrinterRetroSize,      kOptionPrinterBodyGlyphColour,
    kOptionPrinterBodyDegreeColour, kOptionPrinterBodySignColour, kOptionPrinterBodyMinuteColour,
    kOptionPrinterRetroColour,      kOptionPrinterDigitStepX,     kOptionPrinterDigitStepY,
    kOptionPrinterGlyphStepX,       kOptionPrinterGlyphStepY,     true};

namespace {

// The argument is an option number, not a size; the size is the value stored under it.
void Size(Context& c, Surface& s, int option) { s.SetFontSize(c.chart.Option(option)); }
void Colour(Context& c, Surface& s, int option) {
    s.SetForeColor(PaletteColor(c.chart.Option(option)));
}

// The digit step from the width and height of "0" in the size in force.
void DigitMetrics(Context& c, Surface& s, const BodyTarget& t) {
    // Run this again after each change of size that should affect the step. It overwrites both
    // step cells, which also removes any earlier correction.
    const QString zero = QStringLiteral("0");
    c.wheel.DigitStepX = StepCell(s.TextWidth(zero) + c.chart.Option(t.digitAddX));
    c.wheel.DigitStepY = StepCell(std::fabs(s.TextHeight(zero)) + c.chart.Option(t.digitAddY));
}

// Only the printer's correction depends on the angle; the window's depends on options alone.
void Adjust(Context& c, const BodyTarget& t, double angle) {
    if (t.printer)
        AdjustDigitStepPrinter(c, angle);
    else
        AdjustDigitStep(c);
}

void Write(Surface& s, const QString& text) { s.PrintInline(text); }

// Gives 0 when LoopIndex lies outside the ring table. No body has code 0, so the callers then draw
// nothing.
int Body(const Context& c) {
    const auto& w = c.wheel;
    const int k = int(std::nearbyint(w.LoopIndex));
    if (k < 1 || k >= int(w.RingBody.size()))
        return 0;
    return int(std::nearbyint(w.RingBody[k]));
}

double RingLongitude(const Context& c) {
    const auto& w = c.wheel;
    const int k = int(std::nearbyint(w.LoopIndex));
    return (k >= 1 && k < int(w.RingLon.size())) ? w.RingLon[k] : 0.0;
}

// TextX and TextY remain the master position and the surface receives a copy, so whatever printing
// does to the surface's point cannot shift the column.
void SetCursor(Context& c, Surface& s) {
    s.CurrentX = float(c.wheel.TextX);
    s.CurrentY = float(c.wheel.TextY);
}

} // namespace

QString BodyGlyphText(int code, double blackMoon) {
    // Valid codes 1 to 16 map to characters 224 to 239; the range check comes first so that no
    // other character can be produced.
    if (code < 1 || code > kPointCount)
        return {};
    if (code == 13 && blackMoon != 0)
        return QStringLiteral("B");
    return GlyphChar(code + 223);
}

void DrawBodyGlyph(Context& c, Surface& s) {
    Write(s, BodyGlyphText(Body(c), c.chart.Option(kOptionBlackMoon)));
}
void PrintBodyGlyph(Context& c, Surface& s) { DrawBodyGlyph(c, s); }

void DrawSignGlyph(Context& c, Surface& s) {
    const int sign = int(std::nearbyint(c.chart.SignIndex));
    // Signs 1 to 12 map to characters 192 to 203; any other index writes nothing.
    if (sign >= 1 && sign <= 12)
        Write(s, GlyphChar(sign + 191));
}
void PrintSignGlyph(Context& c, Surface& s) { DrawSignGlyph(c, s); }

void DrawTensDigit(Context& c, Surface& s) {
    const int tens = int(Fix(c.wheel.DigitValue / 10));
    // Adding 10 before the second remainder keeps the offset within 0 to 9 even for a negative
    // value. For 27 the result is "2", for 7 it is "0".
    Write(s, QString(QChar(char16_t(u'0' + ((tens % 10) + 10) % 10))));
}
void PrintTensDigit(Context& c, Surface& s) { DrawTensDigit(c, s); }

void DrawUnitsDigit(Context& c, Surface& s) {
    // Rounds to the nearest whole number, whereas the tens digit truncates, so DigitValue has to
    // be whole for the two digits to belong together.
    const long long whole = std::llround(std::nearbyint(c.wheel.DigitValue));
    Write(s, QString(QChar(char16_t(u'0' + ((whole % 10) + 10) % 10))));
}
void PrintUnitsDigit(Context& c, Surface& s) { DrawUnitsDigit(c, s); }

void DrawBoldTensDigit(Context& c, Surface& s) {
    s.SetFontBold(true);
    DrawTensDigit(c, s);
    // Bold is switched off, not restored to its former state; the plain minute digits rely on
    // this.
    s.SetFontBold(false);
}
void PrintBoldTensDigit(Context& c, Surface& s) { DrawBoldTensDigit(c, s); }

void DrawBoldUnitsDigit(Context& c, Surface& s) {
    s.SetFontBold(true);
    DrawUnitsDigit(c, s);
    s.SetFontBold(false);
}
void PrintBoldUnitsDigit(Context& c, Surface& s) { DrawBoldUnitsDigit(c, s); }

void StepInward(Context& c, Surface& s, double angle, int sx, int sy, bool printing) {
    WheelState& w = c.wheel;
    const float divisor = printing ? float(600.0 / 480.0) : float(640.0 / 480.0);
    // The vertical step is reduced for the scale's aspect ratio. A step of 12 becomes 9 on the
    // window and 9.6 when printing.
    const float syPrime = float(sy) / divisor;
    // The glyph sits at plus cosine and sine times the radius, so subtracting leads inward. At 180
    // degrees the cosine is -1 and TextX grows toward the centre.
    w.TextX = w.TextX - CosDeg(angle) * sx;
    w.TextY = w.TextY - SinDeg(angle) * syPrime;
    SetCursor(c, s);
}

void StepInward(Context& c, Surface& s, double angle, int sx, int sy) {
    StepInward(c, s, angle, sx, sy, c.wheel.PrintingWheel == 1);
}

void StepGlyphInward(Context& c, Surface& s) {
    StepInward(c, s, c.wheel.GlyphAngle, c.wheel.GlyphStepX, c.wheel.GlyphStepY);
}

void StepDigitInward(Context& c, Surface& s) {
    StepInward(c, s, c.wheel.GlyphAngle, c.wheel.DigitStepX, c.wheel.DigitStepY);
}

void AdjustDigitStep(Context& c) {
    const ChartState& o = c.chart;
    // The correction is subtracted from the current step, so calling this twice without fresh
    // metrics would apply it twice.
    if (o.Option(kOptionWindowBodyMinuteSize) >= o.Option(kOptionWindowDigitStepThreshold))
        c.wheel.DigitStepY =
            StepCell(c.wheel.DigitStepY - o.Option(kOptionWindowDigitStepCorrection));
}

void AdjustDigitStepPrinter(Context& c) { AdjustDigitStepPrinter(c, c.wheel.GlyphAngle); }

void AdjustDigitStepPrinter(Context& c, double a) {
    const ChartState& o = c.chart;
    // Angles strictly between 75 and 310 keep the measured step.
    if (!(a <= 75 || a >= 310))
        return;
    if (o.Option(kOptionPrinterBodyMinuteSize) >= o.Option(kOptionPrinterDigitStepThreshold))
        c.wheel.DigitStepY =
            StepCell(c.wheel.DigitStepY - o.Option(kOptionPrinterDigitStepCorrection));
}

bool ReversedInHouse(const Context& c, double house) {
    const int e = c.chart.Option(kOptionReversedFromThirdHouse) == 1 ? 3 : 4;
    return house >= e && house <= e + 5;
}

bool ReversedColumn(const Context& c) {
    const WheelState& w = c.wheel;
    // The range from 255 through 0 to 75 is exactly half the wheel. 255 itself is reversed, 75 is
    // not.
    if (w.WheelKind == 1 && w.ChartStyle == 1)
        return w.GlyphAngle < 75 || w.GlyphAngle >= 255;
    return ReversedInHouse(c, w.CurrentHouse);
}

void MoveInnerRingRadius(RingPlacement& e) {
    const int h = int(std::nearbyint(e.CurrentHouse));
    // An invalid house or a slot count of 0 leaves the radius alone, which also avoids a division
    // by zero.
    if (h >= 1 && h <= 12 && e.SlotsPerHouse > 0) {
        // House 12 borders on house 1. With slot radii 100 here and 112 in the next house, slot 2
        // of 6 adds 12 x 2 / 6 = 4.
        const int n = h == 12 ? 1 : h + 1;
        e.GlyphRadius +=
            double(e.RingSlotRadii[n] - e.RingSlotRadii[h]) * e.CurrentSlot / e.SlotsPerHouse;
    }
}

void WriteBodyColumn(Context& c, Surface& s, const BodyTarget& t, bool reversed, double angle,
                     bool printing) {
    WheelState& w = c.wheel;
    ChartState& o = c.chart;
    // The step cells are read when the lambda runs, not when it is made, so each new measurement
    // takes effect at the next step.
    const auto glyphStep = [&] { StepInward(c, s, angle, w.GlyphStepX, w.GlyphStepY, printing); };
    const auto step = [&] { StepInward(c, s, angle, w.DigitStepX, w.DigitStepY, printing); };

    if (!reversed) {
        // GlyphStepX and GlyphStepY are not computed here; they must be set before the call.
        glyphStep();
        Size(c, s, t.degreeSize);
        DigitMetrics(c, s, t);
        Colour(c, s, t.degreeColour);
        w.DigitValue = o.SignDegree;
        DrawBoldTensDigit(c, s);
        step();
        DrawBoldUnitsDigit(c, s);
        step();
        Size(c, s, t.signSize);
        Colour(c, s, t.signColour);
        DrawSignGlyph(c, s);
        const QString sign = GlyphChar(int(std::nearbyint(o.SignIndex)) + 191);
        // The digit step cells are borrowed for the width and height of the sign, so that the next
        // step clears the glyph. They are measured again for the minute digits.
        w.DigitStepX = StepCell(s.TextWidth(sign) + o.Option(t.signAddX));
        w.DigitStepY = StepCell(std::fabs(s.TextHeight(sign)) + o.Option(t.signAddY));
        step();
        Size(c, s, t.minuteSize);
        Colour(c, s, t.minuteColour);
        DigitMetrics(c, s, t);
        w.DigitValue = o.SignMinute;
        DrawTensDigit(c, s);
        step();
        DrawUnitsDigit(c, s);
        step();
    } else {
        Colour(c, s, t.minuteColour);
        // This order leaves the glyph by a digit step measured at the large size and does not use
        // the glyph step. The size must therefore still be the glyph's when this line runs.
        DigitMetrics(c, s, t); // still at the glyph size
        Adjust(c, t, angle);
        step();
        Size(c, s, t.minuteSize);
        DigitMetrics(c, s, t);
        Adjust(c, t, angle);
        w.DigitValue = o.SignMinute;
        // Units come first because the column is written inward but read outward: minute 47 is
        // written as 7, then 4.
        DrawUnitsDigit(c, s);
        step();
        DrawTensDigit(c, s);
        step();
        DigitMetrics(c, s, t); // no correction: this position stays empty
        step();
        Size(c, s, t.signSize);
        Colour(c, s, t.signColour);
        DrawSignGlyph(c, s);
        // The degree size is set before measuring, so the step away from the sign is a degree
        // digit's step. The sign's own size and additions play no part in this order.
        Size(c, s, t.degreeSize);
        Colour(c, s, t.degreeColour);
        DigitMetrics(c, s, t);
        step();
        w.DigitValue = o.SignDegree;
        DrawBoldUnitsDigit(c, s);
        step();
        DrawBoldTensDigit(c, s);
        // As in the other order, the last step leaves the cursor just past the column, where the
        // retrograde mark goes.
        step();
    }
}

void WriteRetrogradeMark(Context& c, Surface& s, const BodyTarget& t) {
    Size(c, s, t.retroSize);
    // Only the colour is kept and put back; the font size stays at that of the mark.
    const Rgb kept = s.ForeColor();
    Colour(c, s, t.retroColour);
    Write(s, GlyphChar(156));
    s.SetForeColor(kept);
}

// GlyphRadius is changed in place, so it must be set afresh for each entry before the call.
// WorkRetro holds one letter per body, with body 1 at position 0, and its length is checked before
// the letter is read.
void DrawBodyFigure(Context& c, Surface& s, const BodyTarget& t) {
    WheelState& w = c.wheel;
    ChartState& o = c.chart;
    const int body = Body(c);
    if (body < 1 || body >= int(w.BodyPlaced.size()) || w.BodyPlaced[body] != 1)
        return;

    // SplitLongitude takes its input from AngleIn and leaves sign, degree and minute in the chart
    // cells, which the column then reads.
    o.AngleIn = RingLongitude(c);
    SplitLongitude(c);
    Size(c, s, t.glyphSize);

    // Inner ring of the dual wheel: the radius moves linearly across the
    // house toward the next house's slot radius.
    if (w.OuterRingPass != 1)
        MoveInnerRingRadius(w);
    // The reduction comes after the inner ring's shift, so it scales the finished radius: 160
    // becomes 158.
    if (t.printer)
        w.GlyphRadius *= 0.9875;
    w.TextX = CosDeg(w.GlyphAngle) * w.GlyphRadius;
    w.TextY = SinDeg(w.GlyphAngle) * w.GlyphRadius;

    Colour(c, s, t.glyphColour);
    SetCursor(c, s);
    DrawBodyGlyph(c, s);

    WriteBodyColumn(c, s, t, ReversedColumn(c), w.GlyphAngle, w.PrintingWheel == 1);

    // Retrograde mark for Sun .. Moon only, one step beyond the column.
    if (body >= 1 && body <= 10 && body <= int(o.WorkRetro.size()) &&
        o.WorkRetro.at(body - 1) == u'R')
        WriteRetrogradeMark(c, s, t);
}

void DrawBody(Context& c, Surface& s) { DrawBodyFigure(c, s, kWindowBodies); }
void PrintBody(Context& c, Surface& s) { DrawBodyFigure(c, s, kPrinterBodies); }

} // namespace zen
