#include "chart/cosmicstate.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/optionnumbers.h"

#include <algorithm>
#include <cmath>

namespace zen {

namespace {

// Rulers by sign 1 (Aries) .. 12 (Pisces), as chart points; 0 is no ruler.
constexpr int kDomicile[13] = {0,      kMars, kVenus,   kMercury, kMoon,   kSun,    kMercury,
                               kVenus, kMars, kJupiter, kSaturn,  kSaturn, kJupiter};
constexpr int kExaltation[13] = {0,       kSun, kMoon, 0,     kJupiter, 0,     kMercury,
                                 kSaturn, 0,    0,     kMars, 0,        kVenus};
constexpr int kTriplicityDay[13] = {0,       kSun,  kVenus, kSaturn, kMars,   kSun, kVenus,
                                    kSaturn, kMars, kSun,   kVenus,  kSaturn, kMars};
constexpr int kTriplicityNight[13] = {0,        kJupiter, kMoon,    kMercury, kMars,
                                      kJupiter, kMoon,    kMercury, kMars,    kJupiter,
                                      kMoon,    kMercury, kMars};

// The five terms of each sign: ruler and the degree within the sign where the
// term ends (exclusive).
struct Term {
    int ruler;
    int end;
};
constexpr Term kTerms[13][5] = {
    {},
    {{kJupiter, 6}, {kVenus, 14}, {kMercury, 21}, {kMars, 26}, {kSaturn, 30}},
    {{kVenus, 8}, {kMercury, 15}, {kJupiter, 22}, {kSaturn, 26}, {kMars, 30}},
    {{kMercury, 7}, {kJupiter, 14}, {kVenus, 21}, {kSaturn, 25}, {kMars, 30}},
    {{kMars, 6}, {kJupiter, 13}, {kMercury, 20}, {kVenus, 27}, {kSaturn, 30}},
    {{kSaturn, 6}, {kMercury, 13}, {kVenus, 19}, {kJupiter, 25}, {kMars, 30}},
    {{kMercury, 7}, {kVenus, 13}, {kJupiter, 18}, {kSaturn, 24}, {kMars, 30}},
    {{kSaturn, 6}, {kVenus, 11}, {kJupiter, 19}, {kMercury, 24}, {kMars, 30}},
    {{kMars, 6}, {kJupiter, 14}, {kVenus, 21}, {kMercury, 27}, {kSaturn, 30}},
    {{kJupiter, 8}, {kVenus, 14}, {kMercury, 19}, {kSaturn, 25}, {kMars, 30}},
    {{kVenus, 6}, {kMercury, 12}, {kJupiter, 19}, {kMars, 25}, {kSaturn, 30}},
    {{kSaturn, 6}, {kMercury, 12}, {kVenus, 20}, {kJupiter, 25}, {kMars, 30}},
    {{kVenus, 8}, {kJupiter, 14}, {kMercury, 20}, {kMars, 26}, {kSaturn, 30}},
};

// Face rulers of the seven ten-degree steps of each 70-degree cycle.
constexpr int kFaces[7] = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};

// The sign each classical planet is exalted in, by chart point.
constexpr int ExaltationSign(int point) {
    switch (point) {
    case kSun: return 1;
    case kMoon: return 2;
    case kMercury: return 6;
    case kVenus: return 12;
    case kMars: return 10;
    case kJupiter: return 4;
    case kSaturn: return 7;
    default: return 0;
    }
}

// Mean daily motion in degrees per day.
double SpeedThreshold(int point) {
    switch (point) {
    case kMars: return 0.524344;
    case kJupiter: return 0.083251;
    case kSaturn: return 0.033697;
    case kMoon: return 13.176541;
    default: return 0.9856103; // Sun, Mercury, Venus
    }
}

// Detriment and fall ranges in absolute longitude, [from, to).
bool InDetriment(int point, double L) {
    switch (point) {
    case kSun: return L >= 300 && L < 330;
    case kMoon: return L >= 270 && L < 300;
    case kMercury: return (L >= 240 && L < 270) || (L >= 330 && L < 360);
    case kVenus: return (L >= 0 && L < 30) || (L >= 210 && L < 240);
    case kMars: return (L >= 30 && L < 60) || (L >= 180 && L < 210);
    case kJupiter: return (L >= 60 && L < 90) || (L >= 150 && L < 180);
    case kSaturn: return L >= 90 && L < 150;
    default: return false;
    }
}

bool InFall(int point, double L) {
    switch (point) {
    case kSun: return L >= 180 && L < 210;
    case kMoon: return L >= 210 && L < 240;
    case kMercury: return L >= 330 && L < 360;
    case kVenus: return L >= 150 && L < 180;
    case kMars: return L >= 90 && L < 120;
    case kJupiter: return L >= 270 && L < 300;
    case kSaturn: return L >= 0 && L < 30;
    default: return false;
    }
}

// The classical planets in row order, and in list order (the Moon last).
constexpr int kRowOrder[7] = {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn};
constexpr int kListOrder[7] = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon};

