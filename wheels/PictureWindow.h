#pragma once
// Base of the picture windows (chart wheel, dial): a window that keeps the
// image of its last drawing. The image is the size of the client area and is
// made afresh, blank, on every resize; the window's drawing routine draws
// into it through a surface (DrawingSurface) when it is called and then asks
// for a repaint. The paint event only copies the image (and lets a derived
// window lay its overlay over it); it never draws the picture.

#include "wheels/PainterSurface.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace zen {

class PictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The kept image (96 dots an inch, the size of the client area).
    const QImage& Image() const { return image_; }
    // A surface on the kept image, for one drawing; antialiased unless
    // SetAntialiased(false). Call update() after drawing.
    std::unique_ptr<PainterSurface> DrawingSurface();
    void SetAntialiased(bool on) { antialiased_ = on; }
    bool Antialiased() const { return antialiased_; }

protected:
    // Runs after the image has been made for the new size; a derived window
    // computes its scale there and draws unless it is loading.
    virtual void PictureResized() {}
    // Drawn over the copied image at every repaint (the dial's pointer), in
    // device pixels.
    virtual void PaintOverlay(QPainter&) {}

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeImage();

    QImage image_;
    bool antialiased_ = true;
};

} // namespace zen
