#include "chart/cosmicstate.h"

#include "chart/basic.h"
#include "chart/databuffer.h"
#include "chart/positionlistings.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "fixture.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zen;
using zen::test::TempApp;

namespace {

// Points of the accidental conditions, indexed by option number:
// kOptionMercuryVenusOriental (1) to kOptionMoonOriental (11).
using Options = std::array<float, 12>;
// Small values of mixed sign, one of them fractional, so that the listing's
// strengths cover one- and two-digit values of both signs and a half.
constexpr Options kListingOptions = {0, 1.5f, -1, 1, 2, -15, 4, -5, 3, -3, 7, -2};
// Powers of two: each set of conditions gives a sum of its own.
constexpr Options kBitOptions = {0, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384};

void SetOptions(Context& c, const Options& o) {
    for (int k = kOptionMercuryVenusOriental; k <= kOptionMoonOriental; ++k)
        c.chart.OptionValues[k] = o[k];
}

// House text with the Sun (point 1) in the given house label, e.g. "10TH".
QString HouseTextWithSun(const QString& label) {
    return label + QStringLiteral(" HOUSE") + Space(150);
}

// Natal chart of 20 Jul 1974, 10:00 UT, 51N30 0W10 (Placidus), from
//   swetest -edir/usr/share/libswe/ephe -b20.7.1974 -ut10:00 -p0123456789 -fPlsd -head
//           -house-0.1667,51.5,P
// Sun 117.3140113 lies between the 10th cusp 87.8332463 and the 11th 123.9999151:
// 10th house, a day chart.
struct Body {
    int point;
    double lon, speed, decl;
};
constexpr Body kNatal1974[] = {
    {kSun, 117.3140113, 0.9548500, 20.6993662},
    {kMoon, 130.3401337, 15.2310947, 13.7489684},
    {kMercury, 97.5122135, 0.7521467, 20.4214440},
    {kVenus, 89.0717043, 1.1999463, 22.6061668},
    {kMars, 145.5223569, 0.6233457, 14.0871696},
    {kJupiter, 347.6035493, -0.0412416, -6.0928443},
    {kSaturn, 100.8976691, 0.1268104, 22.4379233},
    {kUranus, 203.8064069, 0.0160473, -8.7164815},
    {kNeptune, 247.0736581, -0.0148344, -19.9018527},
    {kPluto, 184.4134502, 0.0191186, 13.3517732},
};

void SetNatal1974(Context& c) {
    ChartState& s = c.chart;
    s.NatalRetro = Space(s.PointCount);
    for (const Body& b : kNatal1974) {
        s.NatalLon[b.point] = b.lon;
        s.NatalSpeed[b.point] = b.speed;
        s.NatalDecl[b.point] = b.decl;
        if (b.speed < 0)
            s.NatalRetro[b.point - 1] = u'R';
    }
    s.NatalHouseText = HouseTextWithSun(QStringLiteral("10TH"));
    s.ChartName = QStringLiteral("Test 1974");
    s.NatalDateText = QStringLiteral("07/20/1974");
    s.NatalDay = 20, s.NatalMonth = 7, s.NatalYear = 1974;
    s.NatalTime = 10.00f, s.NatalAmPm = QStringLiteral("A.M."), s.NatalZone = 0;
    s.NatalLatCoded = 51.30f, s.NatalNorthSouth = QStringLiteral("North");
    s.NatalLonCoded = 0.10f, s.NatalEastWest = QStringLiteral("West");
}

// A chart of made-up positions (degrees); speeds of 1 degree a day, direct.
void SetPositions(Context& c, std::initializer_list<std::pair<int, double>> lons,
                  const QString& sunHouse = QStringLiteral("10TH")) {
    ChartState& s = c.chart;
    s.NatalRetro = Space(s.PointCount);
    for (int k = 1; k <= 10; ++k) {
        s.NatalLon[k] = 60 + k; // Gemini: no exaltation, no modern ruler
        s.NatalSpeed[k] = 1;
    }
    for (auto [p, lon] : lons)
        s.NatalLon[p] = lon;
    s.NatalHouseText = HouseTextWithSun(sunHouse);
}

struct Listing {
    TempApp t;
    Context& c = t.c;
    explicit Listing(const Options& o) {
        BuildSharedTables(c);
        SetOptions(c, o);
    }
    // Opens a page and builds the listing; the page lines it wrote.
    QStringList Build() {
        NewDataPage(c);
        BuildCosmicState(c);
        return c.chart.PageLines.mid(0, int(c.chart.PageLineCount));
    }
};

// Table row of a planet: 0 Sun, 1 Moon, 2 Mercury .. 6 Saturn.
int RowOf(int point) { return point == kSun ? 0 : point == kMoon ? 1 : point; }

// Row of the planet as stored (without the strength), by row 0 Sun .. 6 Saturn.
QString Row(const Context& c, int row) { return c.chart.StateLines[2 + row]; }

QString Cell(const QString& row, int k) { return Mid(row, 13 + 10 * (k - 1), 10); }

QString Padded(const QString& name) { return (name + Space(9)).left(9) + Space(1); }

} // namespace

