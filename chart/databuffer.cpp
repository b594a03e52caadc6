#include "chart/databuffer.h"

#include "chart/context.h"
#include "platform/files.h"

namespace zen {

namespace {

const char* const kBufferFullMessage =
    // clang-format off
    "Buffer cannot hold any more data. Please print and/or clear data buffer before displaying any more data. This message may appear up to 35 times depending on how full the buffer is and how much the program wants to write to it.";
// clang-format on

// Each part keeps one empty spare element after its lines. The list keeps
// its room for the next listing's lines.
void EmptyLines(QStringList& lines) {
    lines.clear();
    lines.resize(2);
}

// Keeps element `count` in existence as the empty spare.
void EnsureSpare(QStringList& lines, long count) {
    while (lines.size() <= count)
        lines.append(QString());
}

// Puts `line` in the place of the spare at `count`, counts it, and keeps a
// new spare after it.
void PutLine(QStringList& lines, long& count, const QString& line) {
    EnsureSpare(lines, count);
    lines[count] = line;
    ++count;
    if (lines.size() == count)
        lines.emplace_back();
}

// The data page file of the program folder, its name resolved (letter case
// matched against the disk) once per program folder; `vanished` resolves it
// again, for when the name found no longer exists.
const QString& PageFilePath(const ChartContext& c, bool vanished = false) {
    thread_local QString folder, path;
    if (vanished || path.isEmpty() || folder != c.AppPath) {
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
    PutLine(s.DataLines, s.DataLineCount, s.OutLine);
    PutLine(s.PageLines, s.PageLineCount, s.OutLine);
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

    // The page's lines and the empty spare after them, written in one call.
    const qsizetype count = qsizetype(s.PageLineCount) + 1;
    QByteArray bytes;
    if (s.PageLines.size() >= count) {
        bytes = TextLineBytes({s.PageLines.constData(), size_t(count)});
    } else {
        QStringList lines = s.PageLines;
        while (lines.size() < count)
            lines.append(QString());
        bytes = TextLineBytes({lines.constData(), size_t(count)});
    }
    // A scratch file for the data window, rewritten by every listing: written
    // in place, without the atomic replace that files of the user's data get.
    // The name resolved before is written as it is; only when that file is
    // gone is the name resolved again and the file made.
    QString error;
    bool missing = false;
    QString path = PageFilePath(c);
    bool written = WriteScratchFile(path, bytes, false, &error, &missing);
    if (!written && missing) {
        path = PageFilePath(c, true);
        written = WriteScratchFile(path, bytes, true, &error);
    }
    if (!written) {
        // Showing the file now would show an earlier page as if it were this one.
        c.MsgBox(QStringLiteral("The data page could not be written to ") + path + " (" + error +
                     ").",
                 Prompt::Exclamation, QStringLiteral("Warning!"));
        return;
    }
    if (w) {
        // The window shows the page as it would read it back from the file.
        w->LoadPageFile(path, TextAsRead(bytes));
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
