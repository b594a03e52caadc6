#include "wheels/placement.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/houses.h"
#include "context/context.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zen {

namespace {

// A longitude less than this below a cusp belongs to the house the cusp
// begins (the house assignment's tenth of an arc-second).
constexpr double kCuspHair = 1.0 / 36000;

// The body codes that give way in an over-full house: the South Node and the
// Part of Fortune (or Black Moon) on the wheel, list entries 12 and 13 on the dial.
bool GivesWayWhenCrowded(int body) { return body == 12 || body == 13; }

void GrowTo(std::vector<double>& v, int size) {
    if (static_cast<int>(v.size()) < size)
        v.resize(size, 0.0);
}

// Radius at a glyph angle: the table's entry at the angle rounded to a whole
// degree, halves to even (359.5 and more give entry 360). An angle that is not
// a number names no entry and gives 0.
double RadiusAt(const std::vector<int>& table, double angle) {
    if (!std::isfinite(angle))
        return 0;
    const int d = static_cast<int>(std::clamp(CInt(angle), 0.0, 360.0));
    return d < static_cast<int>(table.size()) ? table[d] : 0;
}

} // namespace

int CuspIndexOfHouse(int h) { return h <= 9 ? h + 3 : h - 9; }
int NextCuspIndexOfHouse(int h) { return h <= 8 ? h + 4 : h - 8; }

int HouseNumberOf(const QString& houseText, int body) {
    const double h = Val(Mid(houseText, 10 * body - 9, 2));
    return (h >= 1 && h <= 12 && h == std::floor(h)) ? static_cast<int>(h) : 0;
}

double DisplayAngleNudge(AngleNudge ring, double a) {
    switch (ring) {
    case AngleNudge::OuterRing:
        if (45 <= a && a <= 95)
            return -1;
        if (95 < a && a <= 130)
            return -2;
        if (130 < a && a <= 150)
            return -1;
        if (180 <= a && a <= 210)
            return 2;
        if (210 < a && a <= 240)
            return 3;
        if (240 < a && a <= 270)
            return 2;
        if (270 < a && a <= 280)
            return 1;
        if (330 <= a && a <= 360)
            return -2;
        return 0;
    case AngleNudge::InnerRing:
        if (45 <= a && a <= 135)
            return -1;
        if (185 <= a && a <= 270)
            return 3;
        if (330 <= a && a <= 360)
            return -2;
        return 0;
    case AngleNudge::None: break;
    }
    return 0;
}

void SetRingSlots(RingPlacement& e, RingSlots layout, const std::array<int, 13>& startAngles,
                  const std::array<int, 13>& radii) {
    e.SlotsPerHouse = layout.slotsPerHouse;
    e.SlotPitch = layout.slotPitch;
    e.RingSlotStartAngles = startAngles;
    e.RingSlotRadii = radii;
}

void ComputeHouseSizes(RingPlacement& e, const CuspArray& cusps) {
    for (int i = 1; i <= 12; ++i)
        e.HouseCusp[i] = cusps[i];
    for (int i = 1; i <= 12; ++i) {
        const int next = i == 12 ? 1 : i + 1;
        e.HouseSize[i] = NormalizeDegrees(e.HouseCusp[next] - e.HouseCusp[i]);
        // The dial's sectors 0, 7.5 .. 82.5 give 277.5 for the twelfth.
        if (e.HouseSize[i] == 277.5)
            e.HouseSize[i] = 7.5;
    }
}

int LoadRingEntries(RingPlacement& e, std::span<const double> lon, int count,
                    const QString& houseText) {
    count = std::max(0, std::min(count, static_cast<int>(lon.size()) - 1));
    GrowTo(e.RingLon, count + 1);
    GrowTo(e.RingBody, count + 1);
    GrowTo(e.RingHouse, count + 1);
    e.BodyPlaced.assign(std::max<std::size_t>(e.BodyPlaced.size(), count + 1), 0);

    int n = 0, leftOut = 0;
    for (int i = 1; i <= count; ++i) {
        const int h = HouseNumberOf(houseText, i);
        if (h == 0 || !std::isfinite(lon[i])) {
            ++leftOut;
            continue;
        }
        ++n;
        e.RingLon[n] = lon[i];
        e.RingBody[n] = i;
        e.RingHouse[n] = h;
    }
    e.RingCount = n;

    // Largest first by exchange; equal longitudes are never exchanged, which
    // fixes the order of ties.
    for (int j = 1; j <= n - 1; ++j)
        for (int i = j + 1; i <= n; ++i)
            if (e.RingLon[i] > e.RingLon[j]) {
                std::swap(e.RingLon[i], e.RingLon[j]);
                std::swap(e.RingBody[i], e.RingBody[j]);
                std::swap(e.RingHouse[i], e.RingHouse[j]);
            }
    return leftOut;
}

