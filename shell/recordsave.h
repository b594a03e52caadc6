#pragma once
// "Save to disk" of the natal entry window: the chart typed in the natal
// window becomes one record of a names file of the user's choice. A record of
// the same name (compared in capitals) is replaced or kept as the user
// answers; the new record goes to the end of the file.
//
// The names file loses nothing: every line other than a replaced record is
// carried over as it stands (blank lines, short or long records, quoted
// fields). The new contents are written completely to the temporary file
// wfyert.hyq in the program folder first; only then is the previous file
// renamed to its OLD copy (NAMES.FIL -> NAMES.OLD) and the temporary file
// moved into its place. A failure on the way leaves the names file under its
// own name with its previous contents. No widgets.

#include "shell/namesfile.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zen {

struct Context;
class EntryPort;

// The text of a formatted number with its first comma, if any, turned into
// ".", so that a regional decimal comma never reaches a data file.
QString CommaToPeriod(const QString& text);

// The path of the previous version kept beside a names file: the file's name
// with its extension replaced by OLD ("NAMES.FIL" -> "NAMES.OLD", "x.fil" ->
// "x.OLD"), or with ".OLD" added when it has none. Empty when the file's
// extension already is OLD (any letter case): its copy would be the file
// itself.
QString OldCopyPath(const QString& target);

// The new record from the natal window's controls (c.natalEntry): name,
// date in "dd mmm yyyy" (the boxes joined in the regional date order; a text
// that is no date stays as joined), time "##.#0", "A"/"P", zone as typed,
// longitude "#00#.#0" (West positive), latitude "#0#.#0" (North positive),
// e-mail as typed. When the record cannot be saved, false and the message
// that says why: a comma in the name or the e-mail address (it would split
// the field), an empty name (it would end the names list), an hour, minute,
// degree or minute box that holds no number.
bool BuildNewRecord(EntryPort& natal, int dateOrder, ChartRecord& record, QString* refusal);

// The Yes/No question for an existing record of the same name, and its title.
QString ReplaceQuestionText(const ChartRecord& existing);
QString ReplaceQuestionTitle(const ChartRecord& existing);

// The lines of the rewritten names file: the lines of the old file in their
// order, each one-line record of eight fields whose name equals `name` in
// capitals left out when `replace` says so (one call per such record), and
// the new record's line after them, before any blank lines that end the file
// (so that the names list, which stops at a blank line, shows it).
QStringList RewrittenNamesLines(const QStringList& oldLines, const ChartRecord& newRecord,
                                const std::function<bool(const ChartRecord&)>& replace);

// Writes `lines` to `tempPath`, renames `target` to `oldPath` (an earlier
// file of that name removed first) and moves the temporary file to `target`.
// False, with the message to show, on any failure; `target` then holds its
// previous contents under its own name.
bool ReplaceNamesFile(const QString& target, const QString& tempPath, const QString& oldPath,
                      const QStringList& lines, QString* message);

// The whole save: checks the natal window's fields, lets the user pick the
// names file through `pickNamesFile` (pattern "*.FIL"; "" is Cancel), asks
// about records of the same name, rewrites the file, sets SkipLockedReselect
// and reopens the names list (Context::reloadNamesWindow). A refused record
// shows its message and reopens the names list too; Cancel and a failed
// rewrite do not.
void SaveChartRecord(Context& c, const std::function<QString(const QString&)>& pickNamesFile);

} // namespace zen