// Longitudes are kept in 0 <= L < 360 by the chart driver; reducing them again
// leaves such values unchanged and keeps every table index in range.
double Lon(const Context& c, int point) { return NormalizeDegrees(c.chart.NatalLon[point]); }

// Sign 1 (Aries) .. 12 (Pisces) of a longitude.
int SignOf(double L) { return int(Int(L / 30)) + 1; }

int TermRuler(double L) {
    const int s = SignOf(L);
    const double start = 30.0 * (s - 1);
    for (const Term& t : kTerms[s])
        if (L < start + t.end)
            return t.ruler;
    return kTerms[s][4].ruler;
}

int FaceRuler(double L) {
    double r = L;
    while (r >= 70)
        r -= 70;
    return kFaces[std::min(6, int(Int(r / 10)))];
}

// Whether `ruler` rules the sign, counting Uranus, Neptune and Pluto as the
// rulers of Aquarius, Pisces and Scorpio.
bool RulesSignModern(int ruler, int sign) {
    switch (ruler) {
    case kUranus: return sign == 11;
    case kNeptune: return sign == 12;
    case kPluto: return sign == 8;
    default: return kDomicile[sign] == ruler;
    }
}

int ModernRuler(int sign) {
    switch (sign) {
    case 8: return kPluto;
    case 11: return kUranus;
    case 12: return kNeptune;
    default: return 0;
    }
}

void AddDignity(Context& c, int point) {
    ChartState& s = c.chart;
    s.OutLine += c.shell.PointNamesPadded[point] + QStringLiteral(" ");
    if (s.LoopIndex == point) {
        s.DignityFlag[point] = 1;
        s.DignityScore[point] += s.DignityPoints;
    }
}

void CallDignity(Context& c, int point) {
    switch (point) {
    case kSun: AddDignitySun(c); break;
    case kMoon: AddDignityMoon(c); break;
    case kMercury: AddDignityMercury(c); break;
    case kVenus: AddDignityVenus(c); break;
    case kMars: AddDignityMars(c); break;
    case kJupiter: AddDignityJupiter(c); break;
    case kSaturn: AddDignitySaturn(c); break;
    default: c.chart.OutLine += QStringLiteral(" ---      "); break;
    }
}

// Day chart: the Sun's house (first two characters of its house text) above 6.
bool IsDayChart(const Context& c) { return Val(Left(c.chart.NatalHouseText, 2)) > 6; }

