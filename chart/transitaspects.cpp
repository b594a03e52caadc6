#include "chart/transitaspects.h"

#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"

#include <algorithm>
#include <cmath>

namespace zen {

double SignedAspectDistance(double diff, double distance) {
    if (diff <= -180 || (diff >= 0 && diff < 180))
        return -distance;
    return distance;
}

QString AspectLineText(const Context& c, int first, int second, int code, double value,
                       const QString& pattern) {
    const QString word = code == kSeptile ? QStringLiteral("septile").leftJustified(10, u' ')
                                          : Left(Field(c.shell.AspectNames, 12, code), 10);
    const QString number = Format(value, pattern);
    // The blanks follow the printed sign, so the digits keep their column
    // also for a value that rounds to zero.
    const int blanks = number.startsWith(u'-') ? 4 : 5;
    return QStringLiteral("  ") + Left(Field(c.shell.PointNameFields, 10, first), 8) + Space(4) +
           word + Space(4) + Left(Field(c.shell.PointNameFields, 10, second), 8) + Space(blanks) +
           number + QStringLiteral(" degrees");
}

AspectResult TestAndWriteAspect(Context& c, int first, int second, double diff) {
    AspectResult r = EvaluateAspect(c.chart.TransitOrbs, kTransitLineOrder, std::fabs(diff));
    if (r.code == kNoAspect)
        return r;
    r.distance = SignedAspectDistance(diff, r.distance);
    c.chart.OutLine = AspectLineText(c, first, second, r.code, r.distance, QStringLiteral("0.00"));
    AddDataLine(c);
    return r;
}

namespace {

void TestPair(Context& c, int i, int j, double lon1, double lon2) {
    // A point that was not computed has no aspects.
    if (!IsComputed(lon1) || !IsComputed(lon2))
        return;
    // The listing's loop cells follow the pair, as the loops leave them.
    c.chart.OuterLoopIndex = i;
    c.chart.LoopIndex = j;
    TestAndWriteAspect(c, i, j, lon1 - lon2);
}

void WriteHeading(Context& c, const QString& heading) {
    AddBlankDataLine(c);
    c.chart.OutLine = heading;
    AddDataLine(c);
    AddBlankDataLine(c);
}

} // namespace

void ListTransitToNatalAspects(Context& c) {
    if (!LoadTransitOrbs(c))
        return;
    WriteHeading(c, Space(6) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS"));
    const ChartState& ch = c.chart;
    const int n = std::min(ch.PointCount, kPointCount);
    for (int i = 1; i <= n; ++i) {
        if (i == kSouthNode)
            continue;
        for (int j = 1; j <= n; ++j) {
            if (j == kSouthNode)
                continue;
            TestPair(c, i, j, ch.TransitLon[i], ch.NatalLon[j]);
        }
    }
}

void ListTransitAspects(Context& c) {
    if (!LoadTransitOrbs(c))
        return;
    WriteHeading(c, Space(3) + QStringLiteral("TRANSITING PLANET ASPECTS TO TRANSITING PLANETS"));
    const ChartState& ch = c.chart;
    const int n = std::min(ch.PointCount, kPointCount);
    for (int i = 1; i <= n - 1; ++i) {
        if (i == kSouthNode)
            continue;
        for (int j = i + 1; j <= n; ++j) {
            if (j == kSouthNode)
                continue;
            TestPair(c, i, j, ch.TransitLon[i], ch.TransitLon[j]);
        }
    }
}

} // namespace zen
