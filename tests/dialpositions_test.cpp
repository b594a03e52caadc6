// The dial's planet list rules, its glyph codes and symbol key, its positions
// against Debian's swetest 2.10.03 (E stands for -edir/usr/share/libswe/ephe;
// every reference value was printed by the command beside it), the moments
// it takes from the computed charts, and its refusals.

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "fake_entry.h"
#include "fixture.h"
#include "wheels/glyphs.h"

#include <QFile>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace zen;
using namespace zen::test;

namespace {

// swetest prints degrees with 7 decimals.
constexpr double kDegreeTolerance = 1e-6;

struct FakeShell : ShellPort {
    bool HouseItemChecked(const QString&) override { return false; }
    void HideEntryWindows() override {}
    void ShowEntryWindows() override {}
    void ShowChartMenus() override {}
    void Hourglass(bool) override {}
};

QByteArray Lines(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

// A program folder with the build's ephemeris files, entry windows for
// 10 Jan 1990 10:43 A.M. zone 5 (15:43 UT) and transits of 21 Dec 2026
// 12:00 P.M. zone 0 (12:00 UT).
struct DialRun : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    FakeShell shell;
    void SetUp() override {
        PrepareChartRun(t, natal, diurnal, &shell,
                        {"NATAL.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"});
    }
    void UseList(const QStringList& lines) {
        t.write("OPTIONS_90.OPT", Lines(lines));
        ASSERT_TRUE(LoadDialPlanetList(t.c));
    }
    // The shipped list of 27 entries followed by `extra`.
    void UseShippedListAnd(const QStringList& extra) {
        QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/OPTIONS_90.OPT"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 27);
        UseList(lines + extra);
    }
};

} // namespace

