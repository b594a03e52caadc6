#pragma once
// The daily transit interpretations: for the day that TransitDayNumber names
// (a Julian day number), the interpretation texts of the aspects that the
// transiting points 1..12 make to the natal points 1..15, with a note for
// each retrograde planet, read from RETRO.TXT and the twelve *_TR.TXT files of
// the program folder. The hour, minute, zone and place of the day come from
// the transit entry window as it stands, read and checked the way the chart
// computation reads and checks them, once for each listing run (the window
// cannot change while a report lists its days); the aspects use the orbs of
// NAT2TRAN.ORB, read for every day listed.
//
// An entry of these files is a heading line, the body lines after it and the
// first empty line (a line with no characters at all), which ends it. A line
// matches a key when, without its leading blanks, it equals the key without
// regard to letter case; trailing blanks count. In the *_TR.TXT files ten
// empty lines in a row end a search; RETRO.TXT has no such limit. The files
// are read once and searched in memory; a file that changed on disk is read
// again before its next lookup.
//
// Every listed day advances TransitDayNumber by 1, so successive calls walk
// forward through the calendar. A day that cannot be listed (a transit-window
// field failing its check, NAT2TRAN.ORB missing or unreadable, a body the
// ephemeris cannot compute) has been reported to the user, writes nothing and
// leaves TransitDayNumber as it was.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace zen {
struct Context;

// The aspect codes whose entries the listing looks up, in no particular order
// (conjunction, sextile, square, trine, opposition, semi-sextile,
// semi-square, sesquisquare, quincunx).
inline constexpr std::array<int, 9> kTransitInterpAspectCodes{2, 3, 4, 5, 6, 8, 9, 10, 11};
// Transiting points with a file of their own (1 Sun .. 12 South Node) and the
// natal points they are tested against.
inline constexpr int kTransitFilePoints = 12;
inline constexpr int kTransitNatalPoints = 15;

// The file of transiting point `point` ("SUN_TR.TXT" .. "SN_TR.TXT"); empty
// for the points without one (13 to 16).
QString TransitFileName(int point);
// "RETRO.TXT".
QString RetroFileName();

// The key of an aspect entry: the transiting point's name without trailing
// blanks, a blank, the aspect word without trailing blanks, a blank and the
// natal point's name as it stands ("SUN square MC " keeps its blank). Names
// from the shared tables PointNames and AspectNames.
QString TransitAspectKey(const Context& c, int transiting, int code, int natal);
// The key of a retrograde note: "MERCURY Retrograde".
QString RetrogradeKey(const Context& c, int point);

// The lookup rule on the lines of one file, searched from the top: true and
// the entry's body lines (as they stand) when a heading matches `key`.
// `tenEmptyLinesEnd`: the *_TR.TXT rule (true) or RETRO.TXT's (false).
bool FindTransitEntry(const QStringList& lines, const QString& key, bool tenEmptyLinesEnd,
                      QStringList& body);

// The same rule on the program-folder file `fileName` ("SUN_TR.TXT"), through
// the in-memory copy, which is compared with the file on disk once for each
// listing run (a data-window day, a report day, a whole report body). False when the file is
// missing, unreadable or holds no such heading.
bool LookUpTransitEntry(Context& c, const QString& fileName, const QString& key, QStringList& body);

// The checks of the transit entry window's time, zone and place, with the
// transit window's message for a failing group. True when they pass.
bool CheckTransitMoment(Context& c);

// The data window's day: blank line, title line, blank line, date line,
// blank line, the entries (each followed by a blank line), "     No aspects
// today." when the day has no aspect, blank line; appended with AddDataLine
// between the caller's NewDataPage and ShowDataPage. Shows the data window's
// More menu. A text file the day's lookups found missing or unreadable is
// named in one message after the day (ShowUnreadFiles). False when the day
// could not be listed (reported).
bool ListTransitInterpsDay(Context& c);

// The transit report's day: blank line, date line, blank line, the entries,
// or "     No aspects today." and a blank line; appended to the report store
// with AddReportLine after whatever it holds. A text file the lookups found
// missing or unreadable is noted in ReportUnreadFiles, which the report
// command names once when the report is shown. False when the day could not
// be listed (reported).
bool AddTransitReportDay(Context& c);

// The transit report's body: `days` days from TransitDayNumber on, each
// listed as AddTransitReportDay lists it, in one listing run.
// `afterDay(done, days)` runs after each listed day (the caller draws its
// progress bar there, painted at once: no events are processed while the
// report is built). Stops at the first day that cannot be listed. Returns
// the number of days listed.
int AddTransitReportDays(Context& c, int days,
                         const std::function<void(int done, int total)>& afterDay = {});

// The data window's More commands. Forward: NewDataPage, the day that
// TransitDayNumber names, ShowDataPage, under the hourglass. Backward: the
// day before the one shown (TransitDayNumber lowered by 2 first), the same
// way. When the transit window's fields fail their checks, or the day cannot
// be listed (a body the ephemeris cannot compute), the message is shown and
// the page, its More menu and TransitDayNumber stay as they were.
void TransitInterpsForward(Context& c);
void TransitInterpsBackward(Context& c);

// The calendar date of TransitDayNumber (Gregorian, as the date texts show it).
void TransitDayDate(Context& c, int& year, int& month, int& day);
// TransitDayNumber from a typed month, day and year (numbers beyond the
// calendar's ranges run on into the next or previous months). False, with
// TransitDayNumber unchanged, when a field holds no number.
bool SetTransitDayFromFields(Context& c, const QString& month, const QString& day,
                             const QString& year);
// Whether a typed month, day and year name a day of the years the entry
// windows take: the year is not 0 nor above kHighestEntryYear, and the day
// (a month or day beyond the calendar's ranges run on) does not lie after
// that year. Uses the day-number cells as SetTransitDayFromFields does and
// leaves TransitDayNumber alone. Empty fields are not judged here.
bool TransitDateInEntryRange(Context& c, const QString& month, const QString& day,
                             const QString& year);
// The message that refuses such a date, worded as the entry windows' range
// message ("Error in transit date section: the year must lie from 1 to
// 2099. Please correct.").
QString TransitYearRefusal();

} // namespace zen
