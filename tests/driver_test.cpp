#include "chart/databuffer.h"
#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "fake_entry.h"
#include "fixture.h"

#include <QFile>
#include <gtest/gtest.h>

#include "chart/sharedtables.h"
#include "dial90/dialshow.h"
#include "shell/menucommands.h"
#include "textout/reportstore.h"
#include "textout/transitinterp.h"
#include "wheels/headers.h"

#include <QRegularExpression>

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
        PrepareChartRun(t, natal, diurnal, &shell,
                        {"NATAL.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"});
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
    // 21 Dec 2026 12 P.M. zone 0, the Sun at 29 Sagittarius 37:
    // swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -p0 -fPl -head
    //   Sun 269.6251532
    EXPECT_NEAR(s.TransitLon[kSun], 269.6251532, kTol);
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
    t.c.chart.OptionValues[kOptionTrueNode] = 1;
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
    ChartState& w = t.c.chart; // the update record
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
    t.c.listTransitInterpsDay = [&](ChartContext& c) {
        ++calls;
        c.chart.OutLine = "interpretations";
        AddDataLine(c);
    };
    t.c.chart.OptionValues[kOptionListTransitsFirst] = 1;
    CalculateCharts(t.c);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(page().startsWith("interpretations\r\n"));
}

TEST_F(Driver, BodyTheLibraryCannotComputeIsReportedAndNothingChanges) {
    CalculateCharts(t.c);
    const PointArray before = t.c.chart.NatalLon;
    // The planets' files do not reach back to 6000 BC.
    natal.texts["txtYear"] = "-6000";
    t.prompt.shown.clear();
    CalculateCharts(t.c);
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_TRUE(t.prompt.shown[0].text.startsWith("The ephemeris could not compute Sun: "))
        << t.prompt.shown[0].text.toStdString();
    EXPECT_EQ(t.c.chart.NatalLon, before);
    EXPECT_EQ(t.c.chart.ChartKind, 0);
    EXPECT_EQ(shell.shown, 1);
    EXPECT_EQ(shell.hourglassOff, shell.hourglassOn);
}

// Chiron's files cover 675 to 4649: a chart of the year 600 is computed, with
// Chiron listed as not available and in no aspect, parallel or house.
TEST_F(Driver, ChironOutOfItsYearsIsNotAvailable) {
    natal.texts["txtYear"] = "600";
    diurnal.texts["txtDiurnalYear"] = "600";
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    EXPECT_TRUE(t.prompt.shown.empty()) << t.prompt.texts().join("|").toStdString();
    ASSERT_EQ(s.InputErrorFlag, 0);
    // swetest -edir/usr/share/libswe/ephe -b10.1.600greg -ut15:43 -p0D -fPl -head
    //   Sun 290.6869189
    //   error: Chiron's ephemeris is restricted to JD 1967601.5 - JD 3419437.5
    const QString reason = "Chiron's ephemeris is restricted to JD 1967601.5 - JD 3419437.5";
    EXPECT_NEAR(s.NatalLon[kSun], 290.6869189, kTol);
    EXPECT_EQ(s.NatalChironError, reason);
    EXPECT_EQ(s.TransitChironError, reason);
    EXPECT_FALSE(IsComputed(s.NatalLon[kChiron]));
    EXPECT_FALSE(IsComputed(s.TransitLon[kChiron]));
    EXPECT_EQ(s.NatalHouseText.mid(150, 10), QString(10, ' '));
    EXPECT_EQ(s.NatalRetro[kChiron - 1], ' ');

    const QStringList natalPage = page().split("\r\n");
    const QString chironRow = "  not available    CHIRON         " + reason;
    EXPECT_TRUE(natalPage.contains(chironRow)) << page().toStdString();
    // The footer still closes the position list.
    const qsizetype row = natalPage.indexOf(chironRow);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(natalPage[row + 1].contains("Decl.   Solstice Pt"));
    // The grid's Chiron row and column hold no aspect and no parallel, and
    // the detail list names no Chiron.
    for (const QString& line : natalPage) {
        if (line.startsWith("  Chi  ")) {
            EXPECT_EQ(line, "  Chi  ***  " + QString("---  ").repeated(15)) << line.toStdString();
        } else if (line.size() == 87 && line.startsWith("  ")) {
            EXPECT_EQ(line.mid(7, 5), "---  ") << line.toStdString();
        }
        EXPECT_FALSE(line.startsWith("  Chiron") || line.contains(" Chiron     "))
            << line.toStdString();
    }

    ClearDataBuffer(t.c);
    ListTransitDataPage(t.c);
    EXPECT_EQ(s.ChartKind, 0); // the command sets the kind back
    EXPECT_TRUE(page().split("\r\n").contains(chironRow)) << page().toStdString();

    for (auto list : {ListTransitAspectsToNatalPage, ListTransitAspectsToTransitsPage}) {
        ClearDataBuffer(t.c);
        list(t.c);
        for (const QString& line : page().split("\r\n"))
            EXPECT_FALSE(line.contains("CHIRON")) << line.toStdString();
    }
    // The two-person listings with the second person's Chiron not computed.
    diurnal.chosen.insert("chk2ndPerson");
    ClearDataBuffer(t.c);
    ListTransitAspectsToNatalPage(t.c);
    for (const QString& line : page().split("\r\n")) {
        EXPECT_FALSE(line.contains("CHIRON")) << line.toStdString();
        if (line.startsWith("  CHI") || line.startsWith("  Chi")) {
            EXPECT_FALSE(line.contains(" P   ") || line.contains(" CP  ") ||
                         line.contains(QRegularExpression("\\d")))
                << line.toStdString();
        }
    }
}

