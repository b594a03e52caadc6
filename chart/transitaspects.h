#pragma once
// The transit aspect listings: every transit point against every natal point,
// and the transit points among themselves, with the orbs of NAT2TRAN.ORB. One
// line per aspect: the two point names, the aspect word and the signed
// distance from exact. The South Node is left out on both sides.

#include "chart/aspects.h"

#include <QString>

namespace zen {
struct ChartContext;

// Heading and one line per transit-to-natal aspect. A missing or unreadable
// NAT2TRAN.ORB is reported and nothing is written.
void ListTransitToNatalAspects(ChartContext& c);
// Heading and one line per aspect among the transit points.
void ListTransitAspects(ChartContext& c);

// Tests the pair of points `first` and `second` whose longitudes differ by
// AspectDiff = lon1 - lon2 with TransitOrbs and writes its line when an aspect
// holds. Gives the code, the folded separation and, as the distance, the
// printed value (signed by SignedAspectDistance when an aspect holds).
AspectResult TestAndWriteAspect(ChartContext& c, int first, int second, double AspectDiff);

// The printed distance: -e when the first point lies ahead of the second by
// less than half a circle (AspectDiff <= -180 or 0 <= AspectDiff < 180), else +e.
double SignedAspectDistance(double AspectDiff, double distance);

// One aspect line: 2 blanks, first 8 characters of the first point's name
// field, 4 blanks, the aspect word in 10 characters, 4 blanks, first 8
// characters of the second point's field, the value laid out by `pattern`
// ("0.00", "0.0") after 5 blanks (4 when it prints a minus sign), " degrees".
QString AspectLineText(const ChartContext& c, int first, int second, int code, double value,
                       const QString& pattern);

} // namespace zen
