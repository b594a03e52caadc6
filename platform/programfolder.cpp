#include "platform/programfolder.h"

#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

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
    for (const QFileInfo& f : from.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString source = f.canonicalFilePath();
        if (source.isEmpty())
            continue; // a shipped link that leads nowhere
        const QString dest = to + u'/' + f.fileName();
        const QFileInfo d(dest);
        if (d.exists())
            continue; // a working link, or the user's own file
        if (d.isSymLink())
            QFile::remove(dest); // leads nowhere (into a build tree removed since)
        if (!QFile::link(source, dest)) {
            if (error)
                *error = QStringLiteral("The ephemeris file ") + QDir::toNativeSeparators(source) +
                         QStringLiteral(" cannot be linked into ") + QDir::toNativeSeparators(to) +
                         u'.';
            return false;
        }
        linked << f.fileName();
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
    bool ok = true;
    for (const QByteArray& line : list.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!PlainName(name))
            continue;
        QByteArray data;
        if (!ReadWhole(shipped + u'/' + name, data, error)) {
            ok = false;
            break;
        }
        const QByteArray now = Sum(data);
        // The user's copy under any letter case counts, as the program reads it so.
        const QString target = ResolvePath(folder + u'/' + name);
        const QFileInfo t(target);
        const bool mayChange = UserMayChange(name);
        bool write = false;
        if (!t.exists() && !t.isSymLink()) {
            write = true;
            r.copied << name;
        } else if (mayChange) {
            continue;
        } else {
            QByteArray current;
            const QByteArray sum =
                t.isFile() && ReadWhole(target, current, nullptr) ? Sum(current) : QByteArray();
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