void CountHouseOccupants(RingPlacement& e) {
    const int n = e.RingCount;
    e.HouseCount.fill(0);
    for (int i = 1; i <= n; ++i)
        e.HouseCount[static_cast<int>(e.RingHouse[i])] += 1;

    // The walk runs from the end of the list. When the first and the last
    // entry share a house, that house spans 0 Aries: its bodies just past 0
    // move to the front, so the walk meets them right after the same house's
    // bodies below 360. A list of one house is left as sorted.
    bool oneHouse = true;
    for (int i = 2; i <= n; ++i)
        oneHouse = oneHouse && e.RingHouse[i] == e.RingHouse[1];
    if (!oneHouse)
        while (e.RingHouse[n] == e.RingHouse[1]) {
            std::rotate(e.RingLon.begin() + 1, e.RingLon.begin() + n, e.RingLon.begin() + n + 1);
            std::rotate(e.RingBody.begin() + 1, e.RingBody.begin() + n, e.RingBody.begin() + n + 1);
            std::rotate(e.RingHouse.begin() + 1, e.RingHouse.begin() + n,
                        e.RingHouse.begin() + n + 1);
        }

    e.CurrentHouse = 0;
    e.SlotTaken.fill(0);
}

int PlaceLoadedRing(RingPlacement& e, const RingPassOptions& o,
                    const std::function<void()>& drawBody) {
    const int S = e.SlotsPerHouse;
    const double pitch = e.SlotPitch;
    double PrevGlyphAngle = -100; // true-cusp layout: the glyph placed before
    int skipped = 0;

    for (int idx = e.RingCount; idx >= 1; --idx) {
        e.LoopIndex = idx;
        const double previousHouse = e.CurrentHouse;
        const int h = static_cast<int>(e.RingHouse[idx]);
        e.CurrentHouse = h;
        if (h != previousHouse)
            e.HouseOrdinal = 1;

        const int body = static_cast<int>(e.RingBody[idx]);
        const int C = static_cast<int>(e.HouseCount[h]);
        if (C > S && GivesWayWhenCrowded(body)) {
            ++skipped;
            continue;
        }

        // Offset from the house's cusp; a body a hair below its cusp counts
        // in the house and gets offset 0.
        const int x = CuspIndexOfHouse(h);
        double offset = NormalizeDegrees(NormalizeDegrees(e.RingLon[idx] - e.HouseCusp[x]));
        if (offset >= 360 - kCuspHair && offset <= 360 + kCuspHair)
            offset = 0;
        e.CuspOffset = offset;
        // A slot inside the house even when the house field and the cusps
        // disagree (a house text of another chart, a house of size 0).
        double q = S * offset / e.HouseSize[x];
        if (!(q >= 0))
            q = 0;
        int s = static_cast<int>(std::min(Fix(q), static_cast<double>(S - 1)));
        e.CurrentSlot = s;

        // Pull-back: leave a slot after this one for each entry of the house
        // still to come.
        const int k = e.HouseOrdinal;
        if (s >= S - C + k) {
            e.PulledSlot = static_cast<int>(CInt(s - (C - k)));
            if (e.PulledSlot < 0 || e.SlotTaken[(h - 1) * S + s] != 0)
                s = S - C;
            else
                s = S - C + k - 1;
            if (s < 0)
                s = 0;
        }

        // Collision walk to the next free cell; in an over-full house it runs
        // on into the cells of the following house number.
        int cell = (h - 1) * S + s;
        while (cell < kSlotCells && e.SlotTaken[cell] == 1) {
            ++cell;
            ++s;
        }
        if (cell >= kSlotCells) {
            ++skipped;
            continue;
        }
        e.SlotTaken[cell] = 1;
        e.CurrentSlot = s;

        double angle = e.RingSlotStartAngles[h] + s * pitch;
        while (angle >= 360)
            angle -= 360;
        e.GlyphRadius = e.RingSlotRadii[h];
        if (o.radiusByDegree)
            e.GlyphRadius = RadiusAt(*o.radiusByDegree, angle);

        if (o.trueCusps) {
            const CuspArray& cusp = *o.trueCusps;
            double a = NormalizeDegrees(e.RingLon[idx] - cusp[10]); // from the Descendant
            const double d = a - PrevGlyphAngle;
            if ((-16 <= d && d < 4) || (-360 <= d && d < -356)) {
                a = NormalizeDegrees(PrevGlyphAngle + pitch);
                if (e.CuspOffset < 2 && e.HouseOrdinal == 1 && 102.5 <= a && a <= 137.5)
                    a = a + 2 - e.CuspOffset;
            } else {
                const double N = NormalizeDegrees(cusp[NextCuspIndexOfHouse(h)] - cusp[10]);
                const double L = NormalizeDegrees(N - (C - k + 1) * pitch);
                if (a > L)
                    a = L;
                if (L >= 332 && a <= 28)
                    a = 0;
                if (a + 2 < N && (a >= 270 || a < 180))
                    a = a + 2;
            }
            if (!std::isfinite(a)) {
                // A Descendant that is not a number places no glyph: the
                // entry is left out, as an entry without a longitude is.
                e.SlotTaken[cell] = 0;
                ++skipped;
                continue;
            }
            angle = a;
            PrevGlyphAngle = a;
            if (o.radiusByDegree)
                e.GlyphRadius = RadiusAt(*o.radiusByDegree, a);
        }
        e.GlyphAngle = angle;

        if (o.nudge != AngleNudge::None) {
            GrowTo(e.BodyAngle, body + 1);
            e.BodyAngle[body] = angle + DisplayAngleNudge(o.nudge, angle);
        }
        if (static_cast<int>(e.BodyPlaced.size()) <= body)
            e.BodyPlaced.resize(body + 1, 0);
        e.BodyPlaced[body] = 1;

        e.HouseOrdinal += 1;
        if (drawBody)
            drawBody();
    }
    return skipped;
}

