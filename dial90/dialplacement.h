#pragma once
// The dial's sectors and the placement of its rings. The dial's 90 degrees
// fall into twelve sectors of 7.5 degrees, numbered like houses (10 from 0 to
// 7.5, 11, 12, then 1 from 22.5 up to 9 from 82.5); the sector numbered h owns
// the 30-degree arc of the circle that house h has on the equal-house
// wheel, and the ring placement engine (wheels/placement.h) puts the bodies
// of each ring into per-sector slots there: 9 slots 3 degrees apart on the
// natal (outer) ring, 5 slots 5.3 degrees apart on the inner ring, through
// the shared slot tables. The dial keeps its own engine cells
// (DialState::DialRing) and reads only cells of the dial.

#include <QString>
#include <functional>

namespace zen {
struct Context;

// Most list entries a ring draws: with more, a slot walk could pass the last
// slot cell. Entries after it are not drawn and count as not displayed.
inline constexpr int kDialDrawnEntries = 94;

// The sector of a position nearer than this below a cusp is the one the
// cusp begins.
inline constexpr double kDialCuspHair = 1.0 / 36000;

// DialWorkCusps(k) = 7.5 (k - 1), k = 1..12.
void SetDialSectors(Context& c);

// DialWorkHouseText, 10 characters per entry 1..DialEntryCount: the label of
// the sector that holds DialWorkLon(i) (by DialWorkCusps) followed by
// " HOUSE"; blanks and " HOUSE" for a position that is not a number.
void AssignDialSectors(Context& c);

// The engine's HouseCusp and HouseSize from DialCusps (every size 7.5).
void ComputeDialHouseSizes(Context& c);

// Loads the ring that DialHasInnerRing and DialOuterPass choose into the
// engine: the natal ring from DialOuterPos with DialWorkHouseText =
// DialNatalSectors; the inner ring from DialInnerPos (copied into
// DialWorkLon, sectors assigned from DialCusps) with DialRetro =
// DialInnerRetro. At most kDialDrawnEntries entries are loaded. Returns the
// number of entries left out (not computed, or beyond the bound).
int LoadDialRingBodies(Context& c);

// Counts the entries per sector and clears the slot cells.
void CountDialHouseOccupants(Context& c);

// The routines a pass calls for each placed entry (drawBody on the window,
// printBody while PrintingDial is 1) and, after the pass, with the caption.
struct DialBodyDrawers {
    std::function<void(Context&)> drawBody;
    std::function<void(Context&)> printBody;
    std::function<void(Context&, const QString&)> setCaption;
};

// Places and draws one ring: the natal ring while DialHasInnerRing is 0 or
// DialOuterPass is 1 (9 x 3.0 slots, the outer slot tables, radius by
// degree, DialRetro = DialOuterRetro), otherwise the inner ring (5 x 5.3,
// the inner slot tables and radii). DialHiddenCount starts at 0 with the
// natal ring and grows by every entry either pass leaves undrawn; the
// caption CaptionPrefix + "Planets not displayed = " + the count is kept in
// DialCaption and handed to setCaption after the pass.
void PlaceDialRingBodies(Context& c, const DialBodyDrawers& drawers);

} // namespace zen
