/*
 * Copies one program-folder file over another, with the options reset as a fixed-name case of
 * CopyProgramFile, and after a save reloads the options table and rebuilds the caption prefix.
 */
#include "shell/editors.h"

#include "chart/options.h"
#include "context/context.h"
#include "platform/files.h"

namespace zen {

bool RestoreDefaultOptions(Context& c, QString* error) {
    return CopyProgramFile(c, QStringLiteral("\\OPTIONS.MST"), QStringLiteral("\\OPTIONS.OPT"),
                           error);
}

bool CopyProgramFile(Context& c, const QString& sourceName, const QString& targetName,
                     QString* error) {
    return CopyFileOver(c.AppFile(sourceName), c.AppFile(targetName), error);
}

void ApplySavedOptions(Context& c) {
    LoadOptions(c);
    SetCaptionPrefix(c);
}

void SetCaptionPrefix(Context& c) {
    // The closing blank separates the prefix from the date that follows.
    c.CaptionPrefix = QStringLiteral("Zenolith ") + QStringLiteral("(Tropical zodiac) - ");
}

} // namespace zen
