#pragma once
// The figure the dial shows of each placed list entry: the entry's glyph (or,
// from entry 28 on, its two-digit number) at the slot's polar position and,
// stepping toward the centre, the column of its dial position (degrees within
// the 30-degree third, sign glyph 192..194, minutes) and the retrograde mark,
// with the wheel's column, writers and steps (wheels/bodies.h).
//
// Differences from the wheel's figure: the glyph size is option 124 on the
// window (82 on the printer); the column is reversed by sector only (sectors
// 4..9, or 3..8 when option 28 is 1); with option 50 = 2 the glyph stands
// alone; on the window the entries after 48 are drawn as their number alone
// at a radius moved by option 125 and the glyph's height; the retrograde
// mark goes to entries 1..10 and 13 on the window and 1..10 on the printer.
//
// The cells are the dial's ring placement cells (DialState::DialRing), the
// dial's glyph codes, retrograde flags, outer-pass and printing flags, and
// the wheel's text cursor, steps and digit value. Every routine draws on the
// Surface given, in the dial's logical scale (y upward), with the face
// Quorvexd already selected.

#include <QString>

namespace zen {
struct Context;
class Surface;

// The text of glyph code `code`: from 224 on the single character of that
// code, up to 223 the number code - 96 with two digits ("01" for 97).
QString DialGlyphText(int code);

// The glyph or number of the list entry RingBody(LoopIndex) at the surface's
// current point, in the current size and colour.
void DrawDialGlyph(Context& c, Surface& s);
void PrintDialGlyph(Context& c, Surface& s);

// The whole figure of ring entry LoopIndex on the window and on the printer.
// An entry the placement has not placed (BodyPlaced 0) gets nothing.
void DrawDialBody(Context& c, Surface& s);
void PrintDialBody(Context& c, Surface& s);

} // namespace zen
