// The program as a whole: the start-up with its notice window and its order
// of steps, the single-copy check (also against the real program running as
// another process), the missing-files message, the caption clock, the start-up
// house system and the shut-down that writes the settings file.

#include "shell/App.h"

#include "fixture.h"
#include "platform/GlyphFonts.h"
#include "platform/singlecopy.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/Names.h"
#include "shell/TITLE.h"
#include "shell/Zenolith.h"
#include "shell/startup.h"
#include "wheels/wheeltables.h"

#include "textout/OutputD1.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zen;
using zen::test::TempApp;

namespace {

const QString kPrefix = QStringLiteral("Zenolith (Tropical zodiac) - ");
const QString kIniFirstLine =
    QStringLiteral("[Zenolith] - Do NOT change the order of these variables.");
// The order is shared with other tables: item k belongs to start option k + 1, to Shift with
// function key k + 1, and to caption k in the menu test. Moving an entry breaks these pairings.
const char* const kHouseItems[] = {
    "mnuHousePlacidus", "mnuHouseRegiomontanus", "mnuHouseKoch",       "mnuHouseCampanus",
    "mnuHousePorphyry", "mnuHouseAlcabitus",     "mnuHouseTopocentric"};

// Polls `done` for up to `ms` milliseconds, handling events in between.
bool WaitFor(const std::function<bool()>& done, int ms) {
    // The condition is tested before each pause and once more at the end, so a change during the
    // last 20 ms still counts. Just the pauses are counted, so slow event handling can make the
    // wait longer than ms. With 0 there is a single test.
    for (int waited = 0; waited < ms; waited += 20) {
        if (done())
            return true;
        // Sleeping blocks the thread, so timers such as the caption clock run just in these calls.
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return done();
}

// Whether the lock file names process `pid` as its holder.
bool lockedByPid(const QString& lockPath, qint64 pid) {
    QFile f(lockPath);
    // The holder's process number is the first line of the file, in decimal. A file that does not
    // exist gives false, so this can be polled before the lock has been made.
    return f.open(QIODevice::ReadOnly) && f.readLine().trimmed() == QByteArray::number(pid);
}

// A program folder with the files a normal start reads.
struct StartupRun : ::testing::Test {
    // Declared first because c refers into it, and because members are destroyed in reverse order,
    // so the folder and the context outlast the program.
    TempApp app;
    Context& c = app.c;
    QTemporaryDir runtime; // the user's runtime folder of this test
    std::unique_ptr<App> program;
    // Counts the calls to endProgram, which the tests replace so that closing the main window does
    // not end the test process.
    int ends = 0;

    void SetUp() override {
        for (const char* f : {"OPTIONS.OPT", "OPTIONS_90.OPT", "NAMES.FIL", "NATAL.ORB"})
            QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/" + f, app.path(f));
        // Small tables with known numbers, divided by commas, blanks and line ends, so that a test
        // can check a single cell: 40 lands at index 3, and 216 of the next table at index 2.
        app.write("HCDATA.DAT", "10, 20 30\r\n40\r\n");
        app.write("RADIUS.DAT", "217,217,216\r\n");
        // A fixed clock makes the caption and the date fields predictable.
        c.now = [] { return QDateTime(QDate(2026, 3, 5), QTime(15, 4, 5)); };
        program = std::make_unique<App>(c, runtime.path());
    }
    // Ends the program, and with it its lock and windows, before the folders it uses are removed.
    void TearDown() override { program.reset(); }

    // The start-up to the notice window; the main window's exit is recorded.
    bool Begin() {
        // When another copy holds the lock, Begin fails and there is no main window, so the hook
        // is set only after success.
        const bool ok = program->Begin(app.dir.path());
        if (ok)
            program->MainWindow()->endProgram = [this] { ++ends; };
        return ok;
    }
    // The whole start-up, pressing Continue as soon as it is shown.
    void StartAll() {
        // A failed ASSERT leaves just this helper; the calling test goes on. The click comes
        // before WaitForNotice, which then has nothing left to wait for. Finish must come last, as
        // it opens the main windows.
        ASSERT_TRUE(Begin());
        program->Notice()->cmdOK->click();
        program->WaitForNotice();
        program->Finish();
    }
    Zenolith* Main() const { return program->MainWindow(); }
    // The file ends in CR LF, so the split gives one empty string more than there are lines.
    QStringList IniLines() const {
        return QString::fromLatin1(app.read("Zenolith.INI")).split(QStringLiteral("\r\n"));
    }
    // Goes through all seven items, so a list of one name also proves that the other six are not
    // ticked.
    QStringList Ticked() const {
        QStringList ticked;
        for (const char* item : kHouseItems)
            if (Main()->HouseItemChecked(QString::fromLatin1(item)))
                ticked << QString::fromLatin1(item);
        return ticked;
    }
};

} // namespace

// ---- Steps without windows ----

TEST(StartupSteps, HouseSystemOfTheStartHouseOption) {
    // Only the exact whole numbers 1 to 7 choose their own item. Values outside that range fall
    // back to Placidus, and so does 2.5, which is not rounded to a neighbour.
    const struct {
        float option;
        const char* item;
    } cases[] = {{0, "mnuHousePlacidus"},  {1, "mnuHousePlacidus"},    {2, "mnuHouseRegiomontanus"},
                 {3, "mnuHouseKoch"},      {4, "mnuHouseCampanus"},    {5, "mnuHousePorphyry"},
                 {6, "mnuHouseAlcabitus"}, {7, "mnuHouseTopocentric"}, {8, "mnuHousePlacidus"},
                 {9, "mnuHousePlacidus"},  {2.5f, "mnuHousePlacidus"}, {-3, "mnuHousePlacidus"}};
    for (const auto& k : cases)
        EXPECT_EQ(StartupHouseItem(k.option), QString::fromLatin1(k.item)) << k.option;
}

TEST(StartupSteps, CaptionClockText) {
    // Format 1 is the 24-hour clock and 0 the 12-hour one, where the hour has no leading zero and
    // midnight reads 12. The day has two digits in both.
    const struct {
        QDateTime now;
        int timeFormat;
        const char* caption;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 5), QTime(15, 4, 5)), 1, "05 Mar 2026     15:04:05"},
        {QDateTime(QDate(2026, 3, 5), QTime(15, 4, 5)), 0, "05 Mar 2026     3:04:05 PM"},
        {QDateTime(QDate(1999, 12, 31), QTime(0, 0, 7)), 0, "31 Dec 1999     12:00:07 AM"},
        {QDateTime(QDate(1999, 12, 31), QTime(0, 0, 7)), 1, "31 Dec 1999     00:00:07"},
        {QDateTime(QDate(2000, 1, 9), QTime(11, 59, 59)), 0, "09 Jan 2000     11:59:59 AM"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(CaptionClockText(kPrefix, k.now, k.timeFormat),
                  kPrefix + QString::fromLatin1(k.caption));
}

