#pragma once
// The chart driver: checks and reads the entry windows (or the wheel's update
// record), computes the natal and the transit or second-person chart, stores
// both and shows the default listing.

namespace zen {
struct Context;

void CalculateCharts(Context& c);

} // namespace zen
