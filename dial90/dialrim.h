#pragma once
// The labels just outside the dial's rim.
//
// Sector style (option 50 below 1): each sector cusp i = 1..12 is labelled
// with its dial position HouseCusp(i) of the dial's placement cells
// ((i - 1) x 7.5: 00 Aries 00, 07 Aries 30, 15 Aries 00 ..) as degree, sign
// glyph and minutes at the fixed points of the wheel's cusp-label table, with
// the wheel's sizes and colours. Tick style (1 or more): the two-digit
// numbers 00, 05 .. 85 beside the major ticks, 0 at the top and the numbers
// growing counter-clockwise, at fixed points (DialTickLabelPoint); the units
// digit follows the tens digit by the target's step, or by the tens digit's
// width when that is wider (a small window).
//
// The routines write with the wheel's writers on the Surface given, in the
// dial's logical scale, with the face Quorvexd selected by the caller.

#include "wheels/cusplabels.h"

#include <QPointF>

namespace zen {
struct Context;
class Surface;

// Window or printer: the sector labels' sizes and colours, the tick labels'
// size and colour options and the step from the tens to the units digit.
struct DialLabelTarget {
    const CuspLabelTarget* sectorLabels; // the wheel's window / printer labels
    int tickSize, tickColour;            // 123, 89 / 69, 89
    double unitsStep;                    // 3 / 6
    bool printer;
};
extern const DialLabelTarget kWindowDialLabels, kPrinterDialLabels;

// The point of the tens digit of tick label v (0, 5 .. 85) on the window or
// the printer; (0, 0) for any other v.
QPointF DialTickLabelPoint(int v, bool printer);

void DialLabelsOn(Context& c, Surface& s, const DialLabelTarget& t);
void DrawDialLabels(Context& c, Surface& s);
void PrintDialLabels(Context& c, Surface& s);

} // namespace zen
