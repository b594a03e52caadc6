#pragma once
// The main window "Zenolith": a strip one menu bar high whose caption is a
// clock (CaptionPrefix, the date "dd mmm yyyy", five blanks and the time,
// rewritten every second). It owns the program's other windows (the entry
// windows, the names and cities lists, the data window), wires the context's
// window hooks to them, and is the chart driver's ShellPort: the Houses
// menu's check marks choose the house system, and the entry windows and the
// chart menus are hidden and shown through it.
//
// File > Exit (F12) and closing the window are the shut-down: the glyph
// fonts are removed, the settings file is written and the program ends.
//
// The menu bar is built in BuildMenuBar, left to right: File, Input, Houses,
// Data, Wheels, Meanings, Keywords, Reports, Option Settings, Planetary
// Option Settings, Header, Help. Each entry is a QMenu or a QAction whose
// objectName is the entry's name (mnuFile, mnuHouseSystem, mnuData, ...).
// Input, Data, Wheels and Reports are hidden until the first successful
// computation shows them (ShowChartMenus); the items of a hidden menu can't
// be chosen, by mouse or shortcut. Each command is a handler named after its
// entry; the listings and other steps without widgets are in menucommands.h.

#include "context/context.h"
#include "platform/GlyphFonts.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QTimer;

namespace zen {

class Geograph;
class InputD;
class InputD1;
class Names;
class OutputD1;

class Zenolith : public QMainWindow, public ShellPort {
    Q_OBJECT
public:
    // Builds the window hidden with its menus, starts the caption clock,
    // creates the entry windows and sets the context's window hooks;
    // registers itself as c.shellPort. The data window, hidden at start, is
    // made on its first use: until then c.dataWindow is a stand-in that makes
    // it and passes the call on.
    explicit Zenolith(Context& c);
    ~Zenolith() override;

    // ShellPort.
    bool HouseItemChecked(const QString& item) override;
    void HideEntryWindows() override;
    void ShowEntryWindows() override;
    void ShowChartMenus() override;
    void Hourglass(bool on) override;

    // The windows the main window owns.
    InputD* inputD() const { return inputD_; }
    InputD1* inputD1() const { return inputD1_; }
    // The data window, made when first asked for.
    OutputD1* outputD1();
    // The open names list and cities list, or null.
    Names* namesWindow() const;
    Geograph* citiesWindow() const;

    // The names list: the open one shown, else a new one loaded and shown.
    void ShowNamesWindow();
    // The open names list closed and a new one loaded and shown.
    void ReloadNamesWindow();
    // The open cities list closed and a new one loaded and shown.
    void ShowCitiesWindow();
    // The main window to the front with the focus.
    void ActivateMainWindow();

    // The glyph fonts registered for this run; the shut-down removes them.
    GlyphFonts& Fonts() { return fonts_; }

    // Start-up: ticks the Houses item that option 27 names (no item is
    // ticked before, so exactly one is after).
    void TickStartupHouse();
    // Places the window at ZenolithTop/Left and sizes it to ZenolithWidth/
    // Height (twips); StorePlacement keeps its current place and size there.
    // The window is kept on screen and never narrower than its menu bar's
    // titles need (FitMenuBar).
    void ApplyPlacement();
    void StorePlacement();
    // The window's least width made the width that shows every visible menu
    // bar title, the window growing when it is narrower; run whenever titles
    // are shown or hidden.
    void FitMenuBar();

    // What ends the program once the shut-down has done its steps; by
    // default the application's event loop ends. Tests replace it.
    std::function<void()> endProgram;

