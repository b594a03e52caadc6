#pragma once
// Where a print goes: the default printer, or, on a system where no printer is
// set up, a PDF file in the program folder, whose path the caller tells the
// user.

#include <QString>

class QPrinter;

namespace zen {

// Whether a default printer is set up on this system.
bool DefaultPrinterSetUp();

// Points `printer` at the default printer and returns "". When no printer is
// set up (`printerSetUp` false), points it at the PDF file `pdfPath` instead
// and returns that path.
QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath,
                          bool printerSetUp = DefaultPrinterSetUp());

} // namespace zen
