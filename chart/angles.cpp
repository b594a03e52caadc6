#include "chart/angles.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"

#include <cmath>

namespace zen {

namespace {

// The ten-decimal pi the listings and wheels were laid out with.
constexpr double kPi = 3.1415926535;

// Whole degrees, sign and degree within the sign (shared by both splits).
void SplitWholeDegrees(ChartState& s) {
    const double w = Int(s.AngleIn);
    s.SignIndex = Int(w / 30) + 1;
    // Rounding before the whole part keeps 59 / 30 from giving 28 degrees.
    s.SignDegree = Int(Round2((w / 30 - Int(w / 30)) * 30));
}

} // namespace

void SplitLongitude(ChartContext& c) {
    ChartState& s = c.chart;
    SplitWholeDegrees(s);
    const double raw = (s.AngleIn - Int(s.AngleIn)) * 60;
    s.SignMinute = Int(raw + 0.5);
    // The degree never carries: a rounded 60 minutes is shown as 59.
    if (s.SignMinute >= 60)
        s.SignMinute = 59;
}

void SplitLongitudeSeconds(ChartContext& c) {
    ChartState& s = c.chart;
    SplitWholeDegrees(s);
    const double raw = (s.AngleIn - Int(s.AngleIn)) * 60;
    s.SignMinute = Int(raw);
    s.SignSecond = Int((raw - Int(raw)) * 60);
}

namespace {

// "15 TAU 30" from the sign cells a split left.
void PutDegreeSignMinute(const ChartState& s, TextBuilder& out) {
    out.Number(s.SignDegree, "00");
    out.Put(u' ');
    out.Put(FieldView(s.SignAbbrevs, 3, int(s.SignIndex)));
    out.Put(u' ');
    out.Number(s.SignMinute, "00");
}

} // namespace

void PutSignPosition(ChartContext& c, TextBuilder& out) {
    SplitLongitude(c);
    PutDegreeSignMinute(c.chart, out);
}

void PutSignPositionSeconds(ChartContext& c, TextBuilder& out) {
    SplitLongitudeSeconds(c);
    const ChartState& s = c.chart;
    PutDegreeSignMinute(s, out);
    out.Put(u"m ");
    out.Number(s.SignSecond, "00");
    out.Put(u's');
}

void AppendSignPosition(ChartContext& c) {
    TextBuilder out(c.chart.OutLine);
    PutSignPosition(c, out);
}

void AppendSignPositionSeconds(ChartContext& c) {
    TextBuilder out(c.chart.OutLine);
    PutSignPositionSeconds(c, out);
}

void SolsticePoint(ChartContext& c) {
    ChartState& s = c.chart;
    const double lon = s.AngleIn;
    SplitLongitude(c);
    const int sign = int(s.SignIndex);
    double v = lon;
    // Position within the sign; the second test ends the loop for values so
    // large that subtracting 30 no longer changes them.
    while (v >= 30 && v - 30 < v)
        v -= 30;
    // Cancer/Capricorn axis: 1..6 <-> 6..1 and 7..12 <-> 12..7;
    // Aries/Libra axis: 1..12 <-> 12..1.
    int mirrored;
    if (c.chart.Option(kOptionSolsticeAriesAxis) == 0)
        mirrored = sign <= 6 ? 7 - sign : 19 - sign;
    else
        mirrored = 13 - sign;
    s.SignIndex = mirrored;
    s.SolsticeLon = (mirrored - 1) * 30 + (30 - v);
    if (s.SolsticeLon == 360)
        s.SolsticeLon = 0;
}

void RectangularToPolar(ChartContext& c) {
    ChartState& s = c.chart;
    const double x = s.LoopIndex, y = s.OuterLoopIndex, z = s.AngleIn;
    s.PolarRadius = std::sqrt(x * x + y * y + z * z);
    const double r = std::sqrt(x * x + y * y);
    double a = 0;
    if (!(x == 0 && y == 0))
        a = 2 * RadiansToDegrees(std::atan(y / (std::fabs(x) + r)));

    if (r == 0)
        s.PolarLatitude = z > 0 ? 90 : (z < 0 ? -90 : 0);
    else
        s.PolarLatitude = RadiansToDegrees(std::atan(z / r));

    if (x == 0 && y == 0)
        s.PolarLongitude = 0;
    else if (x >= 0 && y >= 0)
        s.PolarLongitude = a;
    else if (x >= 0)
        s.PolarLongitude = a + 360;
    else
        s.PolarLongitude = 180 - a;
}

double SinDeg(double degrees) { return std::sin(kPi * degrees / 180); }

double CosDeg(double degrees) { return std::cos(kPi * degrees / 180); }

double DegreesToRadians(double degrees) { return kPi * degrees / 180; }

double RadiansToDegrees(double radians) { return 180 * radians / kPi; }

double NormalizeDegrees(double x) {
    double r;
    if (x >= 0)
        r = x - 360 * Int(x / 360);
    else
        r = 360 + (x - 360 * (1 + Int(x / 360)));
    // Rounding can leave the formulas a hair outside the range (-1e-20 gives
    // 360, a value just below 720 can give a tiny negative): bring it back.
    if (r < 0)
        r += 360;
    if (r >= 360)
        r -= 360;
    if (r < 0 || r >= 360)
        r = 0;
    return r;
}

double HmmToHours(double hmm) { return Int(hmm) + 100 * (hmm - Int(hmm)) / 60; }

double Round2(double x) { return Int(100 * x + 0.5) / 100; }

QString PadDegrees3(const QString& text) {
    const double v = Val(text);
    if (v >= 100)
        return text;
    if (v >= 10)
        return Space(1) + text;
    return Space(2) + text;
}

QString PadSigned4(const QString& text) {
    // "-0,5" reads as -0, which would otherwise be aligned like a positive 0.
    if (text.startsWith(QLatin1String("-0,")))
        return Space(2) + text;
    const double v = Val(text);
    if (v >= 100)
        return Space(1) + text;
    if (v >= 10)
        return Space(2) + text;
    if (v >= 0)
        return Space(3) + text;
    if (v > -10)
        return Space(2) + text;
    if (v > -100)
        return Space(1) + text;
    return text;
}

} // namespace zen
