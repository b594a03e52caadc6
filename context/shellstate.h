#pragma once
// Cells of the main-window subsystem: the fixed slot and calendar tables,
// the current files and the main window's place.

#include "chart/basic.h"

#include <QString>
#include <array>

namespace zen {

// Captions of the main-window menu entries that follow the "2nd Person" box of
// the transit entry window; the main window shows what stands here.
struct MenuCaptions {
    QString mnuDataTransitData = QStringLiteral("T&ransit Data");
    QString mnuDataTransitsAspectstoNatal = QStringLiteral("Transit A&spects to Natal");
    QString mnuDataTransitAspectsToTransits = QStringLiteral("Transit Aspects to &Transits");
    QString mnuWheelsSingleTransits = QStringLiteral("&Transits");
    QString mnuWheelsDualNatTran = QStringLiteral("Transits &vs Natal");
};

struct ShellState {
    // (The program folder AppPath and the CaptionPrefix are in ChartContext.)
    // 0 while the start-up waits for the notice window; its Continue sets 1.
    int NoticeDismissed = 0;
    QString SaveFileName, HelpFileName, OrbFilePath;
    // The window whose Save As chose SaveFileName (SaveOwner of textout/datasave.h).
    int SaveFileOwner = 0;
    // The current names file, cities file and atlas program folder (ending in
    // a backslash; empty until the atlas link or the settings file sets it).
    QString NamesFilePath, CitiesFilePath, AtlasDir;
    // The file chooser's result: preset by the caller to its current file;
    // afterwards the chosen file's full path, or "" after Cancel.
    QString SelectedFilePath;
    // Which entry window the time-zone list fills: 0 the natal window, any
    // other value the transit window.
    int TimeZoneTarget = 0;
    // The atlas link: 1 when the last start of the atlas program succeeded;
    // the lookup's state (the caller sets 1, a failed lookup leaves 0); the
    // button of the confirmation box (6 Yes, 7 No); the folder of TSRTEMP.TXT
    // (line 1 of PCATPATH.TXT); the answer's latitude and longitude texts
    // (41N52, 87W30) and its zone in hours.
    int ChildStarted = 0;
    int AtlasStatus = 0;
    int AtlasAnswer = 0;
    QString AtlasDataDir, AtlasLatitudeText, AtlasLongitudeText;
    float AtlasTimeZone = 0;
    // The names list's lock: the "Lock list" state (0/1), the row it holds
    // (-1: locked with no row selected), 1 = the next load of the list does not
    // select the locked row, 1 while the window itself sets the "Lock list" box.
    int NamesListLocked = 0;
    int LockedNameIndex = 0;
    int SkipLockedReselect = 0;
    int LockCheckGuard = 0;
    // The main window's place and size in twips, as the settings file keeps them.
    float ZenolithTop = 0, ZenolithLeft = 0, ZenolithHeight = 675, ZenolithWidth = 10860;

    // Fixed tables of the pictures and the calendar (the name and label
    // tables are the chart's: ChartState).
    std::array<int, 13> DaysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::array<int, 13> OuterSlotStartAngles{0, 180, 209, 240, 272, 304, 335,
                                             4, 34,  65,  95,  124, 153};
    std::array<int, 13> OuterSlotRadii{0,   217, 212, 201, 196, 194, 197,
                                       199, 202, 206, 208, 212, 217};
    std::array<int, 13> InnerSlotStartAngles{0, 181, 209, 240, 273, 306, 337,
                                             7, 37,  68,  96,  126, 154};
    std::array<int, 13> InnerSlotRadii{0,   138, 130, 123, 119, 120, 121,
                                       126, 126, 129, 132, 137, 139};
    double Pi = 3.1415926535;
    QString Crlf = QStringLiteral("\r\n");
    double ScreenWidthClass = 1024;
    double FontStepFactor = 1.2;
    MenuCaptions Menus;
};

} // namespace zen
