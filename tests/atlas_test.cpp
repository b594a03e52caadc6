/*
 * Runs LookUpPlaceInAtlas against a throwaway shell script that plays the external program, then
 * checks the fields left in c.shell and the prompts recorded in app.prompt. A test writes the
 * script, sets AtlasDir and AtlasStatus, queues replies and makes the call. In a successful run
 * PCATPATH.TXT leads to the data folder, and latitude, longitude and time zone come from
 * TSRTEMP.TXT there. AtlasStatus goes in as 1 and is expected to stay 1 once an answer was read,
 * even a rejected one, and to be 0 after a failure. The path helpers and RunAndWait are also
 * called directly.
 */
#include "shell/atlas.h"

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A stand-in atlas: a shell script in a folder of its own that, after a short
// pause (so that an answer read too early would be missing), writes the
// exchange files: PCATPATH.TXT naming the data folder, and TSRTEMP.TXT.
struct AtlasTest : ::testing::Test {
    TempApp app;
    // Must stay below app: members are initialized in order of declaration, and this reference
    // binds to a member of app.
    Context& c = app.c;
    QTemporaryDir atlas, data;

    QString AtlasFolder() const { return atlas.path() + u'/'; }
    // Ends in a backslash because the script writes "$DATA\\" inside double quotes, which the
    // shell turns into the path and one backslash. AtlasDataDir is expected to keep that ending,
    // without the CR LF after it.
    QString DataFolder() const { return data.path() + u'\\'; }

    // `body` runs in the script; ATLAS is the atlas folder, DATA the data folder.
    void WriteProgram(const QString& body, const QString& name = "ATLAS.EXE",
                      bool executable = true) {
        // WriteOnly truncates, so a second call with the same name replaces the script. A failed
        // ASSERT_TRUE leaves only this helper, not the test that called it.
        QFile f(atlas.path() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            ("#!/bin/sh\nATLAS='" + atlas.path() + "'\nDATA='" + data.path() + "'\n" + body + "\n")
                .toUtf8());
        // The script must be written out and closed before it is run; a file still open for
        // writing may be refused by the system.
        f.close();
        // setPermissions replaces the whole set. Owner write is kept so that tests with a loop can
        // rewrite the script; without ExeOwner the file is there to be found but cannot be
        // started.
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        f.setPermissions(p);
    }
    // The atlas of an answer with the given TSRTEMP.TXT lines.
    void WriteAnsweringProgram(const QStringList& tsrtemp, const QString& name = "ATLAS.EXE") {
        // The joined lines become the format string of the shell's printf, which turns each \r\n
        // into real line ends. A percent sign or a single quote in a line would therefore break
        // the script.
        QString lines;
        for (const QString& l : tsrtemp)
            lines += l + "\\r\\n";
        WriteProgram("sleep 0.2\nprintf '%s\\r\\n' \"$DATA\\\\\" > \"$ATLAS/PCATPATH.TXT\"\n"
                     "printf '" +
                         lines + "' > \"$DATA/TSRTEMP.TXT\"",
                     name);
    }
    // Needs at least one recorded prompt, since back() has no valid result on an empty list.
    QString LastText() const { return app.prompt.shown.back().text; }
};

const QStringList kChicago{"CHICAGO, IL", "41N52", "087W39", "USA", "6"};

} // namespace

TEST_F(AtlasTest, AnswerIsReadAndConfirmed) {
    WriteAnsweringProgram(kChicago);
    c.shell.AtlasDir = AtlasFolder();
    c.shell.AtlasStatus = 1;
    app.prompt.answers = {Prompt::Yes};
    LookUpPlaceInAtlas(c);

    EXPECT_EQ(c.shell.ChildStarted, 1);
    EXPECT_EQ(c.shell.AtlasStatus, 1);
    EXPECT_EQ(c.shell.AtlasAnswer, Prompt::Yes);
    EXPECT_EQ(c.shell.AtlasDataDir, DataFolder());
    EXPECT_EQ(c.shell.AtlasLatitudeText, "41N52");
    EXPECT_EQ(c.shell.AtlasLongitudeText, "087W39");
    EXPECT_EQ(c.shell.AtlasTimeZone, 6.0f);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    // The zone is written with a place for its sign, hence two blanks before the 6.
    EXPECT_EQ(LastText(), "Accept following data? \r\n\r\nLongitude = 087W39\r\n"
                          "Latitude  = 41N52\r\nTime zone =  6");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::YesNo + Prompt::Question);
    EXPECT_EQ(app.prompt.shown[0].title, "Accept or Reject data");
}

