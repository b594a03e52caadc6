// The interpretation readers' rules, the natal report's order of lookups on a
// small fixture folder, the report commands' day-count answer, and what the
// meanings and keyword-system windows look up.

#include "textout/interpretation.h"

#include "chart/aspects.h"
#include "chart/databuffer.h"
#include "chart/natalgrid.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "fixture.h"
#include "textout/meaningslookup.h"
#include "textout/reportcommands.h"
#include "textout/reportstore.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// The last line gets its end mark too, and an empty list gives a file of no bytes.
QByteArray Crlf(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines)
        b += l.toLatin1() + "\r\n";
    return b;
}

QStringList Store(Context& c) {
    QStringList l;
    for (long i = 0; i < c.text.ReportLineCount; ++i)
        l << GetReportLine(c, i);
    return l;
}

QStringList Page(const Context& c) { return c.chart.PageLines.mid(0, int(c.chart.PageLineCount)); }

// A null QString compares equal to an empty one, so these also match lines read from a file.
QStringList Empties(int n) { return QStringList(QList<QString>(n, QString())); }

// One file and one key go through both readers. The expected lists differ by rule, not only by the
// indent: the report reader turns the end line into an empty line and gives up its search after
// ten empty lines in a row, the listing reader does neither.
struct ReaderCase {
    const char* name;
    QStringList file;
    QString key;
    QStringList report;  // AddReportEntry: lines as they stand
    QStringList listing; // ListTextEntry: each line after two blanks
};

} // namespace

// An entry starts at the first line that begins with the key, after leading blanks and in any
// letter case, and runs to a line that is only * or [] after leading blanks. In the first row
// "intro" is passed over, the heading and "body 1" are copied, "*" closes the entry, and "after"
// is not reached.
TEST(InterpretationReaders, EntryRulesAsTables) {
    const QStringList ten = Empties(10);
    const ReaderCase cases[] = {
        {"prefix heading after leading blanks, letter case ignored",
         {"intro", "   Sun in Aries", "body 1", "*", "after"},
         "SUN in",
         {"   Sun in Aries", "body 1", ""},
         {"     Sun in Aries", "  body 1"}},
        {"a longer word beginning with the key still matches (first heading wins)",
         {"SUN INFLUENCES", "wrong", "*", "SUN in Leo", "right", "*"},
         "SUN in",
         {"SUN INFLUENCES", "wrong", ""},
         {"  SUN INFLUENCES", "  wrong"}},
        {"the key must begin the line", {"The SUN in Leo", "x", "*"}, "SUN in", {}, {}},
        {"end line [] with leading blanks",
         {"Moon in", "a", "   []", "b"},
         "MOON in",
         {"Moon in", "a", ""},
         {"  Moon in", "  a"}},
        {"end line * with leading blanks",
         {"Moon in", "a", "  *", "b"},
         "Moon in",
         {"Moon in", "a", ""},
         {"  Moon in", "  a"}},
        {"a star followed by more text does not end the entry",
         {"Moon in", "* note", "*x", "b", "*"},
         "Moon in",
         {"Moon in", "* note", "*x", "b", ""},
         {"  Moon in", "  * note", "  *x", "  b"}},
        {"a star with a trailing blank does not end the entry",
         {"Moon in", "* ", "b"},
         "Moon in",
         {"Moon in", "* ", "b"},
         {"  Moon in", "  * ", "  b"}},
        {"the end of the file inside the body: no empty line after it",
         {"Mars in", "last"},
         "Mars in",
         {"Mars in", "last"},
         {"  Mars in", "  last"}},
        {"no heading: nothing", {"Venus in", "x", "*"}, "Mars in", {}, {}},
        {"ten empty lines before the heading stop the report's search",
         QStringList{"x"} + ten + QStringList{"Mars in", "b", "*"},
         "Mars in",
         {},
         {"  Mars in", "  b"}},
        {"nine empty lines do not",
         QStringList{"x"} + Empties(9) + QStringList{"Mars in", "b", "*"},
         "Mars in",
         {"Mars in", "b", ""},
         {"  Mars in", "  b"}},
        {"a line of blanks is not empty and resets the count",
         Empties(5) + QStringList{" "} + Empties(5) + QStringList{"Mars in", "b", "*"},
         "Mars in",
         {"Mars in", "b", ""},
         {"  Mars in", "  b"}},
        {"empty lines inside the body are kept",
         QStringList{"Mars in", "a"} + ten + QStringList{"b", "*"}, "Mars in",
         QStringList{"Mars in", "a"} + ten + QStringList{"b", ""},
         QStringList{"  Mars in", "  a"} + QStringList(QList<QString>(10, "  ")) +
             QStringList{"  b"}},
        {"an empty file", {}, "Mars in", {}, {}},
    };
    for (const ReaderCase& k : cases) {
        SCOPED_TRACE(k.name);
        // A new TempApp for each row gives a new context, so a T.TXT kept in memory from the row
        // before cannot answer for this one.
        TempApp app;
        Context& c = app.c;
        app.write("T.TXT", Crlf(k.file));
        ClearReport(c);
        AddReportEntry(c, k.key, app.path("T.TXT"));
        EXPECT_EQ(Store(c), k.report);

        NewDataPage(c);
        // AddReportEntry takes its key and file as arguments, ListTextEntry from the context, so
        // both fields have to be set before the call.
        c.text.InterpretationFile = app.path("T.TXT");
        c.text.InterpretationKey = k.key;
        ListTextEntry(c);
        EXPECT_EQ(Page(c), k.listing);
        EXPECT_TRUE(app.prompt.shown.empty());
    }
}

