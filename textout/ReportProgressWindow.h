#pragma once
// The progress window "% Completed" of a report run (the context's
// makeProgressWindow; without it nothing is shown), and the report commands run from the main
// window: build the report, show the report window from its first line, then name any file the
// report could not read.

#include "textout/interpretation.h"

#include <memory>

class QWidget;

namespace zen {
struct Context;
class ProgressWindowPort;

class ReportProgressWindow : public ReportProgress {
public:
    ReportProgressWindow(Context& c, QWidget* owner);
    ~ReportProgressWindow() override;
    void Load() override;
    void ClearBar() override;
    void Draw(long done, long total) override;
    void Unload() override;

private:
    std::unique_ptr<ProgressWindowPort> window_; // null: nothing is shown
};

// Reports > "&Natal Report".
void RunNatalReport(Context& c, QWidget* owner);
// Reports > "&Transit Report": the day-count question, then the report.
void RunTransitReport(Context& c, QWidget* owner);

} // namespace zen