namespace {

bool OuterPass(const WheelState& w) { return w.WheelMode == 0 || w.OuterRingPass == 1; }

int RingPoints(const Context& c) { return std::clamp(c.chart.PointCount, 0, kPointCount); }

} // namespace

void ComputeHouseSizes(Context& c) { ComputeHouseSizes(c.wheel, c.wheel.WheelCusps); }

void LoadRingBodies(Context& c) {
    WheelState& w = c.wheel;
    ChartState& ch = c.chart;
    const int n = RingPoints(c);
    if (OuterPass(w)) {
        // The outer chart's houses, restored at every drawing.
        ch.WorkHouseText = ch.WheelHouseText;
        LoadRingEntries(w, w.OuterRingLon, n, ch.WorkHouseText);
        return;
    }
    // The inner ring's bodies go into the houses of the outer chart.
    for (int i = 1; i <= n; ++i)
        ch.WorkLon[i] = ch.InnerRingLon[i];
    for (int i = 1; i <= 12; ++i)
        ch.WorkCusps[i] = w.WheelCusps[i];
    AssignHouses(c);
    ch.WorkRetro = ch.InnerRingRetro;
    LoadRingEntries(w, ch.InnerRingLon, n, ch.WorkHouseText);
}

void CountHouseOccupants(Context& c) { CountHouseOccupants(c.wheel); }

void PlaceRingBodies(Context& c, const BodyDrawers& drawers) {
    WheelState& w = c.wheel;
    const bool outer = OuterPass(w);
    if (outer) {
        SetRingSlots(w, kWheelOuterSlots, c.shell.OuterSlotStartAngles, c.shell.OuterSlotRadii);
        c.chart.WorkRetro = w.OuterRingRetro;
    } else {
        SetRingSlots(w, kWheelInnerSlots, c.shell.InnerSlotStartAngles, c.shell.InnerSlotRadii);
    }
    LoadRingBodies(c);
    CountHouseOccupants(c);

    RingPassOptions o;
    o.radiusByDegree = outer ? &w.RadiusByDegree : nullptr;
    o.nudge = outer ? AngleNudge::OuterRing : AngleNudge::InnerRing;
    if (w.ChartStyle == 1 && w.WheelKind == 1)
        o.trueCusps = &w.WheelCusps;
    PlaceLoadedRing(w, o, [&] {
        const auto& draw = w.PrintingWheel == 1 ? drawers.printBody : drawers.drawBody;
        if (draw)
            draw(c);
    });
}

} // namespace zen
