#include "shell/editors.h"

#include "chart/options.h"
#include "context/context.h"
#include "platform/files.h"

#include <QFile>

namespace zen {

bool LoadEditorText(const QString& path, QString& text) {
    text.clear();
    QStringList lines;
    if (!ReadTextLines(path, lines))
        return false;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return true;
}

bool SaveEditorText(const QString& path, const QString& text, QString* error) {
    return WriteTextLines(path, EditorTextLines(text), error);
}

bool FileOpensForReading(const QString& path) {
    QFile f(ResolvePath(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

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
    c.CaptionPrefix = QStringLiteral("Zenolith ") + QStringLiteral("(Tropical zodiac) - ");
}

} // namespace zen