// One table row for the planet in LoopIndex, with its motion and orientation
// points.
void BuildRow(Context& c) {
    ChartState& s = c.chart;
    const int p = int(s.LoopIndex);
    const double L = Lon(c, p);
    auto option = [&](int k) { s.DignityScore[p] += s.Option(k); };

    s.OutLine = Space(2) + c.shell.PointNamesPadded[p] + Space(1);
    const int sign = SignOf(L);
    s.DignityPoints = 5;
    CallDignity(c, kDomicile[sign]);
    s.DignityPoints = 4;
    CallDignity(c, kExaltation[sign]);
    s.DignityPoints = 3;
    CallDignity(c, IsDayChart(c) ? kTriplicityDay[sign] : kTriplicityNight[sign]);
    s.DignityPoints = 2;
    CallDignity(c, TermRuler(L));
    s.DignityPoints = 1;
    CallDignity(c, FaceRuler(L));

    const double a = std::fabs(s.NatalSpeed[p]);
    const double threshold = SpeedThreshold(p);
    QString word;
    if (a < 0.00833333)
        word = QStringLiteral("stat");
    else if (a > threshold)
        word = QStringLiteral("FAST");
    else if (a < threshold)
        word = QStringLiteral("SLOW");
    else
        word = QStringLiteral("AVG.");
    // A retrograde text shorter than the point list reads as direct.
    QString retro = Mid(s.NatalRetro, p, 1);
    if (retro.isEmpty())
        retro = Space(1);
    s.OutLine += word + Space(1) + retro;

    const double degrees = Int(a);
    const double minutes = std::min(59.0, Int((a - degrees) * 60 + 0.5));
    s.OutLine += Space(p == kMoon ? 3 : 4) + Format(degrees, QStringLiteral("0")) +
                 QStringLiteral("d ") + Format(minutes, QStringLiteral("00")) + QStringLiteral("m");

    if (retro == QLatin1String("R")) {
        option(kOptionRetrograde);
    } else {
        if (p > 1 && p < 10)
            option(kOptionDirect);
        if (word == QLatin1String("FAST"))
            option(kOptionFast);
        if (word == QLatin1String("SLOW") || word == QLatin1String("stat"))
            option(kOptionSlow);
    }

    if (p == kSun) {
        AddStateLine(c);
        return;
    }
    double d = Lon(c, kSun) - L;
    if (d < 0)
        d += 360;
    const bool occidental = d > 180;
    AddStateLine(c);
    switch (p) {
    case kMercury:
    case kVenus:
        option(occidental ? kOptionMercuryVenusOccidental : kOptionMercuryVenusOriental);
        break;
    case kMars:
    case kJupiter:
    case kSaturn:
        option(occidental ? kOptionMarsJupiterSaturnOccidental : kOptionMarsJupiterSaturnOriental);
        break;
    case kMoon: option(occidental ? kOptionMoonOccidental : kOptionMoonOriental); break;
    default: break;
    }
}

// The pair text "A-B   " of a reception; the first pair of a pass starts the
// pass's line with its heading.
void AppendPair(Context& c, bool& started, const QString& heading, int a, int b) {
    ChartState& s = c.chart;
    if (!started) {
        s.OutLine = Space(2) + heading;
        started = true;
    }
    s.OutLine += c.shell.PointNames[a] + QStringLiteral("-") + c.shell.PointNames[b] + Space(3);
}

void Receptions(Context& c) {
    ChartState& s = c.chart;
    const QString bySign = QStringLiteral("Mutual Reception (by sign) - ");

    // Mutual reception by traditional domicile: 5 points each.
    bool started = false;
    for (int a : kListOrder) {
        s.OuterLoopIndex = a;
        const int b = kDomicile[SignOf(Lon(c, a))];
        s.LoopIndex = b;
        if (b > a && kDomicile[SignOf(Lon(c, b))] == a) {
            AppendPair(c, started, bySign, a, b);
            s.DignityScore[a] += 5;
            s.DignityScore[b] += 5;
        }
    }
    if (started)
        AddStateLine(c);

    // Mutual reception through a modern ruler: no points.
    started = false;
    for (int a = 1; a <= 10; ++a) {
        s.OuterLoopIndex = a;
        const int b = ModernRuler(SignOf(Lon(c, a)));
        s.LoopIndex = b;
        if (b > a && RulesSignModern(a, SignOf(Lon(c, b))))
            AppendPair(c, started, bySign, a, b);
    }
    if (started)
        AddStateLine(c);

    // Mutual reception by exaltation: 4 points each.
    started = false;
    for (int a : kListOrder) {
        s.OuterLoopIndex = a;
        const int b = kExaltation[SignOf(Lon(c, a))];
        s.LoopIndex = b;
        if (b != 0 && b > a && SignOf(Lon(c, b)) == ExaltationSign(a)) {
            AppendPair(c, started, QStringLiteral("Mutual Reception (by exaltation) - "), a, b);
            s.DignityScore[a] += 4;
            s.DignityScore[b] += 4;
        }
    }
    if (started)
        AddStateLine(c);

    // Mixed reception, a's exaltation ruler in a's domicile: no points.
    started = false;
    for (int a : kListOrder) {
        s.OuterLoopIndex = a;
        const int b = kExaltation[SignOf(Lon(c, a))];
        s.LoopIndex = b;
        if (b != 0 && b != a && kDomicile[SignOf(Lon(c, b))] == a)
            AppendPair(c, started, QStringLiteral("Mixed Reception (sign/exaltation) - "), a, b);
    }
    if (started)
        AddStateLine(c);
}

