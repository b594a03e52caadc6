#pragma once
// The wheel's two fixed tables of the program folder: the cusp-label points
// (HCDATA.DAT into CuspLabelPos, 121 entries) and the outer ring's glyph radius
// per whole degree (RADIUS.DAT into RadiusByDegree, 361 entries). Both files
// hold whole numbers separated by commas, blanks or line ends; the dial uses
// the same tables.

#include <QStringList>

namespace zen {
struct Context;

// Reads both tables from entry 0 on, as many numbers as each file holds (up
// to the table's size); entries past the last number read stay 0. Returns the
// names of the files that could not be read ("HCDATA.DAT", "RADIUS.DAT"),
// including a file whose numbers do not fit a 16-bit cell; the reading of
// such a file stops at that number.
QStringList LoadWheelTables(Context& c);

} // namespace zen
