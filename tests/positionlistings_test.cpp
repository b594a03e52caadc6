// The position listings against golden texts made from two swetest charts
// (listing_charts.h); the columns of the goldens were checked by hand against
// the listing layout: 1-2 blanks, 3-16 longitude, 20-29 name, 30 retrograde
// mark, 35-50 house column, 51-57 declination, 61-69 solstice point.

#include "chart/databuffer.h"
#include "chart/positionlistings.h"
#include "chart/sharedtables.h"
#include "fake_entry.h"
#include "fixture.h"
#include "listing_charts.h"

#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

// Both charts and both entry windows are in place before each test body runs, so a test changes
// only what it is about. The reference c points into app, which is why app has to be declared
// ahead of it. The second person's box starts unticked but already has a caption, which lets the
// tests show that the tick, not the caption, switches the listings over.
struct PositionListingsTest : ::testing::Test {
    TempApp app;
    FakeEntry natalWindow, diurnalWindow;
    Context& c = app.c;
    PositionListingsTest() {
        BuildSharedTables(c);
        SetNatalChart(c);
        SetTransitChart(c);
        c.natalEntry = &natalWindow;
        c.diurnalEntry = &diurnalWindow;
        natalWindow.texts["txtName"] = "Test Person";
        diurnalWindow.texts["chk2ndPerson"] = "2nd Person";
    }
    // The box's caption carries the person's name, so ticking and naming go together. Call this
    // before the listing or title function, since the page text is fixed once it is written.
    void TickSecondPerson(const QString& name) {
        diurnalWindow.chosen.insert("chk2ndPerson");
        diurnalWindow.texts["chk2ndPerson"] = name;
    }
    // The position line of a point in the current page.
    QString LineOf(const QString& name) const {
        // The name column is ten wide and padded, hence the trim and the exact comparison. The
        // first match wins. A point that is not listed gives an empty string, so a later mid()
        // yields an empty text and the expectation fails without a crash.
        for (const QString& l : PageText(c))
            if (l.mid(19, 10).trimmed() == name)
                return l;
        return QString();
    }
};

} // namespace

TEST_F(PositionListingsTest, NatalDataPageMatchesGolden) {
    BeginNatalPage(c);
    ListNatalData(c);
    const QStringList page = PageText(c);
    EXPECT_EQ(page, GoldenLines("positionlistings_natal.txt"));
    // Blank, name, data line, blank, heading, 4 cusp lines, blank, 15 points, footer.
    EXPECT_EQ(page.size(), 26);
    EXPECT_EQ(c.chart.ChartKind, 0);
}

// ListTransitData writes its own title, so a bare new page is enough here, and it leaves the chart
// kind at 3.
TEST_F(PositionListingsTest, TransitDataPageMatchesGolden) {
    NewDataPage(c);
    ListTransitData(c);
    EXPECT_EQ(PageText(c), GoldenLines("positionlistings_transit.txt"));
    EXPECT_EQ(c.chart.ChartKind, 3);
}

// Same data as the plain transit page, but the tick changes the title and fills the house column.
TEST_F(PositionListingsTest, SecondPersonDataPageMatchesGolden) {
    TickSecondPerson("Second Person");
    NewDataPage(c);
    ListTransitData(c);
    EXPECT_EQ(PageText(c), GoldenLines("positionlistings_second_person.txt"));
}

TEST_F(PositionListingsTest, PositionLineColumns) {
    BeginNatalPage(c);
    ListNatalData(c);
    // Mercury: 354.6494237 = 24 Pisces 38' 57.9", retrograde, in the 11th
    // house (cusps 349.95 .. 30.96), declination 1.1057566 = 1 deg 06', solstice
    // point 180 - 354.65 = 185.35 = 5 Libra 21'.
    const QString l = LineOf("MERCURY");
    // The last column starts at 60 and is 9 wide, so 69 means no trailing blanks. The checks below
    // go by offset and would mean little on a line of another length, so a mismatch stops the
    // test. Longitude seconds are cut, not rounded: 57.9 shows as 57.
    ASSERT_EQ(l.size(), 69);
    EXPECT_EQ(l.mid(0, 2), "  ");
    EXPECT_EQ(l.mid(2, 14), "24 PIS 38m 57s");
    EXPECT_EQ(l.mid(16, 3), "   ");
    EXPECT_EQ(l.mid(19, 10), "MERCURY   ");
    EXPECT_EQ(l.mid(29, 1), "R");
    EXPECT_EQ(l.mid(30, 4), "    ");
    EXPECT_EQ(l.mid(34, 16), "(11TH HOUSE)    ");
    EXPECT_EQ(l.mid(50, 7), "01 N 06");
    EXPECT_EQ(l.mid(57, 3), "   ");
    EXPECT_EQ(l.mid(60, 9), "05 LIB 21");
    // Not retrograde: a blank in column 30.
    EXPECT_EQ(LineOf("VENUS").mid(29, 1), " ");
    // The headings do not start exactly over their columns: "Decl." sits one to the right of the
    // declinations at 50, "Solstice Pt" one to the left of the points at 60. The latter's 11
    // characters end the footer at 59 + 11 = 70.
    const QString footer = PageText(c).last();
    EXPECT_EQ(footer.indexOf("Decl."), 51);
    EXPECT_EQ(footer.indexOf("Solstice Pt"), 59);
    EXPECT_EQ(footer.size(), 70);
}