TEST(StartupSteps, ProgramFoldersAreCreatedOrLeftAsTheyAre) {
    TempApp app;
    // Leaves REPORTS as the one folder of that name. If the check for an existing folder minded
    // case, a second folder "reports" would appear beside it and the list below would have four
    // entries.
    QDir(app.dir.path()).rmdir("reports");
    QDir(app.dir.path()).mkdir("REPORTS");
    app.write("REPORTS/LASTPAGE.TXT", "kept\r\n");
    CreateProgramFolders(app.c);
    CreateProgramFolders(app.c); // existing folders: nothing happens
    QStringList folders = QDir(app.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A plain sort goes by character code, so the capitals of REPORTS come first.
    folders.sort();
    EXPECT_EQ(folders, QStringList({"REPORTS", "ephems", "n_report"}));
    EXPECT_EQ(app.read("REPORTS/LASTPAGE.TXT"), "kept\r\n");
}

TEST(StartupSteps, WheelTablesReadWholeNumbers) {
    TempApp app;
    // The name is in lower case on purpose: the table must be found whatever its case. The text
    // mixes commas, blanks, a tab, both kinds of line end and an empty line as dividers.
    app.write("hcdata.dat", "1, 2 3\r\n-4,\t5\n\n6.5,7.5\r\n");
    const QStringList failed = LoadWheelTables(app.c);
    // Just the file that was not found is named. Its table still gets its full size, 361 zeros, so
    // code that indexes by degree has cells to read.
    EXPECT_EQ(failed, QStringList{"RADIUS.DAT"});
    const std::vector<int>& t = app.c.wheel.CuspLabelPos;
    ASSERT_EQ(t.size(), 121u);
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 8),
              (std::vector<int>{1, 2, 3, -4, 5, 6, 8, 0})); // halves to the even neighbour
    EXPECT_EQ(app.c.wheel.RadiusByDegree, std::vector<int>(361, 0));

    // A table longer than its cells keeps the first 361 numbers; a number
    // outside 16 bits ends the reading and names the file.
    QByteArray radius;
    // Writes 401 numbers, 200 to 600. Cell 360 takes the 361st, 200 + 360 = 560, and the other 40
    // are dropped without the file being reported.
    for (int k = 0; k <= 400; ++k)
        radius += QByteArray::number(200 + k) + "\r\n";
    app.write("RADIUS.DAT", radius);
    // 40000 is above 32767, the largest signed 16-bit number. The 5 before it is already stored by
    // then; the 6 after it is not read.
    app.write("hcdata.dat", "5,40000,6\r\n");
    EXPECT_EQ(LoadWheelTables(app.c), QStringList{"HCDATA.DAT"});
    EXPECT_EQ(app.c.wheel.RadiusByDegree.size(), 361u);
    EXPECT_EQ(app.c.wheel.RadiusByDegree[360], 560);
    EXPECT_EQ(app.c.wheel.CuspLabelPos[0], 5);
    EXPECT_EQ(app.c.wheel.CuspLabelPos[1], 2); // not reached: the value before stays
}

