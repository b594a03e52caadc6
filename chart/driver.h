#pragma once
// The chart driver: checks and reads the entry windows (or the wheel's update
// record), computes the natal and the transit or second-person chart, stores
// both and shows the default listing.

namespace zen {
struct ChartContext;

void CalculateCharts(ChartContext& c);

// A fresh request from the natal window's OK or a house-system change: closes
// the time-zone list and the tip of the day, empties the data line buffer and
// computes.
void CalculateNewRequest(ChartContext& c);

} // namespace zen