// The peregrine, detriment or fall list line.
void ListLine(Context& c, const QString& heading, bool (*in)(int, double), double points) {
    ChartState& s = c.chart;
    s.OutLine = Space(2) + heading;
    for (int p : kRowOrder) {
        if (in(p, Lon(c, p))) {
            s.OutLine += c.shell.PointNames[p] + Space(1);
            s.DignityScore[p] += points;
        }
    }
    AddStateLine(c);
}

} // namespace

void AddStateLine(Context& c) {
    ChartState& s = c.chart;
    while (s.StateLines.size() <= s.StateLineCount)
        s.StateLines.append(QString());
    s.StateLines[s.StateLineCount] = s.OutLine;
    ++s.StateLineCount;
    while (s.StateLines.size() <= s.StateLineCount)
        s.StateLines.append(QString());
}

void AddBlankStateLine(Context& c) {
    c.chart.OutLine = QString();
    AddStateLine(c);
}

void AddDignitySun(Context& c) { AddDignity(c, kSun); }
void AddDignityMoon(Context& c) { AddDignity(c, kMoon); }
void AddDignityMercury(Context& c) { AddDignity(c, kMercury); }
void AddDignityVenus(Context& c) { AddDignity(c, kVenus); }
void AddDignityMars(Context& c) { AddDignity(c, kMars); }
void AddDignityJupiter(Context& c) { AddDignity(c, kJupiter); }
void AddDignitySaturn(Context& c) { AddDignity(c, kSaturn); }

void BuildCosmicState(Context& c) {
    ChartState& s = c.chart;
    HourglassGuard hourglass(c);

    s.DignityScore.fill(0);
    s.DignityFlag.fill(0);
    s.StateLines = QStringList{QString(), QString()};
    s.StateLineCount = 0;
    AddBlankDataLine(c);

    s.OutLine = QStringLiteral("  Planet    Sign      Exlt.     Trip.     Term      Face      "
                               "Speed      Rate   Strength");
    AddStateLine(c);
    s.OutLine = QStringLiteral("  ------    ----      -----     -----     ----      ----      "
                               "-----      ----   --------");
    AddStateLine(c);

    for (int p : kRowOrder) {
        s.LoopIndex = p;
        BuildRow(c);
    }
    AddBlankStateLine(c);

    // Peregrine: no ruler cell of the planet's row names the planet itself.
    s.OutLine = QStringLiteral("  Peregrine - ");
    for (int p : kListOrder) {
        if (s.DignityFlag[p] == 0) {
            s.OutLine += c.shell.PointNames[p] + Space(1);
            s.DignityScore[p] += s.Option(kOptionPeregrine);
        }
    }
    AddStateLine(c);
    ListLine(c, QStringLiteral("Detriment - "), InDetriment, -5);
    ListLine(c, QStringLiteral("Fall - "), InFall, -4);
    Receptions(c);

    // Copy-out: the planet rows (stored lines 2 to 8) get their strength.
    for (s.LoopIndex = 0; s.LoopIndex < s.StateLineCount; ++s.LoopIndex) {
        const int i = int(s.LoopIndex);
        s.OutLine = s.StateLines[i];
        if (i >= 2 && i <= 8) {
            const int p = kRowOrder[i - 2];
            s.OutLine += Space(3) + PadSigned4(Format(s.DignityScore[p], QStringLiteral("##0")));
        }
        AddDataLine(c);
    }
}

} // namespace zen
