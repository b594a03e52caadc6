/*
 * Collects report text through the one-line cell OutLine: a caller sets it, AddReportLine stores
 * it and advances ReportLineCount, and the file reader and title page work the same way.
 * ReportLayoutPages later reads the store back through GetReportLine and cuts it into printed
 * pages, which saving joins with form feeds. ClearReport must run before a new report, and
 * LoadPersonalLines before the title page, whose spacing depends on the number of personal lines.
 */
#include "textout/reportstore.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "platform/files.h"
#include "platform/regional.h"

#include <algorithm>
#include <cmath>

namespace zen {

namespace {

constexpr long kLinesPerPage = 100;
constexpr int kLastPage = 24;

// Page and index of line n: lines from 2400 on all stay in the last page.
int PageOf(long n) { return int(std::min<long>(n / kLinesPerPage, kLastPage)); }
int IndexOf(long n) { return int(n - kLinesPerPage * PageOf(n)); }

QString Footer(long page) { return Space(37) + QStringLiteral("Page ") + CStr(double(page)); }

} // namespace

// Appending only lengthens pages, so old text has to go here; otherwise the spare entry after a
// shorter report could still show a line of the previous one.
void ClearReport(Context& c) {
    TextState& t = c.text;
    t.ReportPages[0] = QStringList{QString(), QString()};
    for (int p = 1; p <= kLastPage; ++p)
        t.ReportPages[p] = QStringList{QString()};
    t.ReportLineCount = 0;
}

void AddReportLine(Context& c) {
    TextState& t = c.text;
    const long n = t.ReportLineCount;
    QStringList& page = t.ReportPages[PageOf(n)];
    const int i = IndexOf(n);
    while (page.size() < i + 2)
        page.append(QString());
    page[i] = c.chart.OutLine;
    t.ReportLineCount = n + 1;
}

void AddBlankReportLine(Context& c) {
    c.chart.OutLine.clear();
    AddReportLine(c);
}

QString GetReportLine(Context& c, long n) {
    TextState& t = c.text;
    t.ReportLineFetched.clear();
    if (n >= 0 && n <= t.ReportLineCount)
        t.ReportLineFetched = t.ReportPages[PageOf(n)].value(IndexOf(n));
    return t.ReportLineFetched;
}

void AddReportFile(Context& c, const QString& path) {
    QStringList lines;
    if (!ReadTextLines(ResolvePath(path), lines))
        return;
    for (const QString& line : lines) {
        c.chart.OutLine = line;
        AddReportLine(c);
    }
}

QString CentredLine(const QString& text, int half) {
    return Space(half - int(Int(text.size() / 2.0))) + text;
}

void LoadPersonalLines(Context& c) {
    QStringList lines;
    if (!ReadTextLines(c.AppFile(QStringLiteral("\\PERSONAL.NAM")), lines))
        lines.clear();
    c.text.PersonalLines = lines;
    c.text.PersonalLineCount = int(lines.size());
}

float ReportLayoutOption(Context& c, int option) {
    const float v = c.chart.Option(option);
    // Must precede the clamp, which would pass a NaN through unchanged.
    if (std::isnan(v))
        return 0;
    return std::clamp(v, -kMaxReportLayoutLines, kMaxReportLayoutLines);
}

void AddReportTitlePage(Context& c) {
    ChartState& s = c.chart;
    auto add = [&](const QString& line) {
        s.OutLine = line;
        AddReportLine(c);
    };
    auto blanks = [&](long count) {
        for (long i = 0; i < count; ++i)
            AddBlankReportLine(c);
    };
    blanks(5);
    add(c.text.ReportTitle);
    blanks(1);
    add(CentredLine(s.ChartName.toUpper()));
    blanks(2);
    const QString data =
        (QStringLiteral("  ") + FormatChartDateText(s.NatalDateText, s.RegionalDateOrder) +
         QStringLiteral("    TZ = ") + Format(s.NatalZone, "##0.0") + QStringLiteral("      ") +
         Format(s.NatalTime, "#0.00") + u' ' + s.NatalAmPm + QStringLiteral("   ") +
         Format(std::fabs(s.NatalLatCoded), "##0.00") + u' ' + s.NatalNorthSouth +
         QStringLiteral("    ") + Format(std::fabs(s.NatalLonCoded), "##0.00") + u' ' +
         s.NatalEastWest)
            .toUpper();
    add(CentredLine(data, 39));
    const float fill = ReportLayoutOption(c, kOptionReportPageLines) -
                       float(c.text.PersonalLineCount) - 11.0f -
                       ReportLayoutOption(c, kOptionReportFootLines);
    blanks(long(CInt(fill)));
    for (int i = 0; i < c.text.PersonalLineCount; ++i)
        add(CentredLine(c.text.PersonalLines.value(i)));
}

QList<QStringList> ReportLayoutPages(Context& c) {
    const float body = ReportLayoutOption(c, kOptionReportPageLines) -
                       ReportLayoutOption(c, kOptionReportFootLines);
    const long margin = long(CInt(ReportLayoutOption(c, kOptionReportTopLines)));
    const long top = std::max<long>(margin, 0);
    QList<QStringList> pages;
    QStringList page;
    long counter = 1;
    long number = 1;
    const long last = c.text.ReportLineCount;
    for (long i = 0; i <= last; ++i) {
        page << GetReportLine(c, i);
        // The match is exact, so pages after the first break only if the body is a whole number
        // greater than the top margin.
        if (float(counter) == body) {
            for (int k = 0; k < 4; ++k)
                page << QString();
            page << (number == 1 ? QString() : Footer(number));
            pages << page;
            page.clear();
            ++number;
            for (long k = 0; k < top; ++k)
                page << QString();
            // The increment below makes this top + 1, the position after the margin. With a body
            // of 60 and a margin of 6, page 1 takes 60 store lines and later pages 54, yet all are
            // 65 lines high.
            counter = top;
        }
        ++counter;
    }
    // A last page with lines below its top margin is filled to full height.
    if (counter > top + 1) {
        // The counter is one past the lines already on the page. With a body of 60 and a counter
        // of 21, 20 lines plus 44 empty ones plus the footer make 65.
        const double fill = Int(double(body) - double(counter) + 5);
        for (long k = 0; k < long(fill); ++k)
            page << QString();
        page << Footer(number);
    }
    pages << page;
    return pages;
}

QStringList SavedReportLines(Context& c) {
    QStringList out;
    for (const QStringList& page : ReportLayoutPages(c)) {
        out << page;
        out << kFormFeedLine;
    }
    return out;
}

bool WriteSavedReportFile(Context& c, const QString& path, QString* error) {
    return WriteTextLines(path, SavedReportLines(c), error);
}

namespace {

SaveSource ReportSource(Context& c) {
    SaveSource source;
    source.owner = kReportWindowSave;
    source.lineCount = c.text.ReportLineCount;
    source.setup.defaultExt = QStringLiteral("txt");
    source.setup.initialDir = c.AppFile(QStringLiteral("\\N_REPORT"));
    source.setup.fileName = DefaultSaveName(c.chart.ChartName) + QStringLiteral(".TXT");
    source.setup.filter = QStringLiteral("Data Files (*.TXT) | *.TXT");
    source.setup.filterIndex = 1;
    source.setup.flags = 2050;
    // Holds the context by reference, so the context must outlive the source; the pages are laid
    // out only when this runs.
    source.write = [&c](const QString& path, QString* error) {
        return WriteSavedReportFile(c, path, error);
    };
    return source;
}

} // namespace

void SaveReportFile(Context& c, const SaveDialogFn& dialog) {
    SaveFromWindow(c, ReportSource(c), dialog, false);
}

void SaveReportFileAs(Context& c, const SaveDialogFn& dialog) {
    SaveFromWindow(c, ReportSource(c), dialog, true);
}

} // namespace zen
