/*
 * Checks the stepping of the update record, the set-up of natal, transit and dual wheels, and the
 * header lines and orb files that go with them. The stepping tests work on a bare chart state. The
 * others calculate both charts in the fixture, run a set-up or an update command, and compare the
 * shared chart and wheel state afterwards. Work arrays and the first header belong to the outer
 * ring, inner arrays and the second header to the inner one. A set-up reads the switches and entry
 * texts when it runs, so tests change those first.
 */
#include "wheels/wheelsetup.h"

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "fake_entry.h"
#include "fixture.h"
#include "wheels/headers.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

// ---- Update stepping ----

struct Moment {
    // A date with a 12-hour clock time: pm is 1 for P.M. and 0 for A.M., so hour 12 with pm 0 is
    // midnight and hour 12 with pm 1 is noon.
    int month, day, year;
    float hour, minute;
    int pm;
};

// One step from a start to an expected moment; the text in what names the case when a check fails.
struct StepCase {
    const char* what;
    Moment from;
    UpdateStep step;
    Moment to;
};

// The cases sit on the edges where a step carries over. At 11.59 P.M. on 31 December 2021 one
// minute more changes minute, hour, half of the day, day, month and year at once. The hour turns
// from 12 to 1 without changing the half of the day, while going from 11 to 12 changes it.
const StepCase kSteps[] = {
    {"1900 is no leap year", {2, 28, 1900, 10, 0, 0}, UpdateStep::AddDay, {3, 1, 1900, 10, 0, 0}},
    {"2000 is a leap year", {2, 28, 2000, 10, 0, 0}, UpdateStep::AddDay, {2, 29, 2000, 10, 0, 0}},
    {"29 Feb to 1 Mar", {2, 29, 2004, 10, 0, 0}, UpdateStep::AddDay, {3, 1, 2004, 10, 0, 0}},
    {"back into a leap February",
     {3, 1, 2004, 10, 0, 0},
     UpdateStep::SubDay,
     {2, 29, 2004, 10, 0, 0}},
    {"back into 1900's February",
     {3, 1, 1900, 10, 0, 0},
     UpdateStep::SubDay,
     {2, 28, 1900, 10, 0, 0}},
    {"year end", {12, 31, 1999, 10, 0, 0}, UpdateStep::AddDay, {1, 1, 2000, 10, 0, 0}},
    {"year start back", {1, 1, 2000, 10, 0, 0}, UpdateStep::SubDay, {12, 31, 1999, 10, 0, 0}},
    {"30-day month", {4, 30, 2021, 3, 5, 1}, UpdateStep::AddDay, {5, 1, 2021, 3, 5, 1}},
    {"back from 1 May", {5, 1, 2021, 3, 5, 1}, UpdateStep::SubDay, {4, 30, 2021, 3, 5, 1}},
    {"11 A.M. to noon", {6, 15, 2021, 11, 30, 0}, UpdateStep::AddHour, {6, 15, 2021, 12, 30, 1}},
    {"noon to 1 P.M.", {6, 15, 2021, 12, 30, 1}, UpdateStep::AddHour, {6, 15, 2021, 1, 30, 1}},
    {"11 P.M. to midnight",
     {6, 15, 2021, 11, 30, 1},
     UpdateStep::AddHour,
     {6, 16, 2021, 12, 30, 0}},
    {"1 A.M. back to 12 A.M.",
     {6, 15, 2021, 1, 0, 0},
     UpdateStep::SubHour,
     {6, 15, 2021, 12, 0, 0}},
    {"noon back to 11 A.M.", {6, 15, 2021, 12, 0, 1}, UpdateStep::SubHour, {6, 15, 2021, 11, 0, 0}},
    {"midnight back to 11 P.M.",
     {6, 15, 2021, 12, 0, 0},
     UpdateStep::SubHour,
     {6, 14, 2021, 11, 0, 1}},
    {"1 P.M. back to noon", {6, 15, 2021, 1, 0, 1}, UpdateStep::SubHour, {6, 15, 2021, 12, 0, 1}},
    {"minute", {6, 15, 2021, 4, 20, 1}, UpdateStep::AddMinute, {6, 15, 2021, 4, 21, 1}},
    {"11.59 P.M. to the next day",
     {12, 31, 2021, 11, 59, 1},
     UpdateStep::AddMinute,
     {1, 1, 2022, 12, 0, 0}},
    {"12.00 A.M. back to 11.59 P.M.",
     {3, 1, 2024, 12, 0, 0},
     UpdateStep::SubMinute,
     {2, 29, 2024, 11, 59, 1}},
    {"11.59 A.M. to noon",
     {6, 15, 2021, 11, 59, 0},
     UpdateStep::AddMinute,
     {6, 15, 2021, 12, 0, 1}},
    {"minute back", {6, 15, 2021, 4, 0, 0}, UpdateStep::SubMinute, {6, 15, 2021, 3, 59, 0}},
};