TEST_F(AtlasTest, ZoneShownWithItsSignAndNoKeepsTheAnswerOut) {
    // A negative zone fills the sign place with "-", others leave it blank. "none" has no leading
    // number and so reads as 0. The zones are exact in binary, which lets the test compare floats
    // for equality.
    const struct {
        const char *line5, *shown;
        float zone;
    } cases[] = {{"-3.5", "Time zone = -3.5", -3.5f},
                 {"5", "Time zone =  5", 5.0f},
                 {"5.5", "Time zone =  5.5", 5.5f},
                 {"none", "Time zone =  0", 0.0f}};
    c.shell.AtlasDir = AtlasFolder();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line5);
        WriteAnsweringProgram({"X", "39N45", "075W10", "", k.line5});
        // All rounds share one app, so the prompts, the reply and the status are set afresh;
        // otherwise a round could pass on what the last one left.
        app.prompt.shown.clear();
        app.prompt.answers = {Prompt::No};
        c.shell.AtlasStatus = 1;
        LookUpPlaceInAtlas(c);
        EXPECT_EQ(c.shell.AtlasStatus, 1);
        EXPECT_EQ(c.shell.AtlasAnswer, Prompt::No);
        // The zone read is stored even though the reply was No, so AtlasAnswer is what tells a
        // rejected answer from an accepted one.
        EXPECT_EQ(c.shell.AtlasTimeZone, k.zone);
        EXPECT_TRUE(LastText().endsWith(QString::fromLatin1(k.shown))) << LastText().toStdString();
    }
}

TEST_F(AtlasTest, ProgramNameMatchedWithoutLetterCase) {
    WriteAnsweringProgram(kChicago, "Atlas.exe");
    c.shell.AtlasDir = AtlasFolder();
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);
    EXPECT_EQ(c.shell.ChildStarted, 1);
    EXPECT_EQ(c.shell.AtlasLongitudeText, "087W39");
}

TEST_F(AtlasTest, MissingProgramIsReportedAndItsFolderAskedFor) {
    c.shell.AtlasDir = AtlasFolder(); // holds no program
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c); // the folder prompt is cancelled

    EXPECT_EQ(c.shell.ChildStarted, 0);
    EXPECT_EQ(c.shell.AtlasStatus, 0);
    // Cancelling clears the folder that failed instead of keeping it.
    EXPECT_EQ(c.shell.AtlasDir, "");
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "Cannot find ATLAS.EXE in the " + AtlasFolder() + " directory.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[1].text,
              "Enter the complete path for where ATLAS.EXE resides: \r\n\r\n"
              "(Example: c:\\atlas OR c:\\charts\\atlas OR d:\\windows\\atlas\\)");
    EXPECT_EQ(app.prompt.shown[1].title, "Where do I find ATLAS.EXE?");
}

// A typed folder is stored with "/" between its names and at its end; a
// file in it is joined with one "/".
TEST(AtlasFolders, StoredAndJoinedWithSlashes) {
    const std::pair<const char*, const char*> typed[] = {
        {"/home/user/atlas", "/home/user/atlas/"},     {"/home/user/atlas/", "/home/user/atlas/"},
        {"/home/user/atlas\\", "/home/user/atlas/"},   {"c:\\atlas", "c:/atlas/"},
        {"d:\\windows\\atlas\\", "d:/windows/atlas/"},
    };
    for (const auto& [answer, stored] : typed)
        EXPECT_EQ(AtlasFolderFromAnswer(answer), stored) << answer;
    // An empty folder gives the bare file name, which is relative to the current folder; adding a
    // slash there would point to the root.
    const std::pair<const char*, const char*> joined[] = {
        {"/opt/atlas/", "/opt/atlas/PCATPATH.TXT"},
        {"/opt/atlas", "/opt/atlas/PCATPATH.TXT"},
        {"/opt/atlas\\", "/opt/atlas/PCATPATH.TXT"},
        {"", "PCATPATH.TXT"},
    };
    for (const auto& [folder, path] : joined)
        EXPECT_EQ(FileInFolder(folder, "PCATPATH.TXT"), path) << folder;
}

TEST_F(AtlasTest, FolderGivenWithoutFinalSlashIsCompletedAndUsed) {
    WriteAnsweringProgram(kChicago);
    QTemporaryDir empty;
    // This folder exists but holds no program, so the first search fails and the folder is asked
    // for.
    c.shell.AtlasDir = empty.path() + u'\\';
    app.prompt.inputs = {atlas.path()};
    // Together with the typed folder, these replies carry one call through the warning, the folder
    // question, the second search and the final confirmation.
    app.prompt.answers = {Prompt::Ok, Prompt::Yes};
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);

    EXPECT_EQ(c.shell.AtlasDir, AtlasFolder());
    EXPECT_EQ(c.shell.ChildStarted, 1);
    EXPECT_EQ(c.shell.AtlasStatus, 1);
    EXPECT_EQ(c.shell.AtlasAnswer, Prompt::Yes);
    EXPECT_EQ(c.shell.AtlasLatitudeText, "41N52");
}

