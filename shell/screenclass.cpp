/*
 * Turns a screen width in twips into a pixel width and from it sets the width class and font step
 * that the shell state holds.
 */
#include "shell/screenclass.h"

#include "chart/basic.h"
#include "context/context.h"

namespace zen {

void SetScreenClass(Context& c, double widthTwips, double twipsPerPixel) {
    const double w = CInt(widthTwips / twipsPerPixel);
    if (w == 640) {
        c.shell.ScreenWidthClass = 640;
        c.shell.FontStepFactor = 1.5;
    } else if (w == 800) {
        c.shell.ScreenWidthClass = 800;
        c.shell.FontStepFactor = twipsPerPixel == 12 ? 1.2 : 1.5;
    } else {
        // Any other width lands here, so 1280 pixels is class 1024.
        c.shell.ScreenWidthClass = 1024;
        c.shell.FontStepFactor = twipsPerPixel == 15 ? 1.5 : 1.2;
    }
}

} // namespace zen
