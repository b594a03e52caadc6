#pragma once
// The ring glyph-placement engine: where the body glyphs of one ring go.
//
// A ring's bodies are sorted by longitude and each takes one of a fixed number
// of glyph slots of its house, a fixed angle apart, in order of longitude
// within the house, so that the glyphs of a crowded house neither overlap nor
// leave their house's sector. The slot angles and radii come from the shared
// slot tables (per house number 1..12). In the true-cusp layout of the single
// European wheel the glyph stands at its own angle from the Descendant instead
// and is pushed along when it would overlap the glyph before it.
//
// The engine is plain logic on the cells of RingPlacement (context/wheelstate.h);
// it draws nothing itself but calls the body drawing routine it is given once
// for every entry it places, with the entry's cells set. The wheel runs it
// through the Context routines at the end of this header; the ninety-degree
// dial runs the same general steps with its own slot counts, cusps and house
// fields. All angles are degrees counter-clockwise from the right-hand end of
// the horizontal axis; radii are in the picture's logical units.

#include "context/wheelstate.h"

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <vector>

namespace zen {
struct Context;

// Slots per house and degrees from one slot to the next of one ring kind.
struct RingSlots {
    int slotsPerHouse;
    double slotPitch;
};
inline constexpr RingSlots kWheelOuterSlots{7, 4.0}; // outer or only ring of the wheel
inline constexpr RingSlots kWheelInnerSlots{5, 5.3}; // inner ring of the dual wheel
inline constexpr RingSlots kDialOuterSlots{9, 3.0};  // natal ring of the dial
inline constexpr RingSlots kDialInnerSlots{5, 5.3};  // inner ring of the dial

// Which display-angle nudges turn a glyph angle into BodyAngle.
enum class AngleNudge {
    None,      // BodyAngle is not written (the dial draws no aspect lines)
    OuterRing, // outer or only ring of the wheel
    InnerRing, // inner ring of the dual wheel
};

// How one pass turns slots into glyph positions.
struct RingPassOptions {
    // Radius by whole degree of glyph angle (RadiusByDegree, entries 0..360)
    // for an outer ring; null: the house's slot radius.
    const std::vector<int>* radiusByDegree = nullptr;
    AngleNudge nudge = AngleNudge::None;
    // True-cusp layout when set: the cusps (Midheaven-first, 10 = Descendant)
    // from which each glyph's own angle is taken.
    const CuspArray* trueCusps = nullptr;
};

// Cells of the slot tables: slot s of house h is cell (h - 1) * slots + s.
inline constexpr int kSlotCells = 201;

// The Midheaven-first cusp index of house h (1..12), and of the house after it.
int CuspIndexOfHouse(int h);
int NextCuspIndexOfHouse(int h);

// The house number 1..12 of a body from its 10-character house field
// (" 1ST HOUSE", "10TH HOUSE"; body b's field starts at character 10b - 9);
// 0 when the field holds none.
int HouseNumberOf(const QString& houseText, int body);

// The nudge added to a glyph angle to give the body's display angle.
double DisplayAngleNudge(AngleNudge ring, double glyphAngle);

// Sets SlotsPerHouse, SlotPitch, RingSlotStartAngles and RingSlotRadii.
void SetRingSlots(RingPlacement& e, RingSlots layout, const std::array<int, 13>& startAngles,
                  const std::array<int, 13>& radii);

// HouseCusp = cusps 1..12 and HouseSize the arc from each cusp to the next;
// a size of exactly 277.5 (the dial's twelfth sector) is taken as 7.5.
void ComputeHouseSizes(RingPlacement& e, const CuspArray& cusps);

// Loads entries 1..count (lon[i] and body code i, house from houseText) into
// RingLon, RingBody, RingHouse and sorts them largest longitude first by
// exchange, ties never exchanged. An entry whose longitude is not a number
// or whose house field holds no house 1..12 cannot be placed and is left
// out of the lists. Clears BodyPlaced. Returns the number left out.
int LoadRingEntries(RingPlacement& e, std::span<const double> lon, int count,
                    const QString& houseText);

// Counts the entries of each house into HouseCount, rotates the sorted list
// so that a house spanning 0 Aries is walked in zodiacal order (no rotation
// when every entry shares one house), sets CurrentHouse = 0 and clears every
// slot cell.
void CountHouseOccupants(RingPlacement& e);

// Walks the loaded list in rising longitude and places each entry: slot from
// its offset in its house, pull-back so that the house's later entries keep
// room, collision walk to the next free slot cell, glyph angle and radius
// (true-cusp layout when the options say so), BodyAngle by the options'
// nudges and BodyPlaced = 1; then calls drawBody with LoopIndex, GlyphAngle,
// GlyphRadius, CurrentHouse and CurrentSlot set.
// An entry of body code 12 or 13 in a house with more entries than slots is
// skipped; so is an entry whose walk finds no free cell before the last one,
// and, in the true-cusp layout, every entry when the Descendant (cusp 10) is
// not a finite number. A skipped entry gets no slot, is not drawn, keeps its earlier BodyAngle and
// has BodyPlaced 0. Returns the number of entries skipped.
int PlaceLoadedRing(RingPlacement& e, const RingPassOptions& options,
                    const std::function<void()>& drawBody);

// The wheel's routines, on the cells of Context (WheelCusps, OuterRingLon,
// WheelHouseText, InnerRingLon, the slot tables, RadiusByDegree ...).

// The body drawing routines a pass calls: drawBody on the window, printBody
// while PrintingWheel is 1.
struct BodyDrawers {
    std::function<void(Context&)> drawBody;
    std::function<void(Context&)> printBody;
};

// House sizes of the wheel, from WheelCusps; once per drawing.
void ComputeHouseSizes(Context& c);
// Loads the ring chosen by WheelMode and OuterRingPass: the outer (or only)
// ring from OuterRingLon with WorkHouseText = WheelHouseText; the inner ring
// from InnerRingLon placed in the outer chart's houses (WorkLon, WorkCusps,
// AssignHouses) with WorkRetro = InnerRingRetro.
void LoadRingBodies(Context& c);
void CountHouseOccupants(Context& c);
// Places and draws one ring of the wheel: the outer (or only) ring while
// WheelMode is 0 or OuterRingPass is 1 (7 slots 4 degrees apart, radius by
// degree, WorkRetro = OuterRingRetro; true cusps on a single wheel with
// ChartStyle 1), otherwise the inner ring (5 slots 5.3 degrees apart, the
// house's slot radius). BodyAngle and BodyPlaced hold the pass's result
// for bodies 1..PointCount afterwards.
void PlaceRingBodies(Context& c, const BodyDrawers& drawers);

} // namespace zen