TEST(StartupSteps, MissingFilesMessage) {
    // An empty text for an empty list lets a caller tell that there is nothing to report.
    EXPECT_TRUE(MissingFilesMessage({}).isEmpty());
    const QString text = MissingFilesMessage({"OPTIONS.OPT", "RADIUS.DAT"});
    EXPECT_TRUE(text.contains("OPTIONS.OPT, RADIUS.DAT")) << text.toStdString();
}

TEST(StartupSingleCopy, SecondLockInTheSameFolderFails) {
    QTemporaryDir folder;
    // Two objects in one process compete just as two programs would, so no second process is
    // needed here.
    SingleCopyLock first(folder.path()), second(folder.path());
    EXPECT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(first.TryLock()); // the holder keeps it
    EXPECT_TRUE(QFileInfo(folder.path() + "/Zenolith.lock").isFile());
}

TEST(StartupSingleCopy, LockEndsWithItsHolder) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/Zenolith.lock";
    {
        // The inner block ends the first lock's life, and its destructor must remove the file for
        // the checks below.
        SingleCopyLock first(folder.path());
        ASSERT_TRUE(first.TryLock());
        EXPECT_TRUE(lockedByPid(path, QCoreApplication::applicationPid()));
    }
    EXPECT_FALSE(QFileInfo::exists(path)); // removed by the holder that ended
    SingleCopyLock next(folder.path()), other(folder.path());
    EXPECT_TRUE(next.TryLock());
    EXPECT_FALSE(other.TryLock());
}

TEST(StartupSingleCopy, LockOfAnEndedCopyIsTakenOver) {
    QTemporaryDir folder;
    QProcess ended;
    // A short command that ends at once supplies a process number that was real and is no longer
    // running.
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted(5000));
    // Read before waitForFinished, because QProcess gives 0 once the process has ended.
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
    QFile f(folder.path() + "/Zenolith.lock");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lock's three lines are process number, program name and host name. The host must be this
    // machine, since a process number can be checked only where the process ran.
    f.write(QByteArray::number(pid) + "\nZenolith\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing writes the buffered text out, so that TryLock finds the complete file.
    f.close();
    SingleCopyLock lock(folder.path());
    EXPECT_TRUE(lock.TryLock());
}

// ---- The start-up with its windows ----

