#include "textout/datasave.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "platform/files.h"

namespace zen {

QStringList SavedDataFileLines(const QStringList& lines, long lineCount, double linesPerPage) {
    QStringList out;
    bool bufferHadFormFeed = false;
    long counter = 1;
    for (long i = 0; i <= lineCount; ++i) {
        const QString line = lines.value(int(i));
        out << line;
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
    const int p = int(chartName.indexOf(u' ')) + 1;
    if (p == 0 || p > 8)
        return Left(chartName, 8);
    return Left(chartName, p - 1);
}

bool WriteSavedDataFile(Context& c, const QString& path, QString* error) {
    const QStringList out =
        SavedDataFileLines(c.chart.DataLines, c.chart.DataLineCount, c.chart.Option(45));
    return WriteTextLines(path, out, error);
}

namespace {

const QString kNoData = QStringLiteral("No data to write to file.");

// Writes the buffer and tells the user, naming the file, when that fails.
void WriteOrWarn(Context& c, const QString& path) {
    QString error;
    if (WriteSavedDataFile(c, path, &error))
        return;
    QString text = QStringLiteral("The file ") + path + QStringLiteral(" could not be written.");
    if (!error.isEmpty())
        text += u' ' + error;
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
}

} // namespace

void SaveDataFile(Context& c, const SaveDialogFn& dialog) {
    if (c.chart.DataLineCount == 0) {
        c.MsgBox(kNoData, Prompt::Exclamation, QStringLiteral("Information"));
        return;
    }
    if (!c.shell.SaveFileName.isEmpty()) {
        WriteOrWarn(c, c.shell.SaveFileName);
        return;
    }
    SaveDataFileAs(c, dialog);
}

void SaveDataFileAs(Context& c, const SaveDialogFn& dialog) {
    if (c.chart.DataLineCount == 0) {
        c.MsgBox(kNoData, Prompt::Exclamation, QStringLiteral("Information"));
        return;
    }
    SaveDialogSetup setup;
    setup.defaultExt = QStringLiteral("doc");
    setup.initialDir = c.shell.AppPath;
    setup.fileName = DefaultSaveName(c.chart.ChartName) + QStringLiteral(".DOC");
    setup.filter = QStringLiteral("Data Files (*.DOC) | *.DOC");
    setup.filterIndex = 1;
    setup.flags = 2050;
    const QString chosen = dialog ? dialog(setup) : QString();
    if (chosen.isEmpty())
        return; // cancelled: SaveFileName keeps its value
    c.shell.SaveFileName = chosen;
    WriteOrWarn(c, chosen);
}

} // namespace zen
