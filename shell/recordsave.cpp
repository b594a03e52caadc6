#include "shell/recordsave.h"

#include "chart/basic.h"
#include "context/context.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "shell/entryfields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zen {

namespace {

const QString kWarning = QStringLiteral("Warning!");

bool IsBlankLine(const QString& line) {
    for (QChar ch : line)
        if (ch != u' ' && ch != u'\t')
            return false;
    return true;
}

// The text without the blanks and tabs around it, which the reader drops.
QString TrimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t'))
        ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t'))
        --to;
    return text.mid(from, to - from);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Closes the names list and shows it anew, without selecting a locked row.
void ReopenNamesList(Context& c) {
    c.shell.SkipLockedReselect = 1;
    if (c.reloadNamesWindow)
        c.reloadNamesWindow();
}

} // namespace

QString CommaToPeriod(const QString& text) {
    QString s = text;
    const int comma = s.indexOf(u',');
    if (comma >= 0)
        s[comma] = u'.';
    return s;
}

QString OldCopyPath(const QString& target) {
    const int cut = std::max(target.lastIndexOf(u'/'), target.lastIndexOf(u'\\'));
    const int dot = target.lastIndexOf(u'.');
    if (dot <= cut) // no extension
        return target + QStringLiteral(".OLD");
    if (target.mid(dot + 1).compare(QStringLiteral("OLD"), Qt::CaseInsensitive) == 0)
        return QString();
    return target.left(dot + 1) + QStringLiteral("OLD");
}

namespace {

// The number in a box, for comparison with what the record gives back.
double Number(const QString& text) {
    double v = 0;
    HoldsNumber(text, &v);
    return v;
}

QString DegreesText(double degrees, double minutes, const char* side) {
    return CStr(degrees) + QStringLiteral(" degrees ") + CStr(minutes) +
           QStringLiteral(" minutes ") + QString::fromLatin1(side);
}

// The message for a field that would not come back from the file as typed.
QString NotAsTyped(const QString& field, const QString& typed, const QString& readBack,
                   const QString& boxes) {
    return QStringLiteral("The ") + field + QStringLiteral(" cannot be saved as typed (") + typed +
           QStringLiteral("): the names file would give it back as ") + readBack +
           QStringLiteral(". Please correct the ") + boxes + QStringLiteral(" and try again.");
}

// The record's fields as one line of a file reads them back.
bool ReadsBackWhole(const ChartRecord& record, int* badField) {
    const QString line = record.Line();
    QStringList lines;
    QString current;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == u'\r' || line[i] == u'\n') {
            lines << current;
            current.clear();
            if (line[i] == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n')
                ++i;
        } else {
            current += line[i];
        }
    }
    lines << current;
    ItemReader reader(lines);
    ChartRecord back;
    const bool whole = ReadChartRecord(reader, back);
    for (int k = 0; k < ChartRecord::kFieldCount; ++k) {
        if (!whole || back.Field(k) != record.Field(k)) {
            *badField = k;
            return false;
        }
    }
    if (!reader.AtEnd()) {
        *badField = ChartRecord::kFieldCount - 1;
        return false;
    }
    return true;
}

const char* const kFieldNames[ChartRecord::kFieldCount] = {
    "name",      "date",      "birth time", "A.M./P.M. choice",
    "time zone", "longitude", "latitude",   "e-mail address"};

} // namespace

