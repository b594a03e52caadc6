#include "shell/namesfile.h"

#include "chart/basic.h"
#include "shell/entryfields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zen {

namespace {

bool IsBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }

} // namespace

bool ItemReader::Advance(QString* item) {
    if (item)
        item->clear();
    if (AtEnd())
        return false;
    const QString& line = lines_[line_];
    int i = col_;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    int end; // where the item's delimiter (comma or line end) stands
    if (i < line.size() && line[i] == u'"') {
        const int close = line.indexOf(u'"', i + 1);
        if (close < 0) {
            if (item)
                *item = line.mid(i + 1);
            end = line.size();
        } else {
            if (item)
                *item = line.mid(i + 1, close - i - 1);
            end = line.indexOf(u',', close + 1);
            if (end < 0)
                end = line.size();
        }
    } else {
        end = line.indexOf(u',', i);
        if (end < 0)
            end = line.size();
        int last = end;
        while (last > i && IsBlank(line[last - 1]))
            --last;
        if (item)
            *item = line.mid(i, last - i);
    }
    if (end < line.size()) {
        col_ = end + 1; // past the comma; a line end right after it is one more item
    } else {
        ++line_;
        col_ = 0;
    }
    return true;
}

QString& ChartRecord::Field(int k) {
    switch (k) {
    case 0: return name;
    case 1: return date;
    case 2: return time;
    case 3: return ampm;
    case 4: return zone;
    case 5: return longitude;
    case 6: return latitude;
    default: return email;
    }
}

const QString& ChartRecord::Field(int k) const { return const_cast<ChartRecord*>(this)->Field(k); }

QString ChartRecord::Line() const {
    QStringList fields;
    for (int k = 0; k < kFieldCount; ++k)
        fields << Field(k);
    return fields.join(u',');
}

bool ReadChartRecord(ItemReader& reader, ChartRecord& record) {
    record = ChartRecord();
    for (int k = 0; k < ChartRecord::kFieldCount; ++k)
        if (!reader.Next(record.Field(k)))
            return false;
    return true;
}

const ChartRecord& NameRecordList::operator[](qsizetype i) const {
    auto found = read_.find(i);
    if (found == read_.end()) {
        const Start& start = starts_[size_t(i)];
        ChartRecord record;
        record.name = start.name;
        // The list holds only records whose eight fields the file has.
        ItemReader reader(lines_, start.line, start.column);
        for (int k = 1; k < ChartRecord::kFieldCount; ++k)
            reader.Next(record.Field(k));
        found = read_.emplace(i, std::move(record)).first;
    }
    return found->second;
}

ChartRecord& NameRecordList::operator[](qsizetype i) {
    return const_cast<ChartRecord&>(std::as_const(*this)[i]);
}

// Reads a names file into a NameRecordList: each record's name and where its
// other fields start, passing over those fields without making their texts.
struct NamesFileReading {
    static NamesFileContent Read(const QStringList& lines) {
        NamesFileContent content;
        NameRecordList& list = content.records;
        list.lines_ = lines;
        list.starts_.reserve(size_t(lines.size())); // a record a line, as the program writes them
        ItemReader reader(lines);
        while (!reader.AtEnd()) {
            const int at = reader.Line();
            QString name;
            reader.Next(name);
            if (name.isEmpty()) {
                for (int i = reader.Line(); i < lines.size() && content.endedAtLine == 0; ++i) {
                    const QString rest =
                        i == reader.Line() ? lines[i].mid(reader.Column()) : lines[i];
                    if (!rest.trimmed().isEmpty())
                        content.endedAtLine = at + 1;
                }
                break;
            }
            NameRecordList::Start start{std::move(name), reader.Line(), reader.Column()};
            for (int k = 1; k < ChartRecord::kFieldCount; ++k) {
                if (!reader.Skip()) {
                    content.cutShort = true;
                    return content;
                }
            }
            list.starts_.push_back(std::move(start));
        }
        return content;
    }
};

NamesFileContent ReadNamesFile(const QStringList& lines) { return NamesFileReading::Read(lines); }

QString ListEndNote(const QString& fileName, int line) {
    return QStringLiteral("Line ") + QString::number(line) + QStringLiteral(" of ") + fileName +
           QStringLiteral(" has no name, and a line without a name ends the names list: the "
                          "names after it are not listed, though they are still in the file. To "
                          "list them, delete that line with Edit this List.");
}

