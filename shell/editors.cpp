#include "shell/editors.h"

#include "chart/context.h"
#include "chart/options.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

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

QStringList EditorTextLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QString body = text;
    if (body.endsWith(QLatin1String("\r\n")))
        body.chop(2);
    else if (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return body.split(lineBreak);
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
    QFile source(c.AppFile(sourceName));
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.fileName() + QLatin1String(": ") + source.errorString();
        return false;
    }
    const QByteArray data = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (error)
            *error = source.fileName() + QLatin1String(": ") + source.errorString();
        return false;
    }
    const QString target = ResolvePath(c.AppFile(targetName));
    QString why;
    if (!WriteFileAtomically(target, data, &why)) {
        if (error)
            *error = target + QLatin1String(": ") + why;
        return false;
    }
    return true;
}

void ApplySavedOptions(Context& c) {
    LoadOptions(c);
    SetCaptionPrefix(c);
}

void SetCaptionPrefix(Context& c) {
    c.shell.CaptionPrefix = QStringLiteral("Zenolith ") + QStringLiteral("(Tropical zodiac) - ");
}

} // namespace zen
