// The ephemeris run against Debian's swetest 2.10.03 with the ephemeris files
// of swe-basic-data / swe-standard-data. Every reference value below was
// printed by the swetest command written beside it (E stands for
// -edir/usr/share/libswe/ephe).

#include "chart/ephemeris.h"
#include "context/context.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

namespace zen {
namespace {

// swetest prints degrees with 7 decimals and Julian days with 9.
constexpr double kDegreeTolerance = 1e-6;
constexpr double kDayTolerance = 1e-8;

struct BodyRef {
    double lon, speed, decl;
};

// The bodies in swetest's order -p0123456789mtAD.
enum RefBody {
    kRefSun,
    kRefMoon,
    kRefMercury,
    kRefPluto = 9,
    kRefMeanNode,
    kRefTrueNode,
    kRefApogee,
    kRefChiron,
    kRefCount
};

constexpr const char* kSystems = "PRKCOBT";

struct Moment {
    const char* name;
    int day, month, year;
    float hourUT, minute;
    double lon, lat;
    double jdUT;
    std::array<BodyRef, kRefCount> bodies;
    double obliquity;
    double armc;
    const char* sidTime; // ARMC / 15 in hours, minutes, truncated seconds
    const char* retro;
    std::array<std::array<double, 12>, 7> cusps; // house order, systems P R K C O B T
};

const Moment kMoments[] = {
    // Before 1800 (and before 1582, so the Gregorian flag matters): Florence.
    // swetest E -b14.3.1550greg -ut9:20 -p0123456789mtADo -fPlsd -house11.25,43.7667,P
    {"Florence1550",
     14,
     3,
     1550,
     9,
     20,
     11.25,
     43.7667,
     2287257.888888889,
     {{{353.1986989, 0.9925831, -2.7060761},
       {190.5255238, 14.6571517, -3.6099337},
       {3.0508920, 1.9651660, 1.0035921},
       {39.1962881, 1.0057038, 17.1406881},
       {316.4264880, 0.7735020, -17.0389040},
       {51.9141602, 0.1709273, 17.6244624},
       {306.6813769, 0.0938878, -19.1513823},
       {181.6922165, -0.0426541, 0.0289545},
       {34.5403526, 0.0298363, 11.3997611},
       {326.9722722, 0.0257015, -23.2647858},
       {184.7079920, -0.0529935, -1.8751807},
       {183.8525354, 0.0041047, -1.5349350},
       {321.0994534, 0.1113362, -11.1294195},
       {94.6594261, 0.0080884, 16.5597296}}},
     23.4953553,
     322.5620149,
     "21h 30m 14s",
     "      R         ",
     // swetest E -b14.3.1550greg -ut9:20 -p -fPl -house11.25,43.7667,X for X = P R K C O B T
     {{{77.5272603, 98.0462124, 117.5519211, 140.1441334, 170.6005817, 212.9817845, 257.5272603,
        278.0462124, 297.5519211, 320.1441334, 350.6005817, 32.9817845},
       {77.5272603, 102.0675073, 120.4468146, 140.1441334, 169.7856926, 216.6232159, 257.5272603,
        282.0675073, 300.4468146, 320.1441334, 349.7856926, 36.6232159},
       {77.5272603, 100.7852835, 120.9519959, 140.1441334, 184.3631149, 226.8597927, 257.5272603,
        280.7852835, 300.9519959, 320.1441334, 4.3631149, 46.8597927},
       {77.5272603, 107.6197903, 124.8970370, 140.1441334, 160.9425644, 202.1195265, 257.5272603,
        287.6197903, 304.8970370, 320.1441334, 340.9425644, 22.1195265},
       {77.5272603, 98.3995513, 119.2718424, 140.1441334, 179.2718424, 218.3995513, 257.5272603,
        278.3995513, 299.2718424, 320.1441334, 359.2718424, 38.3995513},
       {77.5272603, 97.7863795, 118.3986165, 140.1441334, 180.5683604, 220.9167409, 257.5272603,
        277.7863795, 298.3986165, 320.1441334, 0.5683604, 40.9167409},
       {77.5272603, 97.8016912, 117.4236894, 140.1441334, 170.6014527, 212.9335976, 257.5272603,
        277.8016912, 297.4236894, 320.1441334, 350.6014527, 32.9335976}}}},
    // South of the equator and east of Greenwich: Sydney, 14:30 local time.
    // swetest E -b15.6.1987 -ut4:30 -p0123456789mtADo -fPlsd -house151.2093,-33.8688,P
    {"Sydney1987",
     15,
     6,
     1987,
     4,
     30,
     151.2093,
     -33.8688,
     2446961.687500000,
     {{{83.5693620, 0.9548856, 23.2868347},
       {310.3834067, 14.7684278, -21.7409033},
       {105.4644312, 0.4478849, 22.5123095},
       {64.8271338, 1.2168139, 20.1662053},
       {106.2143846, 0.6431255, 23.5801303},
       {23.4245003, 0.1738634, 7.9846172},
       {257.4300359, -0.0733724, -21.2496994},
       {264.7847423, -0.0408680, -23.4923406},
       {276.9883949, -0.0260107, -22.2069623},
       {217.4431962, -0.0171085, 1.8085515},
       {7.7476073, -0.0529254, 3.0744043},
       {8.2578146, -0.1053348, 3.2757173},
       {112.8133655, 0.1120079, 26.4114529},
       {82.2909339, 0.0875281, 18.0816634}}},
     23.4432623,
     121.6394882,
     "08h 06m 33s",
     "     RRRR       ",
     // swetest E -b15.6.1987 -ut4:30 -p -fPl -house151.2093,-33.8688,X for X = P R K C O B T
     {{{225.5795990, 253.7506050, 276.6419830, 299.4792051, 326.5129575, 2.2169283, 45.5795990,
        73.7506050, 96.6419830, 119.4792051, 146.5129575, 182.2169283},
       {225.5795990, 256.9135139, 279.0805607, 299.4792051, 324.8178508, 2.3888064, 45.5795990,
        76.9135139, 99.0805607, 119.4792051, 144.8178508, 182.3888064},
       {225.5795990, 254.3497445, 278.0754242, 299.4792051, 331.8239258, 9.8423652, 45.5795990,
        74.3497445, 98.0754242, 119.4792051, 151.8239258, 189.8423652},
       {225.5795990, 260.8712226, 282.0209773, 299.4792051, 320.4990765, 355.4584677, 45.5795990,
        80.8712226, 102.0209773, 119.4792051, 140.4990765, 175.4584677},
       {225.5795990, 250.2128010, 274.8460031, 299.4792051, 334.8460031, 10.2128010, 45.5795990,
        70.2128010, 94.8460031, 119.4792051, 154.8460031, 190.2128010},
       {225.5795990, 250.8689214, 275.0153435, 299.4792051, 333.5470327, 10.1076065, 45.5795990,
        70.8689214, 95.0153435, 119.4792051, 153.5470327, 190.1076065},
       {225.5795990, 253.6719012, 276.5773827, 299.4792051, 326.5241096, 2.2169231, 45.5795990,
        73.6719012, 96.5773827, 119.4792051, 146.5241096, 182.2169231}}}},
    // 11.15 P.M. on 31 December 2021 in New York, zone 5 West: hour 28 of that
    // day, which is 1 January 2022 at 4.15 Universal Time.
    // swetest E -b1.1.2022 -ut4:15 -p0123456789mtADo -fPlsd -house-74.006,40.7128,P
    {"NewYork2021",
     31,
     12,
     2021,
     28,
     15,
     -74.006,
     40.7128,
     2459580.677083333,
     {{{280.7095037, 1.0196525, -23.0057403},
       {258.1497771, 15.0918889, -24.4171514},
       {298.4343226, 1.4173524, -22.2392162},
       {293.2082983, -0.4911640, -18.5525830},
       {253.2250336, 0.7110406, -22.5175992},
       {330.5805712, 0.1957065, -12.1985473},
       {311.9219577, 0.1083298, -18.0052932},
       {40.9500332, -0.0148724, 14.7257799},
       {350.6722340, 0.0173727, -4.7393790},
       {295.9401744, 0.0321588, -22.6550908},
       {59.5212719, -0.0528974, 20.0467826},
       {61.2054861, -0.0349006, 20.3997948},
       {78.4803741, 0.1109376, 24.6075551},
       {8.5079517, 0.0114912, 5.3583802}}},
     23.4375499,
     90.5449322,
     "06h 02m 10s",
     "  R   R         ",
     // swetest E -b1.1.2022 -ut4:15 -p -fPl -house-74.006,40.7128,X for X = P R K C O B T
     {{{180.4325653, 206.5100732, 236.9340141, 270.4999745, 304.0482758, 334.4265092, 0.4325653,
        26.5100732, 56.9340141, 90.4999745, 124.0482758, 154.4265092},
       {180.4325653, 205.0661461, 234.4471810, 270.4999745, 306.5061234, 335.8223861, 0.4325653,
        25.0661461, 54.4471810, 90.4999745, 126.5061234, 155.8223861},
       {180.4325653, 209.9044989, 239.1447377, 270.4999745, 301.7187362, 330.9504631, 0.4325653,
        29.9044989, 59.1447377, 90.4999745, 121.7187362, 150.9504631},
       {180.4325653, 211.6087587, 241.6160144, 270.4999745, 299.3525092, 329.2924634, 0.4325653,
        31.6087587, 61.6160144, 90.4999745, 119.3525092, 149.2924634},
       {180.4325653, 210.4550350, 240.4775047, 270.4999745, 300.4775047, 330.4550350, 0.4325653,
        30.4550350, 60.4775047, 90.4999745, 120.4775047, 150.4550350},
       {180.4325653, 212.6451676, 242.5622635, 270.4999745, 298.3845717, 328.2838922, 0.4325653,
        32.6451676, 62.5622635, 90.4999745, 118.3845717, 148.2838922},
       {180.4325653, 206.5216344, 237.0095280, 270.4999745, 303.9756088, 334.4160869, 0.4325653,
        26.5216344, 57.0095280, 90.4999745, 123.9756088, 154.4160869}}}},
};

// The chart point each reference body goes to (0: a node cell).
int PointOf(int ref) {
    if (ref == kRefSun)
        return kSun;
    if (ref == kRefMoon)
        return kMoon;
    if (ref <= kRefPluto)
        return ref;
    if (ref == kRefApogee)
        return kPoint13;
    if (ref == kRefChiron)
        return kChiron;
    return 0;
}

// A context on the build's program folder, whose ephems/ links Debian's files.
struct EphemerisApp {
    Context c;
    EphemerisApp() {
        c.AppPath = QStringLiteral(ZEN_APP_DIR);
        SetEphemerisPath(c);
    }
    void Run(const Moment& m, char system, float blackMoon) {
        auto& s = c.chart;
        s.EphDay = m.day;
        s.EphMonth = m.month;
        s.EphYear = m.year;
        s.EphHourUT = m.hourUT;
        s.EphMinute = m.minute;
        s.EphLongitude = m.lon;
        s.EphLatitude = m.lat;
        s.HouseSystemLetter = QString(QChar(system));
        s.OptionValues[kOptionBlackMoon] = blackMoon;
        ComputePositions(c);
    }
};

class EphemerisReference : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EphemerisReference, MatchesSwetest) {
    const auto [mi, si] = GetParam();
    const Moment& m = kMoments[mi];
    EphemerisApp app;
    // Speeds that other users of the working set left in the nodes' and the
    // angles' cells must not mark them retrograde.
    for (int p : {kNorthNode, kSouthNode, kAscendant, kMidheaven})
        app.c.chart.WorkSpeed[p] = -1;
    app.Run(m, kSystems[si], 1);
    const auto& s = app.c.chart;