// A carriage return left at the end of a line would turn the end line into something other than a
// bare star, and the entry would run on to the end of the file.
TEST(InterpretationReaders, LfLineEndsReadAsCrLf) {
    TempApp app;
    app.write("A.TXT", "Sun in Leo\r\nbody\r\n*\r\n");
    app.write("B.TXT", "Sun in Leo\nbody\n*\n");
    for (const char* name : {"A.TXT", "B.TXT"}) {
        ClearReport(app.c);
        AddReportEntry(app.c, "SUN in", app.path(name));
        EXPECT_EQ(Store(app.c), (QStringList{"Sun in Leo", "body", ""})) << name;
    }
}

TEST(InterpretationReaders, ListTextFileIndentsEveryLineAndNamesAMissingFile) {
    TempApp app;
    Context& c = app.c;
    app.write("K.TXT", Crlf({"one", "", "  three"}));
    NewDataPage(c);
    c.text.InterpretationFile = app.path("K.TXT");
    ListTextFile(c);
    // An empty line is indented as well, so it comes out as two blanks, and the line that had two
    // blanks already comes out with four.
    EXPECT_EQ(Page(c), (QStringList{"  one", "  ", "    three"}));

    NewDataPage(c);
    c.text.InterpretationFile = app.path("NONE.TXT");
    ListTextFile(c);
    // InterpretationFile still names the missing file, so both readers run into it: two messages
    // and a page left empty.
    c.text.InterpretationKey = "x";
    ListTextEntry(c);
    EXPECT_EQ(Page(c), QStringList());
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    for (const auto& s : app.prompt.shown) {
        EXPECT_EQ(s.text, "Cannot find the file called " + app.path("NONE.TXT") + ".");
        EXPECT_EQ(s.style, Prompt::Critical);
        EXPECT_EQ(s.title, "Warning!");
    }
}

TEST(InterpretationReaders, AFileIsReadAgainWhenItChanges) {
    TempApp app;
    Context& c = app.c;
    app.write("T.TXT", Crlf({"Sun in", "old", "*"}));
    ClearReport(c);
    AddReportEntry(c, "Sun in", app.path("T.TXT"));
    const auto first = CachedTextFile(c, app.path("T.TXT"));
    EXPECT_EQ(first, CachedTextFile(c, app.path("T.TXT"))); // kept in memory
    // The size has to differ, as two writes this close together may carry the same file time.
    app.write("T.TXT", Crlf({"Sun in", "new text", "*"}));  // another size
    AddReportEntry(c, "Sun in", app.path("T.TXT"));
    EXPECT_EQ(Store(c), (QStringList{"Sun in", "old", "", "Sun in", "new text", ""}));
    // The copy in memory must not stand in for a file that is gone. The report reader notes the
    // path in ReportUnreadFiles instead of showing a message at once, so that one message can name
    // all such files later.
    QFile::remove(app.path("T.TXT"));
    AddReportEntry(c, "Sun in", app.path("T.TXT"));
    EXPECT_EQ(c.text.ReportUnreadFiles, QStringList{app.path("T.TXT")});
}

