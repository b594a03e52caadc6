/*
 * Checks how listing lines are collected, written to the last-page file and handed to the data
 * window. A line goes from OutLine into two lists at once: DataLines, which grows across pages,
 * and PageLines, which NewDataPage starts afresh. ShowDataPage then adds a closing blank line,
 * writes PageLines to reports/LASTPAGE.TXT and has the window load that file. The tests follow
 * that order on a fresh fixture, with a temporary application folder and a fake window, and
 * compare counts, file bytes, window calls and prompts.
 */
#include "chart/databuffer.h"

#include "fixture.h"
#include "platform/files.h"

#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A data window that records what the buffer asks of it.
struct FakeDataWindow : DataWindowPort {
    int height = 300;
    QStringList calls;
    void EnsureLoaded() override { calls << "EnsureLoaded"; }
    void SetScaleModeCharacters() override { calls << "SetScaleModeCharacters"; }
    // Height queries are not logged in calls, so the expected lists hold just the actions. A
    // height of 0 plays the minimized window.
    int ScaleHeight() override { return height; }
    void HideMoreMenu() override { calls << "HideMoreMenu"; }
    void HideMoreNewDate() override { calls << "HideMoreNewDate"; }
    QString shown;
    void LoadPageFile(const QString& path, const QString& text) override {
        // The path goes into calls and the text into shown, so call order can be compared without
        // repeating the page text.
        calls << "LoadPageFile " + path;
        shown = text;
    }
    void ShowWindow() override { calls << "ShowWindow"; }
    void SetCaption(const QString& caption) override { calls << "SetCaption " + caption; }
};

struct DataBufferTest : ::testing::Test {
    TempApp app;
    FakeDataWindow window;
    // Refers into app, which therefore has to be declared first: members are initialized in
    // declaration order.
    Context& c = app.c;
    DataBufferTest() {
        c.dataWindow = &window;
        c.CaptionPrefix = "Zenolith (Tropical zodiac) - ";
    }
    void Add(const QString& line) {
        // AddDataLine takes no text argument; it reads OutLine, which must be set beforehand.
        c.chart.OutLine = line;
        AddDataLine(c);
    }
    QByteArray Page() const { return app.read("reports/LASTPAGE.TXT"); }
    bool PageExists() const { return QFile::exists(app.path("reports/LASTPAGE.TXT")); }
};

} // namespace

TEST_F(DataBufferTest, PageFileBytes) {
    struct Case {
        QStringList lines; // "~" stands for AddBlankDataLine
        int shows;
        QByteArray bytes;
    } cases[] = {
        {{"SUN", "MOON"}, 1, "SUN\r\nMOON\r\n\r\n\r\n"},
        {{""}, 1, "\r\n\r\n\r\n"},
        {{"SUN"}, 2, "SUN\r\n\r\n\r\n\r\n"},
        {{"A", "~", "B"}, 1, "A\r\n\r\nB\r\n\r\n\r\n"},
        // An element holding line breaks is one element, written unchanged.
        {{"x\r\ny"}, 1, "x\r\ny\r\n\r\n\r\n"},
        {{"a\rb"}, 1, "a\rb\r\n\r\n\r\n"},
        // Latin-1 while every character fits, else UTF-8.
        {{QString::fromLatin1("Z\xfcrich")}, 1, "Z\xfcrich\r\n\r\n\r\n"},
        {{QString::fromUtf8("\xd0\x9c \xc3\xbc")}, 1, "\xd0\x9c \xc3\xbc\r\n\r\n\r\n"},
        // Latin-1 bytes that happen to be valid UTF-8 read back as UTF-8.
        {{QString::fromLatin1("\xc3\xa9")}, 1, "\xc3\xa9\r\n\r\n\r\n"},
    };
    for (const auto& k : cases) {
        // Longer than the pages in the table, so a write that did not truncate the file would
        // leave a tail and fail the byte comparison.
        app.write("reports/LASTPAGE.TXT", "an older and much longer page\r\n\r\n\r\n\r\n\r\n");
        // NewDataPage resets the page alone; without this call DataLineCount would add up the
        // lines of earlier cases.
        ClearDataBuffer(c);
        NewDataPage(c);
        for (const QString& l : k.lines) {
            if (l == "~")
                AddBlankDataLine(c);
            else
                Add(l);
        }
        // A show appends a blank line to the buffer, then writes the page with its empty spare
        // entry. SUN and MOON shown once give four lines: SUN, MOON, the closing blank and the
        // spare. SUN shown twice also gives four: SUN, two blanks and the spare.
        for (int i = 0; i < k.shows; ++i)
            ShowDataPage(c);
        EXPECT_EQ(Page(), k.bytes) << k.lines.join('|').toStdString();
        // The window is given the page's text as the file reads back.
        QStringList back;
        ASSERT_TRUE(ReadTextLines(app.path("reports/LASTPAGE.TXT"), back));
        EXPECT_EQ(window.shown, back.join(u'\n') + u'\n') << k.lines.join('|').toStdString();
        // Closing blanks are counted, the spare is not, and an element counts once whatever breaks
        // it holds: "x\r\ny" shown once gives 2.
        EXPECT_EQ(c.chart.PageLineCount, k.lines.size() + k.shows);
        EXPECT_EQ(c.chart.DataLineCount, k.lines.size() + k.shows);
    }
}

