#pragma once
// Names files (*.FIL): one chart record a line, eight comma-separated fields
// (name, date, time, A/P, zone, longitude, latitude, e-mail). This unit holds
// the record, the item reader shared by the names, cities and time-zone
// files, the reading of a whole names file, the order of the names list and
// the values a record puts into the entry boxes. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

namespace zen {

// Reads a text as a stream of comma-separated items: an item ends at a comma
// or at a line end; an empty line is one empty item; blanks and tabs before an
// item are skipped, and so are those after its text; an item that starts with
// a double quote is the text up to the next double quote (commas included),
// and whatever follows it up to the next comma or line end is dropped. Items
// are not bound to lines: a record may go on on the next line.
class ItemReader {
public:
    explicit ItemReader(QStringList lines) : lines_(std::move(lines)) {}
    // True when no item is left (the end of the text).
    bool AtEnd() const { return line_ >= lines_.size(); }
    // The next item; false, with `item` empty, at the end of the text.
    bool Next(QString& item);
    // Where the next item starts: its line (0-based) and its column in it.
    int Line() const { return line_; }
    int Column() const { return col_; }

private:
    QStringList lines_;
    int line_ = 0;
    int col_ = 0;
};

// One chart record as the file holds it: the field texts, unchanged.
struct ChartRecord {
    static constexpr int kFieldCount = 8;
    QString name, date, time, ampm, zone, longitude, latitude, email;

    QString& Field(int k); // k = 0 .. 7 in file order
    const QString& Field(int k) const;
    // The record as one file line: the fields joined by commas.
    QString Line() const;
};

// Reads the eight fields of the next record. False when the text ends before
// all eight are read; the fields read so far are then in `record`.
bool ReadChartRecord(ItemReader& reader, ChartRecord& record);

// What the names list takes from a names file.
struct NamesFileContent {
    QList<ChartRecord> records; // in file order
    // The file ended inside a record; `records` holds those before it.
    bool cutShort = false;
    // The line (1-based) whose empty name ended the list while text follows
    // it (records the list does not show); 0 when nothing but blank lines does.
    int endedAtLine = 0;
};

// Reads records until the end of the text or an empty name (a blank line ends
// the list).
NamesFileContent ReadNamesFile(const QStringList& lines);

// What the names window tells when an empty line `line` (1-based) of the
// names file `fileName` ends the list before records that follow it.
QString ListEndNote(const QString& fileName, int line);

// The names of the records in the order the names list shows them:
// alphabetical without regard to letter case, equal names in file order.
QStringList SortedNames(const QList<ChartRecord>& records);

// The first record, in file order, whose name equals `name` exactly (letter
// case counts); -1 when none does.
int FindRecord(const QList<ChartRecord>& records, const QString& name);

// The date field rearranged to year first for the year/month/day regional
// order: "12 May 1959" becomes "1959 May 12", "2 May 1959" "1959 May 02". A
// field whose fifth character is a blank (already year first) comes back
// unchanged.
QString YearFirstDate(const QString& date);

// The box contents a record gives, as plain decimal texts ("10", "43", "-5").
struct RecordFill {
    QString hour, minute; // whole part of the time value; its fraction x 100, rounded
    bool am = false;      // field 4 is "A" in either letter case
    QString longDeg, longMin;
    bool west = false; // longitude value >= 0
    QString zone;
    QString latDeg, latMin;
    bool north = false; // latitude value >= 0
};
RecordFill RecordFillOf(const ChartRecord& record);

// The one record a new names file holds ("&Make new .FIL file").
ChartRecord ExampleRecord();

// The file name part of a path: what follows its last "\" or "/", in capitals
// (the whole text when it has neither).
QString NamesFileLabel(const QString& path);

} // namespace zen
