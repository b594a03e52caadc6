#pragma once
// Cells of the main-window subsystem: the program folder, the shared name,
// aspect and slot tables built once at start-up, and the current files.

#include "chart/basic.h"

#include <QString>
#include <array>

namespace zen {

struct ShellState {
    QString AppPath;       // the folder that holds the executable
    QString CaptionPrefix; // "Zenolith (Tropical zodiac) - "
    QString SaveFileName, HelpFileName, OrbFilePath;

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
};

// Field k (1-based) of width w of a fixed-field string; empty past its end.
inline QString Field(const QString& fields, int width, int k) {
    return Mid(fields, width * k - width + 1, width);
}

} // namespace zen
