#include "chart/databuffer.h"

#include "chart/context.h"
#include "platform/files.h"

#include <QFileInfo>

namespace zen {

namespace {

const char* const kBufferFullMessage =
    // clang-format off
    "Buffer cannot hold any more data. Please print and/or clear data buffer before displaying any more data. This message may appear up to 35 times depending on how full the buffer is and how much the program wants to write to it.";
// clang-format on

// Each part keeps one empty spare element after its lines.
void EmptyLines(QStringList& lines) { lines = QStringList{QString(), QString()}; }

// Keeps element `count` in existence as the empty spare.
void EnsureSpare(QStringList& lines, long count) {
    while (lines.size() <= count)
        lines.append(QString());
}

// The data page file of the program folder. Its name is resolved (letter case
// matched against the disk) once, and again only when the program folder
// changes or the name found no longer exists.
QString PageFilePath(const ChartContext& c) {
    thread_local QString folder, path;
    if (path.isEmpty() || folder != c.AppPath || !QFileInfo::exists(path)) {
        folder = c.AppPath;
        path = c.AppFile(QStringLiteral("\\REPORTS\\LASTPAGE.TXT"));
    }
    return path;
}

} // namespace

void NewDataPage(ChartContext& c) {
    ChartState& s = c.chart;
    if (DataWindowPort* w = c.dataWindow) {
        w->EnsureLoaded();
        w->SetScaleModeCharacters();
        if (s.MoreMenuShown == 1)
            w->HideMoreMenu();
        w->HideMoreNewDate();
    }
    s.MoreMenuShown = 0;
    s.PageLineCount = 0;
    EmptyLines(s.PageLines);
}

void AddDataLine(ChartContext& c) {
    ChartState& s = c.chart;
    if (s.DataLineCount >= s.DataLineLimit || s.PageLineCount >= s.DataLineLimit) {
        // The line is dropped; what the buffer holds stays.
        c.MsgBox(QString::fromLatin1(kBufferFullMessage), Prompt::Critical,
                 QStringLiteral("Warning!"));
        return;
    }
    EnsureSpare(s.DataLines, s.DataLineCount + 1);
    s.DataLines[s.DataLineCount] = s.OutLine;
    ++s.DataLineCount;
    EnsureSpare(s.PageLines, s.PageLineCount);
    s.PageLines[s.PageLineCount] = s.OutLine;
    ++s.PageLineCount;
    EnsureSpare(s.PageLines, s.PageLineCount);
}

void AddBlankDataLine(ChartContext& c) {
    c.chart.OutLine = QString();
    AddDataLine(c);
}

void ShowDataPage(ChartContext& c) {
    ChartState& s = c.chart;
    DataWindowPort* w = c.dataWindow;
    // Nothing while the data window is minimized or nothing is collected.
    if ((w && w->ScaleHeight() == 0) || s.DataLineCount == 0)
        return;
    AddBlankDataLine(c);

    // The page's lines and the empty spare after them.
    QStringList lines;
    for (long i = 0; i <= s.PageLineCount; ++i)
        lines << (i < s.PageLines.size() ? s.PageLines[i] : QString());
    const QString path = PageFilePath(c);
    // A scratch file for the data window, rewritten by every listing: written
    // in place, without the atomic replace that files of the user's data get.
    QString error;
    if (!WriteScratchTextLines(path, lines, &error)) {
        // Showing the file now would show an earlier page as if it were this one.
        c.MsgBox(QStringLiteral("The data page could not be written to ") + path + " (" + error +
                     ").",
                 Prompt::Exclamation, QStringLiteral("Warning!"));
        return;
    }
    if (w) {
        w->LoadPageFile(path);
        w->ShowWindow();
        w->SetCaption(c.CaptionPrefix + QStringLiteral("Data"));
    }
}

void ClearDataBuffer(ChartContext& c) {
    ChartState& s = c.chart;
    s.DataLineCount = 0;
    s.PageLineCount = 0;
    EmptyLines(s.DataLines);
    EmptyLines(s.PageLines);
}

} // namespace zen
