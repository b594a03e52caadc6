/*
 * Shows one page of text at a time, with menus for saving, fonts, printing and stepping through
 * transit days. Other code reaches the window through c.dataWindow and hands it a page with
 * LoadPageFile. The object outlives its closing: loaded tells whether Form_Load has run since the
 * last close, and the methods that callers use start with EnsureLoaded, so the first use brings
 * the window back hidden with its saved settings. Size, position and font live in c.text, which
 * this code both reads and updates.
 */
#include "textout/OutputD1.h"

#include "chart/databuffer.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/NewDate.h"
#include "textout/PrntFile.h"
#include "textout/printfile.h"
#include "textout/transitinterp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace zen {

namespace {

// A character cell of the window's character scale is 240 twips high.
constexpr int kTwipsPerCharacterRow = 240;

// Whether a font family, or one of its substitutes, is on this system.
bool FontAvailable(const QString& family) {
    // Substitutes count as well, so a font name that Qt maps to an installed family causes no
    // warning.
    QStringList candidates{family};
    candidates << QFont::substitutes(family);
    const QStringList families = QFontDatabase::families();
    for (const QString& want : candidates)
        for (const QString& have : families)
            if (have.compare(want, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// Loads the print file into the print preview (created on first use) and shows it.
void ShowPrintPreview(QWidget* owner, Context& c) {
    // Looks among the owner's direct children, so one preview is reused for each data window and
    // is destroyed along with it.
    auto* preview = owner->findChild<PrntFile*>(QString(), Qt::FindDirectChildrenOnly);
    if (!preview)
        preview = new PrntFile(c, owner);
    preview->ShowPreview();
}

} // namespace

OutputD1::OutputD1(Context& ctx, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      c(ctx) {
    setObjectName(QStringLiteral("OutputD1"));
    setWindowTitle(QStringLiteral("Data"));
    // Has to run before the font is applied, because FontAvailable asks QFont for the substitutes.
    InstallFontSubstitutions();

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = AddItem(mnuFile, "mnuFileSave", QStringLiteral("&Save"), Qt::Key_F5);
    mnuFileSaveAs = AddItem(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As"), Qt::Key_F6);
    mnuFonts = menuBar->addMenu(QStringLiteral("F&ont"));
    mnuFonts->setObjectName(QStringLiteral("mnuFonts"));
    mnuFontsIncrease =
        AddItem(mnuFonts, "mnuFontsIncrease", QStringLiteral("&Increase"), Qt::Key_F7);
    mnuFontsDecrease =
        AddItem(mnuFonts, "mnuFontsDecrease", QStringLiteral("&Decrease"), Qt::Key_F8);
    mnuFontsBold = AddItem(mnuFonts, "mnuFontsBold", QStringLiteral("&Bold"), Qt::Key_F11);
    mnuFontsItalic = AddItem(mnuFonts, "mnuFontsItalic", QStringLiteral("I&talic"), Qt::Key_F12);
    // A checkable action flips its own tick before the handler runs. The handlers then set the
    // tick from the text's font, so the two agree.
    mnuFontsBold->setCheckable(true);
    mnuFontsItalic->setCheckable(true);
    // With no menu given, the item stands on the menu bar itself and acts when clicked; the empty
    // braces mean no shortcut.
    mnuClearBuffer = AddItem(nullptr, "mnuClearBuffer", QStringLiteral("&Clear all data"), {});
    mnuPrint = AddItem(nullptr, "mnuPrint", QStringLiteral("&Print page"), {});
    mnuPrintData = AddItem(nullptr, "mnuPrintData", QStringLiteral("Print &data"), {});
    mnuMore = menuBar->addMenu(QStringLiteral("&More"));
    mnuMore->setObjectName(QStringLiteral("mnuMore"));
    mnuMoreZForward = AddItem(mnuMore, "mnuMoreZForward", QStringLiteral("&Forward"), Qt::Key_F2);
    mnuMoreBackward = AddItem(mnuMore, "mnuMoreBackward", QStringLiteral("&Backward"), Qt::Key_F3);
    mnuMoreNewDate = AddItem(mnuMore, "mnuMoreNewDate", QStringLiteral("&New Date"), Qt::Key_F4);
    mnuHelp = AddItem(nullptr, "mnuHelp", QStringLiteral("&Help"), {});

    connect(mnuFileSave, &QAction::triggered, this, &OutputD1::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &OutputD1::mnuFileSaveAs_Click);
    connect(mnuFontsIncrease, &QAction::triggered, this, &OutputD1::mnuFontsIncrease_Click);
    connect(mnuFontsDecrease, &QAction::triggered, this, &OutputD1::mnuFontsDecrease_Click);
    connect(mnuFontsBold, &QAction::triggered, this, &OutputD1::mnuFontsBold_Click);
    connect(mnuFontsItalic, &QAction::triggered, this, &OutputD1::mnuFontsItalic_Click);
    connect(mnuClearBuffer, &QAction::triggered, this, &OutputD1::mnuClearBuffer_Click);
    connect(mnuPrint, &QAction::triggered, this, &OutputD1::mnuPrint_Click);
    connect(mnuPrintData, &QAction::triggered, this, &OutputD1::mnuPrintData_Click);
    connect(mnuMoreZForward, &QAction::triggered, this, &OutputD1::mnuMoreZForward_Click);
    connect(mnuMoreBackward, &QAction::triggered, this, &OutputD1::mnuMoreBackward_Click);
    connect(mnuMoreNewDate, &QAction::triggered, this, &OutputD1::mnuMoreNewDate_Click);
    connect(mnuHelp, &QAction::triggered, this, &OutputD1::mnuHelp_Click);

    // The page is plain text: a plain-text box lays it out in half the time
    // a rich-text box takes.
    RichText1 = new QPlainTextEdit(this);
    RichText1->setObjectName(QStringLiteral("RichText1"));
    RichText1->setReadOnly(true);
    RichText1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The right button gives the focus to the main window, not a menu.
    RichText1->setContextMenuPolicy(Qt::NoContextMenu);
    // Two filters are needed: keys arrive at the text box, but mouse events arrive at its
    // viewport.
    RichText1->installEventFilter(this);
    RichText1->viewport()->installEventFilter(this);

    // The text box always fills the inner area below the menu bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(RichText1);

    // The real file dialog is only the starting value of this member. Both save commands reach it
    // through ShowSaveDialog, so putting another function here changes both.
    saveDialog = [this](const SaveDialogSetup& setup) { return RunFileDialog(this, setup); };
    c.dataWindow = this;
}

// Clears the shared pointer only if it still names this window, so that a newer data window stays
// registered.
OutputD1::~OutputD1() {
    if (c.dataWindow == this)
        c.dataWindow = nullptr;
}

QAction* OutputD1::AddItem(QMenu* menu, const char* name, const QString& caption,
                           const QKeySequence& key) {
    QAction* a = menu ? menu->addAction(caption) : menuBar->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

// ---- Loading, placement, closing ----

void OutputD1::EnsureLoaded() {
    // loaded is also false after a close, so the next use loads the window again.
    if (!loaded)
        Form_Load();
}

void OutputD1::Form_Load() {
    // Must be set first: HideMoreMenu and HideMoreNewDate below call EnsureLoaded, which would
    // otherwise enter Form_Load again without end.
    loaded = true;
    // While this is 1, Form_Resize stores nothing. Otherwise a resize event could replace the
    // saved left and top with the old position before PlaceWindow reads them.
    DataWindowLoading = 1;
    resize(Twips(c.text.DataWindowWidth), Twips(c.text.DataWindowHeight));
    PlaceWindow(this, QPoint(Twips(c.text.DataWindowLeft), Twips(c.text.DataWindowTop)));
    DataWindowLoading = 0;
    HideMoreMenu();
    HideMoreNewDate();
    ApplyTextFont();
    // The ticks are set by hand since ApplyTextFont changes only the text.
    mnuFontsBold->setChecked(c.text.DataFontBold != 0);
    mnuFontsItalic->setChecked(c.text.DataFontItalic != 0);
    RichText1->clear();
}

// A missing font brings a message but does not stop loading: the name is still set, and Qt picks
// the nearest font it has.
void OutputD1::ApplyTextFont() {
    if (!FontAvailable(c.text.DataFontName)) {
        c.MsgBox(QStringLiteral("You must have the ") + c.text.DataFontName +
                     QStringLiteral(" font installed on this system. Please add this font "
                                    "to the system's fonts."),
                 Prompt::Exclamation, QStringLiteral("Information!"));
    }
    QFont f(c.text.DataFontName);
    // Qt accepts only point sizes above zero, so for other values the font keeps its default size.
    if (c.text.DataFontSize > 0)
        f.setPointSizeF(c.text.DataFontSize);
    f.setBold(c.text.DataFontBold != 0);
    f.setItalic(c.text.DataFontItalic != 0);
    RichText1->setFont(f);
}

void OutputD1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Ignores sizes that come before loading or while the window is being placed, so only later ones
// reach the saved settings. width() and height() leave out the window frame while pos() is the
// frame's corner.
void OutputD1::Form_Resize() {
    if (DataWindowLoading != 0 || !loaded)
        return;
    c.text.DataWindowWidth = PixelsToTwips16(width());
    c.text.DataWindowHeight = PixelsToTwips16(height());
    c.text.DataWindowTop = PixelsToTwips16(pos().y());
    c.text.DataWindowLeft = PixelsToTwips16(pos().x());
}

// Accepting the event hides the window and keeps the object, so c.dataWindow stays valid.
void OutputD1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

// Besides the text, this drops the character scale, so after a reload ScaleHeight counts twips
// until SetScaleModeCharacters is called again.
void OutputD1::Form_Unload() {
    loaded = false;
    scaleCharacters = false;
    RichText1->clear();
}

// Closes from code without a close event. A second call finds loaded false and does nothing.
void OutputD1::Unload() {
    if (!loaded)
        return;
    Form_Unload();
    hide();
}

// Measured with the window frame, as is WidthTwips, so their sum is the outer right edge where
// MEANINGS places itself.
int OutputD1::LeftTwips() {
    EnsureLoaded();
    return PixelsToTwips16(frameGeometry().x());
}

int OutputD1::WidthTwips() {
    EnsureLoaded();
    return PixelsToTwips16(frameGeometry().width());
}

// ---- What the data line buffer uses ----

void OutputD1::SetScaleModeCharacters() {
    // Loading comes first, as everywhere in this group, so that a closed window has its saved size
    // before anything is asked of it.
    EnsureLoaded();
    scaleCharacters = true;
}

int OutputD1::ScaleHeight() {
    EnsureLoaded();
    // A minimized window has no room for text, whatever height it reports.
    if (isMinimized())
        return 0;
    // The menu bar's height is taken off, and a window lower than its menu bar counts as 0, not as
    // a negative height.
    const int twips = PixelsToTwips(std::max(0, height() - menuBar->sizeHint().height()));
    if (!scaleCharacters)
        return twips;
    // Rounds up, so a partly visible row counts. 4900 twips give 5139 / 240 = 21 rows, while
    // exactly 4800 give 5039 / 240 = 20.
    return (twips + kTwipsPerCharacterRow - 1) / kTwipsPerCharacterRow;
}

void OutputD1::HideMoreMenu() {
    EnsureLoaded();
    // The action that stands for the menu on the bar is hidden; the menu and its items stay in
    // being.
    mnuMore->menuAction()->setVisible(false);
}

void OutputD1::HideMoreNewDate() {
    EnsureLoaded();
    mnuMoreNewDate->setVisible(false);
}

// Undoes both hiding methods, because New Date has a visibility of its own and would stay hidden
// if only the menu came back.
void OutputD1::ShowMoreMenu() {
    EnsureLoaded();
    mnuMore->menuAction()->setVisible(true);
    mnuMoreNewDate->setVisible(true);
}

// Replaces the whole page. The first argument has no name because only the text is used.
void OutputD1::LoadPageFile(const QString&, const QString& text) {
    EnsureLoaded();
    RichText1->setPlainText(text);
}

void OutputD1::ShowWindow() {
    EnsureLoaded();
    show();
    raise();
}

void OutputD1::SetCaption(const QString& caption) {
    EnsureLoaded();
    setWindowTitle(caption);
}

// ---- Keys and mouse over the text ----

bool OutputD1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichText1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Other keys fall through to the text box, so scrolling and copying with the keyboard
        // still work.
        if (key->key() == Qt::Key_Escape) {
            bool consumed = false;
            RichText1_KeyPress(27, consumed);
            if (consumed)
                return true;
        }
    }
    // The release is passed on afterwards, so the text box can finish a selection.
    if (watched == RichText1->viewport() && event->type() == QEvent::MouseButtonRelease)
        RichText1_MouseUp(static_cast<QMouseEvent*>(event)->button());
    return QWidget::eventFilter(watched, event);
}

// Escape counts as consumed even when focusMainWindow is not set, so the text box does not see it.
void OutputD1::RichText1_KeyPress(int keyAscii, bool& consumed) {
    if (keyAscii != 27)
        return;
    if (focusMainWindow)
        focusMainWindow();
    consumed = true;
}

void OutputD1::RichText1_MouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton && focusMainWindow)
        focusMainWindow();
}

// ---- Save and Save As ----

QString OutputD1::ShowSaveDialog(const SaveDialogSetup& setup) {
    EnsureLoaded();
    // An empty name stands for a cancelled dialog, and also for no dialog function being set.
    return saveDialog ? saveDialog(setup) : QString();
}

QString OutputD1::RunFileDialog(QWidget* parent, const SaveDialogSetup& setup) {
    // "Description | pattern | Description | pattern" becomes Qt's filter list.
    QStringList filters;
    const QStringList parts = setup.filter.split(u'|');
    // Takes the parts in pairs and leaves out a last part without a partner. "Text | *.txt"
    // becomes "Text (*.txt)"; a description that already has a bracket is kept as it is, because
    // Qt reads the pattern from the brackets.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (!description.contains(u'('))
            description += QStringLiteral(" (") + pattern + u')';
        filters << description;
    }
    QFileDialog dlg(parent, QStringLiteral("Save As"), setup.initialDir);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex counts from 1: 2 selects the second filter, and 0 or a number past the end
        // falls back to the first.
        dlg.selectNameFilter(filters.value(setup.filterIndex - 1, filters.first()));
    }
    dlg.setDefaultSuffix(setup.defaultExt);
    // Replacing an existing file is confirmed only if this bit is set, so the option turns off the
    // question that Qt asks by default.
    if (!(setup.flags & 2))
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.selectFile(setup.fileName);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.selectedFiles().value(0);
}

