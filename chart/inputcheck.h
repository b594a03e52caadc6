#pragma once
// Checks of the two entry windows' fields and the readers that copy them into
// the natal and diurnal input cells. Each failing group of fields shows its
// own message; the checks only ever set InputErrorFlag to 1.

#include <QString>

namespace zen {
struct Context;

void CheckInputComplete(Context& c);
void CheckHighLatitude(Context& c);
void CheckNatalRanges(Context& c);
void CheckDiurnalRanges(Context& c);
void ReportNatalInputError(Context& c);
void ReportDiurnalInputError(Context& c);
void ReadNatalInput(Context& c);
void ReadDiurnalInput(Context& c);

// The three date texts joined with "/" in the regional date order.
QString JoinDate(const Context& c, const QString& month, const QString& day, const QString& year);
} // namespace zen