// Cusp minutes are rounded to the nearest, unlike the seconds of a position line: 29.6 gives 30.
// The lines begin with the 10th house, and house numbers are padded to four characters, so a line
// has 2 + 3 * 22 + 2 = 70 characters.
TEST_F(PositionListingsTest, CuspLines) {
    BeginNatalPage(c);
    ListNatalData(c);
    const QStringList page = PageText(c);
    ASSERT_GE(page.size(), 9);
    // 10th cusp 319.4927022 = 19 Aquarius 29.6'; 12th 30.9626707 = 0 Taurus 57.8'.
    EXPECT_EQ(page[5], "  10TH house = 19 AQU 30 11TH house = 19 PIS 57 12TH house = 00 TAU 58");
    for (int k = 5; k <= 8; ++k)
        EXPECT_EQ(page[k].size(), 70) << k;
    EXPECT_TRUE(page[6].startsWith("   1ST house = 14 GEM 10"));
}

// The letter is case-sensitive: P is Placidus, while p, like the unlisted E, leaves the heading
// without a name but keeps its trailing blank. Index 1 is the heading because a new page starts
// with a blank line.
TEST_F(PositionListingsTest, HouseSystemNames) {
    const struct {
        const char* letter;
        const char* heading;
    } cases[] = {
        {"R", "  HOUSE CUSPS - Regiomontanus"},
        {"P", "  HOUSE CUSPS - Placidus"},
        {"K", "  HOUSE CUSPS - Koch"},
        {"C", "  HOUSE CUSPS - Campanus"},
        {"O", "  HOUSE CUSPS - Porphyry"},
        {"B", "  HOUSE CUSPS - Alcabitus"},
        {"T", "  HOUSE CUSPS - Topocentric"},
        {"E", "  HOUSE CUSPS - "},
        {"p", "  HOUSE CUSPS - "},
    };
    for (const auto& k : cases) {
        c.chart.HouseSystemLetter = k.letter;
        NewDataPage(c);
        ListHouseCusps(c);
        EXPECT_EQ(PageText(c).value(1), k.heading) << k.letter;
    }
}

// The sign becomes N or S, with zero counted as north. Minutes are rounded but stop at 59 and
// never carry into the degrees: 0.01 degree is 0.6', shown as 01, while 23.99999 would round to
// 60' and shows as 23 N 59.
TEST_F(PositionListingsTest, Declinations) {
    const struct {
        double decl;
        const char* text;
    } cases[] = {
        {-35.5, "35 S 30"}, {0, "00 N 00"},          {23.99999, "23 N 59"},
        {-0.01, "00 S 01"}, {10.9916667, "10 N 59"}, {-23.4368882, "23 S 26"},
    };
    for (const auto& k : cases) {
        // The value goes into the natal chart, not the working set, because ListNatalData
        // overwrites the working set from it.
        c.chart.NatalDecl[kSun] = k.decl;
        NewDataPage(c);
        ListNatalData(c);
        EXPECT_EQ(LineOf("SUN").mid(50, 7), k.text) << k.decl;
    }
}

// The result is brought into 0 up to but not including 360: 180 - 345.08 = -165.08 becomes 194.92,
// and 360 - 0 becomes 0 Aries, not a thirteenth sign. For longitude 10 the two axes give 170 = 20
// Virgo and 350 = 20 Pisces.
TEST_F(PositionListingsTest, SolsticeAxisByItsOption) {
    // Sun 345.0791933: 180 - L = 194.92 = 14 Libra 55'; 360 - L = 14.92 = 14 Aries 55'.
    const struct {
        float option;
        double lon;
        const char* text;
    } cases[] = {
        {0, 345.0791933, "14 LIB 55"}, {1, 345.0791933, "14 ARI 55"}, {0, 10, "20 VIR 00"},
        {1, 10, "20 PIS 00"},          {0, 180, "00 ARI 00"},         {1, 0, "00 ARI 00"},
    };
    for (const auto& k : cases) {
        c.chart.OptionValues[kOptionSolsticeAriesAxis] = k.option;
        c.chart.NatalLon[kSun] = k.lon;
        NewDataPage(c);
        ListNatalData(c);
        EXPECT_EQ(LineOf("SUN").mid(60, 9), k.text) << k.option << " " << k.lon;
    }
}

