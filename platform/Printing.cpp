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

long LinesPerSheet(QPrinter& printer, const QFont& font) {
    const QFontMetricsF metrics(font, &printer);
    const double lineInches = metrics.height() / printer.logicalDpiY();
    const double pageInches = printer.pageRect(QPrinter::Inch).height();
    return std::max(1L, static_cast<long>(std::floor(pageInches / lineInches + 1e-9)));
}

bool PrintTextPages(QPrinter& printer, const QList<QStringList>& pages, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PrinterInches inch = SetPrinterInches(printer, painter);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double lineInches = inch.ToInchesY(metrics.height());
    const double pageInches = printer.pageRect(QPrinter::Inch).height();

    bool ok = true;
    for (qsizetype p = 0; p < pages.size() && ok; ++p) {
        if (p > 0)
            ok = printer.newPage();
        double y = 0;
        for (qsizetype r = 0; r < pages[p].size() && ok; ++r) {
            if (y > 0 && y + lineInches > pageInches + 1e-9) {
                ok = printer.newPage();
                y = 0;
            }
            if (!pages[p][r].isEmpty())
                painter.drawText(inch.ToDevice(0, y) + QPointF(0, metrics.ascent()), pages[p][r]);
            y += lineInches;
        }
    }
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

} // namespace zen
