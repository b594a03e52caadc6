#pragma once
// Angle and position-text routines. The longitude routines work on the shared
// cells AngleIn, SignIndex, SignDegree, SignMinute, SignSecond, SolsticeLon;
// the numeric routines take and return degrees (or radians where named).

#include <QString>

namespace zen {
struct ChartContext;
class TextBuilder;

void SplitLongitude(ChartContext& c);
void SplitLongitudeSeconds(ChartContext& c);
void AppendSignPosition(ChartContext& c);        // "15 TAU 30" appended to OutLine
void AppendSignPositionSeconds(ChartContext& c); // "03 LEO 27m 21s" appended to OutLine
// The same texts written to `out` (which writes into OutLine or another line).
void PutSignPosition(ChartContext& c, TextBuilder& out);
void PutSignPositionSeconds(ChartContext& c, TextBuilder& out);
void SolsticePoint(ChartContext& c); // AngleIn mirrored; axis by option 167
// x in LoopIndex, y in OuterLoopIndex, z in AngleIn.
void RectangularToPolar(ChartContext& c);

double SinDeg(double degrees);
double CosDeg(double degrees);
double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);
double NormalizeDegrees(double degrees); // 0 <= result < 360
double HmmToHours(double hmm);           // 10.30 -> 10.5
double Round2(double x);

// Leading blanks that right-align a number's text (see the listings).
QString PadDegrees3(const QString& text);
QString PadSigned4(const QString& text);

} // namespace zen
