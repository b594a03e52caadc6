// An orb file read before is taken from memory only while its size, its time
// of last change and the time of its status's last change are all as they
// were: a file whose time was set back after a change of the same size, or
// whose permissions changed, is looked at again.

#include "aspect_fixture.h"
#include "chart/aspects.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

namespace zen {
namespace {

using aspecttest::AspectApp;

TEST(OrbFileStatus, AChangeBehindAnUnchangedTimeIsReadAgain) {
    AspectApp a;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1700000000);
    auto put = [&](const QByteArray& text) {
        a.write("NATAL.ORB", text);
        QFile f(a.path("NATAL.ORB"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t0, QFileDevice::FileModificationTime));
    };
    put("3\r\n4\r\n");
    ASSERT_TRUE(LoadNatalOrbs(a.c));
    EXPECT_EQ(a.c.chart.NatalOrbs[1], 3);
    // The same size and the same time of last change: only the status time
    // tells that the file is not the one read.
    put("5\r\n6\r\n");
    ASSERT_TRUE(LoadNatalOrbs(a.c));
    EXPECT_EQ(a.c.chart.NatalOrbs[1], 5);
    EXPECT_EQ(a.c.chart.NatalOrbs[2], 6);
    // A change of permissions alone: the file is checked and read again.
    QFile f(a.path("NATAL.ORB"));
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    a.c.chart.NatalOrbs.fill(0);
    ASSERT_TRUE(LoadNatalOrbs(a.c));
    EXPECT_EQ(a.c.chart.NatalOrbs[1], 5);
    EXPECT_TRUE(a.prompt.shown.empty());
}

} // namespace
} // namespace zen
