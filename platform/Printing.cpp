/*
 * Lays out and prints pages of text lines on a QPrinter, working in inches and converting to
 * device dots only when drawing. PrintTextPages opens the painter, takes the scale from
 * SetPrinterInches, and gets its spacing from TextLinePitch and its sheet capacity from
 * LinesPerSheet. LinesPerSheet derives from the same pitch, so both must be given the same font
 * and pageLines.
 */
#include "platform/Printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zen {

PrinterInches SetPrinterInches(QPrinter& printer, QPainter& painter) {
    // The default system: Qt's printer painter starts at the top-left corner of
    // the printable area, in dots; a full-page printer starts at the paper's
    // corner instead, so the origin is moved onto the printable area.
    painter.resetTransform();
    painter.setViewTransformEnabled(false);
    painter.setWorldMatrixEnabled(true);
    if (printer.fullPage())
        painter.translate(printer.pageRect(QPrinter::DevicePixel).topLeft());
    PrinterInches scale;
    scale.dotsPerInchX = printer.logicalDpiX();
    scale.dotsPerInchY = printer.logicalDpiY();
    return scale;
}

QFont PrinterTextFont(int points) {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(points);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

double TextLinePitch(QPrinter& printer, const QFont& font, long pageLines) {
    const QFontMetricsF metrics(font, &printer);
    const double fontInches = metrics.height() / printer.logicalDpiY();
    if (pageLines <= 0)
        return fontInches;
    const double sheetInches = printer.pageRect(QPrinter::Inch).height();
    // For 12 points the floor is 0.8 * 12 / 72 = 0.133 inch. On 11 printable inches, 66 lines ask
    // for 0.167 and may have it, while 100 lines ask for 0.11 and are held at 0.133, which gives
    // 82 lines a sheet. The font must be sized in points: pointSizeF is -1 for one sized in
    // pixels.
    const double leastInches = 0.8 * font.pointSizeF() / 72;
    return std::max(std::min(fontInches, sheetInches / double(pageLines)), leastInches);
}

long LinesPerSheet(QPrinter& printer, const QFont& font, long pageLines) {
    const double lineInches = TextLinePitch(printer, font, pageLines);
    const double pageInches = printer.pageRect(QPrinter::Inch).height();
    // The small addition absorbs rounding: a quotient a hair under 66 would otherwise floor to 65
    // and push the last line onto another sheet.
    return std::max(1L, static_cast<long>(std::floor(pageInches / lineInches + 1e-9)));
}

bool PrintTextPages(QPrinter& printer, const QList<QStringList>& pages, const QFont& font,
                    long pageLines) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PrinterInches inch = SetPrinterInches(printer, painter);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double lineInches = TextLinePitch(printer, font, pageLines);
    const long perSheet = LinesPerSheet(printer, font, pageLines);
    // A pitch below the font's height keeps each line inside its own band:
    // the baseline moves up with the band.
    const double baseline =
        metrics.ascent() * std::min(1.0, inch.ToDevice(0, lineInches).y() / metrics.height());

    bool ok = true;
    for (qsizetype p = 0; p < pages.size() && ok; ++p) {
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second page on.
        if (p > 0)
            ok = printer.newPage();
        long onSheet = 0;
        for (qsizetype r = 0; r < pages[p].size() && ok; ++r) {
            // Tested before a line is placed, not after, so a page of exactly perSheet lines
            // leaves no blank sheet behind it.
            if (onSheet == perSheet) {
                ok = printer.newPage();
                onSheet = 0;
            }
            if (!pages[p][r].isEmpty())
                painter.drawText(inch.ToDevice(0, double(onSheet) * lineInches) +
                                     QPointF(0, baseline),
                                 pages[p][r]);
            ++onSheet;
        }
    }
    // end() stands first so that it runs even when a new page has failed.
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

} // namespace zen
