/*
 * Follows text on its way to the printer: PrintPage and PrintData write the current page or all
 * collected lines to PRNTFILE.XXX and then call the preview, LoadPrintFile reads the file back
 * with a font class and a completeness flag, and PrintTextLines and PrintedPages divide text into
 * lines and pages. Both line buffers hold one spare empty entry beyond their count, and the writer
 * includes it, so the file ends with an extra line end. Failures are checked through the prompts
 * recorded by the test application.
 */
#include "textout/printfile.h"

#include "fixture.h"
#include "textout/datasave.h"

#include <gtest/gtest.h>

using zen::kOptionPrintLongerLine;
using zen::kOptionPrintLongLine;
using zen::LoadedPrintFile;
using zen::LoadPrintFile;
using zen::PrintData;
using zen::PrintedPages;
using zen::PrintFontPoints;
using zen::PrintPage;
using zen::PrintTextLines;
using zen::Prompt;
using zen::test::TempApp;

namespace {

const QString FF = zen::kFormFeedLine;

// The preview only counts its calls, so a test can tell whether printing got as far as showing the
// file.
struct PrintFile : ::testing::Test {
    TempApp app;
    int previews = 0;
    std::function<void()> preview = [this] { ++previews; };

    // Two lines become a list of three entries with a count of 2: the count is also the index of
    // the spare entry.
    void SetPage(const QStringList& lines) {
        app.c.chart.PageLines = lines;
        app.c.chart.PageLines << QString();
        app.c.chart.PageLineCount = lines.size();
    }
    void SetData(const QStringList& lines) {
        app.c.chart.DataLines = lines;
        app.c.chart.DataLines << QString();
        app.c.chart.DataLineCount = lines.size();
    }
    bool FileExists() const { return QFile::exists(app.path("PRNTFILE.XXX")); }
};

} // namespace

// The data buffer holds one line more, so a mix-up of the two buffers would show in the file. Two
// lines give three line ends, the last from the spare entry.
TEST_F(PrintFile, PrintPageWritesThePageLinesAndTheSpareEntry) {
    SetPage({"Natal chart", "SUN 05 ARI 07"});
    SetData({"older", "Natal chart", "SUN 05 ARI 07"});
    PrintPage(app.c, preview);
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("Natal chart\r\nSUN 05 ARI 07\r\n\r\n"));
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(app.prompt.shown.empty());
}

// A form feed is stored as a line of its own and gets a line end like the others.
TEST_F(PrintFile, PrintDataWritesEveryCollectedLine) {
    SetPage({"b"});
    SetData({"a", FF, "b"});
    PrintData(app.c, preview);
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("a\r\n\f\r\nb\r\n\r\n"));
    EXPECT_EQ(previews, 1);
}

// The count alone decides. Unlike PrintData, this returns without a message, even though the data
// buffer has text.
TEST_F(PrintFile, PrintPageWithAnEmptyPageDoesNothing) {
    SetData({"a"});
    app.c.chart.PageLineCount = 0;
    PrintPage(app.c, preview);
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(app.prompt.shown.empty());
}

// Clearing the data leaves the page alone, so PrintData has to report while PrintPage still works.
TEST_F(PrintFile, PrintDataWithAnEmptyBufferSaysSoAndWritesNothing) {
    SetPage({"still shown"});
    app.c.chart.DataLineCount = 0; // the data window's Clear all data
    PrintData(app.c, preview);
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "No data to print.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
    EXPECT_EQ(app.prompt.shown[0].title, "Information");

    // The old page still prints.
    PrintPage(app.c, preview);
    EXPECT_EQ(app.read("PRNTFILE.XXX"), QByteArray("still shown\r\n\r\n"));
    EXPECT_EQ(previews, 1);
}

// A folder of that name makes opening the file for writing fail. The preview must not run then, as
// there is no new text to show.
TEST_F(PrintFile, AFileThatCannotBeWrittenIsReportedAndNotPreviewed) {
    QDir(app.dir.path()).mkdir("PRNTFILE.XXX"); // a folder in the file's place
    SetPage({"a"});
    PrintPage(app.c, preview);
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith("The text to print could not be written"));
}

// The longest line decides, wherever it stands. Both limits are inclusive: with 10 and 20, a line
// of 10 stays in class 0, 11 and 20 give class 1, and 21 gives class 2.
TEST_F(PrintFile, FontClassComesFromTheLongestLines) {
    app.c.chart.OptionValues[kOptionPrintLongLine] = 10;
    app.c.chart.OptionValues[kOptionPrintLongerLine] = 20;
    const QString s10(10, u'x'), s11(11, u'x'), s20(20, u'x'), s21(21, u'x');
    struct Case {
        QStringList lines;
        int fontClass;
        int points;
    } cases[] = {
        {{"a", s10, ""}, 0, 12}, {{s11, "a"}, 1, 10},     {{s20, s11}, 1, 10},
        {{s21}, 2, 8},           {{"a", s21, s11}, 2, 8}, {{s11, s21, "a"}, 2, 8},
    };
    for (const Case& k : cases) {
        // The last argument is the index of the final entry, not the number of lines, hence size -
        // 1.
        zen::WritePrintFile(app.c, k.lines, k.lines.size() - 1);
        const LoadedPrintFile f = LoadPrintFile(app.c);
        EXPECT_EQ(f.PrintFontClass, k.fontClass) << k.lines.join('|').toStdString();
        EXPECT_EQ(PrintFontPoints(f.PrintFontClass), k.points);
        EXPECT_EQ(f.text, k.lines.join("\r\n") + "\r\n");
        EXPECT_TRUE(f.complete);
    }
}

