// The two-person listings: the whole page of the transit-to-natal command with
// a second person, against a golden text made from the two swetest charts of
// listing_charts.h (columns checked by hand: names at 3 and 29, aspect word at
// 15, value at 42 with its minus sign at 41; grid label 7 characters, then
// 16 cells of 5), plus the orb and precision rules of the grids.

#include "chart/databuffer.h"
#include "chart/positionlistings.h"
#include "chart/sharedtables.h"
#include "chart/synastry.h"
#include "fake_entry.h"
#include "fixture.h"
#include "listing_charts.h"

#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

// Orbs of lines 1..10: conjunction 8, sextile 5, square 7, trine 7,
// opposition 8, parallel 1, semi-sextile 2, semi-square 2, sesquisquare 2,
// quincunx 3; then the minor kinds.
const char kSynastryOrb[] = "8      conjunction\r\n5      sextile\r\n7      square\r\n"
                            "7      trine\r\n8      opposition\r\n1      parallel\r\n"
                            "2      semi-sextile\r\n2      semi-square\r\n2      sesquisquare\r\n"
                            "3      quincunx\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";

struct SynastryTest : ::testing::Test {
    TempApp app;
    FakeEntry natalWindow, diurnalWindow;
    Context& c = app.c;
    SynastryTest() {
        BuildSharedTables(c);
        SetNatalChart(c);
        SetTransitChart(c);
        c.natalEntry = &natalWindow;
        c.diurnalEntry = &diurnalWindow;
        natalWindow.texts["txtName"] = "Test Person";
        diurnalWindow.texts["chk2ndPerson"] = "Second Person";
        diurnalWindow.chosen.insert("chk2ndPerson");
        c.chart.OptionValues[kOptionSynastryOrb] = 8;
        c.chart.OptionValues[kOptionSynastryNodeOrb] = 4;
        c.chart.OptionValues[kOptionSynastryLuminaryOrb] = 10;
        c.chart.OptionValues[kOptionSynastryMinorOrb] = 2;
        app.write("SYNASTRY.ORB", kSynastryOrb);
    }
    // The grid cell of first-person point i and second-person point j.
    QString GridCell(int i, int j) {
        NewDataPage(c);
        ListSynastryGrid(c);
        return PageText(c).value(4 + i).mid(7 + 5 * (j - 1), 5);
    }
    QString ParallelCell(int i, int j) {
        NewDataPage(c);
        ListSynastryParallels(c);
        return PageText(c).value(1 + i).mid(7 + 5 * (j - 1), 5);
    }
};

} // namespace

TEST_F(SynastryTest, TwoPersonPageMatchesGolden) {
    // The Data menu's transit-to-natal command with a second person ticked.
    BeginSynastryPage(c);
    AddBlankDataLine(c);
    c.chart.OutLine = "  " + c.chart.ChartName + "'s NATAL PLANET ASPECTS TO";
    AddDataLine(c);
    c.chart.OutLine = "  " + SecondPersonCaption(c) + "'s NATAL PLANETS";
    AddDataLine(c);
    ListSynastryAspects(c);
    AddBlankDataLine(c);
    ListSynastryGrid(c);
    ListSynastryParallels(c);
    EXPECT_EQ(PageText(c), GoldenLines("synastry_page.txt"));
    EXPECT_TRUE(app.prompt.shown.empty());
    // The list has taken the SYNASTRY.ORB orbs.
    EXPECT_EQ(c.chart.TransitOrbs[1], 8.0f);
    EXPECT_EQ(c.chart.TransitOrbs[10], 3.0f);
}

TEST_F(SynastryTest, AspectLineLayout) {
    // Natal Sun 345.0791933, second Venus 223.4645309: 121.6146624 apart, a
    // trine 1.6 beyond exact with the first point ahead, so -1.6.
    NewDataPage(c);
    ListSynastryAspects(c);
    const QStringList page = PageText(c);
    ASSERT_GE(page.size(), 2);
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], "  SUN         trine         VENUS       -1.6 degrees");
    EXPECT_EQ(page[1].indexOf("trine"), 14);
    EXPECT_EQ(page[1].indexOf("VENUS"), 28);
    EXPECT_EQ(page[1].indexOf("-1.6"), 40);
}

