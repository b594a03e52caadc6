/*
 * Tests how LoadDialPlanetList turns the options file of a program folder into the dial's list and
 * count, first with small made-up files, then with no file, and last with the list kept in the
 * source tree. Each run has its own TempApp, so no file or state carries over, and a file must be
 * written before the load that reads it.
 */
#include "dial90/dialsetup.h"

#include "chart/basic.h"
#include "fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace zen;
using zen::test::TempApp;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// must check for emptiness.
QByteArray ReadSourceFile(const char* name) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

TEST(DialSetup, PlanetListSkipsEmptyLinesAndKeepsLinesWhole) {
    const struct {
        const char* name;
        QByteArray file;
        QStringList entries;
    } cases[] = {
        {"CR LF", "0 Sun\r\n1 Moon\r\n", {"0 Sun", "1 Moon"}},
        {"empty lines anywhere", "\r\n0 Sun\r\n\r\n\r\n15 Chiron\r\n\r\n", {"0 Sun", "15 Chiron"}},
        {"blanks kept, lines not trimmed",
         " 2 Mercury \r\n \r\n17 Ceres",
         {" 2 Mercury ", " ", "17 Ceres"}},
        {"LF line ends", "0 Sun\n\n1 Moon\n", {"0 Sun", "1 Moon"}},
        {"empty file", "", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TempApp app;
        // A leftover entry and count show that loading replaces the old list instead of adding to
        // it.
        app.c.dial.DialPlanetList = QStringList{"", "old", ""};
        app.c.dial.DialPlanetCount = 1;
        app.write("options_90.opt", k.file); // found whatever its letter case
        EXPECT_TRUE(LoadDialPlanetList(app.c));
        EXPECT_EQ(app.c.dial.DialPlanetCount, k.entries.size());
        // Element 0 and the spare after the last entry are empty.
        EXPECT_EQ(app.c.dial.DialPlanetList, QStringList{""} + k.entries + QStringList{""});
    }
}

TEST(DialSetup, MissingPlanetListGivesNoEntriesAndFalse) {
    TempApp app;
    app.c.dial.DialPlanetList = QStringList{"", "0 Sun", ""};
    app.c.dial.DialPlanetCount = 1;
    EXPECT_FALSE(LoadDialPlanetList(app.c));
    EXPECT_EQ(app.c.dial.DialPlanetCount, 0);
    EXPECT_EQ(app.c.dial.DialPlanetList, (QStringList{"", ""}));
}

TEST(DialSetup, ShippedPlanetListHas27ComputableBodies) {
    const QByteArray opt = ReadSourceFile("OPTIONS_90.OPT");
    // Without this stop, two unreadable files would both be empty and pass the comparison below.
    ASSERT_FALSE(opt.isEmpty());
    EXPECT_EQ(opt, ReadSourceFile("OPTIONS_90.MST"));
    ASSERT_TRUE(opt.endsWith("\r\n"));
    // Equal counts of CR, LF and CR LF pairs leave no room for a lone CR or LF.
    EXPECT_EQ(opt.count('\r'), opt.count('\n'));
    EXPECT_EQ(opt.count("\r\n"), opt.count('\n'));

    // Body numbers the library computes with the Debian data files; each one
    // printed a position with
    //   swetest -b1.1.2000 -ut12 -p0123456789mtADEFGHIJKLMNOPQ
    //           -edir/usr/share/libswe/ephe -fpPl -head
    // (0..9 Sun..Pluto, 10/11 nodes, 12 mean apogee, 15 Chiron, 16 Pholus,
    // 17..20 Ceres..Vesta, 40..47 Cupido..Poseidon).
    const std::set<int> computable{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15,
                                   16, 17, 18, 19, 20, 40, 41, 42, 43, 44, 45, 46, 47};
    TempApp app;
    app.write("OPTIONS_90.OPT", opt);
    ASSERT_TRUE(LoadDialPlanetList(app.c));
    const int n = app.c.dial.DialPlanetCount;
    // The set above holds 27 numbers, so with the membership and repeat checks below, each of them
    // must occur exactly once.
    EXPECT_GE(n, 27);
    std::set<int> seen;
    for (int i = 1; i <= n; ++i) {
        const QString line = app.c.dial.DialPlanetList[i];
        const int blank = line.indexOf(u' ');
        // Refuses a line with no blank (-1) or a leading one (0); for "15 Chiron" the blank is at
        // 2 and the number is "15".
        ASSERT_GT(blank, 0) << "entry " << i;
        const QString number = line.left(blank);
        EXPECT_EQ(CStr(Val(number)), number) << "entry " << i; // a whole number
        const int body = int(Val(number));
        EXPECT_TRUE(computable.count(body)) << "entry " << i << ": body " << body;
        EXPECT_TRUE(seen.insert(body).second) << "entry " << i << " repeats body " << body;
        EXPECT_FALSE(Trim(line.mid(blank + 1)).isEmpty()) << "entry " << i;
    }
}
