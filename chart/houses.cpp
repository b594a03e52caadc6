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
    // The house labels, each cut or widened with blanks to 4 characters.
    char16_t labels[13][4];
    for (int i = 1; i <= 12; ++i) {
        const QStringView label = FieldView(c.chart.HouseLabels, 4, i);
        for (int k = 0; k < 4; ++k)
            labels[i][k] = k < label.size() ? label[k].unicode() : u' ';
    }
    static constexpr char16_t kSuffix[] = u" HOUSE";
    char16_t* text = reinterpret_cast<char16_t*>(s.WorkHouseText.data());
    for (int j = 1; j <= points; ++j) {
        char16_t* field = text + 10 * j - 10;
        // A point that was not computed is in no house.
        if (!IsComputed(s.WorkLon[j])) {
            std::fill(field, field + 10, u' ');
            continue;
        }
        // A tenth of an arc-second forward: a point on a cusp, or a hair
        // before it, belongs to the house the cusp begins.
        double p = s.WorkLon[j] + 1.0 / 36000;
        if (p >= 360)
            p -= 360;
        // The last house that holds the point names it; a point in none
        // keeps the label it had.
        int house = 0;
        for (int i = 1; i <= 12; ++i) {
            const double from = s.WorkCusps[i], to = s.WorkCusps[i == 12 ? 1 : i + 1];
            bool inside;
            if (from > to) // the house that holds 0 Aries
                inside = (from <= p && p < 360) || (0 <= p && p < to);
            else
                inside = from <= p && p < to;
            if (inside)
                house = i;
        }
        if (house != 0)
            std::copy(labels[house], labels[house] + 4, field);
        std::copy(kSuffix, kSuffix + 6, field + 4);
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
