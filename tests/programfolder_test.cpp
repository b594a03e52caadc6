#include "platform/programfolder.h"

#include "fixture.h"
#include "platform/files.h"
#include "shell/editors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

using namespace zen;

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void Write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// A copy of the build's shipped folder, which the test may change as a newer
// build would.
struct Shipped {
    QTemporaryDir dir;
    QStringList names;
    Shipped() {
        const QString from = QStringLiteral(ZEN_APP_DIR);
        QFile::copy(from + "/SHIPPED.LST", path("SHIPPED.LST"));
        for (const QByteArray& n : Read(path("SHIPPED.LST")).split('\n'))
            if (!n.isEmpty())
                names << QString::fromUtf8(n);
        for (const QString& n : names)
            QFile::copy(from + "/" + n, path(n));
        QDir(dir.path()).mkdir("ephems");
        QFile::link(from + "/ephems/seas_18.se1", path("ephems/seas_18.se1"));
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    // A newer build: every shipped file changed.
    void Change() const {
        for (const QString& n : names)
            Write(path(n), Read(path(n)) + "\r\n; shipped anew\r\n");
    }
};

} // namespace

TEST(ProgramFolder, WhereItLies) {
    struct Case {
        const char* zenolithFolder; // nullptr: unset
        const char* xdgDataHome;
        const char* folder;
    } cases[] = {
        {nullptr, nullptr, "/home/u/.local/share/zenolith"},
        {nullptr, "", "/home/u/.local/share/zenolith"},
        {nullptr, "/data/u", "/data/u/zenolith"},
        {nullptr, "relative/data", "/home/u/.local/share/zenolith"}, // not absolute: ignored
        {"/srv/charts/", "/data/u", "/srv/charts"},
        {"", "/data/u", "/data/u/zenolith"},
    };
    for (const Case& k : cases) {
        QProcessEnvironment env;
        env.insert("HOME", "/home/u");
        if (k.zenolithFolder)
            env.insert("ZENOLITH_FOLDER", k.zenolithFolder);
        if (k.xdgDataHome)
            env.insert("XDG_DATA_HOME", k.xdgDataHome);
        EXPECT_EQ(UserProgramFolder(env), k.folder) << (k.zenolithFolder ? k.zenolithFolder : "-")
                                                    << " " << (k.xdgDataHome ? k.xdgDataHome : "-");
    }
}

// The build's list names the files the program or its user may change, and
// they are of the kinds that are copied only when absent.
TEST(ProgramFolder, ShippedListHoldsTheUsersFiles) {
    Shipped shipped;
    for (const char* name : {"NAMES.FIL", "GA_MA.LL", "NATAL.ORB", "NAT2TRAN.ORB", "TRANSIT.ORB",
                             "SYNASTRY.ORB", "OPTIONS.OPT", "OPTIONS_90.OPT", "PERSONAL.NAM"}) {
        EXPECT_TRUE(shipped.names.contains(name)) << name;
        EXPECT_TRUE(UserMayChange(name)) << name;
    }
    for (const char* name : {"OPTIONS.MST", "OPTIONS_90.MST", "KEY.TXT", "Zenolith.HLP",
                             "quorvexa.ttf", "TZ.DAT", "planet_list1.txt"}) {
        EXPECT_TRUE(shipped.names.contains(name)) << name;
        EXPECT_FALSE(UserMayChange(name)) << name;
    }
    EXPECT_TRUE(UserMayChange("Zenolith.INI"));
    EXPECT_TRUE(UserMayChange("OPTIONS_90.BAK"));
    EXPECT_TRUE(UserMayChange("europe.ll"));
    EXPECT_FALSE(shipped.names.contains("Zenolith"));
}

