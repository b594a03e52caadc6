#pragma once
// The help-text viewer: a help text is a plain text file of the program folder
// that a help command names in HelpFileName ("\NAMES.HLP") and has listed in
// the data window as a new page, like any listing, so it can be saved and
// printed there.

namespace zen {
struct Context;

// Lists the file AppPath + HelpFileName line by line (each line unchanged)
// through the data line buffer, adds one blank line and shows the page.
// A file that is missing or cannot be read leaves the buffer and the data
// window as they were and tells the user which file it was.
void ShowHelpFile(Context& c);

} // namespace zen
