#include "textout/ReportProgressWindow.h"

#include "context/context.h"
#include "textout/Report.h"
#include "textout/StatusDlg.h"
#include "textout/reportcommands.h"

#include <climits>

namespace zen {

ReportProgressWindow::ReportProgressWindow(QWidget* owner)
    : dlg(std::make_unique<StatusDlg>(owner)) {}

ReportProgressWindow::~ReportProgressWindow() {
    if (dlg->IsLoaded())
        dlg->Unload();
}

void ReportProgressWindow::Load() { dlg->Load(); }
void ReportProgressWindow::ClearBar() { dlg->Picture2->Cls(); }
void ReportProgressWindow::Draw(long done, long total) {
    dlg->DrawProgress(int(std::min<long>(done, INT_MAX)), int(std::min<long>(total, INT_MAX)));
}
void ReportProgressWindow::Unload() { dlg->Unload(); }

void RunNatalReport(Context& c, QWidget* owner) {
    {
        ReportProgressWindow progress(owner);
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
        ReportProgressWindow progress(owner);
        BuildTransitReportCommand(c, days, &progress);
    }
    ShowReport(c, owner);
    ShowUnreadReportFiles(c);
}

} // namespace zen