TEST(UpdateStepping, Table) {
    for (const StepCase& k : kSteps) {
        // A fresh state for each case keeps one step's result from feeding the next.
        ChartState w;
        w.UpdateMonth = k.from.month;
        w.UpdateDay = k.from.day;
        w.UpdateYear = k.from.year;
        w.UpdateHour = k.from.hour;
        w.UpdateMinute = k.from.minute;
        w.UpdatePM = k.from.pm;
        // Indexed by month number, so slot 0 is only filler. February has 28 days here, yet the
        // 2000 and 2004 cases expect the 29th, so the step itself must allow for leap years. The
        // table is rebuilt for each case, so a change made to it cannot carry over.
        std::array<int, 13> days{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        StepUpdateRecord(w, days, k.step);
        const Moment got{w.UpdateMonth, w.UpdateDay,    w.UpdateYear,
                         w.UpdateHour,  w.UpdateMinute, w.UpdatePM};
        EXPECT_EQ(got.month, k.to.month) << k.what;
        EXPECT_EQ(got.day, k.to.day) << k.what;
        EXPECT_EQ(got.year, k.to.year) << k.what;
        EXPECT_EQ(got.hour, k.to.hour) << k.what;
        EXPECT_EQ(got.minute, k.to.minute) << k.what;
        EXPECT_EQ(got.pm, k.to.pm) << k.what;
    }
}

TEST(UpdateStepping, LeapYears) {
    // Years divisible by 100 are leap years only when 400 divides them too, which separates 1900
    // from 2000.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2023));
}

// ---- Set-ups and headers on computed charts ----

struct NoShell : ShellPort {
    // Placidus is the one house item reported as checked, which is why the headers below expect
    // that name.
    bool HouseItemChecked(const QString& item) override { return item == "mnuHousePlacidus"; }
    void HideEntryWindows() override {}
    void ShowEntryWindows() override {}
    void ShowChartMenus() override {}
    void Hourglass(bool) override {}
};

struct WheelSetUp : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    NoShell shell;
    int reopened = 0;
    // Counts how often the code under test asks for the wheel window to be reopened. It captures
    // this, so it must not be used after the fixture is gone.
    std::function<void()> reopen = [this] { ++reopened; };
    void SetUp() override {
        PrepareChartRun(t, natal, diurnal, &shell,
                        {"NATAL.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"});
        // The name is entered before the charts are calculated; the natal headers below expect it.
        natal.texts["txtName"] = "Ann";
        CalculateCharts(t.c);
        ASSERT_EQ(t.c.chart.InputErrorFlag, 0);
    }
    // The box's own text serves as the second person's name. The tick is picked up by the next
    // set-up, without calculating the charts again.
    void TickSecondPerson(const QString& name) {
        diurnal.chosen.insert("chk2ndPerson");
        diurnal.texts["chk2ndPerson"] = name;
    }
    // Both accessors return references to the live headers, so a later set-up shows through them.
    const QStringList& h1() const { return t.c.wheel.ChartHeader1; }
    const QStringList& h2() const { return t.c.wheel.ChartHeader2; }
    // Only the file name is compared, because the folder in front of it belongs to the test's own
    // set of files.
    QString orbFile() const { return QFileInfo(t.c.shell.OrbFilePath).fileName(); }
};

