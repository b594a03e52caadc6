/*
 * Runs the main window: its menu bar, the clock in its title, and the hooks through which other
 * code opens windows it does not know. Most menu handlers hand the context to a function that does
 * the work. The two entry windows are made with the main window, while the names and cities lists
 * and the data window are made when first needed. The chart menus stay hidden until ShowChartMenus
 * is called. Leaving by the menu or by the window's frame takes one path, which stores the
 * placement and the settings before the program ends.
 */
#include "shell/Zenolith.h"

#include "chart/basic.h"
#include "chart/databuffer.h"
#include "chart/driver.h"
#include "chart/housesystems.h"
#include "chart/optionnumbers.h"
#include "dial90/Options90.h"
#include "dial90/Wheels90.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "shell/About.h"
#include "shell/Geograph.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/LongLat.h"
#include "shell/NameEdit.h"
#include "shell/Names.h"
#include "shell/Options.h"
#include "shell/OrbsEdit.h"
#include "shell/P_Name.h"
#include "shell/SelectFIle.h"
#include "shell/StatusDlg.h"
#include "shell/TimeZone.h"
#include "shell/entryfields.h"
#include "shell/helpviewer.h"
#include "shell/menucommands.h"
#include "shell/recordsave.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "textout/FrmTip.h"
#include "textout/KEY_WORD.h"
#include "textout/Keywords.h"
#include "textout/MEANINGS.h"
#include "textout/OutputD1.h"
#include "textout/ReportProgressWindow.h"
#include "textout/transitinterp.h"
#include "wheels/Kirrovan.h"
#include "wheels/Wheels.h"
#include "wheels/wheelsetup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <cmath>

namespace zen {

Zenolith::Zenolith(Context& ctx) : QMainWindow(nullptr), c(ctx) {
    setObjectName(QStringLiteral("Zenolith"));
    setWindowTitle(QStringLiteral("Zenolith"));
    // exit() only asks the event loop to return, so the code after the call still runs.
    // mnuFileExit_Click skips this function when it is empty.
    endProgram = [] { QCoreApplication::exit(0); };

    BuildMenuBar();

    inputD_ = new InputD(c, this);
    inputD1_ = new InputD1(c, this);
    c.dataWindow = &dataStandIn_;
    InstallWindowHooks();
    c.shellPort = this;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The title stays plain until the first tick, one second after the event loop has begun to
    // serve the timer.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Zenolith::Timer1_Timer);
    Timer1->start();
}

Zenolith::~Zenolith() {
    // The hooks point at this window and the windows it owns.
    if (c.shellPort == this)
        c.shellPort = nullptr;
    if (c.dataWindow == &dataStandIn_)
        c.dataWindow = nullptr;
    // This runs before the base class deletes the child windows, so code run by their destruction
    // finds these hooks empty. A caller can test for that, as mnuHelpTipoftheDay_Click does.
    c.showNamesWindow = nullptr;
    c.activateMainWindow = nullptr;
    c.reloadNamesWindow = nullptr;
    c.showCitiesWindow = nullptr;
    c.showNamesEditor = nullptr;
    c.showCitiesEditor = nullptr;
    c.saveChartRecord = nullptr;
    c.showTimeZoneWindow = nullptr;
    c.unloadTimeZoneWindow = nullptr;
    c.unloadTipWindow = nullptr;
    c.showTipWindow = nullptr;
    c.runFileChooser = nullptr;
    c.showOrbsEditor = nullptr;
    c.showHelpFile = nullptr;
    c.useGlyphFonts = nullptr;
    c.makeProgressWindow = nullptr;
}

// The object names given here are keys, not decoration: RefreshMenuCaptions, MenuBarEntry and
// HouseItem find entries by them. A name changed here alone makes those lookups fail without any
// message.
void Zenolith::BuildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    using Z = Zenolith;

