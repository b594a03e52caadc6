#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "fake_entry.h"
#include "fixture.h"
#include "chart/databuffer.h"

#include <QFile>
#include <gtest/gtest.h>

#include "shell/sharedtables.h"

using namespace zen;
using namespace zen::test;

namespace {

struct FakeShell : ShellPort {
    QString ticked;
    int hidden = 0, shown = 0, menus = 0, hourglassOn = 0, hourglassOff = 0;
    bool HouseItemChecked(const QString& item) override { return item == ticked; }
    void HideEntryWindows() override { ++hidden; }
    void ShowEntryWindows() override { ++shown; }
    void ShowChartMenus() override { ++menus; }
    void Hourglass(bool on) override { ++(on ? hourglassOn : hourglassOff); }
};

// A program folder with the ephemeris files and the orb files of the build.
struct Driver : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    FakeShell shell;
    void SetUp() override {
        QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", t.path("ephems"));
        for (const char* f : {"NATAL.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"})
            QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/" + f, t.path(f));
        FillValid(natal, diurnal);
        t.c.natalEntry = &natal;
        t.c.diurnalEntry = &diurnal;
        t.c.shellPort = &shell;
        BuildSharedTables(t.c);
        SetEphemerisPath(t.c);
    }
    QString page() const { return QString::fromLatin1(t.read("reports/LASTPAGE.TXT")); }
};

constexpr double kTol = 1e-6; // degrees

} // namespace

TEST_F(Driver, ComputesBothChartsAndShowsNatalPage) {
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    ASSERT_EQ(s.InputErrorFlag, 0);
    // 10 Jan 1990 10:43 A.M. zone 5 = 15:43 UT, 74W00 40N43:
    // swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -p0 -fPlsd -head
    //   Sun 290.1438363 1.0186456 -21.9310143
    EXPECT_NEAR(s.NatalLon[kSun], 290.1438363, kTol);
    EXPECT_NEAR(s.NatalSpeed[kSun], 1.0186456, kTol);
    EXPECT_NEAR(s.NatalDecl[kSun], -21.9310143, kTol);
    EXPECT_DOUBLE_EQ(s.EphLongitude, 0); // last run: the transit moment at Greenwich
    EXPECT_EQ(s.ChartName, "Test");
    EXPECT_EQ(s.HouseSystemLetter, "P");
    EXPECT_EQ(s.ChartKind, 0); // the natal listing set it back
    // 21 Dec 2026 12 P.M. zone 0: swetest -b21.12.2026 -ut12:00 -p0 -> Sun in Capricorn 29.8..
    EXPECT_GT(s.TransitLon[kSun], 269.0);
    EXPECT_LT(s.TransitLon[kSun], 271.0);
    EXPECT_EQ(s.InnerRingLon, s.TransitLon);
    EXPECT_EQ(shell.hidden, 1);
    EXPECT_EQ(shell.menus, 1);
    EXPECT_EQ(shell.hourglassOn, 1);
    EXPECT_EQ(shell.hourglassOff, 1);
    const QString p = page();
    EXPECT_TRUE(p.contains("SUN")) << p.toStdString();
    EXPECT_TRUE(p.contains("Test")) << p.toStdString();
}

TEST_F(Driver, FailedCheckLeavesEverythingAsItWas) {
    CalculateCharts(t.c);
    const PointArray before = t.c.chart.NatalLon;
    natal.texts["txtMonth"] = "13";
    natal.texts["txtDay"] = "2";
    t.prompt.shown.clear();
    CalculateCharts(t.c);
    EXPECT_EQ(t.c.chart.InputErrorFlag, 1);
    EXPECT_EQ(t.prompt.texts(), QStringList{"Error in natal input data section. Please correct."});
    EXPECT_EQ(t.c.chart.NatalLon, before);
    EXPECT_EQ(shell.hidden, 1); // only the first request hid the windows
    EXPECT_EQ(shell.hourglassOn, 1);
}

