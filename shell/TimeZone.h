#pragma once
// The time-zone list "Time Zones": the zones of TZ.DAT, one aligned line a
// zone (name, abbreviation, offset), sorted by name. A click writes the
// zone into the entry window that asked for the list last (TimeZoneTarget:
// 0 the natal window, else the transit window): first the East/West option
// of the zone's sign, then the zone box. Modeless; Quit unloads it (the
// window deletes itself) and the next "TZ Help" loads and reads it again.

#include "context/context.h"
#include "shell/timezones.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace zen {

class TimeZone : public QWidget {
    Q_OBJECT
public:
    explicit TimeZone(Context& c, QWidget* parent = nullptr);

    // Runs the window's load (reading TZ.DAT) once; the first show does so too.
    void Load();
    // Selects a row of the list from code, which counts as a click on it.
    void SelectZone(int row);
    // The zones as read, in file order.
    const TimeZoneList& Zones() const { return zones_; }

    void lstTimeZones_Click();
    void Command1_Click();

protected:
    void Form_Load();
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Corrupt();

    Context& c;
    QListWidget* lstTimeZones;
    QPushButton* Command1;
    TimeZoneList zones_;
    bool loaded_ = false;
    bool forwardingKey_ = false;
};

// Sets c.showTimeZoneWindow and c.unloadTimeZoneWindow to load, place and show
// the one time-zone list, a top-level window owned by `owner`, and to close it.
void InstallTimeZoneWindow(Context& c, QWidget* owner);

} // namespace zen