    EXPECT_TRUE(s.EphErrors.empty()) << EphemerisErrorText(app.c).toStdString();
    EXPECT_NEAR(s.EphJulianDayUT, m.jdUT, kDayTolerance);
    for (int r = 0; r < kRefCount; ++r) {
        SCOPED_TRACE(testing::Message() << "body " << r);
        const BodyRef& b = m.bodies[r];
        if (r == kRefMeanNode) {
            EXPECT_NEAR(s.MeanNodeLon, b.lon, kDegreeTolerance);
            EXPECT_NEAR(s.MeanNodeDecl, b.decl, kDegreeTolerance);
        } else if (r == kRefTrueNode) {
            EXPECT_NEAR(s.TrueNodeLon, b.lon, kDegreeTolerance);
            EXPECT_NEAR(s.TrueNodeDecl, b.decl, kDegreeTolerance);
        } else {
            const int p = PointOf(r);
            EXPECT_NEAR(s.WorkLon[p], b.lon, kDegreeTolerance);
            EXPECT_NEAR(s.WorkSpeed[p], b.speed, kDegreeTolerance);
            EXPECT_NEAR(s.WorkDecl[p], b.decl, kDegreeTolerance);
        }
    }
    const auto& cusps = m.cusps[si];
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(testing::Message() << "house " << i);
        EXPECT_NEAR(s.WorkHouseCusps[i], cusps[i - 1], kDegreeTolerance);
        // Midheaven first: WorkCusps(1) is the 10th house, (4) the 1st.
        EXPECT_NEAR(s.WorkCusps[(i + 2) % 12 + 1], cusps[i - 1], kDegreeTolerance);
    }
    EXPECT_NEAR(s.WorkLon[kAscendant], cusps[0], kDegreeTolerance);
    EXPECT_NEAR(s.WorkLon[kMidheaven], cusps[9], kDegreeTolerance);
    EXPECT_NEAR(s.Armc, m.armc, kDegreeTolerance);
    EXPECT_EQ(s.WorkSidTime, QString::fromLatin1(m.sidTime));
    EXPECT_NEAR(s.Obliquity, m.obliquity, kDegreeTolerance);
    EXPECT_EQ(s.WorkRetro, QString::fromLatin1(m.retro));
}

