#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace zen {

namespace {

// Valid UTF-8 with bytes above 127 is read as UTF-8; anything else byte for
// byte as Latin-1, the single-byte form the data files have always had.
QString DecodeText(const QByteArray& data) {
    bool high = false;
    for (char ch : data)
        if (static_cast<unsigned char>(ch) > 127) {
            high = true;
            break;
        }
    if (!high)
        return QString::fromLatin1(data);
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(data);
    if (!decoder.hasError())
        return text;
    return QString::fromLatin1(data);
}

// Latin-1 while every character fits in it, so files keep their single-byte
// form; otherwise UTF-8, so that no character (of a folder name, say) is lost.
QByteArray EncodeText(const QString& text) {
    for (QChar ch : text)
        if (ch.unicode() > 255)
            return text.toUtf8();
    return text.toLatin1();
}

} // namespace

QString ResolvePath(const QString& path) {
    QString p = path;
    p.replace(u'\\', u'/');
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool onDisk = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString chosen = part;
        if (onDisk && part != QLatin1String(".") && part != QLatin1String("..")) {
            QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool found = false;
                for (const QString& e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        chosen = e;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    onDisk = false;
            }
        }
        if (current.isEmpty())
            current = chosen;
        else if (current.endsWith(u'/'))
            current += chosen;
        else
            current += u'/' + chosen;
    }
    return current;
}

bool ReadTextLines(const QString& path, QStringList& lines) {
    lines.clear();
    QFile f(ResolvePath(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    const QString text = DecodeText(data);
    int start = 0;
    const int n = text.size();
    while (start < n) {
        int end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines << text.mid(start, end - start);
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            end += 2;
        else if (end < n)
            end += 1;
        start = end;
    }
    return true;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile f(ResolvePath(path));
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    const QByteArray data = EncodeText(text);
    // A write cut short (a full disk) must not be committed: commit() alone
    // does not report a failure of the last buffer's flush.
    if (f.write(data) != data.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace zen
