/*
 * Exercises the settings file Zenolith.INI: how it is read into the Context, how it is written,
 * and how leftovers of broken saves are cleared. LoadSettings first sets the defaults and then
 * lets lines of the file override them, so AppPath must be set beforehand because two default
 * paths are built from it. The tests compare a loaded Context with an expected one made from
 * SetTableDefaults plus the differences of the case. Values too large for an integer cell stop the
 * reading, which is why SaveSettings clamps them. The last test follows the log that names the
 * temporaries of saves.
 */
#include "shell/settings.h"

#include "fixture.h"
#include "platform/files.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// The cases give only what follows this line. The save tests compare it byte for byte, so a change
// to the written heading must be made here too.
const QByteArray kHeader = "[Zenolith] - Do NOT change the order of these variables.\r\n";

// The defaults of the settings table for a program folder without data files.
void SetTableDefaults(Context& c) {
    // AtlasDir is left out on purpose: the reader doesn't reset it, so it has no default to
    // expect.
    c.text.DataFontSize = 8.5;
    c.text.DataFontBold = 0;
    c.text.DataFontItalic = 0;
    c.shell.ZenolithTop = 0;
    c.shell.ZenolithLeft = 0;
    c.shell.ZenolithHeight = 675;
    c.shell.ZenolithWidth = 10860;
    c.text.DataWindowTop = 675;
    c.text.DataWindowLeft = 0;
    c.text.DataWindowHeight = 8250;
    c.text.DataWindowWidth = 9600;
    // Both paths depend on AppPath, so the caller has to set that before calling this.
    c.shell.NamesFilePath = c.AppPath + "/NAMES.FIL";
    c.shell.CitiesFilePath = c.AppPath + "/GA_MA.LL";
    c.wheel.WheelStartScale = 287;
    c.dial.DialStartScale = 287;
    c.wheel.ChartStyle = 0;
    c.dial.DialWindowTop = 620;
    c.dial.DialWindowLeft = 0;
    c.dial.DialWindowHeight = 9360;
    c.dial.DialWindowWidth = 12000;
    c.wheel.WheelWindowTop = 620;
    c.wheel.WheelWindowLeft = 0;
    c.wheel.WheelWindowHeight = 9360;
    c.wheel.WheelWindowWidth = 12000;
}

// Every cell the settings file keeps, compared one by one.
void ExpectSameCells(const Context& a, const Context& e) {
    EXPECT_EQ(a.text.DataFontSize, e.text.DataFontSize);
    EXPECT_EQ(a.text.DataFontBold, e.text.DataFontBold);
    EXPECT_EQ(a.text.DataFontItalic, e.text.DataFontItalic);
    EXPECT_EQ(a.shell.ZenolithTop, e.shell.ZenolithTop);
    EXPECT_EQ(a.shell.ZenolithLeft, e.shell.ZenolithLeft);
    EXPECT_EQ(a.shell.ZenolithHeight, e.shell.ZenolithHeight);
    EXPECT_EQ(a.shell.ZenolithWidth, e.shell.ZenolithWidth);
    EXPECT_EQ(a.text.DataWindowTop, e.text.DataWindowTop);
    EXPECT_EQ(a.text.DataWindowLeft, e.text.DataWindowLeft);
    EXPECT_EQ(a.text.DataWindowHeight, e.text.DataWindowHeight);
    EXPECT_EQ(a.text.DataWindowWidth, e.text.DataWindowWidth);
    EXPECT_EQ(a.shell.NamesFilePath, e.shell.NamesFilePath);
    EXPECT_EQ(a.shell.CitiesFilePath, e.shell.CitiesFilePath);
    // Compared although SetTableDefaults leaves it alone; this is what catches a reader that
    // clears the atlas folder.
    EXPECT_EQ(a.shell.AtlasDir, e.shell.AtlasDir);
    EXPECT_EQ(a.wheel.WheelStartScale, e.wheel.WheelStartScale);
    EXPECT_EQ(a.dial.DialStartScale, e.dial.DialStartScale);
    EXPECT_EQ(a.wheel.ChartStyle, e.wheel.ChartStyle);
    EXPECT_EQ(a.dial.DialWindowTop, e.dial.DialWindowTop);
    EXPECT_EQ(a.dial.DialWindowLeft, e.dial.DialWindowLeft);
    EXPECT_EQ(a.dial.DialWindowHeight, e.dial.DialWindowHeight);
    EXPECT_EQ(a.dial.DialWindowWidth, e.dial.DialWindowWidth);
    EXPECT_EQ(a.wheel.WheelWindowTop, e.wheel.WheelWindowTop);
    EXPECT_EQ(a.wheel.WheelWindowLeft, e.wheel.WheelWindowLeft);
    EXPECT_EQ(a.wheel.WheelWindowHeight, e.wheel.WheelWindowHeight);
    EXPECT_EQ(a.wheel.WheelWindowWidth, e.wheel.WheelWindowWidth);
}