TEST(DialList, BodyNumberAndNameOfALine) {
    const struct {
        const char* line;
        int body;
        const char* name;
    } cases[] = {
        {"15 Chiron", 15, "Chiron"},     {"Chiron", 0, "Chiron"}, // no blank: body 0, its own name
        {" 2 Mercury", 0, "2 Mercury"},                           // a leading blank: body 0
        {"10.5 Half", 10, "Half"},                                // halves to the even neighbour
        {"11.5 Half", 12, "Half"},       {"-0.5 Sun", 0, "Sun"},
        {"40  Cupido", 40, " Cupido"}, // only the first blank parts them
        {"1 5 Moon", 1, "5 Moon"},     // the number ends at the first blank
        {"7\tx Uranus", 7, "Uranus"},  // the leading number of "7\tx "
        {"abc def", 0, "def"},         // no number: 0
        {"10001 Ceres", 10001, "Ceres"}, {"-3 Minus", -3, "Minus"},
        {"1e12 Huge", INT_MAX, "Huge"}, // held to the library's range
        {"-1e12 Huge", INT_MIN, "Huge"}, {"47 ", 47, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        EXPECT_EQ(DialBodyNumber(QString::fromLatin1(k.line)), k.body);
        EXPECT_EQ(DialEntryName(QString::fromLatin1(k.line)), QString::fromLatin1(k.name));
    }
}

TEST(DialList, PositionIsTheLongitudeBelowNinety) {
    const struct {
        double lon, pos;
    } cases[] = {
        {0, 0},          {89.9, 89.9}, {90, 0},
        {180, 0},        {270, 0},     {359.9, 359.9 - 270},
        {135.25, 45.25}, {1e-9, 1e-9}, {359.999999, 359.999999 - 270},
    };
    for (const auto& k : cases)
        EXPECT_EQ(DialPosition(k.lon), k.pos) << k.lon;
    EXPECT_TRUE(std::isnan(DialPosition(kNotComputed)));
    EXPECT_TRUE(std::isnan(DialPosition(INFINITY)));
}

TEST(DialList, GlyphCodesAndSymbolKeyOfThirtyEntries) {
    QStringList list{""};
    for (int i = 1; i <= 30; ++i)
        list << QString::number(i) + " Body" + QString::number(i);
    list << "";
    for (int i = 1; i <= 27; ++i)
        EXPECT_EQ(DialGlyphCode(i), 223 + i);
    EXPECT_EQ(DialGlyphCode(28), 97);
    EXPECT_EQ(DialGlyphCode(29), 98);
    EXPECT_EQ(DialGlyphCode(30), 99);

    const QStringList key = BuildDialSymbolKey(list, 30).split("\r\n");
    ASSERT_EQ(key.size(), 27 + 1 + 3 + 1); // the text ends with a line end
    EXPECT_EQ(key[0], GlyphChar(224) + " - Body1");
    EXPECT_EQ(key[26], GlyphChar(250) + " - Body27");
    EXPECT_EQ(key[27], "");
    EXPECT_EQ(key[28], "01 - Body28");
    EXPECT_EQ(key[29], "02 - Body29");
    EXPECT_EQ(key[30], "03 - Body30");
    EXPECT_EQ(key[31], "");
    // 27 entries: the key ends with the empty separator line.
    EXPECT_TRUE(BuildDialSymbolKey(list, 27).endsWith(GlyphChar(250) + " - Body27\r\n\r\n"));
}

TEST_F(DialRun, PositionsOfAListWithAsteroidsAgainstSwetest) {
    UseShippedListAnd({"13 Osc. Black Moon", "57 Proserpina", "58 Waldemath Moon", "10001 Ceres"});
    CalculateCharts(t.c);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    const DialState& d = t.c.dial;
    ASSERT_EQ(d.DialEntryCount, 31);
    EXPECT_EQ(d.DialEntryLines, d.DialPlanetList); // the symbol key's names

    struct Ref {
        int entry;
        double natal, natalSpeed, transit, transitSpeed;
    };
    // swetest -b10.1.1990 -ut15:43 -p0123456789mtADEFGHIJKLMNOPQB -eswe E -fPls -head
    // swetest -b21.12.2026 -ut12:00 -p0123456789mtADEFGHIJKLMNOPQB -eswe E -fPls -head
    // Proserpina: -pz -xz18; Waldemath: -pw; minor planet 1: -ps -xs1.
    const Ref refs[] = {
        {1, 290.1438363, 1.0186456, 269.6251532, 1.0179656},    // Sun
        {2, 102.9601471, 14.1259567, 53.5598316, 14.6984812},   // Moon
        {3, 286.4566402, -1.3052837, 263.3154288, 1.5602438},   // Mercury
        {4, 303.3315563, -0.4841651, 223.4645309, 0.9034277},   // Venus
        {5, 256.4666843, 0.7090438, 158.0976870, 0.2195820},    // Mars
        {6, 93.9541639, -0.1251530, 146.9073431, -0.0275858},   // Jupiter
        {7, 286.7420291, 0.1184333, 8.0321608, 0.0192276},      // Saturn
        {8, 276.3304248, 0.0588924, 62.6525171, -0.0360148},    // Uranus
        {9, 282.3843962, 0.0376698, 1.6341252, 0.0049993},      // Neptune
        {10, 227.3233755, 0.0229201, 304.0529330, 0.0272318},   // Pluto
        {11, 317.9503545, -0.0529049, 323.3998008, -0.0529167}, // mean Node
        {12, 316.6013285, -0.0528055, 321.9492802, -0.1327018}, // true Node
        {13, 217.4896566, 0.1120729, 280.9066016, 0.1113835},   // mean Apogee
        {14, 103.1862915, -0.0679912, 26.3855553, -0.0149702},  // Chiron
        {15, 84.6880734, -0.0670161, 281.6835475, 0.0347562},   // Pholus
        {16, 83.7337512, -0.1769416, 111.0186813, -0.1905273},  // Ceres
        {17, 3.8191340, 0.2671904, 4.8169018, 0.1451978},       // Pallas
        {18, 226.3932882, 0.2512023, 319.2634594, 0.4140408},   // Juno
        {19, 321.8819479, 0.4867277, 14.5081707, 0.1527941},    // Vesta
        {20, 230.4063346, 0.0161218, 280.4413290, 0.0273127},   // Cupido
        {21, 67.7875953, -0.0120482, 106.1213892, -0.0164165},  // Hades
        {22, 177.3168318, -0.0042166, 206.9612644, 0.0099545},  // Zeus
        {23, 80.5704220, -0.0116649, 107.1948261, -0.0129347},  // Kronos
        {24, 195.0962045, 0.0006341, 218.0014075, 0.0105324},   // Apollon
        {25, 43.1913744, -0.0038162, 65.1478845, -0.0108935},   // Admetos
        {26, 104.8238660, -0.0115296, 125.4184467, -0.0090554}, // Vulcanus
        {27, 209.7857834, 0.0034959, 227.4637837, 0.0101807},   // Poseidon
        {28, 239.4049417, -1.2816752, 282.8965671, -2.6620976}, // osc. Apogee
        {29, 217.3689179, 0.0053297, 235.9403356, 0.0118949},   // Proserpina
        {30, 168.4834671, 3.6789930, 229.2822691, 2.9002183},   // Waldemath
        {31, 83.7337512, -0.1769416, 111.0186813, -0.1905273},  // minor planet 1
    };
    for (const Ref& r : refs) {
        SCOPED_TRACE(r.entry);
        EXPECT_NEAR(d.DialNatalLon[r.entry], r.natal, kDegreeTolerance);
        EXPECT_NEAR(d.DialTransitLon[r.entry], r.transit, kDegreeTolerance);
        EXPECT_EQ(d.DialNatalRetro[r.entry - 1], r.natalSpeed < 0 ? u'R' : u' ');
        EXPECT_EQ(d.DialTransitRetro[r.entry - 1], r.transitSpeed < 0 ? u'R' : u' ');
        EXPECT_TRUE(d.DialNatalErrors[r.entry].isEmpty());
        EXPECT_TRUE(d.DialTransitErrors[r.entry].isEmpty());
    }
    EXPECT_EQ(d.DialInnerRetro, d.DialTransitRetro);
    EXPECT_EQ(DialUncomputedText(t.c, 2), "");
    // Every per-entry cell holds the list.
    for (const auto* v : {&d.DialNatalLon, &d.DialTransitLon, &d.DialInnerPos, &d.DialOuterPos,
                          &d.DialRing.RingLon, &d.DialRing.RingBody, &d.DialRing.RingHouse})
        EXPECT_EQ(v->size(), 32u);
    EXPECT_EQ(d.DialGlyphCodes.size(), 32u);
    EXPECT_EQ(d.DialGlyphCodes[27], 250);
    EXPECT_EQ(d.DialGlyphCodes[31], 100);
    EXPECT_EQ(d.DialNatalRetro.size(), 31);
}

TEST_F(DialRun, MomentsAreThoseOfTheComputedCharts) {
    UseShippedListAnd({});
    CalculateCharts(t.c);
    const ChartState& s = t.c.chart;
    // What the entry windows and the transit interpretations change after
    // the computation does not move the dial.
    natal.texts["txtBirthHour"] = "3";
    natal.texts["txtBirthMinute"] = "07";
    diurnal.texts["txtDiurnalHour"] = "9";
    t.c.chart.DiurnalDay = 25;
    ASSERT_TRUE(ComputeDialPositions(t.c));
    const DialState& d = t.c.dial;
    // Entry 1 is the Sun, 2 the Moon: the same values as the chart's.
    EXPECT_EQ(d.DialNatalLon[1], s.NatalLon[kSun]);
    EXPECT_EQ(d.DialNatalLon[2], s.NatalLon[kMoon]);
    EXPECT_EQ(d.DialTransitLon[1], s.TransitLon[kSun]);
    EXPECT_EQ(d.DialTransitLon[2], s.TransitLon[kMoon]);
    // swetest -b10.1.1990 -ut15:43 -p1 -eswe E -fPl -head: Moon 102.9601471
    EXPECT_NEAR(d.DialNatalLon[2], 102.9601471, kDegreeTolerance);
    // swetest -b21.12.2026 -ut12:00 -p1 -eswe E -fPl -head: Moon 53.5598316
    EXPECT_NEAR(d.DialTransitLon[2], 53.5598316, kDegreeTolerance);
}

TEST_F(DialRun, HourOfTheTwelveHourClock) {
    // The computed moment's hour: 12 A.M. is 0, 12 P.M. is 12, 1 P.M. is 13,
    // then the zone (5) is added.
    const struct {
        const char* hour;
        bool am;
        float hourUT;
    } cases[] = {{"12", true, 5}, {"12", false, 17}, {"1", false, 18}, {"1", true, 6}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hour);
        natal.texts["txtBirthHour"] = k.hour;
        if (k.am)
            natal.chosen.insert("optAM");
        else
            natal.chosen.remove("optAM");
        CalculateCharts(t.c);
        EXPECT_EQ(t.c.chart.NatalMoment.hourUT, k.hourUT);
        EXPECT_EQ(t.c.chart.NatalMoment.minute, 43);
        EXPECT_EQ(t.c.chart.NatalMoment.day, 10);
        EXPECT_EQ(t.c.chart.TransitMoment.hourUT, 12);
        EXPECT_EQ(t.c.chart.TransitMoment.day, 21);
    }
}

