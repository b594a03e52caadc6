#include "chart/natalgrid.h"

#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/optionnumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zen {

namespace {

// Writes "ddd" "d " "mm" "m": whole degrees right-aligned in `width`,
// minutes rounded (a half upward) and at most 59. x is a separation or its
// distance from exact, 0 to 180, so its whole degrees and the rounded
// minutes are whole numbers from 0 (truncation is the floor for them).
inline void PutDegreesMinutes(TextBuilder& out, double x, int width) {
    const int whole = int(x);
    const int minutes = std::min(int((x - whole) * 60 + 0.5), 59);
    out.Number(whole, "0", width);
    out.Put(u"d ");
    out.Number(minutes, "00");
    out.Put(u'm');
}

// Writes the 7-character row label of traditional index t.
void PutRowLabel(TextBuilder& out, const ChartContext& c, int t, bool blackMoon) {
    switch (t) {
    case 11: return out.Put(u"  N.N  ");
    case 12: return out.Put(u"  S.N  ");
    case 13: return out.Put(blackMoon ? u"  BML  " : u"  P.F  ");
    case 15: return out.Put(u"  MC   ");
    default:
        out.Put(u"  ");
        out.Put(QStringView(c.chart.TraditionalPointNames[t]).left(3));
        out.Put(u"  ");
    }
}

} // namespace

void ListNatalAspects(ChartContext& c) {
    ChartState& ch = c.chart;
    // Cleared before the orbs are read, so a listing stopped by a missing
    // orb file leaves no aspects of an earlier chart for the natal report.
    for (auto& plane : ch.AspectFlags)
        for (auto& row : plane)
            row.fill(0);
    if (!LoadNatalOrbs(c))
        return;
    const int n = std::min(ch.PointCount, kPointCount);
    // Point 13 is the Black Moon for every option value but 0, as computed.
    const bool blackMoon = ch.Option(kOptionBlackMoon) != 0;

    std::array<double, kPointCount + 1> lon{}, decl{};
    // Whether a point has a longitude and a declination to compare.
    std::array<bool, kPointCount + 1> computed{};
    // The names of the detail lines in columns of 11 characters (the names
    // of the traditional table are at most 8 long), each with an end mark.
    char16_t name[kPointCount + 1][12];
    for (int t = 1; t <= n; ++t) {
        const int p = TraditionalPoint(t);
        lon[t] = ch.WorkLon[p];
        decl[t] = ch.WorkDecl[p];
        computed[t] = IsComputed(lon[t]) && IsComputed(decl[t]);
        const QStringView full =
            blackMoon && t == 13 ? QStringView(u"BML") : QStringView(ch.TraditionalPointNames[t]);
        const qsizetype length = std::min<qsizetype>(full.size(), 11);
        std::copy_n(full.utf16(), length, name[t]);
        std::fill(name[t] + length, name[t] + 11, u' ');
        name[t][11] = 0;
    }

    const QString crlf = QStringLiteral("\r\n");
    QString detail =
        QStringLiteral("  Planet     Planet    Separation   Degrees from exact") + crlf;
    detail.reserve(4096);

    AddBlankDataLine(c);
    ch.OutLine = QStringLiteral(
        "                      NATAL PLANET ASPECTS TO NATAL PLANETS"); // after 22 blanks
    AddDataLine(c);
    AddBlankDataLine(c);
    // The column heads after 8 blanks.
    ch.OutLine = blackMoon ? QStringLiteral("        Chi  MC  Asc  BML  S.N  N.N  Plu  Nep  "
                                            "Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun")
                           : QStringLiteral("        Chi  MC  Asc  P.F  S.N  N.N  Plu  Nep  "
                                            "Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");
    AddDataLine(c);

    const float parallelOrb = ch.NatalOrbs[6];
    const DegreeIndexedAspectRule rule(ch.NatalOrbs, kNatalAspectOrder);
    // The detail lines of all rows, added to `detail` as its buffer fills.
    TextBuilder lines(detail);
    for (int t = 1; t <= n; ++t) {
        QString row;
        row.reserve(7 + 5 * qsizetype(n));
        {
            TextBuilder cells(row);
            PutRowLabel(cells, c, t, blackMoon);
            for (int u = n; u >= 1; --u) {
                ch.OuterLoopIndex = t;
                ch.LoopIndex = u;
                if (u == t) {
                    cells.Put(u"***  ");
                } else if (!computed[t] || !computed[u]) {
                    // A point that was not computed has no aspects and no parallels.
                    cells.Put(u"---  ");
                } else if (u > t) {
                    const AspectResult r = rule.Evaluate(std::fabs(lon[t] - lon[u]));
                    // The grid leaves the last pair's outcome in the aspect cells.
                    ch.AspectSep = r.distance;
                    ch.AspectCode = r.code;
                    const int code = r.code;
                    if (code == kNoAspect) {
                        cells.Put(u"---  ");
                        continue;
                    }
                    ch.AspectFlags[code][u][t] = 1;
                    cells.Number(c.chart.AspectAngles[code], "0", 3);
                    cells.Put(u"  ");
                    if (t != 12) {
                        const double folded = r.FoldedSep, exact = std::fabs(r.distance);
                        lines.Put(u"  ");
                        lines.Put(name[t]);
                        lines.Put(name[u]);
                        PutDegreesMinutes(lines, folded, 3);
                        lines.Put(u"       ");
                        PutDegreesMinutes(lines, exact, 4);
                        lines.Put(u"\r\n");
                    }
                } else if (DeclinationsParallel(decl[t], decl[u], parallelOrb)) {
                    cells.Put(SameDeclinationSide(decl[t], decl[u]) ? u" P   " : u" CP  ");
                } else {
                    cells.Put(u"---  ");
                }
            }
        }
        ch.OutLine = row;
        AddDataLine(c);
    }

    lines.Flush(); // the last detail lines into `detail`

    AddBlankDataLine(c);
    const QString legend[] = {
        QStringLiteral(
            "    0  = conjunction    60 = sextile          90 = square         120 = trine"),
        QStringLiteral("  180  = opposition      P = parallel         CP = contra-parallel"),
        QStringLiteral(""),
        QStringLiteral(
            "   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx"),
        QStringLiteral(
            "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile"),
        QStringLiteral("  144  = bi-quintile    51 = septile")};
    for (const QString& line : legend) {
        ch.OutLine = line;
        AddDataLine(c);
    }
    AddBlankDataLine(c);
    AddBlankDataLine(c);
    ch.OutLine = detail;
    AddDataLine(c);
}

} // namespace zen