TEST_F(DataBufferTest, CollectsBothPartsWithSpare) {
    NewDataPage(c);
    Add("one");
    Add("two");
    NewDataPage(c);
    Add("three");
    EXPECT_EQ(c.chart.DataLineCount, 3);
    // DataLines may run on past its spare entry, so just the first four entries are compared;
    // PageLines ends at its spare and is compared whole.
    EXPECT_EQ(c.chart.DataLines.mid(0, 4), QStringList({"one", "two", "three", ""}));
    EXPECT_EQ(c.chart.PageLineCount, 1);
    EXPECT_EQ(c.chart.PageLines, QStringList({"three", ""}));
    // OutLine keeps its text: appending again repeats the line.
    EXPECT_EQ(c.chart.OutLine, "three");
    AddDataLine(c);
    EXPECT_EQ(c.chart.PageLines, QStringList({"three", "three", ""}));
    // A blank line also empties OutLine, so the earlier text can no longer be repeated by another
    // AddDataLine.
    AddBlankDataLine(c);
    EXPECT_EQ(c.chart.OutLine, "");
    EXPECT_EQ(c.chart.PageLines, QStringList({"three", "three", "", ""}));
    // The entries are one, two, three, three and a blank, which makes the count 5 and puts the
    // spare at index 5.
    EXPECT_EQ(c.chart.DataLineCount, 5);
    EXPECT_GE(c.chart.DataLines.size(), 6);
    EXPECT_EQ(c.chart.DataLines[5], "");
}

TEST_F(DataBufferTest, NewDataPagePreparesWindow) {
    for (int shown : {0, 1}) {
        window.calls.clear();
        c.chart.MoreMenuShown = shown;
        NewDataPage(c);
        // The window must be loaded before its scale mode is set. HideMoreMenu depends on the
        // flag, while HideMoreNewDate is expected in both rounds.
        QStringList expected{"EnsureLoaded", "SetScaleModeCharacters"};
        if (shown)
            expected << "HideMoreMenu";
        expected << "HideMoreNewDate";
        EXPECT_EQ(window.calls, expected) << shown;
        EXPECT_EQ(c.chart.MoreMenuShown, 0);
    }
}

TEST_F(DataBufferTest, ShowDataPageShowsWindow) {
    NewDataPage(c);
    Add("SUN");
    // Drops the calls NewDataPage made, leaving those of ShowDataPage alone.
    window.calls.clear();
    ShowDataPage(c);
    const QString path = c.AppFile("\\REPORTS\\LASTPAGE.TXT");
    EXPECT_EQ(path, app.path("reports/LASTPAGE.TXT"));
    // The page is loaded before the window is shown, and the caption is CaptionPrefix followed by
    // "Data".
    EXPECT_EQ(window.calls, QStringList({"LoadPageFile " + path, "ShowWindow",
                                         "SetCaption Zenolith (Tropical zodiac) - Data"}));
}

