/*
 * Paints a complete chart wheel on a Surface by running the caller's drawing steps in a fixed
 * order, with one painter for the window and one for the printer page. Each painter sets the scale
 * before anything is drawn in logical units, and the font before the steps that measure or write
 * text. Results pass between stages through the shared WheelState: text steps are measured before
 * the bodies are placed, and ring angles are stored before the aspect lines are drawn.
 */
#include "wheels/wheelpaint.h"

#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/aspectgrid.h"
#include "wheels/aspectlines.h"
#include "wheels/bodies.h"
#include "wheels/cusplabels.h"
#include "wheels/frame.h"
#include "wheels/glyphs.h"
#include "wheels/headers.h"
#include "wheels/placement.h"
#include "wheels/surface.h"

#include <cmath>

namespace zen {

namespace {

// Calling an empty std::function throws std::bad_function_call, so a step left unset is passed
// over here.
void Run(const WheelStep& step, Context& c, Surface& s) {
    if (step)
        step(c, s);
}

// The ring passes and the aspect lines, the same on both targets.
void DrawRings(Context& c, Surface& s, const WheelSteps& steps, const WheelStep& body) {
    WheelState& w = c.wheel;
    const int count = c.chart.PointCount;
    BodyDrawers drawers;
    // One callback serves both slots, because the caller has already chosen the window or printer
    // figure as `body`. It refers to `s` and `body`, so `drawers` must not outlive this call.
    drawers.drawBody = [&](Context& cx) { Run(body, cx, s); };
    drawers.printBody = drawers.drawBody;

    w.OuterRingPass = 1;
    PlaceRingBodies(c, drawers);
    // The first pass fills both rings, so a single wheel has equal outer and inner angles. The
    // copy must be made now, because a second pass reuses BodyAngle and BodyPlaced. Entries run
    // from 1; entry 0 is not touched.
    for (int i = 1; i <= count; ++i) {
        w.OuterRingAngle[i] = w.InnerRingAngle[i] = w.BodyAngle[i];
        w.OuterRingPlaced[i] = w.InnerRingPlaced[i] = w.BodyPlaced[i];
    }

    if (w.WheelMode != 0) {
        w.OuterRingPass = 0;
        PlaceRingBodies(c, drawers);
        // Only the inner ring is replaced; the outer ring keeps the angles of the first pass.
        for (int i = 1; i <= count; ++i) {
            w.InnerRingAngle[i] = w.BodyAngle[i];
            w.InnerRingPlaced[i] = w.BodyPlaced[i];
        }
        if (c.chart.Option(kOptionDualWheelAspectLines) != 0)
            Run(steps.drawAspectLines, c, s);
    } else if (c.chart.Option(kOptionSingleWheelAspectLines) == 1) {
        Run(steps.drawAspectLines, c, s);
    }
}

} // namespace

int NormalChartStyle(int style) { return style == 1 ? 1 : 0; }

int PrintedWheelRadius(const Context& c) {
    return NormalChartStyle(c.wheel.ChartStyle) != 0 && c.wheel.WheelKind == 1 ? 272 : 265;
}

// With R = 100 the box runs from (-100, 75) to (100, -75). On a 1024 by 768 image one unit is then
// 5.12 pixels along both axes, so circles are round at that 4:3 shape.
void SetWheelWindowScale(Context& c, Surface& s) {
    const double r = c.wheel.WheelStartScale;
    const double k = 768.0 / 1024.0;
    s.Scale(-r, k * r, r, -k * r);
}

void SetWheelPrinterScale(Context& c, Surface& s) {
    // With R = 272, x runs to 257.72 either side and y from 269.09 down to -375.21. The 56 puts
    // the wheel's centre above the middle of the page, leaving more room below it.
    const double r = c.wheel.WheelStartScale;
    // The page's box is 1.25 times as high as wide, a letter sheet's shape;
    // on any other sheet it is widened to the sheet's shape, so that circles
    // print round.
    s.ScaleKeepingShape(-0.9475 * r, 0.9475 * (1.25 * r - 56), 0.9475 * r,
                        0.9475 * (-1.25 * r - 56));
}

void SetTextSteps(Context& c, Surface& s, int first) {
    WheelState& w = c.wheel;
    const ChartState& o = c.chart;
    const QString probe = GlyphChar(236);
    const QString zero = QStringLiteral("0");
    // The font and scale must already be set, since both decide the measured size. Heights are
    // negative in a y-up scale, hence fabs before the option is added: a positive option then
    // always widens the step.
    w.GlyphStepX = StepCell(s.TextWidth(probe) + o.Option(first));
    w.DigitStepX = StepCell(s.TextWidth(zero) + o.Option(first + 1));
    w.GlyphStepY = StepCell(std::fabs(s.TextHeight(probe)) + o.Option(first + 2));
    w.DigitStepY = StepCell(std::fabs(s.TextHeight(zero)) + o.Option(first + 3));
}

void PaintWheelWindow(Context& c, Surface& s, const WheelSteps& steps) {
    WheelState& w = c.wheel;
    const ChartState& o = c.chart;
    w.ChartStyle = NormalChartStyle(w.ChartStyle);
    const Rgb background =
        w.HalfPagePrint == 1 ? PaletteColor(15) : PaletteColor(o.Option(kOptionWindowBackground));
    s.Clear(background);
    SetWheelWindowScale(c, s);
    s.SetForeColor(PaletteColor(0));
    s.SetFontBold(false);

    // Frame steps use the same surface, so the font is set again after them.
    Run(w.WheelMode == 0 ? steps.drawSingleFrame : steps.drawDualFrame, c, s);
    s.SetFontName(QStringLiteral("Quorvexa"));
    s.SetFontSize(o.Option(kOptionWindowCuspDegreeSize));
    if (w.WheelMode != 0)
        Run(steps.drawHouseNumbers, c, s);

    ComputeHouseSizes(c);
    Run(steps.drawCuspLabels, c, s);
    Run(steps.drawInterceptedSigns, c, s);

    s.SetFontName(QStringLiteral("Quorvexa"));
    s.SetFontSize(o.Option(kOptionWindowBodyGlyphSize));
    SetTextSteps(c, s, kOptionWindowTextSteps);
    DrawRings(c, s, steps, steps.drawBody);

    Run(steps.drawHeader, c, s);
}

void PaintWheelPrinter(Context& c, Surface& s, const WheelSteps& steps) {
    WheelState& w = c.wheel;
    const ChartState& o = c.chart;
    w.ChartStyle = NormalChartStyle(w.ChartStyle);
    // This must precede SetWheelPrinterScale, which reads it. The window's scale uses the same
    // field, so it needs its own radius again before the next window paint.
    w.WheelStartScale = PrintedWheelRadius(c);
    s.SetForeColor(PaletteColor(0));
    SetWheelPrinterScale(c, s);

    Run(w.WheelMode == 0 ? steps.printSingleFrame : steps.printDualFrame, c, s);
    s.SetFontName(QStringLiteral("Quorvexa"));
    s.SetFontSize(o.Option(kOptionPrinterCuspDegreeSize));
    s.SetFontBold(false);
    if (w.WheelMode == 1)
        Run(steps.printHouseNumbers, c, s);

    ComputeHouseSizes(c);
    Run(steps.printCuspLabels, c, s);
    Run(steps.drawInterceptedSigns, c, s);

    s.SetFontName(QStringLiteral("Quorvexa"));
    s.SetFontSize(o.Option(kOptionPrinterBodyGlyphSize));
    SetTextSteps(c, s, kOptionPrinterTextSteps);
    // Same ring passes as on the window, but with the printer's body figure.
    DrawRings(c, s, steps, steps.printBody);

    Run(steps.printHeader, c, s);
    if (o.Option(kOptionPrintAspectGrid) != 0)
        Run(steps.printAspectGrid, c, s);
}

WheelSteps ProgramWheelSteps() {
    WheelSteps steps;
    steps.drawSingleFrame = [](Context& c, Surface& s) { DrawSingleFrame(c, s); };
    steps.drawDualFrame = [](Context& c, Surface& s) { DrawDualFrame(c, s); };
    steps.printSingleFrame = [](Context& c, Surface& s) { PrintSingleFrame(c, s); };
    steps.printDualFrame = [](Context& c, Surface& s) { PrintDualFrame(c, s); };
    steps.drawHouseNumbers = [](Context& c, Surface& s) { DrawHouseNumbers(c, s); };
    steps.printHouseNumbers = [](Context& c, Surface& s) { PrintHouseNumbers(c, s); };
    steps.drawCuspLabels = [](Context& c, Surface& s) { DrawCuspLabels(c, s); };
    steps.printCuspLabels = [](Context& c, Surface& s) { PrintCuspLabels(c, s); };
    steps.drawInterceptedSigns = [](Context& c, Surface& s) { DrawInterceptedSigns(c, s); };
    steps.drawBody = [](Context& c, Surface& s) { DrawBody(c, s); };
    steps.printBody = [](Context& c, Surface& s) { PrintBody(c, s); };
    steps.drawAspectLines = [](Context& c, Surface& s) { DrawAspectLines(c, s); };
    steps.printAspectGrid = [](Context& c, Surface& s) { PrintAspectGrid(c, s); };
    steps.drawHeader = [](Context& c, Surface& s) { DrawHeader(c, s); };
    steps.printHeader = [](Context& c, Surface& s) { PrintHeader(c, s); };
    return steps;
}

} // namespace zen
