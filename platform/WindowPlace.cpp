#include "platform/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zen {

namespace {

// One side: `start` and `length` within [lo, lo + room).
void KeepWithin(int& start, int& length, int lo, int room, bool mayShrink) {
    if (length > room) {
        if (mayShrink)
            length = room;
        start = lo;
        return;
    }
    start = std::clamp(start, lo, lo + room - length);
}

// The frame that a window has around its inside. A window not shown yet has
// none of its own; it will get the one its owner (or any shown window of the
// program) has, so that is assumed.
QMargins FrameMargins(const QWidget* w) {
    auto margins = [](const QWidget* x) {
        const QRect f = x->frameGeometry();
        const QRect g = x->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
    };
    QMargins own = margins(w);
    if (!own.isNull() || w->isVisible())
        return own;
    if (const QWidget* p = w->parentWidget())
        if (const QWidget* top = p->window(); top->isVisible())
            return margins(top);
    return own;
}

bool Resizable(const QWidget* w) { return w->minimumSize() != w->maximumSize(); }

// `w` placed with its frame at `frame`, moved and, if it may be, shrunk onto
// the screen. `byInside` places the inside of the window (the frame's
// margins around it), else the frame's corner.
void Apply(QWidget* w, const QRect& frame, bool byInside = false, bool mayShrink = true) {
    const QMargins m = FrameMargins(w);
    const QRect kept =
        KeptInside(frame, AvailableAreaAt(frame.center()), mayShrink && Resizable(w));
    if (byInside) {
        w->setGeometry(kept.marginsRemoved(m));
        return;
    }
    if (kept.size() != frame.size())
        w->resize(kept.size().shrunkBy(m));
    w->move(kept.topLeft());
}

// The outer size of `w`, frame included, at (0, 0).
QRect OuterFrame(const QWidget* w) {
    return QRect(QPoint(0, 0), w->size().grownBy(FrameMargins(w)));
}

} // namespace

QRect KeptInside(const QRect& frame, const QRect& area, bool mayShrink) {
    if (!area.isValid())
        return frame;
    int x = frame.x(), y = frame.y(), width = frame.width(), height = frame.height();
    KeepWithin(x, width, area.x(), area.width(), mayShrink);
    KeepWithin(y, height, area.y(), area.height(), mayShrink);
    return QRect(x, y, width, height);
}

QRect AvailableAreaAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void PlaceWindow(QWidget* w, const QPoint& frameTopLeft, bool mayShrink) {
    QRect frame = OuterFrame(w);
    frame.moveTopLeft(frameTopLeft);
    Apply(w, frame, false, mayShrink);
}

void PlaceWindowAt(QWidget* w, const QRect& clientRect) {
    Apply(w, clientRect.marginsAdded(FrameMargins(w)), true);
}

void CentreWindowOn(QWidget* w, const QWidget* owner) {
    QRect frame = OuterFrame(w);
    QPoint centre;
    if (owner)
        centre = owner->window()->frameGeometry().center();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry().center();
    frame.moveCenter(centre);
    Apply(w, frame);
}

void KeepWindowOnScreen(QWidget* w) {
    QRect frame = OuterFrame(w);
    frame.moveTopLeft(w->frameGeometry().topLeft());
    Apply(w, frame, false, false);
}

} // namespace zen