// A place East and South: Sydney, 6 Mar 1985 9:15 A.M., zone -10.
TEST_F(Driver, EastSouthChart) {
    natal.texts = {{"txtName", "Sydney"}, {"txtMonth", "3"},     {"txtDay", "6"},
                   {"txtYear", "1985"},   {"txtBirthHour", "9"}, {"txtBirthMinute", "15"},
                   {"txtTZ", "-10"},      {"txtLongDeg", "151"}, {"txtLongMin", "13"},
                   {"txtLatDeg", "33"},   {"txtLatMin", "52"}};
    natal.chosen = {"optAM", "optEast", "optSouth"};
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    ASSERT_EQ(s.InputErrorFlag, 0);
    EXPECT_EQ(s.NatalEastWest, "East");
    EXPECT_EQ(s.NatalNorthSouth, "South");
    EXPECT_FLOAT_EQ(s.NatalLonCoded, -151.13f);
    EXPECT_FLOAT_EQ(s.NatalLatCoded, -33.52f);
    // 9:15 A.M. at zone -10 is 23:15 UT of the day before:
    // swetest -edir/usr/share/libswe/ephe -b5.3.1985 -ut23:15 -p0
    //   -house151.216666667,-33.866666667,P -fPl -head
    //   Sun 345.3327026, house 1 28.2256357, house 2 56.7717020,
    //   house 11 333.9888484, house 12 3.2911595
    EXPECT_NEAR(s.NatalLon[kSun], 345.3327026, kTol);
    EXPECT_NEAR(s.NatalCusps[4], 28.2256357, kTol);
    EXPECT_NEAR(s.NatalCusps[5], 56.7717020, kTol);
    EXPECT_NEAR(s.NatalCusps[2], 333.9888484, kTol);
    EXPECT_NEAR(s.NatalCusps[3], 3.2911595, kTol);
    // The Sun at 15 Pisces lies between the 11th and the 12th cusp.
    EXPECT_EQ(s.NatalHouseText.mid(0, 10), "11TH HOUSE");
    EXPECT_TRUE(page().contains("33.52 South    151.13 East")) << page().toStdString();
}

