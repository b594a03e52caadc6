#pragma once
// The fixed line work of the ninety-degree dial: its rings and either the
// twelve sector spokes or the degree scale around the rim, and on the
// natal-versus-transit dial in the sector style the sector numbers in the
// hub.
//
// Option 50 chooses the style: below 1 the sector style (spokes between the
// twelve sectors of 7.5 dial degrees, drawn as the wheel draws its equal
// houses), 1 or more the tick style (a tick from 212 to 217 at every dial
// degree p, a longer one from 207 to 217 at every fifth, at the angle
// 90 + 4p). The natal dial has the rings 217 and 120; the natal-versus-transit
// dial 217 and 138, and in the sector style also 62 and the hub 40 of the
// dual wheel. Ticks drawn as lines have the y of each end multiplied by the
// target's factor (0.9875 window, 0.9475 printer); circles are drawn true.
//
// Every routine draws on the Surface given, in the wheel's logical scale
// (centre at the origin, y upward), and reads DialHasInnerRing's choice from
// the routine called, DialHalfPagePrint and the options; it keeps no state.

namespace zen {
struct Context;
class Surface;

// Window or printer: option numbers of the colours, the tick y-factor.
struct DialFrameTarget {
    int ringColour;  // 101 / 115
    int minorColour; // 102 / 116: sector spokes and minor ticks
    int majorColour; // 122 / 116: major ticks
    double yFactor;  // 0.9875 / 0.9475
    bool printer;
};
extern const DialFrameTarget kWindowDialFrame, kPrinterDialFrame;

// Option 50 below 1 (or not a number): the sector style.
bool DialSectorStyle(const Context& c);

// The natal dial (one ring) and the natal-versus-transit dial (two rings)
// on the target `t` describes; the wrappers name the target.
void DialSingleFrameOn(Context& c, Surface& s, const DialFrameTarget& t);
void DialDualFrameOn(Context& c, Surface& s, const DialFrameTarget& t);
void DrawSingleDialFrame(Context& c, Surface& s);
void PrintSingleDialFrame(Context& c, Surface& s);
void DrawDualDialFrame(Context& c, Surface& s);
void PrintDualDialFrame(Context& c, Surface& s);

// The sector numbers: the dual wheel's house numbers in the face and size
// selected, in the sector style only (nothing in the tick style).
void DrawSectorNumbers(Context& c, Surface& s);
void PrintSectorNumbers(Context& c, Surface& s);

} // namespace zen
