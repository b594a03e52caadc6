#pragma once
// The drawing surface on a Qt paint device: the picture window's kept image
// or the printer. It opens its own painter on the device for as long as it
// lives (or until Finish) and maps every logical point itself; the painter
// is never transformed. Fonts are made for the device (`QFont(font,
// device)`), so point sizes and text metrics follow its resolution; text is
// drawn on a transparent background with the top of its cell at the current
// point (the font's ascent is added for Qt's baseline).

#include "wheels/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <memory>
#include <vector>

class QImage;
class QPaintDevice;
class QPrinter;

namespace zen {

class PainterSurface : public Surface {
public:
    // Draws on `device` (a QImage, a QPrinter), whose size in device units is
    // the target's. `antialias` smooths lines and text; pixel probes of a
    // test want it off.
    explicit PainterSurface(QPaintDevice* device, bool antialias = true);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // False when the painter could not start on the device (a printer that
    // cannot be opened).
    bool IsActive() const { return painter_.isActive(); }
    // Ends the painting (on a printer: sends the document). False when the
    // painter never started or the device reported an error.
    bool Finish();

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
    // A font made for the device with its metrics and the widths of the texts
    // measured in it. A drawing alternates between a few fonts (glyphs,
    // labels, headers) and measures the same texts again and again; each
    // font is made once a drawing and each text measured once in it.
    struct DeviceFontEntry {
        FontSpec wanted;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;
    };
    // The entry of the current font, made on its first use.
    DeviceFontEntry& Current() const;
    QPen PenOf(Rgb colour) const;
    QRectF DeviceEllipse(double x, double y, double r) const;

    QPaintDevice* device_;
    QPainter painter_;
    bool isPrinter_ = false;
    bool finished_ = false;
    mutable std::vector<std::unique_ptr<DeviceFontEntry>> fonts_;
    mutable DeviceFontEntry* current_ = nullptr;
    // The entry whose font the painter holds.
    const DeviceFontEntry* painterFont_ = nullptr;
};

// Prints `image` as one page on `printer`: scaled to the printable width
// (keeping its shape, and shrunk further when it would be taller than the
// page) at the top of the page. False when the printer could not be started
// or failed.
bool PrintImagePage(QPrinter& printer, const QImage& image);

} // namespace zen
