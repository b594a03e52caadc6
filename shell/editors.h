#pragma once
// Loading and saving of the data-file editors (cities, names, options, orbs
// and personal header lines). An editor shows a file as one text: every line
// followed by a line break. Saving writes that text back so that a text loaded
// and saved unchanged gives back the same file; the file is replaced
// atomically, so a failed save leaves the previous file whole.

#include "platform/files.h"

#include <QString>

namespace zen {
struct Context;

// The load rule: every line of the file at `path`, each followed by CR LF, in
// file order (an empty file gives an empty text). False when the file cannot
// be read; `text` is then empty.
bool LoadEditorText(const QString& path, QString& text);

// The save rule: replaces the file at `path` atomically with
// EditorTextLines(text) (platform/files.h). False when it cannot be written; the file then keeps
// its previous content and `error` says why.
bool SaveEditorText(const QString& path, const QString& text, QString* error = nullptr);

// Whether the file at `path` can be opened for reading (it is opened and
// closed at once).
bool FileOpensForReading(const QString& path);

// Copies the program folder's file `source` ("\NAME.EXT") over `target`,
// byte for byte and atomically. False when the source cannot be read or the
// target cannot be written; the target then keeps its previous content and
// `error` says why.
bool CopyProgramFile(Context& c, const QString& source, const QString& target,
                     QString* error = nullptr);

// Copies OPTIONS.MST of the program folder over OPTIONS.OPT, byte for byte and
// atomically. False when OPTIONS.MST cannot be read or OPTIONS.OPT cannot be
// written; OPTIONS.OPT then keeps its previous content.
bool RestoreDefaultOptions(Context& c, QString* error = nullptr);

// What the options editor's Save does after the save rule: reads OPTIONS.OPT
// into the options table again (options past the file's last line keep their
// values) and sets CaptionPrefix anew.
void ApplySavedOptions(Context& c);

// CaptionPrefix = "Zenolith (Tropical zodiac) - ".
void SetCaptionPrefix(Context& c);

} // namespace zen
