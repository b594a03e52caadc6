#pragma once
// The one-pixel sunken frame drawn round a control on its window's surface:
// dark gray on the left and top, white on the right and bottom, just outside
// the control. Windows call it from their paint handlers.

#include <cstdint>

class QPainter;
class QWidget;

namespace zen {

// The framed rectangle and the frame's look. Coordinates and thicknesses in
// twips of the window's surface; colours as 0xBBGGRR.
struct FrameRect {
    int32_t LeftEdge = 0;
    int32_t TopEdge = 0;
    int32_t RightEdge = 0;  // left plus width
    int32_t BottomEdge = 0; // top plus height
    int32_t ThicknessX = 0; // left and right
    int32_t ThicknessY = 0; // top and bottom
    int32_t ShadowColor = 0;
    int32_t LightColor = 0;
};

// Frames `control` with thickness 15 twips, dark gray (&H808080) and white,
// painting with `window`, a painter open on the control's parent window.
void DrawSunkenFrame(QPainter& window, const QWidget& control);

// Draws the frame of `r` with the painter's current line width. A thickness
// below one pixel is raised to one pixel, in the record too.
void DrawSunkenFrameRect(QPainter& window, FrameRect& r);

} // namespace zen
