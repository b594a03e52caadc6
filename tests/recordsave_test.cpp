/*
 * Fills a fake entry window with chart data, saves it into names files in a temporary folder and
 * compares the resulting bytes, prompts and call counts with the expected ones. The fixture's Save
 * hands SaveChartRecord a chooser that returns a preset path, so no dialog is needed. The typed
 * record is checked before the chooser runs; after a successful save the file holds the new record
 * and a copy with the extension OLD holds the former contents. CommaToPeriod, OldCopyPath and
 * BuildNewRecord are also called directly, and several tests read the result back through
 * ReadTextLines and ReadNamesFile. GoogleTest sets the fixture up once per test, so tests that
 * loop over cases put the shared state back themselves.
 */
#include "shell/recordsave.h"

#include "chart/basic.h"
#include "fake_entry.h"
#include "file_size_limit.h"
#include "fixture.h"
#include "platform/files.h"
#include "platform/regional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace zen;
using zen::test::FakeEntry;
using zen::test::TempApp;

namespace {

// Two complete records of eight fields: name, date, time, A or P, zone, longitude, latitude and
// e-mail address. The second has an empty address, so its line ends with the comma that keeps the
// field count at eight. Several tests need this text to come through a save byte for byte.
const QByteArray kTwoRecords = "Zed Young,12 May 1959,10.43,A,6,075.23,39.45,zed@example.com\r\n"
                               "anna east,02 Jan 1960,9.05,P,-1,-010.00,-05.30,\r\n";
// The record that the boxes filled in SetUp must give. It has no line end, so that a test can add
// one or compare it with ChartRecord's Line(). West and North are positive: 75 degrees 23 minutes
// West is 075.23, and 5 degrees 30 minutes South is -05.30.
const QByteArray kNewLine = "John Smith,05 Mar 1970,9.05,A,5,075.23,-05.30,js@example.com";

// The context belongs to the TempApp, while the entry window is a member here that the context
// only points to, so both must live as long as the test.
struct RecordSave : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    FakeEntry natal;
    // Counts the calls of the reload hook. Tests use it to tell outcomes that refresh the names
    // window from those that leave it alone.
    int reopened = 0;
    // Counts how often the file chooser was asked, which shows whether a record was refused before
    // or after that step.
    int picks = 0;
    QString picked = "NAMES.FIL"; // the file the chooser returns ("" = Cancel)

    // Also called from inside loops, to undo the boxes and options a previous case changed. It
    // assigns the whole maps anew but leaves the counters, the prompt, the files and the regional
    // date order as they are, so a loop has to reset those separately.
    void SetUp() override {
        c.natalEntry = &natal;
        c.reloadNamesWindow = [this] { ++reopened; };
        // 5 Mar 1970 9:05 A.M., zone 5, 75 deg 23 min West, 5 deg 30 min South.
        natal.texts = {{"txtName", "John Smith"},
                       {"txtMonth", "3"},
                       {"txtDay", "5"},
                       {"txtYear", "1970"},
                       {"txtBirthHour", "9"},
                       {"txtBirthMinute", "05"},
                       {"txtTZ", "5"},
                       {"txtLongDeg", "75"},
                       {"txtLongMin", "23"},
                       {"txtLatDeg", "5"},
                       {"txtLatMin", "30"},
                       {"txtEmail", "js@example.com"}};
        // Only the options that are switched on are listed; an option missing here, such as optPM,
        // counts as off.
        natal.chosen = {"optAM", "optWest", "optSouth"};
    }
    // Runs one save with the chooser replaced by a lambda. The name in picked is taken relative to
    // the temporary folder, so "data/MINE.FIL" reaches a subfolder, and an empty name becomes a
    // null QString, which is what cancelling gives.
    void Save() {
        SaveChartRecord(c, [this](const QString& pattern) {
            EXPECT_EQ(pattern, "*.FIL");
            ++picks;
            return picked.isEmpty() ? QString() : app.path(picked);
        });
    }
    bool Exists(const QString& name) const { return QFile::exists(app.path(name)); }
    // The order is that in which the questions were shown, so a comparison checks both their
    // number and their sequence.
    QStringList Titles() const {
        QStringList l;
        for (const auto& s : app.prompt.shown)
            l << s.title;
        return l;
    }
};

} // namespace

