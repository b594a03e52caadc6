#pragma once
// The two-person aspect listings: the first person's chart is the natal set,
// the second person's the transit set. The aspect list takes its orbs from
// SYNASTRY.ORB, the longitude grid from options 55 to 58, the parallels grid
// a fixed orb of 1 degree. Each only adds lines to the data line buffer.

namespace zen {
struct ChartContext;

// Reads SYNASTRY.ORB into TransitOrbs and writes one line per aspect between
// the two charts (nodes and point 13 left out on both sides). A missing or
// unreadable file is reported and stops the list.
void ListSynastryAspects(ChartContext& c);
// The title lines, the 16 x 16 longitude grid and its legend.
void ListSynastryGrid(ChartContext& c);
// The 16 x 16 grid of parallels and contra-parallels.
void ListSynastryParallels(ChartContext& c);

} // namespace zen
