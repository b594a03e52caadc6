#pragma once
// The two seven-line header blocks of the chart wheel: ChartHeader1 describes
// the outer (or only) chart, ChartHeader2 the inner chart of a dual wheel
// (empty on a single wheel). The set-up routines fill them; DrawHeader writes
// them on the window, PrintHeader on the printer page (with the personal
// block of PERSONAL.NAM at the top right when option 174 asks for it).

#include "chart/positionlistings.h" // SecondPersonTicked

#include <QString>
#include <QStringList>

namespace zen {
struct Context;
class Surface;

// Seven empty lines (index 0 unused, 1..7).
QStringList EmptyHeader();

// The header lines of one chart, in the formats every header uses:
// date "dd mmm yyyy" from a date text in the regional order; time "h.mm
// A.M. (zone)"; longitude "ddd.mm West"; latitude "dd.mm North".
QString HeaderDateLine(const Context& c, const QString& dateText);
QString HeaderTimeLine(float time, const QString& amPm, float zone);
QString HeaderLongitudeLine(float lonCoded, const QString& eastWest);
QString HeaderLatitudeLine(float latCoded, const QString& northSouth);

// ChartHeader1 made afresh with the natal chart's seven lines (name +
// " - natal", date, time, longitude, latitude, sidereal time, house system);
// ChartHeader2 made afresh empty.
void SetNatalWheelHeader(Context& c);
// ChartHeader1 lines 1..6 with the transit (or second-person) chart: "Transit
// chart" or the second person's name, date, time, longitude, latitude,
// sidereal time; line 7 kept.
void SetTransitChartLines(Context& c);
// ChartHeader2 lines 2..5 with the transit chart's date, time, longitude and
// latitude, line 6 empty; lines 1 and 7 kept.
void SetTransitWheelHeader(Context& c);
// ChartHeader1 line 7: the name of the house system HouseSystemLetter names;
// any other letter leaves the line as it is.
void SetHouseSystemName(Context& c);

// The caption of the transit entry window's second-person box (the second
// person's name); empty without that window.
QString SecondPersonName(const Context& c);

// The header blocks on the window: ChartHeader1 from the top-left corner,
// ChartHeader2 ending at the bottom-left, in Quorvexa at option 68, colour
// option 88. The surface carries the window's scale.
void DrawHeader(Context& c, Surface& s);
// The header blocks on the printer page: option 78, colour option 103,
// ChartHeader1 option 243 below the top, ChartHeader2 option 191 lines
// above the page's middle line; then, when option 174 is not 0, every line
// of PERSONAL.NAM right-aligned option 177 units from the right edge, from
// option 244 below the top, at size option 175 and colour option 176. A
// missing PERSONAL.NAM leaves that block empty.
void PrintHeader(Context& c, Surface& s);

// The same two routines for any two blocks (1..7) written in `face`; the
// dial writes its own blocks with them.
void DrawHeaderBlocks(Context& c, Surface& s, const QStringList& first, const QStringList& second,
                      const QString& face);
void PrintHeaderBlocks(Context& c, Surface& s, const QStringList& first, const QStringList& second,
                       const QString& face);

} // namespace zen