TEST_F(DialRun, UpdateModeGivesTheRecordsMoment) {
    UseShippedListAnd({});
    ChartState& w = t.c.chart; // the update record
    w.UpdateMode = 1;
    w.UpdateMonth = 1;
    w.UpdateDay = 10;
    w.UpdateYear = 1990;
    w.UpdateHour = 10;
    w.UpdateMinute = 43;
    w.UpdatePM = 0;
    w.UpdateZone = 5;
    w.UpdateLonDeg = 74;
    w.UpdateLatDeg = 40;
    w.UpdateLatMin = 43;
    w.UpdateWest = 1;
    t.c.chart.DiurnalDay = 21;
    t.c.chart.DiurnalMonth = 12;
    t.c.chart.DiurnalYear = 2026;
    t.c.chart.DiurnalEastWest = "West";
    t.c.chart.DiurnalNorthSouth = "North";
    natal.texts["txtBirthHour"] = "4"; // the entry window is not read in update mode
    CalculateCharts(t.c);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    // swetest -b10.1.1990 -ut15:43 -p0 -eswe E -fPl -head: Sun 290.1438363
    EXPECT_NEAR(t.c.dial.DialNatalLon[1], 290.1438363, kDegreeTolerance);
    EXPECT_EQ(t.c.dial.DialNatalLon[1], t.c.chart.NatalLon[kSun]);
}

