#pragma once
// Cities files (*.LL): five comma-separated fields a record (city, region,
// longitude such as 075W23 or 75W23, latitude such as 41N52, zone in hours
// added to local time to give Universal Time, West positive), read with the
// item reader of the names files. This unit holds the reading of a whole
// file into the cities list's four lists, the order of the list, and the box
// contents a place gives. No widgets.

#include <QString>
#include <QStringList>

namespace zen {

// What the cities list keeps of a file, indexed alike in file order.
struct CitiesFileContent {
    QStringList CityKeys;       // city + "," + region
    QStringList CityLongitudes; // fields 3 to 5 as read
    QStringList CityLatitudes;
    QStringList CityZones;
    // The file ended inside a record; the lists hold those before it.
    bool cutShort = false;
};

// Reads records until the end of the text or an empty city field (a blank
// line ends the list).
CitiesFileContent ReadCitiesFile(const QStringList& lines);

// The keys in the order the cities list shows them: ascending without regard
// to letter case, equal keys in file order.
QStringList SortedCityKeys(const QStringList& keys);

// The first index, in file order, whose key equals `line` exactly (letter
// case counts); -1 when none does.
int FindCity(const QStringList& keys, const QString& line);

// The entry boxes a place gives, as plain decimal texts ("75", "23", "-5.5").
struct CityFill {
    QString longDeg;   // first 2 characters of a 5-character longitude, else first 3
    bool east = false; // the letter after the degrees is a capital "E"
    QString longMin;   // last 2 characters
    QString zone;
    QString latDeg;     // first 2 characters
    bool south = false; // character 3 is a capital "S"
    QString latMin;     // last 2 characters
};
CityFill CityFillOf(const QString& longitude, const QString& latitude, const QString& zone);

} // namespace zen
