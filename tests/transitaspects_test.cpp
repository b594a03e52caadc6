// The transit-to-natal and transit-to-transit aspect listings.

#include "aspect_fixture.h"
#include "chart/aspects.h"
#include "chart/transitaspects.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

using aspecttest::AspectApp;

// Checks the transit aspect listings at three levels: the sign of a distance, the single line
// written for a pair of points, and whole pages. A test writes NAT2TRAN.ORB into a temporary
// program folder, calls the code, then reads the result from the page lines in the chart state.
// The two listing calls load the orbs from that file themselves, while a direct call of
// TestAndWriteAspect needs LoadTransitOrbs first. TransitApp adds a natal and a transit chart for
// the listings; tests of a single pair pass the separation directly and use the plain AspectApp.
struct TransitApp : AspectApp {
    TransitApp(const QList<double>& orbValues = aspecttest::kNat2TranOrbValues) {
        orbs("NAT2TRAN.ORB", orbValues);
        aspecttest::SetChart(c.chart.NatalLon, c.chart.NatalDecl, aspecttest::kNatal1960);
        aspecttest::SetChart(c.chart.TransitLon, c.chart.TransitDecl, aspecttest::kTransit2024);
    }
};

TEST(TransitAspects, TransitToNatalGolden) {
    TransitApp a;
    ListTransitToNatalAspects(a.c);
    EXPECT_EQ(aspecttest::PageText(a.c), aspecttest::Golden("transit_to_natal_2024.txt"));
    // A listing that finds its orb file must finish without showing a message.
    EXPECT_TRUE(a.prompt.shown.empty());
}

TEST(TransitAspects, TransitToTransitGolden) {
    TransitApp a;
    ListTransitAspects(a.c);
    EXPECT_EQ(aspecttest::PageText(a.c), aspecttest::Golden("transit_to_transit_2024.txt"));
}

// The sign of e flips for differences from 0 up to but not including 180, and for those at or
// below -180; elsewhere it stays. So 62 with e = 2 prints -2, while -58 with e = -2 stays -2. The
// two half circles are not mirror images: 180 keeps the sign, -180 flips it.
TEST(TransitAspects, SignOfTheDistance) {
    struct Case {
        double diff, e, printed;
    } cases[] = {
        {5, 5, -5},     {-5, 5, 5},    {355, -5, -5},   {-355, -5, 5},     {62, 2, -2},
        {58, -2, 2},    {-58, -2, -2}, {180, 1.5, 1.5}, {-180, 1.5, -1.5}, {0, 1, -1},
        {179.9, 1, -1}, {-0.1, 1, 1},  {-179.9, 1, 1},  {180.1, 1, 1},     {359.9, 1, 1},
    };
    // Exact comparison is enough here, because the expected value is e or -e with no rounding
    // between.
    for (const Case& k : cases)
        EXPECT_EQ(SignedAspectDistance(k.diff, k.e), k.printed) << k.diff;
}

