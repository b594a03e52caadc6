/*
 * Drives the report line store from filling to the saved text file. A TempApp supplies the Context
 * with the shared state: OutLine is the line about to be added, ReportPages and ReportLineCount
 * hold what was added, and three layout options decide how it is cut into printed pages. FillStore
 * clears and refills the store, SetLayout sets the options, and Lines, Empty and Footer build the
 * expected pages. The store's own pages of a hundred lines are unrelated to the printed pages.
 * Saving takes a name already set in the shell state or one from a dialog callback.
 */
#include "textout/reportstore.h"

#include "chart/basic.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

const QString FF = kFormFeedLine;

// A store of `count` lines "L0", "L1", ...
void FillStore(Context& c, long count) {
    // A test may fill the store several times; without this the new lines would follow the old
    // ones and the counts would add up.
    ClearReport(c);
    for (long i = 0; i < count; ++i) {
        c.chart.OutLine = QStringLiteral("L") + CStr(double(i));
        AddReportLine(c);
    }
}

// Both ends are included: from 60 to 98 gives 39 entries. If `to` is below `from`, the list is
// empty.
QStringList Lines(const QString& prefix, long from, long to) {
    QStringList l;
    for (long i = from; i <= to; ++i)
        l << prefix + CStr(double(i));
    return l;
}

QStringList Empty(int n) { return QStringList(QList<QString>(n, QString())); }

QString Footer(int n) { return QString(37, u' ') + "Page " + CStr(n); }

// The case names below write B for page lines less foot lines and M for the top lines. With 66, 6
// and 3 the body B is 60 lines, and pages after the first begin with 3 empty ones.
void SetLayout(Context& c, float pageLines, float footLines, float topLines) {
    c.chart.OptionValues[kOptionReportPageLines] = pageLines;
    c.chart.OptionValues[kOptionReportFootLines] = footLines;
    c.chart.OptionValues[kOptionReportTopLines] = topLines;
}

} // namespace

// 250 lines reach store pages 0 to 2, so the clearing meets both used and untouched pages.
TEST(ReportStore, ClearLeavesSpareEntries) {
    TempApp app;
    Context& c = app.c;
    FillStore(c, 250);
    ClearReport(c);
    EXPECT_EQ(c.text.ReportLineCount, 0);
    // Page 0 is left with two entries where the other pages have one, so code that walks the pages
    // can't take their sizes as equal after a clear.
    EXPECT_EQ(c.text.ReportPages[0].size(), 2);
    for (int p = 1; p < 25; ++p)
        EXPECT_EQ(c.text.ReportPages[p], QStringList{QString()}) << p;
    EXPECT_EQ(GetReportLine(c, 0), "");
}

TEST(ReportStore, LinesLiveInPagesOfAHundred) {
    TempApp app;
    Context& c = app.c;
    struct Case {
        long count; // lines in the store
        long line;  // a line
        int page;   // where it lives
        int index;
    } cases[] = {
        {150, 0, 0, 0},       {150, 99, 0, 99},      {150, 100, 1, 0},
        {150, 149, 1, 49},    {2500, 2399, 23, 99},  {2500, 2400, 24, 0},
        {2500, 2499, 24, 99}, {2700, 2650, 24, 250}, // page 24 has no upper bound
    };
    for (const Case& k : cases) {
        FillStore(c, k.count);
        EXPECT_EQ(c.text.ReportLineCount, k.count);
        EXPECT_EQ(c.text.ReportPages[k.page].value(k.index), "L" + CStr(double(k.line)))
            << k.count << " " << k.line;
        EXPECT_EQ(GetReportLine(c, k.line), "L" + CStr(double(k.line)));
        // The fetched line is both returned and left in the shared state, so the two must agree
        // after each call.
        EXPECT_EQ(c.text.ReportLineFetched, "L" + CStr(double(k.line)));
        // One past the last line is the empty spare entry.
        EXPECT_EQ(GetReportLine(c, k.count), "");
        EXPECT_EQ(c.text.ReportLineFetched, "");
    }
    // The receiving page keeps exactly one spare entry after its last line.
    FillStore(c, 150);
    // Page 0 takes 100 of the 150 lines, which leaves 50 for page 1, and the spare makes 51.
    EXPECT_EQ(c.text.ReportPages[1].size(), 51);
    EXPECT_EQ(c.text.ReportPages[1].last(), "");
    FillStore(c, 2500);
    EXPECT_EQ(c.text.ReportPages[24].size(), 101);
}

