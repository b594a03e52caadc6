/*
 * Prepares the shared Context for a chart wheel and steps the natal moment forward or back. The
 * set-up routines load one chart into the working set, which becomes the outer ring, and choose
 * header texts, wheel flags and the orb file; only then is the window reopened through the
 * caller's callback. An Update command captures the entry fields once, steps that record,
 * recalculates the charts and refreshes the wheel, in that order, because the refresh loads the
 * newly calculated positions.
 */
#include "wheels/wheelsetup.h"

#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/driver.h"
#include "chart/inputcheck.h"
#include "context/context.h"
#include "wheels/headers.h"

#include <algorithm>

namespace zen {

namespace {

void LoadNatalSet(Context& c) {
    ChartState& s = c.chart;
    s.WorkCusps = s.NatalCusps;
    s.WorkLon = s.NatalLon;
    s.WorkRetro = s.NatalRetro;
    s.WorkHouseText = s.WheelHouseText = s.NatalHouseText;
}

void LoadTransitSet(Context& c) {
    ChartState& s = c.chart;
    s.WorkCusps = s.TransitCusps;
    s.WorkLon = s.TransitLon;
    s.WorkRetro = s.TransitRetro;
    s.WorkHouseText = s.WheelHouseText = s.TransitHouseText;
}

// Only the path is stored; LoadWheelOrbs reads the file later. A second call before that simply
// replaces the first choice.
void SetOrbFile(Context& c, const char* name) {
    c.shell.OrbFilePath = c.AppFile(QString::fromLatin1(name));
}

// A whole number of an entry field, as a 16-bit cell takes it.
int EntryWhole(EntryPort* w, const char* name) {
    const double v = CInt(Val(w->Text(QString::fromLatin1(name))));
    // The clamp comes before the conversion because turning an out-of-range double into int is
    // undefined. A value of 40000 becomes 32767.
    return int(std::clamp(v, -32768.0, 32767.0));
}

float EntrySingle(EntryPort* w, const char* name) {
    return float(Val(w->Text(QString::fromLatin1(name))));
}

void SetFebruary(std::array<int, 13>& daysInMonth, int year) {
    daysInMonth[2] = IsLeapYear(year) ? 29 : 28;
}

// Steps 31 December 1999 to 1 January 2000 and sets February to 29 days for the new year. The
// clamp limits only the table index, not the stored month.
void DayForward(ChartState& w, std::array<int, 13>& days) {
    ++w.UpdateDay;
    if (w.UpdateDay > days[std::clamp(w.UpdateMonth, 0, 12)]) {
        w.UpdateDay = 1;
        ++w.UpdateMonth;
        if (w.UpdateMonth > 12) {
            w.UpdateMonth = 1;
            ++w.UpdateYear;
            SetFebruary(days, w.UpdateYear);
        }
    }
}

// The month, and if need be the year, moves first, because the new day is the length of the month
// just entered: 1 March 2000 gives day 0, then month 2 and day 29.
void DayBack(ChartState& w, std::array<int, 13>& days) {
    --w.UpdateDay;
    if (w.UpdateDay <= 0) {
        --w.UpdateMonth;
        if (w.UpdateMonth <= 0) {
            w.UpdateMonth = 12;
            --w.UpdateYear;
            SetFebruary(days, w.UpdateYear);
        }
        w.UpdateDay = days[std::clamp(w.UpdateMonth, 0, 12)];
    }
}

// Drops the fraction, so hours and minutes kept as floats can be compared with whole limits.
int Whole(float x) { return int(Fix(x)); }

// The day changes on reaching 12, not 1: 11 P.M. becomes 12 A.M. of the next day, and 11 A.M.
// becomes 12 P.M. of the same day. From 12 the hour goes to 13 and back to 1 with the flag
// unchanged; a fraction survives, so 12.5 becomes 1.5.
void HourForward(ChartState& w, std::array<int, 13>& days) {
    w.UpdateHour += 1;
    if (Whole(w.UpdateHour) == 13)
        w.UpdateHour -= 12;
    if (Whole(w.UpdateHour) == 12) {
        if (w.UpdatePM == 1) {
            w.UpdatePM = 0;
            DayForward(w, days);
        } else {
            w.UpdatePM = 1;
        }
    }
}

// Mirror of HourForward: the flag turns when the hour falls from 12 to 11. 12 A.M. becomes 11 P.M.
// of the previous day, 12 P.M. becomes 11 A.M. of the same day, and 1 passes through 0 to 12
// without a change of flag.
void HourBack(ChartState& w, std::array<int, 13>& days) {
    w.UpdateHour -= 1;
    if (Whole(w.UpdateHour) == 0)
        w.UpdateHour += 12;
    if (Whole(w.UpdateHour) == 11) {
        if (w.UpdatePM == 1) {
            w.UpdatePM = 0;
        } else {
            w.UpdatePM = 1;
            DayBack(w, days);
        }
    }
}

} // namespace

void SetUpNatalWheel(Context& c) {
    WheelState& w = c.wheel;
    SetNatalWheelHeader(c);
    w.WheelKind = 1;
    w.WheelChart = 0;
    w.WheelMode = 0;
    SetOrbFile(c, "\\NATAL.ORB");
    LoadNatalSet(c);
    w.OuterRingPass = 1;
    // With a second person ticked, an exchange of the two rings is remembered for the next dual
    // wheel.
    if (!SecondPersonTicked(c))
        w.WheelSwitched = 0;
}

void SetUpTransitWheel(Context& c) {
    WheelState& w = c.wheel;
    SetNatalWheelHeader(c);
    // Written after the natal header, so that the transit lines replace the natal ones.
    SetTransitChartLines(c);
    w.WheelKind = 1;
    w.WheelChart = 1;
    w.WheelMode = 0;
    SetOrbFile(c, SecondPersonTicked(c) ? "\\NATAL.ORB" : "\\TRANSIT.ORB");
    LoadTransitSet(c);
    w.OuterRingPass = 1;
    if (!SecondPersonTicked(c))
        w.WheelSwitched = 0;
}

void ShowDualWheel(Context& c, const std::function<void()>& reopen) {
    WheelState& w = c.wheel;
    ChartState& s = c.chart;
    const bool second = SecondPersonTicked(c);
    const QString name2 = SecondPersonName(c);
    // Both blocks start empty, so a line that a branch below does not fill, such as h2[7] for
    // diurnal data, keeps no text from an earlier wheel.
    w.ChartHeader1 = EmptyHeader();
    w.ChartHeader2 = EmptyHeader();
    SetHouseSystemName(c);
    // Default for natal with transits; both branches below replace it when a second person is
    // ticked.
    SetOrbFile(c, "\\NAT2TRAN.ORB");
    QStringList& h1 = w.ChartHeader1;
    QStringList& h2 = w.ChartHeader2;
    const QString natalDate = HeaderDateLine(c, s.NatalDateText);
    const QString natalTime = HeaderTimeLine(s.NatalTime, s.HeaderAmPm, s.NatalZone);
    const QString natalLon = HeaderLongitudeLine(s.NatalLonCoded, s.NatalEastWest);
    const QString natalLat = HeaderLatitudeLine(s.NatalLatCoded, s.NatalNorthSouth);
    const QString transitDate = HeaderDateLine(c, s.DiurnalDateText);
    const QString transitTime = HeaderTimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
    const QString transitLon = HeaderLongitudeLine(s.DiurnalLonCoded, s.DiurnalEastWest);
    const QString transitLat = HeaderLatitudeLine(s.DiurnalLatCoded, s.DiurnalNorthSouth);

    // The working set supplies the outer ring and the InnerRing fields the inner one. The exchange
    // swaps both sources together with the header blocks, so the three must be changed as a group.
    if (w.WheelSwitched == 0) {
        h1[1] = s.ChartName + QStringLiteral(" - natal");
        h1[2] = natalDate;
        h1[3] = natalTime;
        h1[4] = natalLon;
        h1[5] = natalLat;
        h1[6] = s.NatalSidTime;
        h2[1] = second ? name2 : QStringLiteral("Diurnal data");
        h2[2] = transitDate;
        h2[3] = transitTime;
        h2[4] = transitLon;
        h2[5] = transitLat;
        h2[6] = second ? s.TransitSidTime : QStringLiteral("Inner = transits");
        if (second) {
            h2[7] = QStringLiteral("Inner - natal");
            SetOrbFile(c, "\\SYNASTRY.ORB");
        }
        LoadNatalSet(c);
        s.InnerRingLon = s.TransitLon;
        s.InnerRingRetro = s.TransitRetro;
    } else {
        h1[1] = name2 + QStringLiteral(" - natal");
        h1[2] = transitDate;
        h1[3] = transitTime;
        h1[4] = transitLon;
        h1[5] = transitLat;
        h1[6] = s.TransitSidTime;
        h2[1] = s.ChartName;
        h2[2] = natalDate;
        h2[3] = natalTime;
        h2[4] = natalLon;
        h2[5] = natalLat;
        h2[6] = s.NatalSidTime;
        h2[7] = QStringLiteral("Inner - natal");
        if (second)
            SetOrbFile(c, "\\SYNASTRY.ORB");
        LoadTransitSet(c);
        s.InnerRingLon = s.NatalLon;
        s.InnerRingRetro = s.NatalRetro;
    }
    w.OuterRingPass = 1;
    w.WheelMode = 1;
    w.WheelKind = 2;
    if (reopen)
        reopen();
}

bool CaptureNatalInput(Context& c) {
    // Cleared first, because a 1 left from an earlier check would make this one fail.
    c.chart.InputErrorFlag = 0;
    CheckInputComplete(c);
    // Leaving before the first assignment keeps the old record whole, also when there is no natal
    // entry window.
    if (c.chart.InputErrorFlag == 1 || !c.natalEntry)
        return false;
    EntryPort* in = c.natalEntry;
    c.chart.UpdateMonth = EntryWhole(in, "txtMonth");
    c.chart.UpdateDay = EntryWhole(in, "txtDay");
    c.chart.UpdateYear = EntryWhole(in, "txtYear");
    c.chart.UpdateHour = EntrySingle(in, "txtBirthHour");
    c.chart.UpdateMinute = EntrySingle(in, "txtBirthMinute");
    c.chart.UpdatePM = in->Value(QStringLiteral("optPM")) ? 1 : 0;
    c.chart.UpdateZone = EntrySingle(in, "txtTZ");
    c.chart.UpdateLonDeg = EntryWhole(in, "txtLongDeg");
    c.chart.UpdateLonMin = EntryWhole(in, "txtLongMin");
    c.chart.UpdateLatDeg = EntryWhole(in, "txtLatDeg");
    c.chart.UpdateLatMin = EntryWhole(in, "txtLatMin");
    c.chart.UpdateWest = in->Value(QStringLiteral("optWest")) ? 1 : 0;
    c.chart.UpdateSouth = in->Value(QStringLiteral("optSouth")) ? 1 : 0;
    return true;
}

void RefreshChartWheel(Context& c, const std::function<void()>& reopen) {
    HourglassGuard hourglass(c);
    WheelState& w = c.wheel;
    ChartState& s = c.chart;
    const int kind = w.WheelKind;
    SetNatalWheelHeader(c);
    w.WheelSwitched = 0;
    // A dual wheel keeps its mode and orb file, which are not set here. The other kinds all end as
    // a single natal wheel, so their flags are set in full.
    if (kind == 2) {
        SetTransitWheelHeader(c);
        QStringList& h2 = w.ChartHeader2;
        if (SecondPersonTicked(c)) {
            h2[1] = SecondPersonName(c);
            h2[6] = s.TransitSidTime;
            h2[7] = QStringLiteral("Inner - natal");
        } else {
            h2[1] = QStringLiteral("Diurnal data");
            h2[6] = QStringLiteral("Inner = transits");
        }
        LoadNatalSet(c);
    } else {
        w.WheelKind = 1;
        w.WheelChart = 0;
        SetOrbFile(c, "\\NATAL.ORB");
        LoadNatalSet(c);
        w.WheelMode = 0;
        w.OuterRingPass = 1;
    }
    if (reopen)
        reopen();
}

bool LoadWheelOrbs(Context& c) { return ReadOrbFile(c, c.shell.OrbFilePath, c.wheel.WheelOrbs); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// February is set for the starting year too, since the table may still hold another year's length;
// the day helpers reset it only when the year changes.
void StepUpdateRecord(ChartState& w, std::array<int, 13>& days, UpdateStep step) {
    SetFebruary(days, w.UpdateYear);
    switch (step) {
    case UpdateStep::AddDay: DayForward(w, days); break;
    case UpdateStep::SubDay: DayBack(w, days); break;
    case UpdateStep::AddHour: HourForward(w, days); break;
    case UpdateStep::SubHour: HourBack(w, days); break;
    case UpdateStep::AddMinute:
        w.UpdateMinute += 1;
        // 59 becomes 60, then 0 with an hour carried, which may in turn carry a day, month and
        // year.
        if (Whole(w.UpdateMinute) == 60) {
            w.UpdateMinute -= 60;
            HourForward(w, days);
        }
        break;
    case UpdateStep::SubMinute:
        w.UpdateMinute -= 1;
        // 0 becomes -1, then 59 with an hour borrowed.
        if (Whole(w.UpdateMinute) == -1) {
            w.UpdateMinute += 60;
            HourBack(w, days);
        }
        break;
    }
}

bool RunUpdateCommand(Context& c, UpdateStep step, const std::function<void()>& reopen) {
    HourglassGuard hourglass(c);
    ChartState& u = c.chart; // the update record
    // The entry fields are read only while UpdateMode is 0; later commands step the record itself,
    // so repeated steps add up. The mode is raised only after a successful capture, so a failed
    // one is tried again next time.
    if (u.UpdateMode == 0 && !CaptureNatalInput(c))
        return false;
    u.UpdateMode = 1;
    StepUpdateRecord(u, c.shell.DaysInMonth, step);
    CalculateCharts(c);
    RefreshChartWheel(c, reopen);
    return true;
}

} // namespace zen
