/*
 * Writes the degree, sign and minute labels at the twelve cusps and the glyphs of intercepted
 * signs. A label's five pieces take their points either from the CuspLabelPos table or from a
 * formula that follows the rim, and WriteLabel then draws them the same way in both cases.
 * Intercepted signs are found from neighbouring cusps and placed at the middle of their house. The
 * characters come from the shared writers, which read DigitValue and SignIndex, so those cells are
 * set before each call.
 */
#include "wheels/cusplabels.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/bodies.h"
#include "wheels/surface.h"

namespace zen {

// The five offsets in braces spread the pieces of a rim label horizontally, from the tens digit of
// the degree at -2 to the last minute digit at 40.
const CuspLabelTarget kWindowCuspLabels{kOptionWindowCuspDegreeSize,
                                        kOptionWindowCuspSignSize,
                                        kOptionWindowCuspMinuteSize,
                                        kOptionWindowCuspDegreeColour,
                                        kOptionWindowCuspSignColour,
                                        kOptionWindowCuspMinuteColour,
                                        -23,
                                        -49,
                                        {-2, 6, 16, 33, 40},
                                        false};
// The printer's pieces stand closer together, ending at 30, and its shifts are smaller to match.
const CuspLabelTarget kPrinterCuspLabels{kOptionPrinterCuspDegreeSize,
                                         kOptionPrinterCuspSignSize,
                                         kOptionPrinterCuspMinuteSize,
                                         kOptionPrinterCuspDegreeColour,
                                         kOptionPrinterCuspSignColour,
                                         kOptionPrinterCuspMinuteColour,
                                         -21,
                                         -39,
                                         {-2, 5, 12, 26, 30},
                                         true};

namespace {

// 0.91984662 x 236 lies just beyond the rim circle of radius 217.
constexpr double kRimFactor = 0.91984662;
constexpr double kRimRadius = 236;

void Font(Context& c, Surface& s, int sizeOption, int colourOption) {
    s.SetFontSize(c.chart.Option(sizeOption));
    s.SetForeColor(PaletteColor(c.chart.Option(colourOption)));
}

void MoveTo(Surface& s, double x, double y) {
    s.CurrentX = float(x);
    s.CurrentY = float(y);
}

int Entry(const Context& c, int k) {
    const auto& t = c.wheel.CuspLabelPos;
    // An index outside the table reads as 0.
    return (k >= 0 && k < int(t.size())) ? t[k] : 0;
}

// The five writers of one label, bold degree first.
void WritePiece(Context& c, Surface& s, const CuspLabelTarget& t, int piece) {
    switch (piece) {
    case 0: t.printer ? PrintBoldTensDigit(c, s) : DrawBoldTensDigit(c, s); break;
    case 1: t.printer ? PrintBoldUnitsDigit(c, s) : DrawBoldUnitsDigit(c, s); break;
    case 2: t.printer ? PrintSignGlyph(c, s) : DrawSignGlyph(c, s); break;
    case 3: t.printer ? PrintTensDigit(c, s) : DrawTensDigit(c, s); break;
    default: t.printer ? PrintUnitsDigit(c, s) : DrawUnitsDigit(c, s); break;
    }
}

// Writes the label of cusp i with piece k at `points[k]`.
void WriteLabel(Context& c, Surface& s, const CuspLabelTarget& t, double value,
                const std::array<QPointF, 5>& points) {
    ChartState& o = c.chart;
    Font(c, s, t.degreeSize, t.degreeColour);
    o.AngleIn = value;
    // The split must precede the loop, since all five pieces draw on its results.
    SplitLongitude(c);
    for (int k = 0; k < 5; ++k) {
        // Size and colour persist on the surface, so they change only where a new group begins:
        // pieces 0 and 1 are degrees, 2 is the sign, 3 and 4 are minutes.
        if (k == 2)
            Font(c, s, t.signSize, t.signColour);
        if (k == 3)
            Font(c, s, t.minuteSize, t.minuteColour);
        // The sign piece ignores DigitValue and uses the SignIndex left by the split.
        c.wheel.DigitValue = k < 2 ? o.SignDegree : o.SignMinute;
        MoveTo(s, points[k].x(), points[k].y());
        WritePiece(c, s, t, k);
    }
}

// A cusp of 29.9 gives sign 1 and 30 gives sign 2. The cusp must be below 360, which would give
// 13.
int SignOf(double cusp) { return int(Int(cusp / 30)) + 1; }

// Cusp of house h (1..12) from the Midheaven-first cusps.
double HouseCuspOf(const CuspArray& cusps, int h) { return h <= 9 ? cusps[h + 3] : cusps[h - 9]; }

} // namespace

// At angle 0 the point is about (221.08, 4): the scaled radius of 217.08 plus the offset of 4 on
// each axis.
double RimX(double a) { return kRimFactor * (kRimRadius * CosDeg(a)) + 4; }
double RimY(double a) { return kRimFactor * (kRimRadius * SinDeg(a)) + 4; }

double RimShift(double a, double topBottom, double leftHalf) {
    // Expects an angle from 0 to below 360. The right side needs no shift, the left half gets its
    // own, and the narrow bands around 90 and 270 get the third value.
    if (a <= 80 || a >= 280)
        return 0;
    if (a >= 100 && a <= 260)
        return leftHalf;
    return topBottom;
}

void DrawCuspLabelsOn(Context& c, Surface& s, const CuspLabelTarget& t) {
    const WheelState& w = c.wheel;
    for (int i = 1; i <= 12; ++i) {
        std::array<QPointF, 5> points;
        // Cusps 4 and 10 belong to houses 1 and 7, the ends of the horizontal axis, and use the
        // table even on the true-cusp wheel.
        const bool table = w.WheelKind != 1 || w.ChartStyle == 0 || i == 4 || i == 10;
        if (table) {
            // Each cusp owns ten consecutive entries, x before y for each piece: cusp 1 has 0 to
            // 9, cusp 12 has 110 to 119.
            for (int k = 0; k < 5; ++k)
                points[k] = QPointF(Entry(c, 10 * i - 10 + 2 * k), Entry(c, 10 * i - 9 + 2 * k));
        } else {
            // Angles count from the cusp of house 7, which therefore lies at 0 on the right. A
            // cusp at 10 with house 7 at 350 gives -340, which wraps to 20.
            double a = w.WheelCusps[i] - w.WheelCusps[10];
            if (a < 0)
                a += 360;
            if (a >= 360)
                a -= 360;
            const double y0 = RimY(a);
            const double xs = RimX(a) + RimShift(a, t.shiftTopBottom, t.shiftLeftHalf);
            // All pieces share one height, so the label runs horizontally wherever it stands on
            // the rim.
            for (int k = 0; k < 5; ++k)
                points[k] = QPointF(xs + t.pieceX[k], y0);
        }
        // The position comes from WheelCusps, but the value written comes from HouseCusp.
        WriteLabel(c, s, t, w.HouseCusp[i], points);
    }
}

// The caller supplies the value, and the position always comes from the table. Cusp i runs from 1
// to 12.
void WriteTableCuspLabel(Context& c, Surface& s, const CuspLabelTarget& t, int i, double value) {
    std::array<QPointF, 5> points;
    for (int k = 0; k < 5; ++k)
        points[k] = QPointF(Entry(c, 10 * i - 10 + 2 * k), Entry(c, 10 * i - 9 + 2 * k));
    WriteLabel(c, s, t, value, points);
}

void DrawCuspLabels(Context& c, Surface& s) { DrawCuspLabelsOn(c, s, kWindowCuspLabels); }
void PrintCuspLabels(Context& c, Surface& s) { DrawCuspLabelsOn(c, s, kPrinterCuspLabels); }

std::array<int, 13> InterceptedSigns(const CuspArray& cusps) {
    std::array<int, 13> out{};
    for (int h = 1; h <= 12; ++h) {
        const int s1 = SignOf(HouseCuspOf(cusps, h));
        int s2 = SignOf(HouseCuspOf(cusps, h == 12 ? 1 : h + 1));
        // Keeps the difference positive across the end of the zodiac: from sign 11 to sign 1 it is
        // -10, which becomes 2.
        if (s2 - s1 < 0)
            s2 += 12;
        // A difference of 2 means one whole sign lies between the cusps: cusps at 25 and 62 are in
        // signs 1 and 3, so sign 2 is recorded. Elements left at 0 mean none, and element 0 is
        // unused.
        if (s2 - s1 == 2)
            out[h] = s1 + 1 > 12 ? s1 + 1 - 12 : s1 + 1;
    }
    return out;
}

void DrawInterceptedSigns(Context& c, Surface& s) {
    const WheelState& w = c.wheel;
    const CuspLabelTarget& t = w.PrintingWheel == 1 ? kPrinterCuspLabels : kWindowCuspLabels;
    const std::array<int, 13> signs = InterceptedSigns(w.WheelCusps);
    // One setting is enough, because the loop writes nothing but sign glyphs.
    Font(c, s, t.signSize, t.signColour);
    const bool trueCusps = w.ChartStyle != 0 && w.WheelKind == 1;
    for (int h = 1; h <= 12; ++h) {
        if (signs[h] == 0)
            continue;
        double a;
        if (trueCusps) {
            const double here = HouseCuspOf(w.WheelCusps, h);
            double d = HouseCuspOf(w.WheelCusps, h == 12 ? 1 : h + 1) - here;
            // A house that spans 0 degrees gives a large negative width. From 350 to 40 it is
            // -310, corrected to 50, so the middle lies 25 past the cusp.
            if (d < -180)
                d += 360;
            a = (here - HouseCuspOf(w.WheelCusps, 7)) + d / 2;
        } else {
            // With equal houses of 30 degrees, house 7 has its middle at 15, house 12 at 165,
            // house 1 at 195 and house 6 at 345.
            a = h >= 7 ? 30.0 * (h - 7) + 15 : 30.0 * (h + 5) + 15;
        }
        if (a < 0)
            a += 360;
        if (a >= 360)
            a -= 360;
        double x = RimX(a);
        // On the left half the glyph is moved 20 further left, away from the rim.
        if (a > 90 && a < 270)
            x -= 20;
        MoveTo(s, x, RimY(a));
        // The sign writers take no argument for the sign, so it is passed through this cell,
        // replacing what the last split left there.
        c.chart.SignIndex = signs[h];
        if (w.PrintingWheel == 1)
            PrintSignGlyph(c, s);
        else
            DrawSignGlyph(c, s);
    }
}

} // namespace zen