// One reading of a small file. `before` runs on both the loaded and the expected Context, while
// `expect` runs on the expected one only, after the defaults.
struct ReadCase {
    const char* name;
    QByteArray body; // the file after its first line
    // What differs from the table's defaults after reading.
    std::function<void(Context&)> expect;
    // Cells set before reading (the reader's start state); none by default.
    std::function<void(Context&)> before = nullptr;
};

// For cases whose lines are all refused, unknown or never reached, so the defaults must stand.
void Nothing(Context&) {}

} // namespace

TEST(Settings, ReaderRules) {
    // A key matches any line that begins with it in the same letter case, so FontSizeXYZ=10 sets
    // the font size and StartScale_9=5 the wheel's scale, while StartScale_90 goes to the dial
    // alone. A line without '=' is its own value and reads as the number 0: that is refused for
    // FontSize, which needs 7.75, but taken for wheelsTop.
    const ReadCase cases[] = {
        {"number with leading blank", "FontSize= 9.5\r\n",
         [](Context& c) { c.text.DataFontSize = 9.5; }},
        {"font size below 7.75 refused", "FontSize=7.7\r\n", Nothing},
        {"font size 7.75 taken", "FontSize=7.75\r\n",
         [](Context& c) { c.text.DataFontSize = 7.75; }},
        {"key letter case counts", "fontsize=10\r\nFONTBOLD=-1\r\n", Nothing},
        {"a line beginning with the key counts", "FontSizeXYZ=10\r\n",
         [](Context& c) { c.text.DataFontSize = 10; }},
        {"no '=': the whole line is the value", "FontSize\r\nwheelsTop\r\n",
         [](Context& c) { c.wheel.WheelWindowTop = 0; }},
        {"'.' is the decimal point, a comma ends the number", "FontSize=9,5\r\n",
         [](Context& c) { c.text.DataFontSize = 9; }},
        {"bold and italic always taken", "FontBold=-1\r\nFontItalic=abc\r\n",
         [](Context& c) { c.text.DataFontBold = -1; }},
        {"main window: top and left always, height and width above 0",
         "ZenolithTop=-120.5\r\nZenolithLeft=0\r\nZenolithHeight=0\r\nZenolithWidth=-5\r\n",
         [](Context& c) { c.shell.ZenolithTop = -120.5f; }},
        {"main window single values", "ZenolithHeight=1234.25\r\nZenolithWidth=12000.5\r\n",
         [](Context& c) {
             // Both fractions are exact in a float, so comparing with == is sound here.
             c.shell.ZenolithHeight = 1234.25f;
             c.shell.ZenolithWidth = 12000.5f;
         }},
        {"data window: 0 refused for top, height, width; left always",
         "DataTop=0\r\nDataLeft=-300\r\nDataHeight=0\r\nDataWidth=-1\r\n",
         [](Context& c) { c.text.DataWindowLeft = -300; }},
        {"integer cells round halves to even",
         "DataTop=1\r\nDataHeight=2.5\r\nDataWidth=3.5\r\nwheelsTop=-0.5\r\n",
         [](Context& c) {
             // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour, and -0.5 becomes 0.
             // DataTop is given as 1 because a 0 would be refused.
             c.text.DataWindowTop = 1;
             c.text.DataWindowHeight = 2;
             c.text.DataWindowWidth = 4;
             c.wheel.WheelWindowTop = 0;
         }},
        {"condition on the number before rounding", "DataTop=0.4\r\n",
         [](Context& c) { c.text.DataWindowTop = 0; }},
        {"text values taken whole after the first '='",
         "DataFile=C:\\a=b.FIL\r\nGeoDataFile= X.LL\r\n",
         [](Context& c) {
             // Only the first '=' divides the line, so the second one stays in the path. The blank
             // before X.LL stays as well, unlike the blank before a number.
             c.shell.NamesFilePath = "C:\\a=b.FIL";
             c.shell.CitiesFilePath = " X.LL";
         }},
        {"empty text values refused", "DataFile=\r\nGeoDataFile=\r\nAtlasDir=\r\n", Nothing},
        {"atlas folder not reset by the reader", "", Nothing,
         [](Context& c) { c.shell.AtlasDir = "D:\\ATLAS\\"; }},
        {"atlas folder read", "AtlasDir=D:\\ATLAS\\\r\n",
         [](Context& c) { c.shell.AtlasDir = "D:\\ATLAS\\"; }},
        {"StartScale_90 counts for the dial only", "StartScale_90=300\r\n",
         [](Context& c) { c.dial.DialStartScale = 300; }},
        {"StartScale counts for the wheel", "StartScale=250\r\nStartScale_9=5\r\n",
         [](Context& c) { c.wheel.WheelStartScale = 5; }},
        {"chart style and dial window",
         "TypeChart=1\r\nwheels_90Top=-10\r\nwheels_90Left=33\r\n"
         "wheels_90Height=0\r\nwheels_90Width=4000\r\n",
         [](Context& c) {
             // The wheels_90 keys belong to the dial window. Its height of 0 is refused and stays
             // at 9360, while a negative top is a valid place.
             c.wheel.ChartStyle = 1;
             c.dial.DialWindowTop = -10;
             c.dial.DialWindowLeft = 33;
             c.dial.DialWindowWidth = 4000;
         }},
        {"wheel window", "wheelsTop=0\r\nwheelsLeft=-7\r\nwheelsHeight=-3\r\nwheelsWidth=6000\r\n",
         [](Context& c) {
             // A top of 0 is accepted here, unlike the data window's top. The height of -3 is
             // refused and keeps its default.
             c.wheel.WheelWindowTop = 0;
             c.wheel.WheelWindowLeft = -7;
             c.wheel.WheelWindowWidth = 6000;
         }},
        {"keys in any order, unknown lines ignored",
         "wheelsWidth=100\r\nJunk=5\r\n\r\nFontSize=11\r\n",
         [](Context& c) {
             c.wheel.WheelWindowWidth = 100;
             c.text.DataFontSize = 11;
         }},
        {"a key twice takes the later value that meets its condition",
         "DataLeft=10\r\nDataLeft=20\r\nDataTop=100\r\nDataTop=0\r\n",
         [](Context& c) {
             // The second DataTop is 0 and fails its condition, so it does not undo the 100 read
             // before it.
             c.text.DataWindowLeft = 20;
             c.text.DataWindowTop = 100;
         }},
        {"an integer out of range ends the reading",
         "DataTop=100\r\nwheelsTop=40000\r\nDataLeft=55\r\nFontSize=12\r\n",
         [](Context& c) { c.text.DataWindowTop = 100; }},
        {"the range ends at -32768 and 32767 after rounding",
         "DataLeft=-32768.5\r\nwheelsLeft=32767.4\r\nwheels_90Left=32767.5\r\nFontSize=12\r\n",
         [](Context& c) {
             // -32768.5 rounds to the even -32768 and just fits. 32767.5 rounds to 32768, which
             // does not, so the reading ends there and both the dial's left and the font size keep
             // their defaults.
             c.text.DataWindowLeft = -32768;
             c.wheel.WheelWindowLeft = 32767;
         }},
        {"below the range ends the reading", "StartScale=-32769\r\nTypeChart=1\r\n", Nothing},
        {"a refused value does not end the reading", "DataHeight=-40000\r\nDataWidth=100\r\n",
         [](Context& c) { c.text.DataWindowWidth = 100; }},
        {"a single value too large ends the reading", "ZenolithTop=1E39\r\nDataLeft=5\r\n",
         Nothing},
        {"a double value too large ends the reading",
         "FontBold=-1\r\nFontItalic=1D999\r\nDataLeft=5\r\n",
         [](Context& c) { c.text.DataFontBold = -1; }},
    };
    // The condition of a key is tested before its range. DataHeight=-40000 is not above 0, so it
    // is skipped and the reading goes on, whereas wheelsTop=40000 has no such condition, overflows
    // its cell and ends the reading. Values set up to that point are kept.
    for (const ReadCase& k : cases) {
        SCOPED_TRACE(k.name);
        TempApp app;
        if (k.before)
            k.before(app.c);
        // Two cells are spoilt beforehand, so a reader that only filled in the lines it found
        // would leave 20 or 1 behind and fail.
        app.c.text.DataFontSize = 20; // every default is set again
        app.c.wheel.WheelWindowTop = 1;
        app.write("Zenolith.INI", kHeader + k.body);
        LoadSettings(app.c);

        // The expected state is built in the reader's order: start state, defaults, then the
        // differences. Applying the defaults last would wipe out what the case expects.
        Context expected;
        expected.AppPath = app.c.AppPath;
        if (k.before)
            k.before(expected);
        SetTableDefaults(expected);
        k.expect(expected);
        ExpectSameCells(app.c, expected);
    }
}