TEST_F(AtlasTest, ProgramThatCannotStartIsReported) {
    WriteProgram("exit 0", "ATLAS.EXE", false);
    c.shell.AtlasDir = AtlasFolder();
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);
    EXPECT_EQ(c.shell.ChildStarted, 0);
    EXPECT_EQ(c.shell.AtlasStatus, 0);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    // Only the start is compared, because the text after the colon is the reason for the failure
    // and is not fixed by this test.
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith(
        "Cannot start " + QDir::toNativeSeparators(atlas.path() + "/ATLAS.EXE") + ": "))
        << app.prompt.shown[0].text.toStdString();
    EXPECT_EQ(app.prompt.shown[1].title, "Where do I find ATLAS.EXE?");
}

TEST_F(AtlasTest, ProgramWithoutAnswerFileIsReported) {
    WriteProgram("exit 0");
    c.shell.AtlasDir = AtlasFolder();
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);
    EXPECT_EQ(c.shell.ChildStarted, 1);
    EXPECT_EQ(c.shell.AtlasStatus, 0);
    // One prompt only: the program was found and ran, so its folder is not asked for again.
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(LastText(),
              "Cannot find the file called PCATPATH in the " + AtlasFolder() + " directory.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
}

TEST_F(AtlasTest, ShortOrMissingAnswerIsReported) {
    c.shell.AtlasDir = AtlasFolder();
    // Four lines lack the time zone, and the empty list stands for no TSRTEMP.TXT at all. Both
    // must end in the same message.
    for (const QStringList& answer : {QStringList{"X", "41N52", "087W39", "USA"}, QStringList{}}) {
        SCOPED_TRACE(answer.size());
        // Without this the second round would find the four-line file of the first and never test
        // a missing one.
        QFile::remove(data.path() + "/TSRTEMP.TXT");
        if (answer.isEmpty()) // PCATPATH.TXT only
            WriteProgram("printf '%s\\r\\n' \"$DATA\\\\\" > \"$ATLAS/PCATPATH.TXT\"");
        else
            WriteAnsweringProgram(answer);
        app.prompt.shown.clear();
        c.shell.AtlasStatus = 1;
        LookUpPlaceInAtlas(c);
        EXPECT_EQ(c.shell.AtlasStatus, 0);
        ASSERT_EQ(app.prompt.shown.size(), 1u);
        EXPECT_EQ(LastText(),
                  "Cannot find the file called TSRTEMP.TXT in the " + DataFolder() + " directory.");
    }
}

TEST_F(AtlasTest, EmptyFolderSearchesTheProgramPathAndReadsTheCurrentFolder) {
    QTemporaryDir current;
    // PCATPATH.TXT goes to the current folder here, not beside the script, because with an empty
    // AtlasDir that is where it is looked for.
    WriteProgram("printf '%s\\r\\n' \"$DATA/\" > '" + current.path() + "/PCATPATH.TXT'\n" +
                 "printf 'X\\r\\n41N52\\r\\n087W39\\r\\n\\r\\n6\\r\\n' > \"$DATA/TSRTEMP.TXT\"");
    const QByteArray oldPath = qgetenv("PATH");
    const QString oldCurrent = QDir::currentPath();
    // The atlas folder comes first so that its ATLAS.EXE is found; the system folders stay for the
    // commands a script may need.
    qputenv("PATH", QFile::encodeName(atlas.path()) + ":/bin:/usr/bin");
    QDir::setCurrent(current.path());
    c.shell.AtlasDir.clear();
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);
    // PATH and the current folder belong to the whole process, so both are put back before
    // anything else runs, and before the temporary folder is deleted.
    qputenv("PATH", oldPath);
    QDir::setCurrent(oldCurrent);

    EXPECT_EQ(c.shell.ChildStarted, 1);
    EXPECT_EQ(c.shell.AtlasStatus, 1);
    EXPECT_EQ(c.shell.AtlasDir, "");
    EXPECT_EQ(c.shell.AtlasLongitudeText, "087W39");
}

TEST_F(AtlasTest, ProgramRunsInTheCallersCurrentFolder) {
    QTemporaryDir current;
    WriteProgram("pwd > '" + data.path() + "/where.txt'");
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
    // The call returns after the script has ended, so where.txt is complete when it is read below.
    RunAndWait(c, atlas.path() + "/ATLAS.EXE");
    QDir::setCurrent(oldCurrent);

    EXPECT_EQ(c.shell.ChildStarted, 1);
    QFile where(data.path() + "/where.txt");
    ASSERT_TRUE(where.open(QIODevice::ReadOnly));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which pwd may show resolved. trimmed() drops the line end.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(where.readAll().trimmed())).canonicalPath(),
              QDir(current.path()).canonicalPath());
}
