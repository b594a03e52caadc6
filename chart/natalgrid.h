#pragma once
// The natal aspect grid: all 16 points in traditional order (the Moon second)
// with the longitude aspects above the diagonal, the parallels and
// contra-parallels of declination below it, a legend, and a list of every
// longitude aspect with its separation and distance from exact. Lists the
// chart in WorkLon / WorkDecl with the orbs of NATAL.ORB and records each
// aspect found in AspectFlags for the natal report.

namespace zen {
struct ChartContext;

// Writes the grid into the data line buffer (the caller opens and shows the
// page). A missing or unreadable NATAL.ORB is reported and nothing is written.
void ListNatalAspects(ChartContext& c);

} // namespace zen
