#pragma once
// Cells of the ninety-degree dial that the start-up, the settings file and
// the dial windows share: the planet list, the dial window's radius value and
// placement, and the natal ring's dial positions.

#include <QString>
#include <QStringList>
#include <vector>

namespace zen {

struct DialState {
    // The planet list: DialPlanetList[1..DialPlanetCount] are the non-empty
    // lines of OPTIONS_90.OPT, kept whole; element 0 and the one spare element
    // after the last entry are empty.
    QStringList DialPlanetList{QString(), QString()};
    int DialPlanetCount = 0;

    // The dial window's radius value; recomputed by the window on every resize.
    int DialStartScale = 287;
    // The dial window's place and size in twips (16-bit signed values).
    int DialWindowTop = 620;
    int DialWindowLeft = 0;
    int DialWindowHeight = 5760;
    int DialWindowWidth = 5760;

    // Natal dial positions (longitude reduced below 90), 1-based; the start-up
    // sizes it to 0..2 x PointCount, the dial to its planet list.
    std::vector<double> DialOuterPos;
};

} // namespace zen
