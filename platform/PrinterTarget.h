#pragma once
// Where a print goes: the default printer, or, on a system where no printer is
// set up, a PDF file in the program folder, whose path the caller tells the
// user.

#include <QString>

class QPrinter;

namespace zen {

// Points `printer` at the default printer and returns "". When no printer is
// set up, points it at the PDF file `pdfPath` instead and returns that path.
QString UseDefaultPrinter(QPrinter& printer, const QString& pdfPath);

} // namespace zen
