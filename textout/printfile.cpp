/*
 * Carries text from the data window to printed pages by way of a file on disk. PrintPage and
 * PrintData write their lines with WritePrintFile and, if that worked, run the preview callback.
 * LoadPrintFile reads the file back as one text, picks a font class and cuts what exceeds the
 * limit. PrintTextLines splits a text into lines again, and PrintedPages spreads lines over pages.
 * The file is the link between writing and loading, so it must be written first.
 */
#include "textout/printfile.h"

#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "platform/files.h"
#include "textout/datasave.h"

#include <QDir>
#include <algorithm>
#include <new>

namespace zen {

namespace {

const QString kWarningTitle = QStringLiteral("Warning!");

// Characters dropped from the gathered text each time it does not fit.
constexpr int kDropOnFailure = 50;

// Entries 0..lastIndex, missing ones as empty lines.
QStringList FirstLines(const QStringList& lines, long lastIndex) {
    // lastIndex is included: 2 lines with lastIndex 2 give 3 lines, the last one empty. PrintPage
    // and PrintData pass their line count as lastIndex, so entries 0..count are written.
    QStringList out;
    for (long i = 0; i <= lastIndex; ++i)
        out << (i < lines.size() ? lines[i] : QString());
    return out;
}

void WriteAndPreview(Context& c, const QStringList& lines, long lastIndex,
                     const std::function<void()>& showPreview) {
    HourglassGuard hourglass(c);
    QString error;
    if (!WritePrintFile(c, lines, lastIndex, &error)) {
        // The preview would show an earlier print file as if it were this one.
        c.MsgBox(QStringLiteral("The text to print could not be written to ") +
                     QDir::toNativeSeparators(PrintFilePath(c)) + " (" + error + ").",
                 Prompt::Exclamation, kWarningTitle);
        return;
    }
    if (showPreview)
        showPreview();
}

} // namespace

QString PrintFilePath(const Context& c) { return c.AppFile(QStringLiteral("\\PRNTFILE.XXX")); }

bool WritePrintFile(Context& c, const QStringList& lines, long lastIndex, QString* error) {
    return WriteTextLines(PrintFilePath(c), FirstLines(lines, lastIndex), error);
}

void PrintPage(Context& c, const std::function<void()>& showPreview) {
    if (c.chart.PageLineCount == 0)
        return;
    WriteAndPreview(c, c.chart.PageLines, c.chart.PageLineCount, showPreview);
}

void PrintData(Context& c, const std::function<void()>& showPreview) {
    if (c.chart.DataLineCount == 0) {
        c.MsgBox(QStringLiteral("No data to print."), Prompt::Exclamation,
                 QStringLiteral("Information"));
        return;
    }
    WriteAndPreview(c, c.chart.DataLines, c.chart.DataLineCount, showPreview);
}

int PrintFontPoints(int fontClass) {
    if (fontClass == 2)
        return 8;
    if (fontClass == 1)
        return 10;
    return 12;
}

LoadedPrintFile LoadPrintFile(Context& c, long textLimit) {
    LoadedPrintFile out;
    const QString path = PrintFilePath(c);
    QStringList lines;
    try {
        if (!ReadTextLines(path, lines)) {
            c.MsgBox(QStringLiteral("The text to print could not be read from ") +
                         QDir::toNativeSeparators(path) + ".",
                     Prompt::Exclamation, kWarningTitle);
            out.complete = false;
            return out;
        }
    } catch (const std::bad_alloc&) {
        // With complete false, fits starts out false as well, so the memory warning below still
        // appears once, over an empty text.
        lines.clear();
        out.complete = false;
    }
    const float longLine = c.chart.Option(kOptionPrintLongLine);
    const float longerLine = c.chart.Option(kOptionPrintLongerLine);
    bool fits = out.complete;
    for (const QString& line : lines) {
        const float length = static_cast<float>(line.size());
        // The class can rise but not fall: with limits 80 and 100, lines of 90, 120 and 85
        // characters give 1, 2 and 2.
        if (length > longLine && out.PrintFontClass == 0)
            out.PrintFontClass = 1;
        if (length > longerLine)
            out.PrintFontClass = 2;
        try {
            out.text += line;
            out.text += QLatin1String("\r\n");
            // Line ends count too. The line that breaks the limit is already in the text and has
            // already influenced the font class; the cut below starts at its end.
            fits = out.text.size() <= textLimit;
        } catch (const std::bad_alloc&) {
            fits = false;
        }
        if (!fits)
            break;
    }
    if (!fits) {
        // Each failed attempt warns and drops 50 more characters; fewer than
        // 50 left are all dropped.
        out.complete = false;
        // The body runs at least once, even when a failed allocation left the text within the
        // limit. With a limit of 100, a text of 180 shrinks to 130 and then 80, with two warnings.
        do {
            c.MsgBox(QStringLiteral(
                         "Out of memory. I will print what I can. The remainder will be lost."),
                     Prompt::Critical, kWarningTitle);
            out.text.chop(std::min<qsizetype>(kDropOnFailure, out.text.size()));
        } while (out.text.size() > textLimit);
    }
    return out;
}

QStringList PrintTextLines(const QString& text) {
    const QString all = text + QLatin1String("\r\n");
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = all.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        lines << all.mid(start, end - start);
        // CR LF has to be tried before a single CR, or each pair would yield an extra empty line.
        if (end < n && all[end] == u'\r' && end + 1 < n && all[end + 1] == u'\n')
            end += 2;
        else if (end < n)
            end += 1;
        start = end;
    }
    return lines;
}

QList<QStringList> PrintedPages(const QStringList& lines, float linesPerPage, long linesThatFit) {
    QList<QStringList> pages{QStringList()};
    long counter = 1;
    for (const QString& line : lines) {
        if (line == kFormFeedLine) {
            pages.append(QStringList());
            counter = 0;
        } else {
            if (linesThatFit > 0 && pages.last().size() >= linesThatFit) {
                // The page is full: the line opens the next page, as after a
                // page break.
                pages.append(QStringList());
                // Set to 1, not 0 as at the other breaks, because the current line still goes on
                // this page and is compared right below; the others reach 1 through the increment
                // at the loop's end.
                counter = 1;
            }
            pages.last() << line;
            // The counter is at least 1 here, so a linesPerPage of 0 never matches. With 2, the
            // lines a, b, c give the pages a b and c.
            if (static_cast<float>(counter) == linesPerPage) {
                pages.append(QStringList());
                counter = 0;
            }
        }
        ++counter;
    }
    // One trailing empty page is dropped; blank pages between form feeds stay, and an empty list
    // of lines still gives one empty page.
    if (pages.size() > 1 && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace zen
