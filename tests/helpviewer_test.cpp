/*
 * Runs ShowHelpFile against a temporary program folder and a fake data window, then checks what it
 * leaves behind: the page file, the collected lines in the chart state, the prompts and the calls
 * made on the window. The file to show is passed through c.shell.HelpFileName, which must be set
 * before the call. A separate test gathers help file names from the sources and checks that each
 * file exists and keeps to the plain-text format.
 */
#include "shell/helpviewer.h"

#include "chart/databuffer.h"
#include "fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A data window that records what the viewer and the buffer ask of it.
struct FakeDataWindow : DataWindowPort {
    // Holds the calls in the order they arrive, for comparison as a whole list. The overrides with
    // empty bodies, and ScaleHeight, leave no entry, so making one of them record would change the
    // expected lists.
    QStringList calls;
    void EnsureLoaded() override { calls << "EnsureLoaded"; }
    void SetScaleModeCharacters() override {}
    int ScaleHeight() override { return 300; }
    void HideMoreMenu() override { calls << "HideMoreMenu"; }
    void HideMoreNewDate() override {}
    void LoadPageFile(const QString&, const QString&) override { calls << "LoadPageFile"; }
    void ShowWindow() override { calls << "ShowWindow"; }
    void SetCaption(const QString& caption) override { calls << "SetCaption " + caption; }
};

struct HelpViewer : ::testing::Test {
    TempApp app;
    FakeDataWindow window;
    // Bound to the Context inside app, so app has to be declared before it.
    Context& c = app.c;
    HelpViewer() {
        c.dataWindow = &window;
        c.CaptionPrefix = "Zenolith (Tropical zodiac) - ";
    }
    QByteArray Page() const { return app.read("reports/LASTPAGE.TXT"); }
};

// The help file names of the program: the help entries of the main window,
// the Help menus of the data, wheel and dial windows, and the philosophy text
// that also opens the interpretation reports.
const QStringList kHelpFiles = {
    "\\Zenolith.HLP", "\\TRANSITS.HLP", "\\PHILO.HLP",    "\\INPUTD.HLP",   "\\INPUTD1.HLP",
    "\\NAMES.HLP",    "\\GEOGRAPH.HLP", "\\OPTIONS.HLP",  "\\OUTPUTD1.HLP", "\\WHEELS.HLP",
    "\\NAMEEDIT.HLP", "\\LONGLAT.HLP",  "\\SELECT.HLP",   "\\PRNTFILE.HLP", "\\HOW_DO_I.HLP",
    "\\READING.HLP",  "\\TIPS.HLP",     "\\SHORTCUT.HLP", "\\LICENSE.HLP",  "\\TRANSIT.INX",
    "\\REVISION.HLP", "\\wheel_90.HLP",
};

// Every "\NAME.HLP" or "\NAME.INX" literal in the program's sources.
QStringList HelpFilesNamedInCode() {
    // Matches the literal as spelled in source text, with its quote and doubled backslash, and
    // captures the bare name. The source spelling "\\TIPS.HLP" yields TIPS.HLP, to which a single
    // backslash is added below, the form used in kHelpFiles.
    const QRegularExpression literal(QStringLiteral(R"re("\\\\([A-Za-z0-9_]+\.(?:HLP|INX))")re"),
                                     QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    // The iterator looks at files directly in these folders, not in subfolders. The tests folder
    // is not among them, so made-up names such as NOSUCH.HLP are not collected.
    for (const char* folder : {"chart", "shell", "textout", "wheels", "dial90", "platform"}) {
        QDirIterator it(QStringLiteral(ZEN_SOURCE_DIR) + "/" + folder,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            const QString text = QString::fromLatin1(f.readAll());
            for (auto m = literal.globalMatch(text); m.hasNext();)
                names.insert("\\" + m.next().captured(1));
        }
    }
    return names.values();
}

} // namespace

TEST_F(HelpViewer, ListsTheFileUnchanged) {
    struct Case {
        QByteArray file;
        QByteArray page; // the page file: the lines, the viewer's and the page's blank lines
    } cases[] = {
        {"FIRST LINE\r\n   indented, trailing   \r\n\r\n\tlast", //
         "FIRST LINE\r\n   indented, trailing   \r\n\r\n\tlast\r\n\r\n\r\n\r\n"},
        {"one\ntwo\n", "one\r\ntwo\r\n\r\n\r\n\r\n"},
        // An empty help file: only the closing blank lines.
        {"", "\r\n\r\n\r\n"},
    };
    for (const auto& k : cases) {
        app.write("help.hlp", k.file);
        c.shell.HelpFileName = "\\HELP.HLP"; // letter case does not count
        // Without this the lines collected in the previous pass would still be in the buffer. Each
        // page is the file's lines followed by three blank ones: "one\ntwo\n" gives two lines plus
        // three, and a last line without a line end still counts as a line.
        ClearDataBuffer(c);
        window.calls.clear();
        ShowHelpFile(c);
        EXPECT_EQ(Page(), k.page) << k.file.toStdString();
        EXPECT_TRUE(app.prompt.shown.empty());
        EXPECT_EQ(window.calls, (QStringList{"EnsureLoaded", "LoadPageFile", "ShowWindow",
                                             "SetCaption Zenolith (Tropical zodiac) - Data"}));
    }
}