TEST_F(StartupRun, NoticeFirstThenTheMainAndEntryWindows) {
    // Begin stops with the notice on the screen. The main and entry windows already exist at this
    // point but stay hidden until Finish.
    ASSERT_TRUE(Begin());
    TITLE* notice = program->Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->windowTitle(), "Zenolith");
    EXPECT_EQ(notice->findChild<QLabel*>("lblVersion")->text(), "Version 1.34");
    EXPECT_EQ(notice->findChild<QLabel*>("lblHint")->text(),
              "For a listing of changes to the program, please see Revision History under HELP "
              "in the main Zenolith window.  Please review the many other categories under "
              "HELP, such as Hints and Shortcut Keys.");
    EXPECT_EQ(notice->cmdOK->text(), "Continue");
    EXPECT_TRUE(notice->cmdOK->isVisible());
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_FALSE(Main()->inputD()->isVisible());
    EXPECT_EQ(c.shell.NoticeDismissed, 0);
    // Before Continue: folders, options, dial list, caption prefix, wheel tables.
    for (const char* folder : {"ephems", "reports", "n_report"})
        EXPECT_TRUE(QFileInfo(app.path(folder)).isDir()) << folder;
    EXPECT_EQ(c.CaptionPrefix, kPrefix);
    EXPECT_GT(c.dial.DialPlanetCount, 0);
    // The fourth number of the test file, reached across a comma, a blank and a line end.
    EXPECT_EQ(c.wheel.CuspLabelPos[3], 40);
    EXPECT_EQ(c.wheel.RadiusByDegree[2], 216);
    EXPECT_TRUE(app.prompt.shown.empty());

    // Continue, pressed while the start-up waits.
    QTimer::singleShot(50, notice, [notice] { notice->cmdOK->click(); });
    // Runs the event loop until the notice is dismissed, which is what lets the 50 ms timer above
    // fire and press the button.
    program->WaitForNotice();
    EXPECT_EQ(c.shell.NoticeDismissed, 1);
    EXPECT_FALSE(notice->isVisible());
    program->Finish();

    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->inputD()->isVisible());
    EXPECT_TRUE(Main()->inputD1()->isVisible());
    ASSERT_NE(Main()->namesWindow(), nullptr);
    EXPECT_TRUE(Main()->namesWindow()->isVisible());
    // The context reaches the windows through these interfaces. The casts name the base class to
    // compare, as a base pointer can differ in address from the window's own.
    EXPECT_EQ(c.natalEntry, static_cast<EntryPort*>(Main()->inputD()));
    EXPECT_EQ(c.shellPort, static_cast<ShellPort*>(Main()));
    // Null means that no wait cursor was left behind by the start-up.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(c.shell.OrbFilePath, app.path("NATAL.ORB"));
    EXPECT_EQ(c.shell.SkipLockedReselect, 1);
    EXPECT_EQ(c.chart.PointNames[1], "SUN");
    EXPECT_EQ(c.text.DataFontName, "COURIER NEW");
    EXPECT_EQ(Ticked(), QStringList{"mnuHousePlacidus"});
    // The entry windows hold the present moment.
    EXPECT_EQ(Main()->inputD()->Text("txtYear"), "2026");
    EXPECT_EQ(Main()->inputD1()->Text("txtDiurnalMonth"), "3");
    // The chart menus come with the other menu commands; the bar holds at
    // least File and Houses with their entries.
    EXPECT_EQ(Main()->findChild<QMenu*>("mnuFile")->title(), "&File");
    EXPECT_EQ(Main()->findChild<QMenu*>("mnuHouseSystem")->title(), "Hou&ses");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(StartupRun, StartupWaitsForContinue) {
    int clicks = 0;
    // Startup blocks in its own loop, so the click has to come from a timer. The function sets
    // itself up again every 10 ms until the button shows and stops after one click. It is a
    // std::function because a lambda held in auto cannot name itself.
    std::function<void()> press = [&] {
        // The program's own loop of step 12 is running here.
        TITLE* notice = program->Notice();
        if (notice && notice->cmdOK->isVisible()) {
            ++clicks;
            notice->cmdOK->click();
        } else {
            QTimer::singleShot(10, press);
        }
    };
    QTimer::singleShot(10, press);
    ASSERT_TRUE(program->Startup(app.dir.path()));
    // This test does not go through the fixture's Begin, so the hook that keeps the exit inside
    // the test is set here.
    Main()->endProgram = [this] { ++ends; };
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->namesWindow()->isVisible());
}

TEST_F(StartupRun, ClosingTheNoticeByItsFrameContinues) {
    ASSERT_TRUE(Begin());
    program->Notice()->close();
    EXPECT_EQ(c.shell.NoticeDismissed, 1);
    program->WaitForNotice(); // returns at once
    program->Finish();
    EXPECT_TRUE(Main()->isVisible());
}

