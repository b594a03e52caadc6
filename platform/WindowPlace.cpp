#include "platform/WindowPlace.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

// The frame a shown window has around its inside, as the window manager
// reports it; none without a window manager.
QMargins ShownMargins(const QWidget* w) {
    if (!w->isVisible())
        return {};
    if (const QWindow* handle = w->windowHandle())
        return handle->frameMargins();
    return {};
}

// The frame that a window has around its inside. A window not shown yet has
// none known; it will get the one the other windows of the program have (its
// owner's first), so that is assumed until it is shown.
QMargins FrameMargins(const QWidget* w) {
    if (w->isVisible())
        return ShownMargins(w);
    if (const QWidget* p = w->parentWidget())
        if (const QWidget* top = p->window(); top->isVisible())
            return ShownMargins(top);
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top != w && top->isVisible() && top->isWindow() && !ShownMargins(top).isNull())
            return ShownMargins(top);
    return {};
}

bool Resizable(const QWidget* w) { return w->minimumSize() != w->maximumSize(); }

// The program's main window: the window with the menu bar that owns `w`, or
// else the one shown. Null for the main window itself.
const QMainWindow* MenuWindowOf(const QWidget* w) {
    const QMainWindow* found = nullptr;
    for (const QWidget* p = w->parentWidget(); p && !found; p = p->parentWidget())
        found = qobject_cast<const QMainWindow*>(p);
    if (!found)
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<const QMainWindow*>(top); m && m->isVisible()) {
                found = m;
                break;
            }
    if (found == w || !found || !found->isVisible())
        return nullptr;
    return found;
}

// The main window's menu bar on the screen, or an empty rectangle.
QRect MenuBarOnScreen(const QMainWindow* main) {
    const QMenuBar* bar = main ? main->findChild<QMenuBar*>() : nullptr;
    if (!bar || !bar->isVisible())
        return {};
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

// The main window's frame as it will stand once its frame is known.
QRect MainFrame(const QMainWindow* main) {
    return main->geometry().marginsAdded(FrameMargins(main));
}

// `frame` kept inside `area` and, for any window but the main window, off the
// main window's menu bar: one that would cover it goes just below the main
// window's frame.
QRect Placed(const QWidget* w, const QRect& frame, const QRect& area, bool mayShrink) {
    QRect kept = KeptInside(frame, area, mayShrink);
    const QMainWindow* main = MenuWindowOf(w);
    if (!main || !area.isValid() || !kept.intersects(MenuBarOnScreen(main)))
        return kept;
    QRect below = area;
    below.setTop(std::max(area.top(), MainFrame(main).bottom() + 1));
    return KeptInside(kept, below, mayShrink);
}

// How a window was asked to be placed, kept so that the place can be made
// again once the window manager has framed the shown window.
struct Request {
    enum Kind { FrameAt, InsideAt, CentredOn, WhereItStands } kind = FrameAt;
    QRect rect; // FrameAt: the frame's corner; InsideAt: the inside
    QPointer<const QWidget> owner;
    bool mayShrink = true;
};

void Run(QWidget* w, const Request& r);

// Places a window again when its frame becomes known (or changes) after it is
// shown: only then does a window manager tell how large the frame is, and a
// place given before holds the inside where the frame was meant.
class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* w) : QObject(w), w_(w) {
        setObjectName(QStringLiteral("zenPlaceKeeper"));
        w->installEventFilter(this);
    }

    void Set(const Request& r) {
        request_ = r;
        used_ = FrameMargins(w_);
        WatchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show: WatchHandle(); [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            if (watched == w_ || watched == w_->windowHandle())
                Check();
            break;
        default: break;
        }
        return false;
    }

private:
    void WatchHandle() {
        QWindow* handle = w_->windowHandle();
        if (handle && handle != handle_) {
            handle_ = handle;
            handle->installEventFilter(this);
        }
    }

    void Check() {
        if (busy_ || !w_->isVisible())
            return;
        const QMargins now = ShownMargins(w_);
        if (now == used_)
            return;
        used_ = now;
        busy_ = true;
        Run(w_, request_);
        busy_ = false;
    }

    QWidget* w_;
    QPointer<QWindow> handle_;
    Request request_;
    QMargins used_;
    bool busy_ = false;
};

PlaceKeeper* KeeperOf(QWidget* w) {
    auto* keeper =
        w->findChild<PlaceKeeper*>(QStringLiteral("zenPlaceKeeper"), Qt::FindDirectChildrenOnly);
    return keeper ? keeper : new PlaceKeeper(w);
}

// `w` with its frame at `frame`, moved and, if it may be, shrunk onto the
// screen and off the menu bar. The inside is set, the frame's margins around
// it, so that the place does not hang on how the toolkit reads a move.
void Apply(QWidget* w, const QRect& frame, bool mayShrink) {
    const QMargins m = FrameMargins(w);
    const QRect kept = Placed(w, frame, AvailableAreaAt(frame.center()), mayShrink && Resizable(w));
    w->setGeometry(kept.marginsRemoved(m));
}

// The outer size of `w`, frame included, at (0, 0).
QRect OuterFrame(const QWidget* w) {
    return QRect(QPoint(0, 0), w->size().grownBy(FrameMargins(w)));
}

void Run(QWidget* w, const Request& r) {
    QRect frame = OuterFrame(w);
    switch (r.kind) {
    case Request::FrameAt: frame.moveTopLeft(r.rect.topLeft()); break;
    case Request::InsideAt: frame = r.rect.marginsAdded(FrameMargins(w)); break;
    case Request::CentredOn: {
        QPoint centre;
        if (const QWidget* owner = r.owner.data()) {
            const QWidget* top = owner->window();
            centre = top->geometry().marginsAdded(FrameMargins(top)).center();
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            centre = screen->availableGeometry().center();
        }
        frame.moveCenter(centre);
        break;
    }
    case Request::WhereItStands:
        frame.moveTopLeft(w->geometry().topLeft() -
                          QPoint(FrameMargins(w).left(), FrameMargins(w).top()));
        break;
    }
    Apply(w, frame, r.mayShrink);
}

void Place(QWidget* w, const Request& r) {
    KeeperOf(w)->Set(r);
    Run(w, r);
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
    Place(w, {Request::FrameAt, QRect(frameTopLeft, QSize(1, 1)), nullptr, mayShrink});
}

void PlaceWindowAt(QWidget* w, const QRect& clientRect) {
    Place(w, {Request::InsideAt, clientRect, nullptr, true});
}

void CentreWindowOn(QWidget* w, const QWidget* owner) {
    Place(w, {Request::CentredOn, QRect(), owner, true});
}

void KeepWindowOnScreen(QWidget* w) { Place(w, {Request::WhereItStands, QRect(), nullptr, false}); }

} // namespace zen
