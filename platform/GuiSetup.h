#pragma once
// Set-up of the widget toolkit that every window relies on: the font faces,
// the design fonts, the fixed window frames and the hourglass pointer.

#include <QFont>
#include <QSize>
#include <QString>

#include <thread>

class QWidget;

namespace zen {

// Maps the designed font faces onto fonts Debian ships: "COURIER NEW" onto
// Liberation Mono (same metrics), "MS Sans Serif" onto a sans face,
// "Verdana" onto DejaVu Sans.
void InstallFontSubstitutions();

// Loads the font database on a thread of its own while the caller goes on
// with work that needs no text measured (laying out the program folder,
// reading data files): the first text measured waits for the load instead of
// making it. Waits for the load to end when destroyed. Made once the
// application object exists.
class FontDatabaseLoad {
public:
    FontDatabaseLoad();
    ~FontDatabaseLoad();
    FontDatabaseLoad(const FontDatabaseLoad&) = delete;
    FontDatabaseLoad& operator=(const FontDatabaseLoad&) = delete;

private:
    std::thread loading_;
};

// A font as a window's design gives it: face, size in points, bold, italic.
// Every property is set, so that nothing of a parent's font (such as its
// boldness) is taken over; a Courier face is marked fixed-pitch.
QFont DesignFont(const QString& face, double points, bool bold = false, bool italic = false);

// The frame of a window whose size the user cannot change: a caption with a
// close box, no minimise or maximise box. `type` is Qt::Tool for a window
// not shown in the task bar, Qt::Window for one that is.
Qt::WindowFlags FixedWindowFlags(Qt::WindowType type = Qt::Tool);

// A fixed window named `name` with caption `caption` at `size` (pixels),
// the font faces mapped.
void SetUpFixedWindow(QWidget* w, const QString& name, const QString& caption, QSize size);

// The hourglass pointer for the life of the object, or until Restore.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    void Restore();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool on_ = true;
};

// The hourglass pointer on (one more level) or off (one level less).
void SetHourglass(bool on);

} // namespace zen
