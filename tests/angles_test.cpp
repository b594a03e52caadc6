/*
 * Checks the angle helpers against tables of worked values: splitting a longitude into sign,
 * degree and minute, printing it, mirroring it, converting coordinates, wrapping degrees and
 * padding numbers. Several helpers take their input from cells of Context and leave their results
 * there, so those tests set the cells, call the function and read other cells. One Context serves
 * all rows of such a test, so a result that a call failed to write would show up as the previous
 * row's value.
 */
#include "chart/angles.h"

#include "chart/sharedtables.h"
#include "context/context.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zen;

namespace {

// Needed where sign names are printed; the other tests here that need a Context use one without
// the tables.
Context TablesContext() {
    Context c;
    BuildSharedTables(c);
    return c;
}

} // namespace

// Minutes are rounded but never carried into the next degree. For 29.9999 the fraction gives
// 59.994 minutes, which rounds to 60 and is held at 59, so the result stays in sign 1 at degree
// 29.
TEST(Angles, SplitLongitudeRoundsAndCapsMinutes) {
    struct Case {
        double lon;
        int sign, degree, minute;
    } cases[] = {
        {0, 1, 0, 0},
        {30, 2, 0, 0},
        {59, 2, 29, 0},
        {29.9999, 1, 29, 59},
        {359.9999, 12, 29, 59},
        {0.5, 1, 0, 30},
        {10.9916667, 1, 10, 59},
        {45.5, 2, 15, 30},
        {200.25, 7, 20, 15},
        {10.0083333, 1, 10, 0},
        {10.0084, 1, 10, 1}, // 0.49998 and 0.504 minutes
    };
    Context c;
    for (const auto& k : cases) {
        c.chart.AngleIn = k.lon;
        SplitLongitude(c);
        EXPECT_EQ(c.chart.SignIndex, k.sign) << k.lon;
        EXPECT_EQ(c.chart.SignDegree, k.degree) << k.lon;
        EXPECT_EQ(c.chart.SignMinute, k.minute) << k.lon;
    }
}

// Here nothing is rounded: 123.456 is 3.456 degrees into sign 5, 0.456 degrees is 27.36 minutes,
// and 0.36 minutes is 21.6 seconds, cut to 21.
TEST(Angles, SplitLongitudeSecondsTruncates) {
    struct Case {
        double lon;
        int sign, degree, minute, second;
    } cases[] = {
        {29.9999, 1, 29, 59, 59}, {45.5, 2, 15, 30, 0}, {123.456, 5, 3, 27, 21},
        {0, 1, 0, 0, 0},          {59, 2, 29, 0, 0},    {359.9999, 12, 29, 59, 59},
    };
    Context c;
    for (const auto& k : cases) {
        c.chart.AngleIn = k.lon;
        SplitLongitudeSeconds(c);
        EXPECT_EQ(c.chart.SignIndex, k.sign) << k.lon;
        EXPECT_EQ(c.chart.SignDegree, k.degree) << k.lon;
        EXPECT_EQ(c.chart.SignMinute, k.minute) << k.lon;
        EXPECT_EQ(c.chart.SignSecond, k.second) << k.lon;
    }
}

TEST(Angles, AppendSignPositionTexts) {
    struct Case {
        double lon;
        bool seconds;
        const char* text;
    } cases[] = {
        {45.5, false, "15 TAU 30"},        {200.25, false, "20 LIB 15"},
        {0, false, "00 ARI 00"},           {359.9999, false, "29 PIS 59"},
        {123.456, true, "03 LEO 27m 21s"}, {45.5, true, "15 TAU 30m 00s"},
    };
    Context c = TablesContext();
    for (const auto& k : cases) {
        // The text is appended to OutLine, so each row starts again from a known prefix, which
        // must survive the call.
        c.chart.OutLine = "x ";
        c.chart.AngleIn = k.lon;
        if (k.seconds)
            AppendSignPositionSeconds(c);
        else
            AppendSignPosition(c);
        EXPECT_EQ(c.chart.OutLine.toStdString(), std::string("x ") + k.text) << k.lon;
    }
}

// Option 0 mirrors as 180 - lon, so 200 gives -20 and wraps to 340; a nonzero option, 7 as well as
// 1, mirrors as 360 - lon. A mirror point exactly on a sign boundary counts to the sign before it:
// 150 gives 5 and 0 gives 12, whereas SplitLongitude puts 30 in sign 2.
TEST(Angles, SolsticePointOnBothAxes) {
    struct Case {
        float option;
        double lon, mirror;
        int sign;
    } cases[] = {
        {0, 10, 170, 6},    {0, 200, 340, 12},  {0, 180, 0, 12},  {0, 0, 180, 6},
        {0, 30, 150, 5},    {0, 95.5, 84.5, 3}, {1, 10, 350, 12}, {1, 0, 0, 12},
        {1, 359.5, 0.5, 1}, {1, 90, 270, 9},    {1, 180, 180, 6}, {7, 45, 315, 11},
    };
    Context c;
    for (const auto& k : cases) {
        c.chart.OptionValues[kOptionSolsticeAriesAxis] = k.option;
        c.chart.AngleIn = k.lon;
        SolsticePoint(c);
        EXPECT_DOUBLE_EQ(c.chart.SolsticeLon, k.mirror) << k.option << " " << k.lon;
        EXPECT_EQ(c.chart.SignIndex, k.sign) << k.option << " " << k.lon;
    }
}

