#include "platform/SunkenFrame.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QWidget>

namespace zen {

namespace {

QColor FromBgr(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A line of the frame: from (x1, y1) to (x2, y2) in twips, across or down.
// With a pen of at most a pixel on an untransformed, aliased painter (as on
// a window's surface) the line is the run of pixels between its ends, filled
// as a rectangle: the same pixels, without stroking a path per line.
void LineTwips(QPainter& p, int32_t color, int x1, int y1, int x2, int y2) {
    const QColor c = FromBgr(color);
    if (p.pen().widthF() <= 1 && p.pen().style() == Qt::SolidLine &&
        !p.testRenderHint(QPainter::Antialiasing) &&
        p.transform().type() <= QTransform::TxTranslate) {
        p.fillRect(QRect(QPoint(Twips(x1), Twips(y1)), QPoint(Twips(x2), Twips(y2))).normalized(),
                   c);
        return;
    }
    QPen pen = p.pen();
    pen.setColor(c);
    p.setPen(pen);
    p.drawLine(Twips(x1), Twips(y1), Twips(x2), Twips(y2));
}

} // namespace

void DrawSunkenFrame(QPainter& window, const QWidget& control) {
    const QRect g = control.geometry();
    FrameRect r;
    r.LeftEdge = PixelsToTwips(g.x());
    r.TopEdge = PixelsToTwips(g.y());
    r.RightEdge = PixelsToTwips(g.x() + g.width());
    r.BottomEdge = PixelsToTwips(g.y() + g.height());
    r.ThicknessX = r.ThicknessY = 15;
    r.ShadowColor = 0x808080;
    r.LightColor = 0xFFFFFF;
    DrawSunkenFrameRect(window, r);
}

void DrawSunkenFrameRect(QPainter& window, FrameRect& r) {
    const int px = kTwipsPerPixel;
    if (r.ThicknessX < px)
        r.ThicknessX = px;
    for (int d = px; d <= r.ThicknessX; d += px) {
        LineTwips(window, r.ShadowColor, r.LeftEdge - d, r.TopEdge - d, r.LeftEdge - d,
                  r.BottomEdge + d);
        LineTwips(window, r.LightColor, r.RightEdge + d, r.TopEdge - d, r.RightEdge + d,
                  r.BottomEdge + d);
    }
    const int py = kTwipsPerPixel;
    if (r.ThicknessY < py)
        r.ThicknessY = py;
    for (int d = py; d <= r.ThicknessY; d += py) {
        LineTwips(window, r.ShadowColor, r.LeftEdge - d, r.TopEdge - d, r.RightEdge + d,
                  r.TopEdge - d);
        LineTwips(window, r.LightColor, r.LeftEdge - d, r.BottomEdge + d, r.RightEdge + d,
                  r.BottomEdge + d);
    }
}

} // namespace zen
