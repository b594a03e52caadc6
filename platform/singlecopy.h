#pragma once
// Detection of a second running copy of the program: a lock file in the
// user's runtime folder, held for as long as the program runs. A lock left
// behind by a copy that has ended (a crash, a kill) is taken over; a lock of
// a copy that is still running is never removed, however old it is.

#include <QString>
#include <memory>

class QLockFile;

namespace zen {

class SingleCopyLock {
public:
    // `folder`: where the lock file lives; empty means the user's runtime folder.
    explicit SingleCopyLock(const QString& folder = QString());
    ~SingleCopyLock();

    // True when this copy holds the lock now: no other copy is running (or a
    // folder in which no lock can be made at all, so that nothing can be
    // told). False when another running copy holds it.
    bool TryLock();
    // The lock file's full path.
    QString FilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// The user's runtime folder (XDG_RUNTIME_DIR or Qt's fallback for it).
QString UserRuntimeFolder();

} // namespace zen
