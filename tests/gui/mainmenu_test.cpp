// The main window's menu: every entry with its caption, shortcut and name in
// its place; the chart menus hidden (shortcuts included) until a computation;
// each listing writes its page into the data window; the help entries list
// their files; the editors, About, the new names file and the tip of the day
// open; the commands of windows the program does not have yet do nothing;
// the Input command with its "Now" refill; the house-system change.

#include "shell/Zenolith.h"

#include "chart/databuffer.h"
#include "chart/ephemeris.h"
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "chart_windows.h"
#include "fixture.h"
#include "main_window.h"
#include "platform/GuiSetup.h"
#include "platform/files.h"
#include "program_folder.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/Names.h"
#include "shell/editors.h"
#include "shell/menucommands.h"
#include "shell/startup.h"
#include "textout/OutputD1.h"
#include "textout/datasave.h"
#include "textout/interpretation.h"
#include "textout/reportstore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// Delivers a key as the window system does, so that shortcuts are matched.
using namespace zen;
using zen::test::PrepareProgramFolder;
using zen::test::ShowMainWithTestNatal;
using zen::test::TempApp;

namespace {

// Gives each test a main window on a fresh program folder with birth data entered but nothing
// computed; tests that need a chart call compute() first. c refers into app, so app has to stay
// declared before it and outlive the windows.
struct MainMenu : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    std::unique_ptr<Zenolith> main;
    std::vector<std::unique_ptr<QWidget>> others; // stand-ins for other windows

    void SetUp() override {
        PrepareProgramFolder(app);
        if (HasFatalFailure())
            return;
        // The clock is fixed before the main window is made, so whatever reads the time during
        // start-up sees 21 Dec 2026, 15:07. The second person's data line is later expected to
        // contain 2026.
        c.now = [] { return QDateTime(QDate(2026, 12, 21), QTime(15, 7)); };
        main = ShowMainWithTestNatal(c, "Road Test");
    }
    void TearDown() override {
        others.clear();
        main.reset();
    }

    // Computes by pressing the natal window's OK, as a user would. If the input is refused, the
    // ASSERT leaves compute() alone and the calling test goes on, with the prompts' texts in the
    // failure message.
    void compute() {
        main->inputD()->PressOK();
        ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
    }
    // Finds a menu entry by object name. An unknown name is noted as a failure and null is
    // returned, which run() then skips.
    QAction* entry(const char* name) const {
        QAction* a = main->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QMenu* menu(const char* name) const {
        return main->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
    }
    // Triggers the action directly, without opening its menu. aboutToShow is therefore not
    // emitted, and tests that depend on captions refreshed by it emit the signal themselves.
    void run(const char* name) {
        if (QAction* a = entry(name))
            a->trigger();
    }
    // Latin-1 maps each byte to one character and leaves the line ends alone, so pages are
    // compared and split with "\r\n".
    QString page() const { return QString::fromLatin1(app.read("reports/LASTPAGE.TXT")); }
    // QTextEdit returns its lines separated by a single "\n", unlike the page file, so the two
    // cannot be compared as whole strings.
    QString shown() const { return main->outputD1()->RichText1->toPlainText(); }
    // A visible top-level window of that name, standing in for a window of
    // another part of the program.
    QWidget* standIn(const char* name) {
        others.push_back(std::make_unique<QWidget>());
        QWidget* w = others.back().get();
        // The name is in place before the window is listed and shown, because it is what tells one
        // window from another here.
        w->setObjectName(QString::fromLatin1(name));
        c.windows.Add(w); // a window of this context
        w->show();
        return w;
    }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        zen::test::PressKey(main.get(), key, mods);
    }
    // topLevelWidgets has no fixed order, so the names are sorted to let two snapshots be
    // compared. Duplicates are kept: counting a name tells how many such windows are open.
    QStringList visibleWindows() const {
        QStringList l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                l << w->objectName();
        l.sort();
        return l;
    }
};

// A menu as rows of name, caption ("-" for a separator) and shortcut; the
// items of a sub-menu follow it, their names indented by two blanks.
QList<QStringList> Describe(const QMenu* m, const QString& indent = QString()) {
    // Walks the actions in menu order and calls itself for a sub-menu, so the children's rows come
    // right after their parent: "mnuHelpZenolith" is followed by "  mnuMainMenuHelp". Another
    // level down would be indented by four blanks.
    QList<QStringList> rows;
    for (QAction* a : m->actions()) {
        const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
        // An action without a shortcut gives an empty string, which is the "" in the expected
        // tables.
        rows << QStringList{indent + a->objectName(), caption, a->shortcut().toString()};
        if (a->menu())
            rows << Describe(a->menu(), indent + QStringLiteral("  "));
    }
    return rows;
}

} // namespace

TEST_F(MainMenu, MenuBarEntriesInOrder) {
    const std::pair<const char*, const char*> bar[] = {
        {"mnuFile", "&File"},
        {"mnuInputData", "&Input"},
        {"mnuHouseSystem", "Hou&ses"},
        {"mnuData", "&Data"},
        {"mnuWheels", "&Wheels"},
        {"mnuDataMeanings", "&Meanings"},
        {"mnuKeywords", "&Keywords"},
        {"mnuReport", "&Reports"},
        {"mnuOptionOptionSettings", "&Option Settings"},
        {"mnuOptionPlanetaryOptionSettings", "Planetary Option Settings"},
        {"mnuHeader", "H&eader"},
        {"mnuHelp", "&Help"},
    };
    // actions() includes hidden entries, so all twelve are present even though four are not shown
    // before a computation.
    const QList<QAction*> actions = main->menuBar()->actions();
    // Stops on a wrong count, since the loop uses the same index for both lists.
    ASSERT_EQ(actions.size(), int(std::size(bar)));
    for (int k = 0; k < actions.size(); ++k) {
        EXPECT_EQ(actions[k]->objectName(), bar[k].first);
        EXPECT_EQ(actions[k]->text(), bar[k].second);
    }
}

