#include "chart/houses.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"

#include <algorithm>

namespace zen {

void AssignHouses(ChartContext& c) {
    ChartState& s = c.chart;
    const int points = std::min(s.PointCount, kPointCount);
    // Every field is rewritten in place; a text that is too short (never set)
    // is widened with blanks first so that each field exists.
    if (s.WorkHouseText.size() < 10 * points)
        s.WorkHouseText = s.WorkHouseText.leftJustified(10 * points, u' ');
    const QString suffix = QStringLiteral(" HOUSE");
    for (int i = 1; i <= 12; ++i) {
        const int next = i == 12 ? 1 : i + 1;
        const double from = s.WorkCusps[i], to = s.WorkCusps[next];
        const QString label = Field(c.chart.HouseLabels, 4, i);
        for (int j = 1; j <= points; ++j) {
            const int at = 10 * j - 10;
            s.WorkHouseText.replace(at + 4, 6, suffix);
            // A point that was not computed is in no house.
            if (!IsComputed(s.WorkLon[j])) {
                s.WorkHouseText.replace(at, 10, Space(10));
                continue;
            }
            // A tenth of an arc-second forward: a point on a cusp, or a hair
            // before it, belongs to the house the cusp begins.
            double p = s.WorkLon[j] + 1.0 / 36000;
            if (p >= 360)
                p -= 360;
            bool inside;
            if (from > to) // the house that holds 0 Aries
                inside = (from <= p && p < 360) || (0 <= p && p < to);
            else
                inside = from <= p && p < to;
            if (inside)
                s.WorkHouseText.replace(at, 4, label.leftJustified(4, u' ', true));
        }
    }
}

void ComputeAngleDeclinations(ChartContext& c) {
    ChartState& s = c.chart;
    for (int k = kPoint13; k <= kMidheaven; ++k) {
        const double lon = s.WorkLon[k];
        // Equatorial rectangular coordinates of a point on the ecliptic.
        s.LoopIndex = CosDeg(lon);
        s.OuterLoopIndex = SinDeg(lon) * CosDeg(s.Obliquity);
        s.AngleIn = SinDeg(lon) * SinDeg(s.Obliquity);
        RectangularToPolar(c);
        s.WorkDecl[k] = s.PolarLatitude;
    }
}

} // namespace zen