// The page file holds the help text alone, while the collected lines grow: LISTING and its blank
// line make two, then tip and two blanks bring the count to five.
TEST_F(HelpViewer, FollowsEarlierListingInCollectedLines) {
    NewDataPage(c);
    c.chart.OutLine = "LISTING";
    AddDataLine(c);
    ShowDataPage(c);
    app.write("TIPS.HLP", "tip\r\n");
    c.shell.HelpFileName = "\\TIPS.HLP";
    ShowHelpFile(c);
    EXPECT_EQ(Page(), "tip\r\n\r\n\r\n\r\n");
    ASSERT_EQ(c.chart.DataLineCount, 5);
    EXPECT_EQ(c.chart.DataLines.mid(0, 5), (QStringList{"LISTING", "", "tip", "", ""}));
}

TEST_F(HelpViewer, MissingFileIsNamedAndLeavesThePage) {
    NewDataPage(c);
    c.chart.OutLine = "LISTING";
    AddDataLine(c);
    ShowDataPage(c);
    const QByteArray before = Page();
    // Forgets the calls made for the listing, so the empty list below shows that a missing file
    // does not touch the window at all.
    window.calls.clear();

    c.shell.HelpFileName = "\\NOSUCH.HLP";
    ShowHelpFile(c);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "File Not Found: " + QDir::toNativeSeparators(app.path("NOSUCH.HLP")));
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(Page(), before);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(c.chart.PageLineCount, 2);
    EXPECT_EQ(c.chart.DataLineCount, 2);
}

TEST_F(HelpViewer, EveryHelpFileNamedInCodeIsInTheProgramFolder) {
    const QStringList named = HelpFilesNamedInCode();
    // The scan finds the data window's own help entry.
    EXPECT_TRUE(named.contains("\\OUTPUTD1.HLP", Qt::CaseInsensitive));
    QStringList names = kHelpFiles;
    // Names already in the list are skipped whatever their letter case, so a file spelled two ways
    // is checked once.
    for (const QString& n : named)
        if (!names.contains(n, Qt::CaseInsensitive))
            names << n;
    Context source;
    source.AppPath = QStringLiteral(ZEN_SOURCE_DIR) + "/app";
    Context built;
    built.AppPath = QStringLiteral(ZEN_APP_DIR);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = source.AppFile(name);
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(QFileInfo(built.AppFile(name)).isFile());
        QFile f(path);
        // The missing file has already been reported by the checks above, so the loop just moves
        // on to the next name.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = f.readAll();
        EXPECT_FALSE(data.isEmpty());
        EXPECT_TRUE(data.endsWith("\r\n"));
        // Plain text with CR LF line ends, lines that fit the data window.
        const QList<QByteArray> lines = data.split('\n');
        EXPECT_LE(lines.size(), 100); // a screenful or two
        // Splitting text that ends in a line feed leaves an empty last piece, which the bound i +
        // 1 skips: "a\r\nb\r\n" gives "a\r", "b\r" and "". The carriage return counts towards the
        // 79, leaving 78 visible characters, and tabs fail the character check.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            EXPECT_TRUE(line.endsWith('\r')) << "line " << i + 1;
            EXPECT_LE(line.size(), 79) << "line " << i + 1;
            for (char ch : line)
                EXPECT_TRUE(ch == '\r' || (ch >= 32 && ch < 127)) << "line " << i + 1;
        }
    }
}

// The buffer is not cleared between the two showings; the pages still match because each holds
// just the latest text.
TEST_F(HelpViewer, SameFileFromTwoEntriesShowsTheSameText) {
    app.write("OUTPUTD1.HLP", "The data window\r\n");
    c.shell.HelpFileName = "\\OUTPUTD1.HLP";
    ShowHelpFile(c);
    const QByteArray first = Page();
    c.shell.HelpFileName = "\\outputd1.hlp";
    ShowHelpFile(c);
    EXPECT_EQ(Page(), first);
}
