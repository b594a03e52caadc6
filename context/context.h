#pragma once
// The application's whole context: the chart engine's context and the cells
// of every window subsystem, with the services through which a window opens
// windows of a subsystem above its own. Windows and routines reach
// everything through it; a test makes a fresh one.

#include "chart/context.h"
#include "context/dialstate.h"
#include "context/progresswindow.h"
#include "context/shellstate.h"
#include "context/textstate.h"
#include "context/wheelstate.h"
#include "platform/WindowRegistry.h"

#include <QDateTime>
#include <functional>
#include <memory>

class QWidget;

namespace zen {

struct SaveDialogSetup; // textout/datasave.h

struct Context : ChartContext {
    ShellState shell;
    WheelState wheel;
    TextState text;
    DialState dial;
    // The windows found, brought forward or closed by name.
    WindowRegistry windows;

    // Windows the entry windows show, close or bring forward; unset: nothing.
    std::function<void()> showNamesWindow;    // the names list: show it
    std::function<void()> activateMainWindow; // the main window: focus, to the front
    // "TZ Help": the time-zone list loaded when it is not (its load reads
    // TZ.DAT), moved so that its left edge (rightAligned: its right edge)
    // stands at x pixels, its top kept, and shown modeless.
    std::function<void(int x, bool rightAligned)> showTimeZoneWindow;
    std::function<void()> showTipWindow;     // the tip of the day: load and show it
    std::function<void()> saveChartRecord;   // "Save to disk" of the natal window
    std::function<void()> showNamesEditor;   // "Edit this List" of the names list
    std::function<void()> showCitiesWindow;  // a fresh cities list (an open one closed)
    std::function<void()> showCitiesEditor;  // "Edit this List" of the cities list
    std::function<void()> reloadNamesWindow; // a fresh names list (an open one closed)
    // The file chooser with a file pattern ("*.FIL"): SelectedFilePath holds the
    // caller's current file before and the result after. Unset: the chooser window.
    std::function<void(const QString& pattern)> selectFile;
    // The Save dialog of "&Make new .FIL file": the chosen path, "" for Cancel.
    // Unset: the common file dialog.
    std::function<QString(const SaveDialogSetup&)> newNamesFileDialog;
    // Windows of the shell that the picture windows open; unset: nothing.
    // The file chooser with a file pattern, SelectedFilePath as for selectFile.
    std::function<void(const QString& pattern)> runFileChooser;
    std::function<void(QWidget* owner)> showOrbsEditor; // "Edit orb file"
    std::function<void()> showHelpFile;                 // the help file HelpFileName
    // The program's glyph fonts registered with the font system, the first
    // time it is called: each picture window calls it as it is made.
    std::function<void()> useGlyphFonts;
    // The progress window of one report run, owned by `owner`; unset: the
    // report shows none.
    std::function<std::unique_ptr<ProgressWindowPort>(QWidget* owner)> makeProgressWindow;

    void ChartRequestStarting() override;
    void ChartsComputing() override;
};

} // namespace zen