TEST_F(Driver, HouseSystemFromMenuAndNodes) {
    shell.ticked = "mnuHouseKoch";
    t.c.chart.OptionValues[49] = 1;
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    EXPECT_EQ(s.HouseSystemLetter, "K");
    // swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -pt -fPl -head
    //   true Node 316.6013285
    EXPECT_NEAR(s.NatalLon[kNorthNode], 316.6013285, kTol);
    EXPECT_NEAR(s.NatalLon[kSouthNode], 136.6013285, kTol);
    EXPECT_DOUBLE_EQ(s.NatalDecl[kSouthNode], -s.NatalDecl[kNorthNode]);
    EXPECT_EQ(s.NatalRetro[kNorthNode - 1], ' ');
}

TEST_F(Driver, LateEveningHourCarriesIntoNextDay) {
    diurnal.texts["txtDiurnalHour"] = "11";
    diurnal.texts["txtDiurnalTZ"] = "5";
    CalculateCharts(t.c);
    EXPECT_FLOAT_EQ(t.c.chart.EphHourUT, 28);
    // swetest -edir/usr/share/libswe/ephe -b22.12.2026 -ut4:00 -p0 -fPl -head
    //   Sun 270.3038214
    EXPECT_NEAR(t.c.chart.TransitLon[kSun], 270.3038214, kTol);
}

TEST_F(Driver, UpdateModeTakesTheRecord) {
    WheelState& w = t.c.wheel;
    w.UpdateMode = 1;
    w.UpdateMonth = 1;
    w.UpdateDay = 10;
    w.UpdateYear = 1990;
    w.UpdateHour = 3;
    w.UpdateMinute = 43;
    w.UpdatePM = 1;
    w.UpdateZone = 5;
    w.UpdateLonDeg = 74;
    w.UpdateLonMin = 0;
    w.UpdateLatDeg = 40;
    w.UpdateLatMin = 43;
    w.UpdateWest = 1;
    w.UpdateSouth = 0;
    natal.texts["txtMonth"] = "01"; // as typed; not used in update mode
    t.c.chart.DiurnalDay = 21;
    t.c.chart.DiurnalMonth = 12;
    t.c.chart.DiurnalYear = 2026;
    t.c.chart.DiurnalEastWest = "West";
    t.c.chart.DiurnalNorthSouth = "North";
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    EXPECT_EQ(s.ChartName, "Test - in update mode");
    EXPECT_EQ(s.NatalDateText, "1/10/1990");
    EXPECT_EQ(s.NatalAmPm, "P.M.");
    EXPECT_EQ(s.NatalEastWest, "West");
    // 3:43 P.M. zone 5 = 20:43 UT; the Sun moved on from the 15:43 value by about 0.21.
    EXPECT_NEAR(s.NatalLon[kSun], 290.1438363 + 5 / 24.0 * 1.0186456, 1e-3);
}

TEST_F(Driver, DefaultListingCanBeTheTransitInterpretations) {
    int calls = 0;
    t.c.listTransitInterpsDay = [&](Context& c) {
        ++calls;
        c.chart.OutLine = "interpretations";
        AddDataLine(c);
    };
    t.c.chart.OptionValues[33] = 1;
    CalculateCharts(t.c);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(page().startsWith("interpretations\r\n"));
}

TEST_F(Driver, BodyTheLibraryCannotComputeIsReportedAndNothingChanges) {
    CalculateCharts(t.c);
    const PointArray before = t.c.chart.NatalLon;
    // Chiron's files do not reach back to the year 500.
    natal.texts["txtYear"] = "500";
    t.prompt.shown.clear();
    CalculateCharts(t.c);
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_TRUE(t.prompt.shown[0].text.contains("Chiron")) << t.prompt.shown[0].text.toStdString();
    EXPECT_EQ(t.c.chart.NatalLon, before);
    EXPECT_EQ(shell.shown, 1);
    EXPECT_EQ(shell.hourglassOff, shell.hourglassOn);
}
