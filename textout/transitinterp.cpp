#include "textout/transitinterp.h"

#include "chart/angles.h"
#include "chart/aspects.h"
#include "chart/basic.h"
#include "chart/calendar.h"
#include "chart/databuffer.h"
#include "chart/ephemeris.h"
#include "chart/inputcheck.h"
#include "chart/optionnumbers.h"
#include "context/context.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "textout/interpretation.h"
#include "textout/reportstore.h"

#include <QStringView>

#include <array>
#include <cmath>
#include <map>

namespace zen {

// One file of the program folder as the transit readers last saw it: its
// copy in memory (shared with the interpretation readers) and an index of
// the lines within the part of the file a search reaches, by a hash of
// their heading text (leading blanks removed, case folded): an open hash
// table whose slot for a hash holds the first line that has it, each line
// linked to the next one with the same hash, so that a key's candidates are
// found at once, in file order, and the first whose text matches is the
// first line that carries the key.
struct TransitTextCache {
    struct File {
        QString path;
        std::shared_ptr<const TextFileLines> text; // null: missing or unreadable
        bool indexed = false;                      // the index belongs to `text`
        bool tenEmptyLinesEnd = false;
        std::vector<size_t> slotHash; // by slot (a power of two of them)
        std::vector<int> slotFirst;   // by slot: the first line of its hash; -1: free
        std::vector<int> nextLine;    // by line: the next line of its hash; -1: none
        long checkedRun = -1;
    };
    // An entry of the listing (an aspect or a retrograde note) as it was
    // found: its key and the line of its heading in its file (-1 when the
    // file holds none or is missing).
    // It serves again while the names its key is made of and the copy of its
    // file are the ones it was found with.
    struct AspectEntry {
        long run = -1;        // the last run that found it current
        long generation = -1; // of the names it was made from
        QString key;
        File* file = nullptr;
        std::shared_ptr<const TextFileLines> text; // the copy `heading` belongs to
        int heading = -1;
        QString lead; // the entry line up to its distance: "     SUN trine MOON ("
        QString tail; // after the distance: " degree) - SUN at "
    };
    std::map<QString, File> files; // by the name as the caller gives it
    // By transiting point (1..12), aspect code (2..17) and natal point (1..15).
    std::vector<AspectEntry> aspects;
    // The retrograde notes, by point (1..15).
    std::array<AspectEntry, kTransitNatalPoints + 1> retrogrades;
    long run = 0; // one per listing run: files are checked once a run
    // The point and aspect names of the last run, and their generation,
    // counted up whenever a run finds other names.
    std::array<QString, 17> pointNames;
    QString aspectNames;
    long generation = 0;
    long namesRun = -1;
};

namespace {

// The body of the entry headed at line `heading`: up to the first empty line
// or the end of the file.
void CopyBody(const QStringList& lines, int heading, QStringList& body) {
    body.clear();
    for (int i = heading + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        body << lines[i];
}

// A hash of the first 32 units of the case-folded form of `text` (FNV-1a
// over UTF-16 units), made without a copy while those units are ASCII, whose
// folding is to lower case unit by unit. Texts that differ only further on
// share a hash; their candidates are told apart by their whole text.
size_t FoldedHash(QStringView text) {
    constexpr qsizetype kUnits = 32;
    size_t h = 1469598103934665603ull;
    auto add = [&h](char16_t u) { h = (h ^ u) * 1099511628211ull; };
    const QStringView head = text.left(kUnits);
    for (const QChar ch : head) {
        const char16_t u = ch.unicode();
        if (u >= 128) {
            h = 1469598103934665603ull;
            const QString folded = text.toString().toCaseFolded();
            for (const QChar f : QStringView(folded).left(kUnits))
                add(f.unicode());
            return h;
        }
        add(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return h;
}

void IndexFile(TransitTextCache::File& f, bool tenEmptyLinesEnd) {
    // Heading texts: the lines without their leading blanks.
    const QStringList& headings = f.text->stripped;
    const QStringList& lines = f.text->lines;
    size_t slotCount = 16;
    while (slotCount < 2 * size_t(lines.size()))
        slotCount *= 2;
    f.slotHash.assign(slotCount, 0);
    f.slotFirst.assign(slotCount, -1);
    f.nextLine.assign(size_t(lines.size()), -1);
    std::vector<int> slotLast(slotCount, -1);
    int emptyRun = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            if (++emptyRun >= 10 && tenEmptyLinesEnd)
                break;
            continue;
        }
        emptyRun = 0;
        const size_t h = FoldedHash(headings[i]);
        size_t slot = h & (slotCount - 1);
        while (f.slotFirst[slot] >= 0 && f.slotHash[slot] != h)
            slot = (slot + 1) & (slotCount - 1);
        if (f.slotFirst[slot] < 0) {
            f.slotHash[slot] = h;
            f.slotFirst[slot] = i;
        } else {
            f.nextLine[size_t(slotLast[slot])] = i;
        }
        slotLast[slot] = i;
    }
    f.indexed = true;
    f.tenEmptyLinesEnd = tenEmptyLinesEnd;
}

// Whether every unit of `text` is ASCII, whose case folding is to lower case.
bool IsAscii(QStringView text) {
    for (const QChar ch : text)
        if (ch.unicode() >= 128)
            return false;
    return true;
}

char16_t AsciiLower(char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u; }

// Whether a heading text (a line without its leading blanks) is `key`'s,
// case folded. Texts that are both ASCII are compared in place.
bool HeadingMatches(const QString& heading, const QString& key) {
    if (!IsAscii(heading) || !IsAscii(key))
        return heading.toCaseFolded() == key.toCaseFolded();
    if (heading.size() != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (AsciiLower(heading[i].unicode()) != AsciiLower(key[i].unicode()))
            return false;
    return true;
}

// The first indexed line whose heading text is `key`'s, case folded; -1 when none.
int FindHeading(const TransitTextCache::File& f, const QString& key) {
    const size_t h = FoldedHash(key);
    const size_t mask = f.slotFirst.size() - 1;
    for (size_t slot = h & mask; f.slotFirst[slot] >= 0; slot = (slot + 1) & mask) {
        if (f.slotHash[slot] != h)
            continue;
        for (int i = f.slotFirst[slot]; i >= 0; i = f.nextLine[size_t(i)])
            if (HeadingMatches(f.text->stripped[i], key))
                return i;
        return -1;
    }
    return -1;
}

TransitTextCache& Cache(Context& c) {
    if (!c.text.TransitTexts)
        c.text.TransitTexts = std::make_shared<TransitTextCache>();
    return *c.text.TransitTexts;
}

// The file `name` brought up to date with the disk once per run.
TransitTextCache::File& CachedFile(Context& c, const QString& name) {
    TransitTextCache& cache = Cache(c);
    TransitTextCache::File& f = cache.files[name];
    if (f.checkedRun == cache.run)
        return f;
    f.checkedRun = cache.run;
    f.path = c.AppFile(name);
    auto text = CachedTextFile(c, f.path);
    if (text != f.text) {
        f.text = std::move(text);
        f.indexed = false;
    }
    return f;
}

// The line of `key`'s heading in the file `f` (brought up to date as the
// file `fileName`), indexed first when needed; -1 when the file is missing or
// unreadable or holds no such heading.
int HeadingLine(TransitTextCache::File& f, const QString& fileName, const QString& key) {
    if (!f.text)
        return -1;
    const bool tenEmptyLinesEnd = fileName.compare(RetroFileName(), Qt::CaseInsensitive) != 0;
    if (!f.indexed || f.tenEmptyLinesEnd != tenEmptyLinesEnd)
        IndexFile(f, tenEmptyLinesEnd);
    return FindHeading(f, key);
}

const QString& Name(const Context& c, int point) { return c.chart.PointNames[point]; }

QString Word(const Context& c, int code) { return RTrim(Field(c.chart.AspectNames, 12, code)); }

// Whether `e` serves in this run as it stands: found in this run, or found
// with the same names from the copy its file still has (the file named
// `fileName` is brought up to date with the disk first).
bool StillCurrent(Context& c, TransitTextCache::AspectEntry& e, QString (*fileName)(int), int t) {
    TransitTextCache& cache = Cache(c);
    if (cache.namesRun != cache.run) {
        if (cache.pointNames != c.chart.PointNames || cache.aspectNames != c.chart.AspectNames) {
            cache.pointNames = c.chart.PointNames;
            cache.aspectNames = c.chart.AspectNames;
            ++cache.generation;
        }
        cache.namesRun = cache.run;
    }
    if (e.run == cache.run)
        return true;
    if (!e.file || e.generation != cache.generation)
        return false;
    if (e.file->checkedRun != cache.run)
        CachedFile(c, fileName(t));
    if (e.file->text != e.text)
        return false;
    e.run = cache.run;
    return true;
}

// `e` found afresh in this run: `key` looked up in the file `fileName`.
void Find(Context& c, TransitTextCache::AspectEntry& e, const QString& fileName, QString key) {
    TransitTextCache& cache = Cache(c);
    e.run = cache.run;
    e.generation = cache.generation;
    e.key = std::move(key);
    e.file = &CachedFile(c, fileName);
    e.text = e.file->text;
    e.heading = HeadingLine(*e.file, fileName, e.key);
}

QString RetroFile(int) { return RetroFileName(); }

// The entry of transiting point `t`'s aspect `code` to natal point `n`.
const TransitTextCache::AspectEntry& AspectEntryOf(Context& c, int t, int code, int n) {
    TransitTextCache& cache = Cache(c);
    constexpr size_t kCodes = kSeptile + 1, kNatal = kTransitNatalPoints + 1;
    if (cache.aspects.empty())
        cache.aspects.resize((kTransitFilePoints + 1) * kCodes * kNatal);
    TransitTextCache::AspectEntry& e =
        cache.aspects[(size_t(t) * kCodes + size_t(code)) * kNatal + size_t(n)];
    if (StillCurrent(c, e, TransitFileName, t))
        return e;
    Find(c, e, TransitFileName(t), TransitAspectKey(c, t, code, n));
    e.lead = QStringLiteral("     ") + e.key + QStringLiteral(" (");
    e.tail = QStringLiteral(" degree) - ") + RTrim(Name(c, t)) + QStringLiteral(" at ");
    return e;
}

// The retrograde note of point `t`.
const TransitTextCache::AspectEntry& RetrogradeEntryOf(Context& c, int t) {
    TransitTextCache::AspectEntry& e = Cache(c).retrogrades[size_t(t)];
    if (StillCurrent(c, e, RetroFile, t))
        return e;
    Find(c, e, RetroFileName(), RetrogradeKey(c, t));
    e.lead = QStringLiteral("     ") + e.key;
    return e;
}

// Full English weekday name of a Julian day number.
QString WeekdayName(double dayNumber) {
    static const char* const names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    const double k = dayNumber - 7 * std::floor(dayNumber / 7); // 0 = Monday
    return QString::fromLatin1(names[int(k) % 7]);
}

// Where the lines of a day go.
struct Sink {
    bool report;
    void Line(Context& c) const { report ? AddReportLine(c) : AddDataLine(c); }
    void Blank(Context& c) const { report ? AddBlankReportLine(c) : AddBlankDataLine(c); }
};

// One listing run (a data-window day, a report day, a whole report body):
// at its first day the files are compared with the disk again before their
// next lookup, and the transit window's moment is checked and read. Nothing
// can change the window while a run lists its days (no events are processed
// between them), so the later days use the moment as it was read.
struct Run {
    bool started = false;
    DiurnalMoment moment;
};

bool ListDay(Context& c, const Sink& out, Run& run) {
    ChartState& s = c.chart;
    if (!run.started) {
        ++Cache(c).run;
        if (!CheckTransitMoment(c))
            return false;
    }
    if (!LoadTransitOrbs(c))
        return false;
    if (!run.started) {
        run.moment = ReadDiurnalMoment(c);
        run.started = true;
    }
    const DiurnalMoment& m = run.moment;

    int year = 0, month = 0, day = 0;
    TransitDayDate(c, year, month, day);
    s.EphDay = day;
    s.EphMonth = month;
    s.EphYear = year;
    double h = m.hour;
    if (m.am) {
        if (Int(h) == 12)
            h -= 12;
    } else if (Int(h) != 12) {
        h += 12;
    }
    s.EphHourUT = float(h + m.zone);
    s.EphMinute = float(m.minute);
    s.EphLongitude = m.longitude;
    s.EphLatitude = m.latitude;
    ComputePositions(c);
    // Chiron is not listed; any other body that failed leaves the
    // day without positions to list.
    for (const EphemerisError& e : s.EphErrors)
        if (e.body != kChironBody) {
            c.MsgBox(EphemerisErrorText(c), Prompt::Exclamation, QStringLiteral("Warning!"));
            return false;
        }
    s.DiurnalDay = day;
    s.DiurnalMonth = month;
    s.DiurnalYear = year;
    const double node = s.Option(kOptionTrueNode) == 0 ? s.MeanNodeLon : s.TrueNodeLon;
    s.WorkLon[kNorthNode] = node;
    s.WorkLon[kSouthNode] = NormalizeDegrees(node + 180);

    if (!out.report) {
        s.MoreMenuShown = 1;
        if (c.dataWindow)
            c.dataWindow->ShowMoreMenu();
        out.Blank(c);
        s.OutLine = Space(20) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS");
        out.Line(c);
    }
    out.Blank(c);

    s.OutLine = Space(5) + WeekdayName(s.TransitDayNumber) + QStringLiteral(", ") +
                FormatDayMonthYear(year, month, day) + QStringLiteral(" - ") + s.ChartName;
    out.Line(c);
    out.Blank(c);

    // An entry's body: its lines after the heading up to the first empty
    // line, then a blank line.
    auto writeBody = [&](const TransitTextCache::AspectEntry& e) {
        if (e.heading >= 0) {
            const QStringList& lines = e.text->lines;
            for (int i = e.heading + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
                s.OutLine = lines[i];
                out.Line(c);
            }
        }
        out.Blank(c);
    };

    // The files a lookup found missing or unreadable, each named once: in
    // the report's list of unread files, or in one message after the day.
    QStringList unread;
    auto noteMissing = [&](const TransitTextCache::AspectEntry& e) {
        if (e.heading < 0 && !e.file->text && !unread.contains(e.file->path))
            unread << e.file->path;
    };

    // FindTransitAspect's rule, made ready once for the day's orbs.
    const AspectRule rule(s.TransitOrbs, kTransitFindOrder);
    bool aspectWritten = false;
    const bool retroNotes = s.Option(kOptionRetroNotes) != 0;
    for (int t = 1; t <= kTransitNatalPoints; ++t) {
        if (retroNotes && t <= s.WorkRetro.size() && s.WorkRetro[t - 1] == u'R') {
            const TransitTextCache::AspectEntry& e = RetrogradeEntryOf(c, t);
            noteMissing(e);
            if (e.heading >= 0) {
                s.OutLine = e.lead;
                out.Line(c);
                writeBody(e);
            }
        }
        if (t > kTransitFilePoints)
            continue;
        for (int n = 1; n <= kTransitNatalPoints; ++n) {
            const AspectResult r = rule.Evaluate(std::fabs(s.WorkLon[t] - s.NatalLon[n]));
            // The day leaves the last pair's outcome in the aspect cells.
            s.AspectSep = r.distance;
            s.AspectCode = r.code;
            if (r.code == kNoAspect || r.code == kParallel)
                continue;
            const TransitTextCache::AspectEntry& e = AspectEntryOf(c, t, r.code, n);
            noteMissing(e);
            // "     SUN trine MOON (0.4 degree) - SUN at 12 CAP 05"
            QString& line = s.OutLine;
            line = QString();
            line.reserve(e.lead.size() + e.tail.size() + 16);
            line += e.lead;
            AppendFormat(line, std::fabs(r.distance), "0.0");
            line += e.tail;
            s.AngleIn = s.WorkLon[t];
            AppendSignPosition(c);
            out.Line(c);
            // An aspect whose entry is missing is still shown, without a body.
            writeBody(e);
            aspectWritten = true;
        }
    }
    if (!aspectWritten) {
        s.OutLine = QStringLiteral("     No aspects today.");
        out.Line(c);
        if (out.report)
            out.Blank(c);
    }
    s.TransitDayNumber += 1;
    if (!out.report)
        out.Blank(c);
    if (out.report) {
        for (const QString& path : unread)
            NoteUnreadReportFile(c, path);
    } else if (!unread.isEmpty()) {
        ShowUnreadFiles(c, unread, QStringLiteral("listing"));
    }
    return true;
}

void StepAndList(Context& c, double step) {
    if (!CheckTransitMoment(c))
        return;
    HourglassGuard hourglass(c);
    ChartState& s = c.chart;
    // A day that cannot be listed (reported) leaves the page shown, its lines
    // and the More menu as they were.
    const QStringList pageLines = s.PageLines;
    const long pageLineCount = s.PageLineCount;
    const int moreMenuShown = s.MoreMenuShown;
    s.TransitDayNumber += step;
    NewDataPage(c);
    if (!ListTransitInterpsDay(c)) {
        s.TransitDayNumber -= step; // the day shown stays the one to go on from
        s.PageLines = pageLines;
        s.PageLineCount = pageLineCount;
        s.MoreMenuShown = moreMenuShown;
        if (moreMenuShown == 1 && c.dataWindow)
            c.dataWindow->ShowMoreMenu();
        return;
    }
    ShowDataPage(c);
}

} // namespace

QString TransitFileName(int point) {
    static const char* const files[] = {"",           "SUN_TR.TXT", "MER_TR.TXT", "VEN_TR.TXT",
                                        "MAR_TR.TXT", "JUP_TR.TXT", "SAT_TR.TXT", "URA_TR.TXT",
                                        "NEP_TR.TXT", "PLU_TR.TXT", "MOO_TR.TXT", "NN_TR.TXT",
                                        "SN_TR.TXT"};
    if (point < 1 || point > kTransitFilePoints)
        return QString();
    return QString::fromLatin1(files[point]);
}

QString RetroFileName() { return QStringLiteral("RETRO.TXT"); }

QString TransitAspectKey(const Context& c, int transiting, int code, int natal) {
    return RTrim(Name(c, transiting)) + u' ' + Word(c, code) + u' ' + Name(c, natal);
}

QString RetrogradeKey(const Context& c, int point) {
    return RTrim(Name(c, point)) + QStringLiteral(" Retrograde");
}

bool FindTransitEntry(const QStringList& lines, const QString& key, bool tenEmptyLinesEnd,
                      QStringList& body) {
    int emptyRun = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            if (++emptyRun >= 10 && tenEmptyLinesEnd)
                return false;
            continue;
        }
        emptyRun = 0;
        if (LTrim(lines[i]).compare(key, Qt::CaseInsensitive) == 0) {
            CopyBody(lines, i, body);
            return true;
        }
    }
    return false;
}

bool LookUpTransitEntry(Context& c, const QString& fileName, const QString& key,
                        QStringList& body) {
    TransitTextCache::File& f = CachedFile(c, fileName);
    const int heading = HeadingLine(f, fileName, key);
    if (heading < 0)
        return false;
    CopyBody(f.text->lines, heading, body);
    return true;
}

bool CheckTransitMoment(Context& c) {
    c.chart.InputErrorFlag = 0;
    CheckDiurnalMoment(c);
    return c.chart.InputErrorFlag == 0;
}

bool ListTransitInterpsDay(Context& c) {
    Run run;
    return ListDay(c, Sink{false}, run);
}

bool AddTransitReportDay(Context& c) {
    Run run;
    return ListDay(c, Sink{true}, run);
}

int AddTransitReportDays(Context& c, int days,
                         const std::function<void(int done, int total)>& afterDay) {
    Run run;
    int done = 0;
    while (done < days) {
        if (!ListDay(c, Sink{true}, run))
            break;
        ++done;
        if (afterDay)
            afterDay(done, days);
    }
    return done;
}

void TransitInterpsForward(Context& c) { StepAndList(c, 0); }

void TransitInterpsBackward(Context& c) { StepAndList(c, -2); }

void TransitDayDate(Context& c, int& year, int& month, int& day) {
    ChartState& s = c.chart;
    s.JulianDay = s.TransitDayNumber;
    JulianDayToDateText(c);
    const QStringList parts = s.DateText.split(u'/');
    const auto part = [&](int i) { return int(Val(parts.value(i))); };
    if (s.RegionalDateOrder == 2) {
        year = part(0), month = part(1), day = part(2);
    } else if (s.RegionalDateOrder == 1) {
        day = part(0), month = part(1), year = part(2);
    } else {
        month = part(0), day = part(1), year = part(2);
    }
}

bool SetTransitDayFromFields(Context& c, const QString& month, const QString& day,
                             const QString& year) {
    for (const QString* field : {&month, &day, &year})
        if (Trim(*field).isEmpty())
            return false;
    ChartState& s = c.chart;
    s.JdnDay = Val(day);
    s.JdnMonth = Val(month);
    s.JdnYear = Val(year);
    DateToJulianDayNumber(c);
    s.TransitDayNumber = s.JulianDayNumber;
    return true;
}

bool TransitDateInEntryRange(Context& c, const QString& month, const QString& day,
                             const QString& year) {
    const double y = Val(year);
    if (y == 0 || y > kHighestEntryYear)
        return false;
    ChartState& s = c.chart;
    s.JdnDay = 1;
    s.JdnMonth = 1;
    s.JdnYear = kHighestEntryYear + 1;
    DateToJulianDayNumber(c);
    const double firstDayBeyond = s.JulianDayNumber;
    s.JdnDay = Val(day);
    s.JdnMonth = Val(month);
    s.JdnYear = y;
    DateToJulianDayNumber(c);
    return s.JulianDayNumber < firstDayBeyond;
}

QString TransitYearRefusal() {
    return QStringLiteral("Error in transit date section: the year must lie from 1 to ") +
           Trim(CStr(kHighestEntryYear)) + QStringLiteral(". Please correct.");
}

} // namespace zen
