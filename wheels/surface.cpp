/*
 * Turns drawing requests in logical coordinates into calls to the Do... routines of a concrete
 * surface, and keeps the pen position, scale and device size they share. The public shape calls
 * draw first and then move the pen, while text starts at the pen and advances it by its measured
 * size. RecordingSurface draws nothing: it appends each request to a list that can be filtered by
 * kind, and measures text with fixed character and line sizes. Device size and unit shape must be
 * set before ScaleKeepingShape, because changing them later does not recompute a scale already
 * stored.
 */
#include "wheels/surface.h"

#include <array>
#include <cmath>

namespace zen {

namespace {

constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

// Accepts a fractional index: halves round to even in the default rounding mode, so 2.5 gives
// entry 2 and 3.5 entry 4. Out-of-range values take the nearest end, and NaN takes entry 0.
Rgb PaletteColor(double index) {
    if (std::isnan(index))
        return kPalette[0];
    const double k = std::nearbyint(index);
    if (k <= 0)
        return kPalette[0];
    if (k >= 15)
        return kPalette[15];
    return kPalette[static_cast<std::size_t>(k)];
}

// Rounds like PaletteColor, then holds the result in the signed 16-bit range, so 40000 gives
// 32767. The limits are tested before the cast because converting an out-of-range double to int is
// undefined.
int StepCell(double value) {
    if (std::isnan(value))
        return 0;
    const double k = std::nearbyint(value);
    if (k < -32768)
        return -32768;
    if (k > 32767)
        return 32767;
    return static_cast<int>(k);
}

void Surface::SetDeviceSize(double width, double height) {
    // A zero, negative or NaN size becomes 1, which keeps the division by deviceWidth_ in
    // ScaleKeepingShape defined.
    deviceWidth_ = width > 0 ? width : 1;
    deviceHeight_ = height > 0 ? height : 1;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    // A box with no extent in either direction is ignored and the earlier scale stays in force.
    if (!(x2 - x1 != 0) || !(y2 - y1 != 0))
        return;
    left_ = x1;
    top_ = y1;
    // The extents keep their sign: y2 below y1 gives a negative height, which is how a flipped
    // axis is stored.
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Surface::SetDeviceUnitShape(double heightOverWidth) {
    unitShape_ = heightOverWidth > 0 && std::isfinite(heightOverWidth) ? heightOverWidth : 1;
}

// Widens the box about its centre in one direction until its shape matches the device, so the
// whole box stays visible. On a 200 by 100 device with unit shape 1 the target is 0.5; a box from
// 0 to 100 both ways has shape 1, so grow is 50 and x runs from -50 to 150.
void Surface::ScaleKeepingShape(double x1, double y1, double x2, double y2) {
    const double boxWidth = std::fabs(x2 - x1), boxHeight = std::fabs(y2 - y1);
    if (!(boxWidth > 0) || !(boxHeight > 0))
        return;
    // Shapes as height over width, the target's on the paper.
    const double target = deviceHeight_ * unitShape_ / deviceWidth_;
    const double box = boxHeight / boxWidth;
    if (target > box) {
        // The sign makes both ends move outward on a flipped axis too: y from 100 to 0 with a
        // growth of 50 becomes 150 to -50.
        const double grow = (boxWidth * target - boxHeight) / 2 * (y2 < y1 ? -1 : 1);
        Scale(x1, y1 - grow, x2, y2 + grow);
    } else if (target < box) {
        const double grow = (boxHeight / target - boxWidth) / 2 * (x2 < x1 ? -1 : 1);
        Scale(x1 - grow, y1, x2 + grow, y2);
    } else {
        Scale(x1, y1, x2, y2);
    }
}

void Surface::Clear(Rgb background) {
    DoClear(background);
    // The pen goes to logical (0, 0), whatever corner the current scale starts from.
    CurrentX = 0;
    CurrentY = 0;
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void Surface::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    DoLine(x1, y1, x2, y2, colour);
    // Only the pen is narrowed to single precision; the line itself was drawn with the full
    // doubles.
    CurrentX = float(x2);
    CurrentY = float(y2);
}

void Surface::Circle(double x, double y, double r) { Circle(x, y, r, foreColor_); }

void Surface::Circle(double x, double y, double r, Rgb colour) {
    // A negative radius draws the same circle as its positive value, and the pen ends at the
    // centre.
    DoCircle(x, y, std::abs(r), colour);
    CurrentX = float(x);
    CurrentY = float(y);
}

void Surface::PieOutline(double x, double y, double r, double startDegrees, double endDegrees) {
    PieOutline(x, y, r, startDegrees, endDegrees, foreColor_);
}

void Surface::PieOutline(double x, double y, double r, double startDegrees, double endDegrees,
                         Rgb colour) {
    DoPieOutline(x, y, std::abs(r), startDegrees, endDegrees, colour);
    CurrentX = float(x);
    CurrentY = float(y);
}

void Surface::FilledCircle(double x, double y, double r, Rgb fill) {
    // The outline takes the current foreground colour; only the interior uses the colour passed
    // in.
    DoFilledCircle(x, y, std::abs(r), fill, foreColor_);
    CurrentX = float(x);
    CurrentY = float(y);
}

void Surface::Print(const QString& text) { WriteText(text, true); }

void Surface::PrintInline(const QString& text) { WriteText(text, false); }

void Surface::WriteText(const QString& text, bool newLine) {
    DoText(CurrentX, CurrentY, text);
    if (newLine) {
        // A new line returns to the left edge of the scale, not to the x where the text began.
        CurrentX = float(left_);
        CurrentY = float(CurrentY + TextHeight(text));
    } else {
        CurrentX = float(CurrentX + TextWidth(text));
    }
}

double Surface::TextWidth(const QString& text) const { return DeviceTextWidth(text) / UnitsX(); }

// The text is ignored, so printing an empty string still moves the pen down one line.
double Surface::TextHeight(const QString&) const { return DeviceLineHeight() / UnitsY(); }

RecordingSurface::RecordingSurface(double deviceWidth, double deviceHeight) {
    SetDeviceSize(deviceWidth, deviceHeight);
    // Reads the size back after SetDeviceSize has corrected it, so a size of 0 gives a scale of
    // extent 1 instead of one that Scale would refuse.
    Scale(0, 0, DeviceWidth(), DeviceHeight());
}

// Returns copies in drawing order, so the result is unaffected by later drawing.
std::vector<DrawCall> RecordingSurface::CallsOf(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

void RecordingSurface::DoClear(Rgb background) {
    DrawCall c;
    c.kind = DrawCall::Clear;
    c.colour = background;
    // Clearing is recorded as one more call; earlier entries stay in the list.
    calls_.push_back(c);
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, Rgb colour) {
    DrawCall c;
    c.kind = DrawCall::Line;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = colour;
    c.width = DrawWidth();
    calls_.push_back(c);
}

void RecordingSurface::DoCircle(double x, double y, double r, Rgb colour) {
    DrawCall c;
    c.kind = DrawCall::Circle;
    c.x1 = x;
    c.y1 = y;
    c.radius = r;
    c.colour = colour;
    c.width = DrawWidth();
    calls_.push_back(c);
}

void RecordingSurface::DoPieOutline(double x, double y, double r, double startDegrees,
                                    double endDegrees, Rgb colour) {
    DrawCall c;
    c.kind = DrawCall::PieOutline;
    c.x1 = x;
    c.y1 = y;
    c.radius = r;
    c.startDegrees = startDegrees;
    c.endDegrees = endDegrees;
    c.colour = colour;
    c.width = DrawWidth();
    calls_.push_back(c);
}

void RecordingSurface::DoFilledCircle(double x, double y, double r, Rgb fill, Rgb outline) {
    DrawCall c;
    c.kind = DrawCall::FilledCircle;
    c.x1 = x;
    c.y1 = y;
    c.radius = r;
    // For a filled circle, colour holds the outline and fill the interior.
    c.colour = outline;
    c.fill = fill;
    c.width = DrawWidth();
    calls_.push_back(c);
}

void RecordingSurface::DoText(double x, double y, const QString& text) {
    DrawCall c;
    c.kind = DrawCall::Text;
    c.x1 = x;
    c.y1 = y;
    // Colour and font are captured now, since later changes to the surface must not alter calls
    // already recorded.
    c.colour = ForeColor();
    c.text = text;
    c.font = Font();
    calls_.push_back(c);
}

double RecordingSurface::DeviceTextWidth(const QString& text) const {
    return CharWidth * double(text.size());
}

double RecordingSurface::DeviceLineHeight() const { return LineHeight; }

} // namespace zen