TEST_F(MainMenu, CaptionsShortcutsAndNamesOfEveryItem) {
    // The expected shortcuts pass through the same QKeySequence::toString as those in Describe, so
    // the comparison does not depend on how Qt spells a key.
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k).toString(); };
    const auto shift = [](Qt::Key k) { return QKeySequence(Qt::SHIFT | k).toString(); };
    const auto key = [](Qt::Key k) { return QKeySequence(k).toString(); };
    // Each row is name, caption and shortcut, in the form Describe produces. The menus have not
    // been opened yet, so these are the captions from the start-up.
    const std::pair<const char*, QList<QStringList>> menus[] = {
        {"mnuFile",
         {{"mnuFileNewFil", "&Make new .FIL file", ""},
          {"mnuFileExit", "E&xit", key(Qt::Key_F12)}}},
        {"mnuHouseSystem",
         {{"mnuHousePlacidus", "&Placidus", shift(Qt::Key_F1)},
          {"mnuHouseRegiomontanus", "&Regiomontanus", shift(Qt::Key_F2)},
          {"mnuHouseKoch", "&Koch", shift(Qt::Key_F3)},
          {"mnuHouseCampanus", "&Campanus", shift(Qt::Key_F4)},
          {"mnuHousePorphyry", "P&orphyry", shift(Qt::Key_F5)},
          {"mnuHouseAlcabitus", "Alca&bitus", shift(Qt::Key_F6)},
          {"mnuHouseTopocentric", "&Topocentric", shift(Qt::Key_F7)}}},
        {"mnuData",
         {{"mnuDataNatalData", "&Natal Data", key(Qt::Key_F2)},
          {"mnuDataNatalAspects", "Natal &Aspects", key(Qt::Key_F3)},
          {"mnuDataCosmicState", "Cosmic State", key(Qt::Key_F4)},
          {"mnuSplit62", "-", ""},
          {"mnuDataTransitData", "T&ransit Data", key(Qt::Key_F5)},
          {"mnuDataTransitsAspectstoNatal", "Transit A&spects to Natal", key(Qt::Key_F6)},
          {"mnuDataTransitAspectsToTransits", "Transit Aspects to &Transits", key(Qt::Key_F7)},
          {"mnuDataTransitInterps", "Transit &Interpretations", ctrl(Qt::Key_F5)}}},
        {"mnuWheels",
         {{"mnuWheelsSingleNatal", "&Natal", key(Qt::Key_F9)},
          {"mnuWheelsSingleTransits", "&Transits", key(Qt::Key_F8)},
          {"mnuWheelsDualNatTran", "Transits &vs Natal", key(Qt::Key_F11)},
          {"mnuWheelsKirrovan", "Kirrovan", ctrl(Qt::Key_A)},
          {"mnuSplit714", "-", ""},
          {"mnuWheels_90_natal", "90d wheel - natal", ctrl(Qt::Key_F7)},
          {"mnuWheels_90_natal_transit", "90d wheel - natal vs transit", ctrl(Qt::Key_F8)}}},
        {"mnuDataMeanings", {{"mnuDataMeaningsNatal", "&Natal", ctrl(Qt::Key_F6)}}},
        {"mnuKeywords",
         {{"mnuKeywordsGeneral", "&General", ctrl(Qt::Key_F1)},
          {"mnuKeywordsSystem", "&Keyword System", ctrl(Qt::Key_F2)}}},
        {"mnuReport",
         {{"mnuReportNatal", "&Natal Report", ctrl(Qt::Key_F3)},
          {"mnuReportTransit", "&Transit Report", ctrl(Qt::Key_F4)}}},
        {"mnuHelp",
         {{"mnuHelpTipoftheDay", "Tip of the Day", ctrl(Qt::Key_T)},
          {"mnuHelpZenolith", "&Zenolith Window", ""},
          {"  mnuMainMenuHelp", "&Zenolith Main Menu", key(Qt::Key_F1)},
          {"  mnuDataNatalTransitsHelp", "DATA - &Transits/2nd Person", ""},
          {"mnuPhilosophyHelp", "&Philosophy", ""},
          {"mnuSplit0", "-", ""},
          {"mnuHelpInputD", "Natal &Input Data Window", ""},
          {"mnuHelpInputD1", "&Diurnal Input Data Window", ""},
          {"mnuHelpNames", "&Names Window", ""},
          {"mnuHelpCities", "Cities &Window", ""},
          {"mnuHelpOptions", "&Options Window", ""},
          {"mnuHelpOutputD1", "Da&ta Window", ""},
          {"mnuHelpWheels", "&Chartwheels Window", ""},
          {"mnuHelpNameedit", "&Edit A Name File Window", ""},
          {"mnuHelpLongLat", "Edit A Cit&y File Window", ""},
          {"mnuHelpSelect", "&Select A File Window", ""},
          {"mnuHelpPrntfile", "&File To Print  Window", ""},
          {"mnuSplit1", "-", ""},
          {"mnuHelpHints", "&Hints", ""},
          {"  mnuHintsHow", "&How Do I...?", ctrl(Qt::Key_H)},
          {"  mnuHintsReadingList", "&Reading List", ctrl(Qt::Key_R)},
          {"  mnuHintsTips", "&Tips", ""},
          {"mnuShortcutKeys", "Shortcut &Keys", ""},
          {"mnuHelpLicense", "&License Agreement", ""},
          {"mnuSplit2", "-", ""},
          {"mnuHelpTransitInterpretations", "Transit Interpretations", ""},
          {"mnuHelpRevisions", "Re&vision History", ""},
          {"mnuHelpAbout", "Abo&ut", ""}}},
    };
    for (const auto& [name, rows] : menus) {
        const QMenu* m = menu(name);
        ASSERT_NE(m, nullptr) << name;
        // Comparing whole lists also catches an entry that is extra, absent or out of order, and a
        // separator that has moved.
        EXPECT_EQ(Describe(m), rows) << name;
    }
}

