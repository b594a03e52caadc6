#include "platform/Printing.h"

#include <QPainter>
#include <QPrinter>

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

} // namespace zen
