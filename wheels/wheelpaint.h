#pragma once
// The drawing routine of the chart wheel, on the window's kept image or on
// the printer page: the logical scale, background and colours, then the
// frame, the hub house numbers, the house sizes, the cusp labels and
// intercepted signs, one placement pass per ring with its body figures, the
// aspect lines, the header blocks and, on paper, the printed aspect grid.
//
// The steps are the routines of the frame, cusp-label, body, aspect-line and
// aspect-grid units; WheelSteps names each call site, so that a test can
// record the order of the steps.

#include <functional>

namespace zen {
struct Context;
class Surface;

// One drawing step on a surface.
using WheelStep = std::function<void(Context&, Surface&)>;

struct WheelSteps {
    WheelStep drawSingleFrame, drawDualFrame, printSingleFrame, printDualFrame;
    WheelStep drawHouseNumbers, printHouseNumbers;
    WheelStep drawCuspLabels, printCuspLabels, drawInterceptedSigns;
    // The figure of one placed body (glyph, position column, retrograde mark).
    WheelStep drawBody, printBody;
    // Aspect lines between the rings' display angles (window or printer,
    // by PrintingWheel) and the printed aspect grid below the wheel.
    WheelStep drawAspectLines, printAspectGrid;
    // The header blocks.
    WheelStep drawHeader, printHeader;
};

// The program's drawing steps. An empty step is skipped.
WheelSteps ProgramWheelSteps();

// Logical scale of the wheel window for radius R = WheelStartScale: x from
// -R to R, y from 0.75 R at the top to -0.75 R at the bottom.
void SetWheelWindowScale(Context& c, Surface& s);
// Logical scale of the printed page for WheelStartScale: x from -0.9475 R to
// 0.9475 R, y from 0.9475 (1.25 R - 56) at the top to 0.9475 (-1.25 R - 56),
// on a sheet of another shape than 1.25 widened about that box's middle to
// the sheet's shape (Surface::ScaleKeepingShape), so that circles stay round.
void SetWheelPrinterScale(Context& c, Surface& s);

// R of the printed wheel: 272 for a European single wheel, 265 otherwise.
int PrintedWheelRadius(const Context& c);

// The text steps beside each body, measured on `s` in the body-glyph face
// and size in force: GlyphStepX/Y from the probe glyph (code 236), DigitStepX/Y
// from "0", plus options first..first + 3 (60 on the window, 64 on paper).
void SetTextSteps(Context& c, Surface& s, int firstOption);

// The whole wheel on the window's image (PrintingWheel 0): cleared in the
// background colour (option 100, white while HalfPagePrint is 1).
void PaintWheelWindow(Context& c, Surface& s, const WheelSteps& steps);
// The whole wheel on the printer page (PrintingWheel 1); sets
// WheelStartScale to the printed radius. The page is neither started nor
// ended here.
void PaintWheelPrinter(Context& c, Surface& s, const WheelSteps& steps);

// A ChartStyle other than 0 or 1 is read as 0 (American).
int NormalChartStyle(int style);

} // namespace zen