TEST(ReportStore, BlankLineAndOutLine) {
    TempApp app;
    Context& c = app.c;
    ClearReport(c);
    c.chart.OutLine = "text";
    AddReportLine(c);
    AddBlankReportLine(c);
    // Adding a blank line goes by way of OutLine, so the text that stood there is lost to the
    // caller.
    EXPECT_EQ(c.chart.OutLine, "");
    EXPECT_EQ(c.text.ReportLineCount, 2);
    EXPECT_EQ(GetReportLine(c, 0), "text");
    EXPECT_EQ(GetReportLine(c, 1), "");
}

TEST(ReportStore, AddReportFileCopiesLinesAndIgnoresAMissingFile) {
    TempApp app;
    Context& c = app.c;
    ClearReport(c);
    AddReportFile(c, app.path("MISSING.TXT"));
    EXPECT_EQ(c.text.ReportLineCount, 0);
    EXPECT_TRUE(app.prompt.shown.empty());
    // Leading and trailing blanks and the empty middle line have to survive, and the final line
    // end must not count as a fourth line.
    app.write("PHILO.HLP", "  first\r\n\r\nthird  \r\n");
    AddReportFile(c, app.c.AppPath + "\\philo.hlp"); // resolved without regard to case
    ASSERT_EQ(c.text.ReportLineCount, 3);
    EXPECT_EQ(GetReportLine(c, 0), "  first");
    EXPECT_EQ(GetReportLine(c, 1), "");
    EXPECT_EQ(GetReportLine(c, 2), "third  ");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST(ReportStore, PersonalLinesIncludeBlankOnes) {
    TempApp app;
    Context& c = app.c;
    LoadPersonalLines(c);
    EXPECT_EQ(c.text.PersonalLineCount, 0);
    // Line ends are mixed on purpose: two CR LF and one bare LF still give three lines.
    app.write("personal.nam", "Jane Doe\r\n\r\nAstrologer\n");
    LoadPersonalLines(c);
    EXPECT_EQ(c.text.PersonalLineCount, 3);
    EXPECT_EQ(c.text.PersonalLines, (QStringList{"Jane Doe", "", "Astrologer"}));
}

// The page has to fill the body exactly, 66 - 6 = 60 lines, with the personal lines at its very
// end.
TEST(ReportStore, TitlePageFillsTheFirstPageBody) {
    TempApp app;
    Context& c = app.c;
    SetLayout(c, 66, 6, 3);
    ChartState& s = c.chart;
    s.ChartName = "Abcdefghij klmnopqrs"; // 20 characters
    // Order 0 reads the month first, so 03/05/1960 is printed as 05 MAR 1960.
    s.RegionalDateOrder = 0;
    s.NatalDateText = "03/05/1960";
    s.NatalZone = 5;
    s.NatalTime = 10.3f;
    s.NatalAmPm = "A.M.";
    s.NatalLatCoded = 40.45f;
    s.NatalNorthSouth = "North";
    // The sign does not reach the page; the direction word beside the figure carries it.
    s.NatalLonCoded = -73.57f;
    s.NatalEastWest = "West";
    const QString title = QString(32, u' ') + "NATAL REPORT FOR";
    const QString data =
        "  05 MAR 1960    TZ = 5.0      10.30 A.M.   40.45 NORTH    73.57 WEST"; // 69 chars

    struct Case {
        QByteArray personal; // PERSONAL.NAM, or none
        QStringList foot;    // the centred personal lines
    } cases[] = {
        {"Jane\r\n\r\nAstrologer of the Stars\r\n",
         {QString(38, u' ') + "Jane", QString(40, u' '),
          QString(29, u' ') + "Astrologer of the Stars"}},
        {QByteArray(), {}},
        {QByteArray(""), {}}, // an empty file, as shipped
    };
    for (const Case& k : cases) {
        // The personal file of the previous case would otherwise still be there for the case that
        // wants none.
        QFile::remove(app.path("PERSONAL.NAM"));
        // A null array means no file at all, while QByteArray("") is empty but not null and writes
        // a file of no bytes.
        if (!k.personal.isNull())
            app.write("PERSONAL.NAM", k.personal);
        LoadPersonalLines(c);
        ClearReport(c);
        c.text.ReportTitle = title;
        AddReportTitlePage(c);
        QStringList expected = Empty(5);
        expected << title << "" << QString(30, u' ') + "ABCDEFGHIJ KLMNOPQRS"
                 << ""
                 << "";
        // The data line is indented from column 39 and not 40 as the name is: half of 69
        // characters is 34, and 39 - 34 = 5 blanks.
        expected << QString(39 - 34, u' ') + data;
        // Eleven lines stand above this point. With three personal lines the gap is 60 - 11 - 3 =
        // 46, without them 49.
        expected << Empty(60 - 11 - int(k.foot.size())) << k.foot;
        QStringList got;
        for (long i = 0; i < c.text.ReportLineCount; ++i)
            got << GetReportLine(c, i);
        EXPECT_EQ(got.size(), 60);
        EXPECT_EQ(got, expected);
    }
}

// The indent is 40 less half the length, with the half rounded down: 40 - 1 = 39 for both two and
// three characters. For 85 characters it would be 40 - 42 = -2, which is taken as 0.
TEST(ReportStore, CentredLineNeverGoesBelowNoBlanks) {
    EXPECT_EQ(CentredLine("ab"), QString(39, u' ') + "ab");
    EXPECT_EQ(CentredLine("abc"), QString(39, u' ') + "abc");
    EXPECT_EQ(CentredLine(QString(85, u'x')), QString(85, u'x'));
}

// A full page is its B body lines, four empty ones and a footer line, which stays blank on page 1
// when more pages follow. A last page holding no more than M lines gets neither filling nor
// footer.
TEST(ReportStore, PageLayoutOfBodyMarginAndFooter) {
    TempApp app;
    Context& c = app.c;
    struct Case {
        const char* what;
        float pageLines, footLines, topLines;
        // With 116 lines the 117 entries are 60 on page 1 and 57 on page 2, which together with 3
        // top lines fill it to 60. That opens a third page with nothing but its top lines.
        long count; // store lines; the spare entry is laid out too
        QList<QStringList> pages;
    } cases[] = {
        {"B 60 M 3: page 1 of 60 lines, page 2 filled",
         66,
         6,
         3,
         99,
         {Lines("L", 0, 59) << Empty(4) << "",
          Empty(3) << Lines("L", 60, 98) << "" << Empty(17 + 4) << Footer(2)}},
        {"ends exactly on a page end: a last page of its top lines only",
         66,
         6,
         3,
         116,
         {Lines("L", 0, 59) << Empty(4) << "",
          Empty(3) << Lines("L", 60, 115) << "" << Empty(4) << Footer(2), Empty(3)}},
        {"only page 1, more than M lines: footer with page 1",
         66,
         6,
         3,
         9,
         {Lines("L", 0, 8) << "" << Empty(50 + 4) << Footer(1)}},
        {"only page 1, not more than M lines: no footer", 66, 6, 3, 1, {QStringList{"L0", ""}}},
        {"M 0: the counter restarts at 0",
         3,
         0,
         0,
         5,
         {QStringList{"L0", "L1", "L2"} << Empty(4) << "",
          QStringList{"L3", "L4", ""} << Empty(4) << Footer(2), QStringList()}},
        {"M rounded, halves to even: 2.5 gives 2",
         4,
         0,
         2.5f,
         5,
         {QStringList{"L0", "L1", "L2", "L3"} << Empty(4) << "",
          Empty(2) << QStringList{"L4", ""} << Empty(4) << Footer(2), Empty(2)}},
        {"M at least B: no later page end",
         5,
         0,
         6,
         20,
         {Lines("L", 0, 4) << Empty(4) << "", Empty(6) << Lines("L", 5, 19) << "" << Footer(2)}},
    };
    // In the last case the line counter restarts at 6, already past the body of 5, so page 2 takes
    // all the remaining lines and its footer follows without filling.
    for (const Case& k : cases) {
        SetLayout(c, k.pageLines, k.footLines, k.topLines);
        FillStore(c, k.count);
        EXPECT_EQ(ReportLayoutPages(c), k.pages) << k.what;
    }
}

// Six entries at three a page fill two pages and open an empty third. That one adds no lines, only
// its form feed, hence two in a row at the end.
TEST(ReportStore, SavedLayoutHasAFormFeedAfterEveryPageAndAtTheEnd) {
    TempApp app;
    Context& c = app.c;
    SetLayout(c, 3, 0, 0);
    FillStore(c, 5);
    const QStringList expected = QStringList{"L0", "L1", "L2"}
                                 << Empty(4) << "" << FF << QStringList{"L3", "L4", ""} << Empty(4)
                                 << Footer(2) << FF << FF;
    EXPECT_EQ(SavedReportLines(c), expected);
    c.shell.SaveFileName = app.path("n_report/SAVED.TXT");
    // With the name and this owner both set, the save needs no dialog, so a null callback is
    // enough.
    c.shell.SaveFileOwner = kReportWindowSave;
    QDir(app.dir.path()).mkdir("n_report");
    SaveReportFile(c, nullptr);
    QByteArray bytes;
    for (const QString& l : expected)
        bytes += l.toLatin1() + "\r\n";
    EXPECT_EQ(app.read("n_report/SAVED.TXT"), bytes);
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST(ReportStore, SaveAsProposesTheReportFolderAndKeepsTheName) {
    TempApp app;
    Context& c = app.c;
    QDir(app.dir.path()).mkdir("n_report");
    SetLayout(c, 66, 6, 3);
    FillStore(c, 2);
    c.chart.ChartName = "Jane Doe";
    c.shell.SaveFileName = "earlier";
    SaveDialogSetup seen;
    // An empty name from the callback means cancelled: nothing is stored and the earlier name must
    // stay.
    SaveReportFileAs(c, [&](const SaveDialogSetup& s) {
        seen = s;
        return QString(); // cancelled
    });
    EXPECT_EQ(seen.defaultExt, "txt");
    EXPECT_EQ(seen.initialDir, app.path("n_report"));
    EXPECT_EQ(seen.fileName, "Jane.TXT");
    EXPECT_EQ(seen.filter, "Data Files (*.TXT) | *.TXT");
    EXPECT_EQ(seen.filterIndex, 1);
    EXPECT_EQ(seen.flags, 2050);
    EXPECT_EQ(c.shell.SaveFileName, "earlier");
    const QString chosen = app.path("n_report/Jane.TXT");
    // This time the callback returns a name, which is kept and written to. Two lines and the spare
    // are not more than 3 top lines, so the page is saved unfilled.
    SaveReportFileAs(c, [&](const SaveDialogSetup&) { return chosen; });
    EXPECT_EQ(c.shell.SaveFileName, chosen);
    EXPECT_TRUE(app.read("n_report/Jane.TXT").startsWith("L0\r\nL1\r\n\r\n"));
}

TEST(ReportStore, EmptyStoreAndFailingWriteAreTold) {
    TempApp app;
    Context& c = app.c;
    ClearReport(c);
    int dialogs = 0;
    // The counter proves that an empty store is refused before the user is asked for a name.
    auto dialog = [&](const SaveDialogSetup&) {
        ++dialogs;
        return QString();
    };
    SaveReportFile(c, dialog);
    SaveReportFileAs(c, dialog);
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    for (const auto& m : app.prompt.shown) {
        EXPECT_EQ(m.text, "No data to write to file.");
        EXPECT_EQ(m.title, "Information");
        EXPECT_EQ(m.style, Prompt::Exclamation);
    }
    app.prompt.shown.clear();
    FillStore(c, 3);
    // The folder does not exist, so opening the file for writing fails and the message must name
    // the full path.
    const QString bad = app.path("no such folder/R.TXT");
    c.shell.SaveFileName = bad;
    c.shell.SaveFileOwner = kReportWindowSave;
    SaveReportFile(c, dialog);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith("The file " + bad + " could not be written."))
        << app.prompt.shown[0].text.toStdString();
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_FALSE(QFile::exists(bad));
}

// Layout options beyond any page (an options file with 1e20) are taken as
// the nearest end of the line range; no line count overflows and no page
// asks for more empty lines than that range allows.
TEST(ReportStore, LayoutOptionsAreClamped) {
    struct Case {
        // Values within -10000 to 10000 pass unchanged, negative ones too; NAN has no nearest end
        // and becomes 0.
        float value, taken;
    } cases[] = {
        {66, 66},         {-3, -3},          {10000, 10000},      {1e20f, 10000},
        {-1e20f, -10000}, {INFINITY, 10000}, {-INFINITY, -10000}, {NAN, 0},
    };
    for (const Case& k : cases) {
        TempApp app;
        for (int option : {kOptionReportFootLines, kOptionReportPageLines, kOptionReportTopLines}) {
            app.c.chart.OptionValues[option] = k.value;
            EXPECT_EQ(ReportLayoutOption(app.c, option), k.taken) << k.value;
        }
    }
    // A whole layout and title page with each option at 1e20 or -1e20.
    for (float big : {1e20f, -1e20f}) {
        for (int option : {kOptionReportFootLines, kOptionReportPageLines, kOptionReportTopLines}) {
            TempApp app;
            Context& c = app.c;
            SetLayout(c, 66, 6, 3);
            // Only one option is extreme at a time. Foot lines at -1e20 give the longest body, 66
            // + 10000 = 10066 lines, well below the limits checked here.
            c.chart.OptionValues[option] = big;
            ClearReport(c);
            AddReportTitlePage(c);
            EXPECT_LE(c.text.ReportLineCount, 30000) << option << " " << big;
            FillStore(c, 5);
            long lines = 0;
            for (const QStringList& page : ReportLayoutPages(c))
                lines += page.size();
            EXPECT_LE(lines, 60000) << option << " " << big;
        }
    }
}
