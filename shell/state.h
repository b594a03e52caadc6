#pragma once
// Cells of the main-window subsystem: the program folder, the shared name,
// aspect and slot tables built once at start-up, and the current files.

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
    QString AppPath;       // the folder that holds the executable
    QString CaptionPrefix; // "Zenolith (Tropical zodiac) - "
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

    // Shared tables (BuildSharedTables).
    QString PointNameFields; // 16 fields of 10 characters
    QString SignAbbrevs;     // 12 fields of 3 characters
    QString HouseLabels;     // 13 fields of 4 characters
    QString AspectNames;     // 16 fields of 12 characters
    std::array<QString, 17> PointNames, PointNamesPadded, TraditionalPointNames;
    std::array<int, 18> AspectAngles{};
    std::array<int, 13> DaysInMonth{};
    std::array<int, 13> OuterSlotStartAngles{}, OuterSlotRadii{};
    std::array<int, 13> InnerSlotStartAngles{}, InnerSlotRadii{};
    double Pi = 3.1415926535;
    QString Crlf = QStringLiteral("\r\n");
    double ScreenWidthClass = 1024;
    double FontStepFactor = 1.2;
    MenuCaptions Menus;
};

// Field k (1-based) of width w of a fixed-field string; empty past its end.
inline QString Field(const QString& fields, int width, int k) {
    return Mid(fields, width * k - width + 1, width);
}

} // namespace zen
