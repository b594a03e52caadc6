#pragma once
// The print file PRNTFILE.XXX of the program folder and the layout of a
// print: the data window's Print page and Print data write the lines to print
// into it, the print preview loads it (choosing one font size for the whole
// print from its longest lines) and, at Print, writes the edited text back
// and splits it into printed pages at form-feed lines and after a fixed
// number of lines.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zen {
struct Context;

// Most characters the preview's text box takes; a longer print file is cut
// there (after a warning). Tests lower it.
inline constexpr long kMaxPrintTextChars = 1L << 27;

// The full path of PRNTFILE.XXX in the program folder.
QString PrintFilePath(const Context& c);

// Writes entries 0..lastIndex of `lines` (missing entries as empty lines) to
// PRNTFILE.XXX, replacing it. False when the file cannot be written; `error`
// then says why.
bool WritePrintFile(Context& c, const QStringList& lines, long lastIndex, QString* error = nullptr);

// Print page: nothing when the page is empty; otherwise writes the page lines
// 0..PageLineCount to the print file and runs `showPreview`, under the
// hourglass. A file that cannot be written is reported and shows no preview.
void PrintPage(Context& c, const std::function<void()>& showPreview);
// Print data: the same with the collected lines 0..DataLineCount; an empty
// buffer gives "No data to print.".
void PrintData(Context& c, const std::function<void()>& showPreview);

// The font class of a print (0, 1 or 2) and its size in points: 12, 10, 8.
int PrintFontPoints(int fontClass);

// The print file as the preview loads it.
struct LoadedPrintFile {
    QString text;           // each line followed by CR LF
    int PrintFontClass = 0; // 1: a line longer than option 117; 2: than option 118
    bool complete = true;   // false when the file could not be read or was cut
};

// Reads PRNTFILE.XXX. When the text would grow beyond `textLimit` characters
// the user is warned ("Out of memory. ...") and the last 50 characters are
// dropped, again and again while it is still too long; the rest of the file is
// not read. A file that cannot be read is reported and gives an empty text.
LoadedPrintFile LoadPrintFile(Context& c, long textLimit = kMaxPrintTextChars);

// The lines of the print file as Print writes it back: the text followed by
// one line end, cut at CR LF, CR or LF. A text that ends in a line end thus
// gains one empty last line.
QStringList PrintTextLines(const QString& text);

// The printed pages of `lines`. A form-feed line starts a new page and is not
// printed; after `linesPerPage` printed lines counted since the start or the
// last page break a new page starts (0 or less: no counted breaks). A page
// holds at most `linesThatFit` lines (0 or less: no limit): a line that would
// run past the page's bottom starts a new page, which counts as a page break.
// A new page that receives no line before the end is not printed.
QList<QStringList> PrintedPages(const QStringList& lines, float linesPerPage,
                                long linesThatFit = 0);

} // namespace zen