bool BuildNewRecord(EntryPort& natal, int dateOrder, ChartRecord& record, QString* refusal) {
    auto text = [&natal](const char* control) { return natal.Text(QString::fromLatin1(control)); };
    auto refuse = [refusal](const QString& message) {
        if (refusal)
            *refusal = message;
        return false;
    };
    record = ChartRecord();
    // The reader drops the blanks around a field; the record is written
    // without them, as it will be read.
    record.name = TrimBlanks(text("txtName"));
    record.zone = TrimBlanks(text("txtTZ"));
    record.email = TrimBlanks(text("txtEmail"));
    // A comma would split the field and shift every later one; an empty name
    // would end the names list at this record; a double quote at the start
    // makes the reader take the field as quoted text.
    if (record.name.contains(u','))
        return refuse(QStringLiteral("You cannot have a comma in the name. Please remove the "
                                     "comma and try again."));
    if (record.zone.contains(u','))
        return refuse(QStringLiteral("You cannot have a comma in the time zone. Please remove "
                                     "the comma and try again."));
    if (record.email.contains(u','))
        return refuse(QStringLiteral("You cannot have a comma in the e-mail address. Please "
                                     "remove the comma and try again."));
    if (record.name.isEmpty())
        return refuse(QStringLiteral("You cannot save a chart without a name. Please enter a "
                                     "name and try again."));
    for (int k : {0, 4, 7})
        if (record.Field(k).startsWith(u'"'))
            return refuse(QStringLiteral("The ") + QString::fromLatin1(kFieldNames[k]) +
                          QStringLiteral(" cannot begin with a double quote (\"). Please "
                                         "remove it and try again."));
    double hour = 0, minute = 0, longDeg = 0, longMin = 0, latDeg = 0, latMin = 0;
    if (!HoldsNumber(text("txtBirthHour"), &hour) ||
        !HoldsNumber(text("txtBirthMinute"), &minute) ||
        !HoldsNumber(text("txtLongDeg"), &longDeg) || !HoldsNumber(text("txtLongMin"), &longMin) ||
        !HoldsNumber(text("txtLatDeg"), &latDeg) || !HoldsNumber(text("txtLatMin"), &latMin))
        return refuse(QStringLiteral("The birth hour, birth minute, longitude and latitude "
                                     "boxes must hold numbers. Please correct them and try "
                                     "again."));

    const QString month = text("txtMonth"), day = text("txtDay"), year = text("txtYear");
    QString joined;
    if (dateOrder == 2)
        joined = year + u'/' + month + u'/' + day;
    else if (dateOrder == 1)
        joined = day + u'/' + month + u'/' + year;
    else
        joined = month + u'/' + day + u'/' + year;
    record.date = FormatDateText(joined, dateOrder);
    record.time = CommaToPeriod(Format(hour + minute / 100, QStringLiteral("##.#0")));
    record.ampm = natal.Value(QStringLiteral("optAM")) ? QStringLiteral("A") : QStringLiteral("P");
    const bool west = natal.Value(QStringLiteral("optWest"));
    const double lon = longDeg + longMin / 100;
    record.longitude = CommaToPeriod(Format(west ? lon : -lon, QStringLiteral("#00#.#0")));
    const bool north = natal.Value(QStringLiteral("optNorth"));
    const double lat = latDeg + latMin / 100;
    record.latitude = CommaToPeriod(Format(north ? lat : -lat, QStringLiteral("#0#.#0")));

    // Every field must come back from the file as it was typed: the date as
    // the names window reads it, the numbers as the record fills the boxes.
    DateParts back;
    const QString readDate = dateOrder == 2 ? YearFirstDate(record.date) : record.date;
    const bool boxesHoldNumbers = HoldsNumber(year) && HoldsNumber(month) && HoldsNumber(day);
    if (!boxesHoldNumbers || !ReadDateText(readDate, dateOrder, back))
        return refuse(QStringLiteral("The date cannot be saved as typed (") + joined +
                      QStringLiteral("): it is no date of the years 1 to 9999. Please correct "
                                     "the day, month or year and try again."));
    if (back.year != Number(year) || back.month != Number(month) || back.day != Number(day))
        return refuse(NotAsTyped(QStringLiteral("date"), joined, record.date,
                                 QStringLiteral("day, month or year")));
    const RecordFill f = RecordFillOf(record);
    if (Val(f.hour) != hour || Val(f.minute) != minute)
        return refuse(NotAsTyped(
            QStringLiteral("birth time"),
            QStringLiteral("hour ") + CStr(hour) + QStringLiteral(", minute ") + CStr(minute),
            QStringLiteral("hour ") + f.hour + QStringLiteral(", minute ") + f.minute,
            QStringLiteral("birth hour or minute")));
    // At 0 degrees 0 minutes the side is not kept, and need not be.
    if (Val(f.longDeg) != longDeg || Val(f.longMin) != longMin || (f.west != west && lon != 0))
        return refuse(NotAsTyped(
            QStringLiteral("longitude"), DegreesText(longDeg, longMin, west ? "West" : "East"),
            DegreesText(Val(f.longDeg), Val(f.longMin), f.west ? "West" : "East"),
            QStringLiteral("longitude degrees or minutes")));
    if (Val(f.latDeg) != latDeg || Val(f.latMin) != latMin || (f.north != north && lat != 0))
        return refuse(NotAsTyped(
            QStringLiteral("latitude"), DegreesText(latDeg, latMin, north ? "North" : "South"),
            DegreesText(Val(f.latDeg), Val(f.latMin), f.north ? "North" : "South"),
            QStringLiteral("latitude degrees or minutes")));
    int bad = 0;
    if (!ReadsBackWhole(record, &bad))
        return refuse(QStringLiteral("The ") + QString::fromLatin1(kFieldNames[bad]) +
                      QStringLiteral(" cannot be saved as typed: the names file would not give "
                                     "it back as it is. Please correct it and try again."));
    return true;
}

