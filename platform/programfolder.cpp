#include "platform/programfolder.h"

#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zen {

namespace {

QByteArray Sum(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool ReadWhole(const QString& path, QByteArray& data, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + f.errorString();
        return false;
    }
    data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

// SHIPPED.SUM: "<sha-256 in hex> <name>" a line; lines of any other form are
// passed over (a file whose sum is unknown counts as the user's).
QMap<QString, QByteArray> ReadSums(const QString& path) {
    QMap<QString, QByteArray> sums;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return sums;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank == 64)
            sums.insert(QString::fromUtf8(line.mid(65)).trimmed(), line.left(64));
    }
    return sums;
}

bool WriteSums(const QString& path, const QMap<QString, QByteArray>& sums, QString* error) {
    QByteArray text;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        text += it.value() + ' ' + it.key().toUtf8() + '\n';
    QString why;
    if (WriteFileAtomically(path, text, &why))
        return true;
    if (error)
        *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
    return false;
}

// What tells that a file is the one whose sum was worked out before: its
// device and inode, size, time of last change and time of last status change
// (nanoseconds). A save that replaces a file gives it another inode; one that
// writes it in place another status-change time, which no program can set back.
struct Stamp {
    qint64 device = 0, inode = 0, size = -1, modified = 0, changed = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

// What one look-up of a path tells: whether it leads to something (a link
// followed), whether that is a file, with its stamp, and whether it is a link
// that leads nowhere.
struct PathState {
    bool exists = false;
    bool isFile = false;
    bool dangling = false;
    Stamp stamp;
};

// The state of `name` in the folder open as `folder` (an open folder's
// entries are looked up without walking its path again), or of the path
// `name` itself when `folder` is AT_FDCWD.
PathState StateOf(int folder, const QString& name) {
    PathState s;
    const QByteArray n = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(folder, n.constData(), &st, 0) != 0) {
        s.dangling = ::fstatat(folder, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        return s;
    }
    s.exists = true;
    s.isFile = S_ISREG(st.st_mode);
    s.stamp.device = qint64(st.st_dev);
    s.stamp.inode = qint64(st.st_ino);
    s.stamp.size = qint64(st.st_size);
    s.stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

PathState StateOf(const QString& path) { return StateOf(AT_FDCWD, path); }

// A folder held open while its entries are looked up.
class OpenFolder {
public:
    explicit OpenFolder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    // The state of the entry `name` (a plain name), looked up by its path
    // `path` when the folder could not be opened.
    PathState StateOf(const QString& name, const QString& path) const {
        return fd_ >= 0 ? zen::StateOf(fd_, name) : zen::StateOf(path);
    }

private:
    int fd_;
};

// The sums of the shipped files and of their copies in the folder as they
// were at the last lay-out, each with the stamp its file had then, so that a
// file whose stamp has not moved since is not read again.
//
// SHIPPED.STM: "<s|f> <sha-256 in hex> <device> <inode> <size> <modified>
// <changed> <name>" a line, "s" for the shipped file, "f" for the folder's
// copy; lines of any other form are passed over (the file is read and summed
// again). A sum is kept only for a file whose times were at least two seconds
// old when it was read: a change within the same tick of the file system's
// clock, at the same size, would leave the stamp as it was.
class SumMemo {
public:
    SumMemo(const QString& path, qint64 nowNs) : path_(path), nowNs_(nowNs) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray text = f.readAll();
        const char* p = text.constData();
        const char* const end = p + text.size();
        while (p < end) {
            const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (!eol)
                eol = end;
            Read(p, eol);
            p = eol + 1;
        }
        after_.reserve(before_.size());
    }

    // The sum of the file at `path` whose look-up gave `state` (`role` 's'
    // or 'f' with its name): from the memo when its stamp has not moved, else
    // read (into `data`, with `read` set). Empty when the file cannot be
    // read; `error` then says why.
    QByteArray SumOf(char role, const QString& name, const QString& path, const PathState& state,
                     QByteArray& data, bool& read, QString* error) {
        read = false;
        const QString key = QLatin1Char(role) + name;
        if (state.isFile) {
            const auto it = before_.constFind(key);
            if (it != before_.constEnd() && it->stamp == state.stamp) {
                after_.insert(key, *it);
                return it->sum;
            }
        }
        read = true;
        if (!ReadWhole(path, data, error))
            return {};
        const QByteArray sum = Sum(data);
        const qint64 newest = std::max(state.stamp.modified, state.stamp.changed);
        if (state.isFile && newest <= nowNs_ - kTrustedAgeNs)
            after_.insert(key, {state.stamp, sum});
        return sum;
    }

    // Forgets the folder's copy of `name`, written anew.
    void Forget(const QString& name) { after_.remove(QLatin1Char('f') + name); }

    // Writes the memo when it changed; a memo that cannot be written only
    // means more reading at the next lay-out.
    void Save() const {
        if (after_ == before_)
            return;
        QByteArray text;
        for (auto it = after_.cbegin(); it != after_.cend(); ++it) {
            const Stamp& t = it->stamp;
            text += it.key().left(1).toUtf8() + ' ' + it->sum + ' ' + QByteArray::number(t.device) +
                    ' ' + QByteArray::number(t.inode) + ' ' + QByteArray::number(t.size) + ' ' +
                    QByteArray::number(t.modified) + ' ' + QByteArray::number(t.changed) + ' ' +
                    it.key().mid(1).toUtf8() + '\n';
        }
        WriteFileAtomically(path_, text, nullptr, false);
    }

private:
    static constexpr qint64 kTrustedAgeNs = 2'000'000'000;
    struct Entry {
        Stamp stamp;
        QByteArray sum;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // One line from `p` to `eol`, taken when it has the memo's form.
    void Read(const char* p, const char* eol) {
        if (eol - p < 2 + 64 + 1 || (*p != 's' && *p != 'f') || p[1] != ' ' || p[66] != ' ')
            return;
        const char role = *p;
        Entry e;
        e.sum = QByteArray(p + 2, 64);
        p += 67;
        qint64* const numbers[] = {&e.stamp.device, &e.stamp.inode, &e.stamp.size,
                                   &e.stamp.modified, &e.stamp.changed};
        for (qint64* n : numbers) {
            const char* digits = p;
            qint64 value = 0;
            while (p < eol && *p >= '0' && *p <= '9')
                value = value * 10 + (*p++ - '0');
            if (p == digits || p == eol || *p != ' ')
                return;
            *n = value;
            ++p;
        }
        if (p < eol)
            before_.insert(QLatin1Char(role) + QString::fromUtf8(p, eol - p), e);
    }

    QString path_;
    qint64 nowNs_;
    QHash<QString, Entry> before_, after_;
};

// A name of the shipped list that stays inside the folder.
bool PlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

bool LinkEphemerides(const QString& shipped, const QString& folder, QStringList& linked,
                     QString* error) {
    const QDir from(shipped + QStringLiteral("/ephems"));
    const QString to = folder + QStringLiteral("/ephems");
    if (!QDir().mkpath(to)) {
        if (error)
            *error = QStringLiteral("The folder ") + QDir::toNativeSeparators(to) +
                     QStringLiteral(" cannot be made.");
        return false;
    }
    // The shipped names as the folder lists them, without a look-up of each:
    // most are found in place, and only a missing one needs its source.
    QStringList names;
    if (DIR* listing = ::opendir(QFile::encodeName(from.path()).constData())) {
        while (const dirent* e = ::readdir(listing))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names << QFile::decodeName(e->d_name);
        ::closedir(listing);
    }
    names.sort(Qt::CaseInsensitive);
    const OpenFolder into(to);
    for (const QString& name : std::as_const(names)) {
        const QString dest = to + u'/' + name;
        const PathState d = into.StateOf(name, dest);
        if (d.exists)
            continue; // a working link, or the user's own file
        const QFileInfo f(from.filePath(name));
        if (f.isDir())
            continue;
        const QString source = f.canonicalFilePath();
        if (source.isEmpty())
            continue; // a shipped link that leads nowhere
        if (d.dangling)
            QFile::remove(dest); // leads nowhere (into a build tree removed since)
        if (!QFile::link(source, dest)) {
            if (error)
                *error = QStringLiteral("The ephemeris file ") + QDir::toNativeSeparators(source) +
                         QStringLiteral(" cannot be linked into ") + QDir::toNativeSeparators(to) +
                         u'.';
            return false;
        }
        linked << name;
    }
    return true;
}

} // namespace
QString UserProgramFolder(const QProcessEnvironment& env) {
    const QString own = env.value(QStringLiteral("ZENOLITH_FOLDER"));
    if (!own.isEmpty())
        return QDir::cleanPath(QDir(own).absolutePath());
    QString data = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        QString home = env.value(QStringLiteral("HOME"));
        if (home.isEmpty())
            home = QDir::homePath();
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/zenolith"));
}

bool UserMayChange(const QString& fileName) {
    static const QStringList kinds{"FIL", "LL", "ORB", "OPT", "BAK", "NAM", "INI"};
    return kinds.contains(QFileInfo(fileName).suffix().toUpper());
}

bool LayOutProgramFolder(const QString& shipped, const QString& folder, LayoutReport* report,
                         QString* error) {
    return LayOutProgramFolder(shipped, folder, report, error, QDateTime::currentDateTimeUtc());
}

bool LayOutProgramFolder(const QString& shipped, const QString& folder, LayoutReport* report,
                         QString* error, const QDateTime& when) {
    LayoutReport own;
    LayoutReport& r = report ? *report : own;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The folder ") + QDir::toNativeSeparators(folder) +
                     QStringLiteral(" cannot be made.");
        return false;
    }
    QByteArray list;
    if (!ReadWhole(shipped + u'/' + QLatin1String(kShippedList), list, error))
        return false;
    const QString sumsPath = folder + u'/' + QLatin1String(kShippedSums);
    const QMap<QString, QByteArray> before = ReadSums(sumsPath);
    QMap<QString, QByteArray> after;
    SumMemo memo(folder + u'/' + QLatin1String(kShippedStamps), when.toMSecsSinceEpoch() * 1000000);
    const OpenFolder from(shipped), into(folder);
    bool ok = true;
    for (const QByteArray& line : list.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!PlainName(name))
            continue;
        const QString source = shipped + u'/' + name;
        QByteArray data;
        bool read = false;
        const QByteArray now =
            memo.SumOf('s', name, source, from.StateOf(name, source), data, read, error);
        if (now.isEmpty()) {
            ok = false;
            break;
        }
        if (read)
            r.read << name;
        // The user's copy under any letter case counts, as the program reads it
        // so (looked for only when it is not there as spelt).
        QString target = folder + u'/' + name;
        PathState t = into.StateOf(name, target);
        if (!t.exists) {
            target = ResolvePath(target);
            t = StateOf(target);
        }
        const bool mayChange = UserMayChange(name);
        bool write = false;
        if (!t.exists && !t.dangling) {
            write = true;
            r.copied << name;
        } else if (mayChange) {
            continue;
        } else {
            QByteArray current;
            bool readCopy = false;
            const QByteArray sum =
                t.isFile ? memo.SumOf('f', name, target, t, current, readCopy, nullptr)
                         : QByteArray();
            if (readCopy && !read)
                r.read << name;
            if (sum == now) {
                after.insert(name, now);
                continue;
            }
            if (sum.isEmpty() || before.value(name) != sum) {
                r.kept << name;
                if (before.contains(name))
                    after.insert(name, before.value(name));
                continue;
            }
            write = true;
            r.refreshed << name;
        }
        if (write) {
            if (!read && !ReadWhole(source, data, error)) {
                ok = false;
                break;
            }
            memo.Forget(name);
            QString why;
            if (!WriteFileAtomically(target, data, &why, false)) {
                if (error)
                    *error = QDir::toNativeSeparators(target) + QStringLiteral(": ") + why;
                ok = false;
                break;
            }
            if (!mayChange)
                after.insert(name, now);
        }
    }
    // The copies reach the disk before the sums that vouch for them.
    if (!r.copied.isEmpty() || !r.refreshed.isEmpty())
        SyncFileSystem(folder);
    memo.Save();
    if (!ok) {
        // What was refreshed so far is remembered; the rest as before.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!after.contains(it.key()))
                after.insert(it.key(), it.value());
        WriteSums(sumsPath, after, nullptr);
        return false;
    }
    if (after != before && !WriteSums(sumsPath, after, error))
        return false;
    return LinkEphemerides(shipped, folder, r.linked, error);
}

} // namespace zen
