/*
 * Runs the natal and transit report commands from start to end under the hourglass. Both call
 * StartReport to reset the report kept in the context, then add the title page and the body; the
 * natal command first lists the chart in the data window. The number of days for a transit report
 * comes from AskTransitReportDays and is passed in by the caller.
 */
#include "textout/reportcommands.h"

#include "chart/basic.h"
#include "chart/databuffer.h"
#include "chart/natalgrid.h"
#include "chart/positionlistings.h"
#include "context/context.h"
#include "textout/interpretation.h"
#include "textout/reportstore.h"
#include "textout/transitinterp.h"

namespace zen {

namespace {

void StartReport(Context& c, const QString& title) {
    LoadPersonalLines(c);
    ClearReport(c);
    // Cleared so that entries from an earlier report do not carry over into this one.
    c.text.ReportUnreadFiles.clear();
    c.text.ReportTitle = CentredLine(title);
}

} // namespace

void BuildNatalReportCommand(Context& c, ReportProgress* progress) {
    HourglassGuard hourglass(c);
    // The data window first lists the chart the report reads: the natal data
    // and the natal aspect grid.
    BeginNatalPage(c);
    ListNatalData(c);
    CopyNatalIntoWork(c);
    ListNatalAspects(c);
    ShowDataPage(c);
    StartReport(c, QStringLiteral("NATAL REPORT FOR"));
    AddReportTitlePage(c);
    AddBlankReportLine(c);
    FillNatalAspectFlags(c);
    BuildNatalReport(c, progress);
}

int TransitReportDaysFromAnswer(const QString& answer) {
    // The number stays a double until it is capped, so a large value is never cast to int: 400
    // gives 366, 0 stays 0 and -3 gives -1, which makes AskTransitReportDays ask again.
    const double days = CInt(Val(answer));
    if (days < 0)
        return -1;
    return days > 366 ? 366 : int(days);
}

int AskTransitReportDays(Context& c) {
    for (;;) {
        const QString answer =
            c.prompt ? c.prompt->InputBox(QStringLiteral("Enter number of days for "
                                                         "interpretations (maximum of 366 days):"),
                                          QStringLiteral("Number of days"), QStringLiteral("1"))
                     : QString();
        const int days = TransitReportDaysFromAnswer(answer);
        if (days >= 0)
            return days;
    }
}

void BuildTransitReportCommand(Context& c, int days, ReportProgress* progress) {
    HourglassGuard hourglass(c);
    StartReport(c, QStringLiteral("TRANSIT REPORT FOR"));
    AddReportTitlePage(c);
    AddReportTextFile(c, c.AppFile(QStringLiteral("\\PHILO.HLP")));
    AddBlankReportLine(c);
    AddBlankReportLine(c);
    // AddReportLine gets just the context, so the heading has to be in OutLine before the call.
    c.chart.OutLine = Space(20) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS");
    AddReportLine(c);
    AddBlankReportLine(c);
    if (progress) {
        // The bar is loaded before the first Draw can arrive from the callback; a null progress
        // skips each of these steps.
        progress->Load();
        progress->ClearBar();
    }
    AddTransitReportDays(c, days, [progress](int done, int total) {
        if (progress)
            progress->Draw(done, total);
    });
    if (progress)
        progress->Unload();
}

} // namespace zen
