#pragma once
// Files of the program folder: names resolved without regard to letter case,
// text files read with CR LF or LF line ends and written with CR LF, user data
// replaced atomically, the temporaries of saves cut short removed, and text
// files kept in memory while they are unchanged.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <utility>

namespace zen {

// Turns a path written with "\" or "/" into the path on disk: each element is
// matched without regard to letter case against what exists; elements that
// do not exist keep the spelling given. An element that exists as spelt is
// taken as it is; a folder is listed only when it does not, the name found
// is remembered for as long as it exists, and a folder's listing serves
// again until the folder changes.
QString ResolvePath(const QString& path);

// Reads every line of a text file: UTF-8 when the bytes are valid UTF-8,
// otherwise Latin-1 byte for byte; CR LF and LF both end a line, and a final
// line end does not start a further line. False when the file cannot be opened.
bool ReadTextLines(const QString& path, QStringList& lines);

// Writes each line followed by CR LF (Latin-1 while every character fits,
// otherwise UTF-8), replacing the file atomically.
// False when the file cannot be written; `error` then says why.
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Writes each line followed by CR LF in place, with no flush to disk and no
// rename: for scratch files that hold none of the user's data (a crash may
// leave them short). False when the file cannot be written; `error` says why.
bool WriteScratchTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Writes `data` in place, as WriteScratchTextLines does, to the file at
// `pathOnDisk` taken as spelt (no letter case is matched). With `create`
// false a missing file is not made: the write fails, with `missing` set.
// False when the file cannot be written; `error` says why.
bool WriteScratchFile(const QString& pathOnDisk, const QByteArray& data, bool create,
                      QString* error = nullptr, bool* missing = nullptr);

// The bytes WriteTextLines and WriteScratchTextLines write for `lines`.
QByteArray TextLineBytes(std::span<const QString> lines);

// The text ReadTextLines gives back from a file holding `data`: its lines,
// each followed by a line feed.
QString TextAsRead(const QByteArray& data);

// Replaces the file at `path` (when it is a symbolic link, the file it leads
// to) with `data` in one step: the bytes go to a temporary beside it, which is
// flushed to disk and renamed over it, so the file holds either its old or its
// new contents, never part of either. The temporary is hidden and named
// ".<name>.zensave-" followed by six letters or digits, a form no other file
// of the program or its user takes. False when the file cannot be written;
// `error` then gives the system's reason ("No space left on device").
// `flush` false leaves the push to disk to the caller (SyncFileSystem), for
// many files written at once.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr,
                         bool flush = true);

// Pushes to disk everything written to the file system that holds `folder`.
void SyncFileSystem(const QString& folder);

// True for a file name of the form of WriteFileAtomically's temporaries.
bool IsSaveTemporaryName(const QString& fileName);

// The file in which every atomic save notes its temporary's full path before
// making it, so that a save cut short anywhere (a Save As folder of the
// user's choice) can be cleaned up at the next start; empty (the default):
// nothing is noted.
void SetSaveTemporaryLog(const QString& path);

// Removes what saves that never ended left behind: every temporary named in
// `log` that still exists (every save notes its temporary there before making
// it, so no folder needs listing); then removes the log. Only files of the
// temporaries' form are removed. Returns how many were.
int RemoveLeftoverSaveTemporaries(const QString& log);

// The lines the data-file editors' save rule writes for `text` (line breaks CR LF, LF or CR):
// none for an empty text; otherwise the text less one final line break, split
// at its line breaks, each line to be written with CR LF.
QStringList EditorTextLines(const QString& text);

// Whether the file at `path` can be opened for reading (it is opened and
// closed at once).
bool FileOpensForReading(const QString& path);

// The editor load rule: every line of the file at `path`, each followed by
// CR LF, in file order (an empty file gives an empty text). False when the
// file cannot be read; `text` is then empty. An editor shows a file as one
// text: every line followed by a line break.
bool LoadEditorText(const QString& path, QString& text);

// The editor save rule: replaces the file at `path` atomically with
// EditorTextLines(text), so that a text loaded and saved unchanged gives back
// the same file and a failed save leaves the previous file whole. False when
// it cannot be written; the file then keeps its previous content and `error`
// says why.
bool SaveEditorText(const QString& path, const QString& text, QString* error = nullptr);

// Copies the file at `source` over the file at `target`, byte for byte,
// replacing the target atomically (WriteFileAtomically). False when the
// source cannot be read or the target cannot be written; the target then
// keeps its previous content and `error` says why, the file's path first.
bool CopyFileOver(const QString& source, const QString& target, QString* error = nullptr);
// What tells a copy in memory that its file has changed on disk: whether the
// path is a file, its size and its time of last change.
struct FileStamp {
    bool isFile = false;
    qint64 size = -1;
    QDateTime modified;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const QString& path);

// What one look-up of a file tells: whether it is a regular file, its size,
// the time of its last change (milliseconds since 1970 UTC) and that of its
// status (nanoseconds; a change of its permissions or owner sets it too).
struct FileStatus {
    bool regular = false;
    qint64 size = -1;
    qint64 modifiedMs = 0;
    qint64 statusChangedNs = 0;
};

// ResolvePath(path) and the status of the file it gives; a path that exists
// as spelt is answered by one look-up.
struct ResolvedFile {
    QString path;
    FileStatus status;
};
ResolvedFile ResolveFileStatus(const QString& path);

// Whether this process may read the file at `path` (as spelt).
bool MayRead(const QString& path);

// Text files held in memory, each read again only when its stamp differs from
// the one it had when it was read, so that thousands of lookups in one file
// read it once. `Held` is what is kept of a file, made from its lines by the
// function given at construction. A copy handed out stays as it is when its
// file is read again.
template <class Held>
class CachedTextFiles {
public:
    using Make = Held (*)(QStringList&& lines);
    explicit CachedTextFiles(Make make) : make_(make) {}

    // What is held of the file at `path` (a path on disk): from memory while
    // the file is unchanged, read again otherwise; null when the path is not a
    // file or the file cannot be read.
    std::shared_ptr<const Held> Get(const QString& path) {
        const FileStamp stamp = StampOf(path);
        if (!stamp.isFile) {
            held_.remove(path);
            return nullptr;
        }
        const auto it = held_.constFind(path);
        if (it != held_.constEnd() && it->stamp == stamp)
            return it->held;
        QStringList lines;
        if (!ReadTextLines(path, lines)) {
            held_.remove(path);
            return nullptr;
        }
        auto held = std::make_shared<const Held>(make_(std::move(lines)));
        held_.insert(path, {held, stamp});
        return held;
    }

private:
    struct Entry {
        std::shared_ptr<const Held> held;
        FileStamp stamp;
    };
    Make make_;
    QHash<QString, Entry> held_;
};

} // namespace zen