TEST_F(StartupRun, MissingDataFilesAreNamedInOneMessage) {
    for (const char* f : {"OPTIONS.OPT", "OPTIONS_90.OPT", "HCDATA.DAT", "RADIUS.DAT"})
        QFile::remove(app.path(f));
    StartAll();
    // Four files are gone, yet the user gets a single message that lists them all.
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    const auto& shown = app.prompt.shown[0];
    EXPECT_EQ(shown.title, "Warning!");
    EXPECT_EQ(shown.style, Prompt::Exclamation);
    EXPECT_EQ(program->MissingFiles(),
              QStringList({"OPTIONS.OPT", "OPTIONS_90.OPT", "HCDATA.DAT", "RADIUS.DAT"}));
    EXPECT_TRUE(shown.text.contains("OPTIONS.OPT, OPTIONS_90.OPT, HCDATA.DAT, RADIUS.DAT"))
        << shown.text.toStdString();
    // The start-up went on with empty tables.
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->inputD()->isVisible());
    EXPECT_EQ(c.dial.DialPlanetCount, 0);
    // With no options file the start option does not choose a system, and Placidus is ticked as
    // the default.
    EXPECT_EQ(Ticked(), QStringList{"mnuHousePlacidus"});
}

TEST_F(StartupRun, StartHouseOptionTicksExactlyOneHouseSystem) {
    const struct {
        float option;
        const char* item;
    } cases[] = {{0, "mnuHousePlacidus"},
                 {4, "mnuHouseCampanus"},
                 {7, "mnuHouseTopocentric"},
                 {8, "mnuHousePlacidus"},
                 {9, "mnuHousePlacidus"}};
    for (const auto& k : cases) {
        // The new App is built while the old one still exists, and the assignment then destroys
        // the old one. Begin comes after that, when the lock of the turn before has been released.
        program = std::make_unique<App>(c, runtime.path());
        ASSERT_TRUE(Begin());
        // Begin loads the options from the file, so a value set earlier would be overwritten;
        // Finish then ticks the item for the value set here.
        c.chart.OptionValues[kOptionStartHouseSystem] = k.option;
        program->Notice()->cmdOK->click();
        program->WaitForNotice();
        program->Finish();
        EXPECT_EQ(Ticked(), QStringList{k.item}) << k.option;
    }
}

TEST_F(StartupRun, TipOfTheDayOnlyWhenItsOptionIsNotZero) {
    for (float option : {0.0f, 1.0f}) {
        program = std::make_unique<App>(c, runtime.path());
        int tips = 0;
        ASSERT_TRUE(Begin());
        // Begin has tied this hook to the main window by now, so the counter must be put in after
        // it and before Finish.
        c.showTipWindow = [&] { ++tips; }; // in place of the main window's hook
        c.chart.OptionValues[kOptionTipAtStartup] = option;
        program->Notice()->cmdOK->click();
        program->Finish();
        EXPECT_EQ(tips, option != 0 ? 1 : 0) << option;
        // The lambda refers to the local tips, which ends with this turn, so the hook is cleared
        // before that.
        c.showTipWindow = nullptr;
    }
}

TEST_F(StartupRun, CaptionClock) {
    StartAll();
    EXPECT_EQ(Main()->Timer1->interval(), 1000);
    EXPECT_TRUE(Main()->Timer1->isActive());
    // Set after the start-up so that the caption does not depend on the format the start-up left
    // in place.
    c.chart.RegionalTimeFormat = 1;
    Main()->Timer1_Timer();
    EXPECT_EQ(Main()->windowTitle(), kPrefix + "05 Mar 2026     15:04:05");
    // The clock runs by itself: a later moment shows within about a second.
    c.now = [] { return QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1)); };
    // The timer fires once a second, so 1500 ms leaves half a second to spare. The clock function
    // is asked again at each tick, which is why replacing it is enough.
    EXPECT_TRUE(WaitFor([&] { return Main()->windowTitle().endsWith("00:00:01"); }, 1500));
    EXPECT_EQ(Main()->windowTitle(), kPrefix + "06 Mar 2026     00:00:01");
}