    mnuFile = AddMenu("mnuFile", QStringLiteral("&File"));
    AddCommand(mnuFile, "mnuFileNewFil", QStringLiteral("&Make new .FIL file"), {},
               &Z::mnuFileNewFil_Click);
    mnuFileExit = AddCommand(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), Qt::Key_F12,
                             &Z::mnuFileExit_Click);

    mnuInputData = AddBarCommand("mnuInputData", QStringLiteral("&Input"), &Z::mnuInputData_Click);

    mnuHouseSystem = AddMenu("mnuHouseSystem", QStringLiteral("Hou&ses"));
    // The handlers in the order of the house-system table.
    const Handler houseHandlers[kHouseSystems.size()] = {
        &Z::mnuHousePlacidus_Click,   &Z::mnuHouseRegiomontanus_Click, &Z::mnuHouseKoch_Click,
        &Z::mnuHouseCampanus_Click,   &Z::mnuHousePorphyry_Click,      &Z::mnuHouseAlcabitus_Click,
        &Z::mnuHouseTopocentric_Click};
    // Table index, handler and key go together: k = 0 takes the first handler and Shift+F1, k = 6
    // the seventh and Shift+F7. A system moved in the table needs its handler moved too, or the
    // item would run another system's command.
    for (int k = 0; k < int(kHouseSystems.size()); ++k) {
        const HouseSystem& h = kHouseSystems[k];
        QAction* item =
            AddCommand(mnuHouseSystem, h.menuItem, QString::fromLatin1(h.caption),
                       QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_F1 + k)), houseHandlers[k]);
        // The items are in no exclusive action group, so Qt does not untick the others;
        // HouseCommand keeps the tick on one item.
        item->setCheckable(true);
        houseItems_ << item;
    }

    // The captions of the entries that follow "2nd Person" are set when the
    // menu opens (RefreshMenuCaptions); these are the design captions.
    mnuData = AddMenu("mnuData", QStringLiteral("&Data"));
    AddCommand(mnuData, "mnuDataNatalData", QStringLiteral("&Natal Data"), Qt::Key_F2,
               &Z::mnuDataNatalData_Click);
    AddCommand(mnuData, "mnuDataNatalAspects", QStringLiteral("Natal &Aspects"), Qt::Key_F3,
               &Z::mnuDataNatalAspects_Click);
    AddCommand(mnuData, "mnuDataCosmicState", QStringLiteral("Cosmic State"), Qt::Key_F4,
               &Z::mnuDataCosmicState_Click);
    AddSeparator(mnuData, "mnuSplit62");
    AddCommand(mnuData, "mnuDataTransitData", QStringLiteral("T&ransit Data"), Qt::Key_F5,
               &Z::mnuDataTransitData_Click);
    AddCommand(mnuData, "mnuDataTransitsAspectstoNatal",
               QStringLiteral("Transit A&spects to Natal"), Qt::Key_F6,
               &Z::mnuDataTransitsAspectstoNatal_Click);
    AddCommand(mnuData, "mnuDataTransitAspectsToTransits",
               QStringLiteral("Transit Aspects to &Transits"), Qt::Key_F7,
               &Z::mnuDataTransitAspectsToTransits_Click);
    AddCommand(mnuData, "mnuDataTransitInterps", QStringLiteral("Transit &Interpretations"),
               QKeySequence(Qt::CTRL | Qt::Key_F5), &Z::mnuDataTransitInterps_Click);
    // Captions are read at each opening, so a change in c.shell.Menus needs no call to this
    // window. The Wheels menu is connected in the same way because both hold entries whose
    // captions change.
    connect(mnuData, &QMenu::aboutToShow, this, &Z::RefreshMenuCaptions);

    mnuWheels = AddMenu("mnuWheels", QStringLiteral("&Wheels"));
    AddCommand(mnuWheels, "mnuWheelsSingleNatal", QStringLiteral("&Natal"), Qt::Key_F9,
               &Z::mnuWheelsSingleNatal_Click);
    AddCommand(mnuWheels, "mnuWheelsSingleTransits", QStringLiteral("&Transits"), Qt::Key_F8,
               &Z::mnuWheelsSingleTransits_Click);
    AddCommand(mnuWheels, "mnuWheelsDualNatTran", QStringLiteral("Transits &vs Natal"), Qt::Key_F11,
               &Z::mnuWheelsDualNatTran_Click);
    AddCommand(mnuWheels, "mnuWheelsKirrovan", QStringLiteral("Kirrovan"),
               QKeySequence(Qt::CTRL | Qt::Key_A), &Z::mnuWheelsKirrovan_Click);
    AddSeparator(mnuWheels, "mnuSplit714");
    AddCommand(mnuWheels, "mnuWheels_90_natal", QStringLiteral("90d wheel - natal"),
               QKeySequence(Qt::CTRL | Qt::Key_F7), &Z::mnuWheels_90_natal_Click);
    AddCommand(mnuWheels, "mnuWheels_90_natal_transit",
               QStringLiteral("90d wheel - natal vs transit"), QKeySequence(Qt::CTRL | Qt::Key_F8),
               &Z::mnuWheels_90_natal_transit_Click);
    connect(mnuWheels, &QMenu::aboutToShow, this, &Z::RefreshMenuCaptions);

    QMenu* meanings = AddMenu("mnuDataMeanings", QStringLiteral("&Meanings"));
    AddCommand(meanings, "mnuDataMeaningsNatal", QStringLiteral("&Natal"),
               QKeySequence(Qt::CTRL | Qt::Key_F6), &Z::mnuDataMeaningsNatal_Click);

    QMenu* keywords = AddMenu("mnuKeywords", QStringLiteral("&Keywords"));
    AddCommand(keywords, "mnuKeywordsGeneral", QStringLiteral("&General"),
               QKeySequence(Qt::CTRL | Qt::Key_F1), &Z::mnuKeywordsGeneral_Click);
    AddCommand(keywords, "mnuKeywordsSystem", QStringLiteral("&Keyword System"),
               QKeySequence(Qt::CTRL | Qt::Key_F2), &Z::mnuKeywordsSystem_Click);

    mnuReport = AddMenu("mnuReport", QStringLiteral("&Reports"));
    AddCommand(mnuReport, "mnuReportNatal", QStringLiteral("&Natal Report"),
               QKeySequence(Qt::CTRL | Qt::Key_F3), &Z::mnuReportNatal_Click);
    AddCommand(mnuReport, "mnuReportTransit", QStringLiteral("&Transit Report"),
               QKeySequence(Qt::CTRL | Qt::Key_F4), &Z::mnuReportTransit_Click);

    AddBarCommand("mnuOptionOptionSettings", QStringLiteral("&Option Settings"),
                  &Z::mnuOptionOptionSettings_Click);
    AddBarCommand("mnuOptionPlanetaryOptionSettings", QStringLiteral("Planetary Option Settings"),
                  &Z::mnuOptionPlanetaryOptionSettings_Click);
    AddBarCommand("mnuHeader", QStringLiteral("H&eader"), &Z::mnuHeader_Click);

    QMenu* help = AddMenu("mnuHelp", QStringLiteral("&Help"));
    AddCommand(help, "mnuHelpTipoftheDay", QStringLiteral("Tip of the Day"),
               QKeySequence(Qt::CTRL | Qt::Key_T), &Z::mnuHelpTipoftheDay_Click);
    QMenu* window = AddSubMenu(help, "mnuHelpZenolith", QStringLiteral("&Zenolith Window"));
    AddCommand(window, "mnuMainMenuHelp", QStringLiteral("&Zenolith Main Menu"), Qt::Key_F1,
               &Z::mnuMainMenuHelp_Click);
    AddCommand(window, "mnuDataNatalTransitsHelp", QStringLiteral("DATA - &Transits/2nd Person"),
               {}, &Z::mnuDataNatalTransitsHelp_Click);
    // One row adds one help entry, and the order of the rows is the order in the menu. The
    // captions are Latin-1 literals, converted when the items are made.
    const struct {
        const char* name;
        const char* caption;
        Handler handler;
    } windowHelp[] = {
        {"mnuHelpInputD", "Natal &Input Data Window", &Z::mnuHelpInputD_Click},
        {"mnuHelpInputD1", "&Diurnal Input Data Window", &Z::mnuHelpInputD1_Click},
        {"mnuHelpNames", "&Names Window", &Z::mnuHelpNames_Click},
        {"mnuHelpCities", "Cities &Window", &Z::mnuHelpCities_Click},
        {"mnuHelpOptions", "&Options Window", &Z::mnuHelpOptions_Click},
        {"mnuHelpOutputD1", "Da&ta Window", &Z::mnuHelpOutputD1_Click},
        {"mnuHelpWheels", "&Chartwheels Window", &Z::mnuHelpWheels_Click},
        {"mnuHelpNameedit", "&Edit A Name File Window", &Z::mnuHelpNameedit_Click},
        {"mnuHelpLongLat", "Edit A Cit&y File Window", &Z::mnuHelpLongLat_Click},
        {"mnuHelpSelect", "&Select A File Window", &Z::mnuHelpSelect_Click},
        {"mnuHelpPrntfile", "&File To Print  Window", &Z::mnuHelpPrntfile_Click},
    };
    AddCommand(help, "mnuPhilosophyHelp", QStringLiteral("&Philosophy"), {},
               &Z::mnuPhilosophyHelp_Click);
    AddSeparator(help, "mnuSplit0");
    for (const auto& h : windowHelp)
        AddCommand(help, h.name, QString::fromLatin1(h.caption), {}, h.handler);
    AddSeparator(help, "mnuSplit1");
    QMenu* hints = AddSubMenu(help, "mnuHelpHints", QStringLiteral("&Hints"));
    AddCommand(hints, "mnuHintsHow", QStringLiteral("&How Do I...?"),
               QKeySequence(Qt::CTRL | Qt::Key_H), &Z::mnuHintsHow_Click);
    AddCommand(hints, "mnuHintsReadingList", QStringLiteral("&Reading List"),
               QKeySequence(Qt::CTRL | Qt::Key_R), &Z::mnuHintsReadingList_Click);
    AddCommand(hints, "mnuHintsTips", QStringLiteral("&Tips"), {}, &Z::mnuHintsTips_Click);
    AddCommand(help, "mnuShortcutKeys", QStringLiteral("Shortcut &Keys"), {},
               &Z::mnuShortcutKeys_Click);
    AddCommand(help, "mnuHelpLicense", QStringLiteral("&License Agreement"), {},
               &Z::mnuHelpLicense_Click);
    AddSeparator(help, "mnuSplit2");
    AddCommand(help, "mnuHelpTransitInterpretations", QStringLiteral("Transit Interpretations"), {},
               &Z::mnuHelpTransitInterpretations_Click);
    AddCommand(help, "mnuHelpRevisions", QStringLiteral("Re&vision History"), {},
               &Z::mnuHelpRevisions_Click);
    AddCommand(help, "mnuHelpAbout", QStringLiteral("Abo&ut"), {}, &Z::mnuHelpAbout_Click);

    // Hidden until the first successful computation; Qt matches no shortcut
    // of an item in a hidden menu.
    for (QAction* entry :
         {mnuInputData, mnuData->menuAction(), mnuWheels->menuAction(), mnuReport->menuAction()})
        entry->setVisible(false);
    // A title shown, hidden or renamed later fits the window again.
    bar->installEventFilter(this);
    // The entries above were hidden before the filter was installed, so that change queued no fit
    // and the first one is called by hand.
    FitMenuBar();
}

