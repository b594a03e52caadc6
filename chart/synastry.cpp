/*
 * Writes the two-person listings as text lines, comparing the natal positions of ChartState with
 * the transit set, which here holds the second person. The aspect list loads its orbs into the
 * shared TransitOrbs and must do so before searching; the longitude grid reads its orbs from the
 * options, and the parallels grid uses a fixed limit. Both grids share one heading and one row
 * label, so their cells must stay 5 characters wide after a 7-character label. Both charts must
 * have been computed beforehand.
 */
#include "chart/synastry.h"

#include "chart/angles.h"
#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/optionnumbers.h"
#include "chart/positionlistings.h"
#include "chart/transitaspects.h"

#include <cmath>

namespace zen {

namespace {

void AddLine(Context& c, const QString& text) {
    c.chart.OutLine = text;
    AddDataLine(c);
}

// Point 13 is the Black Moon for any option 15 but 0, as the computation takes it.
bool BlackMoon(const Context& c) { return c.chart.Option(kOptionBlackMoon) != 0; }

QString GridHeading(const Context& c) {
    QString heading = QStringLiteral(
        "SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  PoF  ASC   MC  CHI");
    if (BlackMoon(c))
        heading.replace(QStringLiteral("PoF"), QStringLiteral("BML"));
    return Space(7) + heading;
}

// The 7-character label of a grid row.
QString RowLabel(const Context& c, int i) {
    if (i == kNorthNode)
        return QStringLiteral("  N.N  ");
    if (i == kSouthNode)
        return QStringLiteral("  S.N  ");
    if (i == kPoint13)
        return BlackMoon(c) ? QStringLiteral("  BML  ") : QStringLiteral("  PoF  ");
    return QStringLiteral("  ") + Left(c.shell.PointNames[i], 3).leftJustified(3) +
           QStringLiteral("  ");
}

// Window test of the grid's major kinds: s in double precision against
// bounds computed in single precision.
bool MajorWindowHolds(double s, float angle, float r) {
    // The bounds are rounded to float before the comparison. Both ends count, so 60 with an orb of
    // 6 accepts 54 to 66 inclusive.
    const float lo = angle - r;
    const float hi = angle + r;
    return s >= double(lo) && s <= double(hi);
}

bool IsNode(int k) { return k == kNorthNode || k == kSouthNode; }
bool IsLuminary(int k) { return k == kSun || k == kMoon; }

// Aspect code of the grid cell (i, j), 1 for none.
int GridAspectCode(const Context& c, int i, int j) {
    const ChartState& st = c.chart;
    if (!IsComputed(st.NatalLon[i]) || !IsComputed(st.TransitLon[j]))
        return 1;
    const double s = FoldSeparation(std::fabs(st.NatalLon[i] - st.TransitLon[j]));
    // The later test wins: a node paired with the Sun or Moon gets the luminary orb, not the node
    // orb. This r also sets the conjunction and opposition limits below.
    float r = st.Option(kOptionSynastryOrb);
    if (IsNode(i) || IsNode(j))
        r = st.Option(kOptionSynastryNodeOrb);
    if (IsLuminary(i) || IsLuminary(j))
        r = st.Option(kOptionSynastryLuminaryOrb);
    const float r58 = st.Option(kOptionSynastryMinorOrb);
    // The tests all run and a later match replaces an earlier one, so their order settles
    // overlaps. With a major orb of 15 and a minor orb of 2, a separation of 46 fits the sextile
    // (45 to 75) and then the semi-square, and ends as code 9.
    int code = 1;
    if (MajorWindowHolds(s, 60, r))
        code = 3;
    if (MajorWindowHolds(s, 90, r))
        code = 4;
    if (MajorWindowHolds(s, 120, r))
        code = 5;
    if (AspectTestHolds(kQuincunx, s, r58))
        code = 11;
    if (AspectTestHolds(kSesquisquare, s, r58))
        code = 10;
    if (AspectTestHolds(kSemiSquare, s, r58))
        code = 9;
    if (AspectTestHolds(kSemiSextile, s, r58))
        code = 8;
    // One bound is enough for the opposition and the conjunction, since the folded separation runs
    // from 0 to 180.
    if (s >= double(180.0f - r))
        code = 6;
    if (s <= double(r))
        code = 2;
    return code;
}

QString GridCell(const Context& c, int code) {
    if (code == 1)
        return QStringLiteral("---  ");
    const QString figure = CStr(c.shell.AspectAngles[code]);
    return PadDegrees3(figure) + QStringLiteral("  ");
}

} // namespace

void ListSynastryAspects(Context& c) {
    ChartState& s = c.chart;
    // This blank line is written before the orbs are loaded, so a failed load still leaves it in
    // the buffer.
    AddBlankDataLine(c);
    // A missing or unreadable file has been reported; the list stops.
    if (!LoadSynastryOrbs(c))
        return;
    auto listed = [](int k) { return k != kNorthNode && k != kSouthNode && k != kPoint13; };
    for (int i = 1; i <= s.PointCount; ++i) {
        if (!listed(i))
            continue;
        // The inner loop restarts at 1 because the charts differ: Sun to Moon and Moon to Sun are
        // separate pairs. With 13 listed points on each side there are up to 169 pairs.
        for (int j = 1; j <= s.PointCount; ++j) {
            if (!listed(j))
                continue;
            // A point that was not computed has no aspects.
            if (!IsComputed(s.NatalLon[i]) || !IsComputed(s.TransitLon[j]))
                continue;
            s.OuterLoopIndex = i;
            s.LoopIndex = j;
            const double diff = s.NatalLon[i] - s.TransitLon[j];
            const AspectResult r = FindTransitAspect(c, std::fabs(diff));
            if (r.code == kNoAspect)
                continue;
            const double printed = SignedAspectDistance(diff, r.distance);
            s.OutLine = AspectLineText(c, i, j, r.code, printed, QStringLiteral("0.0"));
            AddDataLine(c);
        }
    }
}

void ListSynastryGrid(Context& c) {
    ChartState& s = c.chart;
    const QString name = c.natalEntry ? c.natalEntry->Text(QStringLiteral("txtName")) : QString();
    const QString second = SecondPersonCaption(c);
    AddBlankDataLine(c);
    AddLine(c, QStringLiteral("  ") + name + QStringLiteral("'s NATAL PLANET ASPECTS TO ") +
                   second + QStringLiteral("'s NATAL PLANETS"));
    AddLine(c, QStringLiteral("  (Dn = ") + s.ChartName + QStringLiteral(", Across = ") + second +
                   u')');
    AddBlankDataLine(c);
    AddLine(c, GridHeading(c));
    for (int i = 1; i <= s.PointCount; ++i) {
        QString row = RowLabel(c, i);
        for (int j = 1; j <= s.PointCount; ++j)
            row += GridCell(c, GridAspectCode(c, i, j));
        AddLine(c, row);
    }
    AddBlankDataLine(c);
    AddLine(
        c, Space(4) +
               QStringLiteral(
                   "0  = conjunction       60 = sextile          90 = square         120 = trine"));
    AddLine(c, Space(2) +
                   QStringLiteral("180  = opposition        30 = semi-sextile    150 = quincunx"));
    AddLine(c, Space(3) + QStringLiteral("45  = semi-square      135 = sesquisquare"));
}

void ListSynastryParallels(Context& c) {
    ChartState& s = c.chart;
    AddBlankDataLine(c);
    AddLine(c, GridHeading(c));
    for (int i = 1; i <= s.PointCount; ++i) {
        QString row = RowLabel(c, i);
        for (int j = 1; j <= s.PointCount; ++j) {
            const double d1 = s.NatalDecl[i], d2 = s.TransitDecl[j];
            // Comparing magnitudes lets one test serve both kinds: +20.3 and -19.6 differ by 0.7,
            // and their unlike signs make the cell CP. A declination of 0 counts as north.
            const double x = std::fabs(std::fabs(d1) - std::fabs(d2));
            // The IsComputed tests are needed because a NaN makes x > 1 false, and the cell would
            // otherwise show P or CP.
            if (!IsComputed(d1) || !IsComputed(d2) || x > 1)
                row += QStringLiteral("---  ");
            else if ((d1 >= 0) == (d2 >= 0))
                row += QStringLiteral(" P   ");
            else
                row += QStringLiteral(" CP  ");
        }
        AddLine(c, row);
    }
}

} // namespace zen