TEST(Settings, MissingFileGivesDefaultsAndLowerCaseNameIsFound) {
    TempApp app;
    // A stale value that has to give way to the default 9600 even though there is no file to read.
    app.c.text.DataWindowWidth = 3;
    LoadSettings(app.c);
    Context expected;
    expected.AppPath = app.c.AppPath;
    SetTableDefaults(expected);
    ExpectSameCells(app.c, expected);

    // The lower case name matters where file names are case-sensitive. The line also ends in a
    // bare LF, which the reader must accept.
    app.write("zenolith.ini", kHeader + "DataLeft=44\n");
    LoadSettings(app.c);
    EXPECT_EQ(app.c.text.DataWindowLeft, 44);
}

TEST(Settings, RoundTripOfEveryKey) {
    TempApp app;
    Context& c = app.c;
    // Each value differs from its default, so a key that is not written, or not read back, shows
    // up as a difference. The fractions are exact in binary and survive the trip through text.
    c.text.DataFontSize = 10.25;
    c.text.DataFontBold = -1;
    c.text.DataFontItalic = -1;
    c.shell.ZenolithTop = -45.5f;
    c.shell.ZenolithLeft = 120;
    c.shell.ZenolithHeight = 700.125f;
    c.shell.ZenolithWidth = 11000;
    c.text.DataWindowTop = 900;
    c.text.DataWindowLeft = -15;
    c.text.DataWindowHeight = 7000;
    c.text.DataWindowWidth = 9000;
    c.shell.NamesFilePath = "/home/u/charts/FAMILY.FIL";
    c.shell.CitiesFilePath = "/home/u/EUROPE.LL";
    c.shell.AtlasDir = "/opt/atlas\\";
    c.wheel.WheelStartScale = 300;
    c.dial.DialStartScale = 250;
    c.wheel.ChartStyle = 1;
    c.dial.DialWindowTop = 1000;
    c.dial.DialWindowLeft = 2000;
    c.dial.DialWindowHeight = 6000;
    c.dial.DialWindowWidth = 6100;
    c.wheel.WheelWindowTop = 1100;
    c.wheel.WheelWindowLeft = -2100;
    c.wheel.WheelWindowHeight = 6200;
    c.wheel.WheelWindowWidth = 6300;
    QString error;
    ASSERT_TRUE(SaveSettings(c, &error)) << error.toStdString();

    // Numbers that are not negative carry a blank where the minus sign would be, and text values
    // have none. Since the reader keeps a blank in front of a text, one written there would become
    // part of the path.
    EXPECT_EQ(
        app.read("Zenolith.INI"),
        kHeader +
            "FontSize= 10.25\r\nFontBold=-1\r\nFontItalic=-1\r\n"
            "ZenolithTop=-45.5\r\nZenolithLeft= 120\r\nZenolithHeight= 700.125\r\n"
            "ZenolithWidth= 11000\r\n"
            "DataTop= 900\r\nDataLeft=-15\r\nDataHeight= 7000\r\nDataWidth= 9000\r\n"
            "DataFile=/home/u/charts/FAMILY.FIL\r\nGeoDataFile=/home/u/EUROPE.LL\r\n"
            "AtlasDir=/opt/atlas\\\r\n"
            "StartScale= 300\r\nStartScale_90= 250\r\nTypeChart= 1\r\n"
            "wheels_90Top= 1000\r\nwheels_90Left= 2000\r\nwheels_90Height= 6000\r\n"
            "wheels_90Width= 6100\r\n"
            "wheelsTop= 1100\r\nwheelsLeft=-2100\r\nwheelsHeight= 6200\r\nwheelsWidth= 6300\r\n");

    // Starting from a new Context proves that the values come from the file and not from memory.
    Context fresh;
    fresh.AppPath = c.AppPath;
    LoadSettings(fresh);
    ExpectSameCells(fresh, c);
}

