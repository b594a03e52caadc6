#pragma once
// The dial's planet list entries and their positions. Each line of the list
// is a Swiss Ephemeris body number, a blank and a display name; the dial
// shows entries 1..27 with the body glyphs of its face Quorvexd (codes
// 224..250, fixed by position) and later entries as two-digit numbers. For
// every entry the dial computes its own natal and transit (or second-person)
// longitude, at the moments of the charts the chart driver computed last
// (the update record's moment in update mode), never at what the entry
// windows hold since.

#include <QString>
#include <QStringList>

namespace zen {
struct Context;

// Entries that own a body glyph of the dial face; the dial needs them all.
inline constexpr int kDialGlyphEntries = 27;

// The body number of a list line: the leading number of its text up to and
// including its first blank, rounded to a whole number (halves to even) and
// held to the library's 32-bit range; 0 (the Sun) for a line without a
// blank or one that begins with a blank.
int DialBodyNumber(const QString& line);

// The display name of a list line: the text after its first blank; a line
// without a blank is its own name.
QString DialEntryName(const QString& line);

// A longitude reduced below 90 (0 <= p < 90); a value that is not a finite
// number stays not a number.
double DialPosition(double lon);

// Glyph code of list entry i (1-based): 223 + i up to entry 27, 69 + i after.
int DialGlyphCode(int entry);

// The symbol key: for entries 1..27 the glyph character, " - " and the name;
// one empty line; for entries from 28 the number i - 27 as "00", " - " and
// the name; every line ended by CR LF.
QString BuildDialSymbolKey(const QStringList& list, int count);

// Whether the planet list in use can give a dial: the list file was read and
// holds at least 27 entries. When it cannot, the user is told why (the file,
// the count, what the dial needs) and false is returned.
bool CheckDialPlanetList(Context& c);

// One ephemeris run for the moment of the ephemeris input cells for every
// list entry 1..DialPlanetCount: DialWorkLon and DialWorkSpeed (1-based;
// kNotComputed where the library refused the body), DialRetro ("R" where
// the speed is below 0). Returns each entry's reason for a refusal
// (1-based, "" for an entry that was computed).
QStringList CalcDialBodies(Context& c);

// Sizes every per-entry cell to the list (DialEntryCount = DialPlanetCount),
// closes the symbol window, builds DialGlyphCodes and DialSymbolKey, and
// computes the natal and the transit sets (DialNatalLon, DialNatalRetro,
// DialNatalErrors; DialTransitLon, DialTransitRetro, DialTransitErrors,
// DialInnerRetro). Refuses, with the message of CheckDialPlanetList and
// without touching a cell, a list that cannot give a dial.
bool ComputeDialPositions(Context& c);

// The user's message for the entries the last ComputeDialPositions could
// not compute in the sets a dial of `dialMode` draws (1: the natal set; 2:
// both): one line per entry and set with the entry's number, its name, the
// moment and the library's reason. Empty when every drawn entry was computed.
QString DialUncomputedText(const Context& c, int dialMode);

// Shows DialUncomputedText (title "Warning!") when it is not empty; the dial
// is drawn all the same, without those entries.
void WarnUncomputedDialEntries(Context& c, int dialMode);

} // namespace zen
