#pragma once
// The cusp labels of a chart wheel and its intercepted signs.
//
// Each of the twelve cusps gets a label of five characters: the degree within
// the sign as two bold digits, the sign glyph, the minutes as two digits. On
// the American wheel, on every dual wheel and for the Ascendant and
// Descendant of a European wheel the five pieces stand at the fixed points of
// the cusp-label table CuspLabelPos (HCDATA.DAT; for cusp index i, entries
// 10i - 10 .. 10i - 1 are five (x, y) points). The other ten cusps of a
// European single wheel are labelled as one row at the outer rim, at the
// cusp's true angle from the Descendant.
//
// A sign that lies wholly inside a house (the house's next cusp lies two
// signs further) is written as its glyph beyond the rim in the middle of the
// house.
//
// The routines draw on the Surface given, in the wheel's logical scale, with
// the face Quorvexa selected; the label text comes from HouseCusp (the
// placement engine's copy of WheelCusps), the angles from WheelCusps.

#include "chart/state.h"

#include <array>

namespace zen {
struct Context;
class Surface;

// Window or printer: option numbers of the sizes and colours, the rim row's
// start shifts and the x offsets of its five pieces.
struct CuspLabelTarget {
    int degreeSize, signSize, minuteSize;       // 69, 70, 71 / 79, 80, 81
    int degreeColour, signColour, minuteColour; // 89, 90, 91 / 104, 105, 106
    double shiftTopBottom, shiftLeftHalf;       // -23, -49 / -21, -39
    std::array<double, 5> pieceX;               // -2, 6, 16, 33, 40 / -2, 5, 12, 26, 30
    bool printer;
};
extern const CuspLabelTarget kWindowCuspLabels, kPrinterCuspLabels;

void DrawCuspLabelsOn(Context& c, Surface& s, const CuspLabelTarget& t);
// The table layout of one label: `value` (a longitude) split into degree,
// sign and minutes, its five pieces at the CuspLabelPos points of cusp index
// i (1..12), on the target `t` describes.
void WriteTableCuspLabel(Context& c, Surface& s, const CuspLabelTarget& t, int i, double value);
void DrawCuspLabels(Context& c, Surface& s);  // the window
void PrintCuspLabels(Context& c, Surface& s); // the printer
// The intercepted signs, on the window or (PrintingWheel 1) on the printer.
void DrawInterceptedSigns(Context& c, Surface& s);

// The rim point of a label or intercepted sign at wheel angle a (degrees):
// x = 0.91984662 x 236 cos a + 4, y = 0.91984662 x 236 sin a + 4.
double RimX(double angleDegrees);
double RimY(double angleDegrees);
// The rim row's start shift at label angle a: 0 for a <= 80 or a >= 280,
// `topBottom` for 80 < a < 100 or 260 < a < 280, `leftHalf` for 100..260.
double RimShift(double angleDegrees, double topBottom, double leftHalf);

// The intercepted sign (1..12) of each house 1..12 of the Midheaven-first
// cusps, 0 where the house holds none. Element 0 is unused.
std::array<int, 13> InterceptedSigns(const CuspArray& wheelCusps);

} // namespace zen
