/*
 * Holds windows by weak pointer, so a destroyed one turns null by itself and needs no call to
 * leave.
 */
#include "platform/WindowRegistry.h"

namespace zen {

void WindowRegistry::Add(QWidget* window) {
    // Dead entries are dropped only here; Windows() just skips them.
    windows_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (window && !windows_.contains(window))
        windows_.append(window);
}

QList<QWidget*> WindowRegistry::Windows() const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& w : windows_)
        if (w)
            open.append(w.data());
    return open;
}

void WindowRegistry::CloseNamed(const QString& name, bool visibleOnly) const {
    // Windows() returns a separate list, so a window added during close() does not disturb this
    // loop.
    for (QWidget* w : Windows())
        if (w->objectName() == name && (!visibleOnly || w->isVisible()))
            w->close();
}

} // namespace zen