TEST_F(SynastryTest, AspectValuesHaveOneDecimalAndTheTransitSign) {
    const struct {
        double natal, second;
        const char* value;
    } cases[] = {
        {100, 97.63, "    -2.4"},  // AspectDiff 2.37: conjunction, first point ahead
        {97.63, 100, "     2.4"},  // AspectDiff -2.37
        {2, 358, "    -4.0"},      // AspectDiff -356: ahead across 0 Aries
        {358, 2, "     4.0"},      // AspectDiff 356
        {100, 40, "     0.0"},     // exact sextile
        {162, 100, "    -2.0"},    // AspectDiff 62: sextile 2 beyond exact
        {158, 100, "     2.0"},    // AspectDiff 58
        {100, 280, "     0.0"},    // AspectDiff exactly -180: opposition, sign turned
        {100.04, 100, "     0.0"}, // a value that rounds to 0 keeps its column
    };
    for (const auto& k : cases) {
        c.chart.NatalLon.fill(0);
        c.chart.TransitLon.fill(200);
        c.chart.NatalLon[kSun] = k.natal;
        c.chart.TransitLon[kSun] = k.second;
        NewDataPage(c);
        ListSynastryAspects(c);
        QString line;
        for (const QString& l : PageText(c))
            if (l.startsWith("  SUN     ") && l.mid(28, 8) == "SUN     ")
                line = l;
        EXPECT_EQ(line.mid(36), QString(k.value) + " degrees") << k.natal << " " << k.second;
    }
}

TEST_F(SynastryTest, ListLeavesOutNodesAndPoint13) {
    c.chart.NatalLon.fill(10);
    c.chart.TransitLon.fill(10);
    NewDataPage(c);
    ListSynastryAspects(c);
    const QStringList page = PageText(c);
    ASSERT_EQ(page.size(), 1 + 13 * 13); // every listed pair is a conjunction
    for (const QString& l : page) {
        EXPECT_FALSE(l.contains("NODE")) << l.toStdString();
        EXPECT_FALSE(l.contains("Part F.")) << l.toStdString();
    }
    // Loop order: first point ascending, then second point ascending.
    EXPECT_TRUE(page[1].startsWith("  SUN         conjunct      SUN     "));
    EXPECT_TRUE(page[2].startsWith("  SUN         conjunct      MERCURY "));
    EXPECT_TRUE(page[169].startsWith("  CHIRON      conjunct      CHIRON  "));
}

TEST_F(SynastryTest, MissingOrbFileStopsTheList) {
    QFile::remove(app.path("SYNASTRY.ORB"));
    c.chart.TransitOrbs.fill(0.5f);
    NewDataPage(c);
    ListSynastryAspects(c);
    EXPECT_EQ(PageText(c), QStringList{""});
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("SYNASTRY.ORB"));
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, int(Prompt::Exclamation));
    EXPECT_EQ(c.chart.TransitOrbs[1], 0.5f);
}

TEST_F(SynastryTest, GridOrbsByPointKind) {
    // Orbs: kOptionSynastryOrb 8, kOptionSynastryNodeOrb 4 (nodes),
    // kOptionSynastryLuminaryOrb 10 (Sun and Moon, over the nodes),
    // kOptionSynastryMinorOrb 2 (minor kinds, for every pair).
    const struct {
        int i, j;
        double separation;
        const char* cell;
    } cases[] = {
        // kOptionSynastryLuminaryOrb wins over kOptionSynastryNodeOrb
        {kSun, kNorthNode, 95, " 90  "},
        {kNorthNode, kSun, 95, " 90  "},
        {kNorthNode, kSouthNode, 95, "---  "}, // kOptionSynastryNodeOrb
        {kNorthNode, kSouthNode, 94, " 90  "},
        {kSouthNode, kMars, 175, "---  "}, // kOptionSynastryNodeOrb: an opposition from 176
        {kSouthNode, kMars, 176.5, "180  "},
        {kAscendant, kMars, 97, " 90  "}, // kOptionSynastryOrb
        {kAscendant, kMars, 99, "---  "},
        {kMoon, kMoon, 99, " 90  "},
        // semi-sextile with kOptionSynastryMinorOrb, not kOptionSynastryLuminaryOrb
        {kSun, kSun, 33, "---  "},
        {kSun, kSun, 31.5, " 30  "},
        {kMoon, kVenus, 137, "135  "},
        {kVenus, kMars, 148, "150  "}, // 150 - 2 <= 148
        {kVenus, kMars, 128, "120  "}, // 120 + 8
        {kVenus, kMars, 45, " 45  "},
        {kSun, kSun, 0, "  0  "}, // the same point of both people
        {kChiron, kPoint13, 172, "180  "},
        {kChiron, kPoint13, 171.9, "---  "},
        {kChiron, kPoint13, 8, "  0  "},
    };
    for (const auto& k : cases) {
        c.chart.NatalLon[k.i] = 100;
        c.chart.TransitLon[k.j] = 100 + k.separation;
        EXPECT_EQ(GridCell(k.i, k.j), k.cell) << k.i << " " << k.j << " " << k.separation;
    }
}

