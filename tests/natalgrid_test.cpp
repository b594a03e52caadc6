// The natal aspect grid on a fixed chart, its detail lines and AspectFlags.

#include "aspect_fixture.h"
#include "chart/aspects.h"
#include "chart/natalgrid.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

using aspecttest::AspectApp;

// Supplies what ListNatalAspects needs beforehand: orbs under the name NATAL.ORB, and the working
// longitudes and declinations of the fixed chart. Tests may pass other orbs or overwrite the
// longitudes before listing.
struct NatalGridApp : AspectApp {
    NatalGridApp(const QList<double>& orbValues = aspecttest::kNatalOrbValues) {
        orbs("NATAL.ORB", orbValues);
        aspecttest::SetChart(c.chart.WorkLon, c.chart.WorkDecl, aspecttest::kNatal1960);
    }
};

// Adds up the flags over all codes and pairs. As a flag is 0 or 1, the sum is the number of
// aspects found.
int FlagCount(const Context& c) {
    int n = 0;
    for (const auto& plane : c.chart.AspectFlags)
        for (const auto& row : plane)
            for (int f : row)
                n += f;
    return n;
}

TEST(NatalGrid, FixedChartGolden) {
    NatalGridApp a;
    ListNatalAspects(a.c);
    EXPECT_EQ(aspecttest::PageText(a.c), aspecttest::Golden("natalgrid_1960.txt"));
    // 4 heading lines, 16 rows, blank and 6 legend lines, 2 blanks, the detail entry.
    const QStringList entries = aspecttest::PageEntries(a.c);
    ASSERT_EQ(entries.size(), 30);
    // A row is a 7-character label and 16 cells of 5 characters: 7 + 80 = 87. The rows follow the
    // four heading lines, so row 1 is entry 4.
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(entries[3 + t].size(), 87) << t;
    const QString detail = entries.last();
    EXPECT_TRUE(detail.startsWith("  Planet     Planet    Separation   Degrees from exact\r\n"));
    EXPECT_EQ(detail.count("\r\n"), 1 + 54); // the South Node's one aspect has no line
    EXPECT_EQ(detail.count('\n'), detail.count("\r\n"));
    EXPECT_TRUE(a.prompt.shown.empty());
}

// The table is indexed by aspect code, then the higher point, then the lower. Codes stand one
// above the orb numbers used in DetailLines: conjunction is orb 1 and code 2, square 3 and 4,
// opposition 5 and 6.
TEST(NatalGrid, AspectFlags) {
    NatalGridApp a;
    // This slot has the lower point first, a place the listing does not flag, so only a clearing
    // of the table can reset it.
    a.c.chart.AspectFlags[4][1][2] = 1; // a stale entry is cleared
    ListNatalAspects(a.c);
    const auto& f = a.c.chart.AspectFlags;
    EXPECT_EQ(f[4][1][2], 0);
    EXPECT_EQ(f[6][12][11], 1);  // the nodes' opposition
    EXPECT_EQ(f[4][2][1], 1);    // Sun square Moon (traditional indexes 1 and 2)
    EXPECT_EQ(f[12][15][12], 1); // the South Node's row flags without a detail line
    EXPECT_EQ(f[2][12][3], 1);   // Mercury conjunct the South Node
    // One more than the 54 detail lines of the golden page, as one flagged aspect has no line.
    EXPECT_EQ(FlagCount(a.c), 55);
    for (int code = 0; code <= 17; ++code)
        for (int u = 0; u <= 16; ++u)
            for (int t = 0; t <= 16; ++t)
                if (f[code][u][t]) {
                    EXPECT_TRUE(t >= 1 && t < u && code != 7 && code >= 2)
                        << code << " " << u << " " << t;
                }
    // The cells hold the last pair tested: row 16, column 1.
    EXPECT_EQ(a.c.chart.OuterLoopIndex, 16);
    EXPECT_EQ(a.c.chart.LoopIndex, 1);
}

// The option changes the point's name but not its longitude here, so the golden page serves again.
// Both replacements keep the length of the text, which keeps the columns in place.
TEST(NatalGrid, BlackMoonNames) {
    NatalGridApp a;
    a.c.chart.OptionValues[kOptionBlackMoon] = 1;
    ListNatalAspects(a.c);
    QString expected = aspecttest::Golden("natalgrid_1960.txt");
    expected.replace("P.F  ", "BML  ").replace("P_of_F", "BML   ");
    EXPECT_EQ(aspecttest::PageText(a.c), expected);
    EXPECT_TRUE(aspecttest::PageText(a.c).contains("  BML  ---  ---   90  ***"));
}