// The name goes on the menu and on its action as well, because the bar's list holds actions while
// other code may look at the menu itself.
QMenu* Zenolith::AddMenu(const char* name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* Zenolith::AddSubMenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
}

QAction* Zenolith::AddItem(QMenu* menu, const char* name, const QString& caption,
                           const QKeySequence& key) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // Callers pass {} for an item without a shortcut.
    if (!key.isEmpty())
        item->setShortcut(key);
    return item;
}

QAction* Zenolith::AddCommand(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& key, Handler handler) {
    QAction* item = AddItem(menu, name, caption, key);
    // With this window as the receiver, Qt drops the connection when the window is destroyed.
    connect(item, &QAction::triggered, this, handler);
    return item;
}

// Such an entry stands on the bar without a menu. MenuBarEntry therefore finds it by the action's
// own name, and hiding it hides the action directly.
QAction* Zenolith::AddBarCommand(const char* name, const QString& caption, Handler handler) {
    QAction* item = menuBar()->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void Zenolith::AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The table pairs an item's object name with a pointer to its current caption. Items are matched
// by name because the visible text is the very thing being replaced. Opening either menu refreshes
// the entries of both, and an entry that is not in the table keeps its design caption.
void Zenolith::RefreshMenuCaptions() {
    const MenuCaptions& m = c.shell.Menus;
    const std::pair<const char*, const QString*> entries[] = {
        {"mnuDataTransitData", &m.mnuDataTransitData},
        {"mnuDataTransitsAspectstoNatal", &m.mnuDataTransitsAspectstoNatal},
        {"mnuDataTransitAspectsToTransits", &m.mnuDataTransitAspectsToTransits},
        {"mnuWheelsSingleTransits", &m.mnuWheelsSingleTransits},
        {"mnuWheelsDualNatTran", &m.mnuWheelsDualNatTran},
    };
    for (const auto& [name, caption] : entries)
        for (QMenu* menu : {mnuData, mnuWheels})
            for (QAction* item : menu->actions())
                if (item->objectName() == QLatin1String(name))
                    item->setText(*caption);
}

// Lets code that knows only the context open, reload or close windows owned here. A hook that
// captures this may be called only while this window lives.
void Zenolith::InstallWindowHooks() {
    c.runFileChooser = [this](const QString& pattern) { RunFileChooser(c, pattern); };
    c.showOrbsEditor = [this](QWidget* owner) { ShowOrbsEdit(c, owner); };
    c.showHelpFile = [this] { ShowHelpFile(c); };
    c.useGlyphFonts = [this] { fonts_.Ensure(); };
    // The caller owns the window it gets back, and the window goes when that pointer is dropped.
    // The hook captures nothing, so it does not depend on this window.
    c.makeProgressWindow = [](QWidget* owner) -> std::unique_ptr<ProgressWindowPort> {
        return std::make_unique<StatusDlg>(owner);
    };
    c.showNamesWindow = [this] { ShowNamesWindow(); };
    c.reloadNamesWindow = [this] { ReloadNamesWindow(); };
    c.showCitiesWindow = [this] { ShowCitiesWindow(); };
    c.activateMainWindow = [this] { ActivateMainWindow(); };
    c.showNamesEditor = [this] { ShowNameEdit(c, this); };
    c.showCitiesEditor = [this] { ShowLongLat(c, this); };
    // The save gets the file choice as a function, so it can ask for a names file when it needs
    // one without knowing which window is the owner.
    c.saveChartRecord = [this] {
        SaveChartRecord(c, [this](const QString& pattern) { return PickNamesFile(c, pattern); });
    };
    InstallTimeZoneWindow(c, this);
    c.unloadTipWindow = [this] { UnloadWindow("frmTip"); };
    c.showTipWindow = [this] { ShowTipWindow(c, this); };
    // The chart computation's default listing with option 33 and Data >
    // Transit Interpretations list the day's transit interpretations.
    c.listTransitInterpsDay = [this](ChartContext&) { ListTransitInterpsDay(c); };
}

// The argument must equal the object name the window was given, as the search goes by that text
// and not by type.
void Zenolith::UnloadWindow(const char* objectName) {
    c.windows.CloseNamed(QString::fromLatin1(objectName));
}

// Serves two kinds of watched objects: the menu bar, whose changes can alter the width the window
// needs, and the names and cities lists, whose closing must be noticed. The events are only
// observed here and then go on to the base class.
bool Zenolith::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar()) {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // After the bar has taken the change in.
            QMetaObject::invokeMethod(this, &Zenolith::FitMenuBar, Qt::QueuedConnection);
            break;
        default: break;
        }
    }
    // A names or cities list that closes is unloaded: the next use makes a new one.
    if (event->type() == QEvent::Close) {
        // The filter sees the Close event before the list does, so the pointer is dropped first.
        // ReloadNamesWindow and ShowCitiesWindow have already cleared it when they close an old
        // list, and then neither test matches.
        if (watched == names_)
            names_ = nullptr;
        else if (watched == cities_)
            cities_ = nullptr;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The first call makes the data window and later calls return the same one. Calling this merely to
// look whether a window exists would create it; code that wants to know tests outputD1_ instead.
OutputD1* Zenolith::outputD1() {
    if (!outputD1_) {
        outputD1_ = new OutputD1(c, this); // registers itself as c.dataWindow
        outputD1_->focusMainWindow = [this] { ActivateMainWindow(); };
    }
    return outputD1_;
}

void Zenolith::DataWindowStandIn::EnsureLoaded() { w_.outputD1()->EnsureLoaded(); }
void Zenolith::DataWindowStandIn::SetScaleModeCharacters() {
    w_.outputD1()->SetScaleModeCharacters();
}
int Zenolith::DataWindowStandIn::ScaleHeight() { return w_.outputD1()->ScaleHeight(); }
void Zenolith::DataWindowStandIn::HideMoreMenu() { w_.outputD1()->HideMoreMenu(); }
void Zenolith::DataWindowStandIn::HideMoreNewDate() { w_.outputD1()->HideMoreNewDate(); }
void Zenolith::DataWindowStandIn::ShowMoreMenu() { w_.outputD1()->ShowMoreMenu(); }
void Zenolith::DataWindowStandIn::LoadPageFile(const QString& path, const QString& text) {
    w_.outputD1()->LoadPageFile(path, text);
}
void Zenolith::DataWindowStandIn::ShowWindow() { w_.outputD1()->ShowWindow(); }
void Zenolith::DataWindowStandIn::SetCaption(const QString& caption) {
    w_.outputD1()->SetCaption(caption);
}

Names* Zenolith::namesWindow() const { return names_; }

Geograph* Zenolith::citiesWindow() const { return cities_; }

// An open list is shown again as it is, with its contents kept. The filter is installed once for
// each new list and tells this window when the list closes.
void Zenolith::ShowNamesWindow() {
    if (!names_) {
        names_ = new Names(c, this);
        names_->installEventFilter(this);
    }
    names_->show();
}

void Zenolith::ReloadNamesWindow() {
    // The member is cleared before the old list closes, so code that runs during the close and
    // asks for the names window does not get one that is going away. With no list open this is the
    // same as ShowNamesWindow.
    if (Names* old = names_) {
        names_ = nullptr;
        old->close();
    }
    ShowNamesWindow();
}

// Unlike the names list, an open cities list is never reused: each call closes it and builds a new
// one.
void Zenolith::ShowCitiesWindow() {
    if (Geograph* old = cities_) {
        cities_ = nullptr;
        old->close();
    }
    cities_ = new Geograph(c, this);
    cities_->installEventFilter(this);
    cities_->show();
}

void Zenolith::ActivateMainWindow() {
    // The three calls do different things: raise changes the stacking, activateWindow asks for the
    // keyboard, and setFocus moves the focus within the window to the window itself.
    raise();
    activateWindow();
    setFocus();
}

// An unknown name counts as not ticked.
bool Zenolith::HouseItemChecked(const QString& item) {
    QAction* a = HouseItem(item);
    return a && a->isChecked();
}

// Hidden, not closed: no Close event reaches the filter, so the lists and what was typed are still
// there for ShowEntryWindows. That one shows whatever exists, even a window that was not visible
// before.
void Zenolith::HideEntryWindows() {
    inputD_->hide();
    inputD1_->hide();
    if (names_)
        names_->hide();
    if (cities_)
        cities_->hide();
}

void Zenolith::ShowEntryWindows() {
    inputD_->show();
    inputD1_->show();
    if (names_)
        names_->show();
    if (cities_)
        cities_->show();
}

// Accepts the name of the action or of its menu, and returns null when the bar has neither, so
// callers have to test the result.
QAction* Zenolith::MenuBarEntry(const QString& name) const {
    for (QAction* a : menuBar()->actions())
        if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name))
            return a;
    return nullptr;
}

