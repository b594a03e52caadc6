#pragma once
// The fixed name, aspect and slot tables of the listings and pictures, and the
// screen class that scales printed charts and the data window's font step.

namespace zen {
struct Context;

// Builds the name, sign, aspect and slot tables of ShellState; point 13's
// names follow option 15. Reading the options file builds them, so every
// listing finds them however the program or a test started.
void BuildNameTables(Context& c);
// The tables and the starting WorkRetro and WorkHouseText (PointCount long).
void BuildSharedTables(Context& c);

// Screen class from the screen width in pixels and the twips per pixel:
// sets ScreenWidthClass and FontStepFactor.
void SetScreenClass(Context& c, double widthTwips, double twipsPerPixel);

} // namespace zen
