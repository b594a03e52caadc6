// House cusps beyond the polar circle against Debian's swetest 2.10.03: the
// library's cusps of the systems that the input checks let through there
// (Porphyry, Alcabitus) and of those that they refuse (Regiomontanus,
// Campanus, Topocentric), whose cusps at 80 degrees North run backwards.
// E stands for -edir<build>/app/ephems.

#include "chart/ephemeris.h"
#include "context/context.h"

#include <gtest/gtest.h>

#include <array>

namespace zen {
namespace {

struct PolarCase {
    char system;
    double lat;
    bool inOrder;                 // whether the twelve cusps run forward round the zodiac
    std::array<double, 12> cusps; // house order
};

// 21 Dec 2026 12:00 UT at 15.6 East:
// swetest E -b21.12.2026 -ut12:00 -p -house15.6,<lat>,<system> -fPl -head
const PolarCase kCases[] = {
    {'R',
     80,
     false,
     {348.8624589, 331.4063694, 312.9161540, 284.4383049, 235.9878217, 193.0837827, 168.8624589,
      151.4063694, 132.9161540, 104.4383049, 55.9878217, 13.0837827}},
    {'C',
     80,
     false,
     {348.8624589, 302.3246195, 291.2768245, 284.4383049, 276.7230561, 259.4063384, 168.8624589,
      122.3246195, 111.2768245, 104.4383049, 96.7230561, 79.4063384}},
    {'T',
     80,
     false,
     {348.8624589, 320.3349402, 298.4470390, 284.4383049, 262.2129982, 201.9192944, 168.8624589,
      140.3349402, 118.4470390, 104.4383049, 82.2129982, 21.9192944}},
    {'O',
     80,
     true,
     {348.8624589, 27.3877409, 65.9130229, 104.4383049, 125.9130229, 147.3877409, 168.8624589,
      207.3877409, 245.9130229, 284.4383049, 305.9130229, 327.3877409}},
    {'B',
     80,
     true,
     {348.8624589, 30.5108563, 68.7564365, 104.4383049, 124.6954834, 146.1562178, 168.8624589,
      210.5108563, 248.7564365, 284.4383049, 304.6954834, 326.1562178}},
    {'R',
     -80,
     true,
     {4.9193382, 15.4146743, 35.5694925, 104.4383049, 158.6143220, 175.0254207, 184.9193382,
      195.4146743, 215.5694925, 284.4383049, 338.6143220, 355.0254207}},
    {'C',
     -80,
     true,
     {4.9193382, 56.3020922, 86.1381390, 104.4383049, 121.0167095, 143.5161045, 184.9193382,
      236.3020922, 266.1381390, 284.4383049, 301.0167095, 323.5161045}},
    {'T',
     -80,
     true,
     {4.9193382, 18.4450658, 44.7054701, 104.4383049, 153.6116067, 174.0965818, 184.9193382,
      198.4450658, 224.7054701, 284.4383049, 333.6116067, 354.0965818}},
    {'O',
     -80,
     true,
     {4.9193382, 38.0923271, 71.2653160, 104.4383049, 131.2653160, 158.0923271, 184.9193382,
      218.0923271, 251.2653160, 284.4383049, 311.2653160, 338.0923271}},
    {'B',
     -80,
     true,
     {4.9193382, 40.6551033, 73.3583973, 104.4383049, 129.5164557, 156.4831649, 184.9193382,
      220.6551033, 253.3583973, 284.4383049, 309.5164557, 336.4831649}},
};

bool RunForward(const CuspArray& houseOrder) {
    for (int i = 1; i <= 12; ++i) {
        double width = houseOrder[i == 12 ? 1 : i + 1] - houseOrder[i];
        if (width < 0)
            width += 360;
        if (!(width > 0 && width < 180))
            return false;
    }
    return true;
}

TEST(PolarHouses, CuspsMatchSwetest) {
    Context c;
    c.AppPath = QStringLiteral(ZEN_APP_DIR);
    SetEphemerisPath(c);
    ChartState& s = c.chart;
    for (const PolarCase& k : kCases) {
        SCOPED_TRACE(std::string(1, k.system) + " at " + std::to_string(k.lat));
        s.EphDay = 21;
        s.EphMonth = 12;
        s.EphYear = 2026;
        s.EphHourUT = 12;
        s.EphMinute = 0;
        s.EphLongitude = 15.6;
        s.EphLatitude = k.lat;
        s.HouseSystemLetter = QString(QLatin1Char(k.system));
        ComputePositions(c);
        EXPECT_TRUE(s.EphErrors.empty());
        for (int i = 1; i <= 12; ++i)
            EXPECT_NEAR(s.WorkHouseCusps[i], k.cusps[i - 1], 1e-6) << "house " << i;
        EXPECT_EQ(RunForward(s.WorkHouseCusps), k.inOrder);
        // Midheaven-first order: 1 is the 10th cusp, 4 the Ascendant.
        EXPECT_DOUBLE_EQ(s.WorkCusps[1], s.WorkHouseCusps[10]);
        EXPECT_DOUBLE_EQ(s.WorkCusps[4], s.WorkHouseCusps[1]);
    }
}

} // namespace
} // namespace zen