void OutputD1::mnuFileSave_Click() {
    SaveDataFile(c, [this](const SaveDialogSetup& s) { return ShowSaveDialog(s); });
}

void OutputD1::mnuFileSaveAs_Click() {
    SaveDataFileAs(c, [this](const SaveDialogSetup& s) { return ShowSaveDialog(s); });
}

// ---- Fonts ----

void OutputD1::RefreshDataPage() {
    if (c.chart.PageLineCount == 0)
        return;
    // Lives to the end of the method, so it covers the listing.
    Hourglass hourglass;
    ShowDataPage(c);
    // Keeps the size items within 8 to 12 points: at 8 Decrease is greyed, at 12 Increase is.
    mnuFontsDecrease->setEnabled(c.text.DataFontSize > 8);
    mnuFontsIncrease->setEnabled(c.text.DataFontSize < 12);
}

// The new state is the opposite of what the text shows now, and it goes to the font, the saved
// setting and the tick before the page is listed again.
void OutputD1::mnuFontsBold_Click() {
    QFont f = RichText1->font();
    const bool on = !f.bold();
    f.setBold(on);
    RichText1->setFont(f);
    // Stored as -1 or 0; Form_Load and ApplyTextFont test only for nonzero.
    c.text.DataFontBold = on ? -1 : 0;
    mnuFontsBold->setChecked(on);
    RefreshDataPage();
}

