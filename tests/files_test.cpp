#include "platform/files.h"

#include "file_size_limit.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

using namespace zen;

namespace {

struct FilesTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    void touch(const QString& name) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }
    // The name as the program writes it: the folder, then "\" and the name.
    QString resolve(const QString& name) const { return ResolvePath(dir.path() + "\\" + name); }
};

} // namespace

TEST_F(FilesTest, ResolvePathMatchesWithoutRegardToCase) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("reports"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("Sub/Inner"));
    touch("Names.fil");
    touch("Sub/Inner/Deep.txt");
    const struct {
        const char* given;
        const char* onDisk;
    } cases[] = {
        {"reports", "reports"},
        {"REPORTS", "reports"},
        {"REPORTS\\LASTPAGE.TXT", "reports/LASTPAGE.TXT"}, // a new file keeps its spelling
        {"names.FIL", "Names.fil"},
        {"NAMES.FIL", "Names.fil"},
        {"sub\\INNER\\deep.TXT", "Sub/Inner/Deep.txt"},
        {"sub/inner//DEEP.txt", "Sub/Inner/Deep.txt"},
        {"NEW\\Names.fil", "NEW/Names.fil"}, // nothing below a new folder is matched
        {"Sub\\new\\x.txt", "Sub/new/x.txt"},
    };
    // Twice: the second round answers from names already found.
    for (int round = 0; round < 2; ++round)
        for (const auto& k : cases)
            EXPECT_EQ(resolve(k.given), path(k.onDisk)) << k.given << " round " << round;
}

// Of names that differ in case only, the one a listing sorted by name and
// then by case gives first, whatever order the folder holds them in.
TEST_F(FilesTest, ResolvePathPicksOneOfSeveralSpellings) {
    for (const char* name : {"names.fil", "Names.Fil", "NAMES.fil", "nAMES.FIL"})
        touch(name);
    EXPECT_EQ(resolve("Names.FIL"), path("NAMES.fil"));
    EXPECT_EQ(resolve("NAMES.FIL"), path("NAMES.fil"));
}

TEST_F(FilesTest, ResolvePathFollowsChangesOnDisk) {
    QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("reports"));
    EXPECT_EQ(resolve("REPORTS\\PAGE.TXT"), path("reports/PAGE.TXT"));

    // The folder renamed: the name found before no longer exists.
    ASSERT_TRUE(root.rename("reports", "Reports"));
    EXPECT_EQ(resolve("REPORTS\\PAGE.TXT"), path("Reports/PAGE.TXT"));

    // The folder removed: the name given is used again.
    ASSERT_TRUE(root.rmdir("Reports"));
    EXPECT_EQ(resolve("REPORTS\\PAGE.TXT"), path("REPORTS/PAGE.TXT"));

    // Created again under another spelling.
    ASSERT_TRUE(root.mkdir("rePorts"));
    EXPECT_EQ(resolve("REPORTS\\PAGE.TXT"), path("rePorts/PAGE.TXT"));

    // A file found once, then replaced by one of other spelling.
    touch("Chart.dat");
    EXPECT_EQ(resolve("CHART.DAT"), path("Chart.dat"));
    ASSERT_TRUE(root.rename("Chart.dat", "CHART.dat"));
    EXPECT_EQ(resolve("chart.DAT"), path("CHART.dat"));
}

// A folder that has not changed for a while is listed once for the lookups
// of names not spelt as on disk; each change to it is seen all the same.
TEST_F(FilesTest, ResolvePathSeesChangesToAFolderListedBefore) {
    // The folder's time set back an hour (a second later at each call), as
    // for a folder last changed long before.
    int step = 0;
    auto settle = [&] {
        timespec now{};
        ASSERT_EQ(clock_gettime(CLOCK_REALTIME, &now), 0);
        const timespec times[2] = {{now.tv_sec - 3600 + step, 0}, {now.tv_sec - 3600 + step, 0}};
        ++step;
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), times, 0), 0)
            << std::strerror(errno);
    };
    touch("Chart.dat");
    settle();
    EXPECT_EQ(resolve("CHART.DAT"), path("Chart.dat"));
    EXPECT_EQ(resolve("NOTES.TXT"), path("NOTES.TXT"));

    touch("notes.txt"); // the folder's time is now
    EXPECT_EQ(resolve("NOTES.TXT"), path("notes.txt"));

    settle();
    EXPECT_EQ(resolve("OTHER.TXT"), path("OTHER.TXT"));
    ASSERT_TRUE(QDir(dir.path()).rename("notes.txt", "Notes.Txt"));
    settle(); // changed, then set back: still another time than at the listing
    EXPECT_EQ(resolve("NOTES.TXT"), path("Notes.Txt"));

    ASSERT_TRUE(QFile::remove(path("Notes.Txt")));
    settle();
    EXPECT_EQ(resolve("NOTES.TXT"), path("NOTES.TXT"));
    EXPECT_EQ(resolve("chart.dat"), path("Chart.dat"));
}

TEST_F(FilesTest, ResolvePathPrefersTheExactSpelling) {
    QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("data"));
    EXPECT_EQ(resolve("DATA"), path("data"));
    // Once a folder of the exact spelling exists, it is the one meant.
    ASSERT_TRUE(root.mkdir("DATA"));
    EXPECT_EQ(resolve("DATA"), path("DATA"));
    EXPECT_EQ(resolve("data"), path("data"));
}

