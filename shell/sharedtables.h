#pragma once
// The fixed name, aspect and slot tables built once at start-up, and the
// screen class that scales printed charts and the data window's font step.

namespace zen {
struct Context;

// Builds the tables of ShellState from option 15 and PointCount, and the
// starting WorkRetro and WorkHouseText.
void BuildSharedTables(Context& c);

// Screen class from the screen width in pixels and the twips per pixel:
// sets ScreenWidthClass and FontStepFactor.
void SetScreenClass(Context& c, double widthTwips, double twipsPerPixel);

} // namespace zen
