#pragma once
// What the chart engine works with: its own cells, the program folder, and
// the services and ports through which it reaches the platform and the
// windows above it. The application's whole context (context/context.h)
// derives from it, so every window passes itself on to the engine as it is.

#include "chart/state.h"
#include "platform/prompt.h"
#include "platform/regional.h"

#include <QDateTime>
#include <functional>

namespace zen {

// What the data line buffer needs of the data window.
class DataWindowPort {
public:
    virtual ~DataWindowPort() = default;
    virtual void EnsureLoaded() = 0; // create it hidden when it is not open
    virtual void SetScaleModeCharacters() = 0;
    virtual int ScaleHeight() = 0; // 0 while minimized
    virtual void HideMoreMenu() = 0;
    virtual void HideMoreNewDate() = 0;
    // Shows the More menu with its New Date item (daily transit interpretations).
    virtual void ShowMoreMenu() {}
    // Shows the page just written to `path`: `text` is the file's text as it
    // reads back (its lines, each followed by a line feed).
    virtual void LoadPageFile(const QString& path, const QString& text) = 0;
    virtual void ShowWindow() = 0;
    virtual void SetCaption(const QString& caption) = 0;
};

// One entry window as the chart input readers see it: controls by name.
class EntryPort {
public:
    virtual ~EntryPort() = default;
    // The text of a text box (txtMonth, txtDiurnalTZ, ...), or the caption of a
    // check box (chk2ndPerson: the second person's name or "2nd Person").
    virtual QString Text(const QString& control) = 0;
    // Whether an option button or check box (optAM, optDiurnalEast, ...) is chosen.
    virtual bool Value(const QString& control) = 0;
};

// What the chart driver needs of the main window and its neighbours.
class ShellPort {
public:
    virtual ~ShellPort() = default;
    // Whether the Houses menu item of that name (mnuHouseKoch, ...) is ticked.
    virtual bool HouseItemChecked(const QString& item) = 0;
    // Hides InputD, InputD1, Names and Geograph (none is closed).
    virtual void HideEntryWindows() = 0;
    // Shows them again after a computation that could not be completed.
    virtual void ShowEntryWindows() = 0;
    // Makes mnuData, mnuReport, mnuWheels and mnuInputData visible.
    virtual void ShowChartMenus() = 0;
    // The hourglass pointer on (true) or back to normal (false).
    virtual void Hourglass(bool on) = 0;
};

struct ChartContext {
    virtual ~ChartContext() = default;

    ChartState chart;
    QString AppPath;       // the program folder: the folder that holds the executable
    QString CaptionPrefix; // "Zenolith (Tropical zodiac) - "

    Prompt* prompt = nullptr;             // null: messages are dropped
    DataWindowPort* dataWindow = nullptr; // null: pages are only written to disk
    EntryPort* natalEntry = nullptr;      // InputD
    EntryPort* diurnalEntry = nullptr;    // InputD1
    ShellPort* shellPort = nullptr;       // main window; null in tests of the engine
    // The day's transit interpretations (appends to the open page); unset: nothing.
    std::function<void(ChartContext&)> listTransitInterpsDay;
    std::function<void()> unloadTimeZoneWindow; // the time-zone list: close it when open
    std::function<void()> unloadTipWindow;      // the tip of the day: close it when open
    // Regional settings; unset means the user's locale.
    std::function<RegionalSource()> regional;
    // The present moment; tests replace it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // The full path of a program-folder file given as "\NAME" or "NAME",
    // resolved without regard to letter case.
    QString AppFile(const QString& name) const;
    // A message box through the prompt service (Ok when there is none).
    int MsgBox(const QString& text, int style, const QString& title) const;

    // A chart request begins: the pictures' ring work arrays are emptied.
    virtual void ChartRequestStarting() {}
    // The request's input is complete and its charts are about to be
    // computed: the pictures' header lines are emptied and the dual wheel
    // turns back to natal outside.
    virtual void ChartsComputing() {}
};

// The hourglass pointer through the main window for the life of the object,
// restored on every path out.
class HourglassGuard {
public:
    explicit HourglassGuard(ChartContext& c) : port_(c.shellPort) {
        if (port_)
            port_->Hourglass(true);
    }
    ~HourglassGuard() {
        if (port_)
            port_->Hourglass(false);
    }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

private:
    ShellPort* port_;
};

} // namespace zen
