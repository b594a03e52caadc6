#pragma once
// Detection of a second running copy of the program: a lock file in the
// user's runtime folder, held for as long as the program runs. The hold is
// the system's lock on the open file, which ends with the process however it
// ends: a lock file left behind by a copy that has ended (a crash, a kill) is
// taken over; a lock of a copy that is still running is never taken, however
// old it is. The file names the holder's process on its first line.

#include <QString>

namespace zen {

class SingleCopyLock {
public:
    // `folder`: where the lock file lives; empty means the user's runtime folder.
    explicit SingleCopyLock(const QString& folder = QString());
    // Removes the lock file and lets go of it, when held.
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // True when this copy holds the lock now: no other copy is running (or a
    // folder in which no lock can be made at all, so that nothing can be
    // told). False when another running copy holds it.
    bool TryLock();
    // The lock file's full path.
    QString FilePath() const { return path_; }

private:
    QString path_;
    int fd_ = -1; // the open lock file while held
};

// The user's runtime folder (XDG_RUNTIME_DIR or Qt's fallback for it).
QString UserRuntimeFolder();

} // namespace zen
