/*
 * Takes date order and clock format from the context's own source or the system's, narrowing both
 * to 16 bits.
 */
#include "chart/regional.h"

#include "chart/context.h"
#include "platform/regional.h"

#include <limits>

namespace zen {

namespace {

short To16(int value) {
    // 32768 becomes 0 here, where a plain cast would give -32768.
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        return 0;
    return short(value);
}

} // namespace

void ReadRegionalFormats(ChartContext& c) {
    c.chart.RegionalDateOrder = 0;
    c.chart.RegionalTimeFormat = 0;
    const RegionalSource source = c.regional ? c.regional() : SystemRegionalSource();
    c.chart.RegionalDateOrder = To16(source.iDate);
    c.chart.RegionalTimeFormat = To16(source.iTime);
}

} // namespace zen
