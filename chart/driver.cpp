#include "chart/driver.h"

#include "chart/context.h"

namespace zen {

void CalculateCharts(Context&) {}

} // namespace zen
