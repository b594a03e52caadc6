#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Characters p[0, n) as bytes at d, sixteen at a time where the processor
// can; returns the bits of all of them, above 255 when one is beyond Latin-1
// (and its byte is not its character).
char16_t NarrowLatin1(const char16_t* p, qsizetype n, char* d) {
    char16_t all = 0;
    qsizetype k = 0;
#if defined(__SSE2__)
    // Values up to 255 pass the saturating pack unchanged.
    __m128i lanes = _mm_setzero_si128();
    for (; k + 16 <= n; k += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k + 8));
        lanes = _mm_or_si128(lanes, _mm_or_si128(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_packus_epi16(low, high));
    }
    alignas(16) char16_t lane[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lane), lanes);
    for (char16_t l : lane)
        all |= l;
#endif
    for (; k < n; ++k) {
        all |= p[k];
        d[k] = char(p[k]);
    }
    return all;
}

// Each line followed by CR LF: Latin-1 while every character fits in it, so
// files keep their single-byte form; otherwise UTF-8, so that no character
// (of a folder name, say) is lost.
QByteArray TextBytes(std::span<const QString> lines) {
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char* d = bytes.data();
    char16_t all = 0;
    for (const QString& l : lines) {
        all |= NarrowLatin1(reinterpret_cast<const char16_t*>(l.constData()), l.size(), d);
        d += l.size();
        *d++ = '\r';
        *d++ = '\n';
    }
    if (all <= 255)
        return bytes;
    QString text;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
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

// The names in folder `dirPath`, but "." and "..", in the order the system
// gives them; empty when it cannot be read.
QStringList ListFolder(const QString& dirPath) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(dirPath).constData());
    if (!dir)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names << QFile::decodeName(e->d_name);
    }
    ::closedir(dir);
    return names;
}

// The entries of folders listed before, each kept with the folder's
// modification time. A listing is used again while that time is unchanged;
// it is kept only when the time lay two seconds or more before the listing,
// since a change within the same tick of the file system's clock as the
// listing would leave the time as it was.
class FolderListings {
public:
    QStringList Entries(const QString& dirPath) {
        struct stat st {};
        const bool known = ::stat(QFile::encodeName(dirPath).constData(), &st) == 0;
        const qint64 changed = qint64(st.st_mtim.tv_sec) * kSecond + st.st_mtim.tv_nsec;
        if (known) {
            QMutexLocker lock(&mutex_);
            const auto it = listings_.constFind(dirPath);
            if (it != listings_.constEnd() && it->changed == changed)
                return it->entries;
        }
        const QStringList entries = ListFolder(dirPath);
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const qint64 listed = qint64(now.tv_sec) * kSecond + now.tv_nsec;
        QMutexLocker lock(&mutex_);
        if (known && listed - changed >= 2 * kSecond) {
            if (listings_.size() >= kLimit)
                listings_.clear();
            listings_.insert(dirPath, {changed, entries});
        } else {
            listings_.remove(dirPath);
        }
        return entries;
    }

private:
    static constexpr qint64 kSecond = 1000000000;
    static constexpr qsizetype kLimit = 64;
    struct Listing {
        qint64 changed; // the folder's modification time, nanoseconds
        QStringList entries;
    };
    QMutex mutex_;
    QHash<QString, Listing> listings_;
};

FolderListings& Listings() {
    static FolderListings listings;
    return listings;
}

// The entry of `dir` spelt like `part` without regard to letter case: the exact
// spelling when it exists, else a name found before that still exists, else
// the match of the folder's listing that a listing sorted by name would give
// first (listed again only when the folder changed). Empty when there is none.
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
    // Names equal without regard to case sort by their letters' case.
    const QStringList entries = Listings().Entries(dirPath);
    const QString* chosen = nullptr;
    for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0 && (!chosen || e.compare(*chosen) < 0))
            chosen = &e;
    if (!chosen)
        return QString();
    Resolved().Store(dirPath, part, *chosen);
    return *chosen;
}

// What a save's temporary adds to the file's name, before its six letters
// or digits.
constexpr const char* kTemporaryMark = ".zensave-";

// The system's reason for error number `err`, as `error`; always false.
bool Failed(int err, QString* error) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(err));
    return false;
}

// Writes all of `data` to `fd`: 0, or the error number of the write that failed.
int WriteAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

// The file `path` leads to through symbolic links; `path` itself when it is
// none (or the links go round for too long).
QString FinalTarget(const QString& path) {
    QString p = path;
    for (int i = 0; i < 40; ++i) {
        const QFileInfo info(p);
        const QString next = info.isSymLink() ? info.symLinkTarget() : QString();
        if (next.isEmpty())
            return p;
        p = next;
    }
    return path;
}

QString RandomSuffix() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
    return s;
}

struct SaveLogState {
    QMutex mutex;
    QByteArray path;
};

SaveLogState& SaveLog() {
    static SaveLogState state;
    return state;
}

// Notes a temporary's path in the save log before the temporary is made.
void NoteTemporary(const QByteArray& temporary) {
    QMutexLocker lock(&SaveLog().mutex);
    if (SaveLog().path.isEmpty())
        return;
    const int fd =
        ::open(SaveLog().path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    (void)WriteAll(fd, temporary + '\n');
    ::close(fd);
}

} // namespace

namespace {

// `path` with '/' for '\\' and without empty elements: the path as spelt,
// which ResolvePath gives back whenever it exists.
QString SpeltPath(const QString& path) {
    // Without '\\' and empty elements (a doubled '/', a '/' at the end) a
    // path is spelt already.
    if (!path.contains(u'\\') && !path.contains(QLatin1StringView("//")) &&
        !(path.size() > 1 && path.endsWith(u'/')))
        return path;
    QString p = path;
    p.replace(u'\\', u'/');
    const bool absolute = p.startsWith(u'/');
    QString spelt = p.split(u'/', Qt::SkipEmptyParts).join(u'/');
    if (absolute)
        spelt.prepend(u'/');
    return spelt;
}

} // namespace

