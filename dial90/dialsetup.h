#pragma once
// The dial's planet list: OPTIONS_90.OPT of the program folder, one entry per
// non-empty line (a Swiss Ephemeris body number, a blank and a display name),
// read whole and in file order into DialState.

namespace zen {
struct Context;

// Reads OPTIONS_90.OPT into DialPlanetList[1..n] and DialPlanetCount = n,
// skipping empty lines; the list keeps one empty spare entry after entry n.
// False when the file cannot be read: the list is then empty (0 entries) and
// DialListRead false, so that the caller and the dial can name the missing file.
bool LoadDialPlanetList(Context& c);

} // namespace zen