TEST(Settings, DefaultsAreWrittenAndEmptyAtlasFolderLeftOut) {
    TempApp app;
    // Loading without a file is how the cells get their defaults before they are saved.
    LoadSettings(app.c);
    ASSERT_TRUE(SaveSettings(app.c));
    const QByteArray file = app.read("Zenolith.INI");
    EXPECT_TRUE(file.startsWith(kHeader + "FontSize= 8.5\r\nFontBold= 0\r\n"));
    EXPECT_FALSE(file.contains("AtlasDir"));
    // One heading and 24 keys. There are 25 keys in all, but the empty AtlasDir is not written.
    EXPECT_EQ(file.count("\r\n"), 1 + 24);
    EXPECT_TRUE(file.contains("\r\nZenolithHeight= 675\r\n"));
    EXPECT_TRUE(file.contains("\r\nDataFile=" + (app.c.AppPath + "/NAMES.FIL").toLatin1()));
}

// An integer beyond the range would end the next reading at that line and lose the keys after it.
// The clamp on saving prevents this at the price of a shifted window.
TEST(Settings, PlacesBeyondTheIntegerRangeAreClampedSoTheNextStartReadsOn) {
    const struct {
        // Rounding is to the nearest, halves to even: 120.5 gives 120 and -7.6 gives -8. Results
        // outside -32768 to 32767 become the nearer end.
        double twips;
        int cell;
    } clamps[] = {{0, 0},           {32767, 32767}, {32767.4, 32767},
                  {40000, 32767},   {1e12, 32767},  {-32768, -32768},
                  {-50000, -32768}, {120.5, 120},   {-7.6, -8}};
    for (const auto& k : clamps)
        EXPECT_EQ(ClampTwips(k.twips), k.cell) << k.twips;

    // A window on a large screen: the stored values keep the file readable.
    TempApp app;
    LoadSettings(app.c);
    app.c.text.DataWindowLeft = 40000;
    app.c.dial.DialWindowLeft = -50000;
    app.c.wheel.WheelWindowLeft = 100000;
    // The key wheelsWidth is written last, so reading 6500 back shows that none of the three
    // clamped lines stopped the reader.
    app.c.wheel.WheelWindowWidth = 6500; // a key after the clamped ones
    ASSERT_TRUE(SaveSettings(app.c));
    const QByteArray file = app.read("Zenolith.INI");
    EXPECT_TRUE(file.contains("\r\nDataLeft= 32767\r\n"));
    EXPECT_TRUE(file.contains("\r\nwheels_90Left=-32768\r\n"));
    EXPECT_TRUE(file.contains("\r\nwheelsLeft= 32767\r\n"));

    Context fresh;
    fresh.AppPath = app.c.AppPath;
    LoadSettings(fresh);
    EXPECT_EQ(fresh.text.DataWindowLeft, 32767);
    EXPECT_EQ(fresh.dial.DialWindowLeft, -32768);
    EXPECT_EQ(fresh.wheel.WheelWindowLeft, 32767);
    EXPECT_EQ(fresh.wheel.WheelWindowWidth, 6500);
}

