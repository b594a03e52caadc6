#pragma once
// The time-zone list TZ.DAT: three comma-separated fields a record (name,
// abbreviation, offset in hours added to local time to give Universal Time,
// West positive), read with the item reader of the names files. This unit
// reads the file, lays out the aligned list lines and turns a clicked line
// back into the entry-window writes it asks for. No widgets.

#include <QString>
#include <QStringList>
#include <optional>

namespace zen {

// What the time-zone list holds of TZ.DAT, in file order.
struct TimeZoneList {
    QStringList ZoneNames, ZoneAbbreviations, ZoneOffsets; // the fields as read
    QStringList lines;                                     // the list line of each record
    bool corrupt = false; // reading stopped at a fault; the records before it are kept
};

// Reads the records until the end of the text or an empty name. A record cut
// short at the end, a name of more than 32 or an abbreviation of more than 4
// characters stops the reading with `corrupt` set.
TimeZoneList ReadTimeZones(const QStringList& fileLines);

// The list line of one record: the name filled with blanks to 32 columns,
// " - ", the abbreviation right-aligned in 4 columns, " =", and the offset
// text after PadSigned4, so that its units digit stands in column 45.
// Nothing when the name or the abbreviation is too long to be laid out.
std::optional<QString> TimeZoneListLine(const QString& name, const QString& abbreviation,
                                        const QString& offset);

// The lines in the order of the sorted list box: ascending without regard to
// letter case, equal lines in file order.
QStringList SortedTimeZoneLines(const QStringList& lines);

// The zone name a list line stands for: the text before its first "-" less
// the one character before that "-", trailing blanks removed. Nothing when
// the line has no such text (a "-" in its first or second column, or none).
std::optional<QString> ZoneNameOfLine(const QString& line);

// The writes a click on a list line makes in the entry window: the option
// button to select first (West for an offset of 0 or more, else East), then
// the zone box and its text (the offset's value as plain decimal text).
struct ZoneChoice {
    QString option;  // optWest / optEast, or optDiurnalWest / optDiurnalEast
    QString zoneBox; // txtTZ or txtDiurnalTZ
    QString zoneText;
};

// The choice of a clicked line: the first record in file order whose name
// equals the line's name exactly; target 0 writes into the natal window's
// controls, any other value into the transit window's. Nothing when no
// record matches.
std::optional<ZoneChoice> ChooseTimeZone(const TimeZoneList& list, const QString& line, int target);

} // namespace zen