TEST_F(SynastryTest, GridPrecision) {
    // Sextile, square, trine, opposition and conjunction compare the separation
    // in double precision; the minor kinds compare it as a 32-bit float.
    const struct {
        int i, j;
        double separation;
        const char* cell;
    } cases[] = {
        {kAscendant, kMars, 52, " 60  "},         {kAscendant, kMars, 52 - 1e-9, "---  "},
        {kAscendant, kMars, 8, "  0  "},          {kAscendant, kMars, 8 + 1e-9, "---  "},
        {kAscendant, kMars, 172 - 1e-9, "---  "}, {kVenus, kMars, 148 - 1e-9, "150  "},
        {kVenus, kMars, 28 - 1e-9, " 30  "},
    };
    for (const auto& k : cases) {
        c.chart.NatalLon[k.i] = 0;
        c.chart.TransitLon[k.j] = k.separation;
        EXPECT_EQ(GridCell(k.i, k.j), k.cell) << k.i << " " << k.j << " " << k.separation;
    }
}

TEST_F(SynastryTest, Parallels) {
    const struct {
        double d1, d2;
        const char* cell;
    } cases[] = {
        {10, 11, " P   "},     {10, 11.0000001, "---  "}, {10, -11, " CP  "}, {-10, 11, " CP  "},
        {-0.5, -1.5, " P   "}, {0, 0.5, " P   "},         {0, -0.5, " CP  "}, {23.4, 23.4, " P   "},
    };
    for (const auto& k : cases) {
        c.chart.NatalDecl[kMars] = k.d1;
        c.chart.TransitDecl[kNorthNode] = k.d2;
        EXPECT_EQ(ParallelCell(kMars, kNorthNode), k.cell) << k.d1 << " " << k.d2;
    }
}

TEST_F(SynastryTest, BlackMoonLabels) {
    c.chart.OptionValues[kOptionBlackMoon] = 1;
    BuildSharedTables(c);
    NewDataPage(c);
    ListSynastryGrid(c);
    const QStringList grid = PageText(c);
    EXPECT_EQ(grid.value(4).mid(67, 3), "BML");
    EXPECT_EQ(grid.value(4 + kPoint13).left(7), "  BML  ");
    NewDataPage(c);
    ListSynastryParallels(c);
    EXPECT_EQ(PageText(c).value(1), grid.value(4));
    EXPECT_EQ(PageText(c).value(1 + kPoint13).left(7), "  BML  ");
}

TEST_F(SynastryTest, GridTitles) {
    diurnalWindow.chosen.clear();
    diurnalWindow.texts["chk2ndPerson"] = "2nd Person";
    natalWindow.texts["txtName"] = "Typed Name";
    NewDataPage(c);
    ListSynastryGrid(c);
    const QStringList page = PageText(c);
    EXPECT_EQ(page.value(1), "  Typed Name's NATAL PLANET ASPECTS TO 2nd Person's NATAL PLANETS");
    EXPECT_EQ(page.value(2), "  (Dn = Test Person, Across = 2nd Person)");
    EXPECT_EQ(page.size(), 5 + 16 + 4);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(page.value(4 + i).size(), 87) << i;
}
