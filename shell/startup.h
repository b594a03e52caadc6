#pragma once
// The steps of the program's start-up that need no window: the program
// folder's sub-folders, the texts the start-up shows, the cells it resets and
// the house system it ticks first; and the main window's clock caption.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zen {
struct Context;

// Creates the folders ephems, reports and n_report in the program folder
// (a folder that exists under any letter case is left as it is); failures
// are ignored.
void CreateProgramFolders(Context& c);

// The file in which the program notes the temporary of every save it makes,
// so that one cut short is found again: ".zensave.log" in the program folder.
QString SaveLogPath(const Context& c);

// Removes what saves cut short by an earlier run left behind (the
// temporaries the save log names, wherever they are), then notes every later
// save's temporary in the log. Only
// the single running copy calls this, once it holds the lock, so that no save
// of another copy is under way. The number of files removed.
int TidyUnfinishedSaves(Context& c);

// The message and title shown when another copy of the program is running.
QString SecondCopyMessage();
QString SecondCopyTitle();

// The one message that names the data files the start-up could not read
// ("OPTIONS.OPT", "OPTIONS_90.OPT", "HCDATA.DAT", "RADIUS.DAT"); empty when
// the list is empty. The start-up goes on without them.
QString MissingFilesMessage(const QStringList& files);

// The cells a run starts from: the data line count and the More menu flag,
// the names list's lock cells and the update mode.
void ResetRunCells(Context& c);
// OrbFilePath = NATAL.ORB of the program folder; no save target yet.
void SetStartFiles(Context& c);
// Pi, PointCount and the per-point arrays, all empty (0 and "").
void SizePointArrays(Context& c);

// The Houses menu item that a value of the start-up house-system option
// (kOptionStartHouseSystem) ticks: 2 mnuHouseRegiomontanus .. 7
// mnuHouseTopocentric, any other value mnuHousePlacidus.
QString StartupHouseItem(float startHouseSystem);

// The main window's caption at the moment `now`: the prefix, the date
// "dd mmm yyyy", five blanks and the time with seconds, on the 24-hour clock
// ("15:04:05") when `regionalTimeFormat` is 1, else on the 12-hour clock
// ("3:04:05 PM").
QString CaptionClockText(const QString& prefix, const QDateTime& now, int regionalTimeFormat);

} // namespace zen