// Each orb pair is an aspect number and its orb, and the expected code is that number plus one:
// the square, number 3, gives 4. Where two aspects hold, the higher number wins: 52 lies within 10
// of the sextile and within 2 of the septile, and the septile is written. The orb limit itself
// counts, as 136 against 135 with orb 1 shows.
TEST(TransitAspects, LineLayout) {
    // The first point is the Sun (1), the second the Moon (10) unless given.
    struct Case {
        const char* what;
        double diff;
        std::initializer_list<std::pair<int, double>> orbs;
        int code;
        double printed;
        const char* line;
        int first = kSun, second = kMoon;
    } cases[] = {
        {"the Sun 92.5 behind the Moon",
         -92.5,
         {{3, 3}},
         4,
         2.5,
         "  SUN         square        MOON         2.50 degrees"},
        {"exact", 90, {{3, 3}}, 4, 0, "  SUN         square        MOON         0.00 degrees"},
        {"conjunction 5 ahead",
         5,
         {{1, 6}},
         2,
         -5,
         "  SUN         conjunct      MOON        -5.00 degrees"},
        {"conjunction 5 behind",
         -5,
         {{1, 6}},
         2,
         5,
         "  SUN         conjunct      MOON         5.00 degrees"},
        {"across 0 Aries",
         355,
         {{1, 6}},
         2,
         5,
         "  SUN         conjunct      MOON         5.00 degrees"},
        {"across 0 Aries, reversed",
         -355,
         {{1, 6}},
         2,
         -5,
         "  SUN         conjunct      MOON        -5.00 degrees"},
        {"sextile 62",
         62,
         {{2, 3}},
         3,
         -2,
         "  SUN         sextile       MOON        -2.00 degrees"},
        {"sextile 58", 58, {{2, 3}}, 3, 2, "  SUN         sextile       MOON         2.00 degrees"},
        {"sextile -58",
         -58,
         {{2, 3}},
         3,
         -2,
         "  SUN         sextile       MOON        -2.00 degrees"},
        {"septile word",
         51.72857143,
         {{16, 1}},
         17,
         -0.3,
         "  SUN         septile       MOON        -0.30 degrees"},
        {"bi-quintile cut to 10",
         -144,
         {{15, 1}},
         16,
         0,
         "  SUN         bi-quintil    MOON         0.00 degrees"},
        {"sesquisquare at A + r",
         136,
         {{9, 1}},
         10,
         -1,
         "  SUN         ses.square    MOON        -1.00 degrees"},
        {"septile after the sextile",
         52,
         {{2, 10}, {16, 2}},
         17,
         -(52 - kSeptileAngle),
         "  SUN         septile       MOON        -0.57 degrees"},
        {"semi-quintile after the conjunction",
         36,
         {{1, 40}, {11, 1}},
         12,
         0,
         "  SUN         s.quintile    MOON         0.00 degrees"},
        {"long names cut to 8",
         120,
         {{4, 1}},
         5,
         0,
         "  Part F.     trine         MERCURY      0.00 degrees",
         kPoint13,
         kMercury},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh app for each case keeps earlier lines off the page, so the count below can be
        // exactly one.
        AspectApp a;
        ChartState& ch = a.c.chart;
        a.orbs("NAT2TRAN.ORB", aspecttest::OnlyOrbs(k.orbs));
        ASSERT_TRUE(LoadTransitOrbs(a.c));
        const AspectResult r = TestAndWriteAspect(a.c, k.first, k.second, k.diff);
        EXPECT_EQ(r.code, k.code);
        // The septile angle has no exact decimal form, so 51.72857143 gives -0.3 only to within a
        // tiny remainder.
        EXPECT_NEAR(r.distance, k.printed, 1e-6);
        // One line is expected even where two aspects hold; the assertion also guards the read of
        // the first line.
        ASSERT_EQ(ch.PageLineCount, 1);
        const QString line = ch.PageLines[0];
        EXPECT_EQ(line, QString::fromLatin1(k.line));
        // Columns: names at 3 and 29, word at 15, digits from 42.
        EXPECT_EQ(line[40], k.printed < -0.005 ? u'-' : u' ');
        // Index 41 is column 42: the digits start there with or without a minus sign, which takes
        // the column before.
        EXPECT_TRUE(line[41].isDigit());
    }
}

TEST(TransitAspects, NoAspectWritesNoLine) {
    AspectApp a;
    a.orbs("NAT2TRAN.ORB", aspecttest::SameOrbs(1));
    LoadTransitOrbs(a.c);
    const AspectResult r = TestAndWriteAspect(a.c, kSun, kMoon, -20);
    EXPECT_EQ(r.code, 1);
    // The separation is reported without its sign even when no aspect holds: -20 gives 20.
    EXPECT_DOUBLE_EQ(r.FoldedSep, 20);
    EXPECT_EQ(a.c.chart.PageLineCount, 0);
}

TEST(TransitAspects, ValueThatRoundsToZeroKeepsItsColumn) {
    AspectApp a;
    // At two decimals -0.004 becomes zero and must lose its minus sign, leaving a blank in the
    // sign column.
    EXPECT_EQ(AspectLineText(a.c, kSun, kMoon, kTrine, -0.004, "0.00"),
              "  SUN         trine         MOON         0.00 degrees");
    EXPECT_EQ(AspectLineText(a.c, kSun, kMoon, kTrine, -2.37, "0.0"),
              "  SUN         trine         MOON        -2.4 degrees");
}

