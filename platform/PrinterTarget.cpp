/*
 * Picks where a print goes and sets the QPrinter up for it. UseDefaultPrinter takes the system's
 * default printer when it may and one exists; otherwise it asks NewPrintFilePath for a free name
 * and switches to PDF output. NewPrintFilePath only looks at the folder and reserves nothing, so
 * two calls give the same path until the first file exists.
 */
#include "platform/PrinterTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>

namespace zen {

bool DefaultPrinterSetUp() { return !QPrinterInfo::defaultPrinter().isNull(); }

QString NewPrintFilePath(const QString& pdfPath) {
    const QFileInfo info(pdfPath);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QDir dir = info.dir();
    // The plain name counts as print 1; numbers of more than nine digits are
    // no print numbers of ours.
    const QRegularExpression numbered(QStringLiteral("^") + QRegularExpression::escape(base) +
                                          QStringLiteral("([0-9]{0,9})") +
                                          QRegularExpression::escape(suffix) + u'$',
                                      QRegularExpression::CaseInsensitiveOption);
    long long highest = 0;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // Gaps are not filled: with WHEELS.PDF and WHEELS3.PDF present, highest ends at 3 and the new
    // print is WHEELS4.PDF.
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = numbered.match(entry);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).isEmpty() ? 1LL : m.captured(1).toLongLong());
    }
    // exists() follows links and is false for a dangling one, so links are tested separately.
    if (highest == 0 && !QFileInfo::exists(pdfPath) && !info.isSymLink())
        return pdfPath;
    for (long long n = std::max(highest, 1LL) + 1;; ++n) {
        const QString candidate = dir.filePath(base + QString::number(n) + suffix);
        const QFileInfo next(candidate);
        if (!next.exists() && !next.isSymLink())
            return candidate;
    }
}

QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath, bool printerSetUp) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The default printer is looked up again here, so one removed since printerSetUp was
    // determined leads to the PDF.
    if (printerSetUp && !info.isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(info.printerName());
        return QString();
    }
    const QString path = NewPrintFilePath(pdfPath);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return path;
}

} // namespace zen
