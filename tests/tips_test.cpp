#include "textout/tips.h"

#include "fixture.h"
#include "platform/files.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A tip file of `count` lines "Tip 1" .. "Tip count", CR LF.
QByteArray NumberedTips(int count) {
    QByteArray data;
    for (int k = 1; k <= count; ++k)
        data += "Tip " + QByteArray::number(k) + "\r\n";
    return data;
}

QString Shown(const TipState& s) {
    QString tip;
    return CurrentTip(s, tip) ? tip : QStringLiteral("<none>");
}

} // namespace

TEST(Tips, LoadReadsEveryLineAndStartsOnTheFirst) {
    TempApp app;
    app.write("TIPOFDAY.TXT", "First\r\n\r\nThird\nFourth");
    TipState s;
    ASSERT_TRUE(LoadTips(s, app.c.AppPath + "\\TIPOFDAY.TXT"));
    EXPECT_EQ(s.TipList, (QStringList{"First", "", "Third", "Fourth"}));
    EXPECT_EQ(s.TipIndex, 1);
    EXPECT_EQ(Shown(s), "First");
    // The empty line is a tip with no text.
    StepNextTip(s);
    EXPECT_EQ(s.TipIndex, 2);
    EXPECT_EQ(Shown(s), "");
}

TEST(Tips, NameMatchedWithoutRegardToCase) {
    TempApp app;
    app.write("tipofday.txt", "Only\r\n");
    TipState s;
    ASSERT_TRUE(LoadTips(s, app.c.AppPath + "\\TIPOFDAY.TXT"));
    EXPECT_EQ(Shown(s), "Only");
}

TEST(Tips, EachLoadStartsAfresh) {
    TempApp app;
    app.write("TIPOFDAY.TXT", NumberedTips(3));
    TipState s;
    s.TipList = QStringList{"old", "old"};
    s.TipIndex = 2;
    ASSERT_TRUE(LoadTips(s, app.path("TIPOFDAY.TXT")));
    EXPECT_EQ(s.TipList.size(), 3);
    EXPECT_EQ(s.TipIndex, 1);
}

TEST(Tips, MissingOrUnusableFile) {
    TempApp app;
    QDir(app.dir.path()).mkdir("ADIR.TXT");
    const QString paths[] = {QString(), app.c.AppPath + "\\TIPOFDAY.TXT",
                             app.c.AppPath + "\\ADIR.TXT"};
    for (const QString& path : paths) {
        TipState s;
        s.TipList = QStringList{"stale"};
        s.TipIndex = 1;
        EXPECT_FALSE(LoadTips(s, path)) << path.toStdString();
        EXPECT_TRUE(s.TipList.isEmpty());
        EXPECT_EQ(s.TipIndex, 0);
        EXPECT_EQ(Shown(s), "<none>");
        // Stepping without tips shows nothing.
        StepNextTip(s);
        EXPECT_EQ(Shown(s), "<none>");
        StepBackTip(s);
        StepBackTip(s);
        EXPECT_EQ(Shown(s), "<none>");
    }
    EXPECT_EQ(TipFileMissingText(), "that the TIPOFDAY.TXT file was not found?");
}

TEST(Tips, EmptyFileLoadsWithNothingToShow) {
    TempApp app;
    app.write("TIPOFDAY.TXT", "");
    TipState s;
    EXPECT_TRUE(LoadTips(s, app.path("TIPOFDAY.TXT")));
    EXPECT_TRUE(s.TipList.isEmpty());
    EXPECT_EQ(Shown(s), "<none>");
}

// The stepping rules: Next wraps past the last tip to tip 1; Go Back wraps
// from tip 1 to tip 19, or to the last tip of a shorter file.
TEST(Tips, SteppingRules) {
    struct Case {
        int lines;
        int backFromFirst; // the tip that Go Back from tip 1 shows
    };
    for (const Case& k : {Case{19, 19}, Case{25, 19}, Case{10, 10}, Case{1, 1}}) {
        TempApp app;
        app.write("TIPOFDAY.TXT", NumberedTips(k.lines));
        TipState s;
        ASSERT_TRUE(LoadTips(s, app.path("TIPOFDAY.TXT")));
        // Next walks through all the tips and wraps to the first.
        for (int n = 2; n <= k.lines; ++n) {
            StepNextTip(s);
            EXPECT_EQ(Shown(s), QString("Tip %1").arg(n)) << k.lines;
        }
        StepNextTip(s);
        EXPECT_EQ(s.TipIndex, 1) << k.lines;
        EXPECT_EQ(Shown(s), "Tip 1");
        // Go Back from the first tip.
        StepBackTip(s);
        EXPECT_EQ(s.TipIndex, k.backFromFirst) << k.lines;
        EXPECT_EQ(Shown(s), QString("Tip %1").arg(k.backFromFirst)) << k.lines;
        // And on backwards by one, then Next returns.
        if (k.backFromFirst > 1) {
            StepBackTip(s);
            EXPECT_EQ(Shown(s), QString("Tip %1").arg(k.backFromFirst - 1)) << k.lines;
            StepNextTip(s);
            EXPECT_EQ(Shown(s), QString("Tip %1").arg(k.backFromFirst)) << k.lines;
        }
    }
}

TEST(Tips, ShippedFileHoldsNineteenTipsWithCrLf) {
    const QString path = QStringLiteral(ZEN_SOURCE_DIR) + "/app/TIPOFDAY.TXT";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.endsWith("\r\n"));
    EXPECT_EQ(data.count("\r\n"), kNamedTipCount);
    EXPECT_EQ(data.count('\n'), kNamedTipCount); // no bare LF
    EXPECT_EQ(data.count('\r'), kNamedTipCount); // no bare CR
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    ASSERT_EQ(lines.size(), kNamedTipCount);
    for (const QString& tip : lines)
        EXPECT_FALSE(tip.trimmed().isEmpty());
    // The program folder holds the same file.
    TipState s;
    EXPECT_TRUE(LoadTips(s, QStringLiteral(ZEN_APP_DIR) + "\\TIPOFDAY.TXT"));
    EXPECT_EQ(s.TipList, lines);
}
