#include "shell/Zenolith.h"

#include "chart/databuffer.h"
#include "chart/driver.h"
#include "platform/Twips.h"
#include "shell/Geograph.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/LongLat.h"
#include "shell/NameEdit.h"
#include "shell/Names.h"
#include "shell/SelectFIle.h"
#include "shell/TimeZone.h"
#include "shell/helpviewer.h"
#include "shell/recordsave.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "textout/OutputD1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cmath>

namespace zen {

Zenolith::Zenolith(Context& ctx) : QMainWindow(nullptr), c(ctx) {
    setObjectName(QStringLiteral("Zenolith"));
    setWindowTitle(QStringLiteral("Zenolith"));
    endProgram = [] { QCoreApplication::exit(0); };

    BuildMenuBar();

    inputD_ = new InputD(c, this);
    inputD1_ = new InputD1(c, this);
    outputD1_ = new OutputD1(c, this);
    outputD1_->focusMainWindow = [this] { ActivateMainWindow(); };
    outputD1_->showHelpFile = [](Context& cx) { ShowHelpFile(cx); };
    InstallWindowHooks();
    c.shellPort = this;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Zenolith::Timer1_Timer);
    Timer1->start();
}

Zenolith::~Zenolith() {
    // The hooks point at this window and the windows it owns.
    if (c.shellPort == this)
        c.shellPort = nullptr;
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
}

void Zenolith::BuildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    mnuFile = AddMenu("mnuFile", QStringLiteral("&File"));
    mnuFileExit = AddItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), Qt::Key_F12);
    connect(mnuFileExit, &QAction::triggered, this, &Zenolith::mnuFileExit_Click);

    mnuHouseSystem = AddMenu("mnuHouseSystem", QStringLiteral("Hou&ses"));
    const struct {
        const char* name;
        const char* caption;
        void (Zenolith::*handler)();
    } houses[] = {
        {"mnuHousePlacidus", "&Placidus", &Zenolith::mnuHousePlacidus_Click},
        {"mnuHouseRegiomontanus", "&Regiomontanus", &Zenolith::mnuHouseRegiomontanus_Click},
        {"mnuHouseKoch", "&Koch", &Zenolith::mnuHouseKoch_Click},
        {"mnuHouseCampanus", "&Campanus", &Zenolith::mnuHouseCampanus_Click},
        {"mnuHousePorphyry", "P&orphyry", &Zenolith::mnuHousePorphyry_Click},
        {"mnuHouseAlcabitus", "Alca&bitus", &Zenolith::mnuHouseAlcabitus_Click},
        {"mnuHouseTopocentric", "&Topocentric", &Zenolith::mnuHouseTopocentric_Click},
    };
    int k = 0;
    for (const auto& h : houses) {
        QAction* item = AddItem(mnuHouseSystem, h.name, QString::fromLatin1(h.caption),
                                QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_F1 + k++)));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, h.handler);
        houseItems_ << item;
    }
}

QMenu* Zenolith::AddMenu(const char* name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* Zenolith::AddItem(QMenu* menu, const char* name, const QString& caption,
                           const QKeySequence& key) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        item->setShortcut(key);
    return item;
}

void Zenolith::InstallWindowHooks() {
    c.showNamesWindow = [this] { ShowNamesWindow(); };
    c.reloadNamesWindow = [this] { ReloadNamesWindow(); };
    c.showCitiesWindow = [this] { ShowCitiesWindow(); };
    c.activateMainWindow = [this] { ActivateMainWindow(); };
    c.showNamesEditor = [this] { ShowNameEdit(c, this); };
    c.showCitiesEditor = [this] { ShowLongLat(c, this); };
    c.saveChartRecord = [this] {
        SaveChartRecord(c, [this](const QString& pattern) { return PickNamesFile(c, pattern); });
    };
    InstallTimeZoneWindow(c, this);
    c.unloadTipWindow = [] { UnloadWindow("frmTip"); };
}

void Zenolith::UnloadWindow(const char* objectName) {
    const QString name = QString::fromLatin1(objectName);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            w->close();
}

bool Zenolith::eventFilter(QObject* watched, QEvent* event) {
    // A names or cities list that closes is unloaded: the next use makes a new one.
    if (event->type() == QEvent::Close) {
        if (watched == names_)
            names_ = nullptr;
        else if (watched == cities_)
            cities_ = nullptr;
    }
    return QMainWindow::eventFilter(watched, event);
}