// Only the first comma is turned into a period: "1,2,3" becomes "1.2,3". Text without a comma, the
// empty text included, comes back as it was.
TEST(RecordSaveRules, CommaToPeriod) {
    const std::pair<const char*, const char*> cases[] = {
        {"9,05", "9.05"}, {"1,2,3", "1.2,3"}, {"10.40", "10.40"}, {"-075,23", "-075.23"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CommaToPeriod(in), out) << in;
}

// The extension is looked for in the file name alone, so the dot of the folder in "/a.b/x" is not
// taken for one and OLD is appended. A file that already ends in OLD, in upper or lower case,
// gives an empty path, because its copy would have the same name as the file itself.
TEST(RecordSaveRules, OldCopyPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/NAMES.FIL", "/a/NAMES.OLD"},
        {"/a/x.fil", "/a/x.OLD"},
        {"/a/x.FILE", "/a/x.OLD"},
        {"/a/x", "/a/x.OLD"},
        {"/a.b/x", "/a.b/x.OLD"},
        {"C:\\D\\N.FIL", "C:\\D\\N.OLD"},
        {"/a/x.OLD", ""},
        {"/a/x.old", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(OldCopyPath(in), out) << in;
}

// Degrees are padded to three digits for longitude and two for latitude, and minutes to two digits
// after the period; the hour is not padded. So 122 degrees 5 minutes gives 122.05, which stays
// distinct from the 122.50 of 50 minutes. East and South take a minus sign in front of the
// padding, as in -075.23.
TEST_F(RecordSave, FieldsOfTheNewRecord) {
    struct Case {
        const char *hour, *minute;
        bool am;
        const char *longDeg, *longMin;
        bool west;
        const char *latDeg, *latMin;
        bool north;
        // The expected fields, compared as text and not as numbers, because padding and sign are
        // part of the file's format.
        const char *time, *ampm, *lon, *lat;
    } cases[] = {
        {"9", "05", true, "75", "23", true, "39", "45", true, "9.05", "A", "075.23", "39.45"},
        {"10", "40", false, "75", "23", false, "5", "30", false, "10.40", "P", "-075.23", "-05.30"},
        {"12", "0", true, "0", "0", true, "0", "0", true, "12.00", "A", "000.00", "00.00"},
        {"1", "7", false, "122", "5", true, "47", "36", true, "1.07", "P", "122.05", "47.36"},
    };
    for (const Case& k : cases) {
        natal.texts["txtBirthHour"] = k.hour;
        natal.texts["txtBirthMinute"] = k.minute;
        natal.texts["txtLongDeg"] = k.longDeg;
        natal.texts["txtLongMin"] = k.longMin;
        natal.texts["txtLatDeg"] = k.latDeg;
        natal.texts["txtLatMin"] = k.latMin;
        // The options are rebuilt from nothing for each case; otherwise optAM and optPM could both
        // be on after the second case.
        natal.chosen.clear();
        natal.chosen << (k.am ? "optAM" : "optPM") << (k.west ? "optWest" : "optEast")
                     << (k.north ? "optNorth" : "optSouth");
        ChartRecord r;
        QString refusal;
        ASSERT_TRUE(BuildNewRecord(natal, 0, r, &refusal)) << refusal.toStdString();
        EXPECT_EQ(r.time, k.time);
        EXPECT_EQ(r.ampm, k.ampm);
        EXPECT_EQ(r.longitude, k.lon);
        EXPECT_EQ(r.latitude, k.lat);
        EXPECT_EQ(r.name, "John Smith");
        EXPECT_EQ(r.zone, "5");
        EXPECT_EQ(r.email, "js@example.com");
    }
}

// Month, day and year come from boxes of their own, so the same entry must give the same day-first
// text under all three orders. Refused are a month 13, 30 February, an empty month and years
// outside 1 to 9999. The year is padded to four digits: 5 becomes 0005.
TEST_F(RecordSave, DateInTheRegionalOrder) {
    struct Case {
        int order;
        const char *month, *day, *year, *date; // "" = refused
    } cases[] = {
        {0, "3", "5", "1970", "05 Mar 1970"},
        {1, "3", "5", "1970", "05 Mar 1970"},
        {2, "3", "5", "1970", "05 Mar 1970"},
        {0, "12", "31", "1999", "31 Dec 1999"},
        {0, "1", "10", "5", "10 Jan 0005"},
        {2, "1", "10", "5", "10 Jan 0005"},
        {0, "13", "5", "1970", ""},
        {1, "2", "30", "1970", ""},
        {2, "", "5", "1970", ""},
        {1, "1", "10", "-5000", ""},
        {0, "1", "10", "10000", ""},
    };
    for (const Case& k : cases) {
        natal.texts["txtMonth"] = k.month;
        natal.texts["txtDay"] = k.day;
        natal.texts["txtYear"] = k.year;
        ChartRecord r;
        QString refusal;
        const bool saved = BuildNewRecord(natal, k.order, r, &refusal);
        // The first character of an empty C string is zero, so this expects success exactly when
        // the case has a date.
        EXPECT_EQ(saved, *k.date != 0) << k.order << " " << k.month << "/" << k.day;
        if (saved)
            EXPECT_EQ(r.date, k.date) << k.order << " " << k.month << "/" << k.day;
        else
            EXPECT_TRUE(refusal.startsWith("The date cannot be saved as typed"))
                << refusal.toStdString();
    }
}

// The chosen file is not the current names file and lies in another folder. This shows that the
// copy and the new record go beside the chosen file, and that saving elsewhere does not switch the
// current one.
TEST_F(RecordSave, SaveWithoutARecordOfTheSameName) {
    QDir(app.dir.path()).mkdir("data");
    c.shell.NamesFilePath = app.path("NAMES.FIL");
    app.write("NAMES.FIL", "Other,01 Jan 1900,1.00,A,0,000.00,51.29,\r\n");
    app.write("data/MINE.FIL", kTwoRecords);
    picked = "data/MINE.FIL";
    Save();
    EXPECT_TRUE(app.prompt.shown.empty());
    EXPECT_EQ(app.read("data/MINE.FIL"), kTwoRecords + kNewLine + "\r\n");
    // The copy holds the bytes from before the save, without the new record.
    EXPECT_EQ(app.read("data/MINE.OLD"), kTwoRecords);
    // No temporary file is left, beside the names file or in the program folder.
    EXPECT_EQ(QDir(app.path("data")).entryList(QDir::Files), QStringList({"MINE.FIL", "MINE.OLD"}));
    EXPECT_FALSE(Exists("NAMES.OLD"));
    // The current names file stays the current one, and unchanged.
    EXPECT_EQ(c.shell.NamesFilePath, app.path("NAMES.FIL"));
    EXPECT_EQ(app.read("NAMES.FIL"), "Other,01 Jan 1900,1.00,A,0,000.00,51.29,\r\n");
    EXPECT_EQ(c.shell.SkipLockedReselect, 1);
    EXPECT_EQ(reopened, 1);

    // Equal bytes alone would not show that the reader splits the lines into the same records, so
    // the file is read once more the way the names list gets it.
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(app.path("data/MINE.FIL"), lines));
    const NamesFileContent read = ReadNamesFile(lines);
    EXPECT_FALSE(read.cutShort);
    ASSERT_EQ(read.records.size(), 3);
    EXPECT_EQ(read.records[2].name, "John Smith");
    EXPECT_EQ(read.records[2].date, "05 Mar 1970");
}

// Names are compared without regard to case: the typed "John Smith" matches "JOHN SMITH", and the
// question shows the name as the file spells it. Yes takes the old record out and puts the new one
// at the end, not in the old place; No keeps both.
TEST_F(RecordSave, SameNameAnsweredYesOrNo) {
    const QByteArray old =
        "JOHN SMITH,12 May 1959,10.43,A,6,075.23,39.45,old@example.com\r\n" + kTwoRecords;
    const QString question =
        "There is already a name on file matching your current name with the following "
        "associated data: \r\n\r\nDate =  12 May 1959\r\nTime =  10.43 A\r\nTime zone =  6\r\n"
        "Longitude =  075.23\r\nLatitude =  39.45\r\nE-mail address =  old@example.com\r\n\r\n"
        "Do you want to replace it?\r\n\r\nAnswering 'NO' will append the current name and data "
        "to file, not replace the existing entry.";
    struct Case {
        int answer;
        QByteArray after;
    } cases[] = {
        {Prompt::Yes, kTwoRecords + kNewLine + "\r\n"},
        {Prompt::No, old + kNewLine + "\r\n"},
    };
    for (const Case& k : cases) {
        // The previous case has changed the file, so each answer starts from the same contents.
        // That is also why the OLD copy must equal the same text after both rounds.
        app.write("NAMES.FIL", old);
        app.prompt.shown.clear();
        app.prompt.answers = {k.answer};
        Save();
        ASSERT_EQ(app.prompt.shown.size(), 1u);
        EXPECT_EQ(app.prompt.shown[0].title, "JOHN SMITH already exists");
        EXPECT_EQ(app.prompt.shown[0].style, 36);
        EXPECT_EQ(app.prompt.shown[0].text, question);
        EXPECT_EQ(app.read("NAMES.FIL"), k.after) << k.answer;
        EXPECT_EQ(app.read("NAMES.OLD"), old);
    }
}

// The answers are used up in file order. Yes to the first question removes "john smith", No to the
// second keeps "John Smith", and the new record is added once at the end, however many questions
// were asked.
TEST_F(RecordSave, OneQuestionPerRecordOfTheSameName) {
    app.write("NAMES.FIL", "john smith,01 Jan 1950,1.00,A,5,075.00,40.00,\r\n" + kTwoRecords +
                               "John Smith,02 Feb 1960,2.00,P,5,075.00,40.00,\r\n");
    app.prompt.answers = {Prompt::Yes, Prompt::No};
    Save();
    EXPECT_EQ(Titles(), QStringList({"john smith already exists", "John Smith already exists"}));
    EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords +
                                         "John Smith,02 Feb 1960,2.00,P,5,075.00,40.00,\r\n" +
                                         kNewLine + "\r\n");
}

