#pragma once
// The symbol key with positions, and the planet-list checks of the list
// editor. The key lists every entry of the dial's list with the glyph or the
// two-digit number the dial shows it by, its name and its position in the
// ecliptic sign ("15 LEO 30"), at the natal or at the transit moment.

#include <QString>
#include <QStringList>
#include <vector>

namespace zen {
struct Context;

// "dd SGN mm" of an ecliptic longitude in degrees: the whole degrees within
// the sign as "00", the sign's three letters, the minutes as "00".
QString DialKeyPosition(Context& c, double lon);

// Rebuilds DialGlyphCodes and DialSymbolKey for the entries the dial's cells
// were last computed for (names from DialEntryLines), each line ended by its position from `lon`
// (1-based; DialNatalLon or DialTransitLon). An entry the library could not
// compute shows "not computed" and the reason from `errors` instead of a
// position. False, leaving both cells alone, when no set of at least 27
// entries has been computed.
bool BuildDialPositionKey(Context& c, const std::vector<double>& lon, const QStringList& errors);

// Entries of a planet list given as an editor text: its non-empty lines.
int DialListEntries(const QString& text);

} // namespace zen
