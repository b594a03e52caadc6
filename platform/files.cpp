#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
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

// Each line followed by CR LF, encoded as above.
QByteArray TextBytes(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return EncodeText(text);
}

// Names found by a folder listing, keyed by the folder and the case-folded
// name. An entry is trusted only while the name it gives still exists.
class ResolvedNames {
public:
    QString Find(const QString& dir, const QString& part) {
        QMutexLocker lock(&mutex_);
        return names_.value(Key(dir, part));
    }
    void Store(const QString& dir, const QString& part, const QString& name) {
        QMutexLocker lock(&mutex_);
        if (names_.size() >= kLimit)
            names_.clear();
        names_.insert(Key(dir, part), name);
    }
    void Forget(const QString& dir, const QString& part) {
        QMutexLocker lock(&mutex_);
        names_.remove(Key(dir, part));
    }

private:
    static constexpr qsizetype kLimit = 4096;
    static QString Key(const QString& dir, const QString& part) {
        return dir + u'/' + part.toCaseFolded();
    }
    QMutex mutex_;
    QHash<QString, QString> names_;
};

ResolvedNames& Resolved() {
    static ResolvedNames names;
    return names;
}

// The entry of `dir` spelt like `part` without regard to letter case: the exact
// spelling when it exists, else a name found before that still exists, else
// the first match of a listing. Empty when there is none.
QString MatchEntry(const QString& dirPath, const QString& part) {
    const QDir dir(dirPath);
    if (QFileInfo::exists(dir.filePath(part)))
        return part;
    const QString known = Resolved().Find(dirPath, part);
    if (!known.isEmpty()) {
        if (QFileInfo::exists(dir.filePath(known)))
            return known;
        Resolved().Forget(dirPath, part);
    }
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0) {
            Resolved().Store(dirPath, part, e);
            return e;
        }
    }
    return QString();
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
            const QString found =
                MatchEntry(current.isEmpty() ? QStringLiteral(".") : current, part);
            if (found.isEmpty())
                onDisk = false;
            else
                chosen = found;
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
    const QByteArray data = TextBytes(lines);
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

bool WriteScratchTextLines(const QString& path, const QStringList& lines, QString* error) {
    QFile f(ResolvePath(path));
    // Overwritten and then cut to its new length rather than emptied first: a
    // file emptied and written again is pushed to the disk when it is closed
    // (the file system's guard for replace-by-truncate), which costs a
    // millisecond or more on every listing. A file we may not read is emptied.
    if (!f.open(QIODevice::ReadWrite) && !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray data = TextBytes(lines);
    if (f.write(data) != data.size() || !f.flush() || !f.resize(data.size())) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

FileStamp StampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {true, info.size(), info.lastModified()};
}

} // namespace zen
