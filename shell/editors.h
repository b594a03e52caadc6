#pragma once
// What the data-file editors (cities, names, options, orbs and personal
// header lines) do beside loading and saving their file by the editor rules
// (LoadEditorText and SaveEditorText, platform/files.h).

#include "platform/files.h"

#include <QString>

namespace zen {
struct Context;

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
