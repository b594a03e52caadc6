/*
 * Computes two charts, one after the other, through a single shared set of Work cells and then
 * shows the first listing. CalculateCharts loads a moment and place into the Eph cells,
 * RunEphemeris fills the Work cells from them, and the results are copied to the Natal cells
 * before the second run overwrites them for the Transit cells. A snapshot taken before the first
 * run lets a failure in either run put the earlier charts back. CalculateNewRequest does the same
 * work on an emptied data line buffer.
 */
#include "chart/driver.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/calendar.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/ephemeris.h"
#include "chart/houses.h"
#include "chart/housesystems.h"
#include "chart/inputcheck.h"
#include "chart/natalgrid.h"
#include "chart/optionnumbers.h"
#include "chart/positionlistings.h"

namespace zen {

namespace {

// Hour of the 24-hour clock from a 12-hour clock hour.
double To24Hour(double h, bool pm) {
    // Twelve is the special hour on both sides: 12 P.M. stays 12 and 12 A.M. becomes 0, while 3
    // P.M. becomes 15. Comparing Int(h) lets an hour with a fraction follow the same rule, so 12.5
    // A.M. gives 0.5.
    if (pm) {
        if (Int(h) != 12)
            h += 12;
    } else if (Int(h) == 12) {
        h -= 12;
    }
    return h;
}

// Without an entry window the field reads as empty text.
QString EntryText(EntryPort* w, const QString& name) { return w ? w->Text(name) : QString(); }

// The Houses menu's item names, in the order of kHouseSystems.
const std::array<QString, kHouseSystems.size()>& HouseMenuItems() {
    // Built once, on the first call. Element i belongs to kHouseSystems[i], and CalculateCharts
    // relies on that to get from a ticked item to its letter.
    static const auto items = [] {
        std::array<QString, kHouseSystems.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = QString::fromLatin1(kHouseSystems[i].menuItem);
        return names;
    }();
    return items;
}

// Needs the four node cells that ComputePositions fills, so it runs after RunEphemeris. Only the
// north node is computed there; the south node is derived as the opposite point.
void ChooseNodes(ChartContext& c) {
    ChartState& s = c.chart;
    const bool trueNode = s.Option(kOptionTrueNode) != 0;
    const double lon = trueNode ? s.TrueNodeLon : s.MeanNodeLon;
    const double decl = trueNode ? s.TrueNodeDecl : s.MeanNodeDecl;
    s.WorkLon[kNorthNode] = lon;
    // A north node at 200 gives 380, which is brought back into the circle as 20.
    s.WorkLon[kSouthNode] = NormalizeDegrees(lon + 180);
    s.WorkDecl[kNorthNode] = decl;
    s.WorkDecl[kSouthNode] = -decl;
}

// What a failed computation puts back: the cells a request writes before it
// can fail. The data line buffer, the options and the orb tables are not
// touched before then and are not copied.
struct ChartSnapshot {
    // The field names must match those of ChartState, because the cell list below assigns them by
    // name. A new cell has to be added both here and in that list; with only a field here it would
    // be neither saved nor restored.
    PointArray WorkLon, WorkDecl, WorkSpeed;
    QString WorkRetro, WorkHouseText, WorkSidTime;
    CuspArray WorkCusps, WorkHouseCusps;
    double Armc, Obliquity, MeanNodeLon, MeanNodeDecl, TrueNodeLon, TrueNodeDecl, EphJulianDayUT;
    PointArray NatalLon, NatalDecl, NatalSpeed;
    QString NatalRetro, NatalHouseText, NatalSidTime, WheelHouseText, NatalChironError;
    CuspArray NatalCusps;
    PointArray TransitLon, TransitDecl, InnerRingLon;
    QString TransitRetro, TransitHouseText, TransitSidTime, InnerRingRetro, TransitChironError;
    CuspArray TransitCusps;
    int EphDay, EphMonth, EphYear;
    float EphHourUT, EphMinute;
    double EphLongitude, EphLatitude;
    int ChartKind;
    double JdnYear, JdnMonth, JdnDay, JulianDayNumber, TransitDayNumber, TransitDayFraction;
};

// clang-format off
#define ZEN_SNAPSHOT_CELLS(X) \
    X(WorkLon) X(WorkDecl) X(WorkSpeed) X(WorkRetro) X(WorkHouseText) X(WorkSidTime) \
    X(WorkCusps) X(WorkHouseCusps) X(Armc) X(Obliquity) X(MeanNodeLon) X(MeanNodeDecl) \
    X(TrueNodeLon) X(TrueNodeDecl) X(EphJulianDayUT) X(NatalLon) X(NatalDecl) X(NatalSpeed) \
    X(NatalRetro) X(NatalHouseText) X(NatalSidTime) X(WheelHouseText) X(NatalChironError) \
    X(NatalCusps) X(TransitLon) X(TransitDecl) X(InnerRingLon) X(TransitRetro) \
    X(TransitHouseText) X(TransitSidTime) X(InnerRingRetro) X(TransitChironError) \
    X(TransitCusps) X(EphDay) X(EphMonth) X(EphYear) X(EphHourUT) X(EphMinute) \
    X(EphLongitude) X(EphLatitude) X(ChartKind) X(JdnYear) X(JdnMonth) X(JdnDay) \
    X(JulianDayNumber) X(TransitDayNumber) X(TransitDayFraction)
// clang-format on

ChartSnapshot TakeSnapshot(const ChartState& s) {
    ChartSnapshot k;
#define ZEN_SAVE(cell) k.cell = s.cell;
    ZEN_SNAPSHOT_CELLS(ZEN_SAVE)
#undef ZEN_SAVE
    return k;
}

// Uses the same cell list as TakeSnapshot, so whatever was saved is put back.
void RestoreSnapshot(ChartState& s, const ChartSnapshot& k) {
#define ZEN_RESTORE(cell) s.cell = k.cell;
    ZEN_SNAPSHOT_CELLS(ZEN_RESTORE)
#undef ZEN_RESTORE
}
#undef ZEN_SNAPSHOT_CELLS

// Whether the twelve cusps run forward round the zodiac, each house less
// than half of it wide.
bool CuspsRunInOrder(const CuspArray& cusps) {
    for (int i = 1; i <= 12; ++i) {
        // House 12 ends at cusp 1. Normalizing handles the step over 0 degrees: from 350 to 20 the
        // difference is -330, which becomes a width of 30. A cusp that runs backward, from 100 to
        // 90, becomes 350 and is refused below.
        const double width = NormalizeDegrees(cusps[i == 12 ? 1 : i + 1] - cusps[i]);
        // Written as a negated test so that a width that is not a number fails too; equal cusps,
        // with width 0, also fail.
        if (!(width > 0 && width < 180))
            return false;
    }
    return true;
}

// Runs the ephemeris. Chiron alone may fail (its files cover fewer years
// than the planets'): its cells are then marked as not computed and
// `chironError` takes the library's reason. When any other body failed, or
// the house system gave cusps out of order, the user is told why, the charts
// go back to what they were before the request and the entry windows come
// back for a change of the moment or the place.
bool RunEphemeris(ChartContext& c, const ChartSnapshot& before, QString& chironError) {
    ChartState& s = c.chart;
    ComputePositions(c);
    chironError.clear();
    QString text;
    // A body is listed once even when both its ecliptic and equatorial calls fail, so a size of 1
    // really means one body. Chiron together with another failed body takes the error branch.
    const bool onlyChiron = s.EphErrors.size() == 1 && s.EphErrors[0].body == kChironBody;
    if (onlyChiron) {
        chironError = s.EphErrors[0].message;
        // ComputePositions leaves zeros for a failed body, and a longitude of 0 would pass for a
        // real position.
        s.WorkLon[kChiron] = s.WorkDecl[kChiron] = s.WorkSpeed[kChiron] = kNotComputed;
    } else if (!s.EphErrors.empty()) {
        text = EphemerisErrorText(c);
    }
    // Also checked when only Chiron failed, since the cusps do not depend on it.
    if (text.isEmpty() && !CuspsRunInOrder(s.WorkCusps))
        text = QStringLiteral("The ") + HouseSystemName(s.HouseSystemLetter) +
               QStringLiteral(" house system gives no house cusps in order at this latitude. "
                              "Lower the latitude OR change house systems.");
    if (text.isEmpty())
        return true;
    // chironError refers to a cell that is itself in the snapshot, so its earlier text comes back
    // as well. The message is already built in a local and is not affected.
    RestoreSnapshot(s, before);
    if (c.shellPort)
        c.shellPort->ShowEntryWindows();
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
    return false;
}

} // namespace

void CalculateCharts(ChartContext& c) {
    ChartState& s = c.chart;
    const ChartState& w = c.chart; // the update-mode cells
    EntryPort* natal = c.natalEntry;

    c.ChartRequestStarting();

    // The first ticked item of the Houses menu; Placidus when none is.
    s.HouseSystemLetter = QStringLiteral("P");
    for (std::size_t i = 0; i < kHouseSystems.size(); ++i)
        if (c.shellPort && c.shellPort->HouseItemChecked(HouseMenuItems()[i])) {
            s.HouseSystemLetter = QString(QLatin1Char(kHouseSystems[i].letter));
            break;
        }

    const bool update = w.UpdateMode == 1;
    // The entry windows' time and place fields, read once by the input
    // checks (in update mode the natal moment comes from the update cells).
    EntryMoments entries;
    if (update) {
        s.ChartName = EntryText(natal, QStringLiteral("txtName")) + " - in update mode";
        s.NatalMonth = w.UpdateMonth;
        s.NatalDay = w.UpdateDay;
        s.NatalYear = w.UpdateYear;
        s.NatalTime = float(w.UpdateHour + w.UpdateMinute / 100);
        s.NatalAmPm = w.UpdatePM == 1 ? "P.M." : "A.M.";
        s.HeaderAmPm = s.NatalAmPm;
        s.NatalDateText = JoinDate(c, CStr(w.UpdateMonth), CStr(w.UpdateDay), CStr(w.UpdateYear));
        s.NatalZone = w.UpdateZone;
        // Coded form, with the minutes as hundredths: 74 degrees 30 minutes is 74.30, not 74.5.
        // West is positive here, the reverse of EphLongitude below.
        s.NatalLonCoded = float(w.UpdateLonDeg + w.UpdateLonMin / 100.0);
        if (w.UpdateWest == 0)
            s.NatalLonCoded = -s.NatalLonCoded;
        s.NatalEastWest = s.NatalLonCoded >= 0 ? "West" : "East";
        s.NatalLatCoded = float(w.UpdateLatDeg + w.UpdateLatMin / 100.0);
        if (w.UpdateSouth == 1)
            s.NatalLatCoded = -s.NatalLatCoded;
        s.NatalNorthSouth = s.NatalLatCoded >= 0 ? "North" : "South";
    } else {
        s.InputErrorFlag = 0;
        // A refusal ends the request before the snapshot is taken and the entry windows are
        // hidden.
        if (!CheckAndReadInput(c, entries))
            return;
        s.ChartName = EntryText(natal, QStringLiteral("txtName"));
    }

    // Must precede the first write to ChartKind and the Eph cells, which are among the saved
    // cells. Both runs get this same snapshot, so a failed second run also takes back the natal
    // chart stored by the first.
    const ChartSnapshot before = TakeSnapshot(s);
    HourglassGuard hourglass(c);
    if (c.shellPort)
        c.shellPort->HideEntryWindows();
    c.ChartsComputing();
    s.ChartKind = 0;

    // Natal moment.
    double h;
    bool pm;
    if (update) {
        s.EphDay = w.UpdateDay;
        s.EphMonth = w.UpdateMonth;
        s.EphYear = w.UpdateYear;
        h = w.UpdateHour;
        pm = w.UpdatePM != 0;
        // The zone is added to local time and the sum is not wrapped: 8 P.M. with zone 5 gives 25.
        // swe_julday carries the extra hour into the next day, so the date stays as entered.
        s.EphHourUT = float(To24Hour(h, pm) + w.UpdateZone);
        s.EphMinute = w.UpdateMinute;
    } else {
        s.EphDay = s.NatalDay;
        s.EphMonth = s.NatalMonth;
        s.EphYear = s.NatalYear;
        h = entries.natal.hour;
        pm = !entries.natal.am;
        s.EphHourUT = float(To24Hour(h, pm) + s.NatalZone);
        s.EphMinute = float(entries.natal.minute);
    }
    const double lonDeg = update ? w.UpdateLonDeg : entries.natal.lonDeg;
    const double lonMin = update ? w.UpdateLonMin : entries.natal.lonMin;
    const double latDeg = update ? w.UpdateLatDeg : entries.natal.latDeg;
    const double latMin = update ? w.UpdateLatMin : entries.natal.latMin;
    // True decimal degrees, unlike the coded cells: 74 degrees 30 minutes is 74.5. The library
    // counts east and north as positive, hence the sign changes below.
    const double lon = lonDeg + lonMin / 60, lat = latDeg + latMin / 60;
    s.EphLongitude = s.NatalEastWest.compare("West", Qt::CaseInsensitive) == 0 ? -lon : lon;
    s.EphLatitude = s.NatalNorthSouth.compare("South", Qt::CaseInsensitive) == 0 ? -lat : lat;

    // Kept in a local because the second moment reuses the Eph cells. It is stored only after both
    // runs have succeeded.
    const ChartState::ChartMoment natalMoment{s.EphDay, s.EphMonth, s.EphYear, s.EphHourUT,
                                              s.EphMinute};
    if (!RunEphemeris(c, before, s.NatalChironError))
        return;
    s.NatalSidTime = s.WorkSidTime;
    // The Work cusps start at the tenth house, so index 1 is the Midheaven and index 4 the
    // Ascendant.
    for (int i = 1; i <= 12; ++i)
        s.NatalCusps[i] = s.WorkCusps[i];
    // Has to come before the copy loop below, which takes the node longitudes and declinations
    // from the Work cells.
    ChooseNodes(c);
    AssignHouses(c);
    s.NatalHouseText = s.WheelHouseText = s.WorkHouseText;
    ComputeAngleDeclinations(c);
    for (int j = 1; j <= s.PointCount; ++j) {
        s.NatalLon[j] = s.WorkLon[j];
        s.NatalDecl[j] = s.WorkDecl[j];
        s.NatalSpeed[j] = s.WorkSpeed[j];
    }
    s.NatalRetro = s.WorkRetro;

    // Transit or second-person moment.
    s.ChartKind = 3;
    ComputeJulianDay(c);
    s.EphDay = s.DiurnalDay;
    s.EphMonth = s.DiurnalMonth;
    s.EphYear = s.DiurnalYear;
    // Update mode skipped CheckAndReadInput, so these entries are still unread.
    if (update)
        entries.diurnal = ReadDiurnalMomentEntries(c);
    const MomentEntries& d = entries.diurnal;
    h = d.hour;
    pm = !d.am;
    s.EphHourUT = float(To24Hour(h, pm) + s.DiurnalZone);
    s.EphMinute = float(d.minute);
    const double dLon = d.lonDeg + d.lonMin / 60;
    const double dLat = d.latDeg + d.latMin / 60;
    // Any text other than exactly "East" counts as west, and likewise for "North" on the next
    // line.
    s.EphLongitude = s.DiurnalEastWest == QLatin1String("East") ? dLon : -dLon;
    s.EphLatitude = s.DiurnalNorthSouth == QLatin1String("North") ? dLat : -dLat;

    const ChartState::ChartMoment transitMoment{s.EphDay, s.EphMonth, s.EphYear, s.EphHourUT,
                                                s.EphMinute};
    if (!RunEphemeris(c, before, s.TransitChironError))
        return;
    s.NatalMoment = natalMoment;
    s.TransitMoment = transitMoment;
    s.TransitSidTime = s.WorkSidTime;
    for (int i = 1; i <= 12; ++i)
        s.TransitCusps[i] = s.WorkCusps[i];
    ChooseNodes(c);
    AssignHouses(c);
    s.TransitHouseText = s.WorkHouseText;
    ComputeAngleDeclinations(c);
    for (int j = 1; j <= s.PointCount; ++j) {
        // Speeds are not copied here; the retrograde text stored after the loop carries the
        // direction of motion.
        s.TransitLon[j] = s.WorkLon[j];
        s.InnerRingLon[j] = s.TransitLon[j];
        s.TransitDecl[j] = s.WorkDecl[j];
    }
    s.TransitRetro = s.InnerRingRetro = s.WorkRetro;

    if (c.shellPort)
        c.shellPort->ShowChartMenus();
    if (c.dataWindow)
        c.dataWindow->HideMoreMenu();

    if (s.Option(kOptionListTransitsFirst) != 0) {
        NewDataPage(c);
        // With no lister set the page stays empty, and ShowDataPage returns early if the buffer
        // holds no lines either.
        if (c.listTransitInterpsDay)
            c.listTransitInterpsDay(c);
    } else {
        BeginNatalPage(c);
        ListNatalData(c); // leaves the natal chart as the working set
        // Follows ListNatalData because the second run left the transit chart in the Work cells.
        ListNatalAspects(c);
    }
    ShowDataPage(c);
}

void CalculateNewRequest(ChartContext& c) {
    if (c.unloadTimeZoneWindow)
        c.unloadTimeZoneWindow();
    if (c.unloadTipWindow)
        c.unloadTipWindow();
    // NewDataPage empties only the page lines; without this, lines of earlier listings would stay
    // collected and count toward DataLineLimit. It happens before the input checks, so a refused
    // entry still leaves the buffer empty.
    ClearDataBuffer(c);
    CalculateCharts(c);
}

} // namespace zen
