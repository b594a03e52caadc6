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

// Writes at the end of a string through a pointer: room is made once, and
// what was not used is cut off again at the end.
class Tail {
public:
    Tail(QString& out, qsizetype room) : out_(out), at_(out.size()) {
        out.resize(at_ + room);
        begin_ = p_ = reinterpret_cast<char16_t*>(out.data()) + at_;
    }
    ~Tail() { Finish(); }
    Tail(const Tail&) = delete;
    Tail& operator=(const Tail&) = delete;

    // Cuts off the room not used; nothing may be written after it.
    void Finish() {
        if (begin_)
            out_.resize(at_ + (p_ - begin_));
        begin_ = p_ = nullptr;
    }

    void Put(QStringView text) { p_ = std::copy(text.utf16(), text.utf16() + text.size(), p_); }
    void Blanks(qsizetype n) {
        if (n > 0)
            p_ = std::fill_n(p_, n, u' ');
    }
    // `text` with blanks after it up to `width` characters.
    void Left(QStringView text, qsizetype width) {
        Put(text);
        Blanks(width - text.size());
    }
    // The whole number v as Format lays it out on "0" (minDigits 1) or "00"
    // (minDigits 2), with blanks before it up to `width` characters; at most
    // max(width, 21) characters.
    void Whole(long long v, int minDigits, int width) {
        char16_t digits[24];
        qsizetype n = 0;
        unsigned long long m = v < 0 ? 0ull - static_cast<unsigned long long>(v) : v;
        do {
            digits[n++] = char16_t(u'0' + m % 10);
            m /= 10;
        } while (m != 0);
        while (n < minDigits)
            digits[n++] = u'0';
        Blanks(width - n - (v < 0 ? 1 : 0));
        if (v < 0)
            *p_++ = u'-';
        while (n > 0)
            *p_++ = digits[--n];
    }
    // "ddd" "d" " " "mm" "m" of a finite x below 10^15: whole degrees
    // right-aligned in `width`, minutes rounded (a half upward) and at most
    // 59; at most max(width, 21) + 25 characters.
    void DegreesMinutes(double x, int width) {
        const double whole = Fix(x);
        const double minutes = std::min(Int((x - whole) * 60 + 0.5), 59.0);
        Whole(static_cast<long long>(whole), 1, width);
        Put(u"d ");
        Whole(static_cast<long long>(minutes), 2, 0);
        *p_++ = u'm';
    }

private:
    QString& out_;
    qsizetype at_;
    char16_t* begin_;
    char16_t* p_;
};

// The longest DegreesMinutes text of the given width.
constexpr qsizetype DegreesMinutesRoom(int width) { return std::max(width, 21) + 25; }

// Appends "ddd" "d" " " "mm" "m" as Tail::DegreesMinutes lays it out, also
// for values beyond it (not a number, or too large for a whole number).
void AppendDegreesMinutes(QString& out, double x, int width) {
    if (std::fabs(x) < 1e15) {
        Tail(out, DegreesMinutesRoom(width)).DegreesMinutes(x, width);
        return;
    }
    const double whole = Fix(x);
    const double minutes = std::min(Int((x - whole) * 60 + 0.5), 59.0);
    const qsizetype at = out.size();
    AppendFormat(out, whole, "0");
    const qsizetype length = out.size() - at;
    if (length < width)
        out.insert(at, QString(width - length, u' '));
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
    for (int t = 1; t <= n; ++t) {
        const QString label = RowLabel(c, t, blackMoon);
        QString row;
        // One cell is at most 23 characters (an aspect angle of 21).
        Tail out(row, label.size() + 23 * qsizetype(n));
        out.Put(label);
        for (int u = n; u >= 1; --u) {
            ch.OuterLoopIndex = t;
            ch.LoopIndex = u;
            if (u == t) {
                out.Put(u"***  ");
            } else if (!IsComputed(lon[t]) || !IsComputed(lon[u]) || !IsComputed(decl[t]) ||
                       !IsComputed(decl[u])) {
                // A point that was not computed has no aspects and no parallels.
                out.Put(u"---  ");
            } else if (u > t) {
                const AspectResult r =
                    EvaluateAspect(ch.NatalOrbs, kNatalAspectOrder, std::fabs(lon[t] - lon[u]));
                // The grid leaves the last pair's outcome in the aspect cells.
                ch.AspectSep = r.distance;
                ch.AspectCode = r.code;
                const int code = r.code;
                if (code == kNoAspect) {
                    out.Put(u"---  ");
                    continue;
                }
                ch.AspectFlags[code][u][t] = 1;
                out.Whole(c.chart.AspectAngles[code], 1, 3);
                out.Put(u"  ");
                if (t != 12) {
                    const double folded = r.folded, exact = std::fabs(r.distance);
                    if (std::fabs(folded) < 1e15 && exact < 1e15) {
                        Tail line(detail, 2 + std::max<qsizetype>(11, name[t].size()) +
                                              std::max<qsizetype>(11, name[u].size()) +
                                              DegreesMinutesRoom(3) + 7 + DegreesMinutesRoom(4) +
                                              2);
                        line.Put(u"  ");
                        line.Left(name[t], 11);
                        line.Left(name[u], 11);
                        line.DegreesMinutes(folded, 3);
                        line.Put(u"       ");
                        line.DegreesMinutes(exact, 4);
                        line.Put(u"\r\n");
                    } else {
                        detail += u"  ";
                        detail += name[t];
                        detail += QString(std::max<qsizetype>(0, 11 - name[t].size()), u' ');
                        detail += name[u];
                        detail += QString(std::max<qsizetype>(0, 11 - name[u].size()), u' ');
                        AppendDegreesMinutes(detail, folded, 3);
                        detail += u"       ";
                        AppendDegreesMinutes(detail, exact, 4);
                        detail += crlf;
                    }
                }
            } else if (DeclinationsParallel(decl[t], decl[u], parallelOrb)) {
                out.Put(SameDeclinationSide(decl[t], decl[u]) ? u" P   " : u" CP  ");
            } else {
                out.Put(u"---  ");
            }
        }
        out.Finish();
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