// The file on disk is SIGN_Cap.TXT and the name asked for is SIGN_CAP.TXT, so the lookup has to
// work on a file system that tells the cases apart as well.
TEST(InterpretationReaders, FileNamesMatchWithoutRegardToLetterCase) {
    TempApp app;
    app.write("SIGN_Cap.TXT", Crlf({"MARS in Capricorn", "x", "*"}));
    ClearReport(app.c);
    AddReportEntry(app.c, "MARS in", app.c.AppFile("\\SIGN_CAP.TXT"));
    EXPECT_EQ(Store(app.c), (QStringList{"MARS in Capricorn", "x", ""}));
}

// ---- The natal report ----

namespace {

// Writes each call down as text, so that order, count and numbers compare as one list: Draw(3, 10)
// becomes "3/10".
struct Progress : ReportProgress {
    QStringList calls;
    void Load() override { calls << "load"; }
    void ClearBar() override { calls << "clear"; }
    void Draw(long done, long total) override { calls << QString("%1/%2").arg(done).arg(total); }
    void Unload() override { calls << "unload"; }
};

// A fixture folder: each whole file holds one line naming itself; every
// entry file holds, for each key it may be asked, an entry whose body names
// the file and the key.
void WriteFixtureFolder(TempApp& app) {
    for (const char* name :
         {"PHILO.HLP", "ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT"})
        app.write(name, Crlf({QString("[%1]").arg(name)}));
    QStringList rising;
    for (int s = 1; s <= 12; ++s)
        rising << RisingKey(s) << "body " + RisingKey(s) << "*";
    app.write("RISING.TXT", Crlf(rising));
    const QStringList points{"SUN",     "MOON",   "MERCURY", "VENUS",   "MARS",
                             "JUPITER", "SATURN", "URANUS",  "NEPTUNE", "PLUTO"};
    auto entries = [&](const QString& file) {
        QStringList l{"HEADING OF " + file};
        for (const QString& p : points)
            l << p + " in " + file << "body " + p + " " + file << "*";
        return l;
    };
    for (const char* code :
         {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CPR", "AQU", "PIS"})
        app.write(QString("SIGN_%1.TXT").arg(code), Crlf(entries(QString("SIGN_%1").arg(code))));
    for (int h = 1; h <= 12; ++h)
        app.write(QString("HOUSE_%1.TXT").arg(h), Crlf(entries(QString("HOUSE_%1").arg(h))));
}

// Sets the natal chart cells: the longitude of each point and its house.
void SetNatal(Context& c, const std::array<double, 17>& lon, const std::array<int, 17>& house) {
    c.chart.NatalHouseText.clear();
    for (int k = 1; k <= 16; ++k) {
        c.chart.NatalLon[k] = lon[k];
        // Each house fills a cell of ten characters: 4 gives " 4TH HOUSE" and 12 gives "12TH
        // HOUSE". Without the padding the cells after a one-digit house would shift by a
        // character.
        c.chart.NatalHouseText += QString::number(house[k]).rightJustified(2, u' ') + "TH HOUSE";
    }
}

} // namespace

// The chart arrays and the aspect flags number the points differently. In lon and house the Sun is
// 1, Mercury to Pluto are 2 to 9 and the Moon is 10; in AspectFlags the Moon is 2 and Mercury 3.
// So lon[10] = 5 puts the Moon in Aries, while AspectFlags[kTrine][2][1] is the Sun with the Moon.
// The report lists the Moon second in spite of its place in the arrays.
TEST(NatalReport, LooksUpItsFilesInOrder) {
    TempApp app;
    Context& c = app.c;
    BuildSharedTables(c);
    WriteFixtureFolder(app);
    // Sun 15 Capricorn, Moon 5 Aries, Mercury .. Uranus in Taurus .. Libra,
    // Neptune and Pluto in Scorpio, Ascendant 200 (Libra).
    std::array<double, 17> lon{0,   285, 35, 65,  95, 125, 155, 185, 215,
                               218, 5,   0,  180, 0,  200, 110, 0};
    std::array<int, 17> house{0, 4, 9, 10, 11, 12, 1, 2, 3, 3, 7, 1, 7, 1, 1, 10, 1};
    SetNatal(c, lon, house);
    // With the whole table at 0, the three flags set below are the only aspects the report can
    // find. The indexes are the kind, the second point, the first point.
    for (auto& plane : c.chart.AspectFlags)
        for (auto& row : plane)
            row.fill(0);
    // Sun (1) trine Moon (2), Mercury (3) square Asc (14); Sun blending with
    // MC (15) is only looked up when kOptionAllNatalAspects is not 0.
    c.chart.AspectFlags[kTrine][2][1] = 1;
    c.chart.AspectFlags[kSquare][14][3] = 1;
    c.chart.AspectFlags[kConjunction][15][1] = 1;
    // Sun.TXT holds the same aspect under both wordings, so the body line tells which wording was
    // looked up.
    app.write("Sun.TXT",
              Crlf({"Sun harmonizing with Moon", "sun-moon easy", "*", "Sun trine Moon",
                    "sun-moon trine", "*", "Sun blending with M_Heaven", "sun-mc", "*"}));
    app.write("Mercury.TXT", Crlf({"Mercury discordant to Ascendant", "merc-asc", "*"}));

    Progress progress;
    ClearReport(c);
    c.text.ReportUnreadFiles.clear();
    BuildNatalReport(c, &progress);

    // A whole file stands between two empty lines, while an entry has only the empty line that
    // replaces its end line. That is why two empty lines meet between the rising entry and
    // [SIGN.TXT].
    QStringList expected{
        "", "[PHILO.HLP]", "", "[ASCSIGN.TXT]", "", "LIBRA rising", "body LIBRA rising", "",
        "", "[SIGN.TXT]",  ""};
    const char* signFiles[] = {"SIGN_CPR", "SIGN_ARI", "SIGN_TAU", "SIGN_GEM", "SIGN_CAN",
                               "SIGN_LEO", "SIGN_VIR", "SIGN_LIB", "SIGN_SCO", "SIGN_SCO"};
    const char* names[] = {"SUN",     "MOON",   "MERCURY", "VENUS",   "MARS",
                           "JUPITER", "SATURN", "URANUS",  "NEPTUNE", "PLUTO"};
    for (int i = 0; i < 10; ++i)
        expected << QString("%1 in %2").arg(names[i], signFiles[i])
                 << QString("body %1 %2").arg(names[i], signFiles[i]) << "";
    expected << ""
             << "[HOUSE.TXT]"
             << "";
    const int houses[] = {4, 7, 9, 10, 11, 12, 1, 2, 3, 3}; // points 1, 10, 2 .. 9
    for (int i = 0; i < 10; ++i)
        expected << QString("%1 in HOUSE_%2").arg(names[i]).arg(houses[i])
                 << QString("body %1 HOUSE_%2").arg(names[i]).arg(houses[i]) << "";
    expected << ""
             << "[ASPECT.TXT]"
             << "";
    QStringList withAspects = expected;
    withAspects << "Sun harmonizing with Moon"
                << "sun-moon easy"
                << ""
                << "Mercury discordant to Ascendant"
                << "merc-asc"
                << ""
                << ""
                << "[CLOSING.TXT]";
    EXPECT_EQ(Store(c), withAspects);
    // One step is drawn for each first point of the aspect section, ten of them without
    // kOptionAllNatalAspects, whether or not the point has an aspect.
    QStringList draws{"load", "clear"};
    for (int i = 1; i <= 10; ++i)
        draws << QString("%1/10").arg(i);
    draws << "unload";
    EXPECT_EQ(progress.calls, draws);
    // The point files without any aspect found are not opened.
    EXPECT_EQ(c.text.ReportUnreadFiles, QStringList());

    // kOptionAllNatalAspects takes in the nodes, Part of Fortune, Ascendant and
    // Midheaven; kOptionTrineSextileWords names the trine.
    c.chart.OptionValues[kOptionAllNatalAspects] = 1;
    c.chart.OptionValues[kOptionTrineSextileWords] = 1;
    ClearReport(c);
    progress.calls.clear();
    BuildNatalReport(c, &progress);
    QStringList more = expected;
    more << "Sun trine Moon"
         << "sun-moon trine"
         << ""
         << "Sun blending with M_Heaven"
         << "sun-mc"
         << ""
         << "Mercury discordant to Ascendant"
         << "merc-asc"
         << ""
         << ""
         << "[CLOSING.TXT]";
    EXPECT_EQ(Store(c), more);
    // Entries 0 and 1 are load and clear, so the fourteen steps fill 2 to 15. value() gives an
    // empty string beyond the end, so a list cut short fails the comparison instead of reading out
    // of bounds.
    EXPECT_EQ(progress.calls.value(2), "1/14");
    EXPECT_EQ(progress.calls.value(15), "14/14");
}

TEST(NatalReport, NamesEveryFileItCouldNotRead) {
    TempApp app;
    Context& c = app.c;
    BuildSharedTables(c);
    WriteFixtureFolder(app);
    std::array<double, 17> lon{0,   285, 35, 65,  95, 125, 155, 185, 215,
                               218, 5,   0,  180, 0,  200, 110, 0};
    std::array<int, 17> house{0, 4, 9, 10, 11, 12, 1, 2, 3, 3, 7, 1, 7, 1, 1, 10, 1};
    SetNatal(c, lon, house);
    for (auto& plane : c.chart.AspectFlags)
        for (auto& row : plane)
            row.fill(0);
    c.chart.AspectFlags[kTrine][2][1] = 1;
    // Neptune and Pluto both look into SIGN_SCO.TXT, yet it is named once below. Sun.TXT was never
    // written and is named because the Sun has an aspect; Mercury.TXT is missing too but is not
    // asked for, since no flag is set for Mercury.
    QFile::remove(app.path("SIGN_SCO.TXT"));
    QFile::remove(app.path("PHILO.HLP"));
    c.text.ReportUnreadFiles.clear();
    ClearReport(c);
    BuildNatalReport(c, nullptr);
    const QStringList missing{c.AppFile("PHILO.HLP"), c.AppFile("SIGN_SCO.TXT"),
                              c.AppFile("Sun.TXT")};
    EXPECT_EQ(c.text.ReportUnreadFiles, missing);
    ShowUnreadReportFiles(c);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "The report could not read these files, so their text is missing:\r\n" +
                  missing.join("\r\n"));
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
}

// The two options act apart: one chooses between "harmonizing with" and trine or sextile, the
// other between "discordant to" and square or opposite. Code 2, "blending with", follows neither.
TEST(NatalReport, AspectWordsFollowTheirOptions) {
    TempApp app;
    Context& c = app.c;
    BuildSharedTables(c);
    struct Row {
        float trineSextile, squareOpposite;
        const char* words[5]; // codes 2..6
    };
    const Row rows[] = {
        {0,
         0,
         {"blending with", "harmonizing with", "discordant to", "harmonizing with",
          "discordant to"}},
        {1, 0, {"blending with", "sextile", "discordant to", "trine", "discordant to"}},
        {0, 1, {"blending with", "harmonizing with", "square", "harmonizing with", "opposite"}},
        {1, 1, {"blending with", "sextile", "square", "trine", "opposite"}},
    };
    for (const Row& r : rows) {
        c.chart.OptionValues[kOptionTrineSextileWords] = r.trineSextile;
        c.chart.OptionValues[kOptionSquareOppositeWords] = r.squareOpposite;
        for (int code = 2; code <= 6; ++code)
            EXPECT_EQ(NatalAspectWord(c, code), r.words[code - 2])
                << r.trineSextile << r.squareOpposite << code;
    }
    c.chart.OptionValues[kOptionTrineSextileWords] = 1;
    c.chart.OptionValues[kOptionSquareOppositeWords] = 0;
    EXPECT_EQ(NatalAspectKey(c, 1, kTrine, 2), "Sun trine Moon");
    EXPECT_EQ(NatalAspectKey(c, 1, kSquare, 2), "Sun discordant to Moon");
    EXPECT_EQ(NatalAspectFileName(c, 15), "M_Heaven.TXT");
    // Signs and houses are counted from 1 in these calls: sign 10 gives CPR, house 12 gives
    // HOUSE_12.
    EXPECT_EQ(NatalSignFileName(c, 10), "SIGN_CPR.TXT");
    EXPECT_EQ(NatalHouseFileName(12), "HOUSE_12.TXT");
}

// The pairs run by first point and then by second, and a point is also paired with itself, as (1,
// 1) shows. For i = 10 the narrow list holds just (10, 10) and (10, 14).
TEST(NatalReport, PairsOfTheAspectSection) {
    TempApp app;
    Context& c = app.c;
    const auto narrow = NatalAspectPairs(c);
    // i = 1..10, e = i..14 without 11, 12, 13: the Ascendant only second.
    EXPECT_EQ(narrow.front(), std::make_pair(1, 1));
    EXPECT_EQ(narrow.back(), std::make_pair(10, 14));
    for (const auto& [i, e] : narrow) {
        EXPECT_TRUE(e < 11 || e == 14) << i << " " << e;
        EXPECT_LE(i, 10);
    }
    EXPECT_EQ(narrow.size(), 65u); // sum over i = 1..10 of (11 - i) + 1
    // The value 2 widens the list just as 1 does in the report test.
    c.chart.OptionValues[kOptionAllNatalAspects] = 2;
    const auto wide = NatalAspectPairs(c);
    EXPECT_EQ(wide.back(), std::make_pair(14, 15));
    EXPECT_EQ(wide.size(), 119u); // sum over i = 1..14 of 16 - i
    // This is the total the progress bar counts to, the 14 of "14/14" above; point 15 occurs only
    // as a second point.
    EXPECT_EQ(NatalAspectLastFirst(c), 14);
}

TEST(NatalReport, AspectFlagsComeFromTheNatalChartAsTheGridFindsThem) {
    TempApp app;
    Context& c = app.c;
    BuildSharedTables(c);
    QFile::copy(QStringLiteral(ZEN_SOURCE_DIR) + "/app/NATAL.ORB", app.path("NATAL.ORB"));
    // Longitudes and declinations chosen to make every kind of aspect.
    const double lon[17] = {0,   10,  70, 100, 130, 190, 12,  40, 55,
                            250, 222, 42, 310, 280, 7,   160, 0};
    // The listing works from the Work arrays and the report from the Natal ones, so both get the
    // same values. Declinations run from -7 to 8, giving pairs of equal size and opposite sign,
    // such as points 7 and 9 with -1 and 1.
    for (int k = 1; k <= 16; ++k) {
        c.chart.NatalLon[k] = c.chart.WorkLon[k] = lon[k];
        c.chart.NatalDecl[k] = c.chart.WorkDecl[k] = k - 8;
    }
    NewDataPage(c);
    ListNatalAspects(c);
    // A copy, because the calls below write AspectFlags again.
    const auto grid = c.chart.AspectFlags;
    // Another chart's grid in between does not change the report's aspects.
    for (int k = 1; k <= 16; ++k)
        c.chart.WorkLon[k] = k * 7.0;
    // Leaves the other chart's aspects in AspectFlags, so the report's fill has to clear them and
    // start again from NatalLon.
    ListNatalAspects(c);
    ASSERT_TRUE(FillNatalAspectFlags(c));
    EXPECT_EQ(c.chart.AspectFlags, grid);
    // Two tables of zeros would be equal as well, so the set flags are added up to show that the
    // comparison had something to compare.
    int found = 0;
    for (const auto& plane : grid)
        for (const auto& row : plane)
            for (int v : row)
                found += v;
    EXPECT_GT(found, 5);
}

// The number at the start of the answer counts: "7x" gives 7 and "2.4" gives 2, while text without
// one gives 0. More than 366 is cut to 366, and a negative answer becomes -1, the sign for asking
// again.
TEST(ReportCommands, DayCountAnswers) {
    const std::pair<const char*, int> rows[] = {
        {"1", 1},      {"", 0},    {"0", 0},    {"abc", 0},   {"366", 366}, {"367", 366},
        {"5000", 366}, {"-1", -1}, {"-20", -1}, {" 12 ", 12}, {"2.4", 2},   {"7x", 7}};
    for (const auto& [answer, days] : rows)
        EXPECT_EQ(TransitReportDaysFromAnswer(answer), days) << answer;
}

// -3 becomes -1 and opens the box again, 400 is cut to 366, hence two boxes. Cancel gives 0, the
// same as an empty answer.
TEST(ReportCommands, NegativeAnswerAsksAgainAndCancelEnds) {
    TempApp app;
    app.prompt.inputs = {"-3", "400"};
    EXPECT_EQ(AskTransitReportDays(app.c), 366);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "Enter number of days for interpretations (maximum of 366 days):");
    EXPECT_EQ(app.prompt.shown[0].title, "Number of days");
    app.prompt.inputs = {}; // Cancel
    EXPECT_EQ(AskTransitReportDays(app.c), 0);
}

