#include "chart/positionlistings.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/housesystems.h"
#include "platform/regional.h"

#include <algorithm>
#include <cmath>

namespace zen {

namespace {

// A listing line of its own, with room for the whole line, that starts with `head`.
QString NewLine(QStringView head) {
    QString line;
    line.reserve(96);
    line += head;
    return line;
}

// A date text of the entry windows as "dd mmm yyyy"; a text that is not a
// calendar date (31 February passes the input checks) is printed as typed.
QString ListingDate(const ChartContext& c, const QString& dateText) {
    return FormatChartDateText(dateText, c.chart.RegionalDateOrder);
}

// The natal or diurnal data line: date, zone, coded time, latitude, longitude.
QString DataLine(const ChartContext& c, const QString& dateText, float zone, float time,
                 const QString& amPm, float latCoded, const QString& northSouth, float lonCoded,
                 const QString& eastWest) {
    QString line = NewLine(u"  ");
    line += ListingDate(c, dateText);
    line += u"    TZ = ";
    AppendFormat(line, zone, "##0.0");
    line += u"      ";
    AppendFormat(line, time, "#0.00");
    line += u' ';
    line += amPm;
    line += u"   ";
    AppendFormat(line, std::fabs(latCoded), "##0.00");
    line += u' ';
    line += northSouth;
    line += u"    ";
    AppendFormat(line, std::fabs(lonCoded), "##0.00");
    line += u' ';
    line += eastWest;
    return line;
}

void AddNatalDataLine(ChartContext& c) {
    ChartState& s = c.chart;
    s.OutLine = DataLine(c, s.NatalDateText, s.NatalZone, s.NatalTime, s.NatalAmPm, s.NatalLatCoded,
                         s.NatalNorthSouth, s.NatalLonCoded, s.NatalEastWest);
    AddDataLine(c);
}

void AddLine(ChartContext& c, const QString& text) {
    c.chart.OutLine = text;
    AddDataLine(c);
}

// Declination "dd N mm" and solstice point of one point, appended to OutLine.
void AppendDeclinationAndSolstice(ChartContext& c, double decl, double lon) {
    ChartState& s = c.chart;
    TextBuilder out(s.OutLine);
    // Whole degrees and minutes rounded as SplitLongitude rounds them (the
    // sign cells it would set are set by the solstice point below).
    const double a = std::fabs(decl);
    const double minute = std::min(Int((a - Int(a)) * 60 + 0.5), 59.0);
    out.Number(Int(a), "00");
    out.Put(decl >= 0 ? u" N " : u" S ");
    out.Number(minute, "00");
    out.Blanks(3);
    s.AngleIn = lon;
    SolsticePoint(c);
    s.AngleIn = s.SolsticeLon;
    PutSignPosition(c, out);
}

void AddFooter(ChartContext& c) {
    // 51 blanks, "Decl.", 3 blanks, "Solstice Pt".
    AddLine(c, QStringLiteral(
                   "                                                   Decl.   Solstice Pt"));
}

// The line of a point the ephemeris could not compute: "not available" in
// place of its position, its name, and the library's reason.
void AddNotAvailableLine(ChartContext& c, int i) {
    ChartState& s = c.chart;
    const QString& reason = s.ChartKind == 0 ? s.NatalChironError : s.TransitChironError;
    s.OutLine = QStringLiteral("  ") + QStringLiteral("not available").leftJustified(14) +
                Space(3) + Field(c.chart.PointNameFields, 10, i) + Space(5) +
                (i == kChiron ? reason : QString());
    AddDataLine(c);
}

// Point order of the position lists: Sun, Moon, then Mercury to the last
// point without the Moon and the South Node.
template <typename Finish>
void ListPositions(ChartContext& c, Finish finish) {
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

bool SecondPersonTicked(const ChartContext& c) {
    return c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson"));
}

QString SecondPersonCaption(const ChartContext& c) {
    if (!c.diurnalEntry)
        return QStringLiteral("2nd Person");
    return c.diurnalEntry->Text(QStringLiteral("chk2ndPerson"));
}

void WriteNatalTitle(ChartContext& c) {
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  ") + c.chart.ChartName);
    AddNatalDataLine(c);
}

void WriteNatalTitleWithDiurnalDate(ChartContext& c) {
    WriteNatalTitle(c);
    AddLine(c, QStringLiteral("  Diurnal date = ") + ListingDate(c, c.chart.DiurnalDateText));
}

void WriteDiurnalDataLine(ChartContext& c) {
    ChartState& s = c.chart;
    s.OutLine =
        DataLine(c, s.DiurnalDateText, s.DiurnalZone, s.DiurnalTime, s.DiurnalAmPm,
                 s.DiurnalLatCoded, s.DiurnalNorthSouth, s.DiurnalLonCoded, s.DiurnalEastWest);
    AddDataLine(c);
}

void BeginNatalPage(ChartContext& c) {
    NewDataPage(c);
    WriteNatalTitle(c);
}

void BeginNatalDiurnalPage(ChartContext& c) {
    NewDataPage(c);
    WriteNatalTitleWithDiurnalDate(c);
}

void BeginSynastryPage(ChartContext& c) {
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

void CopyNatalIntoWork(ChartContext& c) {
    ChartState& s = c.chart;
    CopyIntoWork(s, s.NatalLon, s.NatalDecl, s.NatalCusps, s.NatalHouseText, s.NatalRetro);
}

void CopyTransitIntoWork(ChartContext& c) {
    ChartState& s = c.chart;
    CopyIntoWork(s, s.TransitLon, s.TransitDecl, s.TransitCusps, s.TransitHouseText,
                 s.TransitRetro);
}

void ListNatalData(ChartContext& c) {
    ChartState& s = c.chart;
    s.ChartKind = 0;
    CopyNatalIntoWork(c);
    ListHouseCusps(c);
    ListNatalPositions(c);
}

void ListTransitData(ChartContext& c) {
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

void ListHouseCusps(ChartContext& c) {
    ChartState& s = c.chart;
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  HOUSE CUSPS - ") + HouseSystemName(s.HouseSystemLetter));
    for (s.ListIndex = 1; s.ListIndex <= 12; ++s.ListIndex) {
        if (s.ListIndex % 3 == 1)
            s.OutLine = NewLine(u"  ");
        {
            TextBuilder out(s.OutLine);
            if (s.ListIndex % 3 != 1)
                out.Put(u' ');
            out.Put(FieldView(c.chart.HouseLabels, 4, s.ListIndex));
            out.Put(u" house = ");
            s.AngleIn = s.WorkCusps[s.ListIndex];
            PutSignPosition(c, out);
        }
        if (s.ListIndex % 3 == 0)
            AddDataLine(c);
    }
    s.OutLine.clear();
}

void ListNatalPositions(ChartContext& c) {
    ListPositions(c, FinishNatalPositionLine);
    // The footer follows the last point also when that point is not listed
    // with a position.
    if (!IsComputed(c.chart.WorkLon[c.chart.PointCount]))
        AddFooter(c);
}

void ListWorkPositions(ChartContext& c) {
    ListPositions(c, FinishWorkPositionLine);
    if (c.chart.ChartKind == 3)
        AddFooter(c);
}

void AppendPositionText(ChartContext& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    s.OutLine = NewLine(u"  ");
    TextBuilder out(s.OutLine);
    s.AngleIn = s.WorkLon[i];
    PutSignPositionSeconds(c, out);
    out.Blanks(3);
    out.Put(FieldView(c.chart.PointNameFields, 10, i));
    // The retrograde mark, a blank when there is none.
    out.Put(i >= 1 && i <= s.WorkRetro.size() ? s.WorkRetro[i - 1].unicode() : u' ');
    out.Blanks(4);
    // A second person's chart has houses, a transit chart does not.
    if (s.ChartKind == 0 || (s.ChartKind == 3 && SecondPersonTicked(c))) {
        out.Put(u'(');
        out.Left(FieldView(s.WorkHouseText, 10, i), 10);
        out.Put(u')');
        out.Blanks(4);
    } else {
        out.Blanks(16);
    }
}

void FinishNatalPositionLine(ChartContext& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    AppendDeclinationAndSolstice(c, s.NatalDecl[i], s.NatalLon[i]);
    AddDataLine(c);
    if (i == s.PointCount)
        AddFooter(c);
}

void FinishWorkPositionLine(ChartContext& c) {
    ChartState& s = c.chart;
    const int i = s.ListIndex;
    AppendDeclinationAndSolstice(c, s.WorkDecl[i], s.WorkLon[i]);
    AddDataLine(c);
}

} // namespace zen
