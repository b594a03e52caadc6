#pragma once
// The seven house systems in the order of the Houses menu: the library's
// letter, the name the listings print, the menu item and its caption, and the
// value of the start-up house-system option that ticks the item (Placidus is
// ticked by any value that names no other system).

#include <QLatin1StringView>
#include <QString>
#include <array>

namespace zen {

struct HouseSystem {
    char letter;
    const char* name;
    const char* menuItem;
    const char* caption;
    int startValue; // the value of kOptionStartHouseSystem that ticks it
    // Beyond this latitude (whole degrees, either hemisphere) the library
    // gives no cusps that run in order; 0: no limit.
    int latitudeLimit;
};

// Placidus and Koch are undefined beyond the polar circle. Regiomontanus and
// Campanus turn their cusps round there, Topocentric already some two degrees
// before it; Porphyry and Alcabitus stay in order at every latitude.
inline constexpr std::array<HouseSystem, 7> kHouseSystems{{
    {'P', "Placidus", "mnuHousePlacidus", "&Placidus", 1, 66},
    {'R', "Regiomontanus", "mnuHouseRegiomontanus", "&Regiomontanus", 2, 66},
    {'K', "Koch", "mnuHouseKoch", "&Koch", 3, 66},
    {'C', "Campanus", "mnuHouseCampanus", "&Campanus", 4, 66},
    {'O', "Porphyry", "mnuHousePorphyry", "P&orphyry", 5, 0},
    {'B', "Alcabitus", "mnuHouseAlcabitus", "Alca&bitus", 6, 0},
    {'T', "Topocentric", "mnuHouseTopocentric", "&Topocentric", 7, 64},
}};

// The system of a letter; nullptr for a letter that names none.
inline const HouseSystem* FindHouseSystem(const QString& letter) {
    if (letter.size() != 1)
        return nullptr;
    for (const HouseSystem& h : kHouseSystems)
        if (letter.at(0) == QLatin1Char(h.letter))
            return &h;
    return nullptr;
}

// The system whose Houses menu item is `item`; nullptr when none is.
inline const HouseSystem* FindHouseMenuItem(const QString& item) {
    for (const HouseSystem& h : kHouseSystems)
        if (item == QLatin1StringView(h.menuItem))
            return &h;
    return nullptr;
}

// The name the listings print for a letter; empty for another letter.
inline QString HouseSystemName(const QString& letter) {
    const HouseSystem* h = FindHouseSystem(letter);
    return h ? QString::fromLatin1(h->name) : QString();
}

} // namespace zen