// Undoes the hiding at the end of BuildMenuBar, which also brings the shortcuts of these menus to
// life. Calling it again changes nothing visible.
void Zenolith::ShowChartMenus() {
    for (const char* name : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        if (QAction* entry = MenuBarEntry(QString::fromLatin1(name)))
            entry->setVisible(true);
    FitMenuBar();
}

int Zenolith::MenuBarWidthNeeded() const {
    QMenuBar* bar = menuBar();
    QStyle* st = bar->style();
    int right = 0;
    // The entry that reaches furthest right decides, and hidden ones are left out. QRect::right()
    // is the last pixel inside, hence the 1: an entry at 400 that is 60 wide has right() 459 and
    // needs 460. The style's spacing and margins are added after that.
    for (QAction* a : bar->actions())
        if (a->isVisible())
            right = std::max(right, bar->actionGeometry(a).right() + 1);
    return right + st->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar) +
           st->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
           st->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
}

void Zenolith::FitMenuBar() {
    // Every title stays on the bar, none behind an extension button: the
    // window is never narrower than its titles need, and grows when they
    // need more.
    setMinimumWidth(MenuBarWidthNeeded());
    // A higher minimum can widen the window past the screen's edge, so it is moved back. Before
    // the first show there is nothing to move, and ApplyPlacement does the placing.
    if (isVisible())
        KeepWindowOnScreen(this);
}

