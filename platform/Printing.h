#pragma once
// The printer's inch scale. Print routines place their lines in inches on the
// page, as the printed layouts are designed, and draw them through Qt's
// printer painter.
//
// The painter itself is not scaled: a painter scaled to inches would also
// scale every font, so a 12-point line would come out 1200 times too large on
// a 1200-dpi printer. Positions are therefore converted to the painter's
// device coordinates by the returned scale, and fonts keep their point sizes.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QStringList>

class QPainter;
class QPrinter;

namespace zen {

// Page positions in inches, (0, 0) at the top-left corner of the printable
// area and y growing downward, in the painter's device coordinates (dots).
struct PrinterInches {
    double dotsPerInchX = 1;
    double dotsPerInchY = 1;
    QPointF ToDevice(double xInches, double yInches) const {
        return {xInches * dotsPerInchX, yInches * dotsPerInchY};
    }
    double ToInchesX(double dots) const { return dots / dotsPerInchX; }
    double ToInchesY(double dots) const { return dots / dotsPerInchY; }
};

// Returns the painter on `printer` to the printer's default coordinate system
// (origin at the top-left of the printable area, device dots, no transform)
// and gives the inch scale of that system. Call it before the font is set and
// the first line is printed.
PrinterInches SetPrinterInches(QPrinter& printer, QPainter& painter);

// The font of a text print: Courier New at `points`.
QFont PrinterTextFont(int points);

// The pitch of the lines of a text print, in inches. A print laid out in
// pages of `pageLines` lines (a report page, a page of the print preview)
// puts one page on one sheet: its lines advance by the printable height
// divided by `pageLines`, or by the font's line height when that is less. The
// pitch never falls below 0.8 of the font's point size, so that the lines of
// a page longer than any sheet do not run into one another; such a page goes
// on to further sheets. With `pageLines` 0 or less the lines advance by the
// font's line height.
double TextLinePitch(QPrinter& printer, const QFont& font, long pageLines = 0);

// How many lines of `font` one sheet of `printer` holds at that pitch (at
// least 1).
long LinesPerSheet(QPrinter& printer, const QFont& font, long pageLines = 0);

// Prints `pages` in `font`: each page on a new sheet, its lines one under the
// other at TextLinePitch from the top of the printable area, in the printer's
// inch scale (SetPrinterInches); a page longer than the sheet goes on to a new
// sheet. False when the printer could not be started or failed.
bool PrintTextPages(QPrinter& printer, const QList<QStringList>& pages, const QFont& font,
                    long pageLines = 0);

} // namespace zen