TEST_F(MainMenu, ChartMenusAndTheirShortcutsComeWithTheFirstComputation) {
    // These four depend on a computed chart. The other eight titles are usable from the start.
    const char* chartMenus[] = {"mnuInputData", "mnuData", "mnuWheels", "mnuReport"};
    for (const char* name : chartMenus)
        EXPECT_FALSE(entry(name)->isVisible()) << name;
    for (const char* name :
         {"mnuFile", "mnuHouseSystem", "mnuDataMeanings", "mnuKeywords", "mnuOptionOptionSettings",
          "mnuOptionPlanetaryOptionSettings", "mnuHeader", "mnuHelp"})
        EXPECT_TRUE(entry(name)->isVisible()) << name;
    // F2 (Natal Data) and F5 (Transit Data) do nothing while Data is hidden.
    press(Qt::Key_F2);
    press(Qt::Key_F5);
    // Checks both ends of a listing: no lines collected in the context and no page written to
    // disk.
    EXPECT_EQ(c.chart.DataLineCount, 0);
    EXPECT_FALSE(QFile::exists(app.path("reports/LASTPAGE.TXT")));

    compute();
    for (const char* name : chartMenus)
        EXPECT_TRUE(entry(name)->isVisible()) << name;
    // The same keys that were dead before now work. Each listing replaces the page, so page() has
    // to be read after each key and before the next.
    press(Qt::Key_F5);
    EXPECT_TRUE(page().contains("  TRANSIT POSITIONS")) << page().toStdString();
    press(Qt::Key_F2);
    EXPECT_TRUE(page().contains("  HOUSE CUSPS - Placidus")) << page().toStdString();
    // The menus stay while new input is edited after Input.
    run("mnuInputData");
    for (const char* name : chartMenus)
        EXPECT_TRUE(entry(name)->isVisible()) << name;
}

// Every title stands on the bar inside the window, none behind the bar's
// extension button: before the first computation, after it (twelve titles)
// and after the second-person captions change.
TEST_F(MainMenu, EveryMenuTitleStaysVisible) {
    // Checks the bar as it is laid out now and returns the number of visible titles, so each
    // caller can also assert how many there should be.
    auto expectAllShown = [this](const char* when) {
        // Lets pending layout work finish; the geometry read below could otherwise be that of an
        // earlier state.
        QCoreApplication::processEvents();
        QMenuBar* bar = main->menuBar();
        const QRect inside = main->rect();
        EXPECT_TRUE(inside.contains(bar->geometry())) << when;
        int shown = 0;
        for (QAction* a : bar->actions()) {
            // Hidden titles have no place on the bar and would fail the geometry check.
            if (!a->isVisible())
                continue;
            ++shown;
            // actionGeometry is in the bar's own coordinates, hence the comparison with
            // bar->rect() and not with its place in the window.
            const QRect r = bar->actionGeometry(a);
            EXPECT_TRUE(r.isValid() && bar->rect().contains(r))
                << when << " " << a->objectName().toStdString();
        }
        // Qt's menu bar moves titles that do not fit behind this button. It may not exist at all,
        // and then nothing has been moved.
        const auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible()) << when;
        return shown;
    };
    // Twelve titles less the four that wait for a computation.
    EXPECT_EQ(expectAllShown("before"), 8);
    compute();
    EXPECT_EQ(expectAllShown("after"), 12);
    main->inputD1()->SetCheck(QStringLiteral("chk2ndPerson"), true);
    // The second-person captions are put in when the menu is about to open, so the signal is
    // emitted in place of opening it. The new texts may be wider, which is why the bar is measured
    // again.
    emit menu("mnuData")->aboutToShow();
    emit menu("mnuWheels")->aboutToShow();
    EXPECT_EQ(expectAllShown("2nd person"), 12);
    // Nor can the window be made narrower than its titles.
    main->resize(200, main->height());
    // The request for 200 pixels must be held back by the window's minimum width; if it took
    // effect, titles would be cut off or moved to the extension button.
    EXPECT_EQ(expectAllShown("narrowed"), 12);
}

// Each listing: a line that only it writes, on the page file and in the
// data window.
TEST_F(MainMenu, EachListingWritesItsPageIntoTheDataWindow) {
    compute();
    // The Sun's seconds are cut, not rounded: the .1438363 of a degree is 8.630 minutes, and the
    // .630 of a minute is 37.8 seconds, listed as 37s.
    const struct {
        const char* item;
        const char* line;
    } cases[] = {
        // swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -p0 -fPl -head
        //   Sun 290.1438363 -> 20 Capricorn 08' 37"
        {"mnuDataNatalData", "20 CPR 08m 37s   SUN"},
        {"mnuDataNatalAspects", "NATAL PLANET ASPECTS TO NATAL PLANETS"},
        {"mnuDataCosmicState", "  Planet    Sign      Exlt."},
        {"mnuDataTransitData", "  TRANSIT POSITIONS"},
        {"mnuDataTransitsAspectstoNatal", "TRANSITING PLANET ASPECTS TO NATAL PLANETS"},
        {"mnuDataTransitAspectsToTransits", "TRANSITING PLANET ASPECTS TO TRANSITING PLANETS"},
    };
    for (const auto& k : cases) {
        // Unloading the data window before each item means that this item has to load it, fill it
        // and show it again.
        main->outputD1()->Unload();
        run(k.item);
        // The page file and the window are checked apart, as a listing could reach one and not the
        // other.
        EXPECT_TRUE(page().contains(k.line)) << k.item << "\n" << page().toStdString();
        EXPECT_TRUE(shown().contains(k.line)) << k.item;
        EXPECT_TRUE(main->outputD1()->isVisible()) << k.item;
    }
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();
}