// The copy goes back one save only: after the second save it holds the result of the first, and
// the original contents are gone.
TEST_F(RecordSave, SecondSaveReplacesTheOldCopy) {
    app.write("NAMES.FIL", kTwoRecords);
    Save();
    const QByteArray afterFirst = app.read("NAMES.FIL");
    natal.texts["txtName"] = "Second";
    Save();
    EXPECT_EQ(app.read("NAMES.OLD"), afterFirst);
    // "John Smith" is ten characters long, so mid(10) leaves the expected line from its first
    // comma on, and the new name is put before it. The first saved record stays, since the names
    // differ and no question arises.
    EXPECT_EQ(app.read("NAMES.FIL"), afterFirst + "Second" + kNewLine.mid(10) + "\r\n");
    EXPECT_EQ(reopened, 2);
}

// Blank lines, records cut short or spread over lines, quoted fields and
// blanks around fields are carried over as they stand; the new record goes
// before the blank lines that end the file, so the names list shows it.
TEST_F(RecordSave, LinesOtherThanCompleteRecordsLoseNothing) {
    // "John Smith" starts two of these lines, one with three fields and one with nine. Neither is
    // a complete record on one line, so neither may be offered for replacement. The quoted "Smith,
    // J" holds a comma that does not separate fields.
    const QByteArray body = "A,12 May 1959,10.43,A,6,075.23,39.45,\r\n"
                            "\r\n"
                            "John Smith,12 May 1959,10.43\r\n"
                            "\"Smith, J\",01 Jan 1960,1.00,A,5,075.00,40.00,x\r\n"
                            "  B , 02 Feb 1961,2.00,P,5,075.00,40.00,\r\n"
                            "John Smith,1,2,3,4,5,6,7,8\r\n"
                            "   \r\n";
    app.write("NAMES.FIL", body + "\r\n");
    Save();
    EXPECT_TRUE(app.prompt.shown.empty()); // no line is a one-line record of that name
    // The names list stops at the blank line after the first record: the new
    // record goes before it, so that the list shows it.
    const QByteArray first = "A,12 May 1959,10.43,A,6,075.23,39.45,\r\n";
    // All the old bytes are still there in the old order; the new line is merely put between the
    // first record and the blank line after it.
    EXPECT_EQ(app.read("NAMES.FIL"), first + kNewLine + "\r\n" + body.mid(first.size()) + "\r\n");
    EXPECT_EQ(app.read("NAMES.OLD"), body + "\r\n");
}

