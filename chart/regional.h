#pragma once
// The regional date order and clock of the user, read once at start-up into
// RegionalDateOrder (0 month/day/year, 1 day/month/year, 2 year/month/day)
// and RegionalTimeFormat (1: the clock text is on the 24-hour clock).

namespace zen {
struct ChartContext;

// Sets RegionalDateOrder and RegionalTimeFormat from ChartContext::regional when
// it is set, else from the user's locale. A value that does not fit a 16-bit
// cell is taken as 0. Reports nothing.
void ReadRegionalFormats(ChartContext& c);

} // namespace zen
