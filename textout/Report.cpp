/*
 * Pages through the stored report on screen, prints it and saves it. The scroll position and
 * screen height live in the context's text state, not in the window, so Form_Load must set them
 * before a screen is drawn. Buttons and keys both end in the same move: change ReportTopLine, then
 * let ShowReportScreen clamp it and refill the box. ScreenIsFull guards moves down, while the
 * clamp stops moves up. Printing works from the laid-out pages of the store, not from the text in
 * the box.
 */
#include "textout/Report.h"

#include "chart/basic.h"
#include "chart/optionnumbers.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "platform/Printing.h"
#include "platform/SunkenFrame.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/OutputD1.h"
#include "textout/reportstore.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>

namespace zen {

namespace {

constexpr int kScreenLines = 23;
constexpr int kColumns = 82; // an 80-column report line and a little room

// Button row, in twips.
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;
// Sizes the button table, the loop over it and the row width, so a new button needs this count
// raised together with its table row.
constexpr int kButtons = 8;

} // namespace

Report::Report(Context& ctx, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Window)), c(ctx) {
    // Registered so that ShowReport can find this viewer again instead of opening a second one.
    c.windows.Add(this);
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
    // Closing deletes the object, so a viewer must be created with new, and a pointer to it must
    // not be kept past its closing.
    setAttribute(Qt::WA_DeleteOnClose);

    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFont fixed = DesignFont(QStringLiteral("Courier New"), 9);
    txtContent->setFont(fixed);
    QPalette pal = txtContent->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    txtContent->setPalette(pal);

    // The box is 23 lines high and a report line wide.
    const QFontMetrics fm(fixed);
    // Space the box takes around its text, on both sides: a frame of 1 and a document margin of 4
    // give 10 pixels. With the scroll bars off, leaving it out would cut the last line.
    const int chrome =
        2 * (txtContent->frameWidth() + int(txtContent->document()->documentMargin()));
    const int boxHeight = fm.lineSpacing() * kScreenLines + chrome;
    // Eight buttons and seven gaps: 8 * 1200 + 7 * 120 = 10440 twips. The box is at least this
    // wide, so the row never sticks out past it.
    const int rowWidth = Twips(kButtons * kButtonWidth + (kButtons - 1) * kButtonGap);
    const int boxWidth =
        std::max(fm.horizontalAdvance(QLatin1Char('M')) * kColumns + chrome, rowWidth);
    const int left = Twips(kMargin);
    txtContent->setGeometry(left, left, boxWidth, boxHeight);

    // One row per button, from left to right. The first field is the address of the member
    // pointer, which the loop below fills in.
    struct ButtonDef {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (Report::*slot)();
    } const buttons[kButtons] = {
        {&btnPrint, "btnPrint", "&Print", &Report::btnPrint_Click},
        {&cmdSave, "cmdSave", "&Save", &Report::cmdSave_Click},
        {&cmdSaveAs, "cmdSaveAs", "Save &As", &Report::cmdSaveAs_Click},
        {&cmdPageUP, "cmdPageUP", "Page &Up", &Report::cmdPageUP_Click},
        {&cmdPageDOWN, "cmdPageDOWN", "Page &Down", &Report::cmdPageDOWN_Click},
        {&cmdUp1, "cmdUp1", "Up 1 &Line", &Report::cmdUp1_Click},
        {&cmdDown1, "cmdDown1", "Down &1 Line", &Report::cmdDown1_Click},
        {&btnCancel, "btnCancel", "CANCEL", &Report::btnCancel_Click},
    };
    const int rowTop = left + boxHeight + Twips(kMargin);
    for (int i = 0; i < kButtons; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(buttons[i].caption), this);
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        b->setGeometry(left + Twips(i * (kButtonWidth + kButtonGap)), rowTop, Twips(kButtonWidth),
                       Twips(kButtonHeight));
        connect(b, &QPushButton::clicked, this, buttons[i].slot);
        *buttons[i].button = b;
    }
    // Must follow the loop, as the button pointers are null until then.
    cmdPageUP->installEventFilter(this);
    cmdPageDOWN->installEventFilter(this);
    setFixedSize(left + boxWidth + left, rowTop + Twips(kButtonHeight) + left);
}

