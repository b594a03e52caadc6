/*
 * Lays the data buffer out in pages, writes it to a text file and runs the Save commands. Save and
 * Save As differ only in askName; both describe the data window as a SaveSource and pass it to
 * SaveFromWindow, which picks the path, calls the source's writer and reports a failure. The
 * shell's SaveFileName and SaveFileOwner carry the chosen target from one save to the next.
 */
#include "textout/datasave.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "platform/files.h"

namespace zen {

QStringList SavedDataFileLines(const QStringList& lines, long lineCount, double linesPerPage) {
    QStringList out;
    bool bufferHadFormFeed = false;
    long counter = 1;
    for (long i = 0; i <= lineCount; ++i) {
        const QString line = lines.value(int(i));
        out << line;
        // A form feed in the buffer starts a new page: the 0 set here becomes 1 at the end of the
        // pass, so the next line counts as the first. With 60 lines a page and a form feed as the
        // 10th line, the next break follows the 70th.
        if (line == kFormFeedLine) {
            counter = 0;
            bufferHadFormFeed = true;
        }
        if (double(counter) == linesPerPage) {
            out << kFormFeedLine;
            counter = 0;
        }
        ++counter;
    }
    if (!bufferHadFormFeed)
        out << kFormFeedLine;
    return out;
}

QString DefaultSaveName(const QString& chartName) {
    // A name is no path: "../../x" or "/etc/pa" must not lead the dialog out
    // of its folder.
    QString name = chartName;
    name.remove(u'/');
    name.remove(u'\\');
    while (name.contains(QLatin1String("..")))
        name.remove(QLatin1String(".."));
    // p is the 1-based position of the first blank, 0 for none: "Anna Bell" gives p = 5 and
    // "Anna", "Christopher" gives 0 and "Christop".
    const int p = int(name.indexOf(u' ')) + 1;
    if (p == 0 || p > 8)
        return Left(name, 8);
    return Left(name, p - 1);
}

bool WriteSavedDataFile(Context& c, const QString& path, QString* error) {
    const QStringList out = SavedDataFileLines(c.chart.DataLines, c.chart.DataLineCount,
                                               c.chart.Option(kOptionSavedPageLines));
    return WriteTextLines(path, out, error);
}

namespace {

const QString kNoData = QStringLiteral("No data to write to file.");

SaveSource DataSource(Context& c) {
    SaveSource source;
    source.owner = kDataWindowSave;
    source.lineCount = c.chart.DataLineCount;
    source.setup.defaultExt = QStringLiteral("doc");
    source.setup.initialDir = c.shell.AppPath;
    source.setup.fileName = DefaultSaveName(c.chart.ChartName) + QStringLiteral(".DOC");
    source.setup.filter = QStringLiteral("Data Files (*.DOC) | *.DOC");
    source.setup.filterIndex = 1;
    source.setup.flags = 2050;
    source.write = [&c](const QString& path, QString* error) {
        return WriteSavedDataFile(c, path, error);
    };
    return source;
}

} // namespace

void SaveFromWindow(Context& c, const SaveSource& source, const SaveDialogFn& dialog,
                    bool askName) {
    if (source.lineCount == 0) {
        c.MsgBox(kNoData, Prompt::Exclamation, QStringLiteral("Information"));
        return;
    }
    QString path = c.shell.SaveFileName;
    if (askName || path.isEmpty() || c.shell.SaveFileOwner != source.owner) {
        path = dialog ? dialog(source.setup) : QString();
        if (path.isEmpty())
            return; // cancelled: SaveFileName keeps its value
        // Stored before the write, so after a failed write the next plain Save from this window
        // tries the same path without asking.
        c.shell.SaveFileName = path;
        c.shell.SaveFileOwner = source.owner;
    }
    QString error;
    if (source.write(path, &error))
        return;
    QString text = QStringLiteral("The file ") + path + QStringLiteral(" could not be written.");
    if (!error.isEmpty())
        text += u' ' + error;
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
}

void SaveDataFile(Context& c, const SaveDialogFn& dialog) {
    SaveFromWindow(c, DataSource(c), dialog, false);
}

void SaveDataFileAs(Context& c, const SaveDialogFn& dialog) {
    SaveFromWindow(c, DataSource(c), dialog, true);
}

} // namespace zen