// Works as mnuFontsBold_Click does and leaves the bold setting alone, because it changes a copy of
// the current font.
void OutputD1::mnuFontsItalic_Click() {
    QFont f = RichText1->font();
    const bool on = !f.italic();
    f.setItalic(on);
    RichText1->setFont(f);
    c.text.DataFontItalic = on ? -1 : 0;
    mnuFontsItalic->setChecked(on);
    RefreshDataPage();
}

void OutputD1::mnuFontsIncrease_Click() {
    // The step is half of FontStepFactor, so a factor of 2 moves the size by one point.
    const double step = c.shell.FontStepFactor / 2;
    if (c.text.DataFontSize < 12) {
        QFont f = RichText1->font();
        f.setPointSizeF(c.text.DataFontSize + step);
        RichText1->setFont(f);
    }
    c.text.DataFontSize += step;
    RefreshDataPage();
}

void OutputD1::mnuFontsDecrease_Click() {
    const double step = c.shell.FontStepFactor / 2;
    if (c.text.DataFontSize > 8) {
        QFont f = RichText1->font();
        f.setPointSizeF(c.text.DataFontSize - step);
        RichText1->setFont(f);
    }
    c.text.DataFontSize -= step;
    RefreshDataPage();
}

// ---- Clear, print, More, Help ----