TEST_F(WheelSetUp, NatalWheelHeaderHasSevenLines) {
    SetUpNatalWheel(t.c);
    const ChartState& s = t.c.chart;
    // Element 0 is not a header line: the seven lines are elements 1 to 7, hence mid(1) here and
    // the direct indexes in other tests.
    ASSERT_EQ(h1().size(), 8);
    EXPECT_EQ(h1().mid(1), (QStringList{"Ann - natal", "10 Jan 1990", "10.43 A.M. (5)",
                                        "74.00 West", "40.43 North", s.NatalSidTime, "Placidus"}));
    EXPECT_FALSE(s.NatalSidTime.isEmpty());
    // A single wheel has no inner chart, so its second header has to come out blank.
    EXPECT_EQ(h2(), EmptyHeader());
    EXPECT_EQ(t.c.wheel.WheelKind, 1);
    EXPECT_EQ(t.c.wheel.WheelMode, 0);
    EXPECT_EQ(orbFile(), "NATAL.ORB");
    EXPECT_EQ(s.WorkLon, s.NatalLon);
    EXPECT_EQ(s.WheelHouseText, s.NatalHouseText);
}

TEST_F(WheelSetUp, TransitWheelKeepsTheHouseSystem) {
    SetUpTransitWheel(t.c);
    const ChartState& s = t.c.chart;
    EXPECT_EQ(h1().mid(1), (QStringList{"Transit chart", "21 Dec 2026", "12.00 P.M. (0)",
                                        "0.00 West", "51.29 North", s.TransitSidTime, "Placidus"}));
    EXPECT_EQ(orbFile(), "TRANSIT.ORB");
    EXPECT_EQ(s.WorkLon, s.TransitLon);
    // With a second person ticked the same wheel takes that person's name and the natal orbs in
    // place of the transit orbs.
    TickSecondPerson("Bob");
    SetUpTransitWheel(t.c);
    EXPECT_EQ(h1()[1], "Bob");
    EXPECT_EQ(orbFile(), "NATAL.ORB");
}

TEST_F(WheelSetUp, DualWheelWithoutSecondPerson) {
    ShowDualWheel(t.c, reopen);
    const ChartState& s = t.c.chart;
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(h1()[1], "Ann - natal");
    // The last line is empty here because the house system is named in the outer header only.
    EXPECT_EQ(h2().mid(1), (QStringList{"Diurnal data", "21 Dec 2026", "12.00 P.M. (0)",
                                        "0.00 West", "51.29 North", "Inner = transits", ""}));
    EXPECT_EQ(orbFile(), "NAT2TRAN.ORB");
    EXPECT_EQ(t.c.wheel.WheelKind, 2);
    EXPECT_EQ(t.c.wheel.WheelMode, 1);
    EXPECT_EQ(s.WorkLon, s.NatalLon);
    EXPECT_EQ(s.InnerRingLon, s.TransitLon);
}

TEST_F(WheelSetUp, DualWheelExchanged) {
    TickSecondPerson("Bob");
    // Set before the call, because the exchange is decided while the dual wheel is being set up.
    t.c.wheel.WheelSwitched = 1;
    ShowDualWheel(t.c, reopen);
    const ChartState& s = t.c.chart;
    EXPECT_EQ(h1()[1], "Bob - natal");
    EXPECT_EQ(h1()[2], "21 Dec 2026");
    EXPECT_EQ(h1()[6], s.TransitSidTime);
    EXPECT_EQ(h1()[7], "Placidus");
    EXPECT_EQ(h2()[1], "Ann");
    EXPECT_EQ(h2()[2], "10 Jan 1990");
    EXPECT_EQ(h2()[7], "Inner - natal");
    EXPECT_EQ(orbFile(), "SYNASTRY.ORB");
    // The exchange moves the longitudes along with the headers: the transit positions are outside
    // and the natal ones inside.
    EXPECT_EQ(s.WorkLon, s.TransitLon);
    EXPECT_EQ(s.InnerRingLon, s.NatalLon);
}

TEST_F(WheelSetUp, HeaderLineFormats) {
    // Hours and minutes are written as hour.minute with two digits, so 3.05 is five past three and
    // 11.3 becomes 11.30. The zone keeps its sign and drops needless decimals.
    EXPECT_EQ(HeaderTimeLine(3.05f, "P.M.", 5.5f), "3.05 P.M. (5.5)");
    EXPECT_EQ(HeaderTimeLine(11.3f, "A.M.", -1.0f), "11.30 A.M. (-1)");
    // The sign is dropped and the given word is used as it stands; it is not worked out from the
    // sign.
    EXPECT_EQ(HeaderLongitudeLine(-122.25f, "East"), "122.25 East");
    EXPECT_EQ(HeaderLatitudeLine(-3.07f, "South"), "3.07 South");
    t.c.chart.HouseSystemLetter = "T";
    SetNatalWheelHeader(t.c);
    EXPECT_EQ(h1()[7], "Topocentric");
    // A letter that matches no house system leaves the line as it was, here still the name set for
    // T.
    t.c.chart.HouseSystemLetter = "X";
    SetHouseSystemName(t.c);
    EXPECT_EQ(h1()[7], "Topocentric");
}