TEST_F(MainMenu, ListingsCopyTheirChartIntoTheWorkingSet) {
    compute();
    // The transit listing runs first and the natal one second, so each has to overwrite working
    // cells that held a different chart.
    run("mnuDataTransitAspectsToTransits");
    EXPECT_EQ(c.chart.WorkLon, c.chart.TransitLon);
    EXPECT_EQ(c.chart.WorkDecl, c.chart.TransitDecl);
    run("mnuDataNatalAspects");
    EXPECT_EQ(c.chart.WorkLon, c.chart.NatalLon);
    EXPECT_EQ(c.chart.WorkDecl, c.chart.NatalDecl);
}

TEST_F(MainMenu, SecondPersonListingsAndCaptions) {
    compute();
    main->inputD1()->SetCheck(QStringLiteral("chk2ndPerson"), true);
    // Ticking the box does not change the captions at once as far as these checks go; they are
    // read after each menu's aboutToShow.
    emit menu("mnuData")->aboutToShow();
    emit menu("mnuWheels")->aboutToShow();
    EXPECT_EQ(entry("mnuDataTransitData")->text(), "&Natal Data - 2nd person");
    EXPECT_EQ(entry("mnuDataTransitsAspectstoNatal")->text(), "&Interchart Aspects");
    EXPECT_EQ(entry("mnuDataTransitAspectsToTransits")->text(), "Natal &Aspects - 2nd person");
    EXPECT_EQ(entry("mnuWheelsSingleTransits")->text(), "2nd &Person");
    EXPECT_EQ(entry("mnuWheelsDualNatTran")->text(), "2nd &Person Natal vs Natal");

    run("mnuDataTransitData");
    EXPECT_TRUE(page().contains("  2nd Person's NATAL POSITIONS")) << page().toStdString();

    run("mnuDataTransitsAspectstoNatal");
    // The title takes two lines here, so the "\r\n" in the expected text is part of the check.
    EXPECT_TRUE(page().contains("\r\n\r\n  Road Test's NATAL PLANET ASPECTS TO\r\n"
                                "  2nd Person's NATAL PLANETS\r\n"))
        << page().toStdString();
    EXPECT_TRUE(page().contains("  (Dn = Road Test, Across = 2nd Person)")) << page().toStdString();

    run("mnuDataTransitAspectsToTransits");
    // The page opens with a blank line, so the split gives "" first, then the name, the chart's
    // data and another blank.
    const QStringList lines = page().split("\r\n");
    // Guards the fixed indexes below.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  2nd Person");
    EXPECT_TRUE(lines[2].contains("2026")) << lines[2].toStdString(); // the second chart's data
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(page().contains("NATAL PLANET ASPECTS TO NATAL PLANETS"));
    // The transit heading must be replaced by the natal one, not printed beside it.
    EXPECT_FALSE(page().contains("TRANSITING PLANET"));
    // The second person's chart occupies the transit cells, so its listing copies those into the
    // working set.
    EXPECT_EQ(c.chart.WorkLon, c.chart.TransitLon);

    // Unticked again: the captions follow.
    main->inputD1()->SetCheck(QStringLiteral("chk2ndPerson"), false);
    emit menu("mnuData")->aboutToShow();
    // The refreshed captions are not the start-up ones: the mnemonic now sits on the D, where the
    // table of captions above has "T&ransit Data". The next caption and the transit wheel against
    // the natal one differ in the same way.
    EXPECT_EQ(entry("mnuDataTransitData")->text(), "Transit &Data");
    EXPECT_EQ(entry("mnuDataTransitsAspectstoNatal")->text(), "Transit &Aspects to Natal");
    emit menu("mnuWheels")->aboutToShow();
    EXPECT_EQ(entry("mnuWheelsSingleTransits")->text(), "&Transits");
    EXPECT_EQ(entry("mnuWheelsDualNatTran")->text(), "&Transits vs Natal");
}

TEST_F(MainMenu, TransitInterpretationsUnderTheHourglass) {
    compute();
    bool hourglass = false;
    // Stands in for the day's listing. It notes whether a wait cursor is set while it runs, writes
    // one line through the usual buffer and moves the day on by one.
    c.listTransitInterpsDay = [&](ChartContext& cx) {
        hourglass = QApplication::overrideCursor() != nullptr;
        cx.chart.OutLine = QStringLiteral("  THE DAY'S INTERPRETATIONS");
        AddDataLine(cx);
        cx.chart.TransitDayNumber += 1;
    };
    // Read after the computation, which may set the day itself.
    const double day = c.chart.TransitDayNumber;
    run("mnuDataTransitInterps");
    EXPECT_TRUE(hourglass);
    // The cursor must be restored afterwards; an override left in place would cover the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The line, the page's closing blank and the buffer's empty spare line.
    EXPECT_EQ(page(), "  THE DAY'S INTERPRETATIONS\r\n\r\n\r\n");
    EXPECT_TRUE(shown().contains("THE DAY'S INTERPRETATIONS"));
    // An increase of exactly 1 shows that the listing ran once and that its change to the day was
    // kept.
    EXPECT_EQ(c.chart.TransitDayNumber, day + 1);
    // The callback holds a reference to the local hourglass, so it is removed before that variable
    // goes out of scope while the context lives on.
    c.listTransitInterpsDay = nullptr;
}

