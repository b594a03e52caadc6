#include "platform/singlecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zen {

QString UserRuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

SingleCopyLock::SingleCopyLock(const QString& folder) {
    const QString dir = folder.isEmpty() ? UserRuntimeFolder() : folder;
    path_ = QDir(dir).filePath(QStringLiteral("Zenolith.lock"));
}

SingleCopyLock::~SingleCopyLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that no other copy can take the lock of
    // a file that is no longer the one of this name.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

bool SingleCopyLock::TryLock() {
    if (fd_ >= 0)
        return true;
    const QByteArray name = QFile::encodeName(path_);
    // A copy that ends removes its file while holding it: a file taken in
    // between may be gone from its name, so the lock is taken again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return true; // no lock can be made here
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error != EWOULDBLOCK; // held by a running copy
        }
        struct stat held, named;
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // The holder's process, program and machine, as lock files name them.
        const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QCoreApplication::applicationName().toUtf8() + '\n' +
                                QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || ::write(fd, text.constData(), size_t(text.size())) < 0) {
            // The lock holds without its text; the text only names the holder.
        }
        fd_ = fd;
        return true;
    }
    return true;
}

} // namespace zen
