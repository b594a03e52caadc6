// What the dial shows: its header blocks from the computed charts (also in
// update mode and with a second person), its rings reduced below 90 with
// their sectors, and the planet-list commands with their refusals.

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "dial90/dialshow.h"
#include "fake_entry.h"
#include "fixture.h"
#include "platform/files.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zen;
using namespace zen::test;

namespace {

struct FakeShell : ShellPort {
    bool HouseItemChecked(const QString&) override { return false; }
    void HideEntryWindows() override {}
    void ShowEntryWindows() override {}
    void ShowChartMenus() override {}
    void Hourglass(bool) override {}
};

QByteArray Numbered(int first, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray::number(first + i % 10) + " Body " + QByteArray::number(i + 1) + "\r\n";
    return out;
}

// A program folder with the ephemeris files and the shipped planet lists;
// the charts of the shared entry windows computed.
struct DialShow : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    FakeShell shell;
    void SetUp() override {
        PrepareChartRun(t, natal, diurnal, &shell,
                        {"NATAL.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB",
                         "OPTIONS_90.OPT", "planet_list1.txt", "planet_list2.txt",
                         "planet_list3.txt"});
        ASSERT_TRUE(LoadDialPlanetList(t.c));
        CalculateCharts(t.c);
        ASSERT_EQ(t.c.chart.InputErrorFlag, 0);
        ASSERT_TRUE(ComputeDialPositions(t.c));
    }
};

} // namespace

TEST_F(DialShow, NatalDialHeaderAndRing) {
    PrepareNatalDial(t.c);
    const DialState& d = t.c.dial;
    ASSERT_EQ(d.DialHeader1.size(), 8);
    EXPECT_EQ(d.DialHeader1[1], "Test - 90 degree wheel");
    EXPECT_EQ(d.DialHeader1[2], "10 Jan 1990");
    EXPECT_EQ(d.DialHeader1[3], "10.43 A.M. (5)");
    EXPECT_EQ(d.DialHeader1[4], "74.00 West");
    EXPECT_EQ(d.DialHeader1[5], "40.43 North");
    EXPECT_EQ(d.DialHeader1[6], t.c.chart.NatalSidTime);
    EXPECT_EQ(d.DialHeader1[7], "");
    EXPECT_EQ(d.DialHeader2, QStringList(QList<QString>(8)));
    EXPECT_EQ(d.DialMode, 1);
    EXPECT_EQ(d.DialHasInnerRing, 0);
    EXPECT_EQ(d.DialOuterPass, 1);
    EXPECT_EQ(d.DialRetro, d.DialNatalRetro);
    // Each working position is the natal longitude less a multiple of 90,
    // in the sector its 7.5 degrees say.
    ASSERT_EQ(int(d.DialWorkLon.size()), d.DialEntryCount + 1);
    ASSERT_EQ(d.DialNatalSectors.size(), 10 * d.DialEntryCount);
    const char* labels[] = {"10TH", "11TH", "12TH", " 1ST", " 2ND", " 3RD",
                            " 4TH", " 5TH", " 6TH", " 7TH", " 8TH", " 9TH"};
    for (int i = 1; i <= d.DialEntryCount; ++i) {
        const double p = d.DialWorkLon[i];
        ASSERT_TRUE(p >= 0 && p < 90) << i;
        const double k = (d.DialNatalLon[i] - p) / 90;
        EXPECT_NEAR(k, std::round(k), 1e-9) << i;
        EXPECT_EQ(d.DialNatalSectors.mid(10 * i - 10, 10),
                  QString::fromLatin1(labels[int(p / 7.5)]) + " HOUSE")
            << i << " at " << p;
    }
    EXPECT_EQ(d.DialWorkCusps[1], 0);
    EXPECT_EQ(d.DialWorkCusps[12], 82.5);
}