TEST(Angles, RectangularToPolar) {
    struct Case {
        double x, y, z, radius, lon, lat;
    } cases[] = {
        {0, 0, 1, 1, 0, 90},
        {-1, 0, 0, 1, 180, 0},
        {0, -1, 0, 1, 270, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, -2, 2, 0, -90},
        {1, 0, 0, 1, 0, 0},
        {0, 1, 0, 1, 90, 0},
        {1, 1, std::sqrt(2.0), 2, 45, 45},
        {1, -1, 0, std::sqrt(2.0), 315, 0},
        {-1, -1, 0, std::sqrt(2.0), 225, 0},
    };
    Context c;
    for (const auto& k : cases) {
        // The two loop cells carry x and y and AngleIn carries z, so a caller that uses these
        // cells for its own loop must save them first.
        c.chart.LoopIndex = k.x;
        c.chart.OuterLoopIndex = k.y;
        c.chart.AngleIn = k.z;
        RectangularToPolar(c);
        EXPECT_NEAR(c.chart.PolarRadius, k.radius, 1e-12) << k.x << "," << k.y << "," << k.z;
        // Degrees come back through the ten-decimal pi: off by a few 1e-9.
        EXPECT_NEAR(c.chart.PolarLongitude, k.lon, 1e-8) << k.x << "," << k.y << "," << k.z;
        EXPECT_NEAR(c.chart.PolarLatitude, k.lat, 1e-8) << k.x << "," << k.y << "," << k.z;
    }
}

// The exact comparisons tie the helpers to the ten-decimal constant; a full-precision pi would
// fail them.
TEST(Angles, TrigonometryUsesTenDecimalPi) {
    EXPECT_DOUBLE_EQ(DegreesToRadians(180), 3.1415926535);
    EXPECT_DOUBLE_EQ(RadiansToDegrees(3.1415926535), 180);
    EXPECT_DOUBLE_EQ(SinDeg(30), std::sin(3.1415926535 / 6));
    EXPECT_DOUBLE_EQ(CosDeg(60), std::cos(3.1415926535 / 3));
    // The constant is about 9e-11 below pi. Near a peak of sine or cosine that error enters
    // squared and vanishes, but at cos 90 half of it, 4.5e-11, shows directly.
    EXPECT_NEAR(SinDeg(90), 1, 1e-15);
    EXPECT_NEAR(CosDeg(180), -1, 1e-15);
    // The short pi leaves cos 90 a little above 0.
    EXPECT_NEAR(CosDeg(90), 4.5e-11, 1e-12);
}

TEST(Angles, NormalizeDegreesWraps) {
    struct Case {
        double in, out;
    } cases[] = {
        {0, 0},    {360, 0}, {-370, 350}, {359.5, 359.5},  {-10, 350},
        {-720, 0}, {725, 5}, {-360, 0},   {1080.25, 0.25}, {-0.5, 359.5},
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(NormalizeDegrees(k.in), k.out) << k.in;
    // Values whose formula result rounds onto 360 or below 0 stay in range.
    for (double x : {-1e-20, std::nextafter(720.0, 0.0), std::nextafter(360.0, 0.0),
                     std::nextafter(-360.0, 0.0)}) {
        // The range is half open. Adding 360 to -1e-20 gives exactly 360 in double precision, so a
        // plain wrap would return the excluded upper end.
        const double r = NormalizeDegrees(x);
        EXPECT_GE(r, 0) << x;
        EXPECT_LT(r, 360) << x;
    }
}

// HmmToHours reads the decimals as minutes: 10.3 is 10 h 30 min, or 10.5 hours, and 0.45 is 45 /
// 60 = 0.75.
TEST(Angles, HmmToHoursAndRound2) {
    EXPECT_NEAR(HmmToHours(10.3), 10.5, 1e-12);
    EXPECT_NEAR(HmmToHours(0.45), 0.75, 1e-12);
    EXPECT_NEAR(HmmToHours(12), 12, 1e-12);
    EXPECT_NEAR(HmmToHours(23.59), 23 + 59.0 / 60, 1e-12);
    // 0.125 is exact in binary, so this is a true tie and not a decimal that is stored slightly
    // off.
    EXPECT_DOUBLE_EQ(Round2(0.125), 0.13);
    EXPECT_DOUBLE_EQ(Round2(-0.125), -0.12); // halves upward
    EXPECT_DOUBLE_EQ(Round2(29.994), 29.99);
    EXPECT_DOUBLE_EQ(Round2(2), 2);
}

// The blanks follow the numeric value, not the text length: below 10 two are added, below 100 one.
// So "-3" becomes four characters wide, and "x" is padded like 0.
TEST(Angles, PadDegrees3Rows) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"7", "  7"},  {"45", " 45"}, {"120", "120"}, {"100", "100"}, {"99", " 99"},
        {"10", " 10"}, {"0", "  0"},  {"-3", "  -3"}, {"x", "  x"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(PadDegrees3(k.in).toStdString(), k.out) << k.in;
}

// The padding puts the units digit in column 4 whatever follows it: "5", "12.5" and "-99,9" get
// three, two and one blanks. A comma works like a point, and text without a number is padded like
// 0. The time-zone list lines rely on this for their offset column.
TEST(Angles, PadSigned4Rows) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"-0,5", "  -0,5"},    {"-0.5", "  -0.5"}, {"-5", "  -5"},       {"5", "   5"},
        {"12.5", "  12.5"},    {"-45", " -45"},    {"-150", "-150"},     {"100", " 100"},
        {"150.25", " 150.25"}, {"0", "   0"},      {"-9.99", "  -9.99"}, {"-10", " -10"},
        {"-99,9", " -99,9"},   {"-100", "-100"},   {"12,5", "  12,5"},   {"abc", "   abc"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(PadSigned4(k.in).toStdString(), k.out) << k.in;
}