// A folder laid out, changed by the user as the editors change it, laid out
// again from a newer build: the user's versions stay, the shipped files the
// program never writes are refreshed unless the user changed them too, and
// what the user deleted comes back.
TEST(ProgramFolder, TheUsersFilesSurviveANewerBuild) {
    Shipped shipped;
    QTemporaryDir home;
    const QString folder = home.path() + "/zenolith";
    auto at = [&](const QString& name) { return folder + "/" + name; };

    LayoutReport first;
    QString error;
    ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &first, &error))
        << error.toStdString();
    EXPECT_EQ(first.copied, shipped.names);
    EXPECT_EQ(first.linked, QStringList{"seas_18.se1"});
    for (const QString& n : shipped.names)
        EXPECT_EQ(Read(at(n)), Read(shipped.path(n))) << n.toStdString();
    EXPECT_EQ(QFileInfo(at("ephems/seas_18.se1")).symLinkTarget(),
              QFileInfo(shipped.path("ephems/seas_18.se1")).canonicalFilePath());

    // The user's changes, saved as the editors save them.
    const QStringList edited{"NAMES.FIL",   "NATAL.ORB", "NAT2TRAN.ORB", "PERSONAL.NAM",
                             "OPTIONS.OPT", "GA_MA.LL",  "KEY.TXT"};
    for (const QString& n : edited) {
        QString text;
        ASSERT_TRUE(LoadEditorText(at(n), text)) << n.toStdString();
        ASSERT_TRUE(SaveEditorText(at(n), text + "user's own line\r\n")) << n.toStdString();
    }
    Write(at("Zenolith.INI"), "[Zenolith]\r\nFontSize= 12\r\n");
    Write(at("MINE.FIL"), "Me,1 Jan 1990,12.00,P,0,0.00 E,51.30 N,\r\n");
    ASSERT_TRUE(QDir(folder).mkdir("reports"));
    Write(at("reports/NATAL.TXT"), "saved report\r\n");
    ASSERT_TRUE(QFile::remove(at("SYNASTRY.ORB")));
    QMap<QString, QByteArray> mine;
    for (const QString& n : edited + QStringList{"Zenolith.INI", "MINE.FIL", "reports/NATAL.TXT"})
        mine.insert(n, Read(at(n)));

    shipped.Change();
    LayoutReport second;
    ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &second, &error))
        << error.toStdString();
    for (auto it = mine.cbegin(); it != mine.cend(); ++it)
        EXPECT_EQ(Read(at(it.key())), it.value()) << it.key().toStdString();
    EXPECT_EQ(second.copied, QStringList{"SYNASTRY.ORB"});
    EXPECT_EQ(Read(at("SYNASTRY.ORB")), Read(shipped.path("SYNASTRY.ORB")));
    EXPECT_EQ(second.kept, QStringList{"KEY.TXT"});
    for (const char* n : {"Zenolith.HLP", "OPTIONS.MST", "TZ.DAT", "quorvexa.ttf"}) {
        EXPECT_TRUE(second.refreshed.contains(n)) << n;
        EXPECT_EQ(Read(at(n)), Read(shipped.path(n))) << n;
    }
    // Files the user may change are never refreshed, even when untouched.
    EXPECT_NE(Read(at("TRANSIT.ORB")), Read(shipped.path("TRANSIT.ORB")));
    EXPECT_TRUE(second.linked.isEmpty());

    // A third lay-out finds nothing to do; with the shipped folder gone (the
    // build tree removed) the ephemeris link still leads to its file.
    LayoutReport third;
    ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &third, &error));
    EXPECT_TRUE(third.copied.isEmpty() && third.refreshed.isEmpty() && third.linked.isEmpty());
    EXPECT_EQ(third.kept, QStringList{"KEY.TXT"});
    const QString ephemeris = at("ephems/seas_18.se1");
    ASSERT_TRUE(shipped.dir.remove());
    EXPECT_TRUE(QFileInfo(ephemeris).exists());
    EXPECT_EQ(Read(at("NAMES.FIL")), mine.value("NAMES.FIL"));
}

TEST(ProgramFolder, AShippedFolderWithoutItsListIsRefused) {
    QTemporaryDir shipped, home;
    QString error;
    EXPECT_FALSE(LayOutProgramFolder(shipped.path(), home.path() + "/zenolith", nullptr, &error));
    EXPECT_TRUE(error.contains("SHIPPED.LST")) << error.toStdString();
}

