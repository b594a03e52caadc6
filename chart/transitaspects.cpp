/*
 * Lists transit aspects by running pairs of points through one chain: TestPair drops uncomputed
 * positions, TestAndWriteAspect searches for an aspect, and AspectLineText lays out the line that
 * goes to the buffer. The orbs sit in the shared TransitOrbs, so each listing loads them before
 * its first pair. The line layout and the sign rule also serve the two-person aspect list.
 */
#include "chart/transitaspects.h"

#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"

#include <algorithm>
#include <cmath>

namespace zen {

// Takes the raw difference, not the folded one, so that pairs across 0 degrees come out right.
// Longitudes 10 and 350 give -340, which is below -180: the first point is 20 degrees ahead, so
// the distance is negated. Of the two half-circle cases, -180 negates and 180 does not.
double SignedAspectDistance(double AspectDiff, double distance) {
    if (AspectDiff <= -180 || (AspectDiff >= 0 && AspectDiff < 180))
        return -distance;
    return distance;
}

QString AspectLineText(const ChartContext& c, int first, int second, int code, double value,
                       const QString& pattern) {
    const QString word = code == kSeptile ? QStringLiteral("septile").leftJustified(10, u' ')
                                          : Left(Field(c.chart.AspectNames, 12, code), 10);
    const QString number = Format(value, pattern);
    // The blanks follow the printed sign, so the digits keep their column
    // also for a value that rounds to zero.
    const int blanks = number.startsWith(u'-') ? 4 : 5;
    return QStringLiteral("  ") + Left(Field(c.chart.PointNameFields, 10, first), 8) + Space(4) +
           word + Space(4) + Left(Field(c.chart.PointNameFields, 10, second), 8) + Space(blanks) +
           number + QStringLiteral(" degrees");
}

// TransitOrbs must already hold the wanted orbs. Without an aspect the result goes back with its
// distance unsigned, and OutLine is left untouched.
AspectResult TestAndWriteAspect(ChartContext& c, int first, int second, double AspectDiff) {
    AspectResult r = EvaluateAspect(c.chart.TransitOrbs, kTransitLineOrder, std::fabs(AspectDiff));
    if (r.code == kNoAspect)
        return r;
    r.distance = SignedAspectDistance(AspectDiff, r.distance);
    c.chart.OutLine = AspectLineText(c, first, second, r.code, r.distance, QStringLiteral("0.00"));
    AddDataLine(c);
    return r;
}

namespace {

void TestPair(ChartContext& c, int i, int j, double lon1, double lon2) {
    // A point that was not computed has no aspects.
    if (!IsComputed(lon1) || !IsComputed(lon2))
        return;
    // The listing's loop cells follow the pair, as the loops leave them.
    c.chart.OuterLoopIndex = i;
    c.chart.LoopIndex = j;
    TestAndWriteAspect(c, i, j, lon1 - lon2);
}

void WriteHeading(ChartContext& c, const QString& heading) {
    AddBlankDataLine(c);
    c.chart.OutLine = heading;
    AddDataLine(c);
    AddBlankDataLine(c);
}

} // namespace

void ListTransitToNatalAspects(ChartContext& c) {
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

void ListTransitAspects(ChartContext& c) {
    if (!LoadTransitOrbs(c))
        return;
    WriteHeading(c, Space(3) + QStringLiteral("TRANSITING PLANET ASPECTS TO TRANSITING PLANETS"));
    const ChartState& ch = c.chart;
    const int n = std::min(ch.PointCount, kPointCount);
    for (int i = 1; i <= n - 1; ++i) {
        if (i == kSouthNode)
            continue;
        // Starting at i + 1 tests each pair once and no point against itself; with 15 points that
        // is at most 105 pairs.
        for (int j = i + 1; j <= n; ++j) {
            if (j == kSouthNode)
                continue;
            TestPair(c, i, j, ch.TransitLon[i], ch.TransitLon[j]);
        }
    }
}

} // namespace zen
