#pragma once
// The user's program folder: where it lies and how it is laid out from the
// folder the build (or an installation) ships.
//
// The shipped folder holds the data files named in its SHIPPED.LST and an
// ephems/ folder of Swiss Ephemeris files. Laying out follows the rule
// package managers keep for configuration files:
// - a file the program or its user may change (names, cities, orb, options
//   and header files, the settings file) is copied only when it is absent;
// - a shipped file the program never writes is refreshed when the shipped
//   copy changed, but only while it still holds what was shipped before: one
//   the user changed is never replaced.
// What was shipped is remembered in the folder's SHIPPED.SUM (a SHA-256 and a
// name a line). The folder's other files (saved reports, prints, the user's
// own names files) are never touched.
//
// The sums of the shipped files and of the folder's copies are kept in
// SHIPPED.STM with what identified each file when it was read (device, inode,
// size, times), so that a start at which nothing changed reads no file but
// the lists: a file is read and summed again only when it is not the file it
// was, or was less than two seconds old when it was last read.

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zen {

// The program folder the user runs: ZENOLITH_FOLDER when it is set, else
// "zenolith" in the user's data folder ($XDG_DATA_HOME, ~/.local/share when
// that is unset or not an absolute path).
QString UserProgramFolder(const QProcessEnvironment& env);

// True for a data file the program or its user may change: *.FIL, *.LL,
// *.ORB, *.OPT, *.BAK, *.NAM and *.INI, in any letter case.
bool UserMayChange(const QString& fileName);

// The names of the lists the shipped and the laid-out folders hold.
inline constexpr const char* kShippedList = "SHIPPED.LST";
inline constexpr const char* kShippedSums = "SHIPPED.SUM";
inline constexpr const char* kShippedStamps = "SHIPPED.STM";

struct LayoutReport {
    QStringList copied;    // absent, so copied
    QStringList refreshed; // unchanged by the user, replaced by a changed shipped copy
    QStringList kept;      // changed by the user (or of unknown origin), left as it is
    QStringList linked;    // ephemeris files linked into ephems/
    QStringList read;      // read and summed (the shipped file, the folder's copy or both)
};

// Lays out `folder` from `shipped` as described above, creating it (and its
// ephems/ folder) when absent. Ephemeris links lead to the files the shipped
// links lead to, so that they outlive the shipped folder; a link that leads
// nowhere is made again, and a real file in ephems/ is left alone. False, with
// `error` saying why, when a file cannot be read or written; what was laid out
// before the failure stays.
bool LayOutProgramFolder(const QString& shipped, const QString& folder, LayoutReport* report,
                         QString* error);
// The same at the moment `when`, from which the files' ages are reckoned.
bool LayOutProgramFolder(const QString& shipped, const QString& folder, LayoutReport* report,
                         QString* error, const QDateTime& when);

} // namespace zen