// A failed save has to return false with a message, leave what was there as it was and drop its
// own temporary.
TEST(Settings, FailedWriteIsReportedAndLeavesNoPartFile) {
    // The program folder is gone.
    {
        TempApp app;
        app.c.AppPath = app.path("missing");
        QString error;
        EXPECT_FALSE(SaveSettings(app.c, &error));
        EXPECT_TRUE(error.contains("Zenolith.INI")) << error.toStdString();
        // The save must not create the program folder on its own to make the write succeed.
        EXPECT_FALSE(QDir(app.path("missing")).exists());
    }
    // The name is taken by a folder: the write fails and what was there stays.
    {
        TempApp app;
        // The inner folder makes the one in the way non-empty, and finding it again later shows
        // that nothing was removed or replaced.
        ASSERT_TRUE(QDir(app.dir.path()).mkpath("Zenolith.INI/keep"));
        QString error;
        EXPECT_FALSE(SaveSettings(app.c, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(QDir(app.path("Zenolith.INI/keep")).exists());
        // Temporaries have names beginning with a dot, so without QDir::Hidden a leftover would go
        // unnoticed.
        const QStringList left = QDir(app.dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
    // A successful write replaces a longer old file whole.
    {
        TempApp app;
        // The old file is far longer than the new one. Writing over its start without replacing it
        // would leave a tail of x characters.
        app.write("Zenolith.INI", kHeader + QByteArray(5000, 'x'));
        ASSERT_TRUE(SaveSettings(app.c));
        EXPECT_FALSE(app.read("Zenolith.INI").contains('x'));
    }
}

// The main window's place and size are Single cells: values far beyond any
// screen (or beyond the 32-bit range) are brought within the clamp range
// instead of reaching the window, and the reading goes on.
TEST(Settings, MainWindowPlacementIsClamped) {
    // The limit for these cells is one million either way: -999999 passes unchanged and -1e30
    // becomes -1000000. All the values here still fit a float, so they are clamped and do not end
    // the reading as 1E39 does.
    struct Case {
        const char* line;
        float ZenolithTop, ZenolithLeft, ZenolithHeight, ZenolithWidth;
    } cases[] = {
        {"ZenolithLeft=-2147483648", 0, -1e6f, 675, 10860},
        {"ZenolithLeft= 1e10", 0, 1e6f, 675, 10860},
        {"ZenolithLeft= 2147483647", 0, 1e6f, 675, 10860},
        {"ZenolithTop= 1500", 1500, 0, 675, 10860},
        {"ZenolithTop=-999999", -999999, 0, 675, 10860},
        {"ZenolithTop=-1e30", -1e6f, 0, 675, 10860},
        {"ZenolithHeight= 1e30", 0, 0, 1e6f, 10860},
        {"ZenolithWidth= 3e38", 0, 0, 675, 1e6f},
        {"ZenolithWidth=-5", 0, 0, 675, 10860}, // not positive: the default stays
    };
    for (const Case& k : cases) {
        TempApp app;
        // DataLeft follows the extreme line and has to arrive as 15, which shows that the reading
        // went on.
        app.write("Zenolith.INI", kHeader + QByteArray(k.line) + "\r\nDataLeft= 15\r\n");
        LoadSettings(app.c);
        EXPECT_EQ(app.c.shell.ZenolithTop, k.ZenolithTop) << k.line;
        EXPECT_EQ(app.c.shell.ZenolithLeft, k.ZenolithLeft) << k.line;
        EXPECT_EQ(app.c.shell.ZenolithHeight, k.ZenolithHeight) << k.line;
        EXPECT_EQ(app.c.shell.ZenolithWidth, k.ZenolithWidth) << k.line;
        EXPECT_EQ(app.c.text.DataWindowLeft, 15) << k.line;
    }
    // Not a number has no nearer end, so it is brought to 0.
    EXPECT_EQ(ClampSingleTwips(NAN), 0);
}

// What saves killed midway left (the settings file's temporary among them) is
// removed at start-up: the temporaries the save log names, in the program
// folder, its report folders or elsewhere; nothing else is touched: not a user's own
// Zenolith.INI.backup, nor a file of another program's six-letter form.
TEST(Settings, TemporariesOfUnfinishedSavesAreRemovedAtStartUp) {
    // The form is a dot, the file name, ".zensave-" and exactly six letters or digits. The cases
    // that stay each break one part of it: five or seven characters, a hyphen among the six, no
    // leading dot or no ".zensave-" at all.
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {".Zenolith.INI.zensave-AbC123", true},
        {".NAMES.FIL.zensave-x1y2z3", true},
        {"reports/.NATAL.TXT.zensave-000000", true},
        {"n_report/.JOHN.TXT.zensave-Q9q9Q9", true},
        {"Zenolith.INI.backup", false},
        {"Zenolith.INI.AbC123", false},
        {"NAMES.FIL.AbC123", false},
        {".Zenolith.INI.zensave-12345", false},
        {".Zenolith.INI.zensave-1234567", false},
        {"Zenolith.INI.zensave-AbC123", false},
        {".Zenolith.INI.zensave-AbC-12", false},
        {"reports/NATAL.TXT", false},
    };
    TempApp app;
    QDir(app.dir.path()).mkdir("n_report");
    app.write("Zenolith.INI", kHeader + "DataLeft= 15\r\n");
    for (const Case& k : cases)
        app.write(k.name, "FontSize= 10\r\n");
    // The name has the right form and is logged too, so being a folder is the only thing that
    // saves it.
    ASSERT_TRUE(QDir(app.dir.path()).mkdir(".OPTIONS.OPT.zensave-ABCDEF")); // a folder stays
    // A Save As folder of the user's choice: only the temporary the log names goes.
    QTemporaryDir elsewhere;
    // These two differ only in that the first is named in the log. Outside the program's folders
    // the form of a name is not enough for removal.
    const QString noted = elsewhere.path() + "/.CHART.DOC.zensave-Zz0Zz0";
    const QString other = elsewhere.path() + "/.CHART.DOC.zensave-Yy1Yy1";
    for (const QString& p : {noted, other}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        // Every temporary the program made was noted before it was made; the
        // other names noted too show that only the temporaries' form goes.
        QFile log(SaveLogPath(app.c));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        for (const Case& k : cases)
            log.write(QFile::encodeName(app.path(k.name)) + "\n");
        log.write(QFile::encodeName(app.path(".OPTIONS.OPT.zensave-ABCDEF")) + "\n");
        log.write(QFile::encodeName(noted) + "\n" + QFile::encodeName(app.path("NATAL.ORB")) +
                  "\n");
    }
    app.write("NATAL.ORB", "10\r\n"); // named in the log, but not of a temporary's form

    // Four of the cases plus the noted file elsewhere.
    EXPECT_EQ(TidyUnfinishedSaves(app.c), 5);
    for (const Case& k : cases)
        EXPECT_EQ(QFile::exists(app.path(k.name)), !k.removed) << k.name;
    EXPECT_FALSE(QFile::exists(noted));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(app.path("NATAL.ORB")));
    EXPECT_TRUE(QDir(app.path(".OPTIONS.OPT.zensave-ABCDEF")).exists());
    // The log goes once it has been worked through, so a later start does not look for the same
    // names again.
    EXPECT_FALSE(QFile::exists(SaveLogPath(app.c)));
    LoadSettings(app.c);
    EXPECT_EQ(app.c.text.DataWindowLeft, 15);
    // The planted files all say FontSize= 10, so 8.5 shows that none of them was taken for the
    // settings file.
    EXPECT_EQ(app.c.text.DataFontSize, 8.5);

    // From now on every save notes its temporary in the log, and a save that
    // ends leaves nothing behind.
    ASSERT_TRUE(SaveSettings(app.c));
    QFile log(SaveLogPath(app.c));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QFile::decodeName(log.readAll()).trimmed();
    EXPECT_TRUE(line.startsWith(app.path(".Zenolith.INI.zensave-"))) << line.toStdString();
    // The log still names the temporary after a finished save, but the file itself is gone.
    EXPECT_FALSE(QFile::exists(line));
    // A logged name whose file no longer exists is passed over and not counted.
    EXPECT_EQ(TidyUnfinishedSaves(app.c), 0);
    // The setter takes no Context, so the log name is not bound to this test's one. Resetting it
    // keeps later tests from noting their temporaries in this test's folder.
    SetSaveTemporaryLog(QString());
}