INSTANTIATE_TEST_SUITE_P(Ephemeris, EphemerisReference,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 7)),
                         [](const auto& info) {
                             return std::string(kMoments[std::get<0>(info.param)].name) + "_" +
                                    kSystems[std::get<1>(info.param)];
                         });

TEST(Ephemeris, PartOfFortuneWithTheBlackMoonOptionZero) {
    // Moon + Ascendant - Sun of the reference values above, reduced to 0..360:
    // 1550 wraps below 0, 1987 above 360 (the Sun is below the horizon in
    // 1987 and 2022, above it in 1550).
    const double fortune[] = {274.8540852, 92.3936437, 157.8728387};
    for (int mi = 0; mi < 3; ++mi) {
        SCOPED_TRACE(kMoments[mi].name);
        EphemerisApp app;
        app.Run(kMoments[mi], 'P', 0);
        const auto& s = app.c.chart;
        const BodyRef& apogee = kMoments[mi].bodies[kRefApogee];
        EXPECT_NEAR(s.WorkLon[kPoint13], fortune[mi], kDegreeTolerance);
        EXPECT_NEAR(s.WorkSpeed[kPoint13], apogee.speed, kDegreeTolerance);
        EXPECT_NEAR(s.WorkDecl[kPoint13], apogee.decl, kDegreeTolerance);
        EXPECT_EQ(s.WorkRetro[kPoint13 - 1], u' ');
    }
}