TEST(ReportCommands, NatalReportOpensWithItsTitlePage) {
    TempApp app;
    Context& c = app.c;
    BuildSharedTables(c);
    WriteFixtureFolder(app);
    c.chart.OptionValues[kOptionReportPageLines] = 66;
    c.chart.OptionValues[kOptionReportFootLines] = 6;
    c.chart.ChartName = "Jane";
    BuildNatalReportCommand(c, nullptr);
    // The padding centres the text on column 40: 32 blanks and half of these 16 characters, then
    // 38 blanks and half of the 4 in JANE. The name is put in capitals.
    EXPECT_EQ(c.text.ReportTitle, QString(32, u' ') + "NATAL REPORT FOR");
    EXPECT_EQ(GetReportLine(c, 5), c.text.ReportTitle);
    EXPECT_EQ(GetReportLine(c, 7), QString(38, u' ') + "JANE");
    // The title page fills the first page body (60 lines), then an empty line
    // and the body's own first empty line before PHILO.HLP.
    EXPECT_EQ(GetReportLine(c, 60), "");
    EXPECT_EQ(GetReportLine(c, 61), "");
    EXPECT_EQ(GetReportLine(c, 62), "[PHILO.HLP]");
}

// ---- The meanings and keyword-system windows' lookups ----