// A last record cut short, with or without its line end, would take its
// missing fields from a line after it: the new record goes before it.
TEST_F(RecordSave, ShortLastRecordIsKept) {
    // Both forms must give the same file: where the cut line has no line end, the save adds one.
    for (const QByteArray& end : {QByteArray(), QByteArray("\r\n")}) {
        // Four of the eight fields are there. Appending after this line would let a reader
        // complete the record with the name, date, time and A of John Smith.
        const QByteArray cut = "Cut,12 May 1959,10.43,A";
        app.write("NAMES.FIL", kTwoRecords + cut + end);
        Save();
        EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords + kNewLine + "\r\n" + cut + "\r\n");
        QStringList lines;
        ASSERT_TRUE(ReadTextLines(app.path("NAMES.FIL"), lines));
        const NamesFileContent read = ReadNamesFile(lines);
        ASSERT_EQ(read.records.size(), 3);
        // The third record read must be exactly the new line, which shows that no field was mixed
        // with the cut record. The three records counted also show that the cut one is not taken
        // as complete.
        EXPECT_EQ(read.records[2].Line(), kNewLine);
    }
}

// A last record without its line end stays one record, and the new one
// follows it on a line of its own.
TEST_F(RecordSave, LastRecordWithoutLineEnd) {
    // Takes off the final "\r\n". The last line then ends with the comma before the empty e-mail
    // field, so it still has eight fields and counts as complete.
    app.write("NAMES.FIL", kTwoRecords.left(kTwoRecords.size() - 2));
    Save();
    EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords + kNewLine + "\r\n");
}

