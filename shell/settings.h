#pragma once
// The settings file Zenolith.INI of the program folder: what carries from one
// run to the next (window places and sizes in twips, the data window's font,
// the current names and cities files, the atlas folder, the wheel's and the
// dial's radius values and the wheel's chart style). Read once at start-up,
// written once at shut-down; the windows keep the cells up to date between.
//
// The main window's place and size are the ZenolithTop/Left/Height/Width
// cells of ShellState: the start-up applies them to the main window after
// LoadSettings, and the shut-down stores the window's current place and size
// there before SaveSettings.

#include <QString>

namespace zen {
struct Context;

// Removes the stale temporaries of Zenolith.INI that saves cut short
// (killed before their final rename) left in the program folder, then sets
// every default and reads Zenolith.INI over them. A line counts for a
// key when it begins with the key (letter case counting; "StartScale_90..."
// does not count for StartScale); its value is the text after the first "=".
// A number is stored only when the key's condition holds; a value that does
// not fit its cell (an Integer outside -32768..32767, or a number too large
// for its cell) ends the reading, keeping the keys taken so far. A missing
// file leaves the defaults, without a message. The main window's place and
// size (Single cells) are brought within -kMaxSingleTwips..kMaxSingleTwips.
void LoadSettings(Context& c);

// Replaces Zenolith.INI atomically with the current cells, in the fixed key
// order; AtlasDir is left out when it is empty. Integer cells are written
// clamped to -32768..32767 so that the next start reads every key. False
// when the file could not be written; `error` then names the file and why,
// and the old file is left as it was.
bool SaveSettings(Context& c, QString* error = nullptr);

// A place or size in twips brought into a 16-bit Integer cell: values
// beyond -32768..32767 become the nearest end of that range.
int ClampTwips(double twips);

// The largest place or size of the main window, in twips, that the settings
// file gives (about 66,000 pixels, beyond any desktop): a read value beyond
// it becomes the nearest end of -kMaxSingleTwips..kMaxSingleTwips, so that
// the window's pixels always fit an int.
inline constexpr double kMaxSingleTwips = 1000000;
double ClampSingleTwips(double twips);

} // namespace zen