TEST_F(MainMenu, HelpEntriesListTheirFiles) {
    const std::pair<const char*, const char*> cases[] = {
        {"mnuMainMenuHelp", "Zenolith.HLP"},  {"mnuDataNatalTransitsHelp", "TRANSITS.HLP"},
        {"mnuPhilosophyHelp", "PHILO.HLP"},   {"mnuHelpInputD", "INPUTD.HLP"},
        {"mnuHelpInputD1", "INPUTD1.HLP"},    {"mnuHelpNames", "NAMES.HLP"},
        {"mnuHelpCities", "GEOGRAPH.HLP"},    {"mnuHelpOptions", "OPTIONS.HLP"},
        {"mnuHelpOutputD1", "OUTPUTD1.HLP"},  {"mnuHelpWheels", "WHEELS.HLP"},
        {"mnuHelpNameedit", "NAMEEDIT.HLP"},  {"mnuHelpLongLat", "LONGLAT.HLP"},
        {"mnuHelpSelect", "SELECT.HLP"},      {"mnuHelpPrntfile", "PRNTFILE.HLP"},
        {"mnuHintsHow", "HOW_DO_I.HLP"},      {"mnuHintsReadingList", "READING.HLP"},
        {"mnuHintsTips", "TIPS.HLP"},         {"mnuShortcutKeys", "SHORTCUT.HLP"},
        {"mnuHelpLicense", "LICENSE.HLP"},    {"mnuHelpTransitInterpretations", "TRANSIT.INX"},
        {"mnuHelpRevisions", "REVISION.HLP"},
    };
    for (const auto& [item, file] : cases) {
        run(item);
        // The file name is kept with a leading backslash, so "TIPS.HLP" is stored as "\TIPS.HLP".
        EXPECT_EQ(c.shell.HelpFileName, QStringLiteral("\\") + file) << item;
        QStringList text;
        // The expected page is built from the file in the prepared folder, so the test follows
        // whatever text the file holds. An unreadable file stops the test.
        ASSERT_TRUE(ReadTextLines(app.path(file), text)) << file;
        // The file's lines, the viewer's blank line, the page's closing blank
        // and the buffer's empty spare line.
        EXPECT_TRUE(page() == text.join("\r\n") + "\r\n\r\n\r\n\r\n") << item;
        EXPECT_TRUE(main->outputD1()->isVisible());
    }
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();
}

TEST_F(MainMenu, WindowCommandsOpenTheirWindows) {
    const std::pair<const char*, const char*> cases[] = {
        {"mnuOptionOptionSettings", "Options"},
        {"mnuHeader", "P_Name"},
        {"mnuHelpAbout", "About"},
    };
    // Nothing closes the windows between turns, so each turn asks whether its window is among
    // those open and not whether it is the only one.
    for (const auto& [item, window] : cases) {
        run(item);
        EXPECT_TRUE(visibleWindows().contains(window)) << item;
    }
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();

    int tips = 0;
    // The callback counts instead of opening a window. It refers to the local counter and is
    // therefore cleared after use.
    c.showTipWindow = [&] { ++tips; };
    run("mnuHelpTipoftheDay");
    EXPECT_EQ(tips, 1);
    c.showTipWindow = nullptr;

    // Answers the save dialog as if the user had chosen MINE.FIL, after checking that NEW.FIL was
    // the name proposed.
    c.newNamesFileDialog = [&](const SaveDialogSetup& s) {
        EXPECT_EQ(s.fileName, "NEW.FIL");
        return app.path("MINE.FIL");
    };
    run("mnuFileNewFil");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(app.path("MINE.FIL"), lines));
    // A new names file is not empty: it starts with exactly one line.
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(MainMenu, EditorCommandsTellWhenTheirFileIsMissing) {
    const struct {
        const char* item;
        const char* file;
        const char* message;
    } cases[] = {
        {"mnuHeader", "PERSONAL.NAM", "PERSONAL.NAM file Not Found"},
        {"mnuOptionOptionSettings", "OPTIONS.OPT", "File Not Found"},
        {"mnuOptionPlanetaryOptionSettings", "OPTIONS_90.OPT", "File Not Found"},
    };
    for (const auto& k : cases) {
        // The file has to exist and be removed; if it had not been there to begin with, the test
        // would prove nothing about its loss.
        ASSERT_TRUE(QFile::remove(app.path(k.file)));
        // Taken before the command, so the comparison at the end shows that no editor window
        // opened beside the warning.
        const QStringList before = visibleWindows();
        // Each turn must give one message of its own, so the record starts empty.
        app.prompt.shown.clear();
        run(k.item);
        ASSERT_EQ(app.prompt.shown.size(), 1u) << k.item;
        EXPECT_EQ(app.prompt.shown[0].text, k.message);
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
        EXPECT_EQ(visibleWindows(), before) << k.item;
    }
}

// Planetary Option Settings shows the planet-list editor, modeless, with the
// list file's text; a second use brings the same editor forward.
TEST_F(MainMenu, PlanetaryOptionSettingsOpensThePlanetListEditor) {
    // Written with "\r\n" line ends and known content, to be compared with the editor's text
    // below.
    app.write("OPTIONS_90.OPT", "0 Sun\r\n1 Moon\r\n");
    // The second turn must find the editor already open; a count of 2 would mean a second copy.
    for (int k = 0; k < 2; ++k) {
        run("mnuOptionPlanetaryOptionSettings");
        EXPECT_EQ(visibleWindows().count("options_90"), 1);
    }
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "options_90" && w->isVisible())
            editor = w;
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->windowTitle(), "Edit: OPTIONS_90.OPT");
    auto* box = editor->findChild<QPlainTextEdit*>("txtContent");
    ASSERT_NE(box, nullptr);
    // QPlainTextEdit separates lines with "\n". The final one shows that the line end after the
    // last entry is kept.
    EXPECT_EQ(box->toPlainText(), "0 Sun\n1 Moon\n");
    EXPECT_TRUE(app.prompt.shown.empty());
    editor->close();
}

// The dial commands open the dial window from the dial's own cells: the
// data page, the listing and the chart's working set stay as they were.
TEST_F(MainMenu, DialCommandsOpenTheDialAndLeaveTheChartAlone) {
    compute();
    // Everything a listing would change is saved first: the page file, the line count, the working
    // positions and the house text. These are copies, so later changes in the context do not reach
    // them.
    const QByteArray pageBefore = app.read("reports/LASTPAGE.TXT");
    const long lines = c.chart.DataLineCount;
    const PointArray work = c.chart.WorkLon;
    const QString houses = c.chart.WorkHouseText;
    for (const char* item : {"mnuWheels_90_natal", "mnuWheels_90_natal_transit"}) {
        run(item);
        // A dial closed by the next command may still wait for its deletion; sending the event
        // clears it away before the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(visibleWindows().count("wheels_90"), 1) << item;
        EXPECT_EQ(app.read("reports/LASTPAGE.TXT"), pageBefore) << item;
        EXPECT_EQ(c.chart.DataLineCount, lines) << item;
        EXPECT_EQ(c.chart.WorkLon, work) << item;
        EXPECT_EQ(c.chart.WorkHouseText, houses) << item;
    }
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();
}

