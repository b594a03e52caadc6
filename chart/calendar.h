#pragma once
// Calendar dates and Julian day numbers, both ways, on the Gregorian calendar
// for every date (before the reform of 1582 too, as the ephemeris takes them),
// and the Julian day number and time of day of the transit moment.

namespace zen {
struct ChartContext;

// For the transit or second-person run (ChartKind not 0): TransitDayFraction
// = the diurnal time in Universal Time as a fraction of a day, not reduced
// (it may be negative or exceed 1), and TransitDayNumber = the Julian day
// number of the diurnal date. With ChartKind 0 nothing changes.
void ComputeJulianDay(ChartContext& c);

// JulianDayNumber = the Julian day number (the day beginning at noon) of the
// date JdnYear, JdnMonth, JdnDay. A month outside 1..12 or a day past the
// month's end counts on into the following months.
void DateToJulianDayNumber(ChartContext& c);

// DateText = the calendar date of the day number Int(JulianDay + 0.5): month
// and day as two digits, the year as four characters (a blank before a year
// below 1000), joined by "/" in RegionalDateOrder; leading blanks removed.
void JulianDayToDateText(ChartContext& c);

} // namespace zen