TEST(Ephemeris, NegativeHourGivesThePreviousDay) {
    // 2.30 A.M. on 16 June 1987 in zone 10 East: hour -8 of that day.
    // swetest E -b15.6.1987 -ut16:30 -p0 -fPl
    EphemerisApp app;
    Moment m = kMoments[1];
    m.day = 16;
    m.hourUT = -8;
    app.Run(m, 'P', 1);
    EXPECT_NEAR(app.c.chart.EphJulianDayUT, 2446962.187500000, kDayTolerance);
    EXPECT_NEAR(app.c.chart.WorkLon[kSun], 84.0467882, kDegreeTolerance);
}

TEST(Ephemeris, ChironOutsideItsFilesIsAnError) {
    // swetest E -b1.7.500greg -ut12 -p01D -fPlsd -head
    //   Sun 98.5478414 0.9542045 23.3561716, Moon 308.5887356 14.7257434 -19.7248429
    //   error: Chiron's ephemeris is restricted to JD 1967601.5 - JD 3419437.5
    EphemerisApp app;
    auto& s = app.c.chart;
    s.WorkLon[kChiron] = 123;
    s.WorkSpeed[kChiron] = -0.5;
    s.WorkDecl[kChiron] = 7;
    Moment m = kMoments[0];
    m.day = 1;
    m.month = 7;
    m.year = 500;
    m.hourUT = 12;
    m.minute = 0;
    app.Run(m, 'P', 1);

    ASSERT_EQ(s.EphErrors.size(), 1u);
    const QString library =
        QStringLiteral("Chiron's ephemeris is restricted to JD 1967601.5 - JD 3419437.5");
    EXPECT_EQ(s.EphErrors[0].body, 15);
    EXPECT_EQ(s.EphErrors[0].bodyName, QStringLiteral("Chiron"));
    EXPECT_EQ(s.EphErrors[0].message, library);
    const QString text = EphemerisErrorText(app.c);
    EXPECT_TRUE(text.contains(QStringLiteral("Chiron")));
    EXPECT_TRUE(text.contains(library));
    // No value of the failed body survives, stale or computed.
    EXPECT_EQ(s.WorkLon[kChiron], 0);
    EXPECT_EQ(s.WorkSpeed[kChiron], 0);
    EXPECT_EQ(s.WorkDecl[kChiron], 0);
    EXPECT_EQ(s.WorkRetro[kChiron - 1], u' ');
    // The other bodies are computed as usual.
    EXPECT_NEAR(s.WorkLon[kSun], 98.5478414, kDegreeTolerance);
    EXPECT_NEAR(s.WorkSpeed[kSun], 0.9542045, kDegreeTolerance);
    EXPECT_NEAR(s.WorkDecl[kSun], 23.3561716, kDegreeTolerance);
    EXPECT_NEAR(s.WorkLon[kMoon], 308.5887356, kDegreeTolerance);
    EXPECT_NEAR(s.WorkDecl[kMoon], -19.7248429, kDegreeTolerance);

    // The next run starts with an empty error list.
    app.Run(kMoments[2], 'P', 1);
    EXPECT_TRUE(s.EphErrors.empty());
    EXPECT_TRUE(EphemerisErrorText(app.c).isEmpty());
    EXPECT_NEAR(s.WorkLon[kChiron], kMoments[2].bodies[kRefChiron].lon, kDegreeTolerance);
}

