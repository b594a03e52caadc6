/*
 * Checks how the text editors load and save files, and how the options file is restored and
 * applied. Each test or table case writes its files into a new TempApp, calls the function under
 * test, then compares raw bytes or context values, so cases share no files. Loading and saving are
 * tested apart and then as a round trip. The failure cases check that the file on disk keeps its
 * old content.
 */
#include "shell/editors.h"

#include "context/context.h"
#include "file_size_limit.h"
#include "fixture.h"

#include <gtest/gtest.h>

using namespace zen;
using zen::test::FileSizeLimit;
using zen::test::TempApp;

// Each line of the file comes back followed by CR LF, even if it ended in a bare LF or in nothing:
// "a\nb" is the lines a and b, so the text is "a\r\nb\r\n". The byte e9 must become its Latin-1
// character, which decoding as UTF-8 would not give.
TEST(Editors, LoadRuleEndsEveryLineWithCrLf) {
    struct Case {
        QByteArray file;
        QString text;
    } cases[] = {
        {"", ""},
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\nb", "a\r\nb\r\n"},               // LF and a last line without a break
        {"\r\n", "\r\n"},                     // one empty line
        {"x\r\n\r\ny\r\n", "x\r\n\r\ny\r\n"}, // blank lines are lines
        {"caf\xe9\r\n", QString::fromLatin1("caf\xe9\r\n")},
    };
    for (const Case& k : cases) {
        TempApp app;
        app.write("F.TXT", k.file);
        // Starting from a non-empty text shows that loading replaces the content; with the empty
        // file, "old" must disappear.
        QString text = "old";
        ASSERT_TRUE(LoadEditorText(app.path("F.TXT"), text)) << k.file.constData();
        EXPECT_EQ(text, k.text) << k.file.constData();
    }
}

// A failed load also clears the caller's text, so the old content can't be taken for the file's.
TEST(Editors, LoadOfMissingFileFails) {
    TempApp app;
    QString text = "old";
    EXPECT_FALSE(LoadEditorText(app.path("NONE.ORB"), text));
    EXPECT_TRUE(text.isEmpty());
}

// One final break is removed if present, then one is added. "a\r\n\r\n" becomes "a\r\n" and then
// "a\r\n\r\n" again, and "x" gains a break. The empty text is the exception and gets none, unlike
// "\r\n".
TEST(Editors, SaveRuleWritesTextLessFinalBreakPlusOneBreak) {
    struct Case {
        QString text;
        QByteArray file;
    } cases[] = {
        {"", ""},       // an empty text leaves an empty file
        {"x", "x\r\n"}, // one character, one line break
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},   // last line typed without a break
        {"a\nb\n", "a\r\nb\r\n"},   // LF breaks as a text box gives them
        {"a\r\n\r\n", "a\r\n\r\n"}, // only one final break is dropped
        {"\r\n", "\r\n"},
        {"  8.5   label\r\n", "  8.5   label\r\n"},
    };
    for (const Case& k : cases) {
        TempApp app;
        // The old content is longer than every expected result, so a save that didn't shorten the
        // file would leave a visible tail.
        app.write("F.TXT", "previous content\r\n");
        ASSERT_TRUE(SaveEditorText(app.path("F.TXT"), k.text)) << qPrintable(k.text);
        EXPECT_EQ(app.read("F.TXT"), k.file) << qPrintable(k.text);
    }
}

// The round trip is exact only for files that are empty or already end every line with CR LF, as
// these three do; "a\nb" would come back changed.
TEST(Editors, LoadAndSaveUnchangedGivesTheSameFile) {
    for (QByteArray file :
         {QByteArray("Sun,1\r\nMoon,2\r\nMars,3\r\n"), QByteArray(""), QByteArray("\r\n\r\n")}) {
        TempApp app;
        app.write("NAMES.FIL", file);
        QString text;
        ASSERT_TRUE(LoadEditorText(app.path("NAMES.FIL"), text));
        ASSERT_TRUE(SaveEditorText(app.path("NAMES.FIL"), text));
        EXPECT_EQ(app.read("NAMES.FIL"), file);
    }
}

