/*
 * Reads city records into four parallel lists, sorts their keys for display and splits a place's
 * texts into entry-box values. Sorting works on a copy, so a row number in the sorted list is no
 * index into the others; FindCity turns the key back into one, and for duplicate keys it gives the
 * first record.
 */
#include "shell/cities.h"

#include "chart/basic.h"
#include "shell/namesfile.h"

#include <algorithm>

namespace zen {

CitiesFileContent ReadCitiesFile(const QStringList& lines) {
    CitiesFileContent content;
    ItemReader reader(lines);
    while (!reader.AtEnd()) {
        QString city, region, longitude, latitude, zone;
        reader.Next(city);
        if (city.isEmpty())
            break;
        if (!reader.Next(region) || !reader.Next(longitude) || !reader.Next(latitude) ||
            !reader.Next(zone)) {
            content.cutShort = true;
            break;
        }
        // No blank follows the comma, and FindCity needs exactly this form.
        content.CityKeys << city + u',' + region;
        content.CityLongitudes << longitude;
        content.CityLatitudes << latitude;
        content.CityZones << zone;
    }
    return content;
}

QStringList SortedCityKeys(const QStringList& keys) {
    QStringList sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

int FindCity(const QStringList& keys, const QString& line) { return keys.indexOf(line); }

CityFill CityFillOf(const QString& longitude, const QString& latitude, const QString& zone) {
    CityFill f;
    // The length decides where the letter stands, counted from 1: "75W23" has it at 3, "075W23" at
    // 4. Both give 75 degrees, 23 minutes, not east.
    const bool shortForm = longitude.size() == 5;
    // "+ 0.0" turns a negative zero into 0, so no box shows "-0".
    f.longDeg = CStr(Val(Left(longitude, shortForm ? 2 : 3)) + 0.0);
    f.east = Mid(longitude, shortForm ? 3 : 4, 1) == QStringLiteral("E");
    f.longMin = CStr(Val(Right(longitude, 2)) + 0.0);
    f.zone = CStr(Val(zone) + 0.0);
    f.latDeg = CStr(Val(Left(latitude, 2)) + 0.0);
    f.south = Mid(latitude, 3, 1) == QStringLiteral("S");
    f.latMin = CStr(Val(Right(latitude, 2)) + 0.0);
    return f;
}

} // namespace zen