// Kind 0 shows houses whether or not the box is ticked, kind 3 only when it is, and kind 1 not
// even then. Of these kinds, only 3 gets the footer from ListWorkPositions.
TEST_F(PositionListingsTest, HouseColumnAndFooterByChartKind) {
    const struct {
        int kind;
        bool ticked;
        bool houses;
        bool footer;
    } cases[] = {
        {0, false, true, false}, {0, true, true, false},  {3, false, false, true},
        {3, true, true, true},   {1, true, false, false},
    };
    for (const auto& k : cases) {
        // The caption from an earlier case stays behind, so the unticked kind 3 case also shows
        // that a name without a tick has no effect.
        diurnalWindow.chosen.clear();
        if (k.ticked)
            TickSecondPerson("Second Person");
        ListNatalData(c); // fills the working set from the natal chart
        // ListNatalData sets the kind to 0, so the kind under test must be set after it. The new
        // page then drops the lines it wrote.
        c.chart.ChartKind = k.kind;
        NewDataPage(c);
        ListWorkPositions(c);
        const QStringList page = PageText(c);
        // One blank line and 15 points make 16, and the footer makes 17.
        ASSERT_EQ(page.size(), k.footer ? 17 : 16) << k.kind;
        EXPECT_EQ(page[1].mid(34, 16), k.houses ? "(10TH HOUSE)    " : QString(16, u' '))
            << k.kind << k.ticked;
        EXPECT_EQ(page.last().contains("Solstice Pt"), k.footer) << k.kind;
    }
}

// The values are compared exactly because they are copied without arithmetic. Entry 13 lies past
// the twelve houses and shows that the whole cusp array is taken over. The 99 is a marker that
// both listings must leave alone.
TEST_F(PositionListingsTest, CopiesIntoWorkingSet) {
    c.chart.NatalCusps[13] = 12.5;
    c.chart.TransitCusps[13] = 7.25;
    c.chart.WorkSpeed[kSun] = 99;
    NewDataPage(c);
    ListTransitData(c);
    EXPECT_EQ(c.chart.WorkLon[kChiron], 26.3855553);
    EXPECT_EQ(c.chart.WorkDecl[kMoon], 23.6020321);
    EXPECT_EQ(c.chart.WorkCusps[13], 7.25);
    EXPECT_EQ(c.chart.WorkRetro, c.chart.TransitRetro);
    EXPECT_EQ(c.chart.WorkHouseText, c.chart.TransitHouseText);
    ListNatalData(c);
    EXPECT_EQ(c.chart.WorkLon[kSun], 345.0791933);
    EXPECT_EQ(c.chart.WorkCusps[13], 12.5);
    EXPECT_EQ(c.chart.WorkRetro, c.chart.NatalRetro);
    EXPECT_EQ(c.chart.WorkSpeed[kSun], 99); // speeds are not copied
    EXPECT_EQ(c.chart.ChartKind, 0);
}

// Each Begin function starts a fresh page, so the second comparison holds no line of the first.
// The second person's name comes from the box's caption, the data below it from the transit chart.
TEST_F(PositionListingsTest, PageTitles) {
    BeginNatalDiurnalPage(c);
    EXPECT_EQ(PageText(c),
              (QStringList{"", "  Test Person",
                           "  05 Mar 1960    TZ = 5.0      10.30 A.M.   40.45 North    73.58 West",
                           "  Diurnal date = 21 Dec 2026"}));
    TickSecondPerson("Second Person");
    BeginSynastryPage(c);
    EXPECT_EQ(
        PageText(c),
        (QStringList{"", "  Test Person",
                     "  05 Mar 1960    TZ = 5.0      10.30 A.M.   40.45 North    73.58 West", "",
                     "  Second Person",
                     "  21 Dec 2026    TZ = 0.0      12.00 P.M.   51.30 North    0.08 West"}));
}

// The order is 0 for month/day/year, 1 for day/month/year and 2 for year/month/day, so three
// spellings print as one date. The zone keeps one decimal and is followed by a fixed run of
// blanks, so a longer zone shifts the rest of the line.
TEST_F(PositionListingsTest, DataLineDates) {
    const struct {
        int order;
        const char* text;
        const char* shown;
    } cases[] = {
        {0, "3/5/1960", "05 Mar 1960"},
        {1, "5/3/1960", "05 Mar 1960"},
        {2, "1960/3/5", "05 Mar 1960"},
        // Not a calendar date: printed as typed, never as another date.
        {0, "2/31/2001", "2/31/2001"},
        {1, "31/2/2001", "31/2/2001"},
    };
    for (const auto& k : cases) {
        c.chart.RegionalDateOrder = short(k.order);
        c.chart.NatalDateText = k.text;
        c.chart.NatalZone = -10.5f;
        NewDataPage(c);
        WriteNatalTitle(c);
        EXPECT_EQ(PageText(c).value(2), QStringLiteral("  ") + k.shown +
                                            "    TZ = -10.5      10.30 A.M.   40.45 North    "
                                            "73.58 West")
            << k.text;
    }
}

// The tick is read at each listing: the same chart gets the plain title first and the person's
// name in the possessive after the tick.
TEST_F(PositionListingsTest, TransitTitleNamesTheSecondPerson) {
    NewDataPage(c);
    ListTransitData(c);
    EXPECT_EQ(PageText(c).value(1), "  TRANSIT POSITIONS");
    TickSecondPerson("Anna Example");
    NewDataPage(c);
    ListTransitData(c);
    EXPECT_EQ(PageText(c).value(1), "  Anna Example's NATAL POSITIONS");
}