// Each row of the 1974 chart, derived by hand (day chart, Sun in the 10th);
// points are named by their options without the kOption prefix (Slow: kOptionSlow):
//  Sun 117.314 Cancer 27d19: MOON, JUPITER, MARS (day), SATURN (term 27-30),
//      face 117.314-70 = 47.3 MOON; 0.95485 < 0.9856103 SLOW; 0.95485*60 = 57.3 -> 57.
//      Points: Slow, Peregrine, mutual reception with the Moon +5.
//  Moon 130.340 Leo 10d20: SUN, ---, SUN (day), MERCURY (term 6-13), face 60.3 JUPITER;
//      15.231 > 13.176541 FAST; .2311*60 = 13.9 -> 14. Sun - Moon = -13.0 + 360 > 180:
//      MoonOccidental. Fast, Peregrine, reception +5.
//  Mercury 97.512 Cancer 7d31: MOON, JUPITER, MARS, JUPITER (term 6-13), face 27.5 VENUS;
//      0.75215 SLOW; 45.1 -> 45. Sun - Mercury = 19.8: MercuryVenusOriental. Direct,
//      Slow, Peregrine.
//  Venus 89.072 Gemini 29d04: MERCURY, ---, SATURN (day), MARS (term 25-30), face 19.07 SUN;
//      1.19995 FAST; .19995*60 = 11.997 + .5 -> 12. Sun - Venus = 28.2:
//      MercuryVenusOriental. Direct, Fast, Peregrine.
//  Mars 145.522 Leo 25d31: SUN, ---, SUN, MARS (term 25-30: +2), face 145.5-140 = 5.5 MARS
//      (+1); 0.62335 > 0.524344 FAST; 37.4 -> 37. Sun - Mars = -28.2 + 360:
//      MarsJupiterSaturnOccidental. Direct, Fast.
//  Jupiter 347.604 Pisces 17d36 R: JUPITER (+5), VENUS, MARS, MERCURY (term 14-20),
//      face 347.6-280 = 67.6 JUPITER (+1); |-0.04124| < 0.083251 SLOW; 2.47 -> 02.
//      Retrograde only. Sun - Jupiter = -230.3 + 360 = 129.7: MarsJupiterSaturnOriental.
//  Saturn 100.898 Cancer 10d54: MOON, JUPITER, MARS, JUPITER (term 6-13), face 30.9
//      MERCURY; 0.12681 > 0.033697 FAST; 7.61 -> 08. Sun - Saturn = 16.4:
//      MarsJupiterSaturnOriental. Direct, Fast, Peregrine, detriment (90-150) -5.
TEST(CosmicState, NatalChartRowsEntryByEntry) {
    Listing s(kBitOptions);
    SetNatal1974(s.c);
    s.Build();
    const auto& o = kBitOptions;
    struct Expect {
        int point;
        const char* name;
        const char* cells[5]; // nullptr: no exaltation ruler
        const char* word;
        const char* retro;
        const char* rate; // columns 69-78
        double score;
        double flag;
    } rows[] = {
        {kSun,
         "SUN",
         {"MOON", "JUPITER", "MARS", "SATURN", "MOON"},
         "SLOW",
         " ",
         "    0d 57m",
         o[kOptionSlow] + o[kOptionPeregrine] + 5,
         0},
        {kMoon,
         "MOON",
         {"SUN", nullptr, "SUN", "MERCURY", "JUPITER"},
         "FAST",
         " ",
         "   15d 14m",
         o[kOptionFast] + o[kOptionMoonOccidental] + o[kOptionPeregrine] + 5,
         0},
        {kMercury,
         "MERCURY",
         {"MOON", "JUPITER", "MARS", "JUPITER", "VENUS"},
         "SLOW",
         " ",
         "    0d 45m",
         o[kOptionDirect] + o[kOptionSlow] + o[kOptionMercuryVenusOriental] + o[kOptionPeregrine],
         0},
        {kVenus,
         "VENUS",
         {"MERCURY", nullptr, "SATURN", "MARS", "SUN"},
         "FAST",
         " ",
         "    1d 12m",
         o[kOptionDirect] + o[kOptionFast] + o[kOptionMercuryVenusOriental] + o[kOptionPeregrine],
         0},
        {kMars,
         "MARS",
         {"SUN", nullptr, "SUN", "MARS", "MARS"},
         "FAST",
         " ",
         "    0d 37m",
         2 + 1 + o[kOptionDirect] + o[kOptionFast] + o[kOptionMarsJupiterSaturnOccidental],
         1},
        {kJupiter,
         "JUPITER",
         {"JUPITER", "VENUS", "MARS", "MERCURY", "JUPITER"},
         "SLOW",
         "R",
         "    0d 02m",
         5 + 1 + o[kOptionRetrograde] + o[kOptionMarsJupiterSaturnOriental],
         1},
        {kSaturn,
         "SATURN",
         {"MOON", "JUPITER", "MARS", "JUPITER", "MERCURY"},
         "FAST",
         " ",
         "    0d 08m",
         o[kOptionDirect] + o[kOptionFast] + o[kOptionMarsJupiterSaturnOriental] +
             o[kOptionPeregrine] - 5,
         0},
    };
    const Context& c = s.c;
    ASSERT_EQ(c.chart.StateLineCount, 15);
    for (int i = 0; i < 7; ++i) {
        const Expect& e = rows[i];
        const QString row = Row(c, i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(row.size(), 78);
        EXPECT_EQ(Left(row, 12), Space(2) + Padded(e.name));
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(Cell(row, k), e.cells[k - 1] ? Padded(e.cells[k - 1]) : " ---      ")
                << "cell " << k;
        EXPECT_EQ(Mid(row, 63, 4), e.word);
        EXPECT_EQ(Mid(row, 67, 2), Space(1) + e.retro);
        EXPECT_EQ(Mid(row, 69, 10), e.rate);
        EXPECT_DOUBLE_EQ(c.chart.DignityScore[e.point], e.score);
        EXPECT_EQ(c.chart.DignityFlag[e.point], e.flag);
    }
    // Uranus, Neptune and Pluto get nothing.
    for (int p : {kUranus, kNeptune, kPluto})
        EXPECT_EQ(c.chart.DignityScore[p], 0) << p;
}

// The lines under the 1974 table, by hand: peregrine are the planets whose rows
// do not name them (Mars and Jupiter do); Saturn in Cancer is in detriment; no
// planet is in fall. Sun in Cancer (ruled by the Moon) with the Moon in Leo
// (ruled by the Sun) is a mutual reception; Jupiter in Pisces (modern ruler
// Neptune) with Neptune 247.07 in Sagittarius (ruled by Jupiter) is one through
// a modern ruler. Exaltation: Sun and Mercury in Cancer look for Jupiter in
// Aries or Virgo, Jupiter and Saturn find lower planets; mixed: Jupiter is in
// no sign of the Sun, Mercury or Saturn, Venus (Jupiter's exaltation ruler) is
// in Gemini: none.
TEST(CosmicState, NatalChartListsAndReceptions) {
    Listing s(kListingOptions);
    SetNatal1974(s.c);
    s.Build();
    const QStringList& l = s.c.chart.StateLines;
    EXPECT_EQ(l[9], QString());
    EXPECT_EQ(l[10], "  Peregrine - SUN MERCURY VENUS SATURN MOON ");
    EXPECT_EQ(l[11], "  Detriment - SATURN ");
    EXPECT_EQ(l[12], "  Fall - ");
    EXPECT_EQ(l[13], "  Mutual Reception (by sign) - SUN-MOON   ");
    EXPECT_EQ(l[14], "  Mutual Reception (by sign) - JUPITER-NEPTUNE   ");
    EXPECT_EQ(s.c.chart.StateLineCount, 15);
    EXPECT_EQ(l.size(), 16); // the empty spare
    EXPECT_EQ(l[15], QString());
}

// The whole listing as the data buffer receives it; the golden text was
// assembled by hand from the derivations above with the listing options:
// Sun -3-15+5 = -13, Moon 3+7-15+5 = 0, Mercury 4-3+1.5-15 = -12.5 -> -13
// (halves away from zero), Venus 4+3+1.5-15 = -6.5 -> -7, Mars 3+4+3+2 = 12,
// Jupiter 6-5+1 = 2, Saturn 4+3+1-15-5 = -12. Strengths end in column 85.
TEST(CosmicState, GoldenListing) {
    Listing s(kListingOptions);
    SetNatal1974(s.c);
    const QStringList page = s.Build();
    QStringList golden;
    ASSERT_TRUE(ReadTextLines(
        QStringLiteral(ZEN_SOURCE_DIR) + "/tests/golden/cosmicstate_natal1974.txt", golden));
    EXPECT_EQ(page, golden);
    for (int i = 3; i <= 9; ++i)
        EXPECT_EQ(page[i].size(), 85) << i;
}

// The Data menu's page: the natal titles, one empty line, the listing, and the
// empty line that showing the page adds, then the spare.
TEST(CosmicState, WholeDataPage) {
    Listing s(kListingOptions);
    SetNatal1974(s.c);
    BeginNatalPage(s.c);
    const QStringList titles = s.c.chart.PageLines.mid(0, int(s.c.chart.PageLineCount));
    BuildCosmicState(s.c);
    ShowDataPage(s.c);
    QStringList file, golden;
    ASSERT_TRUE(ReadTextLines(s.t.path("reports/LASTPAGE.TXT"), file));
    ASSERT_TRUE(ReadTextLines(
        QStringLiteral(ZEN_SOURCE_DIR) + "/tests/golden/cosmicstate_natal1974.txt", golden));
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(file, titles + golden + QStringList(2, QString()));
    EXPECT_EQ(s.c.chart.LoopIndex, 15); // left by the copy-out
}

// Sun at 15d15 Leo, 0.9555 a day, direct, 10th house: SUN, ---, SUN (day, fire),
// VENUS (term 13-19), JUPITER (face 135.25-70 = 65.25); SLOW, 0.9555*60 = 57.3
// -> 0d 57m; strength 5 + 3 + kOptionSlow. The others stand in Gemini, whose ruler
// Mercury is in no sign of the Sun's: no reception.
TEST(CosmicState, SunInLeo) {
    Listing s(kBitOptions);
    SetPositions(s.c, {{kSun, 135.25}});
    s.c.chart.NatalSpeed[kSun] = 0.9555;
    s.Build();
    const QString row = Row(s.c, 0);
    EXPECT_EQ(Mid(row, 13, 50),
              Padded("SUN") + " ---      " + Padded("SUN") + Padded("VENUS") + Padded("JUPITER"));
    EXPECT_EQ(Mid(row, 63, 16), "SLOW      0d 57m");
    EXPECT_DOUBLE_EQ(s.c.chart.DignityScore[kSun], 5 + 3 + kBitOptions[9]);
    EXPECT_EQ(s.c.chart.DignityFlag[kSun], 1);
}

// Term and face boundaries: the later term or face holds on its first degree;
// the faces restart every 70 degrees (70, 140, ... 350 are Mars again), so
// 329 is 49 into its cycle (MOON), 338 is 58 (SATURN), 356 is 6 (MARS).
TEST(CosmicState, TermAndFaceBoundaries) {
    struct Case {
        double lon;
        const char* term;
        const char* face;
    } cases[] = {
        {0, "JUPITER", "MARS"},   {5.9999999, "JUPITER", "MARS"},
        {6, "VENUS", "MARS"},     {10, "VENUS", "SUN"},
        {14, "MERCURY", "SUN"},   {21, "MARS", "VENUS"},
        {26, "SATURN", "VENUS"},  {29.9999999, "SATURN", "VENUS"},
        {30, "VENUS", "MERCURY"}, {69.9999999, "JUPITER", "JUPITER"},
        {70, "JUPITER", "MARS"},  {139.9999, "JUPITER", "JUPITER"},
        {140, "JUPITER", "MARS"}, {150, "MERCURY", "SUN"},
        {157, "VENUS", "SUN"},    {210, "MARS", "MARS"},
        {229, "VENUS", "SUN"},    {300, "SATURN", "VENUS"},
        {329, "MARS", "MOON"},    {338, "JUPITER", "SATURN"},
        {356, "SATURN", "MARS"},  {359.9999999, "SATURN", "MARS"},
    };
    for (const Case& k : cases) {
        Listing s(kBitOptions);
        SetPositions(s.c, {{kSun, k.lon}});
        s.Build();
        const QString row = Row(s.c, 0);
        EXPECT_EQ(Cell(row, 4), Padded(k.term)) << k.lon;
        EXPECT_EQ(Cell(row, 5), Padded(k.face)) << k.lon;
    }
}

// Every term of the table on its first degree and just before its end.
TEST(CosmicState, EveryTerm) {
    const char* terms[12] = {
        "JUPITER 6 VENUS 14 MERCURY 21 MARS 26 SATURN 30",
        "VENUS 8 MERCURY 15 JUPITER 22 SATURN 26 MARS 30",
        "MERCURY 7 JUPITER 14 VENUS 21 SATURN 25 MARS 30",
        "MARS 6 JUPITER 13 MERCURY 20 VENUS 27 SATURN 30",
        "SATURN 6 MERCURY 13 VENUS 19 JUPITER 25 MARS 30",
        "MERCURY 7 VENUS 13 JUPITER 18 SATURN 24 MARS 30",
        "SATURN 6 VENUS 11 JUPITER 19 MERCURY 24 MARS 30",
        "MARS 6 JUPITER 14 VENUS 21 MERCURY 27 SATURN 30",
        "JUPITER 8 VENUS 14 MERCURY 19 SATURN 25 MARS 30",
        "VENUS 6 MERCURY 12 JUPITER 19 MARS 25 SATURN 30",
        "SATURN 6 MERCURY 12 VENUS 20 JUPITER 25 MARS 30",
        "VENUS 8 JUPITER 14 MERCURY 20 MARS 26 SATURN 30",
    };
    for (int sign = 0; sign < 12; ++sign) {
        const QStringList items = QString::fromLatin1(terms[sign]).split(u' ');
        double from = 0;
        for (int k = 0; k < 10; k += 2) {
            const double to = Val(items[k + 1]);
            for (double lon : {30.0 * sign + from, 30.0 * sign + to - 1e-7}) {
                Listing s(kBitOptions);
                SetPositions(s.c, {{kSun, lon}});
                s.Build();
                EXPECT_EQ(Cell(Row(s.c, 0), 4), Padded(items[k])) << lon;
            }
            from = to;
        }
    }
}

// The Sun's house decides day or night: 6th night, 7th day. Sun at 5 Aries:
// triplicity SUN by day (3 points), JUPITER by night.
TEST(CosmicState, DayAndNightTriplicity) {
    struct Case {
        const char* house;
        const char* trip;
        double essential; // exaltation 4, term JUPITER, face MARS
    } cases[] = {
        {" 6TH", "JUPITER", 4}, {" 7TH", "SUN", 7}, {" 1ST", "JUPITER", 4},
        {"12TH", "SUN", 7},     {"10TH", "SUN", 7},
    };
    for (const Case& k : cases) {
        Listing s(kBitOptions);
        SetPositions(s.c, {{kSun, 5}}, k.house);
        s.Build();
        EXPECT_EQ(Cell(Row(s.c, 0), 3), Padded(k.trip)) << k.house;
        // 1 a day is FAST for the Sun.
        EXPECT_DOUBLE_EQ(s.c.chart.DignityScore[kSun], k.essential + kBitOptions[8]) << k.house;
    }
}

// Mercury at 5 Virgo holds domicile and exaltation (5 + 4) and its term (2);
// its own exaltation ruler makes no mixed reception. The Moon in Cancer with
// Jupiter in Cancer is a mixed reception read from the Moon, the higher point.
TEST(CosmicState, MercuryInVirgoAndMixedReception) {
    Listing s(Options{});
    SetPositions(s.c, {{kMercury, 155}, {kMoon, 100}, {kJupiter, 110}, {kSun, 245}});
    s.Build();
    const QString row = Row(s.c, 2);
    EXPECT_EQ(Cell(row, 1), Padded("MERCURY"));
    EXPECT_EQ(Cell(row, 2), Padded("MERCURY"));
    EXPECT_EQ(Cell(row, 4), Padded("MERCURY"));
    EXPECT_DOUBLE_EQ(s.c.chart.DignityScore[kMercury], 5 + 4 + 2);
    const QStringList& l = s.c.chart.StateLines;
    ASSERT_EQ(s.c.chart.StateLineCount, 14);
    EXPECT_EQ(l[13], "  Mixed Reception (sign/exaltation) - MOON-JUPITER   ");
}

// Speed words and motion points. The motion points are what kOptionDirect to
// kOptionSlow add over a run with every option at zero.
TEST(CosmicState, SpeedWordsAndMotionPoints) {
    const auto& o = kBitOptions;
    struct Case {
        int point;
        double speed;
        bool retro;
        const char* word;
        double motion;
    } cases[] = {
        {kMars, 0.524344, false, "AVG.", o[kOptionDirect]},
        {kMars, 0.5243441, false, "FAST", o[kOptionDirect] + o[kOptionFast]},
        {kMars, 0.5243439, false, "SLOW", o[kOptionDirect] + o[kOptionSlow]},
        {kMars, 0.00833333, false, "SLOW", o[kOptionDirect] + o[kOptionSlow]},
        {kMars, 0.0083333, false, "stat", o[kOptionDirect] + o[kOptionSlow]},
        {kMars, 0, false, "stat", o[kOptionDirect] + o[kOptionSlow]},
        {kMars, -0.005, true, "stat", o[kOptionRetrograde]},
        {kMars, -0.7, true, "FAST", o[kOptionRetrograde]},
        {kSun, 0.9856103, false, "AVG.", 0},
        {kSun, 0.5, false, "SLOW", o[kOptionSlow]},
        {kSun, -0.5, true, "SLOW", o[kOptionRetrograde]},
        {kMoon, 13.176541, false, "AVG.", 0},
        {kMoon, 14, false, "FAST", o[kOptionFast]},
        {kMoon, 0.001, false, "stat", o[kOptionSlow]},
        {kSaturn, 0.033697, false, "AVG.", o[kOptionDirect]},
        {kJupiter, 0.083251, false, "AVG.", o[kOptionDirect]},
        {kVenus, 0.9856103, false, "AVG.", o[kOptionDirect]},
        {kMercury, -1.2, true, "FAST", o[kOptionRetrograde]},
    };
    Options motion{};
    for (int k = 6; k <= 9; ++k)
        motion[k] = o[k];
    for (const Case& k : cases) {
        auto run = [&](const Options& opts) {
            Listing s(opts);
            SetPositions(s.c, {});
            s.c.chart.NatalSpeed[k.point] = k.speed;
            if (k.retro)
                s.c.chart.NatalRetro[k.point - 1] = u'R';
            s.Build();
            EXPECT_EQ(Mid(Row(s.c, RowOf(k.point)), 63, 6),
                      QString(k.word) + (k.retro ? " R" : "  "))
                << k.point << " " << k.speed;
            return s.c.chart.DignityScore[k.point];
        };
        EXPECT_DOUBLE_EQ(run(motion) - run(Options{}), k.motion) << k.point << " " << k.speed;
    }
}

// The rate: whole degrees and rounded minutes, at most 59; the Moon's degrees
// take two columns and three blanks stand before them.
TEST(CosmicState, RateColumns) {
    struct Case {
        int point;
        double speed;
        const char* rate; // columns 69-78
    } cases[] = {
        {kSun, 1 + 59.5 / 60, "    1d 59m"},    {kSun, 0.9999, "    0d 59m"},
        {kSun, 1 + 59.4 / 60, "    1d 59m"},    {kSun, 1 + 58.4 / 60, "    1d 58m"},
        {kSun, 1 + 0.49 / 60, "    1d 00m"},    {kMars, -0.5, "    0d 30m"},
        {kMoon, 13.9999, "   13d 59m"},         {kMoon, 12.0, "   12d 00m"},
        {kMoon, 11.5 + 0.6 / 60, "   11d 31m"},
    };
    for (const Case& k : cases) {
        Listing s(kBitOptions);
        SetPositions(s.c, {});
        s.c.chart.NatalSpeed[k.point] = k.speed;
        s.Build();
        EXPECT_EQ(Mid(Row(s.c, RowOf(k.point)), 69, 10), k.rate) << k.speed;
        EXPECT_EQ(Row(s.c, RowOf(k.point)).size(), 78);
    }
}

// Orientation: oriental when the Sun is 0 to 180 degrees ahead, occidental
// beyond; exactly 0 and 180 are oriental. The Sun never scores one.
TEST(CosmicState, Orientation) {
    struct Case {
        int point;
        double sun, lon;
        int option; // 0: none
    } cases[] = {
        {kMercury, 100, 90, kOptionMercuryVenusOriental},
        {kMercury, 100, 110, kOptionMercuryVenusOccidental},
        {kVenus, 100, 100, kOptionMercuryVenusOriental},
        {kVenus, 280, 100, kOptionMercuryVenusOriental},
        {kVenus, 280.0001, 100, kOptionMercuryVenusOccidental},
        {kMars, 10, 350, kOptionMarsJupiterSaturnOriental},
        {kMars, 350, 10, kOptionMarsJupiterSaturnOccidental},
        {kJupiter, 0, 180, kOptionMarsJupiterSaturnOriental},
        {kSaturn, 5, 184.5, kOptionMarsJupiterSaturnOccidental},
        {kSaturn, 5, 185.5, kOptionMarsJupiterSaturnOriental},
        {kMoon, 100, 90, kOptionMoonOriental},
        {kMoon, 100, 110, kOptionMoonOccidental},
        {kMoon, 100, 100, kOptionMoonOriental},
        {kSun, 100, 100, 0},
    };
    Options orientation{};
    for (int k : {kOptionMercuryVenusOriental, kOptionMercuryVenusOccidental,
                  kOptionMarsJupiterSaturnOriental, kOptionMarsJupiterSaturnOccidental,
                  kOptionMoonOccidental, kOptionMoonOriental})
        orientation[k] = kBitOptions[k];
    for (const Case& k : cases) {
        auto run = [&](const Options& opts) {
            Listing s(opts);
            SetPositions(s.c, {{kSun, k.sun}, {k.point, k.lon}});
            s.Build();
            return s.c.chart.DignityScore[k.point];
        };
        EXPECT_DOUBLE_EQ(run(orientation) - run(Options{}), k.option ? kBitOptions[k.option] : 0)
            << k.point << " " << k.sun << " " << k.lon;
    }
}

// No reception: the listing ends with the fall line; the three lists are
// written even when empty. Every planet here is in its own domicile.
TEST(CosmicState, NoReceptionAndEmptyLists) {
    Listing s(Options{});
    SetPositions(s.c, {{kSun, 125},
                       {kMoon, 95},
                       {kMercury, 65},
                       {kVenus, 35},
                       {kMars, 5},
                       {kJupiter, 245},
                       {kSaturn, 285},
                       {kUranus, 190},
                       {kNeptune, 195},
                       {kPluto, 205}});
    const QStringList page = s.Build();
    // Page line 0 is the empty line above the table.
    ASSERT_EQ(page.size(), 14);
    EXPECT_EQ(page[10], QString());
    EXPECT_EQ(page[11], "  Peregrine - ");
    EXPECT_EQ(page[12], "  Detriment - ");
    EXPECT_EQ(page[13], "  Fall - "); // the last line
}

// All four reception lines. By hand (day chart):
//  by sign: Sun 5 Aries / Mars 125 Leo; Jupiter 95 Cancer / Moon 245 Sagittarius
//    (the Moon named last): +5 each.
//  modern: Saturn 305 Aquarius (Uranus) / Uranus 280 Capricorn (Saturn's): no points.
//  exaltation: Mercury 345 Pisces (Venus) / Venus 155 Virgo (Mercury's): +4 each.
//  mixed: Mercury in Pisces, Venus in Virgo ruled by Mercury.
//  Neptune 340 in Pisces and Pluto 10 in Aries stay out of every list.
// Strengths (options zero): Sun 5 Aries: exaltation 4, trip. SUN 3, + 5 = 12.
//  Mars 125: SUN, ---, SUN, SATURN, SATURN: 0 + 5 = 5. Jupiter 95: MOON, JUPITER 4,
//  MARS, MARS, VENUS: 4 + 5 = 9. Moon 245: JUPITER, ---, SUN, JUPITER, MERCURY: 5.
//  Mercury 345: JUPITER, VENUS, MARS, MERCURY 2, JUPITER: 2 + 4 - 5 - 4 = -3.
//  Venus 155: MERCURY, MERCURY, VENUS 3, MERCURY, SUN: 3 + 4 - 4 = 3.
//  Saturn 305: SATURN 5, ---, SATURN 3, SATURN 2, VENUS: 10.
TEST(CosmicState, ReceptionLines) {
    Listing s(Options{});
    SetPositions(s.c, {{kSun, 5},
                       {kMars, 125},
                       {kJupiter, 95},
                       {kMoon, 245},
                       {kSaturn, 305},
                       {kUranus, 280},
                       {kMercury, 345},
                       {kVenus, 155},
                       {kNeptune, 340},
                       {kPluto, 10}});
    const QStringList page = s.Build();
    ASSERT_EQ(page.size(), 18);
    EXPECT_EQ(page[11], "  Peregrine - MARS MOON ");
    EXPECT_EQ(page[12], "  Detriment - MERCURY ");
    EXPECT_EQ(page[13], "  Fall - MERCURY VENUS ");
    EXPECT_EQ(page[14], "  Mutual Reception (by sign) - SUN-MARS   JUPITER-MOON   ");
    EXPECT_EQ(page[15], "  Mutual Reception (by sign) - SATURN-URANUS   ");
    EXPECT_EQ(page[16], "  Mutual Reception (by exaltation) - MERCURY-VENUS   ");
    EXPECT_EQ(page[17], "  Mixed Reception (sign/exaltation) - MERCURY-VENUS   ");
    const auto& d = s.c.chart.DignityScore;
    EXPECT_EQ(d[kSun], 12);
    EXPECT_EQ(d[kMars], 5);
    EXPECT_EQ(d[kJupiter], 9);
    EXPECT_EQ(d[kMoon], 5);
    EXPECT_EQ(d[kMercury], -3);
    EXPECT_EQ(d[kVenus], 3);
    EXPECT_EQ(d[kSaturn], 10);
    for (int p : {kUranus, kNeptune, kPluto})
        EXPECT_EQ(d[p], 0) << p;
    EXPECT_EQ(Right(page[3], 4), "  12");
    EXPECT_EQ(Right(page[5], 4), "  -3");
}

// A second run starts from zero: nothing of the first chart carries over.
TEST(CosmicState, RunsStartAfresh) {
    Listing s(kListingOptions);
    SetNatal1974(s.c);
    const QStringList first = s.Build();
    const QStringList second = s.Build();
    EXPECT_EQ(first, second);
    EXPECT_EQ(s.c.chart.StateLineCount, 15);
}

// The hourglass is shown for the run and put back afterwards.
TEST(CosmicState, HourglassOnAndOff) {
    struct Shell : ShellPort {
        std::vector<bool> calls;
        bool HouseItemChecked(const QString&) override { return false; }
        void HideEntryWindows() override {}
        void ShowEntryWindows() override {}
        void ShowChartMenus() override {}
        void Hourglass(bool on) override { calls.push_back(on); }
    } shell;
    Listing s(kListingOptions);
    s.c.shellPort = &shell;
    SetNatal1974(s.c);
    s.Build();
    EXPECT_EQ(shell.calls, (std::vector<bool>{true, false}));
}