QString ReplaceQuestionText(const ChartRecord& e) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("There is already a name on file matching your current name with the "
                          "following associated data: ") +
           crlf + crlf + QStringLiteral("Date =  ") + e.date + crlf + QStringLiteral("Time =  ") +
           e.time + u' ' + e.ampm + crlf + QStringLiteral("Time zone =  ") + e.zone + crlf +
           QStringLiteral("Longitude =  ") + e.longitude + crlf + QStringLiteral("Latitude =  ") +
           e.latitude + crlf + QStringLiteral("E-mail address =  ") + e.email + crlf + crlf +
           QStringLiteral("Do you want to replace it?") + crlf + crlf +
           QStringLiteral("Answering 'NO' will append the current name and data to file, not "
                          "replace the existing entry.");
}

QString ReplaceQuestionTitle(const ChartRecord& e) {
    return e.name + QStringLiteral(" already exists");
}

bool RewrittenNamesLines(const QStringList& oldLines, const ChartRecord& newRecord,
                         const std::function<bool(const ChartRecord&)>& replace, QStringList& out,
                         int* damagedLine) {
    // The name as the new record's line reads back (the reader drops the
    // blanks around a field).
    const QString key = TrimBlanks(newRecord.name).toUpper();
    out.clear();
    for (const QString& line : oldLines) {
        if (!IsBlankLine(line)) {
            ItemReader reader({line});
            QStringList items;
            QString item;
            while (reader.Next(item))
                items << item;
            if (items.size() == ChartRecord::kFieldCount && items[0].toUpper() == key) {
                ChartRecord existing;
                for (int k = 0; k < ChartRecord::kFieldCount; ++k)
                    existing.Field(k) = items[k];
                if (replace && replace(existing))
                    continue;
            }
        }
        out << line;
    }
    // The new record goes right after the last record the names list reads
    // whole: before a blank line that ends the list, and before a record cut
    // short, which would otherwise take its missing fields from the new line.
    ItemReader reader(out);
    int insertAt = 0;
    int before = 0; // records read before insertAt
    while (!reader.AtEnd()) {
        ChartRecord record;
        reader.Next(record.name);
        if (record.name.isEmpty())
            break;
        bool whole = true;
        for (int k = 1; k < ChartRecord::kFieldCount && whole; ++k)
            whole = reader.Next(record.Field(k));
        if (!whole)
            break;
        ++before;
        insertAt = reader.Column() == 0 ? reader.Line() : reader.Line() + 1;
    }
    out.insert(insertAt, newRecord.Line());
    // A record that ends inside a line leaves items that the new line would
    // complete; the names list must find the new record as it was written.
    const NamesFileContent back = ReadNamesFile(out);
    bool found = back.records.size() > before;
    for (int k = 0; found && k < ChartRecord::kFieldCount; ++k)
        found = back.records[before].Field(k) == newRecord.Field(k);
    if (!found && damagedLine)
        *damagedLine = insertAt; // 1-based: the line before the new one
    return found;
}

