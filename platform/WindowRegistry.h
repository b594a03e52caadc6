#pragma once
// The open windows of one application context. Every window that another
// window finds, brings forward or closes by name enters itself here when it is
// made and leaves when it is destroyed, so that a search sees the windows of
// its own context and no other.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zen {

class WindowRegistry {
public:
    // Enters `window` (kept until it is destroyed).
    void Add(QWidget* window);
    // The windows entered and not yet destroyed, in the order they were made.
    QList<QWidget*> Windows() const;
    // The first window of class T for which `accept` holds, or null.
    template <class T, class Accept>
    T* Find(Accept accept) const {
        for (QWidget* w : Windows())
            if (auto* t = qobject_cast<T*>(w); t && accept(t))
                return t;
        return nullptr;
    }
    // Closes every window named `name` (its object name); with `visibleOnly`
    // only those shown.
    void CloseNamed(const QString& name, bool visibleOnly = false) const;

private:
    QList<QPointer<QWidget>> windows_;
};

} // namespace zen
