#pragma once
// The aspect grid printed on the page of a full-page wheel, at the bottom
// right: on the single wheel a staircase holding each pair of chart points
// once, on the dual wheel a square of the outer chart's points (columns)
// against the inner chart's (rows). Ruled in black, headed by the point
// glyphs along the bottom and the right side, each cell whose pair forms an
// aspect holding the aspect's glyph in the colour of its kind (options 181
// to 187). Rows and columns run in traditional order, the Sun first (the
// lowest row, the leftmost column).

#include "wheels/surface.h"

#include <QString>

namespace zen {
struct Context;

// Where the grid lies, in the printer's logical units (y upward).
struct AspectGridGeometry {
    double t = 0, u = 0;   // width and height of the text " 224"
    double w = 0, h = 0;   // cell width and height, 1.25 t and 1.25 u
    double x0 = 0;         // half the scale width less option 179
    double xr = 0, xl = 0; // right and left edges
    double y0 = 0, yb = 0; // base line and bottom edge
};

// The geometry on `s` in its current font, for the wheel kind of `c`
// (options 179, 188 single, 189 dual).
AspectGridGeometry ComputeAspectGridGeometry(const Context& c, const Surface& s);

// The glyph text of chart point `point` on the wheel's pictures: the
// character point + 223 of Quorvexa; point 13 the letter "B" (the Black
// Moon) when option 15 is not 0.
QString WheelPointGlyph(const Context& c, int point);

// PrintAspectGrid: the grid on the printer page the pipeline has begun, in
// its logical scale; face Quorvexa at option 180 (single) or 190 (dual),
// rules and headings in black, then the orb file reread and the cells
// filled (none when the file cannot be read: the user is told). Leaves the
// font and foreground colour as it set them last.
void PrintAspectGrid(Context& c, Surface& s);

} // namespace zen