// ---- Loading and showing ----

void Report::Form_Load() {
    loaded = true;
    c.text.ReportTopLine = 0;
    c.text.ReportLinesPerScreen = kScreenLines;
    ShowReportScreen();
}

void Report::ShowFromStart() {
    // Opened over the window that asked for it, where the user moved it after.
    if (!isVisible())
        CentreWindowOn(this, parentWidget());
    // The first showing has to go through Form_Load, which sets the lines per screen; later ones
    // just rewind to the first line.
    if (!loaded) {
        Form_Load();
    } else {
        c.text.ReportTopLine = 0;
        ShowReportScreen();
    }
    // Needed although ShowReportScreen shows the window too: with an empty store that method
    // returns before it gets there.
    show();
    raise();
    activateWindow();
}

void Report::ShowReportScreen() {
    TextState& t = c.text;
    if (t.ReportLineCount == 0)
        return;
    if (t.ReportTopLine < 0)
        t.ReportTopLine = 0;
    // With 50 lines and the top at 46, 46 + 23 - 1 = 68 is cut to 50, so entries 46 to 50 are
    // shown.
    const long last =
        std::min<long>(long(t.ReportTopLine) + t.ReportLinesPerScreen - 1, t.ReportLineCount);
    QString text;
    for (long n = t.ReportTopLine; n <= last; ++n)
        text += GetReportLine(c, n) + u'\n';
    txtContent->setPlainText(text);
    setWindowTitle(c.CaptionPrefix + QStringLiteral("REPORT"));
    show();
    cmdPageDOWN->setFocus();
}

Report* ShowReport(Context& c, QWidget* owner) {
    // A closed viewer is hidden until it is deleted.
    Report* r = c.windows.Find<Report>([](Report* w) { return w->isVisible(); });
    // The owner counts just for a new viewer; one that is already open keeps the owner it was made
    // with.
    if (!r)
        r = new Report(c, owner);
    r->ShowFromStart();
    return r;
}

// ---- Paging ----

bool Report::ScreenIsFull() const {
    const TextState& t = c.text;
    // True while the screen's last row is no further than the spare entry. With 50 lines, a top of
    // 23 gives 45 and a page down may follow; a top of 46 gives 68 and the move is refused.
    return long(t.ReportTopLine) + t.ReportLinesPerScreen - 1 <= t.ReportLineCount;
}

void Report::cmdPageDOWN_Click() {
    if (!ScreenIsFull())
        return;
    c.text.ReportTopLine += c.text.ReportLinesPerScreen;
    ShowReportScreen();
}

void Report::cmdPageUP_Click() {
    c.text.ReportTopLine -= c.text.ReportLinesPerScreen;
    ShowReportScreen();
    // Has to come after ShowReportScreen, which gives the focus to Page Down; otherwise pressing
    // the space bar again would page back down.
    cmdPageUP->setFocus();
}

void Report::LineDown() {
    if (!ScreenIsFull())
        return;
    c.text.ReportTopLine += 1;
    ShowReportScreen();
}

void Report::LineUp() {
    c.text.ReportTopLine -= 1;
    ShowReportScreen();
}

void Report::cmdDown1_Click() { LineDown(); }
void Report::cmdUp1_Click() { LineUp(); }

// A key counts as handled even when the move is refused at the end of the report, so it is not
// passed on.
bool Report::Form_KeyDown(int keyCode) {
    switch (keyCode) {
    case 33: cmdPageUP_Click(); return true;
    case 34: cmdPageDOWN_Click(); return true;
    case 35: LineDown(); return true;
    case 36: LineUp(); return true;
    default: return false;
    }
}

