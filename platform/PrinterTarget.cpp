#include "platform/PrinterTarget.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zen {

QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(info.printerName());
        return QString();
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return pdfPath;
}

} // namespace zen