TEST_F(DialShow, TransitHeaderWithAndWithoutSecondPerson) {
    PrepareNatalTransitDial(t.c);
    const DialState& d = t.c.dial;
    EXPECT_EQ(d.DialHeader1[1], "Test - 90 degree wheel");
    EXPECT_EQ(d.DialHeader2[1], "Diurnal data");
    EXPECT_EQ(d.DialHeader2[2], "21 Dec 2026");
    EXPECT_EQ(d.DialHeader2[3], "12.00 P.M. (0)");
    EXPECT_EQ(d.DialHeader2[4], "0.00 West");
    EXPECT_EQ(d.DialHeader2[5], "51.29 North");
    EXPECT_EQ(d.DialHeader2[6], "Inner = transits");
    EXPECT_EQ(d.DialHeader2[7], "");
    EXPECT_EQ(d.DialMode, 2);
    EXPECT_EQ(d.DialHasInnerRing, 1);
    EXPECT_EQ(d.DialInnerRetro, d.DialTransitRetro);
    for (int i = 1; i <= d.DialEntryCount; ++i)
        EXPECT_DOUBLE_EQ(d.DialInnerPos[i], DialPosition(d.DialTransitLon[i])) << i;

    diurnal.chosen << "chk2ndPerson";
    diurnal.texts["chk2ndPerson"] = "Second Person";
    CalculateCharts(t.c);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    PrepareNatalTransitDial(t.c);
    EXPECT_EQ(d.DialHeader2[1], "Second Person");
    EXPECT_EQ(d.DialHeader2[6], t.c.chart.TransitSidTime);
    EXPECT_EQ(d.DialHeader2[7], "Inner - natal");
}

// The header names the moment the charts were computed for: edits in the
// entry windows since then do not show, the update record in update mode does.
TEST_F(DialShow, HeaderFollowsTheComputedMoment) {
    natal.texts["txtBirthHour"] = "3";
    PrepareNatalDial(t.c);
    EXPECT_EQ(t.c.dial.DialHeader1[3], "10.43 A.M. (5)");

    ChartState& w = t.c.chart; // the update record
    w.UpdateMode = 1;
    w.UpdateMonth = 2, w.UpdateDay = 11, w.UpdateYear = 1991;
    w.UpdateHour = 4, w.UpdateMinute = 5, w.UpdatePM = 1, w.UpdateZone = 5;
    w.UpdateLonDeg = 74, w.UpdateLonMin = 0, w.UpdateLatDeg = 40, w.UpdateLatMin = 43;
    w.UpdateWest = 1, w.UpdateSouth = 0;
    CalculateCharts(t.c);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    PrepareNatalDial(t.c);
    EXPECT_EQ(t.c.dial.DialHeader1[1], "Test - in update mode - 90 degree wheel");
    EXPECT_EQ(t.c.dial.DialHeader1[2], "11 Feb 1991");
    EXPECT_EQ(t.c.dial.DialHeader1[3], "4.05 P.M. (5)");
}

TEST_F(DialShow, UsePlanetListKeepsTheListInUseAsBak) {
    const QByteArray before = t.read("OPTIONS_90.OPT");
    t.write("OPTIONS_90.OPT", before + "56 Sappho\r\n");
    ASSERT_TRUE(LoadDialPlanetList(t.c));
    ASSERT_TRUE(UseDialPlanetList(t.c, 2));
    EXPECT_EQ(t.read("OPTIONS_90.OPT"), t.read("planet_list2.txt"));
    EXPECT_EQ(t.read("OPTIONS_90.BAK"), before + "56 Sappho\r\n");
    EXPECT_TRUE(t.prompt.shown.empty());
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(t.path("planet_list2.txt"), lines));
    lines.removeAll(QString());
    EXPECT_EQ(t.c.dial.DialPlanetCount, lines.size());
    EXPECT_EQ(t.c.dial.DialPlanetList.value(1), lines[0]);
}