namespace {

int KeyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    // 0 matches no case in Form_KeyDown, so other keys go on to their normal handling.
    default: return 0;
    }
}

} // namespace

bool Report::eventFilter(QObject* watched, QEvent* event) {
    // The focus is on one of these two buttons after each screen change, so their keys are taken
    // here before the button sees them.
    if ((watched == cmdPageUP || watched == cmdPageDOWN) && event->type() == QEvent::KeyPress) {
        if (Form_KeyDown(KeyCode(static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Report::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyDown(KeyCode(event)))
        return;
    QWidget::keyPressEvent(event);
}

void Report::btnCancel_Click() { close(); }

// ---- Painting ----

void Report::Form_Paint() {
    QPainter p(this);
    DrawSunkenFrame(p, *txtContent);
}

void Report::paintEvent(QPaintEvent*) { Form_Paint(); }

// ---- Save ----

QString Report::RunSaveDialog(const SaveDialogSetup& setup) {
    if (saveDialog)
        return saveDialog(setup);
    auto* data = dynamic_cast<OutputD1*>(c.dataWindow);
    if (!data && c.dataWindow) {
        // A stand-in for a data window not made yet: loading it makes it.
        c.dataWindow->EnsureLoaded();
        data = dynamic_cast<OutputD1*>(c.dataWindow);
    }
    if (data)
        return data->ShowSaveDialog(setup);
    // Reached when there is no data window of this type even after loading; the dialog then gets
    // the viewer as its parent.
    return OutputD1::RunFileDialog(this, setup);
}

void Report::cmdSave_Click() {
    // The dialog is chosen when the callback runs, so a saveDialog set after construction is still
    // used.
    SaveReportFile(c, [this](const SaveDialogSetup& s) { return RunSaveDialog(s); });
}

void Report::cmdSaveAs_Click() {
    SaveReportFileAs(c, [this](const SaveDialogSetup& s) { return RunSaveDialog(s); });
}

// ---- Print ----

namespace {

// The lines one sheet is laid out for: the page length (option 131), or the
// longest page when the layout makes pages longer than that.
long ReportSheetLines(Context& c, const QList<QStringList>& pages) {
    long lines = long(CInt(ReportLayoutOption(c, kOptionReportPageLines)));
    // One value serves the whole print: with a page length of 60 and pages of 60 and 63 lines, it
    // is 63.
    for (const QStringList& page : pages)
        lines = std::max(lines, long(page.size()));
    return lines;
}

} // namespace

void Report::btnPrint_Click() {
    Hourglass hourglass;
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = choosePrinter
                            ? choosePrinter(printer)
                            : UseDefaultPrinter(printer, c.AppFile(QStringLiteral("\\REPORT.PDF")));
    // A page that holds nothing (the last one, when the store ends on a
    // page end without top margin) gets no sheet.
    QList<QStringList> pages = ReportLayoutPages(c);
    pages.removeIf([](const QStringList& page) { return page.isEmpty(); });
    if (!PrintTextPages(printer, pages, PrinterTextFont(12), ReportSheetLines(c, pages))) {
        // The wait cursor is put back before the message box, which waits for the user.
        hourglass.Restore();
        c.MsgBox(QStringLiteral("The report could not be printed") +
                     (pdf.isEmpty() ? QStringLiteral(".") : QStringLiteral(" to ") + pdf + u'.'),
                 Prompt::Exclamation, QStringLiteral("Warning!"));
        // Leaves before the message below, which would report a finished PDF file.
        return;
    }
    hourglass.Restore();
    // An empty path means a real printer took the job, and success is then not announced.
    if (!pdf.isEmpty())
        c.MsgBox(QStringLiteral("No printer is set up. The report was printed to the file ") + pdf +
                     u'.',
                 Prompt::Information, QStringLiteral("Information"));
}

} // namespace zen
