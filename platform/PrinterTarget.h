#pragma once
// Where a print goes: the default printer, or, on a system where no printer is
// set up, a new PDF file in the program folder, whose path the caller tells
// the user.

#include <QString>

class QPrinter;

namespace zen {

// Whether a default printer is set up on this system.
bool DefaultPrinterSetUp();

// The file a print to `pdfPath` (say ...\WHEELS.PDF) writes without replacing
// an earlier print: `pdfPath` itself while neither it nor a numbered print of
// the same name (WHEELS2.PDF, WHEELS3.PDF ...) is in its folder, otherwise the
// name numbered one above the highest there. Letter case is ignored in the
// comparison.
QString NewPrintFilePath(const QString& pdfPath);

// Points `printer` at the default printer and returns "". When no printer is
// set up (`printerSetUp` false), points it at a new PDF file named after
// `pdfPath` (NewPrintFilePath) instead and returns that file's path.
QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath,
                          bool printerSetUp = DefaultPrinterSetUp());

} // namespace zen
