#include "shell/helpviewer.h"

#include "chart/databuffer.h"
#include "context/context.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace zen {

void ShowHelpFile(Context& c) {
    const QString path = c.AppFile(c.shell.HelpFileName);
    // The whole file is read before the page is begun, so that a file that
    // cannot be read leaves the page the data window shows (and prints) alone.
    QStringList lines;
    if (!QFileInfo(path).isFile() || !ReadTextLines(path, lines)) {
        const QString shown = QDir::toNativeSeparators(path);
        const QString text = QFileInfo::exists(path) ? QStringLiteral("The help file ") + shown +
                                                           QStringLiteral(" cannot be read.")
                                                     : QStringLiteral("File Not Found: ") + shown;
        c.MsgBox(text, Prompt::Information, QStringLiteral("Warning!"));
        return;
    }
    NewDataPage(c);
    for (const QString& line : lines) {
        c.chart.OutLine = line;
        AddDataLine(c);
    }
    AddBlankDataLine(c);
    ShowDataPage(c);
}

} // namespace zen