TEST_F(StartupRun, SecondCopyShowsTheMessageAndLeavesTheFirstRunning) {
    StartAll();
    TempApp other;
    // The second copy has its own program folder and context but shares the runtime folder. The
    // lock lives there, so it is refused although nothing else is shared.
    App second(other.c, runtime.path());
    EXPECT_FALSE(second.Startup(other.dir.path()));
    ASSERT_EQ(other.prompt.shown.size(), 1u);
    EXPECT_EQ(other.prompt.shown[0].text,
              "Zenolith is already running. For your protection you cannot have more than one "
              "copy of Zenolith running at a time.");
    EXPECT_EQ(other.prompt.shown[0].title, "WARNING!");
    EXPECT_EQ(other.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(second.MainWindow(), nullptr);
    EXPECT_EQ(second.Notice(), nullptr);
    // The first copy is untouched and still holds the lock.
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->inputD()->isVisible());
    EXPECT_EQ(c.shellPort, static_cast<ShellPort*>(Main()));
    // A third attempt on the same folder fails, which shows that the refused copy did not release
    // the first one's lock when it gave up.
    EXPECT_FALSE(SingleCopyLock(runtime.path()).TryLock());
    EXPECT_EQ(ends, 0);
}

// The real program as the first copy, a start-up in this process as the
// second; then the first copy is killed and its lock is taken over.
TEST(StartupProcess, RunningProgramIsLeftRunningAndItsDeadLockTakenOver) {
    const QString exe = QStringLiteral(ZEN_APP_DIR) + "/Zenolith";
    if (!QFileInfo(exe).isExecutable())
        GTEST_SKIP() << "the program is not built";
    QTemporaryDir runtime;
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process draws to no screen, and its lock goes to the temporary runtime folder,
    // away from a copy the user may be running.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QTemporaryDir data; // the program lays out its folder here, not in the user's
    // A folder set in the tester's own environment would be passed on to the child and could move
    // its files away from the data folder checked below.
    env.remove("ZENOLITH_FOLDER");
    env.insert("XDG_DATA_HOME", data.path());
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString lockPath = runtime.path() + "/Zenolith.lock";
    auto lockedByFirst = [&] { return lockedByPid(lockPath, first.processId()); };
    // waitForStarted says just that the process exists. The lock file with its number shows that
    // the start-up has got as far as taking the lock.
    ASSERT_TRUE(WaitFor(lockedByFirst, 10000));
    // It runs in the folder it laid out in the user's data folder.
    EXPECT_TRUE(QFile::exists(data.path() + "/zenolith/NAMES.FIL"));
    EXPECT_TRUE(QFileInfo(data.path() + "/zenolith/ephems/seas_18.se1").exists());

    TempApp second;
    App copy(second.c, runtime.path());
    EXPECT_FALSE(copy.Begin(second.dir.path()));
    ASSERT_EQ(second.prompt.shown.size(), 1u);
    EXPECT_EQ(second.prompt.shown[0].title, "WARNING!");
    // False here means that the first program did not end within 300 ms of the second being
    // refused.
    EXPECT_FALSE(first.waitForFinished(300));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A killed process cannot clean up, so its lock file stays behind. The next copy must see that
    // the holder is gone and take the lock over.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    TempApp third;
    App after(third.c, runtime.path());
    ASSERT_TRUE(after.Begin(third.dir.path()));
    after.MainWindow()->endProgram = [] {};
    EXPECT_TRUE(after.Notice()->isVisible());
    EXPECT_TRUE(lockedByPid(lockPath, QCoreApplication::applicationPid()));
}

// ---- The shut-down ----

TEST_F(StartupRun, ClosingTheMainWindowWritesTheSettings) {
    app.write("Zenolith.INI", "[Zenolith] - Do NOT change the order of these variables.\r\n"
                              "FontSize= 10\r\nZenolithTop= 1500\r\nZenolithLeft= 1500\r\n"
                              "ZenolithHeight= 900\r\nZenolithWidth= 9900\r\n");
    StartAll();
    // The file stores places in twips, 15 to a pixel here: 1500 gives 100, 9900 gives 660 and 900
    // gives 60.
    EXPECT_EQ(Main()->pos(), QPoint(100, 100));
    EXPECT_EQ(Main()->size(), QSize(660, 60));
    Main()->close();
    EXPECT_EQ(ends, 1);
    const QStringList lines = IniLines();
    ASSERT_EQ(lines.size(), 26) << lines.join("|").toStdString(); // 25 lines and the last CR LF
    EXPECT_EQ(lines[0], kIniFirstLine);
    // The file above had no FontBold or FontItalic entry; they are written as 0, and the window's
    // place comes back in the same twips that were read.
    EXPECT_EQ(lines.mid(1, 7),
              QStringList({"FontSize= 10", "FontBold= 0", "FontItalic= 0", "ZenolithTop= 1500",
                           "ZenolithLeft= 1500", "ZenolithHeight= 900", "ZenolithWidth= 9900"}));
    EXPECT_EQ(lines[12], "DataFile=" + app.path("NAMES.FIL"));
    EXPECT_TRUE(lines[14].startsWith("StartScale= ")) << lines[14].toStdString();
    EXPECT_EQ(lines[24], "wheelsWidth= 12000");
    EXPECT_EQ(lines[25], "");
    // Closing the main window also leaves no glyph font registered.
    EXPECT_EQ(Main()->Fonts().Count(), 0);
}

