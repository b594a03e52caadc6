#pragma once
// Names files (*.FIL): one chart record a line, eight comma-separated fields
// (name, date, time, A/P, zone, longitude, latitude, e-mail). This unit holds
// the record, the item reader shared by the names, cities and time-zone
// files, the reading of a whole names file, the order of the names list and
// the values a record puts into the entry boxes. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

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
    // Reads on from column `column` of line `line` (0-based), a place an
    // earlier reader gave through Line() and Column().
    ItemReader(QStringList lines, int line, int column)
        : lines_(std::move(lines)), line_(line), col_(column) {}
    // True when no item is left (the end of the text).
    bool AtEnd() const { return line_ >= lines_.size(); }
    // The next item; false, with `item` empty, at the end of the text.
    bool Next(QString& item) { return Advance(&item); }
    // Passes over the next item as Next does, without making its text; false
    // at the end of the text.
    bool Skip() { return Advance(nullptr); }
    // Where the next item starts: its line (0-based) and its column in it.
    int Line() const { return line_; }
    int Column() const { return col_; }

private:
    bool Advance(QString* item);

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

// The records of a names file in file order, as a list of ChartRecord. It
// keeps the file's lines, each record's name and the place where the record
// starts; a record's other fields are read from the lines the first time the
// record is asked for, and the record is kept from then on (changes made to
// it stay). A file of 100,000 records is so held as its lines and names
// rather than 800,000 more small texts.
class NameRecordList {
public:
    qsizetype size() const { return qsizetype(starts_.size()); }
    bool isEmpty() const { return starts_.empty(); }
    void clear() { *this = NameRecordList(); }
    // The name of record `i` as the file holds it (what the names list shows
    // and finds), without reading the rest of the record.
    const QString& Name(qsizetype i) const { return starts_[size_t(i)].name; }
    // Record `i`; the reference stays good until the list is cleared or
    // replaced.
    ChartRecord& operator[](qsizetype i);
    const ChartRecord& operator[](qsizetype i) const;

    class const_iterator {
    public:
        const_iterator(const NameRecordList* list, qsizetype i) : list_(list), i_(i) {}
        const ChartRecord& operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

    private:
        const NameRecordList* list_;
        qsizetype i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend struct NamesFileReading;
    struct Start {
        QString name;
        int line, column; // where the item after the name starts
    };
    QStringList lines_;
    std::vector<Start> starts_;
    // The records read so far, by their place in the list (nodes that stay
    // where they are, so references to them stay good).
    mutable std::unordered_map<qsizetype, ChartRecord> read_;
};

// What the names list takes from a names file.
struct NamesFileContent {
    NameRecordList records; // in file order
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
QStringList SortedNames(const NameRecordList& records);

// The first record, in file order, whose name equals `name` exactly (letter
// case counts); -1 when none does.
int FindRecord(const QList<ChartRecord>& records, const QString& name);
int FindRecord(const NameRecordList& records, const QString& name);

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
