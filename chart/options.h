#pragma once
// The options table: option k is line k of OPTIONS.OPT in the program folder.

namespace zen {
struct ChartContext;

// Reads OPTIONS.OPT into OptionValues: the number of each line's first 7
// characters, up to the first empty line and at most 244 lines. Options
// after the last line read keep their values. False when the file could not
// be read (every option then keeps its value).
bool LoadOptions(ChartContext& c);

} // namespace zen
