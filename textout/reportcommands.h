#pragma once
// The main window's report commands as far as they need no widgets: the
// natal report and the transit report built into the report store in their
// order, and the transit report's day-count question. The caller shows the
// report window afterwards and then ShowUnreadReportFiles.

#include <QString>

namespace zen {
struct Context;
class ReportProgress;

// Natal Report: the data window's page of the natal data and the natal
// aspect grid (the natal chart left as the working set); LoadPersonalLines,
// ClearReport, the title "NATAL REPORT FOR" centred, the title page, an empty
// line and the natal report body. The aspects are those of the natal chart
// itself (FillNatalAspectFlags), so a grid listed since for another chart
// does not change them.
void BuildNatalReportCommand(Context& c, ReportProgress* progress);

// The answer to the day-count question: 0 ends the command (also Cancel and
// a text without a number), -1 asks again (a negative number), otherwise
// the number of days, at most 366.
int TransitReportDaysFromAnswer(const QString& answer);
// Asks "Enter number of days for interpretations (maximum of 366 days):"
// (title "Number of days", default "1") until the answer is not negative.
// 0: the command ends.
int AskTransitReportDays(Context& c);

// Transit Report for `days` days (1..366): LoadPersonalLines, ClearReport,
// the title "TRANSIT REPORT FOR", the title page, PHILO.HLP, two empty lines,
// the section heading and an empty line, then one day after another from
// TransitDayNumber on with the progress bar drawn after each day.
void BuildTransitReportCommand(Context& c, int days, ReportProgress* progress);

} // namespace zen
