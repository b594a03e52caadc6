#pragma once
// The two-person diagram: the natal chart's bodies on an upper zodiac strip
// and the second chart's (the transits, or the second person's natal chart)
// on a lower one, each strip running from 0 Aries at the left to 360 degrees
// at the right, with a straight line from a body of the upper strip to a
// body of the lower strip for each aspect of the current line mode:
// 0 squares and oppositions, 1 sextiles and trines, 2 conjunctions.
//
// The diagram draws in twips from the top-left corner of the window's client
// area, y downward; the caller sets that scale on the surface. Sizes and
// colours come from options 151..165; the orbs from SYNASTRY.ORB, read into
// WheelOrbs at every drawing.

#include "chart/state.h"

#include <QString>
#include <array>

namespace zen {
struct Context;
class Surface;

// The line modes and the number of them.
enum KirrovanLineMode { kSquaresOppositions = 0, kSextilesTrines = 1, kConjunctions = 2 };
constexpr int kKirrovanModes = 3;

// The mode after `mode`: 0, 1, 2, then 0 again.
int NextKirrovanMode(int mode);
// The window caption of a mode ("Synastry - conjunctions", ...).
QString KirrovanCaption(int mode);

// Whether chart point `point` stands on the strips and gets lines: every
// point but the nodes (11, 12), point 13 and the Midheaven (15).
bool KirrovanDrawsPoint(int point);
// Whether the pair (natal point i, second-chart point j) is left without a
// line: both Uranus, Neptune or Pluto.
bool KirrovanPairExcluded(int i, int j);

// The aspect code (2..6, or 1 for none) of the longitudes lon1 and lon2
// (degrees) with the orb table `orbs` (element 1 the conjunction .. 5 the
// opposition): sextile, square, trine, opposition, conjunction tested in that
// order in single precision, both ends inclusive, the last that holds winning.
int KirrovanAspect(const OrbArray& orbs, double lon1, double lon2);
// The palette colour index of a line of aspect `code` in mode `mode`, or -1
// when the mode draws no line for it.
int KirrovanLineColor(int mode, int code);

// What the drawing needs of the window.
struct KirrovanView {
    int lineMode = 0;
    // The window's outer size in twips (the strips' right end and the lower
    // name's row follow it).
    double outerWidth = 0, outerHeight = 0;
    // The lower name: the caption of the transit window's "2nd Person" box.
    QString secondName;
};

// Where the drawing left each body: the x of the centre of its glyph on the
// upper and the lower strip (twips), and whether it was drawn. Points not
// drawn (the excluded ones, or a point the ephemeris could not compute) have
// no glyph and no lines.
struct KirrovanGlyphs {
    std::array<double, kPointCount + 1> NatalGlyphX{}, SecondGlyphX{};
    std::array<bool, kPointCount + 1> natalDrawn{}, secondDrawn{};
    // False when SYNASTRY.ORB could not be read (told to the user): no lines.
    bool orbsRead = false;
};

// Draws the whole diagram on `s` from the chart cells and the options.
KirrovanGlyphs PaintKirrovan(Context& c, Surface& s, const KirrovanView& view);

} // namespace zen
