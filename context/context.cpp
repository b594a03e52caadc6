/*
 * Resets the wheel's cells as a chart request proceeds: 79 zeroed ring entries, then eight empty
 * lines per header.
 */
#include "context/context.h"

namespace zen {

void Context::ChartRequestStarting() {
    wheel.RingLon.assign(79, 0.0);
    wheel.RingBody.assign(79, 0.0);
}

void Context::ChartsComputing() {
    wheel.ChartHeader1 = QStringList(QList<QString>(8));
    wheel.ChartHeader2 = QStringList(QList<QString>(8));
    wheel.WheelSwitched = 0;
}

} // namespace zen
