#pragma once
// The aspect lines across the hub of the chart wheel, and the aspect test
// that the wheel's aspect pictures share (lines, printed grid, side window).
//
// A line joins the display angles of two bodies that form a sextile, square,
// trine, opposition or quincunx, coloured by the kind of aspect, with the
// aspect's glyph centred on its midpoint. The single wheel pairs the chart's
// bodies with each other, the dual wheel the outer chart's bodies with the
// inner chart's. The drawn bodies are the Sun to Pluto, point 13 and Chiron;
// the nodes, the Ascendant and the Midheaven never get a line, and neither
// does a body that the ring placement left unplaced (no glyph stands at its
// angle).
//
// Aspect codes are those of chart/aspects.h. Separations are degrees,
// |lon1 - lon2| (0 up to 360), folded into 0..180 by the tests.

#include "chart/optionnumbers.h"
#include "chart/state.h"
#include "wheels/surface.h"

#include <array>

namespace zen {
struct Context;

// The fifteen tests of the printed grid and the side window, in their order;
// the last one that holds wins.
inline constexpr std::array<int, 15> kWheelAspectOrder{3,  4,  5,  6,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 2};

// Whether aspect `code` (2..17) holds at the folded separation `folded` with
// `orb`: the separation and both window ends (angle - orb, angle + orb, the
// septile's angle 360/7) are rounded to single precision and compared with
// both ends included; the opposition is sep >= 180 - orb, the conjunction
// sep <= orb. Codes 1 and 7 never hold.
bool WheelAspectHolds(int code, double folded, float orb);

// The code (1 when none) that the fifteen tests give for a separation with
// the orb table `orbs` (element k the orb of code k + 1).
int WheelAspectCode(double separation, const OrbArray& orbs);

// The code (1 when none, else 3, 4, 5, 6 or 11) that the five line tests
// give for a separation, in the order sextile, square, trine, opposition,
// quincunx. With `fixedWindows` the windows are 57..63, 87..93, 117..123,
// >= 177 and 147..153 (double precision); otherwise the orb windows of
// `orbs` in single precision. The sextile is tested only with `sextiles`.
int AspectLineCode(double separation, const OrbArray& orbs, bool fixedWindows, bool sextiles);

// Whether chart point `point` can carry an aspect line (1..10, 13, 16).
bool IsAspectLinePoint(int point);

// What differs between the window and the printer for the aspect lines.
struct AspectLineTarget {
    int glyphSizeOption;    // font size of the aspect glyphs
    int sextileTrineColour; // colour options by kind of aspect
    int squareOppositionColour;
    int quincunxColour;
    double yFactor; // vertical factor of the line ends
};
inline constexpr AspectLineTarget kWindowAspectLines{
    kOptionWindowAspectGlyphSize, kOptionWindowSextileTrineColour,
    kOptionWindowSquareOppositionColour, kOptionWindowQuincunxColour, 0.9675};
inline constexpr AspectLineTarget kPrinterAspectLines{
    kOptionPrinterAspectGlyphSize, kOptionPrinterSextileTrineColour,
    kOptionPrinterSquareOppositionColour, kOptionPrinterQuincunxColour, 0.9475};

// The colour of a line of `code` (3, 4, 5, 6 or 11) on `target`; during a
// half-page repaint of the window (`halfPage`) sextiles and trines are black.
Rgb AspectLineColour(const Context& c, const AspectLineTarget& target, int code, bool halfPage);

// DrawAspectLines on the wheel window or, while PrintingWheel is 1, on the
// printer page: rereads the orb file (when it cannot be read, the user is
// told and no line is drawn), sets the glyph size, then draws every line
// between OuterRingAngle and InnerRingAngle at radius 120 on the single
// wheel, 138 on the dual wheel (the outer chart's end at 217 when option 231
// is not 0). The surface carries the wheel's scale and the Quorvexa face;
// the font size and foreground colour are left as last set. Reads the
// Options check marks AspectLinesChecked and DisplaySextilesChecked and the
// placed flags OuterRingPlaced and InnerRingPlaced.
void DrawAspectLines(Context& c, Surface& s);
// The same on an explicit target.
void DrawAspectLines(Context& c, Surface& s, const AspectLineTarget& target);

} // namespace zen