// The page file removed between two listings is made again; when a name of
// other letter case is there instead, that file is written.
TEST_F(DataBufferTest, VanishedPageFileIsFoundAgain) {
    NewDataPage(c);
    Add("SUN");
    ShowDataPage(c);
    ASSERT_TRUE(QFile::remove(app.path("reports/LASTPAGE.TXT")));
    NewDataPage(c);
    Add("MOON");
    ShowDataPage(c);
    EXPECT_EQ(Page(), "MOON\r\n\r\n\r\n");
    ASSERT_TRUE(QFile::rename(app.path("reports/LASTPAGE.TXT"), app.path("reports/lastpage.txt")));
    NewDataPage(c);
    Add("MARS");
    window.calls.clear();
    ShowDataPage(c);
    EXPECT_EQ(app.read("reports/lastpage.txt"), "MARS\r\n\r\n\r\n");
    // Holds on a file system that tells letter case apart; elsewhere lastpage.txt would answer to
    // the capital name as well.
    EXPECT_FALSE(PageExists());
    ASSERT_FALSE(window.calls.isEmpty());
    EXPECT_EQ(window.calls[0], "LoadPageFile " + app.path("reports/lastpage.txt"));
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(DataBufferTest, ShowDataPageDoesNothing) {
    // Right after "Clear all data": the page lines still hold the last page.
    NewDataPage(c);
    Add("SUN");
    c.chart.DataLineCount = 0;
    c.chart.DataLines = QStringList{QString(), QString()};
    window.calls.clear();
    ShowDataPage(c);
    EXPECT_FALSE(PageExists());
    EXPECT_TRUE(window.calls.isEmpty());
    // Still 1: when nothing is shown, no closing blank line is appended either.
    EXPECT_EQ(c.chart.PageLineCount, 1);
    EXPECT_EQ(c.chart.PageLines, QStringList({"SUN", ""}));

    // While the window is minimized a listing is collected, not written or shown.
    window.height = 0;
    NewDataPage(c);
    Add("MOON");
    window.calls.clear();
    ShowDataPage(c);
    EXPECT_FALSE(PageExists());
    EXPECT_TRUE(window.calls.isEmpty());
    // MOON alone: SUN was taken out of the data count above, and the minimized window kept the
    // closing blank from being added.
    EXPECT_EQ(c.chart.DataLineCount, 1);
    EXPECT_EQ(c.chart.PageLineCount, 1);
}

TEST_F(DataBufferTest, WithoutWindowOnlyTheFileIsWritten) {
    // With a null window both NewDataPage and ShowDataPage must skip their window calls and still
    // collect and write.
    c.dataWindow = nullptr;
    NewDataPage(c);
    Add("SUN");
    ShowDataPage(c);
    EXPECT_EQ(Page(), "SUN\r\n\r\n\r\n");
}

TEST_F(DataBufferTest, ClearDataBufferEmptiesBothParts) {
    NewDataPage(c);
    Add("a");
    Add("b");
    ClearDataBuffer(c);
    EXPECT_EQ(c.chart.DataLineCount, 0);
    EXPECT_EQ(c.chart.PageLineCount, 0);
    // A cleared list holds two empty strings; it is not an empty list.
    EXPECT_EQ(c.chart.DataLines, QStringList({"", ""}));
    EXPECT_EQ(c.chart.PageLines, QStringList({"", ""}));
}

TEST_F(DataBufferTest, FullBufferWarnsAndDropsLines) {
    EXPECT_EQ(c.chart.DataLineLimit, kMaxDataLines);
    // With room for 2 lines, a and b are kept, while c and d are refused by both lists with one
    // warning apiece.
    c.chart.DataLineLimit = 2;
    NewDataPage(c);
    for (const char* l : {"a", "b", "c", "d"})
        Add(l);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    for (const auto& s : app.prompt.shown) {
        EXPECT_EQ(s.text, "Buffer cannot hold any more data. Please print and/or clear data "
                          "buffer before displaying any more data. This message may appear up "
                          "to 35 times depending on how full the buffer is and how much the "
                          "program wants to write to it.");
        EXPECT_EQ(s.title, "Warning!");
        EXPECT_EQ(s.style, Prompt::Critical);
    }
    EXPECT_EQ(c.chart.DataLineCount, 2);
    EXPECT_EQ(c.chart.DataLines.mid(0, 3), QStringList({"a", "b", ""}));
    EXPECT_EQ(c.chart.PageLines, QStringList({"a", "b", ""}));
    // The page still shows what it holds; its closing blank line is refused too.
    ShowDataPage(c);
    EXPECT_EQ(app.prompt.shown.size(), 3u);
    EXPECT_EQ(Page(), "a\r\nb\r\n\r\n");
}

TEST_F(DataBufferTest, UnwritablePageFileIsReported) {
    // The reports folder removed while the program runs.
    app.write("reports/LASTPAGE.TXT", "stale\r\n");
    // The missing folder makes the write fail. That is reported as an Exclamation, unlike the
    // Critical style of a full buffer.
    ASSERT_TRUE(QDir(app.path("reports")).removeRecursively());
    NewDataPage(c);
    Add("SUN");
    window.calls.clear();
    ShowDataPage(c);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("LASTPAGE.TXT"));
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
    EXPECT_TRUE(window.calls.isEmpty()); // no older page loaded or shown
}
