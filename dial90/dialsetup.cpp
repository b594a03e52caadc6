/*
 * Loads the planet list into DialState, clearing the old list first so that a failed read leaves
 * no stale entries.
 */
#include "dial90/dialsetup.h"

#include "context/context.h"
#include "platform/files.h"

namespace zen {

bool LoadDialPlanetList(Context& c) {
    DialState& d = c.dial;
    d.DialPlanetList = QStringList{QString(), QString()};
    d.DialPlanetCount = 0;
    d.DialListRead = false;
    QStringList lines;
    if (!ReadTextLines(c.AppFile(QStringLiteral("\\OPTIONS_90.OPT")), lines))
        return false;
    d.DialListRead = true;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        ++d.DialPlanetCount;
        // The spare last element takes the line, then a new spare follows.
        d.DialPlanetList[d.DialPlanetCount] = line;
        d.DialPlanetList << QString();
    }
    return true;
}

} // namespace zen
