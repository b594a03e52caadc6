#pragma once
// The report store: the long interpretation reports are built line by line
// into fixed pages of 100 lines (TextState::ReportPages), emptied before each
// report, and shown by the report viewer 23 lines a screen. This unit holds
// the store's operations, the title page that opens every report, the reader
// of PERSONAL.NAM, the page layout that printing and saving share, and the
// report viewer's Save and Save As.
//
// Line indexes are 32-bit throughout, so reports beyond 32767 lines are kept,
// shown, printed and saved whole.

#include "textout/datasave.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zen {
struct Context;

// Empties the store: page 0 holds two empty entries, pages 1..24 one each.
void ClearReport(Context& c);
// Appends OutLine as line ReportLineCount, grows its page so that one empty
// spare entry follows it, and adds 1 to ReportLineCount.
void AddReportLine(Context& c);
// Sets OutLine to "" and appends it.
void AddBlankReportLine(Context& c);
// Line n (0 <= n <= ReportLineCount; n = ReportLineCount gives the empty
// spare entry), also left in ReportLineFetched. Outside that range: "".
QString GetReportLine(Context& c, long n);
// Appends every line of the text file at `path` as it stands; a missing or
// unreadable file adds nothing and shows nothing.
void AddReportFile(Context& c, const QString& path);

// `text` preceded by `half` blanks less the integer part of half its length
// (none when that is below 0): centred on 80 columns for half = 40.
QString CentredLine(const QString& text, int half = 40);

// Reads AppPath\PERSONAL.NAM, every line in file order, into PersonalLines
// and PersonalLineCount; a missing or unreadable file gives 0 lines.
void LoadPersonalLines(Context& c);
// Appends the title page: 5 empty lines, ReportTitle, an empty line, the chart
// name in capitals centred, 2 empty lines, the natal data line in capitals
// centred on 39, empty lines down to the end of the first page body (option
// 131 - option 129 lines) and the personal lines centred at its foot.
void AddReportTitlePage(Context& c);

// Option 129, 131 or 132 as the page layout and the title page take it: a
// number of lines within -kMaxReportLayoutLines..kMaxReportLayoutLines (a
// value beyond becomes the nearest end, one that is no number 0), so that an
// options file with 1e20 neither overflows a line count nor asks for
// billions of empty lines.
inline constexpr float kMaxReportLayoutLines = 10000;
float ReportLayoutOption(Context& c, int option);

// The printed and saved page layout of the store's lines 0..ReportLineCount
// (the spare entry included): pages of B = option 131 - option 129 counted
// lines, every page after the first opened by M = option 132 (rounded) empty
// lines, each page closed by 4 empty lines and a footer (an empty line on
// page 1, 37 blanks + "Page " + n from page 2 on). A last page that holds
// lines below its top margin is filled to the same height and carries the
// footer, on page 1 too. One list per page, in order; a page break stands
// between each two.
QList<QStringList> ReportLayoutPages(Context& c);
// The lines of a saved report: the pages with a form-feed line after each,
// so also one at the very end.
QStringList SavedReportLines(Context& c);
// Writes the saved report to `path`, replacing any file of that name
// atomically. False when it cannot be written; `error` then says why.
bool WriteSavedReportFile(Context& c, const QString& path, QString* error = nullptr);

// The report viewer's Save: an empty store gives "No data to write to file.";
// otherwise writes to SaveFileName, or runs Save As when that is empty or was
// chosen by the data window.
void SaveReportFile(Context& c, const SaveDialogFn& dialog);
// The report viewer's Save As: asks for a name (proposing DefaultSaveName +
// ".TXT" in the folder N_REPORT of the program folder), keeps it in
// SaveFileName and writes there. Cancel leaves SaveFileName as it was; a file
// that cannot be written gives a message naming it.
void SaveReportFileAs(Context& c, const SaveDialogFn& dialog);

} // namespace zen