    QTimer* Timer1 = nullptr;

public slots:
    // The caption clock.
    void Timer1_Timer();
    // File > Exit: the shut-down.
    void mnuFileExit_Click();
    // The house-system commands.
    void mnuHousePlacidus_Click();
    void mnuHouseRegiomontanus_Click();
    void mnuHouseKoch_Click();
    void mnuHouseCampanus_Click();
    void mnuHousePorphyry_Click();
    void mnuHouseAlcabitus_Click();
    void mnuHouseTopocentric_Click();
    // Input: back to the entry windows.
    void mnuInputData_Click();
    // File.
    void mnuFileNewFil_Click();
    // Data: the listings.
    void mnuDataNatalData_Click();
    void mnuDataNatalAspects_Click();
    void mnuDataCosmicState_Click();
    void mnuDataTransitData_Click();
    void mnuDataTransitsAspectstoNatal_Click();
    void mnuDataTransitAspectsToTransits_Click();
    void mnuDataTransitInterps_Click();
    // Wheels: wheels, two-person diagram, dial. Their windows are not part
    // of the program yet; until then these commands do nothing.
    void mnuWheelsSingleNatal_Click();
    void mnuWheelsSingleTransits_Click();
    void mnuWheelsDualNatTran_Click();
    void mnuWheelsKirrovan_Click();
    void mnuWheels_90_natal_Click();
    void mnuWheels_90_natal_transit_Click();
    // Meanings, Keywords, Reports.
    void mnuDataMeaningsNatal_Click();
    void mnuKeywordsGeneral_Click();
    void mnuKeywordsSystem_Click();
    void mnuReportNatal_Click();
    void mnuReportTransit_Click();
    // The editors on the menu bar.
    void mnuOptionOptionSettings_Click();
    void mnuOptionPlanetaryOptionSettings_Click();
    void mnuHeader_Click();
    // Help: the tip of the day (Context::showTipWindow), the help texts
    // (ShowHelpFile with each entry's HelpFileName) and About.
    void mnuHelpTipoftheDay_Click();
    void mnuMainMenuHelp_Click();
    void mnuDataNatalTransitsHelp_Click();
    void mnuPhilosophyHelp_Click();
    void mnuHelpInputD_Click();
    void mnuHelpInputD1_Click();
    void mnuHelpNames_Click();
    void mnuHelpCities_Click();
    void mnuHelpOptions_Click();
    void mnuHelpOutputD1_Click();
    void mnuHelpWheels_Click();
    void mnuHelpNameedit_Click();
    void mnuHelpLongLat_Click();
    void mnuHelpSelect_Click();
    void mnuHelpPrntfile_Click();
    void mnuHintsHow_Click();
    void mnuHintsReadingList_Click();
    void mnuHintsTips_Click();
    void mnuShortcutKeys_Click();
    void mnuHelpLicense_Click();
    void mnuHelpTransitInterpretations_Click();
    void mnuHelpRevisions_Click();
    void mnuHelpAbout_Click();

protected:
    // Form_Unload: closing the window runs File > Exit.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (Zenolith::*)();

    void BuildMenuBar();
    void InstallWindowHooks();
    QMenu* AddMenu(const char* name, const QString& caption);
    // A sub-menu of `menu`.
    QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& key = QKeySequence());
    // An item that runs `handler`.
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& key, Handler handler);
    // A command that stands on the menu bar itself.
    QAction* AddBarCommand(const char* name, const QString& caption, Handler handler);
    void AddSeparator(QMenu* menu, const char* name);
    // The five Data and Wheels entries that follow the "2nd Person" box take
    // their captions from MenuCaptions; run whenever one of the two menus opens.
    void RefreshMenuCaptions();
    // Step 8 of the Input command: the present moment into the natal date and
    // time boxes, as the natal window's own present-moment fill writes them.
    void RefillNatalMoment();
    // The width (pixels) that the menu bar needs to show its visible titles
    // side by side.
    int MenuBarWidthNeeded() const;
    // The menu bar entry (a menu or a command) of that objectName, or null.
    QAction* MenuBarEntry(const QString& name) const;
    QAction* HouseItem(const QString& name) const;
    // A click on a house item: only that item ticked, then the new chart.
    void HouseCommand(const char* item);
    void ClearHouseChecks();
    void ApplyHouseSystem();
    // Closes the top-level window of that objectName when it is open.
    void UnloadWindow(const char* objectName);

    Context& c;
    GlyphFonts fonts_;
    bool shuttingDown_ = false;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHouseSystem = nullptr;
    QMenu* mnuData = nullptr;
    QMenu* mnuWheels = nullptr;
    QMenu* mnuReport = nullptr;
    QAction* mnuInputData = nullptr;
    QAction* mnuFileExit = nullptr;
    QList<QAction*> houseItems_;
    InputD* inputD_ = nullptr;
    InputD1* inputD1_ = nullptr;
    OutputD1* outputD1_ = nullptr;
    // c.dataWindow until the data window exists.
    class DataWindowStandIn : public DataWindowPort {
    public:
        explicit DataWindowStandIn(Zenolith& w) : w_(w) {}
        void EnsureLoaded() override;
        void SetScaleModeCharacters() override;
        int ScaleHeight() override;
        void HideMoreMenu() override;
        void HideMoreNewDate() override;
        void ShowMoreMenu() override;
        void LoadPageFile(const QString& path, const QString& text) override;
        void ShowWindow() override;
        void SetCaption(const QString& caption) override;

    private:
        Zenolith& w_;
    };
    DataWindowStandIn dataStandIn_{*this};
    QPointer<Names> names_;
    QPointer<Geograph> cities_;
};

} // namespace zen
