/*
 * Builds the side window's text in two passes over the same point order, first by longitude and
 * then by declination. The first pass takes its codes from the wheel's shared aspect test, the
 * second compares declinations directly, and both append their matches through AddLine. WheelOrbs
 * must be filled beforehand, since both passes read it.
 */
#include "wheels/aspectlist.h"

#include "chart/aspects.h"
#include "context/context.h"
#include "wheels/aspectgrid.h"
#include "wheels/aspectlines.h"
#include "wheels/glyphs.h"

#include <cmath>

namespace zen {

namespace {

// Builds one list line in OutLine and appends it to `text`.
void AddLine(Context& c, QString& text, int first, int aspectGlyph, int second) {
    // The reference makes OutLine itself the work buffer; it keeps its earlier content when no
    // pair matches.
    QString& line = c.chart.OutLine;
    line = QStringLiteral("  ") + WheelPointGlyph(c, first) + QLatin1Char(' ') +
           GlyphChar(aspectGlyph) + QLatin1Char(' ') + WheelPointGlyph(c, second);
    text += line + c.shell.Crlf;
}

bool TakesPartInParallels(int point) {
    return point != kNorthNode && point != kSouthNode && point != kPoint13;
}

} // namespace

ParallelCharts ParallelChartsOf(const Context& c) {
    // The dual wheel is tested first, so WheelChart matters only for the other kinds.
    if (c.wheel.WheelKind == 2)
        return ParallelCharts::TransitThenNatal;
    return c.wheel.WheelChart == 1 ? ParallelCharts::TransitBoth : ParallelCharts::NatalBoth;
}

QString BuildAspectListText(Context& c) {
    ChartState& ch = c.chart;
    const WheelState& w = c.wheel;
    const int n = ch.PointCount;
    const bool dual = w.WheelKind == 2;
    QString text = c.shell.Crlf;

    for (int i = 1; i <= n; ++i) {
        const int p1 = TraditionalPoint(i);
        for (int j = 1; j <= n; ++j) {
            // On a single wheel a point paired with itself would count as a conjunction at
            // separation 0. On the dual wheel the same point in two charts is a real pair and
            // stays.
            if (!dual && i == j)
                continue;
            const int p2 = TraditionalPoint(j);
            // Only the first point changes ring on the dual wheel; the second is read from the
            // outer ring in both cases.
            const double lon1 = dual ? ch.InnerRingLon[p1] : w.OuterRingLon[p1];
            const double sep = std::fabs(lon1 - w.OuterRingLon[p2]);
            const int code = WheelAspectCode(sep, w.WheelOrbs);
            ch.AspectSep = FoldSeparation(sep);
            ch.AspectCode = code;
            if (code != kNoAspect)
                AddLine(c, text, p1, code + 159, p2);
        }
    }
    text += c.shell.Crlf;

    const ParallelCharts charts = ParallelChartsOf(c);
    // The two choices together cover three cases: natal with natal, transit with transit, and
    // transit with natal.
    const PointArray& first = charts == ParallelCharts::NatalBoth ? ch.NatalDecl : ch.TransitDecl;
    const PointArray& second =
        charts == ParallelCharts::TransitBoth ? ch.TransitDecl : ch.NatalDecl;
    // Element 6 is the orb of code 7, the parallel; it serves the contraparallels too.
    const float orb = w.WheelOrbs[6];
    for (int i = 1; i <= n; ++i) {
        const int p1 = TraditionalPoint(i);
        if (!TakesPartInParallels(p1))
            continue;
        for (int j = 1; j <= n; ++j) {
            const int p2 = TraditionalPoint(j);
            if (!TakesPartInParallels(p2) || (!dual && i == j))
                continue;
            const double d1 = first[p1];
            const double d2 = second[p2];
            // Character 166 follows the usual rule of code + 159 for code 7. The contraparallel
            // has no code of its own and uses 177, just past the 176 of code 17.
            if (DeclinationsParallel(d1, d2, orb))
                AddLine(c, text, p1, SameDeclinationSide(d1, d2) ? 166 : 177, p2);
        }
    }
    return text;
}

} // namespace zen