void Zenolith::Hourglass(bool on) { SetHourglass(on); }

// Returns null for a name that is not a house item.
QAction* Zenolith::HouseItem(const QString& name) const {
    for (QAction* a : houseItems_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Only sets the tick and computes nothing. It does not clear other ticks, so it expects none to be
// set yet; an option that gives no known item leaves the menu unticked.
void Zenolith::TickStartupHouse() {
    if (QAction* item = HouseItem(StartupHouseItem(c.chart.Option(kOptionStartHouseSystem))))
        item->setChecked(true);
}

void Zenolith::ApplyPlacement() {
    const ShellState& s = c.shell;
    // Stored twips, whatever their size, come to pixels within a screen's
    // reach before the window is kept on screen.
    auto px = [](float twips) {
        // The limit is 65536 pixels expressed in twips. Clamping comes before lround and the cast,
        // since a huge stored number would not fit an int. A stored 1e9 comes out near 65536
        // pixels, and a NaN or an infinity becomes 0.
        const float limit = float(PixelsToTwips(1 << 16));
        return Twips(
            int(std::lround(std::isfinite(twips) ? std::clamp(twips, -limit, limit) : 0.f)));
    };
    // A stored size of 0 or less becomes one pixel; the minimum width set by FitMenuBar then
    // decides the width.
    resize(std::max(px(s.ZenolithWidth), 1), std::max(px(s.ZenolithHeight), 1));
    // Comes before the placing, so that PlaceWindow works with the final width.
    FitMenuBar();
    // Its width holds the menu titles, so a screen narrower than that does
    // not shrink it.
    PlaceWindow(this, QPoint(px(s.ZenolithLeft), px(s.ZenolithTop)), false);
}

// pos() is the corner of the frame, while width() and height() leave the frame out, which is also
// what resize() in ApplyPlacement expects. Storing the frame's size instead would make the window
// grow at each start.
void Zenolith::StorePlacement() {
    ShellState& s = c.shell;
    s.ZenolithLeft = float(PixelsToTwips(pos().x()));
    s.ZenolithTop = float(PixelsToTwips(pos().y()));
    s.ZenolithWidth = float(PixelsToTwips(width()));
    s.ZenolithHeight = float(PixelsToTwips(height()));
}

void Zenolith::Timer1_Timer() {
    // The whole title is rebuilt at each tick, so a title set by other code lasts a second at
    // most; a lasting change belongs in c.CaptionPrefix.
    setWindowTitle(CaptionClockText(c.CaptionPrefix, c.now(), c.chart.RegionalTimeFormat));
}

void Zenolith::mnuFileExit_Click() {
    // closeEvent comes here too, and the message below can let further events in, so a second call
    // must not save and end again.
    if (shuttingDown_)
        return;
    shuttingDown_ = true;
    Timer1->stop();
    fonts_.UnregisterAll();
    // SaveSettings gets nothing but the context, so the placement has to be in c.shell before it
    // is called.
    StorePlacement();
    QString error;
    // A failed save is reported but does not keep the program open.
    if (!SaveSettings(c, &error))
        c.MsgBox(QStringLiteral("Your settings could not be saved, so the next start uses the "
                                "settings saved before. ") +
                     error,
                 Prompt::Exclamation, QStringLiteral("Warning!"));
    // Every other window goes with the program, without its own closing steps.
    if (endProgram)
        endProgram();
}

void Zenolith::closeEvent(QCloseEvent* event) {
    // When the exit is already under way this call returns at once and the close is simply
    // accepted.
    mnuFileExit_Click();
    event->accept();
}

void Zenolith::ClearHouseChecks() {
    // setChecked emits toggled but not triggered, so clearing the ticks runs no house command.
    for (QAction* a : houseItems_)
        a->setChecked(false);
}

// Qt flips a checkable item before its handler runs. Clearing all ticks first makes the result
// independent of that: a click on the ticked Koch item unticks it, the clearing leaves it so, and
// the flip here ticks it again. A second click on the same system therefore keeps it chosen and
// computes anew.
void Zenolith::HouseCommand(const char* item) {
    ClearHouseChecks();
    if (QAction* a = HouseItem(QString::fromLatin1(item)))
        a->setChecked(!a->isChecked());
    ApplyHouseSystem();
}

void Zenolith::ApplyHouseSystem() {
    // The return to the entry windows comes first, as it unloads the open wheel windows and the
    // data window. Done after the computation, it could take away what that had just shown.
    mnuInputData_Click();
    CalculateNewRequest(c);
}

// The text must equal the item's name in the house-system table. With a name that is not there, no
// item would be ticked and the computation would still run.
void Zenolith::mnuHousePlacidus_Click() { HouseCommand("mnuHousePlacidus"); }
void Zenolith::mnuHouseRegiomontanus_Click() { HouseCommand("mnuHouseRegiomontanus"); }
void Zenolith::mnuHouseKoch_Click() { HouseCommand("mnuHouseKoch"); }
void Zenolith::mnuHouseCampanus_Click() { HouseCommand("mnuHouseCampanus"); }
void Zenolith::mnuHousePorphyry_Click() { HouseCommand("mnuHousePorphyry"); }
void Zenolith::mnuHouseAlcabitus_Click() { HouseCommand("mnuHouseAlcabitus"); }
void Zenolith::mnuHouseTopocentric_Click() { HouseCommand("mnuHouseTopocentric"); }

void Zenolith::mnuInputData_Click() {
    ResetInputCells(c);
    // The dial, report, keyword, tip, cities and time-zone windows and the
    // editors stay as they are.
    for (const char* name : {"Wheels", "Kirrovan", "CWAspect", "MEANINGS"})
        UnloadWindow(name);
    // The member is tested directly, because outputD1() would create a window just to unload it.
    if (outputD1_)
        outputD1_->Unload();
    inputD_->show();
    inputD1_->show();
    ReloadNamesWindow();
    // The comparison is case-sensitive. Under another name the birth data stay as they were
    // entered; under this one they move on to the present moment each time the entry windows are
    // called up, a change of house system included.
    if (inputD_->Text(QStringLiteral("txtName")) == QLatin1String("Now"))
        RefillNatalMoment();
}

void Zenolith::RefillNatalMoment() {
    // The clock is read once, so the boxes agree even when a minute or a day ends while they are
    // being filled.
    const QDateTime now = c.now();
    // The half of the day is chosen before the hour is written. At 15:00 optPM replaces optAM, the
    // hour box gets 15, and its handler turns that into 3.
    inputD_->SelectOption(QStringLiteral("optAM"));
    if (IsAfternoon(now))
        inputD_->SelectOption(QStringLiteral("optPM"));
    inputD_->SetText(QStringLiteral("txtMonth"), CStr(now.date().month()));
    inputD_->SetText(QStringLiteral("txtDay"), CStr(now.date().day()));
    inputD_->SetText(QStringLiteral("txtYear"), CStr(now.date().year()));
    // The box's own change handler folds the hour onto the 12-hour clock.
    inputD_->SetText(QStringLiteral("txtBirthHour"), CStr(now.time().hour()));
    inputD_->SetText(QStringLiteral("txtBirthMinute"), CStr(now.time().minute()));
}

void Zenolith::mnuFileNewFil_Click() { MakeNewNamesFile(c, this); }

// The listing commands pass only the context. A listing thus has no pointer to this window and
// depends on the ports and hooks set there.
void Zenolith::mnuDataNatalData_Click() { ListNatalDataPage(c); }
void Zenolith::mnuDataNatalAspects_Click() { ListNatalAspectsPage(c); }
void Zenolith::mnuDataCosmicState_Click() { ListCosmicStatePage(c); }
void Zenolith::mnuDataTransitData_Click() { ListTransitDataPage(c); }
void Zenolith::mnuDataTransitsAspectstoNatal_Click() { ListTransitAspectsToNatalPage(c); }
void Zenolith::mnuDataTransitAspectsToTransits_Click() { ListTransitAspectsToTransitsPage(c); }
void Zenolith::mnuDataTransitInterps_Click() { ListTransitInterpretationsPage(c); }

// The natal, transit and dual wheels: the set-up, then a fresh wheel window.
void Zenolith::mnuWheelsSingleNatal_Click() {
    SetUpNatalWheel(c);
    OpenWheels(c, this);
}
void Zenolith::mnuWheelsSingleTransits_Click() {
    SetUpTransitWheel(c);
    OpenWheels(c, this);
}
void Zenolith::mnuWheelsDualNatTran_Click() {
    // The opening is passed as a function, so ShowDualWheel decides when, and whether, the wheel
    // window opens.
    ShowDualWheel(c, [this] { OpenWheels(c, this); });
}

// A fresh two-person diagram each time: an open one is closed first.
void Zenolith::mnuWheelsKirrovan_Click() { ShowKirrovan(c, this); }

// The dial is not part of the program yet: its commands do nothing until its
// window exists.
void Zenolith::mnuWheels_90_natal_Click() { OpenNatalDial(c, this); }
void Zenolith::mnuWheels_90_natal_transit_Click() { OpenNatalTransitDial(c, this); }

// A fresh meanings or keyword-system window each time: any open one is
// unloaded first.
void Zenolith::mnuDataMeaningsNatal_Click() {
    UnloadWindow("MEANINGS");
    // outputD1() makes the data window if there is none yet, so the meanings window gets a real
    // one even before any page was listed. The keyword-system window below relies on the same.
    ShowMeanings(c, outputD1(), this);
}
void Zenolith::mnuKeywordsSystem_Click() {
    UnloadWindow("KEY_WORD");
    ShowKeyWord(c, outputD1(), this);
}
void Zenolith::mnuReportNatal_Click() { RunNatalReport(c, this); }
void Zenolith::mnuReportTransit_Click() { RunTransitReport(c, this); }

// A fresh keyword grid each time: any open one is unloaded first.
void Zenolith::mnuKeywordsGeneral_Click() {
    UnloadWindow("Keywords");
    ShowKeywords(c, this);
}

void Zenolith::mnuOptionOptionSettings_Click() { ShowOptions(c, this); }

void Zenolith::mnuOptionPlanetaryOptionSettings_Click() { ShowOptions90(c, this); }

void Zenolith::mnuHeader_Click() { ShowP_Name(c, this); }

void Zenolith::mnuHelpTipoftheDay_Click() {
    // The menu uses the same hook as other callers. The test matters because calling an empty
    // std::function throws.
    if (c.showTipWindow)
        c.showTipWindow();
}

// Each name is passed with its extension and a leading backslash, the form in which the time-zone
// window also names TZ.DAT.
void Zenolith::mnuMainMenuHelp_Click() { ShowHelpText(c, QStringLiteral("\\Zenolith.HLP")); }
void Zenolith::mnuDataNatalTransitsHelp_Click() {
    ShowHelpText(c, QStringLiteral("\\TRANSITS.HLP"));
}
void Zenolith::mnuPhilosophyHelp_Click() { ShowHelpText(c, QStringLiteral("\\PHILO.HLP")); }
void Zenolith::mnuHelpInputD_Click() { ShowHelpText(c, QStringLiteral("\\INPUTD.HLP")); }
void Zenolith::mnuHelpInputD1_Click() { ShowHelpText(c, QStringLiteral("\\INPUTD1.HLP")); }
void Zenolith::mnuHelpNames_Click() { ShowHelpText(c, QStringLiteral("\\NAMES.HLP")); }
void Zenolith::mnuHelpCities_Click() { ShowHelpText(c, QStringLiteral("\\GEOGRAPH.HLP")); }
void Zenolith::mnuHelpOptions_Click() { ShowHelpText(c, QStringLiteral("\\OPTIONS.HLP")); }
void Zenolith::mnuHelpOutputD1_Click() { ShowHelpText(c, QStringLiteral("\\OUTPUTD1.HLP")); }
void Zenolith::mnuHelpWheels_Click() { ShowHelpText(c, QStringLiteral("\\WHEELS.HLP")); }
void Zenolith::mnuHelpNameedit_Click() { ShowHelpText(c, QStringLiteral("\\NAMEEDIT.HLP")); }
void Zenolith::mnuHelpLongLat_Click() { ShowHelpText(c, QStringLiteral("\\LONGLAT.HLP")); }
void Zenolith::mnuHelpSelect_Click() { ShowHelpText(c, QStringLiteral("\\SELECT.HLP")); }
void Zenolith::mnuHelpPrntfile_Click() { ShowHelpText(c, QStringLiteral("\\PRNTFILE.HLP")); }
void Zenolith::mnuHintsHow_Click() { ShowHelpText(c, QStringLiteral("\\HOW_DO_I.HLP")); }
void Zenolith::mnuHintsReadingList_Click() { ShowHelpText(c, QStringLiteral("\\READING.HLP")); }
void Zenolith::mnuHintsTips_Click() { ShowHelpText(c, QStringLiteral("\\TIPS.HLP")); }
void Zenolith::mnuShortcutKeys_Click() { ShowHelpText(c, QStringLiteral("\\SHORTCUT.HLP")); }
void Zenolith::mnuHelpLicense_Click() { ShowHelpText(c, QStringLiteral("\\LICENSE.HLP")); }
void Zenolith::mnuHelpTransitInterpretations_Click() {
    // An .INX file, unlike the .HLP files around it, shown by the same function.
    ShowHelpText(c, QStringLiteral("\\TRANSIT.INX"));
}
void Zenolith::mnuHelpRevisions_Click() { ShowHelpText(c, QStringLiteral("\\REVISION.HLP")); }

// Needs nothing from the context; this window is passed alone.
void Zenolith::mnuHelpAbout_Click() { ShowAbout(this); }

} // namespace zen