TEST(Meanings, RefusalsInTheirOrder) {
    // p and q count from 0, with Sun 0, Moon 1, Mercury 2, Venus 3, Pluto 9 and Ascendant 10; k is
    // 0 for blending, 1 for harmonizing and 2 for discordant. The left number has to be the
    // smaller one, so 3 and 0 are refused. A refused lookup leaves key and file empty.
    struct Row {
        int p, q, k;
        const char* refusal; // "" when the lookup goes ahead
        const char* key;
        const char* file;
    };
    const Row rows[] = {
        {0, 1, 2, "", "Sun discordant to Moon", "Sun.TXT"}, // the defaults
        {3, 0, 0, "Please select a higher planet on the left than on the right.", "", ""},
        {10, 0, 0, "Please select a higher planet on the left than on the right.", "", ""},
        {10, 10, 0, "A planet cannot aspect itself. Select a different planet.", "", ""},
        {4, 4, 1, "A planet cannot aspect itself. Select a different planet.", "", ""},
        // the order test comes before the Sun-Mercury test
        {2, 0, 1, "Please select a higher planet on the left than on the right.", "", ""},
        {0, 2, 0, "", "Sun blending with Mercury", "Sun.TXT"},
        {0, 2, 1, "Mercury can never by far enough away from the Sun to have this kind of aspect.",
         "", ""},
        {0, 2, 2, "Mercury can never by far enough away from the Sun to have this kind of aspect.",
         "", ""},
        {0, 3, 1, "", "Sun harmonizing with Venus", "Sun.TXT"},
        {0, 3, 2, "Venus can never by far enough away from the Sun to have this kind of aspect.",
         "", ""},
        {2, 3, 1, "", "Mercury harmonizing with Venus", "Mercury.TXT"},
        {2, 3, 2, "Venus can never by far enough away from Mercury to have this kind of aspect.",
         "", ""},
        {9, 10, 2, "", "Pluto discordant to Ascendant", "Pluto.TXT"},
    };
    for (const Row& r : rows) {
        MeaningChoice m;
        m.MeaningPlanet = r.p;
        m.MeaningSecondPlanet = r.q;
        m.MeaningAspectKind = r.k;
        const MeaningLookup l = AspectLookup(m);
        EXPECT_EQ(l.refusal, r.refusal) << r.p << " " << r.q << " " << r.k;
        EXPECT_EQ(l.key, r.key);
        EXPECT_EQ(l.file, r.file);
    }
}

