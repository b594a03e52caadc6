/*
 * Paints the whole dial on a Surface by running a fixed sequence of steps: frame, sector numbers,
 * labels, bodies, headers. PaintDialWindow and PaintDialPrinter differ in scale, options and
 * steps, and share DrawRings for the ring passes. DialHasInnerRing decides the frame, the sector
 * numbers and whether a second pass runs. The steps share the surface's font and colour and the
 * context's cells, so each font choice and computation must stay ahead of the step that uses it.
 */
#include "dial90/dialpaint.h"

#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "dial90/dialbodies.h"
#include "dial90/dialframe.h"
#include "dial90/dialplacement.h"
#include "dial90/dialrim.h"
#include "wheels/headers.h"
#include "wheels/surface.h"
#include "wheels/wheelpaint.h"

#include <cmath>

namespace zen {

namespace {

const QString kDialFace = QStringLiteral("Quorvexd");

void Run(const DialStep& step, Context& c, Surface& s) {
    // Calling an empty std::function throws std::bad_function_call; this test is what lets a
    // caller leave steps unset.
    if (step)
        step(c, s);
}

// The natal ring, then on the two-ring dial the inner ring.
void DrawRings(Context& c, Surface& s, const DialSteps& steps, const DialStep& body) {
    DialState& d = c.dial;
    DialBodyDrawers drawers;
    drawers.drawBody = [&](Context& cx) { Run(body, cx, s); };
    // The placement picks drawBody or printBody by PrintingDial. With the same routine in both,
    // the step chosen by the caller is drawn whatever that flag holds.
    drawers.printBody = drawers.drawBody;
    if (steps.setCaption)
        drawers.setCaption = [&](Context&, const QString& caption) { steps.setCaption(caption); };
    // The natal pass must come first, because it resets the count of hidden entries that the inner
    // pass adds to. The body figure reads this flag too, and moves its radius when it is not 1.
    d.DialOuterPass = 1;
    PlaceDialRingBodies(c, drawers);
    if (d.DialHasInnerRing != 0) {
        d.DialOuterPass = 0;
        PlaceDialRingBodies(c, drawers);
    }
}

} // namespace

int DialWindowRadius() { return int(std::nearbyint(225 / (768.0 / 1024.0))); }

void DrawDialHeader(Context& c, Surface& s) {
    DrawHeaderBlocks(c, s, c.dial.DialHeader1, c.dial.DialHeader2, kDialFace);
}

void PrintDialHeader(Context& c, Surface& s) {
    PrintHeaderBlocks(c, s, c.dial.DialHeader1, c.dial.DialHeader2, kDialFace);
}

void PaintDialWindow(Context& c, Surface& s, const DialSteps& steps) {
    DialState& d = c.dial;
    const ChartState& o = c.chart;
    const double r = d.DialStartScale;
    const double k = 768.0 / 1024.0;
    const Rgb background = d.DialHalfPagePrint == 1
                               ? PaletteColor(15)
                               : PaletteColor(o.Option(kOptionWindowBackground));
    s.Clear(background);
    // With DialStartScale at 300, x runs from -300 to 300 and y from 225 at the top to -225, which
    // leaves 8 units beyond the rim at 217. The caller must have set DialStartScale; it is only
    // read here.
    s.Scale(-r, k * r, r, -k * r);
    s.SetForeColor(PaletteColor(0));
    s.SetFontBold(false);

    Run(d.DialHasInnerRing != 0 ? steps.drawDualFrame : steps.drawSingleFrame, c, s);
    s.SetFontName(kDialFace);
    s.SetFontSize(o.Option(kOptionWindowCuspDegreeSize));
    if (d.DialHasInnerRing != 0)
        Run(steps.drawSectorNumbers, c, s);

    // The ring passes need the house sizes in DialRing and do not call this themselves.
    ComputeDialHouseSizes(c);
    Run(steps.drawLabels, c, s);

    // The label step may leave another face or size selected, while the body figures expect this
    // face to be set already.
    s.SetFontName(kDialFace);
    s.SetFontSize(o.Option(kOptionWindowBodyGlyphSize));
    SetTextSteps(c, s, kOptionWindowTextSteps);
    DrawRings(c, s, steps, steps.drawBody);

    Run(steps.drawHeader, c, s);
}

void PaintDialPrinter(Context& c, Surface& s, const DialSteps& steps) {
    DialState& d = c.dial;
    const ChartState& o = c.chart;
    // This replaces the scale PaintDialWindow reads and is not put back, so a later window
    // painting needs its own value set again.
    d.DialStartScale = kPrintedDialRadius;
    // At 265 the box runs from about -251.1 to 251.1 across and from 260.8 down to -366.9, so the
    // dial's centre lies above the middle of the page.
    const double r = kPrintedDialRadius;
    s.SetForeColor(PaletteColor(0));
    // The page's box is 1.25 times as high as wide, a letter sheet's shape;
    // on any other sheet it is widened to the sheet's shape, so that circles
    // print round.
    s.ScaleKeepingShape(-0.9475 * r, 0.9475 * (1.25 * r - 56), 0.9475 * r,
                        0.9475 * (-1.25 * r - 56));

    Run(d.DialHasInnerRing != 0 ? steps.printDualFrame : steps.printSingleFrame, c, s);
    s.SetFontName(kDialFace);
    s.SetFontSize(o.Option(kOptionPrinterCuspDegreeSize));
    s.SetFontBold(false);
    if (d.DialHasInnerRing == 1)
        Run(steps.printSectorNumbers, c, s);

    ComputeDialHouseSizes(c);
    Run(steps.printLabels, c, s);

    s.SetFontName(kDialFace);
    s.SetFontSize(o.Option(kOptionPrinterBodyGlyphSize));
    SetTextSteps(c, s, kOptionPrinterTextSteps);
    DrawRings(c, s, steps, steps.printBody);

    Run(steps.printHeader, c, s);
}

// With setCaption left empty the caption is still built by each ring pass and can be read from
// DialCaption.
DialSteps ProgramDialSteps() {
    DialSteps steps;
    steps.drawSingleFrame = [](Context& c, Surface& s) { DrawSingleDialFrame(c, s); };
    steps.drawDualFrame = [](Context& c, Surface& s) { DrawDualDialFrame(c, s); };
    steps.printSingleFrame = [](Context& c, Surface& s) { PrintSingleDialFrame(c, s); };
    steps.printDualFrame = [](Context& c, Surface& s) { PrintDualDialFrame(c, s); };
    steps.drawSectorNumbers = [](Context& c, Surface& s) { DrawSectorNumbers(c, s); };
    steps.printSectorNumbers = [](Context& c, Surface& s) { PrintSectorNumbers(c, s); };
    steps.drawLabels = [](Context& c, Surface& s) { DrawDialLabels(c, s); };
    steps.printLabels = [](Context& c, Surface& s) { PrintDialLabels(c, s); };
    steps.drawBody = [](Context& c, Surface& s) { DrawDialBody(c, s); };
    steps.printBody = [](Context& c, Surface& s) { PrintDialBody(c, s); };
    steps.drawHeader = [](Context& c, Surface& s) { DrawDialHeader(c, s); };
    steps.printHeader = [](Context& c, Surface& s) { PrintDialHeader(c, s); };
    return steps;
}

} // namespace zen
