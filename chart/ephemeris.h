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

#include <QString>

namespace zen {
struct Context;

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

} // namespace zen