TEST_F(StartupRun, FileExitWithF12DoesTheSameAndTheWindowPlaceIsKept) {
    StartAll();
    QAction* exit = Main()->findChild<QAction*>("mnuFileExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "E&xit");
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::Key_F12));
    Main()->move(40, 30);
    exit->trigger();
    EXPECT_EQ(ends, 1);
    const QStringList lines = IniLines();
    // Pixels go back to twips at 15 each: top 30 gives 450 and left 40 gives 600. The size was not
    // changed, so it is the start size, 724 by 45 pixels.
    EXPECT_EQ(lines.mid(4, 4), QStringList({"ZenolithTop= 450", "ZenolithLeft= 600",
                                            "ZenolithHeight= 675", "ZenolithWidth= 10860"}));
    // Closing afterwards does not run the shut-down again.
    Main()->close();
    EXPECT_EQ(ends, 1);
}

TEST_F(StartupRun, SettingsThatCannotBeWrittenAreToldAndTheProgramStillEnds) {
    StartAll();
    QDir(app.dir.path()).mkdir("Zenolith.INI"); // a folder stands where the file goes
    Main()->close();
    // The failed write gives one message and does not stop the exit: endProgram is still called
    // once.
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_TRUE(app.prompt.shown[0].text.contains("settings"))
        << app.prompt.shown[0].text.toStdString();
    EXPECT_EQ(ends, 1);
}

// Registered when the first picture window is made, not at start-up (a font
// registered makes the font system match every font again).
TEST_F(StartupRun, GlyphFontsAreRegisteredWhileTheProgramRuns) {
    const QString source = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!QFileInfo(source).isFile())
        GTEST_SKIP() << "no font file to stand in for the glyph font";
    // Any real font will do under the glyph font's file name. As just one of the two files is
    // there, the count reaches 1 and not 2.
    QFile::copy(source, app.path("quorvexa.ttf")); // quorvexd.ttf is missing
    StartAll();
    EXPECT_EQ(Main()->Fonts().Count(), 0);
    QAction* kirrovan = Main()->findChild<QAction*>("mnuWheelsKirrovan");
    ASSERT_NE(kirrovan, nullptr);
    // The second round shows that opening the window again does not register the font a second
    // time.
    for (int k = 0; k < 2; ++k) {
        kirrovan->trigger();
        EXPECT_EQ(Main()->Fonts().Count(), 1) << k;
    }
    EXPECT_TRUE(Main()->Fonts().Families().contains("DejaVu Sans"));
    Main()->close();
    // Fonts are registered for the whole application, so the exit has to take them out again.
    EXPECT_EQ(Main()->Fonts().Count(), 0);
}

TEST_F(StartupRun, HouseMenuCaptionsAndShortcuts) {
    StartAll();
    const char* captions[] = {"&Placidus", "&Regiomontanus", "&Koch",       "&Campanus",
                              "P&orphyry", "Alca&bitus",     "&Topocentric"};
    for (int k = 0; k < 7; ++k) {
        auto* item = Main()->findChild<QAction*>(kHouseItems[k]);
        ASSERT_NE(item, nullptr) << kHouseItems[k];
        EXPECT_EQ(item->text(), captions[k]);
        // Qt numbers the function keys one after another, so adding k to F1 gives the key: Koch,
        // at index 2, has Shift+F3.
        EXPECT_EQ(item->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_F1 + k)));
        EXPECT_TRUE(item->isCheckable());
    }
}