QString ResolvePath(const QString& path) {
    // A path that exists as spelt is its own answer: the system found every
    // element of it as given, which the search below would confirm element by
    // element (one look-up instead of one per element).
    const QString spelt = SpeltPath(path);
    struct stat st {};
    if (!spelt.isEmpty() && ::stat(QFile::encodeName(spelt).constData(), &st) == 0)
        return spelt;
    const bool absolute = spelt.startsWith(u'/');
    const QStringList parts = spelt.split(u'/', Qt::SkipEmptyParts);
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
    return WriteFileAtomically(ResolvePath(path),
                               TextBytes({lines.constData(), size_t(lines.size())}), error);
}

bool WriteScratchTextLines(const QString& path, const QStringList& lines, QString* error) {
    return WriteScratchFile(ResolvePath(path),
                            TextLineBytes({lines.constData(), size_t(lines.size())}), true, error);
}

bool WriteScratchFile(const QString& pathOnDisk, const QByteArray& data, bool create,
                      QString* error, bool* missing) {
    // Overwritten and then cut to its new length rather than emptied first: a
    // file emptied and written again is pushed to the disk when it is closed
    // (the file system's guard for replace-by-truncate), which costs a
    // millisecond or more on every listing.
    if (missing)
        *missing = false;
    const QByteArray name = QFile::encodeName(pathOnDisk);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT;
        return Failed(errno, error);
    }
    // Cut only when the file was longer: cutting a file to the length it has
    // still changes it on disk (its times, the journal).
    struct stat st {};
    const bool longer = ::fstat(fd, &st) != 0 || st.st_size > off_t(data.size());
    int err = WriteAll(fd, data);
    if (err == 0 && longer && ::ftruncate(fd, off_t(data.size())) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err == 0 || Failed(err, error);
}

QByteArray TextLineBytes(std::span<const QString> lines) { return TextBytes(lines); }

QString TextAsRead(const QByteArray& data) {
    // The line ends ReadTextLines splits at (CR LF, then a lone CR or LF) each
    // become one LF; a text that does not end with one gains it.
    const QString decoded = DecodeText(data);
    const qsizetype n = decoded.size();
    QString text(n + 1, Qt::Uninitialized);
    const char16_t* s = reinterpret_cast<const char16_t*>(decoded.constData());
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* d = start;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            *d++ = u'\n';
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
        } else {
            *d++ = s[i];
        }
    }
    if (d != start && d[-1] != u'\n')
        *d++ = u'\n';
    text.truncate(d - start);
    return text;
}

bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* error, bool flush) {
    const QFileInfo target(FinalTarget(path));
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    struct stat old {};
    const bool existed = ::stat(finalName.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        return Failed(EISDIR, error);
    const QString stem = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QLatin1String(kTemporaryMark);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(stem + RandomSuffix());
        NoteTemporary(temporary);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 99))
            return Failed(errno, error);
    }
    // The new file keeps the permissions of the one it replaces.
    if (existed)
        (void)::fchmod(fd, old.st_mode & 07777);
    int err = WriteAll(fd, data);
    if (err == 0 && flush && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), finalName.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.constData());
        return Failed(err, error);
    }
    return true;
}

void SyncFileSystem(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

bool IsSaveTemporaryName(const QString& fileName) {
    static const QRegularExpression form(QStringLiteral("^\\..+\\.zensave-[A-Za-z0-9]{6}$"));
    return form.match(fileName).hasMatch();
}

void SetSaveTemporaryLog(const QString& path) {
    QMutexLocker lock(&SaveLog().mutex);
    SaveLog().path = QFile::encodeName(path);
}

int RemoveLeftoverSaveTemporaries(const QString& log) {
    int removed = 0;
    QFile noted(log);
    if (noted.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> paths = noted.readAll().split('\n');
        noted.close();
        for (const QByteArray& p : paths) {
            if (p.isEmpty())
                continue;
            const QFileInfo f(QFile::decodeName(p));
            if (IsSaveTemporaryName(f.fileName()) && f.isFile() && !f.isSymLink() &&
                QFile::remove(f.absoluteFilePath()))
                ++removed;
        }
        QFile::remove(log);
    }
    return removed;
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

bool FileOpensForReading(const QString& path) {
    QFile f(ResolvePath(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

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

bool CopyFileOver(const QString& sourcePath, const QString& targetPath, QString* error) {
    QFile source(sourcePath);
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
    const QString target = ResolvePath(targetPath);
    QString why;
    if (!WriteFileAtomically(target, data, &why)) {
        if (error)
            *error = target + QLatin1String(": ") + why;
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

namespace {

FileStatus StatusOf(const struct stat& st) {
    return {S_ISREG(st.st_mode), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

} // namespace

ResolvedFile ResolveFileStatus(const QString& path) {
    // The path as spelt, when it exists, is what ResolvePath gives: its
    // look-up then also gives the file's status.
    const QString spelt = SpeltPath(path);
    struct stat st {};
    if (!spelt.isEmpty() && ::stat(QFile::encodeName(spelt).constData(), &st) == 0)
        return {spelt, StatusOf(st)};
    const QString onDisk = ResolvePath(path);
    const QByteArray name = QFile::encodeName(onDisk);
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return {onDisk, {}};
    return {onDisk, StatusOf(st)};
}

bool MayRead(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return !name.isEmpty() && ::access(name.constData(), R_OK) == 0;
}

} // namespace zen
