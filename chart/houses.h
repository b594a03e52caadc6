#pragma once
// House placements and the declinations of the chart's angles, run after
// every ephemeris run on the working chart.

namespace zen {
struct ChartContext;

// Writes into WorkHouseText, for every point 1..PointCount, a ten-character
// field: the house label of the house holding WorkLon(j) among WorkCusps
// (Midheaven-first order) followed by " HOUSE". A point on a cusp, or less
// than a tenth of an arc-second before it, is in the house the cusp begins.
void AssignHouses(ChartContext& c);

// WorkDecl of points 13, 14 and 15 (Part of Fortune or Black Moon, Ascendant,
// Midheaven) in degrees, from their ecliptic longitudes and Obliquity.
// Leaves the Midheaven's coordinates in LoopIndex, OuterLoopIndex, AngleIn.
void ComputeAngleDeclinations(ChartContext& c);

} // namespace zen