// A house command right after the start-up: only its item is ticked, the
// chart driver reads it, and the entry windows give way to the data window.
TEST_F(StartupRun, HouseCommandTicksItsItemAndComputesWithIt) {
    // Computing a chart needs the ephemeris files. The link is made before the start-up, which
    // leaves an existing folder of that name as it is.
    QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", app.path("ephems"));
    for (const char* f : {"NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"})
        QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/" + f, app.path(f));
    StartAll();
    // Koch is chosen twice because Qt unticks a ticked checkable action when it is triggered
    // outside an exclusive group; the item must still be ticked afterwards.
    for (const char* item : {"mnuHouseKoch", "mnuHouseKoch", "mnuHousePlacidus"}) {
        Main()->findChild<QAction*>(item)->trigger();
        EXPECT_EQ(Ticked(), QStringList{item});
    }
    ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
    // The letter belongs to the last command, Placidus, so each command sets the system again and
    // does not keep Koch.
    EXPECT_EQ(c.chart.HouseSystemLetter, "P");
    EXPECT_FALSE(Main()->inputD()->isVisible());
    EXPECT_FALSE(Main()->inputD1()->isVisible());
    EXPECT_TRUE(Main()->namesWindow() == nullptr || !Main()->namesWindow()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- The program as a user meets it ----

TEST_F(StartupRun, DoubleClickedNameIsComputedAndTheSettingsComeBackNextStart) {
    QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", app.path("ephems"));
    for (const char* f : {"NAT2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"})
        QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/" + f, app.path(f));
    StartAll();
    Names* names = Main()->namesWindow();
    ASSERT_NE(names, nullptr);
    auto* list = names->findChild<NamesListView*>("NamesOnFile");
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems("John F. Kennedy", Qt::MatchExactly);
    // An exact match must be unique, since the double click below acts on the list's current item.
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    names->NamesOnFile_DblClick();
    ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
    // 29 May 1917 3.00 P.M. zone 5 = 20:00 UT, 71.07 West 42.20 North:
    // swetest -edir/usr/share/libswe/ephe -b29.5.1917 -ut20:00 -p0 -fPlsd -head
    //   Sun 67.8435419 0.9586994 21.6273672   (-fPZ: 7 ge 50'36.7507)
    EXPECT_NEAR(c.chart.NatalLon[kSun], 67.8435419, 1e-6);
    auto* rich = Main()->outputD1()->findChild<QPlainTextEdit*>("RichText1");
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(Main()->outputD1()->isVisible());
    const QString shown = rich->toPlainText();
    EXPECT_TRUE(shown.contains("John F. Kennedy")) << shown.toStdString();
    // 67.8435419 degrees is two signs of 30 and 7.8435419 in the third, Gemini. The fraction times
    // 60 is 50.6125 minutes, and 0.6125 times 60 is 36.75 seconds, which is cut to 36 and not
    // rounded.
    EXPECT_TRUE(shown.contains("07 GEM 50m 36s   SUN")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("NATAL PLANET ASPECTS TO NATAL PLANETS"));
    EXPECT_FALSE(Main()->inputD()->isVisible());

    // Changed settings survive the exit and the next start.
    c.text.DataFontSize = 11.5;
    c.shell.AtlasDir = "/opt/atlas/";
    c.wheel.ChartStyle = 1;
    Main()->close();
    ASSERT_EQ(ends, 1);
    // Kept for the last check, because the second program writes over the same file.
    const QStringList written = IniLines();
    program.reset();

    // A fresh context with just its folder and prompt set, so what it holds later must have come
    // from the settings file and the start-up.
    Context next;
    next.AppPath = app.dir.path();
    test::RecordingPrompt prompt;
    next.prompt = &prompt;
    QTemporaryDir runtime2;
    App again(next, runtime2.path());
    ASSERT_TRUE(again.Begin(app.dir.path()));
    again.MainWindow()->endProgram = [] {};
    again.Notice()->cmdOK->click();
    again.WaitForNotice();
    again.Finish();
    EXPECT_DOUBLE_EQ(next.text.DataFontSize, 11.5);
    EXPECT_EQ(next.shell.AtlasDir, "/opt/atlas/");
    EXPECT_EQ(next.wheel.ChartStyle, 1);
    EXPECT_EQ(next.shell.NamesFilePath, app.path("NAMES.FIL"));
    again.MainWindow()->close();
    // Nothing was changed in the second run, so its exit must write the same lines. A value that
    // lost precision or changed form on the way in or out would show here.
    EXPECT_EQ(QString::fromLatin1(app.read("Zenolith.INI")).split("\r\n"), written);
}
