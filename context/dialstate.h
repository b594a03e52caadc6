#pragma once
// Cells of the ninety-degree dial: the planet list, each entry's glyph code,
// the symbol key, the natal and transit (or second-person) positions of the
// list, the rings the dial window draws, the dial's own working set and the
// cells of the ring placement engine for the dial. The chart wheel keeps its
// ring cells apart (context/wheelstate.h); neither picture writes the other's.
//
// Per-entry cells are indexed by list entry 1..DialEntryCount (element 0
// unused) and hold exactly that many entries after ComputeDialPositions;
// strings of flags hold one character per entry (entry i at index i - 1).

#include "chart/state.h"
#include "context/wheelstate.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zen {

struct DialState {
    // The planet list: DialPlanetList[1..DialPlanetCount] are the non-empty
    // lines of OPTIONS_90.OPT, kept whole; element 0 and the one spare element
    // after the last entry are empty. DialListRead: whether the last reading
    // found the file.
    QStringList DialPlanetList{QString(), QString()};
    int DialPlanetCount = 0;
    bool DialListRead = false;

    // Entries the per-entry cells below were computed for (the list's length
    // at the last ComputeDialPositions); a drawing never goes past it.
    int DialEntryCount = 0;
    // The list lines those cells were computed for (as DialPlanetList); the
    // symbol key's names come from here, so a list saved since cannot lend
    // its names to the positions of the old one.
    QStringList DialEntryLines;
    // Glyph code of each entry: 223 + i for entries 1..27, 69 + i from 28.
    std::vector<int> DialGlyphCodes;
    // The symbol window's text.
    QString DialSymbolKey;
    // Ecliptic longitudes (0 <= x < 360) at the natal and at the transit (or
    // second-person) moment; kNotComputed where the library refused the body,
    // whose reason is then in DialNatalErrors / DialTransitErrors (1-based,
    // "" for a computed entry).
    std::vector<double> DialNatalLon, DialTransitLon;
    QStringList DialNatalErrors, DialTransitErrors;
    // Retrograde flags ("R" or blank): of the set computed last or the ring
    // being drawn; of the natal and the transit set; of the inner ring.
    QString DialRetro, DialNatalRetro, DialTransitRetro, DialInnerRetro;
    // Inner ring's dial positions (transit longitudes reduced below 90).
    std::vector<double> DialInnerPos;
    // Sector fields of the natal dial positions (10 characters per entry).
    QString DialNatalSectors;
    // Header blocks of the natal and the transit or second-person data, 1..7.
    QStringList DialHeader1, DialHeader2;
    // 1 natal dial, 2 natal-versus-transit dial; rings drawn (0 one, 1 two);
    // 1 while the outer ring is placed, 0 during the inner ring.
    int DialMode = 1;
    int DialHasInnerRing = 0;
    int DialOuterPass = 1;
    // 1 during a full-page print; 1 while the window is redrawn for a
    // half-page print.
    int PrintingDial = 0;
    int DialHalfPagePrint = 0;
    // Entries the passes of the current drawing left undrawn.
    int DialHiddenCount = 0;
    // The dial window's caption after the last pass.
    QString DialCaption;

    // The dial window's radius value; recomputed by the window on every resize.
    int DialStartScale = 287;
    // 1 while the dial window loads (its resize computes but does not draw).
    int DialLoading = 0;
    // The pointer's angles in screen degrees 0..358 (Line1; Line2 is always
    // 90 further on).
    int DialPointerAngle1 = 0, DialPointerAngle2 = 90;
    // The dial window's place and size in twips (16-bit signed values).
    int DialWindowTop = 620;
    int DialWindowLeft = 0;
    int DialWindowHeight = 9360;
    int DialWindowWidth = 12000;

    // The dial window's copies of the natal ring, taken at its load: natal
    // dial positions (1-based; the start-up sizes it to 0..2 x PointCount,
    // ComputeDialPositions to the list), the sector cusps 0, 7.5 .. 82.5
    // (1..12) and the natal flags.
    std::vector<double> DialOuterPos;
    CuspArray DialCusps{};
    QString DialOuterRetro;

    // The dial's working set, the hand-over between the show routines, the
    // window and the sector assignment: positions and speeds of the last
    // ephemeris run or the ring being assigned (1-based, one per entry), the
    // sector fields computed last and the sector cusps. The chart's working
    // set holds the sixteen chart points only and is not used by the dial.
    std::vector<double> DialWorkLon, DialWorkSpeed;
    QString DialWorkHouseText;
    CuspArray DialWorkCusps{};

    // Cells of the ring placement engine for the dial's passes: RingBody is
    // the list entry number, RingLon the dial position.
    RingPlacement DialRing;

    // Closes the symbol window when it is open; unset: nothing to close.
    std::function<void()> closeSymbolWindow;
};

} // namespace zen
