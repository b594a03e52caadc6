/*
 * Forwards progress calls from a report build to an optional progress window, and runs the two
 * report commands. Each command keeps its progress object in an inner block around the build, so
 * that it is destroyed before the report is shown; the files that could not be read are named
 * last.
 */
#include "textout/ReportProgressWindow.h"

#include "context/context.h"
#include "textout/Report.h"
#include "textout/reportcommands.h"

#include <climits>

namespace zen {

ReportProgressWindow::ReportProgressWindow(Context& c, QWidget* owner)
    : window_(c.makeProgressWindow ? c.makeProgressWindow(owner) : nullptr) {}

ReportProgressWindow::~ReportProgressWindow() {
    if (window_ && window_->IsLoaded())
        window_->Unload();
}

void ReportProgressWindow::Load() {
    if (window_)
        window_->Load();
}
void ReportProgressWindow::ClearBar() {
    if (window_)
        window_->ClearBar();
}
void ReportProgressWindow::Draw(long done, long total) {
    // Clamped before narrowing: where long has 64 bits, 3000000000 is passed on as INT_MAX
    // (2147483647) instead of wrapping.
    if (window_)
        window_->DrawProgress(int(std::min<long>(done, INT_MAX)),
                              int(std::min<long>(total, INT_MAX)));
}
void ReportProgressWindow::Unload() {
    if (window_)
        window_->Unload();
}

void RunNatalReport(Context& c, QWidget* owner) {
    {
        ReportProgressWindow progress(c, owner);
        BuildNatalReportCommand(c, &progress);
    }
    ShowReport(c, owner);
    ShowUnreadReportFiles(c);
}

void RunTransitReport(Context& c, QWidget* owner) {
    const int days = AskTransitReportDays(c);
    if (days <= 0)
        return;
    {
        ReportProgressWindow progress(c, owner);
        BuildTransitReportCommand(c, days, &progress);
    }
    ShowReport(c, owner);
    ShowUnreadReportFiles(c);
}

} // namespace zen