// The backup holds the user's own list: a prepared or the pristine list in
// use (also written with other line ends or blank lines) never replaces it;
// a list the user changed since does.
TEST_F(DialShow, UsePlanetListNeverBacksUpAShippedList) {
    QFile::copy(QStringLiteral(ZEN_APP_DIR "/OPTIONS_90.MST"), t.path("OPTIONS_90.MST"));
    const QByteArray own = t.read("OPTIONS_90.MST") + "21 Interpolated Black Moon\r\n";
    QByteArray pristineLf = t.read("OPTIONS_90.MST");
    pristineLf.replace("\r\n", "\n\n");

    struct Step {
        const char* what;
        QByteArray inUse; // written over OPTIONS_90.OPT first; null: left as it is
        int list;
        QByteArray bak; // null: no backup file
    } steps[] = {
        {"pristine list in use, no backup made", t.read("OPTIONS_90.MST"), 1, QByteArray()},
        {"the user's list is kept", own, 2, own},
        {"prepared list 2 in use", QByteArray(), 3, own},
        {"prepared list 3 in use", QByteArray(), 1, own},
        {"prepared list 1 in use", QByteArray(), 2, own},
        {"pristine list with LF and blank lines", pristineLf, 3, own},
        {"the user's changed list", own + "22 Interpolated Perigee\r\n", 1,
         own + "22 Interpolated Perigee\r\n"},
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(k.what);
        if (!k.inUse.isNull())
            t.write("OPTIONS_90.OPT", k.inUse);
        ASSERT_TRUE(UseDialPlanetList(t.c, k.list));
        EXPECT_EQ(t.read("OPTIONS_90.OPT"), t.read(PlanetListFileName(k.list).mid(1)));
        EXPECT_EQ(QFile::exists(t.path("OPTIONS_90.BAK")), !k.bak.isNull());
        if (!k.bak.isNull()) {
            EXPECT_EQ(t.read("OPTIONS_90.BAK"), k.bak);
        }
    }
    EXPECT_TRUE(t.prompt.shown.empty());
}

// A missing or short prepared list changes nothing and says why.
TEST_F(DialShow, UsePlanetListRefusals) {
    const QByteArray before = t.read("OPTIONS_90.OPT");
    const int count = t.c.dial.DialPlanetCount;
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"missing", [&] { QFile::remove(t.path("planet_list3.txt")); }, "cannot be found"},
        {"short", [&] { t.write("planet_list3.txt", Numbered(0, 26)); }, "holds 26 entries"},
    };
    for (const Case& k : cases) {
        t.prompt.shown.clear();
        k.make();
        EXPECT_FALSE(UseDialPlanetList(t.c, 3)) << k.what;
        ASSERT_EQ(t.prompt.shown.size(), 1u) << k.what;
        EXPECT_TRUE(t.prompt.shown[0].text.contains("planet_list3.txt")) << k.what;
        EXPECT_TRUE(t.prompt.shown[0].text.contains(k.says))
            << t.prompt.shown[0].text.toStdString();
        EXPECT_TRUE(t.prompt.shown[0].text.contains("keeps its current planet list")) << k.what;
        EXPECT_EQ(t.read("OPTIONS_90.OPT"), before) << k.what;
        EXPECT_FALSE(QFile::exists(t.path("OPTIONS_90.BAK"))) << k.what;
        EXPECT_EQ(t.c.dial.DialPlanetCount, count) << k.what;
    }
}

// Every prepared list gives a dial whose entries all compute at the charts'
// moments, and each offers the dial its 27 symbols.
TEST_F(DialShow, EveryPreparedListGivesAWholeDial) {
    for (int n = 1; n <= 3; ++n) {
        t.prompt.shown.clear();
        ASSERT_TRUE(UseDialPlanetList(t.c, n)) << n;
        ASSERT_TRUE(ComputeDialPositions(t.c)) << n;
        EXPECT_GE(t.c.dial.DialEntryCount, 27) << n;
        EXPECT_EQ(DialUncomputedText(t.c, 2), "") << n;
        EXPECT_TRUE(t.prompt.shown.empty()) << n;
    }
}
