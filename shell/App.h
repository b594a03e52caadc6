#pragma once
// The program's start-up, in its fixed order: the program folder and its
// sub-folders, the ephemeris path, the single-copy check, the options table
// and the dial's planet list, the main window (made, not yet shown) with the
// glyph fonts named (registered when the first picture window is made), the
// notice window while the wheel tables are read, then (after Continue) the
// settings, the regional formats, the screen class, the shared tables, the
// start-up house system, and finally the main window shown with the entry
// windows and the names list.
//
// Data files the start-up cannot read (OPTIONS.OPT, OPTIONS_90.OPT,
// HCDATA.DAT, RADIUS.DAT) are named in one message; the start-up goes on
// with what an empty file gives.

#include "context/context.h"
#include "platform/singlecopy.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace zen {

class TITLE;
class Zenolith;

class App {
public:
    // `lockFolder`: where the single-copy lock lives; empty means the user's
    // runtime folder.
    explicit App(Context& c, const QString& lockFolder = QString());
    ~App();

    // The whole start-up for the program folder `appPath`. False when
    // another copy is running: the message has been shown and this copy must
    // end at once; the running copy is not touched.
    bool Startup(const QString& appPath);

    // The start-up in its three stretches. Begin: up to the wheel tables,
    // with the notice window up and its Continue button visible (false: a
    // second copy, as above). WaitForNotice: handles events until the notice
    // is dismissed. Finish: the rest, ending with the main window shown.
    bool Begin(const QString& appPath);
    void WaitForNotice();
    void Finish();

    Zenolith* MainWindow() const { return main_.get(); }
    TITLE* Notice() const;
    // The data files that could not be read, as the message named them.
    const QStringList& MissingFiles() const { return missing_; }

private:
    Context& c;
    SingleCopyLock lock_;
    std::unique_ptr<Zenolith> main_;
    QPointer<TITLE> notice_;
    QStringList missing_;
};

} // namespace zen
