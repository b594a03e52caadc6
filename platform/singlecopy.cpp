#include "platform/singlecopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace zen {

QString UserRuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

SingleCopyLock::SingleCopyLock(const QString& folder) {
    const QString dir = folder.isEmpty() ? UserRuntimeFolder() : folder;
    path_ = QDir(dir).filePath(QStringLiteral("Zenolith.lock"));
    lock_ = std::make_unique<QLockFile>(path_);
    // Age alone never makes a lock stale: the program may run for days. A
    // lock whose process has ended is still recognised as stale and removed.
    lock_->setStaleLockTime(0);
}

SingleCopyLock::~SingleCopyLock() = default;

bool SingleCopyLock::TryLock() {
    if (lock_->isLocked())
        return true;
    if (lock_->tryLock(0))
        return true;
    return lock_->error() != QLockFile::LockFailedError;
}

} // namespace zen