// A start at which nothing changed reads no file: the sums of the shipped
// files and of the folder's copies are taken from SHIPPED.STM while each file
// is still the one it was. Whatever moved is read again and handled as
// before: a file the user changed in place (same size, same inode) is kept, a
// deleted one restored, a changed shipped one refreshed.
TEST(ProgramFolder, ANewStartReadsOnlyWhatChanged) {
    Shipped shipped;
    QTemporaryDir home;
    const QString folder = home.path() + "/zenolith";
    auto at = [&](const QString& name) { return folder + "/" + name; };
    // Reckoned from an hour on, every file is old enough to be trusted.
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(3600);
    QString error;
    LayoutReport first, second;
    ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &first, &error, later));
    EXPECT_EQ(first.read, shipped.names);
    // The copies just made were not read: read once now, then trusted.
    ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &second, &error, later));
    QStringList writtenOnce;
    for (const QString& n : shipped.names)
        if (!UserMayChange(n))
            writtenOnce << n;
    EXPECT_EQ(second.read, writtenOnce);
    EXPECT_TRUE(second.copied.isEmpty() && second.refreshed.isEmpty() && second.kept.isEmpty());

    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList read, copied, refreshed, kept;
    };
    const QDateTime past = QDateTime(QDate(2001, 1, 1), QTime(12, 0), QTimeZone::utc());
    auto inPlace = [&](const QString& path, char byte) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(1, byte));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {}, {}, {}, {}},
        {"the user's in-place change, same size",
         [&] { inPlace(at("KEY.TXT"), '#'); },
         {"KEY.TXT"},
         {},
         {},
         {"KEY.TXT"}},
        {"still changed, and known so", [] {}, {}, {}, {}, {"KEY.TXT"}},
        {"a shipped file deleted",
         [&] { QFile::remove(at("TZ.DAT")); },
         {},
         {"TZ.DAT"},
         {},
         {"KEY.TXT"}},
        {"a user's file deleted",
         [&] { QFile::remove(at("NATAL.ORB")); },
         {},
         {"NATAL.ORB"},
         {},
         {"KEY.TXT"}},
        {"a newer build's help",
         [&] { inPlace(shipped.path("Zenolith.HLP"), ';'); },
         {"Zenolith.HLP"},
         {},
         {"Zenolith.HLP"},
         {"KEY.TXT"}},
        {"the noted sums unreadable",
         [&] { Write(at(kShippedStamps), "garbage\n"); },
         shipped.names,
         {},
         {},
         {"KEY.TXT"}},
    };
    for (const Case& k : cases) {
        k.change();
        // After each case one more lay-out reads what was just written, so
        // that each case starts from a folder whose files are all trusted.
        LayoutReport r;
        ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &r, &error, later))
            << k.what << ": " << error.toStdString();
        EXPECT_EQ(r.read, k.read) << k.what;
        EXPECT_EQ(r.copied, k.copied) << k.what;
        EXPECT_EQ(r.refreshed, k.refreshed) << k.what;
        EXPECT_EQ(r.kept, k.kept) << k.what;
        for (const QString& n : r.copied + r.refreshed)
            EXPECT_EQ(Read(at(n)), Read(shipped.path(n))) << k.what << " " << n.toStdString();
        LayoutReport settle;
        ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &settle, &error, later));
    }
    EXPECT_EQ(Read(at("KEY.TXT")).left(1), "#");

    // Files younger than two seconds at the moment of the lay-out are read at
    // every lay-out: a change within one tick of the clock would not move them.
    const QString fresh = shipped.path("OPTIONS.MST");
    Write(fresh, Read(fresh) + "\r\n");
    const QDateTime soon = QFileInfo(fresh).metadataChangeTime().toUTC().addSecs(1);
    for (int k = 0; k < 2; ++k) {
        LayoutReport r;
        ASSERT_TRUE(LayOutProgramFolder(shipped.dir.path(), folder, &r, &error, soon));
        EXPECT_TRUE(r.read.contains("OPTIONS.MST")) << k;
    }
}
