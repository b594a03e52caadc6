#include "chart/positionlistings.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/housesystems.h"
#include "platform/regional.h"

#include <cmath>

namespace zen {

namespace {

// A date text of the entry windows as "dd mmm yyyy"; a text that is not a
// calendar date (31 February passes the input checks) is printed as typed.
QString ListingDate(const Context& c, const QString& dateText) {
    return FormatDateText(dateText, c.chart.RegionalDateOrder);
}

// The natal or diurnal data line: date, zone, coded time, latitude, longitude.
QString DataLine(const Context& c, const QString& dateText, float zone, float time,
                 const QString& amPm, float latCoded, const QString& northSouth, float lonCoded,
                 const QString& eastWest) {
    return QStringLiteral("  ") + ListingDate(c, dateText) + QStringLiteral("    TZ = ") +
           Format(zone, "##0.0") + QStringLiteral("      ") + Format(time, "#0.00") + u' ' +
           amPm + QStringLiteral("   ") + Format(std::fabs(latCoded), "##0.00") + u' ' +
           northSouth + QStringLiteral("    ") + Format(std::fabs(lonCoded), "##0.00") + u' ' +
           eastWest;
}

void AddNatalDataLine(Context& c) {
    ChartState& s = c.chart;
    s.OutLine = DataLine(c, s.NatalDateText, s.NatalZone, s.NatalTime, s.NatalAmPm,
                         s.NatalLatCoded, s.NatalNorthSouth, s.NatalLonCoded, s.NatalEastWest);
    AddDataLine(c);
}

void AddLine(Context& c, const QString& text) {
    c.chart.OutLine = text;
    AddDataLine(c);
}

// Declination "dd N mm" and solstice point of one point, appended to OutLine.
void AppendDeclinationAndSolstice(Context& c, double decl, double lon) {
    ChartState& s = c.chart;
    const double a = std::fabs(decl);
    s.AngleIn = a;
    SplitLongitude(c);
    s.OutLine += Format(Int(a), "00") + (decl >= 0 ? QStringLiteral(" N ") : QStringLiteral(" S ")) +
                 Format(s.SignMinute, "00") + QStringLiteral("   ");
    s.AngleIn = lon;
    SolsticePoint(c);
    s.AngleIn = s.SolsticeLon;
    AppendSignPosition(c);
}

void AddFooter(Context& c) {
    AddLine(c, Space(51) + QStringLiteral("Decl.") + Space(3) + QStringLiteral("Solstice Pt"));
}

// The line of a point the ephemeris could not compute: "not available" in
// place of its position, its name, and the library's reason.
void AddNotAvailableLine(Context& c, int i) {
    ChartState& s = c.chart;
    const QString& reason = s.ChartKind == 0 ? s.NatalChironError : s.TransitChironError;
    s.OutLine = QStringLiteral("  ") + QStringLiteral("not available").leftJustified(14) +
                Space(3) + Field(c.shell.PointNameFields, 10, i) + Space(5) +
                (i == kChiron ? reason : QString());
    AddDataLine(c);
}

// Point order of the position lists: Sun, Moon, then Mercury to the last
// point without the Moon and the South Node.
template <typename Finish> void ListPositions(Context& c, Finish finish) {
    ChartState& s = c.chart;
    AddBlankDataLine(c);
    auto one = [&](int i) {
        s.ListIndex = i;
        if (IsComputed(s.WorkLon[i])) {
            AppendPositionText(c);
            finish(c);
        } else {
            AddNotAvailableLine(c, i);
        }
    };
    one(kSun);
    one(kMoon);
    for (int i = 2; i <= s.PointCount; ++i)
        if (i != kMoon && i != kSouthNode)
            one(i);
}

} // namespace

bool SecondPersonTicked(const Context& c) {
    return c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson"));
}

QString SecondPersonCaption(const Context& c) {
    if (!c.diurnalEntry)
        return QStringLiteral("2nd Person");
    return c.diurnalEntry->Text(QStringLiteral("chk2ndPerson"));
}

void WriteNatalTitle(Context& c) {
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  ") + c.chart.ChartName);
    AddNatalDataLine(c);
}

void WriteNatalTitleWithDiurnalDate(Context& c) {
    WriteNatalTitle(c);
    AddLine(c, QStringLiteral("  Diurnal date = ") + ListingDate(c, c.chart.DiurnalDateText));
}

void WriteDiurnalDataLine(Context& c) {
    ChartState& s = c.chart;
    s.OutLine = DataLine(c, s.DiurnalDateText, s.DiurnalZone, s.DiurnalTime, s.DiurnalAmPm,
                         s.DiurnalLatCoded, s.DiurnalNorthSouth, s.DiurnalLonCoded,
                         s.DiurnalEastWest);
    AddDataLine(c);
}

void BeginNatalPage(Context& c) {
    NewDataPage(c);
    WriteNatalTitle(c);
}

void BeginNatalDiurnalPage(Context& c) {
    NewDataPage(c);
    WriteNatalTitleWithDiurnalDate(c);
}

void BeginSynastryPage(Context& c) {
    NewDataPage(c);
    WriteNatalTitle(c);
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  ") + SecondPersonCaption(c));
    WriteDiurnalDataLine(c);
}

namespace {

template <typename Lon, typename Cusps>
void CopyIntoWork(ChartState& s, const Lon& lon, const Lon& decl, const Cusps& cusps,
                  const QString& houseText, const QString& retro) {
    for (int k = 1; k <= s.PointCount && k <= kPointCount; ++k) {
        s.WorkLon[k] = lon[k];
        s.WorkDecl[k] = decl[k];
    }
    for (int k = 1; k <= 13; ++k)
        s.WorkCusps[k] = cusps[k];
    s.WorkHouseText = houseText;
    s.WorkRetro = retro;
}

} // namespace

void CopyNatalIntoWork(Context& c) {
    ChartState& s = c.chart;
    CopyIntoWork(s, s.NatalLon, s.NatalDecl, s.NatalCusps, s.NatalHouseText, s.NatalRetro);
}

void CopyTransitIntoWork(Context& c) {
    ChartState& s = c.chart;
    CopyIntoWork(s, s.TransitLon, s.TransitDecl, s.TransitCusps, s.TransitHouseText,
                 s.TransitRetro);
}

void ListNatalData(Context& c) {
    ChartState& s = c.chart;
    s.ChartKind = 0;
    CopyNatalIntoWork(c);
    ListHouseCusps(c);
    ListNatalPositions(c);
}

void ListTransitData(Context& c) {
    ChartState& s = c.chart;
    s.ChartKind = 3;
    AddBlankDataLine(c);
    if (SecondPersonTicked(c))
        AddLine(c, QStringLiteral("  ") + SecondPersonCaption(c) +
                       QStringLiteral("'s NATAL POSITIONS"));
    else
        AddLine(c, QStringLiteral("  TRANSIT POSITIONS"));
    WriteDiurnalDataLine(c);
    CopyTransitIntoWork(c);
    ListHouseCusps(c);
    ListWorkPositions(c);
}

void ListHouseCusps(Context& c) {
    ChartState& s = c.chart;
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  HOUSE CUSPS - ") + HouseSystemName(s.HouseSystemLetter));
    s.OutLine.clear();
    for (s.ListIndex = 1; s.ListIndex <= 12; ++s.ListIndex) {
        s.OutLine += (s.ListIndex % 3 == 1) ? QStringLiteral("  ") : QStringLiteral(" ");
        s.OutLine += Field(c.shell.HouseLabels, 4, s.ListIndex) + QStringLiteral(" house = ");
        s.AngleIn = s.WorkCusps[s.ListIndex];
        AppendSignPosition(c);
        if (s.ListIndex % 3 == 0) {
            AddDataLine(c);
            s.OutLine.clear();
        }
    }
}

void ListNatalPositions(Context& c) {
    ListPositions(c, FinishNatalPositionLine);
    // The footer follows the last point also when that point is not listed
    // with a position.
    if (!IsComputed(c.chart.WorkLon[c.chart.PointCount]))
        AddFooter(c);
}

void ListWorkPositions(Context& c) {
    ListPositions(c, FinishWorkPositionLine);
    if (c.chart.ChartKind == 3)
        AddFooter(c);
}

void AppendPositionText(Context& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    s.OutLine = QStringLiteral("  ");
    s.AngleIn = s.WorkLon[i];
    AppendSignPositionSeconds(c);
    s.OutLine += Space(3) + Field(c.shell.PointNameFields, 10, i);
    const QString retro = Mid(s.WorkRetro, i, 1);
    s.OutLine += (retro.isEmpty() ? QStringLiteral(" ") : retro) + Space(4);
    // A second person's chart has houses, a transit chart does not.
    if (s.ChartKind == 0 || (s.ChartKind == 3 && SecondPersonTicked(c)))
        s.OutLine += u'(' + Field(s.WorkHouseText, 10, i).leftJustified(10) + u')' + Space(4);
    else
        s.OutLine += Space(16);
}

void FinishNatalPositionLine(Context& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    AppendDeclinationAndSolstice(c, s.NatalDecl[i], s.NatalLon[i]);
    AddDataLine(c);
    if (i == s.PointCount)
        AddFooter(c);
}

void FinishWorkPositionLine(Context& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    AppendDeclinationAndSolstice(c, s.WorkDecl[i], s.WorkLon[i]);
    AddDataLine(c);
}

} // namespace zen