TEST(Editors, FailedSaveLeavesOldFileWhole) {
    TempApp app;
    const QByteArray old = "8\r\n6\r\n";
    app.write("NATAL.ORB", old);
    QString error;
    {
        // The new text is 12 bytes, over the limit of 4, so the write fails partway. The inner
        // block ends the limit object's life before the checks below.
        FileSizeLimit full(4);
        EXPECT_FALSE(SaveEditorText(app.path("NATAL.ORB"), "10\r\n10\r\n10\r\n", &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(app.read("NATAL.ORB"), old);
    // Nothing but the original may remain in the folder, so a failed save must not leave a partial
    // or temporary file behind.
    EXPECT_EQ(QDir(app.dir.path()).entryList(QDir::Files), QStringList{"NATAL.ORB"});

    EXPECT_FALSE(SaveEditorText(app.path("nofolder/NATAL.ORB"), "1", &error));
}

TEST(Editors, FileOpensForReading) {
    TempApp app;
    app.write("PERSONAL.NAM", "");
    EXPECT_TRUE(FileOpensForReading(app.path("PERSONAL.NAM")));
    // The name has a leading backslash and lower-case letters, yet must lead to PERSONAL.NAM.
    EXPECT_TRUE(FileOpensForReading(app.c.AppFile("\\personal.nam")));
    EXPECT_FALSE(FileOpensForReading(app.path("OPTIONS.OPT")));
}

TEST(Editors, RestoreDefaultsCopiesPristineFileByteForByte) {
    TempApp app;
    const QByteArray pristine = "0      one\r\n2.5    two\r\n";
    app.write("OPTIONS.MST", pristine);
    // The options file exists under a lower-case name, and the restored bytes are expected under
    // that same name.
    app.write("options.opt", "9\r\n");
    EXPECT_TRUE(RestoreDefaultOptions(app.c));
    EXPECT_EQ(app.read("options.opt"), pristine);
    EXPECT_EQ(app.read("OPTIONS.MST"), pristine);
}

TEST(Editors, RestoreDefaultsFailureLeavesOptionsFile) {
    TempApp app;
    app.write("OPTIONS.OPT", "9\r\n");
    QString error;
    EXPECT_FALSE(RestoreDefaultOptions(app.c, &error)); // no OPTIONS.MST
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(app.read("OPTIONS.OPT"), "9\r\n");

    app.write("OPTIONS.MST", "1      a longer pristine line\r\n");
    {
        // Here the source exists but the copy can't be completed, the second way to fail; the old
        // options must survive this too.
        FileSizeLimit full(4);
        EXPECT_FALSE(RestoreDefaultOptions(app.c));
    }
    EXPECT_EQ(app.read("OPTIONS.OPT"), "9\r\n");
}

// Line n of the file sets option n. Each expect pair holds an option number and the value it must
// have afterwards.
TEST(Editors, SavedOptionsTakeEffectAndMissingLinesKeepTheirValues) {
    struct Case {
        QString text;
        std::vector<std::pair<int, float>> expect;
    } cases[] = {
        // three lines: options 1..3 change, the rest keep their values
        {"1      a\r\n-2.5   b\r\n  3    c\r\n", {{1, 1}, {2, -2.5f}, {3, 3}, {4, 7}, {244, 7}}},
        // reading stops at the first empty line
        {"4\r\n\r\n5\r\n", {{1, 4}, {2, 7}, {3, 7}}},
        // an empty file changes nothing
        {"", {{1, 7}, {244, 7}}},
        // the value is the number of the first 7 characters
        {"1234567890\r\n", {{1, 1234567}}},
    };
    for (const Case& k : cases) {
        TempApp app;
        app.write("OPTIONS.OPT", "0\r\n");
        // Seven marks an untouched option: any option still at 7 afterwards was not set by the
        // file. The "0" written above would turn option 1 into 0 if the save had not replaced it.
        app.c.chart.OptionValues.fill(7);
        ASSERT_TRUE(SaveEditorText(app.c.AppFile("\\OPTIONS.OPT"), k.text));
        ApplySavedOptions(app.c);
        for (auto [option, value] : k.expect)
            EXPECT_EQ(app.c.chart.Option(option), value)
                << qPrintable(k.text) << " option " << option;
        EXPECT_EQ(app.c.CaptionPrefix, "Zenolith (Tropical zodiac) - ");
    }
}

TEST(Editors, ShippedPersonalHeaderIsEmptyAndOpensInTheEditor) {
    // The astrologer writes their own header lines; none are printed until then.
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/PERSONAL.NAM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());
    EXPECT_TRUE(FileOpensForReading(f.fileName()));
    QString text = QStringLiteral("x");
    EXPECT_TRUE(LoadEditorText(f.fileName(), text));
    EXPECT_EQ(text, QString());
}