Names* Zenolith::namesWindow() const { return names_; }

Geograph* Zenolith::citiesWindow() const { return cities_; }

void Zenolith::ShowNamesWindow() {
    if (!names_) {
        names_ = new Names(c, this);
        names_->installEventFilter(this);
    }
    names_->show();
}

void Zenolith::ReloadNamesWindow() {
    if (Names* old = names_) {
        names_ = nullptr;
        old->close();
    }
    ShowNamesWindow();
}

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
    raise();
    activateWindow();
    setFocus();
}

bool Zenolith::HouseItemChecked(const QString& item) {
    QAction* a = HouseItem(item);
    return a && a->isChecked();
}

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

QAction* Zenolith::MenuBarEntry(const QString& name) const {
    for (QAction* a : menuBar()->actions())
        if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name))
            return a;
    return nullptr;
}

void Zenolith::ShowChartMenus() {
    for (const char* name : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        if (QAction* entry = MenuBarEntry(QString::fromLatin1(name)))
            entry->setVisible(true);
}

void Zenolith::Hourglass(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QAction* Zenolith::HouseItem(const QString& name) const {
    for (QAction* a : houseItems_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void Zenolith::TickStartupHouse() {
    if (QAction* item = HouseItem(StartupHouseItem(c.chart.Option(27))))
        item->setChecked(true);
}

void Zenolith::ApplyPlacement() {
    const ShellState& s = c.shell;
    auto px = [](float twips) { return Twips(int(std::lround(twips))); };
    move(px(s.ZenolithLeft), px(s.ZenolithTop));
    resize(px(s.ZenolithWidth), px(s.ZenolithHeight));
}

void Zenolith::StorePlacement() {
    ShellState& s = c.shell;
    s.ZenolithLeft = float(PixelsToTwips(pos().x()));
    s.ZenolithTop = float(PixelsToTwips(pos().y()));
    s.ZenolithWidth = float(PixelsToTwips(width()));
    s.ZenolithHeight = float(PixelsToTwips(height()));
}

void Zenolith::Timer1_Timer() {
    setWindowTitle(CaptionClockText(c.shell.CaptionPrefix, c.now(), c.chart.RegionalTimeFormat));
}

void Zenolith::mnuFileExit_Click() {
    if (shuttingDown_)
        return;
    shuttingDown_ = true;
    Timer1->stop();
    fonts_.UnregisterAll();
    StorePlacement();
    QString error;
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
    mnuFileExit_Click();
    event->accept();
}

void Zenolith::ClearHouseChecks() {
    for (QAction* a : houseItems_)
        a->setChecked(false);
}

void Zenolith::HouseCommand(const char* item) {
    ClearHouseChecks();
    if (QAction* a = HouseItem(QString::fromLatin1(item)))
        a->setChecked(!a->isChecked());
    ApplyHouseSystem();
}

void Zenolith::ApplyHouseSystem() {
    mnuInputData_Click();
    if (c.unloadTimeZoneWindow)
        c.unloadTimeZoneWindow();
    if (c.unloadTipWindow)
        c.unloadTipWindow();
    ClearDataBuffer(c);
    CalculateCharts(c);
}

void Zenolith::mnuHousePlacidus_Click() { HouseCommand("mnuHousePlacidus"); }
void Zenolith::mnuHouseRegiomontanus_Click() { HouseCommand("mnuHouseRegiomontanus"); }
void Zenolith::mnuHouseKoch_Click() { HouseCommand("mnuHouseKoch"); }
void Zenolith::mnuHouseCampanus_Click() { HouseCommand("mnuHouseCampanus"); }
void Zenolith::mnuHousePorphyry_Click() { HouseCommand("mnuHousePorphyry"); }
void Zenolith::mnuHouseAlcabitus_Click() { HouseCommand("mnuHouseAlcabitus"); }
void Zenolith::mnuHouseTopocentric_Click() { HouseCommand("mnuHouseTopocentric"); }

void Zenolith::mnuInputData_Click() {
    // HOOK: the Input command (back to the entry windows) is built with the
    // main menu's commands; until then a house change computes from the
    // entry windows as they stand.
}

} // namespace zen