// Cusps that do not run in order are refused also where no input check ran
// (the wheel's update steps): the charts stay as they were.
TEST_F(Driver, CuspsOutOfOrderAreRefused) {
    CalculateCharts(t.c);
    const PointArray before = t.c.chart.NatalLon;
    shell.ticked = "mnuHouseRegiomontanus";
    ChartState& w = t.c.chart; // the update record
    w.UpdateMode = 1;
    // 21 Dec 2026 12:00 UT at 15.6 East, 80 North (see polarhouses_test.cpp).
    w.UpdateMonth = 12;
    w.UpdateDay = 21;
    w.UpdateYear = 2026;
    w.UpdateHour = 12;
    w.UpdateMinute = 0;
    w.UpdatePM = 1;
    w.UpdateZone = 0;
    w.UpdateLonDeg = 15;
    w.UpdateLonMin = 36;
    w.UpdateLatDeg = 80;
    w.UpdateLatMin = 0;
    w.UpdateWest = 0;
    w.UpdateSouth = 0;
    t.prompt.shown.clear();
    CalculateCharts(t.c);
    EXPECT_EQ(t.prompt.texts(),
              QStringList{"The Regiomontanus house system gives no house cusps in order at this "
                          "latitude. Lower the latitude OR change house systems."});
    EXPECT_EQ(t.c.chart.NatalLon, before);
    // Porphyry's cusps run in order there.
    shell.ticked = "mnuHousePorphyry";
    t.prompt.shown.clear();
    CalculateCharts(t.c);
    EXPECT_TRUE(t.prompt.shown.empty()) << t.prompt.texts().join("|").toStdString();
    // swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -p -house15.6,80,O -fPl -head
    //   house 1 348.8624589, house 10 284.4383049
    EXPECT_NEAR(t.c.chart.NatalCusps[4], 348.8624589, kTol);
    EXPECT_NEAR(t.c.chart.NatalCusps[1], 284.4383049, kTol);
}

// A chart of a year before 1 is written with its year's sign everywhere a
// date is written: the listings, the report's title page, the wheel's and the
// dial's headers and the transit interpretations' date line, in every
// regional date order.
TEST_F(Driver, YearsBeforeOneKeepTheirSignInEveryDateWritten) {
    natal.texts["txtMonth"] = "3";
    natal.texts["txtDay"] = "15";
    natal.texts["txtYear"] = "-500";
    diurnal.texts["txtDiurnalMonth"] = "3";
    diurnal.texts["txtDiurnalDay"] = "15";
    diurnal.texts["txtDiurnalYear"] = "-44";
    ChartState& s = t.c.chart;
    for (short order : {0, 1, 2}) {
        SCOPED_TRACE(order);
        s.RegionalDateOrder = order;
        t.prompt.shown.clear();
        CalculateCharts(t.c);
        ASSERT_EQ(s.InputErrorFlag, 0);
        EXPECT_TRUE(page().contains("  15 Mar -0500  ")) << page().toStdString();

        ListTransitDataPage(t.c);
        EXPECT_TRUE(page().contains("  15 Mar -0044  ")) << page().toStdString();
        ListTransitAspectsToNatalPage(t.c);
        EXPECT_TRUE(page().contains("Diurnal date = 15 Mar -0044")) << page().toStdString();

        ClearReport(t.c);
        AddReportTitlePage(t.c);
        QStringList store;
        for (long i = 0; i < t.c.text.ReportLineCount; ++i)
            store << GetReportLine(t.c, i);
        EXPECT_EQ(store.filter("15 MAR -0500    TZ = ").size(), 1) << store.join("|").toStdString();

        SetNatalWheelHeader(t.c);
        EXPECT_EQ(t.c.wheel.ChartHeader1.value(2), "15 Mar -0500");
        SetTransitWheelHeader(t.c);
        EXPECT_EQ(t.c.wheel.ChartHeader2.value(2), "15 Mar -0044");
        BuildDialNatalHeader(t.c);
        EXPECT_EQ(t.c.dial.DialHeader1.value(2), "15 Mar -0500");

        // The transit interpretations of the day after the transit chart's.
        NewDataPage(t.c);
        ASSERT_TRUE(ListTransitInterpsDay(t.c)) << t.prompt.texts().join("|").toStdString();
        ShowDataPage(t.c);
        EXPECT_TRUE(page().contains(", 15 Mar -0044 - Test")) << page().toStdString();
    }
}
