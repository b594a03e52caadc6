/*
 * Turns time-zone records into aligned list lines, and a chosen line back into the settings of an
 * entry window. ReadTimeZones fills four parallel lists, with TimeZoneListLine laying out each
 * record's text. ChooseTimeZone goes the other way: ZoneNameOfLine cuts the name out of the line,
 * and its place among the names gives the offset.
 */
#include "shell/timezones.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "shell/namesfile.h"

#include <algorithm>

namespace zen {

namespace {

constexpr int kNameColumns = 32;
constexpr int kAbbreviationColumns = 4;

} // namespace

std::optional<QString> TimeZoneListLine(const QString& name, const QString& abbreviation,
                                        const QString& offset) {
    if (name.size() > kNameColumns || abbreviation.size() > kAbbreviationColumns)
        return std::nullopt;
    // The name takes columns 1 to 32, the dash stands in 34, the abbreviation ends in 39 and "="
    // is in 41, so ZoneNameOfLine depends on this layout.
    return name + Space(kNameColumns - name.size()) + QStringLiteral(" - ") +
           Space(kAbbreviationColumns - abbreviation.size()) + abbreviation + QStringLiteral(" =") +
           PadSigned4(offset);
}

TimeZoneList ReadTimeZones(const QStringList& fileLines) {
    TimeZoneList list;
    ItemReader reader(fileLines);
    while (!reader.AtEnd()) {
        QString name, abbreviation, offset;
        reader.Next(name);
        // An empty name is a normal end, so corrupt stays false.
        if (name.isEmpty())
            break;
        if (!reader.Next(abbreviation) || !reader.Next(offset)) {
            list.corrupt = true;
            break;
        }
        const std::optional<QString> line = TimeZoneListLine(name, abbreviation, offset);
        if (!line) {
            list.corrupt = true;
            break;
        }
        // The lists grow together once the whole record has passed, so one index means the same
        // record in all four.
        list.ZoneNames << name;
        list.ZoneAbbreviations << abbreviation;
        list.ZoneOffsets << offset;
        list.lines << *line;
    }
    return list;
}

QStringList SortedTimeZoneLines(const QStringList& lines) {
    QStringList sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

std::optional<QString> ZoneNameOfLine(const QString& line) {
    const int dash = line.indexOf(u'-'); // 0-based; the name ends two columns before it
    if (dash < 1)
        return std::nullopt;
    // In a laid-out line the dash has index 33, so the first 32 characters are kept and RTrim
    // drops the padding.
    return RTrim(line.left(dash - 1));
}

std::optional<ZoneChoice> ChooseTimeZone(const TimeZoneList& list, const QString& line,
                                         int target) {
    const std::optional<QString> name = ZoneNameOfLine(line);
    if (!name)
        return std::nullopt;
    const int k = list.ZoneNames.indexOf(*name);
    if (k < 0 || k >= list.ZoneOffsets.size())
        return std::nullopt;
    const double offset = Val(list.ZoneOffsets[k]);
    const bool natal = target == 0;
    ZoneChoice choice;
    // Zero counts as West: offset "0" with target 0 selects optWest.
    if (offset >= 0)
        choice.option = natal ? QStringLiteral("optWest") : QStringLiteral("optDiurnalWest");
    else
        choice.option = natal ? QStringLiteral("optEast") : QStringLiteral("optDiurnalEast");
    choice.zoneBox = natal ? QStringLiteral("txtTZ") : QStringLiteral("txtDiurnalTZ");
    choice.zoneText = CStr(offset);
    return choice;
}

} // namespace zen
