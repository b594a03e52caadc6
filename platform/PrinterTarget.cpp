#include "platform/PrinterTarget.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zen {

bool DefaultPrinterSetUp() { return !QPrinterInfo::defaultPrinter().isNull(); }

QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath, bool printerSetUp) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (printerSetUp && !info.isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(info.printerName());
        return QString();
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return pdfPath;
}

} // namespace zen
