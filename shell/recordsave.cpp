#include "shell/recordsave.h"

#include "chart/basic.h"
#include "chart/context.h"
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

bool BuildNewRecord(EntryPort& natal, int dateOrder, ChartRecord& record, QString* refusal) {
    auto text = [&natal](const char* control) { return natal.Text(QString::fromLatin1(control)); };
    auto refuse = [refusal](const char* message) {
        if (refusal)
            *refusal = QString::fromLatin1(message);
        return false;
    };
    record = ChartRecord();
    record.name = text("txtName");
    record.email = text("txtEmail");
    // A comma would split the field and shift every later one; an empty name
    // would end the names list at this record.
    if (record.name.contains(u','))
        return refuse("You cannot have a comma in the name. Please remove the comma and try "
                      "again.");
    if (record.email.contains(u','))
        return refuse("You cannot have a comma in the e-mail address. Please remove the comma "
                      "and try again.");
    if (IsBlankLine(record.name))
        return refuse("You cannot save a chart without a name. Please enter a name and try "
                      "again.");
    double hour = 0, minute = 0, longDeg = 0, longMin = 0, latDeg = 0, latMin = 0;
    if (!HoldsNumber(text("txtBirthHour"), &hour) || !HoldsNumber(text("txtBirthMinute"), &minute) ||
        !HoldsNumber(text("txtLongDeg"), &longDeg) || !HoldsNumber(text("txtLongMin"), &longMin) ||
        !HoldsNumber(text("txtLatDeg"), &latDeg) || !HoldsNumber(text("txtLatMin"), &latMin))
        return refuse("The birth hour, birth minute, longitude and latitude boxes must hold "
                      "numbers. Please correct them and try again.");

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
    record.zone = text("txtTZ");
    const double lon = longDeg + longMin / 100;
    record.longitude = CommaToPeriod(Format(natal.Value(QStringLiteral("optWest")) ? lon : -lon,
                                            QStringLiteral("#00#.#0")));
    const double lat = latDeg + latMin / 100;
    record.latitude = CommaToPeriod(Format(natal.Value(QStringLiteral("optNorth")) ? lat : -lat,
                                           QStringLiteral("#0#.#0")));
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

QStringList RewrittenNamesLines(const QStringList& oldLines, const ChartRecord& newRecord,
                                const std::function<bool(const ChartRecord&)>& replace) {
    // The name as the new record's line reads back (the reader drops the
    // blanks around a field).
    const QString key = Trim(newRecord.name).toUpper();
    QStringList out;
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
    qsizetype end = out.size();
    while (end > 0 && IsBlankLine(out[end - 1]))
        --end;
    out.insert(end, newRecord.Line());
    return out;
}

bool ReplaceNamesFile(const QString& target, const QString& tempPath, const QString& oldPath,
                      const QStringList& lines, QString* message) {
    auto fail = [message](const QString& text) {
        if (message)
            *message = text;
        return false;
    };
    const QString absTarget = QFileInfo(target).absoluteFilePath();
    if (absTarget == QFileInfo(tempPath).absoluteFilePath() ||
        absTarget == QFileInfo(oldPath).absoluteFilePath())
        return fail(QStringLiteral("The names file ") + Native(target) +
                    QStringLiteral(" cannot be saved under this name. Nothing was saved."));
    QString error;
    if (!WriteTextLines(tempPath, lines, &error))
        return fail(QStringLiteral("The temporary file ") + Native(tempPath) +
                    QStringLiteral(" cannot be written (") + error +
                    QStringLiteral("). The names file was not changed."));
    QFile::remove(oldPath); // there may be none
    if (!QFile::rename(target, oldPath)) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("The names file ") + Native(target) +
                    QStringLiteral(" cannot be renamed to ") + Native(oldPath) +
                    QStringLiteral(". The names file was not changed."));
    }
    if (!QFile::rename(tempPath, target)) {
        if (QFile::rename(oldPath, target)) {
            QFile::remove(tempPath);
            return fail(QStringLiteral("The new names file cannot be moved to ") + Native(target) +
                        QStringLiteral(". The names file was not changed."));
        }
        return fail(QStringLiteral("The new names file cannot be moved to ") + Native(target) +
                    QStringLiteral(", and the previous version cannot be given back its name. It "
                                   "is kept as ") +
                    Native(oldPath) + QStringLiteral(", the new version as ") + Native(tempPath) +
                    QStringLiteral("."));
    }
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
    const QStringList rewritten = RewrittenNamesLines(lines, record, askReplace);
    QString message;
    if (!ReplaceNamesFile(target, c.AppFile(QStringLiteral("wfyert.hyq")), ResolvePath(oldPath),
                          rewritten, &message)) {
        c.MsgBox(message, Prompt::Critical, kWarning);
        return;
    }
    ReopenNamesList(c);
}

} // namespace zen
