#pragma once
// The fixed line work of a chart wheel: the rings and the house division
// lines (spokes), and on the dual wheel the house numbers 1..12 in the band
// around the hub.
//
// Single wheel: rim 217 and inner ring 120, spokes from 120 to 217 at the
// equal-house angles 0, 30 .. 330 (American style) or at the true cusps'
// distances from the Ascendant, which stands at 180 (European style). Dual
// wheel: rings 217, 138, 62 and 40, twelve equal sectors whatever the style;
// on the window the spokes are pie outlines from the centre and a disc hides
// them inside 40, on the printer they are lines from 40 to 217.
//
// Spokes drawn as lines have the y of each end multiplied by 0.9875 on the
// window and 0.9475 on the printer; circles and pie outlines are drawn true.
// Every routine draws on the Surface given, in the wheel's logical scale.

#include "wheels/surface.h"

#include <vector>

namespace zen {
struct Context;
class Surface;

// Window or printer: option numbers of the colours and the spoke y-factor.
struct FrameTarget {
    int ringColour;  // 101 / 115
    int spokeColour; // 102 / 116 (window: black during a half-page print)
    double yFactor;  // 0.9875 / 0.9475
    bool printer;
};
extern const FrameTarget kWindowFrame, kPrinterFrame;

// The spoke angles of the single wheel, house 1 first (degrees, 0 <= a < 360).
std::vector<double> SingleFrameSpokeAngles(const Context& c);

// Pieces of the frames for pictures drawn on the wheel's geometry (the
// dial): a straight spoke at `degrees` from radius r1 to r2 with the y of both
// ends multiplied by yFactor; the twelve equal spokes of the American single
// wheel (0, 30 .. 330, from 120 to 217); the dual wheel's window frame with
// the half-page colours chosen by `halfPagePrint`.
void FrameSpoke(Surface& s, double degrees, double r1, double r2, double yFactor, Rgb colour);
void EqualSingleSpokes(const Context& c, Surface& s, double yFactor, Rgb colour);
void DrawDualFrameOn(Context& c, Surface& s, bool halfPagePrint);

void DrawSingleFrame(Context& c, Surface& s);
void PrintSingleFrame(Context& c, Surface& s);
void DrawDualFrame(Context& c, Surface& s);
void PrintDualFrame(Context& c, Surface& s);

// The house numbers of the dual wheel in the current face and size, one
// character at a time at fixed points between radius 40 and 62, the same on
// both targets, in the foreground colour black.
void DrawHouseNumbers(Context& c, Surface& s);
void PrintHouseNumbers(Context& c, Surface& s);

} // namespace zen
