#pragma once
// Set-up of the widget toolkit that every window relies on: the font faces,
// the design fonts, the fixed window frames and the hourglass pointer.

#include <QFont>
#include <QSize>
#include <QString>

#include <future>
#include <thread>

class QWidget;

namespace zen {

// Maps the designed font faces onto fonts Debian ships: "COURIER NEW" onto
// Liberation Mono (same metrics), "MS Sans Serif" onto a sans face,
// "Verdana" onto DejaVu Sans.
void InstallFontSubstitutions();

// Reads the system's font configuration (its configuration files and font
// caches, most of what the font database's load costs) on a thread of its
// own while the application object is made. Made first thing in main, before
// the application object. Text measured or drawn before Wait() has returned
// would have the configuration read a second time, at the same time, so the
// font database's load (ToolkitLoad) and the first window wait for it. Does
// nothing where the toolkit draws text without the system's font
// configuration library. Waits for the read to end when destroyed.
class FontConfigRead {
public:
    FontConfigRead();

    // Returns once the read has ended; any thread may wait.
    void Wait() const;

private:
    std::shared_future<void> read_;
};

// Loads the font database, and the image-format plugins that the first
// picture read looks through (the widget style draws group-box frames from
// a picture), on threads of their own while the caller goes on with work
// that needs neither (laying out the program folder, reading data files):
// the first text measured and the first picture read wait for the loads
// instead of making them. The font database is loaded once `config`, if
// given, has read the font configuration: the configuration is read by one
// thread only. Waits for the loads to end when destroyed. Made once the
// application object exists.
class ToolkitLoad {
public:
    explicit ToolkitLoad(const FontConfigRead* config = nullptr);
    ~ToolkitLoad();
    ToolkitLoad(const ToolkitLoad&) = delete;
    ToolkitLoad& operator=(const ToolkitLoad&) = delete;

private:
    std::thread fonts_, imageFormats_;
};

// Has the application's widget style give the menu bar's extension button
// (shown only when the menu bar is too narrow for its menus) its icon the
// first time the button is drawn, not when a menu bar is made: reading that
// icon makes the toolkit load every image plugin. Everything else is drawn
// by the style the application would use anyway. Made once the application
// object exists, before the first window.
void InstallWidgetStyle();

// The installed family the design face "MS Sans Serif" is drawn in (the
// first of its substitutes the font database has). Asking for that family
// gives the same fonts as asking for the design face, without the font
// system's search of fall-back families that a face it does not have costs
// for every style.
QString SansFace();

// A font as a window's design gives it: face, size in points, bold, italic.
// Every property is set, so that nothing of a parent's font (such as its
// boldness) is taken over; a Courier face is marked fixed-pitch; "MS Sans
// Serif" is asked for as the family it is drawn in (SansFace).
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