// Meanings > Natal and Keywords > Keyword System open a fresh window each
// time; the two reports fill the report store and show the report window.
TEST_F(MainMenu, InterpretationCommandsOpenTheirWindows) {
    compute();
    // Delivers queued deletions first, then counts the visible windows of that name.
    auto count = [&](const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(visibleWindows().count(QString::fromLatin1(name)));
    };
    // Each command runs twice: the second use must replace the first window and leave the count at
    // 1.
    for (int k = 0; k < 2; ++k) {
        run("mnuDataMeaningsNatal");
        EXPECT_EQ(count("MEANINGS"), 1);
        run("mnuKeywordsSystem");
        EXPECT_EQ(count("KEY_WORD"), 1);
    }

    run("mnuReportNatal");
    EXPECT_EQ(count("Report"), 1);
    // Report lines count from 0, so this is the sixth. The 32 blanks are the title's indent and
    // part of the stored line.
    EXPECT_EQ(GetReportLine(c, 5), QString(32, u' ') + "NATAL REPORT FOR");
    QStringList store;
    for (long i = 0; i < c.text.ReportLineCount; ++i)
        store << GetReportLine(c, i);
    // Every file of the report was read: the closing words end it.
    EXPECT_TRUE(c.text.ReportUnreadFiles.isEmpty())
        << c.text.ReportUnreadFiles.join("|").toStdString();
    // At least one stored line must end in " rising"; the $ ties the match to the end of the line.
    EXPECT_TRUE(store.filter(QRegularExpression(" rising$")).size() >= 1);
    EXPECT_TRUE(app.prompt.shown.empty()) << app.prompt.texts().join("|").toStdString();

    // The replies are used in order: "-1" is refused and the question is asked again, then "2" is
    // accepted.
    app.prompt.inputs = {"-1", "2"};
    run("mnuReportTransit");
    EXPECT_EQ(GetReportLine(c, 5), QString(31, u' ') + "TRANSIT REPORT FOR");
    store.clear();
    for (long i = 0; i < c.text.ReportLineCount; ++i)
        store << GetReportLine(c, i);
    EXPECT_TRUE(store.contains(QString(20, u' ') + "TRANSITING PLANET ASPECTS TO NATAL PLANETS"));
    // The record was still empty after the natal report, so both entries are questions asked by
    // the transit report.
    ASSERT_EQ(app.prompt.shown.size(), 2u); // asked again after the negative answer
    EXPECT_EQ(app.prompt.shown[1].title, "Number of days");

    // Cancel ends the command and leaves the store as it was.
    const long lines = c.text.ReportLineCount;
    // Both prepared replies have been used up, so this question gets no number and the command
    // ends as on Cancel.
    run("mnuReportTransit");
    EXPECT_EQ(c.text.ReportLineCount, lines);
}

// The Natal Report first lists the natal data and the natal aspect grid in
// the data window, whatever page it showed, and reads the natal chart's
// aspects though another chart's grid was listed last.
TEST_F(MainMenu, NatalReportListsTheNatalDataAndAspectsFirst) {
    compute();
    run("mnuDataNatalData");
    // The natal data and natal aspect pages are listed singly first; the page expected of the
    // report is put together from them.
    const QStringList data = page().split("\r\n");
    run("mnuDataNatalAspects");
    const QStringList aspects = page().split("\r\n");
    // Long enough for the cuts below to take off a title and an ending without running into each
    // other.
    ASSERT_GT(data.size(), 10);
    ASSERT_GT(aspects.size(), 10);
    // The title (blank line, name, data line) heads both; each page ends with
    // the blank line and the empty spare the page file gets.
    ASSERT_EQ(data.mid(0, 3), aspects.mid(0, 3));
    // A page that ends in "X\r\n\r\n\r\n" splits into "X" and three empty strings; dropping the
    // last three leaves X as the final line. The aspects then follow without their three title
    // lines, so the title appears once and their own ending closes the page.
    QStringList want = data.mid(0, data.size() - 3);
    want << aspects.mid(3);

    // Leaves another chart's aspects and working cells behind, which the report must not pick up.
    run("mnuDataTransitAspectsToTransits"); // another chart's grid
    run("mnuDataTransitInterps");           // a page of another kind
    // Makes sure that the page differs beforehand, so the match after the report is the report's
    // doing.
    ASSERT_NE(page().split("\r\n"), want);
    run("mnuReportNatal");
    EXPECT_EQ(page().split("\r\n"), want);
    // Compares the first lines only, split on "\n" because the data window has no "\r".
    EXPECT_EQ(shown().split(u'\n').mid(0, 4), want.mid(0, 4));
    EXPECT_FALSE(main->outputD1()->findChild<QMenu*>("mnuMore")->menuAction()->isVisible());
    // Copied before the flags are worked out again below, so the comparison is between what the
    // report left and a direct natal calculation.
    const auto reportFlags = c.chart.AspectFlags;
    ASSERT_TRUE(FillNatalAspectFlags(c));
    EXPECT_EQ(reportFlags, c.chart.AspectFlags);
    EXPECT_EQ(c.chart.WorkLon, c.chart.NatalLon);
}

