/*
 * Writes the degree labels around the dial, for window and printer alike. DialLabelsOn picks the
 * style: twelve sector cusps through the wheel's table writer, or eighteen two-digit tick numbers
 * written digit by digit. A DialLabelTarget carries what differs between the two outputs, so both
 * share one path. Cusp labels read HouseCusp from the dial's ring, which must be filled
 * beforehand.
 */
#include "dial90/dialrim.h"

#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "dial90/dialframe.h"
#include "wheels/bodies.h"
#include "wheels/surface.h"

#include <algorithm>
#include <cmath>

namespace zen {

const DialLabelTarget kWindowDialLabels{&kWindowCuspLabels, kOptionDialTickLabelSize,
                                        kOptionWindowCuspDegreeColour, 3, false};
const DialLabelTarget kPrinterDialLabels{&kPrinterCuspLabels, kOptionWindowCuspDegreeSize,
                                         kOptionWindowCuspDegreeColour, 6, true};

namespace {

// The tens digit's point of each tick label, by v / 5: window x, y, printer x, y.
constexpr int kTickPoints[18][4] = {
    {-2, 220, -5, 220},       {-79, 207, -83, 208},     {-147, 170, -150, 172},
    {-196, 112, -202, 112},   {-224, 42, -228, 43},     {-224, -37, -228, -35},
    {-196, -108, -202, -104}, {-147, -165, -152, -162}, {-79, -204, -82, -200},
    {-2, -216, -5, -212},     {73, -204, 70, -200},     {140, -165, 138, -162},
    {190, -108, 190, -104},   {217, -36, 216, -35},     {217, 40, 218, 43},
    {190, 111, 192, 112},     {140, 170, 142, 172},     {73, 207, 72, 208},
};

void MoveTo(Surface& s, double x, double y) {
    s.CurrentX = float(x);
    s.CurrentY = float(y);
}

void TickLabels(Context& c, Surface& s, const DialLabelTarget& t) {
    // 0 at the top, then clockwise: 85, 80 .. 5.
    for (int k = 0; k < 18; ++k) {
        const int v = k == 0 ? 0 : 90 - 5 * k;
        s.SetFontSize(c.chart.Option(t.tickSize));
        s.SetForeColor(PaletteColor(c.chart.Option(t.tickColour)));
        // The digit writers get no number as an argument; DigitValue must hold it before either of
        // them is called.
        c.wheel.DigitValue = v;
        const QPointF p = DialTickLabelPoint(v, t.printer);
        MoveTo(s, p.x(), p.y());
        t.printer ? PrintBoldTensDigit(c, s) : DrawBoldTensDigit(c, s);
        // The units digit follows at the designed step, or at the tens
        // digit's width where the window is too small for the step.
        s.SetFontBold(true);
        // Measured with bold on, to match the bold digit writers; with a step of 3 and a width of
        // 4 the units digit starts 4 to the right.
        const double tensWidth = std::fabs(s.TextWidth(QString(QChar(u'0' + v / 10))));
        s.SetFontBold(false);
        MoveTo(s, p.x() + std::max(t.unitsStep, tensWidth), p.y());
        t.printer ? PrintBoldUnitsDigit(c, s) : DrawBoldUnitsDigit(c, s);
    }
}

} // namespace

QPointF DialTickLabelPoint(int v, bool printer) {
    // This also keeps v / 5 within the table's rows 0 to 17; 45, for instance, takes row 9, the
    // point (-2, -216) in the window.
    if (v < 0 || v > 85 || v % 5 != 0)
        return {};
    const int* p = kTickPoints[v / 5];
    return printer ? QPointF(p[2], p[3]) : QPointF(p[0], p[1]);
}

void DialLabelsOn(Context& c, Surface& s, const DialLabelTarget& t) {
    if (!DialSectorStyle(c)) {
        TickLabels(c, s, t);
        return;
    }
    for (int i = 1; i <= 12; ++i)
        WriteTableCuspLabel(c, s, *t.sectorLabels, i, c.dial.DialRing.HouseCusp[i]);
}

void DrawDialLabels(Context& c, Surface& s) { DialLabelsOn(c, s, kWindowDialLabels); }
void PrintDialLabels(Context& c, Surface& s) { DialLabelsOn(c, s, kPrinterDialLabels); }

} // namespace zen
