/*
 * Replaces the kept image before telling the derived window of a resize, so whatever that window
 * then draws lands in an image of the new size.
 */
#include "wheels/PictureWindow.h"

#include <QPaintEvent>
#include <QResizeEvent>

namespace zen {

namespace {
constexpr int kDotsPerMeter96 = 3780; // 96 dots an inch
} // namespace

PictureWindow::PictureWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    // The copied image covers the exposed area, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeImage();
}

void PictureWindow::MakeImage() {
    // A QImage of zero width or height is null and cannot be painted on, so 0 by 40 becomes 1 by
    // 40.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    image_ = QImage(size, QImage::Format_RGB32);
    image_.setDotsPerMeterX(kDotsPerMeter96);
    image_.setDotsPerMeterY(kDotsPerMeter96);
    image_.fill(Qt::white);
}

std::unique_ptr<PainterSurface> PictureWindow::DrawingSurface() {
    return std::make_unique<PainterSurface>(&image_, antialiased_);
}

void PictureWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MakeImage();
    PictureResized();
}

void PictureWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
    PaintOverlay(painter);
}

} // namespace zen