bool ReplaceNamesFile(const QString& target, const QString& oldPath, const QStringList& lines,
                      QString* message) {
    auto fail = [message](const QString& text) {
        if (message)
            *message = text;
        return false;
    };
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath())
        return fail(QStringLiteral("The names file ") + Native(target) +
                    QStringLiteral(" cannot be saved under this name. Nothing was saved."));
    QString error;
    // The previous version is kept as a copy; the names file itself keeps its
    // name throughout and is replaced in one step by the new contents. The
    // error names the file that could not be read or written.
    if (!CopyFileOver(target, oldPath, &error))
        return fail(QStringLiteral("The previous version of the names file cannot be kept as ") +
                    Native(oldPath) + QStringLiteral(" (") + error +
                    QStringLiteral("). Nothing was saved; the names file ") + Native(target) +
                    QStringLiteral(" was not changed."));
    if (!WriteTextLines(target, lines, &error))
        return fail(QStringLiteral("The names file ") + Native(target) +
                    QStringLiteral(" cannot be replaced (") + error +
                    QStringLiteral("). Nothing was saved; the names file keeps its previous "
                                   "contents."));
    return true;
}

void SaveChartRecord(Context& c, const std::function<QString(const QString&)>& pickNamesFile) {
    EntryPort* natal = c.natalEntry;
    if (!natal)
        return;
    ChartRecord record;
    QString refusal;
    if (!BuildNewRecord(*natal, c.chart.RegionalDateOrder, record, &refusal)) {
        c.MsgBox(refusal, Prompt::Critical, kWarning);
        ReopenNamesList(c);
        return;
    }
    const QString chosen = pickNamesFile ? pickNamesFile(QStringLiteral("*.FIL")) : QString();
    if (chosen.isEmpty())
        return;
    const QString target = ResolvePath(chosen);
    const QString oldPath = OldCopyPath(target);
    if (oldPath.isEmpty()) {
        c.MsgBox(QStringLiteral("The file ") + Native(target) +
                     QStringLiteral(" has the extension OLD, which is kept for the previous "
                                    "version of a names file. Please choose a names file with "
                                    "another extension. Nothing was saved."),
                 Prompt::Critical, kWarning);
        return;
    }
    QStringList lines;
    if (!ReadTextLines(target, lines)) {
        c.MsgBox(QStringLiteral("The names file ") + Native(target) +
                     QStringLiteral(" cannot be read. Nothing was saved."),
                 Prompt::Critical, kWarning);
        return;
    }
    auto askReplace = [&c](const ChartRecord& existing) {
        return c.MsgBox(ReplaceQuestionText(existing), Prompt::YesNo | Prompt::Question,
                        ReplaceQuestionTitle(existing)) == Prompt::Yes;
    };
    QStringList rewritten;
    int damaged = 0;
    if (!RewrittenNamesLines(lines, record, askReplace, rewritten, &damaged)) {
        c.MsgBox(QStringLiteral("The names file ") + Native(target) +
                     QStringLiteral(" has a damaged record that ends on line ") + CStr(damaged) +
                     QStringLiteral(", which would take in the new record. Please correct the "
                                    "file and try again. Nothing was saved."),
                 Prompt::Critical, kWarning);
        return;
    }
    QString message;
    if (!ReplaceNamesFile(target, ResolvePath(oldPath), rewritten, &message)) {
        c.MsgBox(message, Prompt::Critical, kWarning);
        return;
    }
    ReopenNamesList(c);
}

} // namespace zen
