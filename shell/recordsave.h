#pragma once
// "Save to disk" of the natal entry window: the chart typed in the natal
// window becomes one record of a names file of the user's choice. A record of
// the same name (compared in capitals) is replaced or kept as the user
// answers; the new record goes to the end of the file.
//
// The names file loses nothing: every line other than a replaced record is
// carried over as it stands (blank lines, short or long records, quoted
// fields). The previous file is first copied to its OLD copy (NAMES.FIL ->
// NAMES.OLD); the new contents are then written completely to a temporary
// file beside the names file and put in its place by one rename. The names
// file never leaves its name: a failure on the way leaves it whole with its
// previous contents, and the user is told. Every record written reads back
// field for field as it was typed, or it is refused. No widgets.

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
// e-mail as typed; the blanks around name, zone and e-mail are dropped, as the
// reader drops them. When the record cannot be saved, false and the message
// that says why, naming the field: a comma in the name, zone or e-mail
// address (it would split the field), an empty name (it would end the names
// list), a name, zone or e-mail address that begins with a double quote, an
// hour, minute, degree or minute box that holds no number, and a date, time,
// longitude or latitude that the names window would not give back as typed
// (a date that is no date of the years 1 to 9999 or has a negative year,
// minutes that do not fit the two places after the point, a negative
// degree or hour that the sign of the field cannot carry).
bool BuildNewRecord(EntryPort& natal, int dateOrder, ChartRecord& record, QString* refusal);

// The Yes/No question for an existing record of the same name, and its title.
QString ReplaceQuestionText(const ChartRecord& existing);
QString ReplaceQuestionTitle(const ChartRecord& existing);

// The lines of the rewritten names file in `out`: the lines of the old file
// in their order, each one-line record of eight fields whose name equals the
// new record's in capitals left out when `replace` says so (one call per such
// record), and the new record's line right after the last record the names
// list reads whole (so before a blank line that ends the list, or a record
// cut short at the end of the file, which would take the new line's fields).
// False when the names list would still not read the new record as written
// (a record that ends inside a line); `damagedLine` is then the line (from
// 1) where that record ends.
bool RewrittenNamesLines(const QStringList& oldLines, const ChartRecord& newRecord,
                         const std::function<bool(const ChartRecord&)>& replace, QStringList& out,
                         int* damagedLine = nullptr);

// Copies `target` to `oldPath` (replacing an earlier copy atomically), then
// replaces `target` with `lines`: written to a temporary file beside it and
// renamed over it once complete, the rename checked. False, with the message
// to show, on any failure; `target` then holds its previous contents.
bool ReplaceNamesFile(const QString& target, const QString& oldPath, const QStringList& lines,
                      QString* message);

// The whole save: checks the natal window's fields, lets the user pick the
// names file through `pickNamesFile` (pattern "*.FIL"; "" is Cancel), asks
// about records of the same name, rewrites the file, sets SkipLockedReselect
// and reopens the names list (Context::reloadNamesWindow). A refused record
// shows its message and reopens the names list too; Cancel and a failed
// rewrite do not.
void SaveChartRecord(Context& c, const std::function<QString(const QString&)>& pickNamesFile);

} // namespace zen
