#pragma once
// The drawing surface that every picture (chart wheel, dial, two-person
// diagram) draws on, in the picture's own logical scale.
//
// A surface keeps a user scale like a picture box's: Scale(x1, y1, x2, y2)
// puts (x1, y1) at the top-left corner of the target and (x2, y2) at its
// bottom-right corner, so y runs upward when y2 < y1. Every point is mapped
// to device units per axis by the surface itself; the device is never
// transformed, so text is never mirrored. On a target whose shape differs
// from the scale's, a circle becomes an ellipse, just as the points around
// it are stretched.
//
// Text is written with the top-left corner of its character cell at the
// current point (CurrentX, CurrentY). TextWidth and TextHeight are in logical
// units and carry the sign of the scale's axis: in a y-up scale heights are
// negative. Height is the font's line height.
//
// Colours are 0xRRGGBB values; the pictures take them from the 16-colour
// palette (PaletteColor). Lines, circles and text use the foreground colour
// unless a colour is given. Text is always drawn on a transparent
// background.
//
// Three targets derive from it: the window's kept image and the printer
// (PainterSurface.h) and RecordingSurface (below), which records every call
// in logical units and measures text with fixed metrics.

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace zen {

using Rgb = std::uint32_t; // 0xRRGGBB

// Colour `index` of the 16-colour palette. The index is the option value
// rounded to the nearest whole number, halves to the even neighbour; values
// below 0 give colour 0 (black), values above 15 colour 15 (white), and a
// value that is not a number gives black.
Rgb PaletteColor(double index);

// A text step or metric taken into a 16-bit cell: rounded to the nearest
// whole number, halves to the even neighbour, and held to -32768..32767.
int StepCell(double value);

// Face, size in points and weight of the text font.
struct FontSpec {
    QString face = QStringLiteral("Quorvexa");
    double size = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The target's size in device units (pixels or printer dots).
    double DeviceWidth() const { return deviceWidth_; }
    double DeviceHeight() const { return deviceHeight_; }

    // The user scale: (x1, y1) at the top-left corner, (x2, y2) at the
    // bottom-right corner. A scale of zero width or height is refused and the
    // previous scale stays.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }

    // The same box (x1, y1)-(x2, y2) kept in shape: a logical unit is as
    // long across as it is high on the target, so that circles stay round.
    // The box fills the target along one axis and is centred along the
    // other, whose scale is widened to the target's edges.
    void ScaleKeepingShape(double x1, double y1, double x2, double y2);

    // A logical point in device units.
    double MapX(double x) const { return (x - left_) * deviceWidth_ / width_; }
    double MapY(double y) const { return (y - top_) * deviceHeight_ / height_; }
    QPointF Map(double x, double y) const { return {MapX(x), MapY(y)}; }
    // Device units per logical unit, with the sign of the axis.
    double UnitsX() const { return deviceWidth_ / width_; }
    double UnitsY() const { return deviceHeight_ / height_; }

    // The current point, in single precision as the pictures keep it.
    float CurrentX = 0;
    float CurrentY = 0;

    // Drawing state. A font size below 1 point is taken as 1 point.
    void SetFontName(const QString& face) { font_.face = face; }
    void SetFontSize(double points) { font_.size = points < 1 ? 1 : points; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    const FontSpec& Font() const { return font_; }
    void SetForeColor(Rgb colour) { foreColor_ = colour; }
    Rgb ForeColor() const { return foreColor_; }
    // Line width in device units (at least 1).
    void SetDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
    int DrawWidth() const { return drawWidth_; }

    // Fills the whole target with `background` (the printer's page stays as
    // it is) and puts the current point at (0, 0).
    void Clear(Rgb background);
    // A straight line from (x1, y1) to (x2, y2); the current point moves to
    // its end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Rgb colour);
    // The circle of logical radius r around (x, y), drawn unfilled; the
    // current point moves to its centre (also for the two calls below).
    void Circle(double x, double y, double r);
    void Circle(double x, double y, double r, Rgb colour);
    // The outline of a pie slice of radius r around (x, y): the arc from
    // `startDegrees` to `endDegrees` (counter-clockwise from the positive x
    // axis in the logical scale) and both radii to the centre. Never filled.
    void PieOutline(double x, double y, double r, double startDegrees, double endDegrees);
    void PieOutline(double x, double y, double r, double startDegrees, double endDegrees,
                    Rgb colour);
    // A disc of radius r around (x, y) filled solid with `fill` and outlined
    // in the foreground colour.
    void FilledCircle(double x, double y, double r, Rgb fill);

    // Writes `text` with its cell's top-left corner at the current point in
    // the current font and foreground colour, then moves the current point
    // to the scale's left edge, one line height further down.
    void Print(const QString& text);
    // The same, but the current point moves to the end of the text on the
    // same line.
    void PrintInline(const QString& text);

    // Width and height of `text` in the current font, in logical units
    // (signed as the scale's axes). The height is one line height, also for
    // an empty text.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

protected:
    // The device size; every target sets it before drawing.
    void SetDeviceSize(double width, double height);
    // The height of a device unit over its width on the paper or screen (1
    // unless the device's resolution differs between its axes).
    void SetDeviceUnitShape(double heightOverWidth);

    // The target's primitives, in logical units; the painter targets map
    // them with Map(). Colours and the line width are given.
    virtual void DoClear(Rgb background) = 0;
    virtual void DoLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void DoCircle(double x, double y, double r, Rgb colour) = 0;
    virtual void DoPieOutline(double x, double y, double r, double startDegrees, double endDegrees,
                              Rgb colour) = 0;
    virtual void DoFilledCircle(double x, double y, double r, Rgb fill, Rgb outline) = 0;
    virtual void DoText(double x, double y, const QString& text) = 0;
    // Advance width and line height of `text` in the current font, in
    // device units.
    virtual double DeviceTextWidth(const QString& text) const = 0;
    virtual double DeviceLineHeight() const = 0;

private:
    void WriteText(const QString& text, bool newLine);

    double deviceWidth_ = 1, deviceHeight_ = 1;
    double unitShape_ = 1;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    FontSpec font_;
    Rgb foreColor_ = 0x000000;
    int drawWidth_ = 1;
};

// One recorded call of a RecordingSurface, in logical units.
struct DrawCall {
    enum Kind { Clear, Line, Circle, PieOutline, FilledCircle, Text };
    Kind kind = Clear;
    // Line: from (x1, y1) to (x2, y2). Circle, pie outline, filled circle:
    // centre (x1, y1). Text: top-left corner of the cell (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;
    double startDegrees = 0, endDegrees = 0;
    // The colour drawn with: line, circle, outline, text; background of Clear.
    Rgb colour = 0;
    Rgb fill = 0;  // filled circle only
    int width = 1; // line width of lines, circles and outlines
    QString text;  // text only
    FontSpec font; // text only
};

// A surface that draws nothing and records every call. Text is measured
// with fixed metrics: every character `CharWidth` device units wide, every
// line `LineHeight` high, whatever the font.
class RecordingSurface : public Surface {
public:
    static constexpr double CharWidth = 10;
    static constexpr double LineHeight = 12;

    explicit RecordingSurface(double deviceWidth = 1024, double deviceHeight = 768);

    const std::vector<DrawCall>& Calls() const { return calls_; }
    // The recorded calls of one kind, in drawing order.
    std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;
    void ClearCalls() { calls_.clear(); }

protected:
    void DoClear(Rgb background) override;
    void DoLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DoCircle(double x, double y, double r, Rgb colour) override;
    void DoPieOutline(double x, double y, double r, double startDegrees, double endDegrees,
                      Rgb colour) override;
    void DoFilledCircle(double x, double y, double r, Rgb fill, Rgb outline) override;
    void DoText(double x, double y, const QString& text) override;
    double DeviceTextWidth(const QString& text) const override;
    double DeviceLineHeight() const override;

private:
    std::vector<DrawCall> calls_;
};

} // namespace zen