// A record that ends inside a line (more than eight fields) would take in
// the new record: nothing is written, and the line is named.
TEST_F(RecordSave, RecordEndingInsideALineIsRefused) {
    const QByteArray body = kTwoRecords + "Long,1,2,3,4,5,6,7,8\r\n";
    app.write("NAMES.FIL", body);
    Save();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("ends on line 3"))
        << app.prompt.shown[0].text.toStdString();
    // The refusal comes before anything is touched: the file is as it was, no OLD copy is made and
    // the names window is not reloaded.
    EXPECT_EQ(app.read("NAMES.FIL"), body);
    EXPECT_FALSE(Exists("NAMES.OLD"));
    EXPECT_EQ(reopened, 0);
}

// A record that fails its checks is refused before the chooser is asked. Unlike a refused file, it
// still reloads the names window once and sets SkipLockedReselect. A name of blanks counts as no
// name, and a lone period is not a number.
TEST_F(RecordSave, RefusedRecordsWriteNothing) {
    const QString comma =
        "You cannot have a comma in the name. Please remove the comma and try again.";
    const QString emailComma = "You cannot have a comma in the e-mail address. Please remove the "
                               "comma and try again.";
    const QString noName =
        "You cannot save a chart without a name. Please enter a name and try again.";
    const QString noNumber = "The birth hour, birth minute, longitude and latitude boxes must hold "
                             "numbers. Please correct them and try again.";
    struct Case {
        const char *control, *text;
        QString message;
    } cases[] = {
        {"txtName", "Smith, John", comma}, {"txtEmail", "a@b.c, d@e.f", emailComma},
        {"txtName", "", noName},           {"txtName", "   ", noName},
        {"txtBirthHour", "", noNumber},    {"txtBirthMinute", ".", noNumber},
        {"txtLongDeg", "", noNumber},      {"txtLongMin", "", noNumber},
        {"txtLatDeg", "", noNumber},       {"txtLatMin", "", noNumber},
    };
    app.write("NAMES.FIL", kTwoRecords);
    for (const Case& k : cases) {
        // Brings back the valid entries, so that each case has one faulty box and the message can
        // only come from that one. The counters and the flag are not part of SetUp and are cleared
        // below.
        SetUp();
        natal.texts[k.control] = k.text;
        app.prompt.shown.clear();
        reopened = 0;
        picks = 0;
        c.shell.SkipLockedReselect = 0;
        Save();
        ASSERT_EQ(app.prompt.shown.size(), 1u) << k.control;
        EXPECT_EQ(app.prompt.shown[0].text, k.message) << k.control;
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
        // Zero shows that the user is not asked for a file that could not be used.
        EXPECT_EQ(picks, 0);
        EXPECT_EQ(reopened, 1);
        EXPECT_EQ(c.shell.SkipLockedReselect, 1);
        EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords);
        EXPECT_FALSE(Exists("NAMES.OLD"));
    }
}

