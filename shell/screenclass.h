#pragma once
// The screen class that scales printed charts and the data window's font step.

namespace zen {
struct Context;

// Screen class from the screen width in pixels and the twips per pixel:
// sets ScreenWidthClass and FontStepFactor.
void SetScreenClass(Context& c, double widthTwips, double twipsPerPixel);

} // namespace zen
