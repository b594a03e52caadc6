#pragma once
// Cells of the text-output subsystem: the data window's font and placement,
// kept from one run to the next through the settings file.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace zen {

struct TextFileCache;    // textout/interpretation.cpp
struct TransitTextCache; // textout/transitinterp.cpp

struct TextState {
    // The data window's text font: name, size in points, bold and italic as
    // 0 (off) or -1 (on).
    QString DataFontName = QStringLiteral("COURIER NEW");
    double DataFontSize = 8.5;
    double DataFontBold = 0;
    double DataFontItalic = 0;
    // The data window's place and size in twips (16-bit signed values).
    int DataWindowTop = 675;
    int DataWindowLeft = 0;
    int DataWindowHeight = 8250;
    int DataWindowWidth = 9600;

    // The report store: pages 0..24 of 100 lines; line n lives in page
    // min(n div 100, 24) at index n - 100 * page, so page 24 takes every line
    // from 2400 on. Each page keeps one empty spare entry after its last line.
    std::array<QStringList, 25> ReportPages{QStringList{QString(), QString()}};
    long ReportLineCount = 0;
    QString ReportLineFetched; // the line GetReportLine returned last
    // The report viewer: lines a screen (23 once it has loaded), first line shown.
    int ReportLinesPerScreen = 0;
    int ReportTopLine = 0;
    // The title line of the report title page, already centred by its caller.
    QString ReportTitle;
    // The lines of PERSONAL.NAM (PersonalLines[0] is line 1).
    QStringList PersonalLines;
    int PersonalLineCount = 0;
    // The keyword grid's text for the next message box; each matched click
    // replaces it.
    QString KeywordText;
    // The transit interpretation files as last read, searched in memory.
    std::shared_ptr<TransitTextCache> TransitTexts;
    // The key and the full path of the data-window interpretation readers.
    QString InterpretationKey;
    QString InterpretationFile;
    // Interpretation text files held in memory, each read once and read again
    // when it changes on disk.
    std::shared_ptr<TextFileCache> FileCache;
    // Files the report readers could not read since the last report began,
    // each once, in the order met.
    QStringList ReportUnreadFiles;
};

} // namespace zen
