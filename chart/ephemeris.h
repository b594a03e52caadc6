#pragma once
// The one unit that talks to the Swiss Ephemeris. ComputePositions turns the
// ephemeris input cells (date, Universal-Time hour and minute, East-positive
// longitude and North-positive latitude in degrees) and HouseSystemLetter into
// the working position set: tropical geocentric longitudes (degrees), daily
// speeds (degrees per day) and declinations (degrees) of the bodies, the node
// cells, the house cusps, ARMC, sidereal-time text, obliquity and the
// retrograde string.
//
// Every body the library cannot compute is listed in EphErrors (body number,
// name, the library's text) and its cells are set to 0; callers check
// EphErrors after a run and show EphemerisErrorText before using the set.

#include "chart/state.h"

#include <QString>
#include <span>
#include <vector>

namespace zen {
struct Context;

// The library's body number of Chiron, the one body a chart can go without
// (as in EphErrors' body numbers).
inline constexpr int kChironBody = 15;

// Gives the library the program folder's ephems folder as its data path.
// Called once at start-up; ComputePositions gives the same path again before
// each run, since some library versions forget it on closing.
void SetEphemerisPath(Context& c);

// One ephemeris run for EphemerisInput and HouseSystemLetter into the working
// set. EphErrors is cleared first and then lists every body that failed.
void ComputePositions(Context& c);

// Armc (degrees) as "HHh MMm SSs" in WorkSidTime; seconds are truncated.
void FormatSiderealTime(Context& c);

// The user's message for the errors of the last run: one line per failing
// body with its name and the library's text. Empty when there are none.
QString EphemerisErrorText(const Context& c);

// The ecliptic longitude and daily speed of one body of the library's own
// numbering, or why the library could not compute it.
struct BodyPosition {
    double lon = kNotComputed;   // degrees, 0 <= lon < 360
    double speed = kNotComputed; // degrees per day
    QString error;               // the library's text; empty when computed
};

// One run for the moment of EphemerisInput (date, Universal-Time hour and
// minute; the place plays no part): sets EphJulianDayUT and computes every
// body of `bodies` (library body numbers: 0 Sun .. 9 Pluto, 10 and 11 the
// nodes, 15 Chiron, 40 Cupido, 10000 + n minor planet n ...) from the Swiss
// Ephemeris files, with speed, tropical and geocentric. A body the library
// refuses keeps no value and carries the library's reason. Touches no other
// cell of the working set.
std::vector<BodyPosition> ComputeBodyPositions(Context& c, std::span<const int> bodies);

} // namespace zen
