#pragma once
// Cells of the chart-wheel subsystem that the chart driver and the entry
// windows also use: the update record of the wheel's stepping, the header
// lines and the ring work arrays.

#include <QString>
#include <QStringList>
#include <vector>

namespace zen {

struct WheelState {
    // Update mode: 1 while the wheel steps a stored natal moment.
    int UpdateMode = 0;
    int UpdateMonth = 0, UpdateDay = 0, UpdateYear = 0;
    float UpdateHour = 0, UpdateMinute = 0;
    int UpdatePM = 0;
    float UpdateZone = 0;
    int UpdateLonDeg = 0, UpdateLonMin = 0, UpdateLatDeg = 0, UpdateLatMin = 0;
    int UpdateWest = 0, UpdateSouth = 0;

    // The seven header lines (1..7) of the outer or only chart and of the inner chart.
    QStringList ChartHeader1, ChartHeader2;
    int WheelSwitched = 0;
    std::vector<double> RingLon, RingBody;

    // The cusp-label table (HCDATA.DAT, entries 0..120: five (x, y) points per
    // cusp) and the outer ring's glyph radius at each whole degree (RADIUS.DAT,
    // entries 0..360), read once at start-up.
    std::vector<int> CuspLabelPos = std::vector<int>(121, 0);
    std::vector<int> RadiusByDegree = std::vector<int>(361, 0);

    // The wheel window's radius value; recomputed by the window on every resize.
    int WheelStartScale = 287;
    // Chart type: 0 "&American", 1 "&European".
    int ChartStyle = 0;
    // The wheel window's place and size in twips (16-bit signed values).
    int WheelWindowTop = 620, WheelWindowLeft = 0, WheelWindowHeight = 5760, WheelWindowWidth = 5760;
};

} // namespace zen