TEST_F(DialRun, EntriesTheLibraryCannotComputeAreNamedWithItsReason) {
    // Minor planet 433 has no file among the installed ones; 14 is the Earth.
    UseShippedListAnd({"10433 Eros", "14 Earth"});
    natal.texts["txtYear"] = "600"; // Chiron's file begins in 675
    CalculateCharts(t.c);
    ASSERT_EQ(t.c.chart.InputErrorFlag, 0);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    const DialState& d = t.c.dial;
    EXPECT_TRUE(std::isnan(d.DialNatalLon[14]));    // Chiron in 600
    EXPECT_FALSE(std::isnan(d.DialTransitLon[14])); // Chiron in 2026
    EXPECT_TRUE(d.DialNatalErrors[14].contains("Chiron"));
    EXPECT_TRUE(d.DialNatalErrors[14].contains("restricted"));
    EXPECT_EQ(d.DialNatalRetro[13], u' ');
    EXPECT_TRUE(std::isnan(d.DialNatalLon[28]));
    EXPECT_TRUE(std::isnan(d.DialTransitLon[28]));
    EXPECT_TRUE(d.DialTransitErrors[28].contains("not found"))
        << d.DialTransitErrors[28].toStdString();
    EXPECT_TRUE(std::isnan(d.DialTransitLon[29]));
    EXPECT_TRUE(d.DialTransitErrors[29].contains("Earth"));
    EXPECT_FALSE(std::isnan(d.DialNatalLon[15])); // Pholus computes in 600

    const QString natalOnly = DialUncomputedText(t.c, 1);
    const QStringList lines = natalOnly.split('\n');
    ASSERT_EQ(lines.size(), 4) << natalOnly.toStdString();
    EXPECT_TRUE(lines[1].startsWith("Entry 14 (Chiron), natal chart: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Entry 28 (Eros), natal chart: "));
    EXPECT_TRUE(lines[3].startsWith("Entry 29 (Earth), natal chart: "));
    const QStringList both = DialUncomputedText(t.c, 2).split('\n');
    ASSERT_EQ(both.size(), 6);
    EXPECT_TRUE(both[4].startsWith("Entry 28 (Eros), transit chart: "));

    WarnUncomputedDialEntries(t.c, 1);
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_EQ(t.prompt.shown[0].text, natalOnly);
    EXPECT_EQ(t.prompt.shown[0].title, "Warning!");
}

