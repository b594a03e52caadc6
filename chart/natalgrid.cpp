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

// Appends `text` and blanks after it up to `width` characters.
void AppendLeft(QString& out, const QString& text, qsizetype width) {
    out += text;
    if (text.size() < width)
        out.resize(out.size() + width - text.size(), u' ');
}

// Appends the whole number x as Format lays it out on `pattern`, with blanks
// before it up to `width` characters.
void AppendRight(QString& out, double x, const char* pattern, int width) {
    const qsizetype at = out.size();
    AppendFormat(out, x, pattern);
    const qsizetype length = out.size() - at;
    if (length < width) {
        // The number moves right by the blanks put before it.
        const qsizetype blanks = width - length;
        out.resize(out.size() + blanks);
        char16_t* d = reinterpret_cast<char16_t*>(out.data()) + at;
        std::copy_backward(d, d + length, d + length + blanks);
        std::fill(d, d + blanks, u' ');
    }
}

// Appends "ddd" "d" " " "mm" "m": whole degrees right-aligned in `width`,
// minutes rounded (a half upward) and at most 59.
void AppendDegreesMinutes(QString& out, double x, int width) {
    const double whole = Fix(x);
    const double minutes = std::min(Int((x - whole) * 60 + 0.5), 59.0);
    AppendRight(out, whole, "0", width);
    out += u"d ";
    AppendFormat(out, minutes, "00");
    out += u'm';
}

// The 7-character row label of traditional index t.
QString RowLabel(const ChartContext& c, int t, bool blackMoon) {
    switch (t) {
    case 11: return QStringLiteral("  N.N  ");
    case 12: return QStringLiteral("  S.N  ");
    case 13: return blackMoon ? QStringLiteral("  BML  ") : QStringLiteral("  P.F  ");
    case 15: return QStringLiteral("  MC   ");
    default: return QStringLiteral("  ") + Left(c.chart.TraditionalPointNames[t], 3) + "  ";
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
    std::array<QString, kPointCount + 1> name;
    for (int t = 1; t <= n; ++t) {
        const int p = TraditionalPoint(t);
        lon[t] = ch.WorkLon[p];
        decl[t] = ch.WorkDecl[p];
        name[t] = c.chart.TraditionalPointNames[t];
    }
    if (blackMoon)
        name[13] = QStringLiteral("BML");

    const QString crlf = QStringLiteral("\r\n");
    QString detail =
        QStringLiteral("  Planet     Planet    Separation   Degrees from exact") + crlf;
    detail.reserve(4096);

    AddBlankDataLine(c);
    ch.OutLine = Space(22) + QStringLiteral("NATAL PLANET ASPECTS TO NATAL PLANETS");
    AddDataLine(c);
    AddBlankDataLine(c);
    ch.OutLine = Space(8) + (blackMoon ? QStringLiteral("Chi  MC  Asc  BML  S.N  N.N  Plu  Nep  "
                                                        "Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun")
                                       : QStringLiteral("Chi  MC  Asc  P.F  S.N  N.N  Plu  Nep  "
                                                        "Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun"));
    AddDataLine(c);

    const float parallelOrb = ch.NatalOrbs[6];
    const AspectRule rule(ch.NatalOrbs, kNatalAspectOrder);
    for (int t = 1; t <= n; ++t) {
        const QString label = RowLabel(c, t, blackMoon);
        QString row = label;
        row.reserve(label.size() + 23 * qsizetype(n));
        for (int u = n; u >= 1; --u) {
            ch.OuterLoopIndex = t;
            ch.LoopIndex = u;
            if (u == t) {
                row += u"***  ";
            } else if (!IsComputed(lon[t]) || !IsComputed(lon[u]) || !IsComputed(decl[t]) ||
                       !IsComputed(decl[u])) {
                // A point that was not computed has no aspects and no parallels.
                row += u"---  ";
            } else if (u > t) {
                const AspectResult r = rule.Evaluate(std::fabs(lon[t] - lon[u]));
                // The grid leaves the last pair's outcome in the aspect cells.
                ch.AspectSep = r.distance;
                ch.AspectCode = r.code;
                const int code = r.code;
                if (code == kNoAspect) {
                    row += u"---  ";
                    continue;
                }
                ch.AspectFlags[code][u][t] = 1;
                AppendRight(row, c.chart.AspectAngles[code], "0", 3);
                row += u"  ";
                if (t != 12) {
                    const double folded = r.FoldedSep, exact = std::fabs(r.distance);
                    detail += u"  ";
                    AppendLeft(detail, name[t], 11);
                    AppendLeft(detail, name[u], 11);
                    AppendDegreesMinutes(detail, folded, 3);
                    detail += u"       ";
                    AppendDegreesMinutes(detail, exact, 4);
                    detail += crlf;
                }
            } else if (DeclinationsParallel(decl[t], decl[u], parallelOrb)) {
                row += SameDeclinationSide(decl[t], decl[u]) ? u" P   " : u" CP  ";
            } else {
                row += u"---  ";
            }
        }
        ch.OutLine = row;
        AddDataLine(c);
    }

    AddBlankDataLine(c);
    const char* legend[] = {
        "    0  = conjunction    60 = sextile          90 = square         120 = trine",
        "  180  = opposition      P = parallel         CP = contra-parallel",
        "",
        "   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx",
        "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile",
        "  144  = bi-quintile    51 = septile"};
    for (const char* line : legend) {
        ch.OutLine = QString::fromLatin1(line);
        AddDataLine(c);
    }
    AddBlankDataLine(c);
    AddBlankDataLine(c);
    ch.OutLine = detail;
    AddDataLine(c);
}

} // namespace zen