TEST(TransitAspects, EveryPairOnceWithoutTheSouthNode) {
    // A conjunction orb wider than any separation: every pair holds,
    // nothing else.
    QList<double> orbs = aspecttest::SameOrbs(-1);
    TransitApp a(orbs);
    // Replaces the file the constructor wrote, and must come before the listing, which reads its
    // orbs from disk.
    a.write("NAT2TRAN.ORB", "999    every pair\r\n");
    ListTransitToNatalAspects(a.c);
    QStringList entries = aspecttest::PageEntries(a.c);
    // Three heading entries, then 15 transiting points against 15 natal ones: 3 + 225 = 228. A
    // point is also paired with its own natal position.
    EXPECT_EQ(entries.size(), 3 + 15 * 15);
    EXPECT_EQ(entries[1], "      TRANSITING PLANET ASPECTS TO NATAL PLANETS");
    EXPECT_FALSE(entries.join("\n").contains("S. NODE"));
    // Loop order: the first point ascending, then the second.
    EXPECT_TRUE(entries[3].startsWith("  SUN         conjunct      SUN   "));
    EXPECT_TRUE(entries[4].startsWith("  SUN         conjunct      MERCURY"));
    EXPECT_TRUE(entries.last().startsWith("  CHIRON      conjunct      CHIRON"));
    // The loop counters are kept in the chart state, so their final values can be read after the
    // listing.
    EXPECT_EQ(a.c.chart.OuterLoopIndex, 16);
    EXPECT_EQ(a.c.chart.LoopIndex, 16);

    // Starts a new page, so that the count below covers the second listing alone.
    NewDataPage(a.c);
    ListTransitAspects(a.c);
    entries = aspecttest::PageEntries(a.c);
    // Within one chart a pair counts once and no point meets itself: 15 * 14 / 2 = 105 lines after
    // the heading.
    EXPECT_EQ(entries.size(), 3 + 15 * 14 / 2);
    EXPECT_EQ(entries[1], "   TRANSITING PLANET ASPECTS TO TRANSITING PLANETS");
    EXPECT_FALSE(entries.join("\n").contains("S. NODE"));
    EXPECT_TRUE(entries[3].startsWith("  SUN         conjunct      MERCURY"));
    EXPECT_TRUE(entries.last().startsWith("  MC          conjunct      CHIRON"));
}

TEST(TransitAspects, OrbsReloadedAndMissingFileStops) {
    TransitApp a;
    a.c.chart.TransitOrbs.fill(30); // as a two-person list might leave them
    ListTransitAspects(a.c);
    // The stale 30 is gone, so the listing took its orbs from the file and not from the state.
    EXPECT_EQ(a.c.chart.TransitOrbs[1], 1);
    EXPECT_EQ(a.c.chart.TransitOrbs[16], 0.5f);

    // This app has no orb file: each listing gives one message and stops before writing even its
    // heading.
    AspectApp b;
    ListTransitToNatalAspects(b.c);
    ListTransitAspects(b.c);
    EXPECT_EQ(b.c.chart.PageLineCount, 0);
    ASSERT_EQ(b.prompt.shown.size(), 2u);
    EXPECT_TRUE(b.prompt.shown[0].text.contains("NAT2TRAN.ORB"));
    EXPECT_EQ(b.prompt.shown[1].title, "Warning!");
}

TEST(TransitAspects, NothingFoundWritesOnlyTheHeading) {
    // A negative orb cannot be met even by an exact aspect at distance 0, so no pair qualifies.
    TransitApp a(aspecttest::SameOrbs(-1));
    ListTransitToNatalAspects(a.c);
    EXPECT_EQ(aspecttest::PageEntries(a.c),
              QStringList({"", "      TRANSITING PLANET ASPECTS TO NATAL PLANETS", ""}));
}

} // namespace
} // namespace zen