TEST(Meanings, SignHouseAndRisingLookups) {
    MeaningChoice m; // Libra, 7th, Sun
    EXPECT_EQ(RisingSignLookup(m).key, "LIBRA rising");
    EXPECT_EQ(RisingSignLookup(m).file, "RISING.TXT");
    // These choices count from 0, unlike the natal report's numbers: planet 4 is Mars, sign 9 is
    // Capricorn, and house 11 below opens HOUSE_12.
    m.MeaningPlanet = 4;
    m.MeaningSign = 9;
    EXPECT_EQ(PlanetInSignLookup(m).key, "MARS in");
    EXPECT_EQ(PlanetInSignLookup(m).file, "SIGN_Cap.TXT");
    // For the Ascendant the sign lookup turns to the rising entries, as a sign on the Ascendant is
    // the rising sign.
    m.MeaningPlanet = kAscendantChoice;
    EXPECT_EQ(PlanetInSignLookup(m).key, "CAPRICORN rising");
    EXPECT_EQ(PlanetInHouseLookup(m).refusal,
              "The Ascendant is always the 1st house cusp. It cannot be in a house.");
    // Uranus, Neptune and Pluto are refused for signs only; in a house they are looked up like the
    // rest.
    for (int p : {7, 8, 9}) {
        m.MeaningPlanet = p;
        EXPECT_EQ(PlanetInSignLookup(m).refusal,
                  "Uranus - Pluto sign positions are not delineated.");
        EXPECT_EQ(PlanetInHouseLookup(m).key, QString(kMeaningPlanets[p]).toUpper() + " in");
    }
    m.MeaningPlanet = 1;
    m.MeaningHouse = 11;
    EXPECT_EQ(PlanetInHouseLookup(m).file, "HOUSE_12.TXT");
}

