#pragma once
// The user's regional settings and the date texts built on them.
//
// The short-date order and the clock come from the user's locale: the order
// of day, month and year in its short date format gives 0 month/day/year,
// 1 day/month/year or 2 year/month/day; a time format without an AM/PM
// marker counts as the 24-hour clock (1), one with it as the 12-hour clock (0).
//
// Dates are written "dd mmm yyyy" with English short month names whatever the
// locale, so listings and files keep their columns everywhere ("05 Mar 1960").
// The reader takes such a text back, the year-first form "1960 Mar 05", or
// three numbers in the regional order ("3/5/1960" with order 0). All dates
// are Gregorian calendar dates; a year is taken as written (a two-digit year
// is a year of the first century). The names file's dates are of the years
// 1 to 9999 and carry no sign; a chart's date (as the entry windows join it
// and the calendar writes it) may be of any year, and a year before 1 keeps
// its minus sign when written ("15 Mar -0500").

#include <QString>

class QLocale;

namespace zen {

// Where the regional date order and clock come from.
struct RegionalSource {
    int iDate = 0; // 0 month/day/year, 1 day/month/year, 2 year/month/day
    int iTime = 0; // 1: 24-hour clock text
};

// A calendar date as three numbers.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The settings of a locale's short date and time formats (Qt format strings;
// quoted text is skipped). An order that cannot be told gives 0.
RegionalSource RegionalFromFormats(const QString& shortDateFormat, const QString& shortTimeFormat);
RegionalSource RegionalFromLocale(const QLocale& locale);
// The settings of the user's locale (QLocale::system()).
RegionalSource SystemRegionalSource();

// English short month name of month 1..12 ("Jan" .. "Dec"); empty otherwise.
QString ShortMonthName(int month);

// "dd mmm yyyy": two-digit day, English short month name, four-digit year,
// after a minus sign for a negative year ("15 Mar -0500").
QString FormatDayMonthYear(int year, int month, int day);

// Reads a date text: day, month name and year ("12 May 1959"), year, month
// name and day ("1959 May 12"), or three numbers in the order `dateOrder`
// (2 year/month/day, 1 day/month/year, any other month/day/year). The parts
// may be separated by blanks, "/", "-", "." or ","; month names are the
// English short or full names in any letter case. The year lies from 1 to
// 9999 and "-" only separates (the names file's rule). False, with `date`
// unchanged, when the text is not a valid date.
bool ReadDateText(const QString& text, int dateOrder, DateParts& date);
// The same for a chart's date text: a "-" that begins the year (at the start
// of the text or after a separator, before a digit) is its sign
// ("3/15/-500", "-500/3/15", "15 Mar -0500"), and the year may be 0, negative
// or beyond 9999. A sign before the day or the month makes the text no date.
bool ReadChartDateText(const QString& text, int dateOrder, DateParts& date);

// The date of `text` (as ReadDateText reads it) written "dd mmm yyyy"; a text
// that is not a date comes back unchanged.
QString FormatDateText(const QString& text, int dateOrder);
// The same through ReadChartDateText: the year keeps its sign.
QString FormatChartDateText(const QString& text, int dateOrder);

} // namespace zen
