#include "chart/houses.h"

#include "chart/sharedtables.h"
#include "context/context.h"

#include <gtest/gtest.h>

#include <array>

using namespace zen;

namespace {

Context TablesContext() {
    Context c;
    BuildSharedTables(c);
    return c;
}

void SetCusps(Context& c, const std::array<double, 12>& cusps) {
    for (int i = 1; i <= 12; ++i)
        c.chart.WorkCusps[i] = cusps[i - 1];
}

// House field of point j.
std::string HouseOf(const Context& c, int j) {
    return c.chart.WorkHouseText.mid(10 * j - 10, 10).toStdString();
}

// Places one longitude at point 1 and returns its field.
std::string Place(Context& c, double lon) {
    c.chart.WorkLon[1] = lon;
    AssignHouses(c);
    return HouseOf(c, 1);
}

} // namespace

TEST(Houses, PointsOnAndBeforeCusps) {
    Context c = TablesContext();
    // Midheaven-first: index 1 is the 10th house, 4 the Ascendant.
    SetCusps(c, {280, 310, 340, 10, 40, 70, 100, 130, 160, 190, 220, 250});
    struct Case {
        double lon;
        const char* field;
    } cases[] = {
        {10, " 1ST HOUSE"},
        {280, "10TH HOUSE"},
        {10 - 1.0 / 72000, " 1ST HOUSE"},
        {10 - 1.0 / 18000, "12TH HOUSE"},
        {280 - 1.0 / 72000, "10TH HOUSE"},
        {280 - 1.0 / 18000, " 9TH HOUSE"},
        {0, "12TH HOUSE"},
        {300, "10TH HOUSE"},
        {100, " 4TH HOUSE"},
        {255, " 9TH HOUSE"},
        {190, " 7TH HOUSE"},
        {45, " 2ND HOUSE"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Place(c, k.lon), k.field) << k.lon;
}

TEST(Houses, HouseAcrossZeroAries) {
    Context c = TablesContext();
    // 12th house from 350 to the Ascendant at 20.
    SetCusps(c, {290, 320, 350, 20, 50, 80, 110, 140, 170, 200, 230, 260});
    struct Case {
        double lon;
        const char* field;
    } cases[] = {
        {355, "12TH HOUSE"},     {0, "12TH HOUSE"},         {10, "12TH HOUSE"},
        {19.9999, "12TH HOUSE"}, {359.99999, "12TH HOUSE"}, {19.99999, " 1ST HOUSE"},
        {349.99, "11TH HOUSE"},  {350, "12TH HOUSE"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Place(c, k.lon), k.field) << k.lon;

    // Midheaven at 355, 11th-house cusp at 25.
    SetCusps(c, {355, 25, 55, 85, 115, 145, 175, 205, 235, 265, 295, 325});
    EXPECT_EQ(Place(c, 2), "10TH HOUSE");
    EXPECT_EQ(Place(c, 355), "10TH HOUSE");
    EXPECT_EQ(Place(c, 354.9), " 9TH HOUSE");
    EXPECT_EQ(Place(c, 25), "11TH HOUSE");
}

TEST(Houses, WholeTextForEveryPoint) {
    Context c = TablesContext();
    SetCusps(c, {280, 310, 340, 10, 40, 70, 100, 130, 160, 190, 220, 250});
    // One point per house starting at the 10th, then four more.
    const double lons[] = {0,   290, 320, 350, 20, 50,  80, 110,  140,
                           170, 200, 230, 260, 10, 280, 5,  339.9};
    for (int j = 1; j <= 16; ++j)
        c.chart.WorkLon[j] = lons[j];
    AssignHouses(c);
    EXPECT_EQ(c.chart.WorkHouseText.toStdString(),
              "10TH HOUSE11TH HOUSE12TH HOUSE 1ST HOUSE 2ND HOUSE 3RD HOUSE"
              " 4TH HOUSE 5TH HOUSE 6TH HOUSE 7TH HOUSE 8TH HOUSE 9TH HOUSE"
              " 1ST HOUSE10TH HOUSE12TH HOUSE11TH HOUSE");
    EXPECT_EQ(c.chart.WorkHouseText.size(), 10 * c.chart.PointCount);
}

TEST(Houses, CuspsOutOfOrder) {
    Context c = TablesContext();
    // No house holds: the label keeps what was there (the start-up text has
    // "----" for point 14), the suffix is still written.
    SetCusps(c, {});
    c.chart.WorkLon[14] = 123;
    AssignHouses(c);
    EXPECT_EQ(HouseOf(c, 14), "---- HOUSE");
    EXPECT_EQ(HouseOf(c, 1), "     HOUSE");

    // Several hold: the highest house index wins (20 is in index 1 and 2).
    SetCusps(c, {0, 100, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140});
    EXPECT_EQ(Place(c, 20), "11TH HOUSE");
}

TEST(Houses, InnerRingTakesOuterChartCusps) {
    Context c = TablesContext();
    // The wheel puts the inner ring's longitudes and the outer chart's cusps in.
    SetCusps(c, {100, 130, 160, 190, 220, 250, 280, 310, 340, 10, 40, 70});
    c.chart.WorkLon[1] = 195; // 1st house of this chart
    c.chart.WorkLon[2] = 15;  // its 7th
    AssignHouses(c);
    EXPECT_EQ(HouseOf(c, 1), " 1ST HOUSE");
    EXPECT_EQ(HouseOf(c, 2), " 7TH HOUSE");
}

TEST(Houses, DeclinationsOfTheAngles) {
    Context c;
    c.chart.Obliquity = 23.44;
    struct Case {
        double lon13, lon14, lon15, d13, d14, d15;
    } cases[] = {
        {0, 90, 270, 0, 23.44, -23.44},
        {180, 270, 90, 0, -23.44, 23.44},
    };
    for (const auto& k : cases) {
        c.chart.WorkLon[13] = k.lon13;
        c.chart.WorkLon[14] = k.lon14;
        c.chart.WorkLon[15] = k.lon15;
        ComputeAngleDeclinations(c);
        // The ten-decimal pi leaves errors of a few 1e-9 degrees.
        EXPECT_NEAR(c.chart.WorkDecl[13], k.d13, 1e-8);
        EXPECT_NEAR(c.chart.WorkDecl[14], k.d14, 1e-8);
        EXPECT_NEAR(c.chart.WorkDecl[15], k.d15, 1e-8);
    }

    // Cusps and their declinations printed by
    //   swetest -b1.1.2000 -ut12 -p0 -fPlbd -head -eswe -house52,13,P
    // with the true obliquity 23°26'15.6362" of
    //   swetest -b1.1.2000 -ut12 -po -head -eswe
    c.chart.Obliquity = 23 + 26.0 / 60 + 15.6362 / 3600;
    c.chart.WorkLon[13] = 36.9707844;  // house 12: 13.8399601
    c.chart.WorkLon[14] = 69.4477219;  // Ascendant: 21.8658892
    c.chart.WorkLon[15] = 330.3853209; // MC: -11.3355545
    ComputeAngleDeclinations(c);
    EXPECT_NEAR(c.chart.WorkDecl[13], 13.8399601, 2e-7);
    EXPECT_NEAR(c.chart.WorkDecl[14], 21.8658892, 2e-7);
    EXPECT_NEAR(c.chart.WorkDecl[15], -11.3355545, 2e-7);
    // The scratch cells hold the Midheaven's coordinates afterwards.
    EXPECT_NEAR(c.chart.LoopIndex, std::cos(330.3853209 * 3.1415926535 / 180), 1e-12);
    EXPECT_LT(c.chart.AngleIn, 0);
}
