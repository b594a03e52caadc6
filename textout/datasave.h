#pragma once
// Saving the data line buffer to a text file: the layout with page breaks,
// the name that Save As proposes, and the data window's Save and Save As
// commands with the file dialog behind a replaceable function.

#include <QString>
#include <QStringList>
#include <functional>

namespace zen {
struct Context;

// The line that marks a page break in saved files: the single character 12.
inline const QString kFormFeedLine = QString(QChar(12));

// The lines of a saved data file: lines 0..lineCount (the last is the empty
// spare entry), a form-feed line after every `linesPerPage` lines counted
// since the start or since the last form-feed line of the buffer, and a final
// form-feed line when the buffer held none.
QStringList SavedDataFileLines(const QStringList& lines, long lineCount, double linesPerPage);

// The file name (without extension) that Save As proposes for a chart name:
// the name without path separators ("/", "\\") and without "..", then its
// characters before the first blank when it stands at position 8 or earlier,
// otherwise its first 8 characters.
QString DefaultSaveName(const QString& chartName);

// Writes the data buffer to `path` in the saved layout (option 45 lines a
// page), replacing any file of that name atomically. False when the file
// cannot be written; `error` then says why.
bool WriteSavedDataFile(Context& c, const QString& path, QString* error = nullptr);

// What a Save dialog is set up with, in the forms of the common file dialog.
struct SaveDialogSetup {
    QString defaultExt; // "doc"
    QString initialDir; // a folder
    QString fileName;   // proposed name
    QString filter;     // "Description | pattern"
    int filterIndex = 1;
    int flags = 0; // 2 ask before replacing, 2048 folder must exist
};
// Runs a modal Save dialog; returns the chosen path, or "" when cancelled.
using SaveDialogFn = std::function<QString(const SaveDialogSetup&)>;

// The windows that share the save target SaveFileName.
enum SaveOwner { kNoSaveOwner = 0, kDataWindowSave = 1, kReportWindowSave = 2 };

// What the data and the report window save: which window saves, how many
// lines it holds (0: nothing to save), how the dialog proposes a file, and
// the writer.
struct SaveSource {
    int owner = kNoSaveOwner;
    long lineCount = 0;
    SaveDialogSetup setup;
    std::function<bool(const QString& path, QString* error)> write;
};
// The Save road both windows share: an empty source gives "No data to write
// to file."; Save writes to SaveFileName unless it is empty, was chosen by
// the other window's Save As (so that a listing never overwrites a saved
// report, nor the reverse), or `askName`; otherwise the dialog asks,
// SaveFileName takes the answer and the source's window as its owner (a
// cancel leaves both) and the file is written. A file that cannot be written
// is told, naming it.
void SaveFromWindow(Context& c, const SaveSource& source, const SaveDialogFn& dialog, bool askName);

// The data window's Save: writes to SaveFileName, or runs Save As when it is
// empty or was chosen by the report window. An empty buffer gives "No data
// to write to file.".
void SaveDataFile(Context& c, const SaveDialogFn& dialog);
// The data window's Save As: asks for a name (proposing DefaultSaveName +
// ".DOC" in the program folder), keeps it in SaveFileName and writes there.
// A file that cannot be written gives a message naming it.
void SaveDataFileAs(Context& c, const SaveDialogFn& dialog);

} // namespace zen
