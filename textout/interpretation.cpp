/*
 * Finds entries in interpretation text files and copies them, or whole files, into the data line
 * buffer or the report store. The readers get their file through CachedTextFile, and the entry
 * readers then let FindEntry mark the range of lines to copy. BuildNatalReport turns signs, houses
 * and aspect flags into a key and a file name and hands both to AddReportEntry. It reads
 * AspectFlags as they stand, so FillNatalAspectFlags has to run first for the flags to match the
 * chart. Files that the report readers cannot read collect in ReportUnreadFiles, which
 * ShowUnreadReportFiles names in one message.
 */
#include "textout/interpretation.h"

#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/databuffer.h"
#include "chart/optionnumbers.h"
#include "platform/files.h"
#include "textout/reportstore.h"

#include <cmath>

namespace zen {

namespace {

// Both lists are filled in step, so an index found in stripped is valid in lines: FindEntry
// matches on the one and its callers copy from the other.
TextFileLines MakeTextFileLines(QStringList&& lines) {
    TextFileLines file;
    file.lines = std::move(lines);
    file.stripped.reserve(file.lines.size());
    for (const QString& line : file.lines)
        file.stripped << LTrim(line);
    return file;
}

} // namespace

struct TextFileCache {
    CachedTextFiles<TextFileLines> files{MakeTextFileLines};
};

std::shared_ptr<const TextFileLines> CachedTextFile(Context& c, const QString& path) {
    if (!c.text.FileCache)
        c.text.FileCache = std::make_shared<TextFileCache>();
    return c.text.FileCache->files.Get(ResolvePath(path));
}

bool IsEntryEndLine(const QString& stripped) {
    return stripped == QLatin1String("*") || stripped == QLatin1String("[]");
}

EntryPlace FindEntry(const TextFileLines& file, const QString& key, bool stopAtTenEmpty) {
    EntryPlace place;
    const int n = int(file.lines.size());
    int empties = 0;
    int i = 0;
    for (; i < n; ++i) {
        // An exactly empty line adds to the count and any other line, even one of blanks, resets
        // it. The count is tested before the key, so the search ends on the tenth empty line and a
        // heading below it is not found.
        if (stopAtTenEmpty) {
            empties = file.lines[i].isEmpty() ? empties + 1 : 0;
            if (empties >= 10)
                return place;
        }
        // A prefix test: the key "SUN in" matches the heading "Sun in Aries" but would also match
        // "Sun influences", so the order of headings in a file matters.
        if (file.stripped[i].startsWith(key, Qt::CaseInsensitive))
            break;
    }
    if (i >= n)
        return place;
    place.heading = i;
    for (int k = i + 1; k < n; ++k)
        if (IsEntryEndLine(file.stripped[k])) {
            place.end = k;
            place.closed = true;
            return place;
        }
    place.end = n;
    return place;
}

namespace {

void CannotFind(Context& c) {
    c.MsgBox(QStringLiteral("Cannot find the file called ") + c.text.InterpretationFile +
                 QStringLiteral("."),
             Prompt::Critical, QStringLiteral("Warning!"));
}

void AddIndented(Context& c, const QString& line) {
    c.chart.OutLine = QStringLiteral("  ") + line;
    AddDataLine(c);
}

void AddStoreLine(Context& c, const QString& line) {
    c.chart.OutLine = line;
    AddReportLine(c);
}

} // namespace

void ListTextFile(Context& c) {
    HourglassGuard hourglass(c);
    const auto file = CachedTextFile(c, c.text.InterpretationFile);
    if (!file) {
        CannotFind(c);
        return;
    }
    for (const QString& line : file->lines)
        AddIndented(c, line);
}

void ListTextEntry(Context& c) {
    HourglassGuard hourglass(c);
    const auto file = CachedTextFile(c, c.text.InterpretationFile);
    if (!file) {
        CannotFind(c);
        return;
    }
    const EntryPlace place = FindEntry(*file, c.text.InterpretationKey, false);
    if (place.heading < 0)
        return;
    for (int i = place.heading; i < place.end; ++i)
        AddIndented(c, file->lines[i]);
}

void AddReportEntry(Context& c, const QString& key, const QString& path) {
    const auto file = CachedTextFile(c, path);
    if (!file) {
        NoteUnreadReportFile(c, path);
        return;
    }
    const EntryPlace place = FindEntry(*file, key, true);
    if (place.heading < 0)
        return;
    for (int i = place.heading; i < place.end; ++i)
        AddStoreLine(c, file->lines[i]);
    if (place.closed)
        AddBlankReportLine(c);
}

void AddReportTextFile(Context& c, const QString& path) {
    const auto file = CachedTextFile(c, path);
    if (!file) {
        NoteUnreadReportFile(c, path);
        return;
    }
    for (const QString& line : file->lines)
        AddStoreLine(c, line);
}

void NoteUnreadReportFile(Context& c, const QString& path) {
    if (!c.text.ReportUnreadFiles.contains(path))
        c.text.ReportUnreadFiles << path;
}

void ShowUnreadFiles(Context& c, const QStringList& files, const QString& reader) {
    if (files.isEmpty())
        return;
    const QString crlf = c.shell.Crlf;
    const QString text =
        QStringLiteral("The ") + reader +
        (files.size() == 1 ? QStringLiteral(" could not read this file, so its text is missing:")
                           : QStringLiteral(" could not read these files, so their text is "
                                            "missing:")) +
        crlf + files.join(crlf);
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
}

void ShowUnreadReportFiles(Context& c) {
    ShowUnreadFiles(c, c.text.ReportUnreadFiles, QStringLiteral("report"));
}

// ---- The natal report's tables ----

const std::array<const char*, 13> kRisingSignNames{
    "",      "ARIES",   "TAURUS",      "GEMINI",    "CANCER",   "LEO",   "VIRGO",
    "LIBRA", "SCORPIO", "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};

int SignOfLongitude(double lon) {
    if (!IsComputed(lon))
        return 0;
    // Each sign spans 30 degrees: 45 / 30 is 1.5, cut to 1, and adding 1 gives sign 2, Taurus.
    const int s = int(Int(lon / 30)) + 1;
    // A longitude that reached 360 through rounding is 0 Aries.
    return (s >= 1 && s <= 12) ? s : 1;
}

QString RisingKey(int sign) {
    // Index 0 holds an empty name, so sign 0 would give just " rising"; BuildNatalReport looks the
    // key up only for a sign above 0.
    return QString::fromLatin1(kRisingSignNames[std::clamp(sign, 0, 12)]) +
           QStringLiteral(" rising");
}

QString NatalSignFileName(const Context& c, int sign) {
    return QStringLiteral("SIGN_") + Field(c.shell.SignAbbrevs, 3, sign) + QStringLiteral(".TXT");
}

QString PointInKey(const Context& c, int point) {
    return c.shell.PointNames[std::clamp(point, 0, kPointCount)] + QStringLiteral(" in");
}

QString NatalHouseFileName(int house) {
    return QStringLiteral("HOUSE_") + QString::number(house) + QStringLiteral(".TXT");
}

int NatalHouseOf(const Context& c, int point) {
    // Each point takes 10 characters of NatalHouseText, with its house number in the first two:
    // point 1 reads from position 1, point 2 from 11, point 10 from 91.
    return int(Val(Mid(c.chart.NatalHouseText, 10 * point - 9, 2)));
}

QString NatalAspectWord(const Context& c, int code) {
    // Sextile and trine share one option and one softer wording, square and opposition the other.
    // With an option off, both of its aspects therefore give the same key and find the same entry.
    const bool trineSextile = c.chart.Option(kOptionTrineSextileWords) != 0;
    const bool squareOpposite = c.chart.Option(kOptionSquareOppositeWords) != 0;
    switch (code) {
    case kConjunction: return QStringLiteral("blending with");
    case kSextile:
        return trineSextile ? QStringLiteral("sextile") : QStringLiteral("harmonizing with");
    case kTrine: return trineSextile ? QStringLiteral("trine") : QStringLiteral("harmonizing with");
    case kSquare:
        return squareOpposite ? QStringLiteral("square") : QStringLiteral("discordant to");
    case kOpposition:
        return squareOpposite ? QStringLiteral("opposite") : QStringLiteral("discordant to");
    default: return QString();
    }
}

int NatalAspectLastFirst(const Context& c) {
    return c.chart.Option(kOptionAllNatalAspects) == 0 ? 10 : 14;
}

// With the option off, first points 1..10 meet second points up to 10 and 14, which makes 65
// pairs; with it on, firsts reach 14 and seconds 15, which makes 119. Seconds start at i itself,
// but FillNatalAspectFlags sets no flag for a point with itself. The pairs come out sorted by
// first point, and the cursor in BuildNatalReport relies on that.
std::vector<std::pair<int, int>> NatalAspectPairs(const Context& c) {
    std::vector<std::pair<int, int>> pairs;
    const bool all = c.chart.Option(kOptionAllNatalAspects) != 0;
    const int lastFirst = NatalAspectLastFirst(c);
    const int lastSecond = all ? 15 : 14;
    for (int i = 1; i <= lastFirst; ++i)
        for (int e = i; e <= lastSecond; ++e) {
            if (!all && e >= 11 && e <= 13)
                continue;
            pairs.emplace_back(i, e);
        }
    return pairs;
}

QString NatalAspectKey(const Context& c, int i, int code, int e) {
    return c.shell.TraditionalPointNames[i] + u' ' + NatalAspectWord(c, code) + u' ' +
           c.shell.TraditionalPointNames[e];
}

QString NatalAspectFileName(const Context& c, int i) {
    return c.shell.TraditionalPointNames[i] + QStringLiteral(".TXT");
}

bool FillNatalAspectFlags(Context& c) {
    ChartState& ch = c.chart;
    for (auto& plane : ch.AspectFlags)
        for (auto& row : plane)
            row.fill(0);
    if (!LoadNatalOrbs(c))
        return false;
    const int n = std::min(ch.PointCount, kPointCount);
    // u stays above t, so only cells with the larger index first are set: a sextile between points
    // 2 and 5 sets [kSextile][5][2], the cell that BuildNatalReport reads as [code][e][i].
    for (int t = 1; t <= n; ++t)
        for (int u = t + 1; u <= n; ++u) {
            const int p = TraditionalPoint(t), q = TraditionalPoint(u);
            // Only the longitudes enter the aspect, yet a point without a computed declination is
            // left out too.
            if (!IsComputed(ch.NatalLon[p]) || !IsComputed(ch.NatalLon[q]) ||
                !IsComputed(ch.NatalDecl[p]) || !IsComputed(ch.NatalDecl[q]))
                continue;
            const AspectResult r = EvaluateAspect(ch.NatalOrbs, kNatalAspectOrder,
                                                  std::fabs(ch.NatalLon[p] - ch.NatalLon[q]));
            if (r.code != kNoAspect)
                ch.AspectFlags[r.code][u][t] = 1;
        }
    return true;
}

// ---- The natal report body ----

void BuildNatalReport(Context& c, ReportProgress* progress) {
    const ChartState& ch = c.chart;
    auto file = [&](const char* name) { return c.AppFile(QString::fromLatin1(name)); };
    // The blank line follows even when the file could not be read, so the spacing between sections
    // does not depend on it.
    auto wholeFile = [&](const char* name) {
        AddReportTextFile(c, file(name));
        AddBlankReportLine(c);
    };

    AddBlankReportLine(c);
    if (progress) {
        progress->Load();
        progress->ClearBar();
    }
    wholeFile("PHILO.HLP");
    wholeFile("ASCSIGN.TXT");

    const int ascSign = SignOfLongitude(ch.NatalLon[14]);
    if (ascSign > 0)
        AddReportEntry(c, RisingKey(ascSign), file("RISING.TXT"));
    AddBlankReportLine(c);

    wholeFile("SIGN.TXT");
    for (int k : kNatalReportPoints) {
        const int s = SignOfLongitude(ch.NatalLon[k]);
        if (s > 0)
            AddReportEntry(c, PointInKey(c, k), c.AppFile(NatalSignFileName(c, s)));
    }
    AddBlankReportLine(c);

    wholeFile("HOUSE.TXT");
    for (int k : kNatalReportPoints) {
        const int h = NatalHouseOf(c, k);
        if (h >= 1 && h <= 12)
            AddReportEntry(c, PointInKey(c, k), c.AppFile(NatalHouseFileName(h)));
    }
    AddBlankReportLine(c);

    wholeFile("ASPECT.TXT");
    const int lastFirst = NatalAspectLastFirst(c);
    const auto pairs = NatalAspectPairs(c);
    // This cursor walks the pairs once over the whole outer loop: each pass takes those whose
    // first point is i and stops at the start of the next group. The bar can so move once per
    // first point, for example to 3 of 10 after i = 3.
    std::size_t next = 0;
    for (int i = 1; i <= lastFirst; ++i) {
        for (; next < pairs.size() && pairs[next].first == i; ++next) {
            const int e = pairs[next].second;
            for (int code = kConjunction; code <= kOpposition; ++code)
                if (ch.AspectFlags[code][e][i] == 1)
                    AddReportEntry(c, NatalAspectKey(c, i, code, e),
                                   c.AppFile(NatalAspectFileName(c, i)));
        }
        if (progress)
            progress->Draw(i, lastFirst);
    }

    if (progress)
        progress->Unload();
    AddBlankReportLine(c);
    AddReportTextFile(c, file("CLOSING.TXT"));
}

} // namespace zen