TEST_F(FilesTest, ScratchWriteBytes) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("reports"));
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{"SUN", "MOON", ""}, "SUN\r\nMOON\r\n\r\n"},
        {{""}, "\r\n"},
        {{}, ""},
        {{"x\r\ny"}, "x\r\ny\r\n"},
        // Latin-1 while every character fits in it, else UTF-8.
        {{QString::fromLatin1("Z\xfcrich")}, "Z\xfcrich\r\n"},
        {{QString::fromUtf8("\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0 \xc3\xbc")},
         "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0 \xc3\xbc\r\n"},
        // The same in lines long enough to be looked at many characters at a time.
        {{"SUN", QString::fromLatin1("  Z\xfcrich, Switzerland 47 N 22   8 E 33")},
         "SUN\r\n  Z\xfcrich, Switzerland 47 N 22   8 E 33\r\n"},
        {{"SUN",
          QString::fromUtf8("  Moscow (\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0) 55 N 45")},
         "SUN\r\n  Moscow (\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0) 55 N 45\r\n"},
    };
    for (const auto& k : cases) {
        {
            QFile older(path("reports/LASTPAGE.TXT"));
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("an older and much longer page\r\n\r\n\r\n\r\n");
        }
        QString error = "unchanged";
        EXPECT_TRUE(WriteScratchTextLines(dir.path() + "\\REPORTS\\LASTPAGE.TXT", k.lines, &error));
        EXPECT_EQ(error, "unchanged");
        EXPECT_EQ(read("reports/LASTPAGE.TXT"), k.bytes) << k.lines.join('|').toStdString();
        // Written in place: nothing else appears beside it.
        EXPECT_EQ(QDir(path("reports")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"LASTPAGE.TXT"});
    }
}

TEST_F(FilesTest, ScratchWriteFailureSaysWhy) {
    QString error;
    EXPECT_FALSE(WriteScratchTextLines(path("missing/LASTPAGE.TXT"), {"SUN"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("missing")));
}

// An atomic save replaces the file's contents and nothing else: the file keeps
// its permissions, a link keeps leading to the file it replaces, and no
// temporary stays beside it.
TEST_F(FilesTest, AtomicWriteReplacesTheFileOnly) {
    QFile old(path("NATAL.ORB"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("8\r\n8\r\n");
    old.close();
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(path("NATAL.ORB"), path("LINKED.ORB")));

    QString error = "unchanged";
    EXPECT_TRUE(WriteFileAtomically(path("LINKED.ORB"), "10\r\n", &error));
    EXPECT_TRUE(WriteFileAtomically(path("NEW.FIL"), "A,1 Jan 1990\r\n", &error));
    EXPECT_EQ(error, "unchanged");
    EXPECT_EQ(read("NATAL.ORB"), "10\r\n");
    EXPECT_TRUE(QFileInfo(path("LINKED.ORB")).isSymLink());
    EXPECT_EQ(QFile(path("NATAL.ORB")).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_EQ(read("NEW.FIL"), "A,1 Jan 1990\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"LINKED.ORB", "NATAL.ORB", "NEW.FIL"}));
}

// A refused save gives the system's reason, keeps the old contents and leaves
// no temporary.
TEST_F(FilesTest, RefusedSavesGiveTheSystemsReason) {
    QFile old(path("NAMES.FIL"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("A,1 Jan 1990\r\n");
    old.close();
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    const QString noFolder = QString::fromLocal8Bit(std::strerror(ENOENT));
    QString error;
    {
        test::FileSizeLimit full(64); // a disk that fills up within the save
        EXPECT_FALSE(WriteTextLines(path("NAMES.FIL"), QStringList(40, "B,2 Feb 1991"), &error));
    }
    EXPECT_EQ(error, tooLarge);
    EXPECT_EQ(read("NAMES.FIL"), "A,1 Jan 1990\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"NAMES.FIL"});
    EXPECT_FALSE(WriteFileAtomically(path("missing/NAMES.FIL"), "x", &error));
    EXPECT_EQ(error, noFolder);
    // The scratch page on a full device.
    if (QFileInfo(QStringLiteral("/dev/full")).exists()) {
        EXPECT_FALSE(WriteScratchTextLines(QStringLiteral("/dev/full"), {"SUN"}, &error));
        EXPECT_EQ(error, "No space left on device");
    }
}

namespace {

// How often the cache below has made a copy of a file it read.
int reads = 0;
QStringList CountedCopy(QStringList&& lines) {
    ++reads;
    return std::move(lines);
}

} // namespace

TEST_F(FilesTest, CachedTextFilesReadAFileAgainOnlyWhenItsStampChanges) {
    reads = 0;
    CachedTextFiles<QStringList> files(CountedCopy);
    auto write = [&](const QByteArray& bytes) {
        QFile f(path("T.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto stampAt = [&](const QDateTime& when) {
        QFile f(path("T.TXT"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));
    write("one\r\ntwo\r\n");
    stampAt(noon);
    const auto first = files.Get(path("T.TXT"));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (QStringList{"one", "two"}));
    EXPECT_EQ(files.Get(path("T.TXT")), first); // unchanged: the same copy
    EXPECT_EQ(reads, 1);

    write("ONE\r\nTWO\r\n"); // the same size, another time of change
    stampAt(noon.addSecs(60));
    const auto second = files.Get(path("T.TXT"));
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (QStringList{"ONE", "TWO"}));
    EXPECT_EQ(*first, (QStringList{"one", "two"})); // a copy handed out stays as it was
    EXPECT_EQ(reads, 2);

    write("ONE\r\nTWO\r\nthree\r\n"); // another size, the same time of change
    stampAt(noon.addSecs(60));
    EXPECT_EQ(*files.Get(path("T.TXT")), (QStringList{"ONE", "TWO", "three"}));
    EXPECT_EQ(reads, 3);

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(files.Get(path("folder")));
    ASSERT_TRUE(QFile::remove(path("T.TXT")));
    EXPECT_FALSE(files.Get(path("T.TXT")));
    EXPECT_FALSE(StampOf(path("T.TXT")).isFile);
    EXPECT_EQ(reads, 3);
}
