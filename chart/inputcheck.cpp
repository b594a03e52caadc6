#include "chart/inputcheck.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/housesystems.h"

#include <array>
#include <cmath>

namespace zen {

namespace {

// The fields of an entry window: ten texts and four option buttons.
enum TextField { kMonth, kDay, kYear, kHour, kMinute, kZone, kLonDeg, kLonMin, kLatDeg, kLatMin };
enum Choice { kAm, kEast, kWest, kSouth };
constexpr int kTextFields = 10, kChoices = 4;

// Control names of one entry window, in the order of the fields above.
struct Fields {
    std::array<QString, kTextFields> texts;
    std::array<QString, kChoices> choices;
};

// clang-format off
const Fields kNatal{
    {QStringLiteral("txtMonth"), QStringLiteral("txtDay"), QStringLiteral("txtYear"),
     QStringLiteral("txtBirthHour"), QStringLiteral("txtBirthMinute"), QStringLiteral("txtTZ"),
     QStringLiteral("txtLongDeg"), QStringLiteral("txtLongMin"), QStringLiteral("txtLatDeg"),
     QStringLiteral("txtLatMin")},
    {QStringLiteral("optAM"), QStringLiteral("optEast"), QStringLiteral("optWest"),
     QStringLiteral("optSouth")}};
const Fields kDiurnal{
    {QStringLiteral("txtDiurnalMonth"), QStringLiteral("txtDiurnalDay"),
     QStringLiteral("txtDiurnalYear"), QStringLiteral("txtDiurnalHour"),
     QStringLiteral("txtDiurnalMinute"), QStringLiteral("txtDiurnalTZ"),
     QStringLiteral("txtDiurnalLongDeg"), QStringLiteral("txtDiurnalLongMin"),
     QStringLiteral("txtDiurnalLatDeg"), QStringLiteral("txtDiurnalLatMin")},
    {QStringLiteral("optDiurnalAM"), QStringLiteral("optDiurnalEast"),
     QStringLiteral("optDiurnalWest"), QStringLiteral("optDiurnalSouth")}};
// clang-format on

// What an entry window holds, each field read once: its texts, the number
// each text begins with (Val), and the option buttons chosen. No window
// reads as empty texts and nothing chosen.
struct Values {
    std::array<QString, kTextFields> texts;
    std::array<double, kTextFields> nums{};
    std::array<bool, kChoices> chosen{};
    const QString& Text(TextField f) const { return texts[f]; }
    double Num(TextField f) const { return nums[f]; }
    bool Chosen(Choice f) const { return chosen[f]; }
};

Values ReadValues(EntryPort* w, const Fields& f) {
    Values v;
    if (!w)
        return v;
    for (int k = 0; k < kTextFields; ++k) {
        v.texts[k] = w->Text(f.texts[k]);
        v.nums[k] = Val(v.texts[k]);
    }
    for (int k = 0; k < kChoices; ++k)
        v.chosen[k] = w->Value(f.choices[k]);
    return v;
}

// The groups of the time, zone and place fields.
void CompleteMomentGroups(ChartContext& c, const Values& v, void (*report)(ChartContext&)) {
    if (v.Text(kHour).isEmpty() || v.Text(kMinute).isEmpty() || v.Text(kZone).isEmpty())
        report(c);
    if (v.Text(kLonDeg).isEmpty() || v.Text(kLonMin).isEmpty())
        report(c);
    if (v.Text(kLatDeg).isEmpty() || v.Text(kLatMin).isEmpty())
        report(c);
    if (v.Num(kZone) < -2 && v.Chosen(kWest))
        report(c);
}

void CompleteGroups(ChartContext& c, const Values& v, void (*report)(ChartContext&)) {
    if (v.Num(kMonth) == 0 || v.Num(kDay) == 0 || v.Num(kYear) == 0)
        report(c);
    if (v.Text(kMonth).isEmpty() || v.Text(kDay).isEmpty() || v.Text(kYear).isEmpty())
        report(c);
    CompleteMomentGroups(c, v, report);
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
void RangeMomentGroups(ChartContext& c, const Values& v, void (*report)(ChartContext&)) {
    if (Outside(v.Num(kHour), 0, 12) || Outside(v.Num(kMinute), 0, 59))
        report(c);
    if (Outside(v.Num(kZone), -13, 12))
        report(c);
    if (Outside(v.Num(kLonDeg), 0, 180) || Outside(v.Num(kLonMin), 0, 59))
        report(c);
    // A latitude beyond the pole cannot be a place on Earth; the library would
    // give meaningless cusps for it without an error.
    if (Outside(v.Num(kLatMin), 0, 59) || Outside(v.Num(kLatDeg), 0, 90) ||
        (v.Num(kLatDeg) == 90 && v.Num(kLatMin) > 0))
        report(c);
}

void RangeGroups(ChartContext& c, const Values& v, void (*report)(ChartContext&)) {
    if (Outside(v.Num(kMonth), 0, 12) || Outside(v.Num(kDay), 0, 31) ||
        Outside(v.Num(kYear), kLowestYear, kHighestEntryYear))
        report(c);
    RangeMomentGroups(c, v, report);
}

// Whether a window's latitude lies beyond `limit` whole degrees, in either
// hemisphere.
bool LatitudeTooHigh(const Values& v, int limit) {
    const double deg = std::fabs(v.Num(kLatDeg)), min = std::fabs(v.Num(kLatMin));
    return !(deg < limit || (deg == limit && min == 0));
}

// The high-latitude check of both windows' places for the chosen house system.
void HighLatitude(ChartContext& c, const Values& natal, const Values& diurnal) {
    const HouseSystem* h = FindHouseSystem(c.chart.HouseSystemLetter);
    if (!h || h->latitudeLimit == 0)
        return;
    const int limit = h->latitudeLimit;
    if (!LatitudeTooHigh(natal, limit) && !LatitudeTooHigh(diurnal, limit))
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

struct Read {
    int day, month, year;
    QString dateText;
    float time, zone, lon, lat;
    QString amPm, eastWest, northSouth;
};

Read ReadWindow(const ChartContext& c, const Values& v) {
    Read r;
    r.day = int(CInt(v.Num(kDay)));
    r.month = int(CInt(v.Num(kMonth)));
    r.year = int(CInt(v.Num(kYear)));
    r.dateText = JoinDate(c, v.Text(kMonth), v.Text(kDay), v.Text(kYear));
    r.time = float(v.Num(kHour) + v.Num(kMinute) / 100);
    r.zone = float(v.Num(kZone));
    r.amPm = v.Chosen(kAm) ? QStringLiteral("A.M.") : QStringLiteral("P.M.");
    r.lon = float(v.Num(kLonDeg) + v.Num(kLonMin) / 100);
    if (v.Chosen(kEast))
        r.lon = -r.lon;
    r.eastWest = r.lon >= 0 ? QStringLiteral("West") : QStringLiteral("East");
    r.lat = float(v.Num(kLatDeg) + v.Num(kLatMin) / 100);
    if (v.Chosen(kSouth))
        r.lat = -r.lat;
    r.northSouth = r.lat >= 0 ? QStringLiteral("North") : QStringLiteral("South");
    return r;
}

void StoreNatal(ChartContext& c, const Read& r) {
    ChartState& s = c.chart;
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

void StoreDiurnal(ChartContext& c, const Read& r) {
    ChartState& s = c.chart;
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

Values NatalValues(const ChartContext& c) { return ReadValues(c.natalEntry, kNatal); }
Values DiurnalValues(const ChartContext& c) { return ReadValues(c.diurnalEntry, kDiurnal); }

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
    CompleteGroups(c, NatalValues(c), ReportNatalInputError);
    CompleteGroups(c, DiurnalValues(c), ReportDiurnalInputError);
}

void CheckHighLatitude(ChartContext& c) { HighLatitude(c, NatalValues(c), DiurnalValues(c)); }

void CheckDiurnalMoment(ChartContext& c) {
    const Values v = DiurnalValues(c);
    CompleteMomentGroups(c, v, ReportDiurnalInputError);
    RangeMomentGroups(c, v, ReportDiurnalInputError);
}

DiurnalMoment ReadDiurnalMoment(const ChartContext& c) {
    const Values v = DiurnalValues(c);
    const Read r = ReadWindow(c, v);
    DiurnalMoment m;
    m.hour = v.Num(kHour);
    m.minute = v.Num(kMinute);
    m.am = v.Chosen(kAm);
    m.zone = r.zone;
    const double lon = v.Num(kLonDeg) + v.Num(kLonMin) / 60;
    const double lat = v.Num(kLatDeg) + v.Num(kLatMin) / 60;
    m.longitude = r.eastWest == QLatin1String("East") ? lon : -lon;
    m.latitude = r.northSouth == QLatin1String("North") ? lat : -lat;
    return m;
}

void CheckNatalRanges(ChartContext& c) { RangeGroups(c, NatalValues(c), ReportNatalInputError); }

void CheckDiurnalRanges(ChartContext& c) {
    RangeGroups(c, DiurnalValues(c), ReportDiurnalInputError);
}

void ReadNatalInput(ChartContext& c) { StoreNatal(c, ReadWindow(c, NatalValues(c))); }

void ReadDiurnalInput(ChartContext& c) { StoreDiurnal(c, ReadWindow(c, DiurnalValues(c))); }

namespace {

MomentEntries MomentOf(const Values& v) {
    return {v.Num(kHour),   v.Num(kMinute), v.Num(kLonDeg), v.Num(kLonMin),
            v.Num(kLatDeg), v.Num(kLatMin), v.Chosen(kAm)};
}

} // namespace

MomentEntries ReadDiurnalMomentEntries(const ChartContext& c) { return MomentOf(DiurnalValues(c)); }

bool CheckAndReadInput(ChartContext& c) {
    EntryMoments unused;
    return CheckAndReadInput(c, unused);
}

bool CheckAndReadInput(ChartContext& c, EntryMoments& moments) {
    const Values natal = NatalValues(c), diurnal = DiurnalValues(c);
    moments = {MomentOf(natal), MomentOf(diurnal)};
    CompleteGroups(c, natal, ReportNatalInputError);
    CompleteGroups(c, diurnal, ReportDiurnalInputError);
    HighLatitude(c, natal, diurnal);
    RangeGroups(c, natal, ReportNatalInputError);
    RangeGroups(c, diurnal, ReportDiurnalInputError);
    if (c.chart.InputErrorFlag == 1)
        return false;
    StoreNatal(c, ReadWindow(c, natal));
    StoreDiurnal(c, ReadWindow(c, diurnal));
    return true;
}

} // namespace zen