TEST(NatalGrid, ChartWithoutAspects) {
    // The distance from exact is never below 0, so an orb of -1 shuts out even an exact aspect.
    NatalGridApp a(aspecttest::SameOrbs(-1));
    ListNatalAspects(a.c);
    const QStringList entries = aspecttest::PageEntries(a.c);
    ASSERT_EQ(entries.size(), 30);
    for (int t = 1; t <= 16; ++t) {
        QString row = entries[3 + t].mid(7);
        // Columns run from point 16 down to 1, so the cell where a point meets itself moves left:
        // offset 75 in row 1, offset 0 in row 16.
        EXPECT_EQ(row.mid((16 - t) * 5, 5), "***  ");
        row.remove(QStringLiteral("***  ")).remove(QStringLiteral("---  "));
        EXPECT_TRUE(row.isEmpty()) << t;
    }
    EXPECT_EQ(entries[21],
              "    0  = conjunction    60 = sextile          90 = square         120 = trine");
    EXPECT_EQ(entries.last(), "  Planet     Planet    Separation   Degrees from exact\r\n");
    EXPECT_EQ(FlagCount(a.c), 0);
}

TEST(NatalGrid, DetailLines) {
    // The Sun at 0 and the Moon at `moon`; only the orbs given hold.
    struct Case {
        const char* what;
        double moon;
        std::initializer_list<std::pair<int, double>> orbs;
        // The separation is the shorter arc: a Moon at 358 is 2 degrees away, and one at 181.75 is
        // 178d 15m away, 1d 45m short of opposition. Minutes are cut, not rounded: the septile is
        // 360 / 7 = 51.43, so 52 is 0.571 degrees off, or 34.3 minutes, shown as 34.
        const char* line;
    } cases[] = {
        {"square", 92.25, {{3, 3}}, "  Sun        Moon        92d 15m          2d 15m"},
        {"square short of exact",
         87.5,
         {{3, 3}},
         "  Sun        Moon        87d 30m          2d 30m"},
        {"conjunction: both the same",
         358,
         {{1, 3}},
         "  Sun        Moon         2d 00m          2d 00m"},
        {"59.75 minutes stay 59",
         3 + 59.75 / 60,
         {{1, 8}},
         "  Sun        Moon         3d 59m          3d 59m"},
        {"septile", 52, {{16, 1}}, "  Sun        Moon        52d 00m          0d 34m"},
        {"opposition", 181.75, {{5, 2}}, "  Sun        Moon       178d 15m          1d 45m"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NatalGridApp a(aspecttest::OnlyOrbs(k.orbs));
        for (int p = 1; p <= 16; ++p)
            a.c.chart.WorkLon[p] = 200 + p * 0.001; // the others far off, conjunct at most
        // Must follow the loop, which also writes the Sun's and the Moon's cells.
        a.c.chart.WorkLon[kSun] = 0;
        a.c.chart.WorkLon[kMoon] = k.moon;
        ListNatalAspects(a.c);
        const QStringList lines = aspecttest::PageEntries(a.c).last().split("\r\n");
        ASSERT_GE(lines.size(), 2);
        // Entry 0 is the heading. Sun and Moon are the first pair listed, so their line comes
        // before any conjunctions among the other points.
        EXPECT_EQ(lines[1], k.line);
    }
}

// Starts from the plain AspectApp, so no orbs are set. The listing must then give one warning and
// no page, yet still clear the flags, or the earlier chart's aspects would pass for this one's.
TEST(NatalGrid, MissingOrbFileStops) {
    AspectApp a;
    a.c.chart.AspectFlags[4][2][1] = 1; // an earlier chart's aspect
    ListNatalAspects(a.c);
    EXPECT_EQ(a.c.chart.PageLineCount, 0);
    EXPECT_EQ(FlagCount(a.c), 0);
    ASSERT_EQ(a.prompt.shown.size(), 1u);
    EXPECT_TRUE(a.prompt.shown[0].text.contains("NATAL.ORB"));
    EXPECT_EQ(a.prompt.shown[0].title, "Warning!");
}

} // namespace
} // namespace zen
