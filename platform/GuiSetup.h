#pragma once
// Set-up of the widget toolkit that every window relies on.

namespace zen {

// Maps the designed font faces onto fonts Debian ships: "COURIER NEW" onto
// Liberation Mono (same metrics), "MS Sans Serif" onto a sans face,
// "Verdana" onto DejaVu Sans.
void InstallFontSubstitutions();

} // namespace zen
