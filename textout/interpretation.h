#pragma once
// Interpretation entries and the natal report.
//
// An interpretation text file holds entries: a heading line that, without its
// leading blanks, begins with the key (letter case ignored), body lines, and
// an end line that, without its leading blanks, is exactly "*" or "[]". The
// first heading in the file wins. Two readers copy into the data line buffer
// (ListTextFile, ListTextEntry: every line indented by two blanks), two into
// the report store (AddReportTextFile, AddReportEntry: lines as they stand). BuildNatalReport
// assembles the natal report's body from about forty such files in a fixed order.
//
// Every text file is read into memory once (TextState::FileCache) and read
// again only when its size or time of change on disk differs, so a report
// that makes thousands of lookups reads each file once. The transit readers
// share these copies.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zen {
struct Context;

// One text file in memory: its lines (CR LF or LF line ends) and each line
// with its leading blanks removed.
struct TextFileLines {
    QStringList lines;
    QStringList stripped;
};

// The lines of the text file at `path` (a full path, resolved without regard
// to letter case), from memory when the file has not changed since it was
// read; null when it is missing or cannot be read.
std::shared_ptr<const TextFileLines> CachedTextFile(Context& c, const QString& path);

// Whether a line (leading blanks already removed) ends an entry.
bool IsEntryEndLine(const QString& stripped);

// Where the entry that `key` finds lies in a file: `heading` is the index of
// its heading line (-1: none found), `end` the index of its end line, or the
// number of lines when the file ends inside the body (`closed` false).
// stopAtTenEmpty: ten exactly empty lines in a row before the heading end
// the search (the report store's rule; the data-window reader has no limit).
struct EntryPlace {
    int heading = -1;
    int end = -1;
    bool closed = false;
};
EntryPlace FindEntry(const TextFileLines& file, const QString& key, bool stopAtTenEmpty);

// Lists the whole file InterpretationFile into the data line buffer, each line
// as two blanks + the line, under the hourglass. A file that cannot be read
// gives "Cannot find the file called <path>." (critical, "Warning!").
void ListTextFile(Context& c);
// Lists the entry of InterpretationFile that InterpretationKey finds: the
// heading and the lines after it up to the end line (not listed) or the end
// of the file, each as two blanks + the line. No heading found: nothing and
// no message. A file that cannot be read: ListTextFile's message.
void ListTextEntry(Context& c);

// Appends the entry that `key` finds in the file at `path` to the report
// store, lines as they stand, and one empty line in place of its end line
// (none when the file ends inside the body). Nothing when the file is empty,
// the key is not found, or ten empty lines in a row come before it. A file
// that cannot be read adds nothing and is noted in ReportUnreadFiles.
void AddReportEntry(Context& c, const QString& key, const QString& path);

// AddReportFile through the in-memory copy: every line of the file at `path`
// as it stands; a file that cannot be read adds nothing and is noted in
// ReportUnreadFiles.
void AddReportTextFile(Context& c, const QString& path);

// Notes a file the report readers could not read (each path once).
void NoteUnreadReportFile(Context& c, const QString& path);
// When ReportUnreadFiles is not empty: one message naming every file in it
// (exclamation, "Warning!"). The list is left as it is.
void ShowUnreadReportFiles(Context& c);
// The same message for any list of files, naming what could not read them
// ("report", "listing"): "The listing could not read this file, so its text
// is missing:" and the paths, one a line. Nothing for an empty list.
void ShowUnreadFiles(Context& c, const QStringList& files, const QString& reader);

// The progress window as the report builders use it.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual void Load() = 0; // shows it
    virtual void ClearBar() = 0;
    virtual void Draw(long done, long total) = 0; // bar to done / total
    virtual void Unload() = 0;
};

// The tables the natal report composes its lookups from.
// Sign names in capitals for the rising-sign keys, index 1..12.
extern const std::array<const char*, 13> kRisingSignNames;
// The points of the sign and house sections in their order: Sun, Moon,
// Mercury .. Pluto (chart-point indexes).
inline constexpr std::array<int, 10> kNatalReportPoints{1, 10, 2, 3, 4, 5, 6, 7, 8, 9};

// The sign (1..12) of a longitude in degrees: 0 when it is not computed.
int SignOfLongitude(double lon);
// "ARIES rising" .. "PISCES rising".
QString RisingKey(int sign);
// "SIGN_ARI.TXT" .. "SIGN_PIS.TXT" (SIGN_CPR.TXT for Capricorn), from SignAbbrevs.
QString NatalSignFileName(const Context& c, int sign);
// "SUN in", "MOON in" ... for chart point k, from PointNames.
QString PointInKey(const Context& c, int point);
// "HOUSE_1.TXT" .. "HOUSE_12.TXT".
QString NatalHouseFileName(int house);
// The house (from NatalHouseText) of chart point k.
int NatalHouseOf(const Context& c, int point);
// The aspect word of code 2..6 under options 140 and 141.
QString NatalAspectWord(const Context& c, int code);
// The (first, second) traditional-order pairs of the aspect section under
// option 145, in their order, and the last first point (10 or 14).
std::vector<std::pair<int, int>> NatalAspectPairs(const Context& c);
int NatalAspectLastFirst(const Context& c);
// "Sun blending with Moon" for traditional indexes i, e and code 2..6.
QString NatalAspectKey(const Context& c, int i, int code, int e);
// "Sun.TXT" .. "Asc.TXT" for traditional index i.
QString NatalAspectFileName(const Context& c, int i);

// Fills AspectFlags from the natal chart (NatalLon, NatalDecl) with the orbs
// of NATAL.ORB and the natal grid's rule, as the natal aspect grid does for
// that chart. False (reported by the orb reader) when NATAL.ORB cannot be
// read; the flags are then all 0.
bool FillNatalAspectFlags(Context& c);

// The natal report body (the caller has appended the title page): PHILO.HLP,
// ASCSIGN.TXT, the rising sign, SIGN.TXT, the planets in signs, HOUSE.TXT,
// the planets in houses, ASPECT.TXT, the aspects of AspectFlags, CLOSING.TXT,
// with empty lines between, and the progress window over the aspects.
void BuildNatalReport(Context& c, ReportProgress* progress);

} // namespace zen