TEST(Meanings, ARefusalStartsNoPageAndALookupListsTheEntry) {
    TempApp app;
    Context& c = app.c;
    app.write("Sun.TXT", Crlf({"Sun discordant to Moon", "tension", "*"}));
    MeaningChoice m;
    // Both planets are now 0, the Sun, so AspectLookup refuses the pair.
    m.MeaningSecondPlanet = 0;
    c.chart.OutLine = "kept";
    RunMeaningLookup(c, AspectLookup(m));
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
    EXPECT_EQ(app.prompt.shown[0].title, "Information");
    EXPECT_EQ(c.chart.DataLineCount, 0);

    // The untouched choice is the Sun discordant to the Moon, the entry written above.
    RunMeaningLookup(c, AspectLookup(MeaningChoice{}));
    // NewDataPage, an empty line, the entry indented, and ShowDataPage's line.
    EXPECT_EQ(Page(c), (QStringList{"", "  Sun discordant to Moon", "  tension", ""}));
}

// The numbers count from 0 here, so house 0 opens 1.TXT. The sign codes are not those of the natal
// report: Capricorn is CAP here and CPR there, so the two lists cannot be shared.
TEST(KeywordSystem, FileNames) {
    const std::pair<KeywordChapter, const char*> chapters[] = {
        {KeywordChapter::Intro1, "INTRO1.TXT"},     {KeywordChapter::Intro2, "INTRO2.TXT"},
        {KeywordChapter::General1, "GENERAL.TXT"},  {KeywordChapter::Key1, "KEY.TXT"},
        {KeywordChapter::Example1, "EXAMPLE1.TXT"}, {KeywordChapter::Example2, "EXAMPLE2.TXT"},
        {KeywordChapter::Aspects, "ASPECTS.TXT"}};
    for (const auto& [chapter, file] : chapters)
        EXPECT_EQ(KeywordChapterFile(chapter), file);
    const char* signs[] = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR",
                           "LIB", "SCO", "SAG", "CAP", "AQU", "PIS"};
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(KeywordSignFile(s), QString(signs[s]) + ".TXT");
    for (int h = 0; h < 12; ++h)
        EXPECT_EQ(KeywordHouseFile(h), QString::number(h + 1) + ".TXT");
    const char* planets[] = {"The_Sun", "Moo", "Mer", "Ven", "Mar",
                             "Jup",     "Sat", "Ura", "Nep", "Plu"};
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(KeywordPlanetFile(p), QString(planets[p]) + ".TXT");
}