TEST_F(MainMenu, InputCommandReturnsToTheEntryWindows) {
    compute();
    // A successful computation hides the entry windows, so finding them visible below means that
    // the command brought them back.
    EXPECT_FALSE(main->inputD()->isVisible());
    // Runs the whole cycle with and without a second person; the second turn also shows that the
    // command works again after a listing.
    for (const bool ticked : {false, true}) {
        main->inputD1()->SetCheck(QStringLiteral("chk2ndPerson"), ticked);
        // These cells are given values that differ from their reset state, since a cell that was
        // already 0 or empty would prove nothing.
        c.chart.UpdateMode = 1;
        c.wheel.WheelSwitched = 1;
        c.shell.SaveFileName = QStringLiteral("saved.txt");
        c.shell.SkipLockedReselect = 1;
        const QStringList dataLines = c.chart.DataLines;
        // Windows that show the current chart and have to close with it.
        QWidget* closing[] = {standIn("Wheels"), standIn("Kirrovan"), standIn("CWAspect"),
                              standIn("MEANINGS")};
        // Windows that the command must leave open, the 90-degree dial and the report among them.
        QWidget* staying[] = {standIn("wheels_90"), standIn("Report"), standIn("Keywords"),
                              standIn("KEY_WORD"), standIn("frmTip")};
        run("mnuDataNatalData");
        // The names window of this moment; the command must put a new one in its place.
        QPointer<Names> oldNames = main->namesWindow();

        run("mnuInputData");
        EXPECT_EQ(c.chart.UpdateMode, 0);
        EXPECT_EQ(c.chart.DataLineCount, 0);
        EXPECT_EQ(c.shell.SaveFileName, "");
        // The one reset that depends on the tick: with a second person the switch keeps its 1,
        // without one it returns to 0.
        EXPECT_EQ(c.wheel.WheelSwitched, ticked ? 1 : 0);
        EXPECT_EQ(c.shell.SkipLockedReselect, 0); // the chart is not named "Now"
        for (QWidget* w : closing)
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        for (QWidget* w : staying)
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // Loaded and visible are separate states: the data window must be unloaded, not just
        // hidden.
        EXPECT_FALSE(main->outputD1()->IsLoaded());
        EXPECT_FALSE(main->outputD1()->isVisible());
        EXPECT_TRUE(main->inputD()->isVisible());
        EXPECT_TRUE(main->inputD1()->isVisible());
        ASSERT_NE(main->namesWindow(), nullptr);
        EXPECT_TRUE(main->namesWindow()->isVisible());
        // The old names window may still be waiting for its deletion, so being hidden counts as
        // gone.
        EXPECT_TRUE(oldNames.isNull() || !oldNames->isVisible());
        EXPECT_NE(main->namesWindow(), oldNames.data());
        // Any name but "Now" leaves the natal boxes as they are.
        EXPECT_EQ(main->inputD()->Text("txtYear"), "1990");
        EXPECT_EQ(main->inputD()->Text("txtBirthHour"), "10");
        // The next listing shows the data window again.
        run("mnuDataNatalData");
        EXPECT_TRUE(main->outputD1()->isVisible());
        others.clear();
    }
}

TEST_F(MainMenu, InputCommandKeepsTheNamesReselectionForAChartNamedNow) {
    c.chart.ChartName = QStringLiteral("Now");
    c.shell.SkipLockedReselect = 1;
    // Calls the reset directly, without the menu, with the chart's name as the one thing that
    // varies.
    ResetInputCells(c);
    EXPECT_EQ(c.shell.SkipLockedReselect, 1);
    // The name has to match exactly: another letter case, a trailing blank or an empty name lets
    // the flag be cleared.
    for (const char* name : {"now", "NOW", "Now ", ""}) {
        c.chart.ChartName = QString::fromLatin1(name);
        // Set again on each turn, because the turn before cleared it.
        c.shell.SkipLockedReselect = 1;
        ResetInputCells(c);
        EXPECT_EQ(c.shell.SkipLockedReselect, 0) << name;
    }
}

TEST_F(MainMenu, InputCommandRefillsTheNatalMomentWhenTheNameIsNow) {
    // The 24-hour clock becomes a 12-hour one with a morning or afternoon choice. 15:07 gives 3
    // and PM; half past midnight gives 12 and AM; noon gives 12 and PM. The boxes get no leading
    // zeros, so seven minutes is "7" and noon's minutes are "0".
    const struct {
        QDateTime now;
        const char *month, *day, *year, *hour, *minute;
        bool pm;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 21), QTime(15, 7)), "12", "21", "2026", "3", "7", true},
        {QDateTime(QDate(2027, 3, 5), QTime(9, 5)), "3", "5", "2027", "9", "5", false},
        {QDateTime(QDate(2027, 3, 5), QTime(0, 30)), "3", "5", "2027", "12", "30", false},
        {QDateTime(QDate(2027, 3, 5), QTime(12, 0)), "3", "5", "2027", "12", "0", true},
        {QDateTime(QDate(2027, 3, 5), QTime(23, 59)), "3", "5", "2027", "11", "59", true},
    };
    InputD* n = main->inputD();
    // "Now" is typed into the name box, so the command has to take the name from the entry window;
    // no chart has been computed here.
    n->SetText(QStringLiteral("txtName"), QStringLiteral("Now"));
    // The regional time format must make no difference to what is filled in, so all cases run
    // under both values.
    for (const short clock : {0, 1}) {
        c.chart.RegionalTimeFormat = clock;
        for (const auto& k : cases) {
            // Each case replaces the fixture's fixed clock with its own moment.
            c.now = [&] { return k.now; };
            // Start from the morning choice the other way round.
            n->SelectOption(k.pm ? QStringLiteral("optAM") : QStringLiteral("optPM"));
            run("mnuInputData");
            EXPECT_EQ(n->Text("txtMonth"), k.month);
            EXPECT_EQ(n->Text("txtDay"), k.day);
            EXPECT_EQ(n->Text("txtYear"), k.year);
            EXPECT_EQ(n->Text("txtBirthHour"), k.hour) << k.now.toString().toStdString();
            EXPECT_EQ(n->Text("txtBirthMinute"), k.minute);
            // The opposite choice was made just before the command, so the right one cannot be a
            // leftover.
            EXPECT_EQ(n->Value("optPM"), k.pm) << k.now.toString().toStdString();
            EXPECT_EQ(n->Value("optAM"), !k.pm);
            // Zone and place stay as typed.
            EXPECT_EQ(n->Text("txtTZ"), "5");
            EXPECT_EQ(n->Text("txtLongDeg"), "74");
            EXPECT_EQ(n->Text("txtLatMin"), "43");
        }
    }
    // Another letter case is another name: nothing is refilled.
    for (const char* name : {"now", "NOW"}) {
        n->SetText(QStringLiteral("txtName"), QString::fromLatin1(name));
        // The last refill left the year 2027 and the hour 11. Both are put back by hand, so a
        // refill under "now" or "NOW" would show.
        n->SetText(QStringLiteral("txtYear"), QStringLiteral("1990"));
        n->SetText(QStringLiteral("txtBirthHour"), QStringLiteral("10"));
        run("mnuInputData");
        EXPECT_EQ(n->Text("txtYear"), "1990") << name;
        EXPECT_EQ(n->Text("txtBirthHour"), "10") << name;
    }
}

// swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -p -house-74,40.716667,K -fPl -head
//   house 11 294.8624246, house 12 325.0524838, MC 271.5166991, Ascendant 2.8736355
// the same with P: house 11 293.2256966, house 12 320.6028356
TEST_F(MainMenu, HouseChangeRecomputesWithTheNewSystem) {
    // Koch is listed twice: choosing the system that is already ticked must compute and list
    // again, not be ignored. The return to Placidus then shows the cusps changing.
    const struct {
        const char* item;
        const char* letter;
        const char* name;
        double house11, house12;
    } cases[] = {
        {"mnuHouseKoch", "K", "Koch", 294.8624246, 325.0524838},
        {"mnuHouseKoch", "K", "Koch", 294.8624246, 325.0524838},
        {"mnuHousePlacidus", "P", "Placidus", 293.2256966, 320.6028356},
    };
    // Straight after the start-up: the entry windows' moment is computed.
    QWidget* tip = standIn("frmTip");
    // Records whether the time-zone window was asked to close during the turn.
    bool zoneListClosed = false;
    c.unloadTimeZoneWindow = [&] { zoneListClosed = true; };
    for (const auto& k : cases) {
        // A save name and a data line from an earlier listing are planted, so that the checks
        // below can see them cleared.
        c.shell.SaveFileName = QStringLiteral("saved.txt");
        c.chart.DataLines << QStringLiteral("from before");
        run(k.item);
        ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
        // Goes through the whole menu: the chosen system is ticked and no other.
        for (QAction* a : menu("mnuHouseSystem")->actions())
            EXPECT_EQ(a->isChecked(), a->objectName() == k.item) << k.item;
        EXPECT_EQ(c.chart.HouseSystemLetter, k.letter);
        // Cusps are stored from the Midheaven on: index 1 is the 10th house, 2 the 11th, 3 the
        // 12th and 4 the Ascendant. The first and last are the same under Koch and Placidus, so
        // only indexes 2 and 3 have values per case.
        EXPECT_NEAR(c.chart.NatalCusps[1], 271.5166991, 1e-6);
        EXPECT_NEAR(c.chart.NatalCusps[2], k.house11, 1e-6) << k.item;
        EXPECT_NEAR(c.chart.NatalCusps[3], k.house12, 1e-6) << k.item;
        EXPECT_NEAR(c.chart.NatalCusps[4], 2.8736355, 1e-6);
        EXPECT_TRUE(page().contains(QStringLiteral("  HOUSE CUSPS - ") + k.name)) << k.item;
        // The planted line must be gone from the written page as well as from the buffer.
        EXPECT_FALSE(page().contains("from before"));
        EXPECT_FALSE(c.chart.DataLines.contains("from before"));
        EXPECT_EQ(c.shell.SaveFileName, "");
        EXPECT_TRUE(zoneListClosed);
        EXPECT_FALSE(tip->isVisible());
        // In the first turn the entry windows were still open from the start-up; the computation
        // must have hidden them.
        EXPECT_FALSE(main->inputD()->isVisible());
        EXPECT_TRUE(main->outputD1()->isVisible());
        // Cleared so that the next turn has to close the time-zone window by itself.
        zoneListClosed = false;
    }
    // The callback refers to the local flag, so it is taken out before the test returns.
    c.unloadTimeZoneWindow = nullptr;
}

TEST_F(MainMenu, HouseChangeWithBadInputLeavesTheEntryWindowsOpenAndTheNewTick) {
    compute();
    // A copy of the good positions, to show that the failed attempt does not touch them.
    const PointArray natal = c.chart.NatalLon;
    // With the 43 minutes already entered this makes 70 degrees 43 minutes north, beyond the polar
    // circle, where Koch cusps are not defined for every moment.
    main->inputD()->SetText(QStringLiteral("txtLatDeg"), QStringLiteral("70"));
    run("mnuHouseKoch");
    EXPECT_EQ(c.chart.InputErrorFlag, 1);
    // The tick moves to the new system before the outcome is known and stays there although the
    // computation failed.
    EXPECT_TRUE(entry("mnuHouseKoch")->isChecked());
    EXPECT_FALSE(entry("mnuHousePlacidus")->isChecked());
    // The chart from the last good input stays in place.
    EXPECT_EQ(c.chart.NatalLon, natal);
    // The computation at the top of this test hid the entry windows, so the failed change must
    // bring them back for the input to be corrected.
    EXPECT_TRUE(main->inputD()->isVisible());
    EXPECT_TRUE(main->inputD1()->isVisible());
    ASSERT_NE(main->namesWindow(), nullptr);
    EXPECT_TRUE(main->namesWindow()->isVisible());
    EXPECT_FALSE(app.prompt.shown.empty());
}