// The chooser is asked once and its empty answer ends the save without a message. A cancelled
// choice does not reload the names window either.
TEST_F(RecordSave, CancelDoesNothing) {
    app.write("NAMES.FIL", kTwoRecords);
    picked = "";
    Save();
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(app.prompt.shown.empty());
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords);
    EXPECT_FALSE(Exists("NAMES.OLD"));
}

// Files that cannot be saved into, and failures on the way (a backup that
// cannot be written, a full disk, a folder that takes no new file): the
// chosen file keeps its name and contents, no temporary file is left, and
// the user is told.
TEST_F(RecordSave, FailuresLeaveTheNamesFileWhole) {
    // The first two cases are targets that are refused as they are: a file with the extension OLD,
    // and one that does not exist. The others fail while writing. A folder named NAMES.OLD that is
    // not empty cannot be replaced by the copy. A limit of ten bytes above the old size leaves
    // room for the copy but not for the longer file with the new record.
    struct Case {
        const char* what;
        const char* target;
        // Runs after the target has been written, because the last case takes away the right to
        // create files in its folder.
        std::function<void(TempApp&)> arrange;
        const char* messageStart;
        long long fileSizeLimit = 0;   // bytes a file may grow to; 0 = no limit
        bool needsPermissions = false; // not testable as root
    } cases[] = {
        {"extension OLD", "KEEP.OLD", [](TempApp&) {}, "The file "},
        {"missing file", "GONE.FIL", [](TempApp&) {}, "The names file "},
        {"backup cannot be written", "NAMES.FIL",
         [](TempApp& a) { QDir(a.dir.path()).mkpath("NAMES.OLD/x"); },
         "The previous version of the names file cannot be kept as "},
        {"disk full while writing", "NAMES.FIL", [](TempApp&) {}, "The names file ",
         kTwoRecords.size() + 10},
        {"folder takes no new file", "data/NAMES.FIL",
         [](TempApp& a) {
             // Without the write permission no file can be created in the folder, while the names
             // file in it can still be read.
             QFile::setPermissions(a.path("data"), QFile::ReadOwner | QFile::ExeOwner);
         },
         "The previous version of the names file cannot be kept as ", 0, true},
    };
    for (const Case& k : cases) {
        if (k.needsPermissions && geteuid() == 0)
            continue; // permissions do not hold for root
        // A folder of its own for each case, since a NAMES.OLD folder or copy left by one case
        // would change the outcome of the next. The entry window is shared, as no case changes it.
        TempApp fresh;
        fresh.c.natalEntry = &natal;
        int reopenedHere = 0;
        fresh.c.reloadNamesWindow = [&reopenedHere] { ++reopenedHere; };
        QDir(fresh.dir.path()).mkdir("data");
        if (QString(k.target) != "GONE.FIL")
            fresh.write(k.target, kTwoRecords);
        k.arrange(fresh);
        // Taken after arrange, so that only what the save itself adds or removes shows up as a
        // difference. Folders are not listed, which leaves out the NAMES.OLD folder.
        const QStringList before = QDir(fresh.dir.path()).entryList(QDir::Files);
        {
            // The limit lasts for this block only, so it is gone before the checks read files. It
            // is an optional because a single case sets one.
            std::optional<zen::test::FileSizeLimit> limit;
            if (k.fileSizeLimit)
                limit.emplace(rlim_t(k.fileSizeLimit));
            SaveChartRecord(fresh.c, [&](const QString&) { return fresh.path(k.target); });
        }
        // The right to write is given back before the checks, as a file cannot be deleted from a
        // folder without it when the temporary folder is cleared.
        QFile::setPermissions(fresh.path("data"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(fresh.prompt.shown.size(), 1u) << k.what;
        EXPECT_TRUE(fresh.prompt.shown[0].text.startsWith(k.messageStart))
            << k.what << ": " << fresh.prompt.shown[0].text.toStdString();
        EXPECT_EQ(fresh.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(reopenedHere, 0) << k.what;
        if (QString(k.target) == "GONE.FIL")
            EXPECT_FALSE(QFile::exists(fresh.path(k.target)));
        else
            EXPECT_EQ(fresh.read(k.target), kTwoRecords) << k.what;
        QStringList after = QDir(fresh.dir.path()).entryList(QDir::Files);
        after.removeAll("NAMES.OLD"); // a complete copy of the old file may stand
        EXPECT_EQ(after, before) << k.what;
        // The data folder is checked by itself, because the listing above does not go into
        // subfolders. One file is the target alone; a second would be a leftover.
        EXPECT_EQ(QDir(fresh.path("data")).entryList(QDir::Files).size(),
                  QString(k.target).startsWith("data/") ? 1 : 0)
            << k.what;
    }
}

// Every record written reads back, through the names window's reader, field
// for field as it was typed; what would not is refused with a message that
// names the field, and nothing is written.
TEST_F(RecordSave, RecordsReadBackAsTypedOrAreRefused) {
    // The refused numbers show why a round trip is needed: whole and part share one decimal
    // number. Hour 10 with minute -5 is 10 - 0.05 = 9.95 and would read as hour 9, minute 95; 75
    // degrees 123 minutes is 75 + 1.23 = 76.23 and would read as 76 degrees 23 minutes.
    struct Case {
        // Only the boxes that differ from SetUp are listed; the others keep their valid entries.
        std::vector<std::pair<const char*, const char*>> texts;
        std::vector<const char*> chosen; // empty: A.M., West, South as set up
        int order;
        const char* refusal; // "" = saved; otherwise the start of the message
    } cases[] = {
        {{}, {}, 0, ""},
        {{{"txtBirthHour", "12"}, {"txtBirthMinute", "0"}},
         {"optPM", "optEast", "optNorth"},
         0,
         ""},
        {{{"txtBirthMinute", "59"}, {"txtLongDeg", "179"}, {"txtLongMin", "59"}}, {}, 1, ""},
        {{{"txtLatDeg", "89"}, {"txtLatMin", "59"}, {"txtYear", "5"}}, {}, 2, ""},
        {{{"txtLongDeg", "0"}, {"txtLongMin", "0"}, {"txtLatDeg", "0"}, {"txtLatMin", "0"}},
         {"optAM", "optEast", "optSouth"},
         0,
         ""}, // 0 deg 0 min is neither side
        {{{"txtLongDeg", "0"}, {"txtLongMin", "30"}}, {"optAM", "optEast", "optSouth"}, 0, ""},
        {{{"txtName", "Bob \"B\" Smith"}, {"txtTZ", "-5.5"}}, {}, 0, ""},
        {{{"txtName", "  Ann Lee "}, {"txtTZ", " 5.75"}, {"txtEmail", " a@b.c "}}, {}, 0, ""},
        {{{"txtName", "\"Quoted\""}}, {}, 0, "The name cannot begin with a double quote"},
        {{{"txtTZ", "\"5"}}, {}, 0, "The time zone cannot begin with a double quote"},
        {{{"txtEmail", "\"a@b.c"}}, {}, 0, "The e-mail address cannot begin with a double quote"},
        {{{"txtTZ", "5,5"}}, {}, 0, "You cannot have a comma in the time zone."},
        {{{"txtMonth", "1"}, {"txtDay", "10"}, {"txtYear", "-5000"}},
         {},
         0,
         "The date cannot be saved as typed (1/10/-5000): the names file would give it back as "
         "10 Jan 5000."},
        {{{"txtBirthHour", "10"}, {"txtBirthMinute", "-5"}},
         {},
         0,
         "The birth time cannot be saved as typed (hour 10, minute -5): the names file would give "
         "it back as hour 9, minute 95."},
        {{{"txtBirthMinute", "100"}}, {}, 0, "The birth time cannot be saved as typed"},
        {{{"txtBirthMinute", "5.5"}}, {}, 0, "The birth time cannot be saved as typed"},
        {{{"txtBirthHour", "-3"}}, {}, 0, "The birth time cannot be saved as typed"},
        {{{"txtLongMin", "123"}},
         {},
         0,
         "The longitude cannot be saved as typed (75 degrees 123 minutes West): the names file "
         "would give it back as 76 degrees 23 minutes West."},
        {{{"txtLongDeg", "-75"}}, {}, 0, "The longitude cannot be saved as typed"},
        {{{"txtLatMin", "60.5"}}, {}, 0, "The latitude cannot be saved as typed"},
        {{{"txtLatDeg", "-5"}}, {}, 0, "The latitude cannot be saved as typed"},
    };
    int row = 0;
    for (const Case& k : cases) {
        // The cases have no names, so a failure is reported with the row number, counted from 0.
        SCOPED_TRACE(row++);
        SetUp();
        for (const auto& [control, text] : k.texts)
            natal.texts[control] = text;
        if (!k.chosen.empty()) {
            natal.chosen.clear();
            for (const char* option : k.chosen)
                natal.chosen << option;
        }
        // SetUp does not touch the order, so it is set for each case, the refused ones included.
        c.chart.RegionalDateOrder = k.order;
        app.write("NAMES.FIL", kTwoRecords);
        app.prompt.shown.clear();
        Save();
        if (*k.refusal) {
            ASSERT_EQ(app.prompt.shown.size(), 1u);
            EXPECT_TRUE(app.prompt.shown[0].text.startsWith(k.refusal))
                << app.prompt.shown[0].text.toStdString();
            EXPECT_EQ(app.read("NAMES.FIL"), kTwoRecords);
            continue;
        }
        // The text after << is evaluated only when the check fails, that is, when there is a
        // prompt, so shown[0] is not read from an empty list.
        ASSERT_TRUE(app.prompt.shown.empty()) << app.prompt.shown[0].text.toStdString();
        QStringList lines;
        ASSERT_TRUE(ReadTextLines(app.path("NAMES.FIL"), lines));
        const NamesFileContent read = ReadNamesFile(lines);
        ASSERT_EQ(read.records.size(), 3);
        ChartRecord back = read.records[2];
        // Blanks around an entry are not kept by a save: "  Ann Lee " must read back as "Ann Lee".
        auto typed = [&](const char* control) { return natal.texts[control].trimmed(); };
        EXPECT_EQ(back.name, typed("txtName"));
        EXPECT_EQ(back.zone, typed("txtTZ"));
        EXPECT_EQ(back.email, typed("txtEmail"));
        // The date as the names window reads it in the regional order.
        DateParts date;
        // For order 2 the stored day-first text is turned round by YearFirstDate before it is
        // read; the other orders read it as it stands.
        ASSERT_TRUE(
            ReadDateText(k.order == 2 ? YearFirstDate(back.date) : back.date, k.order, date));
        EXPECT_EQ(date.year, Val(typed("txtYear")));
        EXPECT_EQ(date.month, Val(typed("txtMonth")));
        EXPECT_EQ(date.day, Val(typed("txtDay")));
        const RecordFill f = RecordFillOf(back);
        // Val compares the numbers and not their text, so that padding such as "05" against "5"
        // makes no difference.
        EXPECT_EQ(Val(f.hour), Val(typed("txtBirthHour")));
        EXPECT_EQ(Val(f.minute), Val(typed("txtBirthMinute")));
        EXPECT_EQ(f.am, natal.chosen.contains("optAM"));
        EXPECT_EQ(Val(f.longDeg), Val(typed("txtLongDeg")));
        EXPECT_EQ(Val(f.longMin), Val(typed("txtLongMin")));
        // The side is kept only as the sign of the number, and a zero has none to tell East from
        // West. As soon as there are minutes the side must hold: 0 degrees 30 minutes East has to
        // come back as East.
        if (Val(f.longDeg) != 0 || Val(f.longMin) != 0) {
            EXPECT_EQ(f.west, natal.chosen.contains("optWest"));
        }
        EXPECT_EQ(Val(f.latDeg), Val(typed("txtLatDeg")));
        EXPECT_EQ(Val(f.latMin), Val(typed("txtLatMin")));
        // The same holds for the equator, where 0 degrees 0 minutes South may come back as either
        // side.
        if (Val(f.latDeg) != 0 || Val(f.latMin) != 0) {
            EXPECT_EQ(f.north, natal.chosen.contains("optNorth"));
        }
    }
}
