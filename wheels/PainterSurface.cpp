/*
 * Turns logical drawing calls into QPainter calls on one device. The constructor sets the device
 * size and unit shape, then a scale, and only then begins the painter; the drawing methods map
 * their points to the device and do nothing while the painter is inactive. Text drawing and
 * measuring share the font entries that Current finds or makes, so both use the same metrics.
 * PrintImagePage stands apart and puts a finished image on a page with its own painter.
 */
#include "wheels/PainterSurface.h"

#include <QImage>
#include <QPrinter>
#include <cmath>

namespace zen {

namespace {

// The high byte is forced to full alpha; red is read from bits 16 to 23, so 0x0000FF comes out
// blue.
QColor ColorOf(Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// Qt's angles run counter-clockwise as seen on the device, in 1/16 degree.
int Sixteenths(double degrees) { return int(std::lround(degrees * 16)); }

} // namespace

PainterSurface::PainterSurface(QPaintDevice* device, bool antialias)
    : device_(device), isPrinter_(device && device->devType() == QInternal::Printer) {
    if (!device_)
        return;
    SetDeviceSize(device_->width(), device_->height());
    // A device of 600 dpi across and 300 down gives 2; the test above avoids dividing by zero.
    if (device_->logicalDpiY() > 0)
        SetDeviceUnitShape(double(device_->logicalDpiX()) / device_->logicalDpiY());
    Scale(0, 0, DeviceWidth(), DeviceHeight());
    if (!painter_.begin(device_))
        return;
    painter_.setRenderHint(QPainter::Antialiasing, antialias);
    painter_.setRenderHint(QPainter::TextAntialiasing, antialias);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterSurface::~PainterSurface() { Finish(); }

bool PainterSurface::Finish() {
    // A second call, such as the destructor's after an explicit one, returns false without
    // touching the painter, so only the first result tells whether the work succeeded.
    if (finished_)
        return false;
    finished_ = true;
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    if (isPrinter_ && static_cast<QPrinter*>(device_)->printerState() == QPrinter::Error)
        return false;
    return ended;
}

PainterSurface::DeviceFontEntry& PainterSurface::Current() const {
    if (current_ && current_->wanted == Font())
        return *current_;
    for (const auto& entry : fonts_)
        if (entry->wanted == Font())
            return *(current_ = entry.get());
    QFont font;
    font.setFamily(Font().face);
    font.setPointSizeF(Font().size);
    font.setBold(Font().bold);
    const QFont deviceFont(font, device_);
    // Entries are held by pointer so that current_, painterFont_ and the references Current
    // returns stay valid when the vector grows.
    fonts_.push_back(std::make_unique<DeviceFontEntry>(
        DeviceFontEntry{Font(), deviceFont, QFontMetricsF(deviceFont, device_), {}}));
    return *(current_ = fonts_.back().get());
}

QPen PainterSurface::PenOf(Rgb colour) const {
    QPen pen(ColorOf(colour));
    pen.setWidth(DrawWidth());
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QRectF PainterSurface::DeviceEllipse(double x, double y, double r) const {
    // A reversed axis has a negative factor, so the radii are made positive: r 10 with factors 2
    // and -1.5 gives a rectangle 40 by 30.
    const double rx = std::abs(r * UnitsX());
    const double ry = std::abs(r * UnitsY());
    const QPointF c = Map(x, y);
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

void PainterSurface::DoClear(Rgb background) {
    // The printer's page is blank paper already.
    if (!painter_.isActive() || isPrinter_)
        return;
    painter_.fillRect(QRectF(0, 0, DeviceWidth(), DeviceHeight()), ColorOf(background));
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(PenOf(colour));
    painter_.drawLine(Map(x1, y1), Map(x2, y2));
}

void PainterSurface::DoCircle(double x, double y, double r, Rgb colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(PenOf(colour));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(DeviceEllipse(x, y, r));
}

void PainterSurface::DoPieOutline(double x, double y, double r, double startDegrees,
                                  double endDegrees, Rgb colour) {
    if (!painter_.isActive())
        return;
    // A logical angle a points along (cos a, sin a), which the per-axis
    // mapping turns into (UnitsX cos a, UnitsY sin a): the same parametric
    // angle on the device ellipse, mirrored where an axis is reversed
    // against the device's y-down convention.
    const bool flipX = UnitsX() < 0;
    // Qt measures angles with y upward, so a positive UnitsY, where logical y grows downward,
    // mirrors the angle.
    const bool flipY = UnitsY() > 0;
    auto toDevice = [&](double a) {
        if (flipY)
            a = -a;
        if (flipX)
            a = 180 - a;
        return a;
    };
    // With only y mirrored, 30 to 90 becomes start -30 and span -60; with both axes mirrored the
    // start is 210 and the span stays 60, since two mirrorings keep the direction of turn.
    const double start = toDevice(startDegrees);
    double span = endDegrees - startDegrees;
    if (flipX != flipY)
        span = -span;
    painter_.setPen(PenOf(colour));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPie(DeviceEllipse(x, y, r), Sixteenths(start), Sixteenths(span));
}

void PainterSurface::DoFilledCircle(double x, double y, double r, Rgb fill, Rgb outline) {
    if (!painter_.isActive())
        return;
    painter_.setPen(PenOf(outline));
    painter_.setBrush(QBrush(ColorOf(fill), Qt::SolidPattern));
    painter_.drawEllipse(DeviceEllipse(x, y, r));
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DoText(double x, double y, const QString& text) {
    if (!painter_.isActive() || text.isEmpty())
        return;
    const DeviceFontEntry& font = Current();
    if (painterFont_ != &font) {
        painter_.setFont(font.font);
        painterFont_ = &font;
    }
    painter_.setPen(ColorOf(ForeColor()));
    const QPointF cell = Map(x, y);
    painter_.drawText(QPointF(cell.x(), cell.y() + font.metrics.ascent()), text);
}

double PainterSurface::DeviceTextWidth(const QString& text) const {
    // Widths are cached inside the font's own entry, so the text alone is a sufficient key.
    DeviceFontEntry& font = Current();
    auto known = font.widths.constFind(text);
    if (known != font.widths.constEnd())
        return *known;
    const double width = font.metrics.horizontalAdvance(text);
    font.widths.insert(text, width);
    return width;
}

double PainterSurface::DeviceLineHeight() const { return Current().metrics.height(); }

bool PrintImagePage(QPrinter& printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // A null image has width 0 and would divide by zero below, so its page stays blank.
    if (!image.isNull()) {
        const double pageW = printer.width(), pageH = printer.height();
        double scale = pageW / image.width();
        // For a 1000 by 2000 image on a 4000 by 6000 page, the width gives scale 4 and a height of
        // 8000, so the height sets scale 3 and the picture becomes 3000 by 6000.
        if (image.height() * scale > pageH)
            scale = pageH / image.height();
        painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error;
}

} // namespace zen