void OutputD1::mnuClearBuffer_Click() {
    // Empties the buffer only. The page on the screen stays, since neither RichText1 nor
    // PageLineCount is touched.
    c.chart.DataLineCount = 0;
    c.chart.DataLines = QStringList{QString(), QString()};
    c.MsgBox(QStringLiteral("All data cleared from buffer."), Prompt::Exclamation,
             QStringLiteral("Information!"));
}

// Print page and Print data show the print file in the print preview, a
// window of its own kept beside this one.
void OutputD1::mnuPrint_Click() {
    // The preview is passed as a callback, and since it captures this window, the preview becomes
    // its child.
    PrintPage(c, [this] { ShowPrintPreview(this, c); });
}

void OutputD1::mnuPrintData_Click() {
    PrintData(c, [this] { ShowPrintPreview(this, c); });
}

// The next and the previous day of the daily transit interpretations.
void OutputD1::mnuMoreZForward_Click() { TransitInterpsForward(c); }
void OutputD1::mnuMoreBackward_Click() { TransitInterpsBackward(c); }

// A day of the user's choice: the new-date dialog (modal) may set
// TransitDayNumber; then that day is listed as Forward lists.
void OutputD1::mnuMoreNewDate_Click() {
    {
        // The inner block destroys the dialog before the listing starts. The result of exec is not
        // read, so closing the dialog without OK still lists, with TransitDayNumber as it was.
        NewDate dialog(c, this);
        dialog.exec();
    }
    TransitInterpsForward(c);
}

void OutputD1::mnuHelp_Click() {
    // showHelpFile takes no argument, so the name has to be stored before the call.
    c.shell.HelpFileName = QStringLiteral("\\OUTPUTD1.HLP");
    if (c.showHelpFile)
        c.showHelpFile();
}

} // namespace zen