TEST_F(DialRun, ShortOrMissingListIsRefusedWithAMessage) {
    UseShippedListAnd({});
    CalculateCharts(t.c);
    ASSERT_TRUE(ComputeDialPositions(t.c));
    const double sun = t.c.dial.DialNatalLon[1];
    int closed = 0;
    t.c.dial.closeSymbolWindow = [&] { ++closed; };

    const struct {
        const char* name;
        QByteArray file; // null: no file
        const char* says;
    } cases[] = {
        {"26 entries", Lines(QStringList(26, "0 Sun")), "holds 26 entries"},
        {"one entry", "0 Sun\r\n", "holds 1 entry,"},
        {"empty file", "", "holds 0 entries"},
        {"missing file", QByteArray(), "could not be read"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QFile::remove(t.path("OPTIONS_90.OPT"));
        if (!k.file.isNull())
            t.write("OPTIONS_90.OPT", k.file);
        LoadDialPlanetList(t.c);
        t.prompt.shown.clear();
        EXPECT_FALSE(ComputeDialPositions(t.c));
        ASSERT_EQ(t.prompt.shown.size(), 1u);
        EXPECT_TRUE(t.prompt.shown[0].text.contains(k.says))
            << t.prompt.shown[0].text.toStdString();
        EXPECT_TRUE(t.prompt.shown[0].text.contains("at least 27"));
        EXPECT_EQ(t.prompt.shown[0].style, Prompt::Exclamation);
        // The cells of the last dial are kept whole.
        EXPECT_EQ(t.c.dial.DialEntryCount, 27);
        EXPECT_EQ(t.c.dial.DialNatalLon[1], sun);
        EXPECT_EQ(closed, 0);
    }
}

TEST_F(DialRun, ComputingClosesTheSymbolWindow) {
    UseShippedListAnd({});
    CalculateCharts(t.c);
    int closed = 0;
    t.c.dial.closeSymbolWindow = [&] { ++closed; };
    ASSERT_TRUE(ComputeDialPositions(t.c));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(t.c.dial.DialSymbolKey.startsWith(GlyphChar(224) + " - Sun\r\n"));
}

// The shipped planet lists: at least 27 entries in the list format, the 27
// bodies of the dial's glyphs in their places, no body twice, no two lists
// alike (the first is the pristine list, the others add to it), and every body
// computed by the installed files at the ends of their range and in between
// (Chiron and Pholus within the years of their own files).
TEST_F(DialRun, ShippedPlanetListsComputeOverTheFilesRange) {
    // swetest -b1.1.-5400 / -b1.1.1000 / -b31.12.2099 / -b30.12.5399 -ut12
    //   -p0123456789mtABEFGHIJKLMNOPQRSTUVWXYZw -eswe E -fPl -head, and -pz -xz18:
    // every body printed a position; Chiron (D) only from JD 1967601.5 (675)
    // to 3419437.5 (4650), Pholus (E) from JD 640648.5 (-2958) to 4390617.5.
    const struct {
        int day, month, year;
        bool chiron, pholus;
    } moments[] = {
        {1, 1, -5400, false, false}, {1, 1, 700, true, true},  {1, 1, 1000, true, true},
        {31, 12, 2099, true, true},  {1, 1, 4640, true, true}, {30, 12, 5399, false, true},
    };
    QFile first(QStringLiteral(ZEN_SOURCE_DIR "/app/OPTIONS_90.MST"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QStringList glyphBodies =
        QString::fromLatin1(first.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(glyphBodies.size(), 27);

    std::set<std::vector<int>> lists;
    for (const char* file : {"planet_list1.txt", "planet_list2.txt", "planet_list3.txt"}) {
        SCOPED_TRACE(file);
        QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_FALSE(bytes.contains("\r\n\r\n"));
        t.write("OPTIONS_90.OPT", bytes);
        ASSERT_TRUE(LoadDialPlanetList(t.c));
        const DialState& d = t.c.dial;
        ASSERT_GE(d.DialPlanetCount, 27);
        std::set<int> bodies;
        std::vector<int> numbers;
        for (int i = 1; i <= d.DialPlanetCount; ++i) {
            const QString line = d.DialPlanetList[i];
            SCOPED_TRACE(line.toStdString());
            if (i <= 27) {
                EXPECT_EQ(line, glyphBodies[i - 1]);
            }
            const int blank = line.indexOf(u' ');
            ASSERT_GT(blank, 0);
            EXPECT_EQ(CStr(Val(line.left(blank))), line.left(blank));
            EXPECT_FALSE(Trim(DialEntryName(line)).isEmpty());
            EXPECT_TRUE(bodies.insert(DialBodyNumber(line)).second);
            numbers.push_back(DialBodyNumber(line));
        }
        EXPECT_TRUE(lists.insert(numbers).second);
        EXPECT_EQ(numbers.size() == 27, file == std::string("planet_list1.txt"));
        for (const auto& m : moments) {
            SCOPED_TRACE(m.year);
            t.c.chart.EphDay = m.day;
            t.c.chart.EphMonth = m.month;
            t.c.chart.EphYear = m.year;
            t.c.chart.EphHourUT = 12;
            t.c.chart.EphMinute = 0;
            const std::vector<BodyPosition> run = ComputeBodyPositions(t.c, numbers);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const bool expected = numbers[i] == 15   ? m.chiron
                                      : numbers[i] == 16 ? m.pholus
                                                         : true;
                EXPECT_EQ(run[i].error.isEmpty(), expected)
                    << "body " << numbers[i] << ": " << run[i].error.toStdString();
                EXPECT_EQ(std::isfinite(run[i].lon), expected) << "body " << numbers[i];
            }
        }
    }
}