namespace {

// The names in the order the names list shows them; `names` points at them.
QStringList SortedNameTexts(const std::vector<const QString*>& names) {
    // A name of ASCII characters only is compared through its lower-case
    // bytes, made once: the same order as Qt's comparison without regard to
    // case (which folds A-Z to a-z), without folding each character again at
    // every one of the sort's comparisons. Other names compare through Qt.
    // The bytes of all names stand in one buffer, and equal names keep their
    // file order through their place in `names`.
    // The first 16 bytes also stand in the key as two numbers, high byte
    // first, so that most comparisons look no further than the keys.
    struct Key {
        uint64_t head[2];
        const QString* name;
        uint32_t place;          // in `names`
        uint32_t offset, length; // the lower-case bytes in `lower`, when `ascii`
        bool ascii;
    };
    constexpr uint32_t kHead = 16;
    std::string lower;
    std::vector<Key> keys;
    keys.reserve(names.size());
    for (const QString* name : names) {
        Key k{{0, 0}, name, uint32_t(keys.size()), uint32_t(lower.size()), 0, true};
        for (QChar ch : *name) {
            const char16_t u = ch.unicode();
            if (u >= 128) {
                k.ascii = false;
                lower.resize(k.offset);
                break;
            }
            lower += char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
        }
        if (k.ascii) {
            k.length = uint32_t(lower.size() - k.offset);
            for (uint32_t i = 0; i < kHead; ++i) {
                const uint64_t byte = i < k.length ? uint8_t(lower[k.offset + i]) : 0;
                k.head[i / 8] |= byte << (8 * (7 - i % 8));
            }
        }
        keys.push_back(k);
    }
    const std::string_view bytes(lower);
    auto asciiOrder = [bytes](const Key& a, const Key& b) {
        for (int h = 0; h < 2; ++h)
            if (a.head[h] != b.head[h])
                return a.head[h] < b.head[h] ? -1 : 1;
        if (a.length <= kHead && b.length <= kHead) // the shorter is the other's start
            return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
        return bytes.substr(a.offset, a.length).compare(bytes.substr(b.offset, b.length));
    };
    std::sort(keys.begin(), keys.end(), [&asciiOrder](const Key& a, const Key& b) {
        const int order =
            a.ascii && b.ascii ? asciiOrder(a, b) : a.name->compare(*b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.place < b.place;
    });
    QStringList sorted;
    sorted.reserve(qsizetype(keys.size()));
    for (const Key& k : keys)
        sorted << *k.name;
    return sorted;
}

} // namespace

QStringList SortedNames(const QList<ChartRecord>& records) {
    std::vector<const QString*> names;
    names.reserve(size_t(records.size()));
    for (const ChartRecord& r : records)
        names.push_back(&r.name);
    return SortedNameTexts(names);
}

QStringList SortedNames(const NameRecordList& records) {
    std::vector<const QString*> names;
    names.reserve(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        names.push_back(&records.Name(i));
    return SortedNameTexts(names);
}

int FindRecord(const QList<ChartRecord>& records, const QString& name) {
    for (int i = 0; i < records.size(); ++i)
        if (records[i].name == name)
            return i;
    return -1;
}

int FindRecord(const NameRecordList& records, const QString& name) {
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records.Name(i) == name)
            return int(i);
    return -1;
}

QString YearFirstDate(const QString& date) {
    if (Mid(date, 5, 1) == QStringLiteral(" "))
        return date;
    const int blank = date.indexOf(u' ');
    const QString before = blank < 0 ? date : date.left(blank);
    const QString month = blank < 0 ? QString() : Mid(date, blank + 2, 3);
    double day = 0;
    const QString dayText = HoldsNumber(before, &day) ? Format(day, "00") : before;
    return LTrim(Right(date, 4)) + u' ' + month + u' ' + dayText;
}

RecordFill RecordFillOf(const ChartRecord& r) {
    RecordFill f;
    const double time = Val(r.time);
    const double hour = Fix(time);
    // "+ 0.0" turns a negative zero into 0, so no box shows "-0".
    f.hour = CStr(hour + 0.0);
    f.minute = CStr(CInt((time - hour) * 100) + 0.0);
    f.am = r.ampm.toUpper() == QStringLiteral("A");

    const double lon = Val(r.longitude);
    const double lonWhole = Fix(lon);
    f.longDeg = CStr(std::fabs(lonWhole));
    f.longMin = CStr(CInt(std::fabs((lon - lonWhole) * 100)));
    f.west = lon >= 0;
    f.zone = CStr(Val(r.zone));

    const double lat = Val(r.latitude);
    const double latWhole = Fix(lat);
    f.latDeg = CStr(std::fabs(latWhole));
    f.latMin = CStr(CInt(std::fabs((lat - latWhole) * 100)));
    f.north = lat >= 0;
    return f;
}

ChartRecord ExampleRecord() {
    ChartRecord r;
    r.name = QStringLiteral("Example");
    r.date = QStringLiteral("12 May 1959");
    r.time = QStringLiteral("10.43");
    r.ampm = QStringLiteral("A");
    r.zone = QStringLiteral("6");
    r.longitude = QStringLiteral("75.23");
    r.latitude = QStringLiteral("39.45");
    r.email = QStringLiteral("someone@example.com");
    return r;
}

QString NamesFileLabel(const QString& path) {
    const int cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1).toUpper();
}

} // namespace zen
