#pragma once
// Checks of the two entry windows' fields and the readers that copy them into
// the natal and diurnal input cells. Each failing group of fields shows its
// own message; the checks only ever set InputErrorFlag to 1.

#include <QString>

namespace zen {
struct ChartContext;

// The highest year the entry windows take.
inline constexpr int kHighestEntryYear = 2099;

void CheckInputComplete(ChartContext& c);
void CheckHighLatitude(ChartContext& c);
void CheckNatalRanges(ChartContext& c);
void CheckDiurnalRanges(ChartContext& c);
void ReportNatalInputError(ChartContext& c);
void ReportDiurnalInputError(ChartContext& c);
void ReadNatalInput(ChartContext& c);
void ReadDiurnalInput(ChartContext& c);

// What a chart request checks and reads of the two entry windows, each field
// read once: CheckInputComplete, CheckHighLatitude, CheckNatalRanges and
// CheckDiurnalRanges in turn, then, when none of them failed,
// ReadNatalInput and ReadDiurnalInput. False when a check failed.
bool CheckAndReadInput(ChartContext& c);

// The numbers (as Val reads them) of an entry window's time and place fields
// and whether its A.M. button is chosen: what the chart driver computes the
// window's moment from.
struct MomentEntries {
    double hour = 0, minute = 0, lonDeg = 0, lonMin = 0, latDeg = 0, latMin = 0;
    bool am = false;
};
struct EntryMoments {
    MomentEntries natal, diurnal;
};
// CheckAndReadInput that also gives the two windows' moment fields as it
// read them, so that the driver does not read them again.
bool CheckAndReadInput(ChartContext& c, EntryMoments& moments);
// The diurnal window's moment fields, read from the window.
MomentEntries ReadDiurnalMomentEntries(const ChartContext& c);

// The checks of the transit window's time, zone and place alone (its
// completeness groups 3 to 6 and range groups 2 to 5), for a moment whose
// date comes from elsewhere; each failing group shows the diurnal message.
void CheckDiurnalMoment(ChartContext& c);

// The transit window's time and place as ReadDiurnalInput reads them and the
// driver turns them into ephemeris input, without writing any cell: the hour
// (12-hour clock) and minute as typed, A.M. chosen, the zone (hours, West
// positive), and the longitude and latitude in degrees, East and North
// positive.
struct DiurnalMoment {
    double hour = 0, minute = 0;
    bool am = false;
    float zone = 0;
    double longitude = 0, latitude = 0;
};
DiurnalMoment ReadDiurnalMoment(const ChartContext& c);

// The three date texts joined with "/" in the regional date order.
QString JoinDate(const ChartContext& c, const QString& month, const QString& day,
                 const QString& year);
} // namespace zen
