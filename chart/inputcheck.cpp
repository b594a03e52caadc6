#include "chart/inputcheck.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/housesystems.h"

#include <cmath>

namespace zen {

namespace {

// Control names of one entry window.
struct Fields {
    QString month, day, year, hour, minute, zone;
    QString lonDeg, lonMin, latDeg, latMin;
    QString am, east, west, south;
};

// clang-format off
const Fields kNatal{
    QStringLiteral("txtMonth"), QStringLiteral("txtDay"), QStringLiteral("txtYear"),
    QStringLiteral("txtBirthHour"), QStringLiteral("txtBirthMinute"), QStringLiteral("txtTZ"),
    QStringLiteral("txtLongDeg"), QStringLiteral("txtLongMin"), QStringLiteral("txtLatDeg"),
    QStringLiteral("txtLatMin"), QStringLiteral("optAM"), QStringLiteral("optEast"),
    QStringLiteral("optWest"), QStringLiteral("optSouth")};
const Fields kDiurnal{
    QStringLiteral("txtDiurnalMonth"), QStringLiteral("txtDiurnalDay"),
    QStringLiteral("txtDiurnalYear"), QStringLiteral("txtDiurnalHour"),
    QStringLiteral("txtDiurnalMinute"), QStringLiteral("txtDiurnalTZ"),
    QStringLiteral("txtDiurnalLongDeg"), QStringLiteral("txtDiurnalLongMin"),
    QStringLiteral("txtDiurnalLatDeg"), QStringLiteral("txtDiurnalLatMin"),
    QStringLiteral("optDiurnalAM"), QStringLiteral("optDiurnalEast"),
    QStringLiteral("optDiurnalWest"), QStringLiteral("optDiurnalSouth")};
// clang-format on

QString Text(EntryPort* w, const QString& name) { return w ? w->Text(name) : QString(); }
double Num(EntryPort* w, const QString& name) { return Val(Text(w, name)); }
bool Chosen(EntryPort* w, const QString& name) { return w && w->Value(name); }

// The groups of the time, zone and place fields.
void CompleteMomentGroups(ChartContext& c, EntryPort* w, const Fields& f,
                          void (*report)(ChartContext&)) {
    if (Text(w, f.hour).isEmpty() || Text(w, f.minute).isEmpty() || Text(w, f.zone).isEmpty())
        report(c);
    if (Text(w, f.lonDeg).isEmpty() || Text(w, f.lonMin).isEmpty())
        report(c);
    if (Text(w, f.latDeg).isEmpty() || Text(w, f.latMin).isEmpty())
        report(c);
    if (Num(w, f.zone) < -2 && Chosen(w, f.west))
        report(c);
}

void CompleteGroups(ChartContext& c, EntryPort* w, const Fields& f, void (*report)(ChartContext&)) {
    if (Num(w, f.month) == 0 || Num(w, f.day) == 0 || Num(w, f.year) == 0)
        report(c);
    if (Text(w, f.month).isEmpty() || Text(w, f.day).isEmpty() || Text(w, f.year).isEmpty())
        report(c);
    CompleteMomentGroups(c, w, f, report);
}

// Whether a field's value lies outside lo .. hi; a value that is not a
// finite number lies outside every range.
bool Outside(double x, double lo, double hi) { return !(x >= lo && x <= hi); }

// The lowest year a date field may hold: the year must fit the whole-number
// cell it is read into. Years the ephemeris files do not cover are refused
// by the computation with the library's reason.
constexpr double kLowestYear = -2147483647.0;

// Value 0 of a date field is the completeness check's; the range checks
// refuse what lies below or above it, so an empty field gives one message.
void RangeMomentGroups(ChartContext& c, EntryPort* w, const Fields& f,
                       void (*report)(ChartContext&)) {
    if (Outside(Num(w, f.hour), 0, 12) || Outside(Num(w, f.minute), 0, 59))
        report(c);
    if (Outside(Num(w, f.zone), -13, 12))
        report(c);
    if (Outside(Num(w, f.lonDeg), 0, 180) || Outside(Num(w, f.lonMin), 0, 59))
        report(c);
    // A latitude beyond the pole cannot be a place on Earth; the library would
    // give meaningless cusps for it without an error.
    if (Outside(Num(w, f.latMin), 0, 59) || Outside(Num(w, f.latDeg), 0, 90) ||
        (Num(w, f.latDeg) == 90 && Num(w, f.latMin) > 0))
        report(c);
}

void RangeGroups(ChartContext& c, EntryPort* w, const Fields& f, void (*report)(ChartContext&)) {
    if (Outside(Num(w, f.month), 0, 12) || Outside(Num(w, f.day), 0, 31) ||
        Outside(Num(w, f.year), kLowestYear, kHighestEntryYear))
        report(c);
    RangeMomentGroups(c, w, f, report);
}

// Whether a window's latitude lies beyond `limit` whole degrees, in either
// hemisphere.
bool LatitudeTooHigh(EntryPort* w, const Fields& f, int limit) {
    const double deg = std::fabs(Num(w, f.latDeg)), min = std::fabs(Num(w, f.latMin));
    return !(deg < limit || (deg == limit && min == 0));
}

struct Read {
    int day, month, year;
    QString dateText;
    float time, zone, lon, lat;
    QString amPm, eastWest, northSouth;
};

Read ReadWindow(const ChartContext& c, EntryPort* w, const Fields& f) {
    Read r;
    r.day = int(CInt(Num(w, f.day)));
    r.month = int(CInt(Num(w, f.month)));
    r.year = int(CInt(Num(w, f.year)));
    r.dateText = JoinDate(c, Text(w, f.month), Text(w, f.day), Text(w, f.year));
    r.time = float(Num(w, f.hour) + Num(w, f.minute) / 100);
    r.zone = float(Num(w, f.zone));
    r.amPm = Chosen(w, f.am) ? QStringLiteral("A.M.") : QStringLiteral("P.M.");
    r.lon = float(Num(w, f.lonDeg) + Num(w, f.lonMin) / 100);
    if (Chosen(w, f.east))
        r.lon = -r.lon;
    r.eastWest = r.lon >= 0 ? QStringLiteral("West") : QStringLiteral("East");
    r.lat = float(Num(w, f.latDeg) + Num(w, f.latMin) / 100);
    if (Chosen(w, f.south))
        r.lat = -r.lat;
    r.northSouth = r.lat >= 0 ? QStringLiteral("North") : QStringLiteral("South");
    return r;
}

} // namespace

QString JoinDate(const ChartContext& c, const QString& month, const QString& day,
                 const QString& year) {
    const int order = c.chart.RegionalDateOrder;
    if (order == 2)
        return year + u'/' + month + u'/' + day;
    if (order == 1)
        return day + u'/' + month + u'/' + year;
    return month + u'/' + day + u'/' + year;
}

void ReportNatalInputError(ChartContext& c) {
    c.chart.InputErrorFlag = 1;
    c.MsgBox(QStringLiteral("Error in natal input data section. Please correct."),
             Prompt::Information, QStringLiteral("Warning!"));
}

void ReportDiurnalInputError(ChartContext& c) {
    c.chart.InputErrorFlag = 1;
    c.MsgBox(QStringLiteral("Error in diurnal input data section. Please correct."),
             Prompt::Information, QStringLiteral("Warning!"));
}

void CheckInputComplete(ChartContext& c) {
    CompleteGroups(c, c.natalEntry, kNatal, ReportNatalInputError);
    CompleteGroups(c, c.diurnalEntry, kDiurnal, ReportDiurnalInputError);
}

void CheckHighLatitude(ChartContext& c) {
    const HouseSystem* h = FindHouseSystem(c.chart.HouseSystemLetter);
    if (!h || h->latitudeLimit == 0)
        return;
    const int limit = h->latitudeLimit;
    if (!LatitudeTooHigh(c.natalEntry, kNatal, limit) &&
        !LatitudeTooHigh(c.diurnalEntry, kDiurnal, limit))
        return;
    c.chart.InputErrorFlag = 1;
    // Placidus and Koch give the general message; the other systems say
    // which of them refuses the latitude.
    const bool placidusOrKoch = h->letter == 'P' || h->letter == 'K';
    const QString which = placidusOrKoch
                              ? QString()
                              : QStringLiteral(" for the ") + QString::fromLatin1(h->name) +
                                    QStringLiteral(" house system");
    c.MsgBox(QStringLiteral("Your latitude is too high") + which + QStringLiteral(". Lower to ") +
                 CStr(limit) +
                 QStringLiteral(" degrees, 00 minutes or below OR change house systems."),
             Prompt::Information, QStringLiteral("Warning!"));
}

void CheckDiurnalMoment(ChartContext& c) {
    CompleteMomentGroups(c, c.diurnalEntry, kDiurnal, ReportDiurnalInputError);
    RangeMomentGroups(c, c.diurnalEntry, kDiurnal, ReportDiurnalInputError);
}

DiurnalMoment ReadDiurnalMoment(const ChartContext& c) {
    EntryPort* w = c.diurnalEntry;
    const Read r = ReadWindow(c, w, kDiurnal);
    DiurnalMoment m;
    m.hour = Num(w, kDiurnal.hour);
    m.minute = Num(w, kDiurnal.minute);
    m.am = Chosen(w, kDiurnal.am);
    m.zone = r.zone;
    const double lon = Num(w, kDiurnal.lonDeg) + Num(w, kDiurnal.lonMin) / 60;
    const double lat = Num(w, kDiurnal.latDeg) + Num(w, kDiurnal.latMin) / 60;
    m.longitude = r.eastWest == QLatin1String("East") ? lon : -lon;
    m.latitude = r.northSouth == QLatin1String("North") ? lat : -lat;
    return m;
}

void CheckNatalRanges(ChartContext& c) {
    RangeGroups(c, c.natalEntry, kNatal, ReportNatalInputError);
}

void CheckDiurnalRanges(ChartContext& c) {
    RangeGroups(c, c.diurnalEntry, kDiurnal, ReportDiurnalInputError);
}

void ReadNatalInput(ChartContext& c) {
    ChartState& s = c.chart;
    const Read r = ReadWindow(c, c.natalEntry, kNatal);
    s.NatalDay = r.day;
    s.NatalMonth = r.month;
    s.NatalYear = r.year;
    s.NatalDateText = s.DateText = r.dateText;
    s.NatalTime = r.time;
    s.NatalZone = r.zone;
    s.NatalAmPm = s.HeaderAmPm = r.amPm;
    s.NatalLonCoded = r.lon;
    s.NatalEastWest = r.eastWest;
    s.NatalLatCoded = r.lat;
    s.NatalNorthSouth = r.northSouth;
}

void ReadDiurnalInput(ChartContext& c) {
    ChartState& s = c.chart;
    const Read r = ReadWindow(c, c.diurnalEntry, kDiurnal);
    s.DiurnalDay = r.day;
    s.DiurnalMonth = r.month;
    s.DiurnalYear = r.year;
    s.DiurnalDateText = s.DateText = r.dateText;
    s.DiurnalTime = r.time;
    s.DiurnalZone = r.zone;
    s.DiurnalAmPm = r.amPm;
    s.DiurnalLonCoded = r.lon;
    s.DiurnalEastWest = r.eastWest;
    s.DiurnalLatCoded = r.lat;
    s.DiurnalNorthSouth = r.northSouth;
}

} // namespace zen
