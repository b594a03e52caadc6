/*
 * Sorts dial positions into twelve sectors and places one ring per call through the wheel's
 * placement engine, using the dial's own DialRing cells. PlaceDialRingBodies leads: it sets the
 * slots, loads the entries with their sector text, counts them per sector, then has the engine
 * place them and call the drawer. DialHasInnerRing and DialOuterPass choose the ring. The work
 * cells are shared by both rings and refilled for each pass.
 */
#include "dial90/dialplacement.h"

#include "chart/basic.h"
#include "context/context.h"
#include "wheels/placement.h"

#include <algorithm>
#include <span>

namespace zen {

namespace {

// Entries the dial's cells hold: the list length of the last computation,
// never more than a cell holds.
int HeldEntries(const DialState& d, std::size_t cellSize) {
    // Index 0 is unused, so a cell of 95 values holds 94 entries. The inner max keeps the upper
    // bound at 0 for an empty cell, since std::clamp requires it not to be below the lower one.
    return std::clamp(d.DialEntryCount, 0, std::max(0, static_cast<int>(cellSize) - 1));
}

// On a one-ring dial the pass counts as the outer one even if DialOuterPass still holds 0 from an
// earlier two-ring drawing.
bool OuterPass(const DialState& d) { return d.DialHasInnerRing == 0 || d.DialOuterPass == 1; }

} // namespace

void SetDialSectors(Context& c) {
    for (int k = 1; k <= 12; ++k)
        c.dial.DialWorkCusps[k] = 7.5 * (k - 1);
}

void AssignDialSectors(Context& c) {
    DialState& d = c.dial;
    const int n = HeldEntries(d, d.DialWorkLon.size());
    const QString& labels = c.chart.HouseLabels;
    const CuspArray& cusp = d.DialWorkCusps;
    QString text = Space(10 * n);
    for (int k = 1; k <= 12; ++k) {
        // Sector 12 ends at cusp 1. With cusps 82.5 and 0 it takes the wrapping test below, which
        // accepts everything from 82.5 up to 360.
        const double next = cusp[k == 12 ? 1 : k + 1];
        for (int i = 1; i <= n; ++i) {
            text.replace(10 * i - 6, 6, QStringLiteral(" HOUSE"));
            // The hair makes up for rounding just under a cusp: 7.49999 becomes about 7.500018 and
            // falls into the second sector. NaN fails every comparison, so its label stays blank.
            const double p = d.DialWorkLon[i] + kDialCuspHair;
            const bool inSector = cusp[k] > next
                                      ? ((cusp[k] <= p && p < 360) || (0 <= p && p < next))
                                      : (cusp[k] <= p && p < next);
            // The label is cut or padded to exactly 4 characters; any other length would shift the
            // 10-character fields of the entries after it.
            if (inSector)
                text.replace(10 * i - 10, 4,
                             Mid(labels, 4 * k - 3, 4).leftJustified(4, u' ', true));
        }
    }
    d.DialWorkHouseText = text;
}

void ComputeDialHouseSizes(Context& c) { ComputeHouseSizes(c.dial.DialRing, c.dial.DialCusps); }

int LoadDialRingBodies(Context& c) {
    DialState& d = c.dial;
    const bool outer = OuterPass(d);
    const std::vector<double>& ring = outer ? d.DialOuterPos : d.DialInnerPos;
    if (ring.empty()) {
        // Without this the engine would still hold the entries of the ring loaded before.
        d.DialRing.RingCount = 0;
        return std::max(0, d.DialEntryCount);
    }
    const int held = HeldEntries(d, ring.size());
    const int drawn = std::min(held, kDialDrawnEntries);
    if (outer) {
        // The natal sectors, restored at every drawing.
        d.DialWorkHouseText = d.DialNatalSectors;
    } else {
        // The inner ring's positions get their sectors at every drawing.
        d.DialWorkLon.assign(ring.begin(), ring.begin() + held + 1);
        // AssignDialSectors reads the work cells, so positions and cusps must be copied first. It
        // overwrites DialWorkHouseText, which is why the outer branch restores the natal text.
        d.DialWorkCusps = d.DialCusps;
        AssignDialSectors(c);
        d.DialRetro = d.DialInnerRetro;
    }
    const int leftOut = LoadRingEntries(d.DialRing, std::span<const double>(ring.data(), drawn + 1),
                                        drawn, d.DialWorkHouseText);
    // With 100 entries, 94 are loaded; if 2 of those were not computed, the result is 2 + 6 = 8.
    return leftOut + (d.DialEntryCount - drawn);
}

void CountDialHouseOccupants(Context& c) { CountHouseOccupants(c.dial.DialRing); }

void PlaceDialRingBodies(Context& c, const DialBodyDrawers& drawers) {
    DialState& d = c.dial;
    RingPlacement& e = d.DialRing;
    const bool outer = OuterPass(d);
    if (outer) {
        d.DialHiddenCount = 0;
        SetRingSlots(e, kDialOuterSlots, c.shell.OuterSlotStartAngles, c.shell.OuterSlotRadii);
        d.DialRetro = d.DialOuterRetro;
    } else {
        SetRingSlots(e, kDialInnerSlots, c.shell.InnerSlotStartAngles, c.shell.InnerSlotRadii);
    }
    const int leftOut = LoadDialRingBodies(c);
    // Counting needs the loaded entries and clears the slot cells, so it belongs between loading
    // and placing.
    CountDialHouseOccupants(c);

    RingPassOptions o;
    o.radiusByDegree = outer ? &c.wheel.RadiusByDegree : nullptr;
    o.nudge = AngleNudge::None;
    const int skipped = PlaceLoadedRing(e, o, [&] {
        const auto& draw = d.PrintingDial == 1 ? drawers.printBody : drawers.drawBody;
        if (draw)
            draw(c);
    });
    // If the natal pass leaves out 3 entries and the inner pass 2, the caption says 3 after the
    // first pass and 5 after the second.
    d.DialHiddenCount += leftOut + skipped;
    d.DialCaption =
        c.CaptionPrefix + QStringLiteral("Planets not displayed = ") + CStr(d.DialHiddenCount);
    if (drawers.setCaption)
        drawers.setCaption(c, d.DialCaption);
}

} // namespace zen
