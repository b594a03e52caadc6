#pragma once
// The report viewer "Report": shows the report store 23 lines a screen with
// page and line buttons, prints it in the report page layout, and saves it
// to a text file. A fixed window without minimise or maximise button; its
// caption becomes CaptionPrefix + "REPORT" whenever a screen is shown.
//
// The viewer is created by the report commands (ShowReport) and discarded by
// CANCEL or by closing it; the store outlives it.

#include "context/context.h"
#include "textout/datasave.h"

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace zen {

class Report : public QWidget {
    Q_OBJECT
public:
    explicit Report(Context& c, QWidget* owner = nullptr);

    Context& context() const { return c; }

    // The last step of the report commands: loads the viewer when it is not
    // loaded, starts at the first screen (also when it was already open) and
    // shows it.
    void ShowFromStart();
    // Shows lines ReportTopLine .. ReportTopLine + 22 (at most to the spare
    // entry after the last line); nothing when the store is empty.
    void ShowReportScreen();

    // Replaceable services. The Save dialog: unset, the data window's dialog
    // (Dlog), the data window being loaded hidden when needed. The printer
    // set-up: returns the path of a PDF file that the print went to, or ""
    // for a printer; unset, the default printer or, when no printer is set
    // up, a new PDF file named after REPORT.PDF in the program folder
    // (REPORT.PDF, REPORT2.PDF ...).
    SaveDialogFn saveDialog;
    std::function<QString(QPrinter&)> choosePrinter;

    QPlainTextEdit* txtContent = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* cmdPageUP = nullptr;
    QPushButton* cmdPageDOWN = nullptr;
    QPushButton* cmdUp1 = nullptr;
    QPushButton* cmdDown1 = nullptr;

public slots:
    void btnPrint_Click();
    void cmdSave_Click();
    void cmdSaveAs_Click();
    void btnCancel_Click();
    void cmdPageUP_Click();
    void cmdPageDOWN_Click();
    void cmdUp1_Click();
    void cmdDown1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Paint();
    // The keys of the page buttons and of the window: 33 Page Up, 34 Page
    // Down, 35 End (one line down), 36 Home (one line up). True when handled.
    bool Form_KeyDown(int keyCode);
    void LineDown();
    void LineUp();
    bool ScreenIsFull() const;
    QString RunSaveDialog(const SaveDialogSetup& setup);

    Context& c;
    bool loaded = false;
};

// Finds the open viewer of this context, or creates one, and shows the report
// from its first line (Report::ShowFromStart).
Report* ShowReport(Context& c, QWidget* owner = nullptr);

} // namespace zen
