#pragma once
// Where a top-level window goes on the desktop. Every window is placed
// through these routines: at its designed or stored place, or centred on the
// window that owns or opened it, and then kept wholly inside the available
// area of its screen (the desktop less panels and task bars), so that no
// title bar or edge is lost off screen. No window covers the main window's
// menu bar: one whose place would cover it goes just below the main window's
// frame.
//
// Positions and sizes are in pixels; a window's place is the top-left corner
// of its frame. A window manager tells the size of a window's frame only once
// the window is shown; until then the frame of the program's other windows is
// assumed, and a shown window whose frame turns out otherwise is placed again
// by the same request.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zen {

// `frame` moved the least distance that puts it wholly inside `area`. A frame
// wider or higher than the area is shrunk to it when `mayShrink` is true, and
// otherwise set at the area's left or top edge, so that its title stays in
// reach.
QRect KeptInside(const QRect& frame, const QRect& area, bool mayShrink);

// The available area of the screen that holds `point` (the primary screen
// when none does).
QRect AvailableAreaAt(const QPoint& point);

// Window `w` with its frame's top-left corner at `frameTopLeft`, kept on
// screen. A window whose size the user may change is shrunk to the screen
// when it is larger, unless `mayShrink` is false.
void PlaceWindow(QWidget* w, const QPoint& frameTopLeft, bool mayShrink = true);

// Window `w` with its inside (the frame left out) at `clientRect`, as a
// designed place gives it, kept on screen with its frame.
void PlaceWindowAt(QWidget* w, const QRect& clientRect);

// Window `w` centred on `owner`'s frame (on its screen when `owner` is null),
// kept on screen.
void CentreWindowOn(QWidget* w, const QWidget* owner);

// Window `w` kept on screen where it stands, at its size.
void KeepWindowOnScreen(QWidget* w);

} // namespace zen