TEST(Ephemeris, MissingFilesAreAnErrorForChiron) {
    // A program folder without ephems/: the planets fall back to the library's
    // built-in theory, Chiron has none.
    // swetest -edir/nonexistent -b1.1.2022 -ut4:15 -pD -fPl
    //   error: SwissEph file 'seas_18.se1' not found in PATH '/nonexistent/'
    test::TempApp app;
    SetEphemerisPath(app.c);
    auto& s = app.c.chart;
    s.EphDay = 1;
    s.EphMonth = 1;
    s.EphYear = 2022;
    s.EphHourUT = 4;
    s.EphMinute = 15;
    s.OptionValues[kOptionBlackMoon] = 1;
    ComputePositions(app.c);
    ASSERT_EQ(s.EphErrors.size(), 1u);
    EXPECT_EQ(s.EphErrors[0].bodyName, QStringLiteral("Chiron"));
    EXPECT_TRUE(s.EphErrors[0].message.contains(QStringLiteral("seas_18.se1")));
    EXPECT_EQ(s.WorkLon[kChiron], 0);
    // The library's path is process-wide: give it the program folder's again.
    EphemerisApp restore;
}

TEST(Ephemeris, SiderealTimeText) {
    struct Row {
        double armc;
        const char* text;
    };
    const Row rows[] = {
        {359.9999, "23h 59m 59s"},
        {std::nextafter(360.0, 0.0), "23h 59m 59s"},
        {0.0, "00h 00m 00s"},
        {37.5, "02h 30m 00s"},
        {15.0 + 0.25 + 59.9 / 240.0, "01h 01m 59s"}, // seconds truncated, not rounded
    };
    Context c;
    for (const Row& r : rows) {
        c.chart.Armc = r.armc;
        FormatSiderealTime(c);
        EXPECT_EQ(c.chart.WorkSidTime, QString::fromLatin1(r.text)) << r.armc;
    }
}

TEST(Ephemeris, PathIsTheProgramFoldersEphems) {
    EphemerisApp app;
    EXPECT_EQ(app.c.chart.EphemerisPath, QStringLiteral(ZEN_APP_DIR "/ephems"));
}

} // namespace
} // namespace zen
