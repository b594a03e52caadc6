/*
 * Prepares the program folder and the shared Context for a run, and supplies the start-up's texts
 * and the clock caption. The set-up functions write straight into the chart, shell and dial parts
 * of Context, while the text functions just return strings and leave showing them to the caller.
 * SaveLogPath gives the one path that TidyUnfinishedSaves uses both to clean up and to record
 * later saves.
 */
#include "shell/startup.h"

#include "chart/housesystems.h"
#include "context/context.h"
#include "platform/files.h"
#include "platform/regional.h"

#include <QDir>
#include <QLocale>

namespace zen {

void CreateProgramFolders(Context& c) {
    for (const char* name : {"ephems", "reports", "n_report"})
        QDir().mkpath(c.AppFile(QString::fromLatin1(name)));
}

// The program writes the log under this very name, so it is not looked for
// under other letter cases: only the folder is resolved.
QString SaveLogPath(const Context& c) {
    const QString folder = c.AppFile(QString());
    // The separator is added only when the folder text lacks it, so the path never gets a doubled
    // slash here.
    return folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
           QStringLiteral(".zensave.log");
}

int TidyUnfinishedSaves(Context& c) {
    const QString log = SaveLogPath(c);
    // Leftovers go first, while the log still names the earlier run's temporaries; after that the
    // same file takes the notes of this run.
    const int removed = RemoveLeftoverSaveTemporaries(log);
    SetSaveTemporaryLog(log);
    return removed;
}

QString SecondCopyMessage() {
    return QStringLiteral("Zenolith is already running. For your protection you cannot have "
                          "more than one copy of Zenolith running at a time.");
}

QString SecondCopyTitle() { return QStringLiteral("WARNING!"); }

QString MissingFilesMessage(const QStringList& files) {
    if (files.isEmpty())
        return QString();
    return QStringLiteral("These files of the program folder could not be read: ") +
           files.join(QStringLiteral(", ")) +
           QStringLiteral(". Zenolith starts without them; options, chart wheels or the "
                          "90-degree dial that depend on them may not be right until the "
                          "files are restored.");
}

void ResetRunCells(Context& c) {
    c.chart.DataLineCount = 0;
    c.chart.MoreMenuShown = 0;
    c.shell.SkipLockedReselect = 0;
    c.shell.NamesListLocked = 0;
    c.shell.LockCheckGuard = 0;
    c.chart.UpdateMode = 0;
}

void SetStartFiles(Context& c) {
    c.shell.OrbFilePath = c.AppFile(QStringLiteral("\\NATAL.ORB"));
    c.shell.SaveFileName.clear();
}

void SizePointArrays(Context& c) {
    ChartState& ch = c.chart;
    c.shell.Pi = 3.1415926535;
    ch.PointCount = kPointCount;
    for (PointArray* a : {&ch.WorkLon, &ch.WorkDecl, &ch.WorkSpeed, &ch.NatalSpeed, &ch.NatalLon,
                          &ch.NatalDecl, &ch.TransitLon, &ch.TransitDecl, &ch.InnerRingLon})
        a->fill(0);
    for (auto* names :
         {&c.chart.PointNames, &c.chart.TraditionalPointNames, &c.chart.PointNamesPadded})
        names->fill(QString());
    // assign sets the length as well as the zeros, and the extra element makes 2 * kPointCount the
    // last valid index.
    c.dial.DialOuterPos.assign(2 * kPointCount + 1, 0.0);
}

QString StartupHouseItem(float startHouseSystem) {
    // The comparison is exact, so a fractional value such as 3.5 matches no entry and falls
    // through to the first one.
    for (const HouseSystem& h : kHouseSystems)
        if (startHouseSystem == float(h.startValue))
            return QString::fromLatin1(h.menuItem);
    return QString::fromLatin1(kHouseSystems[0].menuItem); // Placidus
}

QString CaptionClockText(const QString& prefix, const QDateTime& now, int regionalTimeFormat) {
    const QDate d = now.date();
    // The C locale keeps the AM/PM marks independent of the user's language: 15:04:05 gives
    // "3:04:05 PM" on the 12-hour clock.
    const QString time =
        QLocale::c().toString(now.time(), regionalTimeFormat == 1 ? QStringLiteral("HH:mm:ss")
                                                                  : QStringLiteral("h:mm:ss AP"));
    return prefix + FormatDayMonthYear(d.year(), d.month(), d.day()) + QString(5, u' ') + time;
}

} // namespace zen
