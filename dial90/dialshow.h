#pragma once
// What the dial shows: its header blocks, its kind (natal dial, or natal
// dial with the transit or second-person bodies on an inner ring) and the
// working positions the dial window takes at its load; and the planet-list
// commands of the dial window, which put one of the three prepared lists in
// place of the list in use.
//
// The header lines come from the chart cells the chart driver filled at its
// last computation (the update record's moment in update mode), so the dial
// names the moment its positions were computed for.

#include <QString>

namespace zen {
struct Context;

// DialHeader1 made afresh: seven empty lines, then lines 2..6 with the natal
// date, time and zone, longitude, latitude and sidereal time. DialHeader2
// made afresh empty.
void BuildDialNatalHeader(Context& c);

// The natal dial: headers (line 1 ChartName + " - 90 degree wheel"),
// DialMode 1, the sector cusps, DialWorkLon = the natal positions reduced
// below 90 with their sectors in DialNatalSectors, DialRetro the natal flags,
// one ring.
void PrepareNatalDial(Context& c);

// The natal-versus-transit dial: as the natal dial, DialHeader2 from the
// transit (or second-person) chart, DialInnerPos the transit positions
// reduced below 90 with their flags, two rings, DialMode 2.
void PrepareNatalTransitDial(Context& c);

// The prepared list file of "Use planet list #n" (n = 1..3): "\planet_listN.txt".
QString PlanetListFileName(int n);

// Puts prepared list n in place of OPTIONS_90.OPT: the list in use is kept
// first as OPTIONS_90.BAK unless it is one of the lists the program brings
// (a prepared list or OPTIONS_90.MST), so that the backup keeps the user's
// own list however often the prepared lists are used; then the prepared file
// is copied over OPTIONS_90.OPT, and the list is read again. A prepared file that is missing,
// cannot be read or holds fewer entries than the dial needs, and a copy that fails, are told to the
// user and leave OPTIONS_90.OPT as it was; false then.
bool UseDialPlanetList(Context& c, int n);

} // namespace zen