// The limit is inclusive, so 200 fits 200. The line that crosses it is gathered first, then 50
// characters go: at 120, six lines fit, the seventh makes 140, and 90 remain. Loading ends there,
// although another line of 20 would fit again.
TEST_F(PrintFile, TextTooLargeIsCutFiftyCharactersAtATime) {
    // 10 lines of 18 characters and a line end: 200 characters in all.
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QString(18, QChar('a' + i));
    zen::WritePrintFile(app.c, lines, 9);
    struct Case {
        long limit;
        int messages;
        qsizetype length;
    } cases[] = {
        {200, 0, 200}, {199, 1, 150}, // 200 gathered, 50 dropped
        {120, 1, 90},                 // the 7th line overflows: 140 gathered
        {30, 1, 0},                   // 40 gathered: fewer than 50 are left, all are dropped
        {39, 1, 0},
    };
    for (const Case& k : cases) {
        // Prompts pile up over the fixture's life, so they are cleared to count only this load.
        app.prompt.shown.clear();
        const LoadedPrintFile f = LoadPrintFile(app.c, k.limit);
        EXPECT_EQ(static_cast<int>(app.prompt.shown.size()), k.messages) << k.limit;
        EXPECT_EQ(f.text.size(), k.length) << k.limit;
        EXPECT_EQ(f.complete, k.messages == 0);
        for (const auto& m : app.prompt.shown) {
            EXPECT_EQ(m.text,
                      "Out of memory. I will print what I can. The remainder will be lost.");
            EXPECT_EQ(m.style, Prompt::Critical);
            EXPECT_EQ(m.title, "Warning!");
        }
    }
    // The cut takes no account of line ends: 150 characters are seven whole lines and ten
    // characters of the eighth.
    const LoadedPrintFile f = LoadPrintFile(app.c, 199);
    EXPECT_EQ(f.text, (lines.join("\r\n") + "\r\n").left(150));

    // A first line far too long: each attempt drops 50 more (122, 72, 22, 0).
    zen::WritePrintFile(app.c, {QString(120, u'z'), "b"}, 1);
    // Each of the three cuts raises its own message. The short second line would fit the limit of
    // 10, yet it is not read afterwards.
    app.prompt.shown.clear();
    const LoadedPrintFile g = LoadPrintFile(app.c, 10);
    EXPECT_EQ(app.prompt.shown.size(), 3u);
    EXPECT_TRUE(g.text.isEmpty());
}

// Nothing has been written in this test's folder. The completeness flag is what tells this apart
// from a file that is merely empty.
TEST_F(PrintFile, AMissingFileIsReportedAndLoadsNothing) {
    const LoadedPrintFile f = LoadPrintFile(app.c);
    EXPECT_TRUE(f.text.isEmpty());
    EXPECT_FALSE(f.complete);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith("The text to print could not be read"));
}

// There is one entry more than there are line feeds, so empty text gives one empty line and a
// final line end gives an empty last entry. Carriage returns are dropped, while a form feed stays
// as an entry.
TEST(PrintFileText, WriteBackAddsOneLineEnd) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\n\f\nb", {"a", "\f", "b"}},
        {"a\n\n", {"a", "", ""}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(PrintTextLines(k.text), k.lines) << k.text.toStdString();
}

// A form feed ends the page, is not printed itself and restarts the count. One at the very end
// opens no further page, but two in a row leave an empty page between them. A count of 0 or one
// that is not whole breaks nowhere, and a fit of 0 means no limit. With count 3 and fit 2, pages
// end after b, d and f: the restart at each full page keeps the count from reaching 3.
TEST(PrintFilePages, BreaksAtFormFeedsAndAfterTheLineCount) {
    struct Case {
        const char* what;
        QStringList lines;
        float perPage;
        long fit;
        QList<QStringList> pages;
    } cases[] = {
        {"count 3", {"a", "b", "c", "d", "e", ""}, 3, 0, {{"a", "b", "c"}, {"d", "e", ""}}},
        {"form feed after b",
         {"a", "b", FF, "c", "d", "e", ""},
         3,
         0,
         {{"a", "b"}, {"c", "d", "e"}, {""}}},
        {"no count", {"a", "b", "c", "d"}, 0, 0, {{"a", "b", "c", "d"}}},
        {"count not whole", {"a", "b", "c", "d"}, 1.5f, 0, {{"a", "b", "c", "d"}}},
        {"form feed only", {"a", FF, "b"}, 0, 0, {{"a"}, {"b"}}},
        {"trailing form feed", {"a", "b", FF}, 0, 0, {{"a", "b"}}},
        {"two form feeds", {"a", FF, FF, "b"}, 0, 0, {{"a"}, {}, {"b"}}},
        {"count 1", {"a", "b"}, 1, 0, {{"a"}, {"b"}}},
        {"page full", {"a", "b", "c", "d", "e"}, 0, 2, {{"a", "b"}, {"c", "d"}, {"e"}}},
        // A full page counts as a page break: the count starts again.
        {"page full, count 3",
         {"a", "b", "c", "d", "e", "f", "g"},
         3,
         2,
         {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g"}}},
        {"page full, count 2", {"a", "b", "c", "d", "e"}, 2, 4, {{"a", "b"}, {"c", "d"}, {"e"}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(PrintedPages(k.lines, k.perPage, k.fit), k.pages) << k.what;
}
