#pragma once
// Files of the program folder: names resolved without regard to letter case,
// text files read with CR LF or LF line ends and written with CR LF, user data
// replaced atomically.

#include <QString>
#include <QStringList>

namespace zen {

// Turns a path written with "\" or "/" into the path on disk: each element is
// matched without regard to letter case against what exists; elements that
// do not exist keep the spelling given. An element that exists as spelt is
// taken as it is; a folder is listed only when it does not, and the name found
// is remembered for as long as it exists.
QString ResolvePath(const QString& path);

// Reads every line of a text file: UTF-8 when the bytes are valid UTF-8,
// otherwise Latin-1 byte for byte; CR LF and LF both end a line, and a final
// line end does not start a further line. False when the file cannot be opened.
bool ReadTextLines(const QString& path, QStringList& lines);

// Writes each line followed by CR LF (Latin-1 while every character fits,
// otherwise UTF-8), replacing the file atomically.
// False when the file cannot be written; `error` then says why.
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Writes each line followed by CR LF in place, with no flush to disk and no
// rename: for scratch files that hold none of the user's data (a crash may
// leave them short). False when the file cannot be written; `error` says why.
bool WriteScratchTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace zen