TEST_F(WheelSetUp, UpdateStepMakesATransitWheelTheSteppedNatalWheel) {
    SetUpTransitWheel(t.c);
    // The update steps the natal moment, not the transit one, so 10 January becomes 11 January and
    // the wheel shown turns into a natal wheel.
    ASSERT_TRUE(RunUpdateCommand(t.c, UpdateStep::AddDay, reopen));
    const ChartState& s = t.c.chart;
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(t.c.chart.UpdateMode, 1);
    EXPECT_EQ(t.c.chart.UpdateDay, 11);
    EXPECT_EQ(h1()[1], "Ann - in update mode - natal");
    EXPECT_EQ(h1()[2], "11 Jan 1990");
    EXPECT_EQ(orbFile(), "NATAL.ORB");
    EXPECT_EQ(t.c.wheel.WheelKind, 1);
    // swetest -edir/usr/share/libswe/ephe -b11.1.1990 -ut15:43 -p0 -fPl -head
    //   Sun 291.1624330
    EXPECT_NEAR(s.WorkLon[kSun], 291.1624330, 1e-6);
    EXPECT_NEAR(s.NatalLon[kSun], 291.1624330, 1e-6);
}

TEST_F(WheelSetUp, UpdateOfAnExchangedDualWheelPutsTheNatalChartOutside) {
    TickSecondPerson("Bob");
    t.c.wheel.WheelSwitched = 1;
    ShowDualWheel(t.c, reopen);
    ASSERT_TRUE(RunUpdateCommand(t.c, UpdateStep::AddHour, reopen));
    const ChartState& s = t.c.chart;
    // The update clears the exchange, which puts the stepped natal chart outside again and the
    // second person inside.
    EXPECT_EQ(t.c.wheel.WheelSwitched, 0);
    EXPECT_EQ(t.c.wheel.WheelKind, 2);
    EXPECT_EQ(h2()[1], "Bob");
    EXPECT_EQ(h2()[7], "Inner - natal");
    EXPECT_EQ(h1()[3], "11.43 A.M. (5)");
    EXPECT_EQ(s.WorkLon, s.NatalLon);
    EXPECT_EQ(s.InnerRingLon, s.TransitLon);
}

TEST_F(WheelSetUp, FailedCompletenessCheckStopsTheUpdate) {
    SetUpNatalWheel(t.c);
    // Name and positions are saved first, to show that a refused update leaves the calculated
    // chart untouched.
    const QString name = t.c.chart.ChartName;
    const PointArray lon = t.c.chart.NatalLon;
    natal.texts["txtDay"] = "";
    EXPECT_FALSE(RunUpdateCommand(t.c, UpdateStep::AddDay, reopen));
    // The check's own message, and nothing else.
    ASSERT_FALSE(t.prompt.texts().isEmpty());
    for (const QString& text : t.prompt.texts())
        EXPECT_EQ(text, "Error in natal input data section. Please correct.");
    EXPECT_EQ(t.c.chart.UpdateMode, 0);
    EXPECT_EQ(t.c.chart.UpdateDay, 0);
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(t.c.chart.ChartName, name);
    EXPECT_EQ(t.c.chart.NatalLon, lon);
}

TEST_F(WheelSetUp, WheelOrbsKeepWhatAShortFileDoesNotReach) {
    // The 9 marks slots that loading did not write.
    t.c.wheel.WheelOrbs.fill(9);
    // Four values fill slots 1 to 4. The blank fifth line leaves slot 5 at 9: it is not read as
    // zero, and the 5 after it does not move up. Loading still reports success.
    t.write("SHORT.ORB", "1\r\n2\r\n3\r\n4\r\n\r\n5\r\n");
    t.c.shell.OrbFilePath = t.path("SHORT.ORB");
    ASSERT_TRUE(LoadWheelOrbs(t.c));
    EXPECT_EQ(t.c.wheel.WheelOrbs[4], 4.0f);
    EXPECT_EQ(t.c.wheel.WheelOrbs[5], 9.0f);
}

} // namespace
