#pragma once
// The drawing routine of the ninety-degree dial, on the window's kept image
// or on the printer page: the logical scale, background and colour, the
// frame (one ring or two, sector spokes or degree ticks), the sector
// numbers of the two-ring dial, the rim labels, one placement pass per ring
// with its body figures, and the header blocks. The ring placement sets the
// window's caption ("Planets not displayed = n").
//
// DialSteps names each call site, so that a test can record the order of
// the steps.

#include <QString>
#include <functional>

namespace zen {
struct Context;
class Surface;

using DialStep = std::function<void(Context&, Surface&)>;

struct DialSteps {
    DialStep drawSingleFrame, drawDualFrame, printSingleFrame, printDualFrame;
    DialStep drawSectorNumbers, printSectorNumbers;
    DialStep drawLabels, printLabels;
    // The figure of one placed list entry.
    DialStep drawBody, printBody;
    DialStep drawHeader, printHeader;
    // Receives the caption after each ring pass.
    std::function<void(const QString&)> setCaption;
};

// The program's drawing steps (no caption setter). An empty step is skipped.
DialSteps ProgramDialSteps();

// The dial window's radius value for its logical extent of 1024 by 768: 300.
int DialWindowRadius();
// The printed dial's radius: 265.
inline constexpr int kPrintedDialRadius = 265;

// The header blocks DialHeader1 and DialHeader2, in the face Quorvexd, at
// the wheel's places, sizes and colours.
void DrawDialHeader(Context& c, Surface& s);
void PrintDialHeader(Context& c, Surface& s);

// The whole dial on the window's image (PrintingDial 0), cleared in the
// background colour (option 100, white while DialHalfPagePrint is 1).
void PaintDialWindow(Context& c, Surface& s, const DialSteps& steps);
// The whole dial on the printer page (PrintingDial 1); sets DialStartScale
// to 265 and the wheel's printed page scale, kept round on any sheet. The
// page is neither started nor ended here.
void PaintDialPrinter(Context& c, Surface& s, const DialSteps& steps);

} // namespace zen
