/*
 * Runs the chart-wheel window on the state of a shared context: the constructor builds the menus
 * and loads that state, and showing the window sizes the picture area, which leads to the first
 * drawing. Commands that only alter the look of the wheel change the state and call Form_Paint,
 * while an update step or a switch of the rings goes through OpenWheels, which puts a new window
 * in place of this one. Form_Paint picks its target by the printing flag it shares with the print
 * helper. Size and place go back to the context on deactivation, for the next load to read.
 */
#include "wheels/Wheels.h"

#include "chart/optionnumbers.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "wheels/CWAspect.h"
#include "wheels/PainterSurface.h"
#include "wheels/headers.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zen {

namespace {

// The constructor sets this as the object name, and OpenWheelWindow and OpenWheels look for an
// open window by it.
const QString kWindowName = QStringLiteral("Wheels");

} // namespace

// ---- Picture area ----

WheelPicture::WheelPicture(Wheels* owner) : PictureWindow(owner), owner_(owner) {
    setObjectName(QStringLiteral("WheelPicture"));
    // Leaves the keyboard focus with the window itself, whose keyPressEvent handles Esc.
    setFocusPolicy(Qt::NoFocus);
}

// The scale and the drawing hang on the picture area's resize, not the outer window's, so the
// layout has already given the area its new size when Form_Resize runs.
void WheelPicture::PictureResized() { owner_->Form_Resize(); }

void WheelPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        owner_->FocusMainWindow();
    PictureWindow::mouseReleaseEvent(event);
}

// ---- Window ----

Wheels::Wheels(Context& ctx, QWidget* owner)
    : QWidget(owner, Qt::Window), c(ctx), owner_(owner),
      print_(
          this, ctx.wheel.PrintingWheel, ctx.wheel.HalfPagePrint, QStringLiteral("Chartwheel"),
          QStringLiteral("\\WHEELS.PDF"), QStringLiteral("chartwheel"), [this] { Form_Paint(); },
          [this]() -> const QImage& { return Image(); }, [this] { Form_Resize(); }) {
    c.windows.Add(this);
    if (c.useGlyphFonts) // the fonts its picture or text is drawn in
        c.useGlyphFonts();
    setObjectName(kWindowName);
    setWindowTitle(QStringLiteral("Chartwheels"));
    // Closing destroys the window, so a pointer to it must not be kept past a close; Reopen and
    // the Switch command both close this one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    InstallFontSubstitutions();
    printerSetUp = [] { return DefaultPrinterSetUp(); };

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Keeps the menu bar inside the window on platforms that would otherwise move it to the top of
    // the screen.
    menuBar_->setNativeMenuBar(false);

    mnuUpdate = menuBar_->addMenu(QStringLiteral("&Update"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    connect(AddItem(mnuUpdate, "mnuUpdateAddDay", QStringLiteral("&Add a Day"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F1)),
            &QAction::triggered, this, &Wheels::mnuUpdateAddDay_Click);
    connect(AddItem(mnuUpdate, "mnuUpdateSubDay", QStringLiteral("&Go back a day"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F2)),
            &QAction::triggered, this, &Wheels::mnuUpdateSubDay_Click);
    connect(AddItem(mnuUpdate, "mnuUpdateAddHour", QStringLiteral("Add an &hour"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F3)),
            &QAction::triggered, this, &Wheels::mnuUpdateAddHour_Click);
    connect(AddItem(mnuUpdate, "mnuUpdateSubHour", QStringLiteral("Go &back an hour"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F4)),
            &QAction::triggered, this, &Wheels::mnuUpdateSubHour_Click);
    connect(AddItem(mnuUpdate, "mnuUpdateAddMinute", QStringLiteral("Add a &minute"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F5)),
            &QAction::triggered, this, &Wheels::mnuUpdateAddMinute_Click);
    connect(AddItem(mnuUpdate, "mnuUpdateSubMinute", QStringLiteral("Go bac&k a minute"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F6)),
            &QAction::triggered, this, &Wheels::mnuUpdateSubMinute_Click);

    // Without a menu the item sits on the bar itself and acts at once when clicked.
    mnuAspects = AddItem(nullptr, "mnuAspects", QStringLiteral("&Aspects"), {});
    connect(mnuAspects, &QAction::triggered, this, &Wheels::mnuAspects_Click);

    mnuOrbs = menuBar_->addMenu(QStringLiteral("&Orbs"));
    mnuOrbs->setObjectName(QStringLiteral("mnuOrbs"));
    connect(AddItem(mnuOrbs, "mnuOrbsChange", QStringLiteral("&Select new orb file"),
                    QKeySequence(Qt::Key_F11)),
            &QAction::triggered, this, &Wheels::mnuOrbsChange_Click);
    connect(AddItem(mnuOrbs, "mnuOrbsEdit", QStringLiteral("&Edit orb file"),
                    QKeySequence(Qt::Key_F12)),
            &QAction::triggered, this, &Wheels::mnuOrbsEdit_Click);

    mnuOptions = menuBar_->addMenu(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptionAspectLines = AddItem(mnuOptions, "mnuOptionAspectLines",
                                   QStringLiteral("&3 Degree Orbs for Wheel Aspect Lines"),
                                   QKeySequence(Qt::CTRL | Qt::Key_F11));
    mnuOptionAspectLines->setCheckable(true);
    connect(mnuOptionAspectLines, &QAction::triggered, this, &Wheels::mnuOptionAspectLines_Click);
    mnuOptionDisplaySextiles =
        AddItem(mnuOptions, "mnuOptionDisplaySextiles", QStringLiteral("&Display sextiles"),
                QKeySequence(Qt::CTRL | Qt::Key_F12));
    mnuOptionDisplaySextiles->setCheckable(true);
    connect(mnuOptionDisplaySextiles, &QAction::triggered, this,
            &Wheels::mnuOptionDisplaySextiles_Click);
    connect(AddItem(mnuOptions, "mnuOptions230Toggle", QStringLiteral("Toggle Option #230"),
                    QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, &Wheels::mnuOptions230Toggle_Click);

    mnuPrintChartwheel = AddItem(nullptr, "mnuPrintChartwheel", QStringLiteral("&Print"), {});
    connect(mnuPrintChartwheel, &QAction::triggered, this, &Wheels::mnuPrintChartwheel_Click);
    mnuSwitch = AddItem(nullptr, "mnuSwitch", QStringLiteral("S&witch"), {});
    connect(mnuSwitch, &QAction::triggered, this, &Wheels::mnuSwitch_Click);

    mnuChartType = menuBar_->addMenu(QStringLiteral("&Type"));
    mnuChartType->setObjectName(QStringLiteral("mnuChartType"));
    // The menu's action carries the name too, since it is the action that Form_Load shows or
    // hides.
    mnuChartType->menuAction()->setObjectName(QStringLiteral("mnuChartType"));
    mnuCTAmerican = AddItem(mnuChartType, "mnuCTAmerican", QStringLiteral("&American"),
                            QKeySequence(Qt::Key_F7));
    mnuCTAmerican->setCheckable(true);
    mnuCTAmerican->setChecked(true);
    connect(mnuCTAmerican, &QAction::triggered, this, &Wheels::mnuCTAmerican_Click);
    mnuCTEuropean = AddItem(mnuChartType, "mnuCTEuropean", QStringLiteral("&European"),
                            QKeySequence(Qt::Key_F8));
    mnuCTEuropean->setCheckable(true);
    connect(mnuCTEuropean, &QAction::triggered, this, &Wheels::mnuCTEuropean_Click);

    mnuHelp = AddItem(nullptr, "mnuHelp", QStringLiteral("&Help"), {});
    connect(mnuHelp, &QAction::triggered, this, &Wheels::mnuHelp_Click);

    // Form_Paint and Image both go through picture_, which was null until here, so neither may be
    // called earlier in the constructor.
    picture_ = new WheelPicture(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(picture_);

    // Comes last because loading sets ticks and visibility on the menu items created above.
    Form_Load();
}

// Adds the item to the menu, or straight to the menu bar when the menu is null. An empty key
// leaves it without a shortcut. The menu or bar owns the returned action.
QAction* Wheels::AddItem(QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& key) {
    QAction* a = menu ? menu->addAction(caption) : menuBar_->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // F7, F8, F11 and F12 mean other things in the main window.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

const QImage& Wheels::Image() const { return picture_->Image(); }

void Wheels::Form_Load() {
    WheelState& w = c.wheel;
    ChartState& s = c.chart;
    // While this is 1, a resize only sets the scale; it must be back at 0 before the window is
    // shown, or the first resize would draw nothing.
    w.FormLoading = 1;
    // A stored size that converts to 0 or less still gives a window of at least one pixel each
    // way.
    resize(std::max(Twips(w.WheelWindowWidth), 1), std::max(Twips(w.WheelWindowHeight), 1));
    PlaceWindow(this, QPoint(Twips(w.WheelWindowLeft), Twips(w.WheelWindowTop)));
    w.FormLoading = 0;

    // The wheel takes its own copy of the working positions. The arrays count from 1, and entries
    // above PointCount keep what they held before.
    for (int i = 1; i <= s.PointCount; ++i)
        w.OuterRingLon[i] = s.WorkLon[i];
    for (int i = 1; i <= 12; ++i)
        w.WheelCusps[i] = s.WorkCusps[i];
    w.OuterRingRetro = s.WorkRetro;

    const bool switchable = w.WheelKind == 2 && SecondPersonTicked(c);
    mnuSwitch->setVisible(switchable);
    // A switch left over from an earlier dual wheel must not carry over to one that offers no
    // Switch command, as the user could not undo it.
    if (!switchable)
        w.WheelSwitched = 0;

    w.ChartStyle = NormalChartStyle(w.ChartStyle);
    mnuChartType->menuAction()->setVisible(w.WheelKind == 1);
    // Style 0 ticks American and any other value ticks European, so exactly one of the two is
    // ticked.
    mnuCTEuropean->setChecked(w.ChartStyle != 0);
    mnuCTAmerican->setChecked(w.ChartStyle == 0);

    // The two option items of a new window start unticked, so their flags are cleared to agree
    // with them.
    w.AspectLinesChecked = false;
    w.DisplaySextilesChecked = false;
    c.windows.CloseNamed(QStringLiteral("CWAspect"));
}

void Wheels::Form_Resize() {
    WheelState& w = c.wheel;
    const double k = 768.0 / 1024.0;
    // 225 / 0.75 gives 300, whatever the size of the window.
    w.WheelStartScale = int(std::nearbyint(225 / k));
    if (w.FormLoading != 1)
        Form_Paint();
}

void Wheels::Form_Paint() {
    if (isMinimized())
        return;
    // With the flag set but no printer surface yet, for example on a resize during a full-page
    // print, nothing is drawn and the kept image stays as it was. A half page runs with the flag
    // cleared and so takes the path below.
    if (c.wheel.PrintingWheel != 0) {
        if (Surface* s = print_.PrinterSurface())
            PaintWheelPrinter(c, *s, steps);
        return;
    }
    {
        // The inner block destroys the surface, and with it its hold on the image, before the
        // repaint is requested.
        std::unique_ptr<PainterSurface> s = picture_->DrawingSurface();
        PaintWheelWindow(c, *s, steps);
    }
    // Set again at each window drawing, so that the title follows the current CaptionPrefix.
    setWindowTitle(c.CaptionPrefix + QStringLiteral("Chartwheels"));
    picture_->update();
}

void Wheels::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event on gaining as well as on losing activation; only the loss stores the
    // place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_Deactivate();
}

void Wheels::Form_Deactivate() {
    // A minimised window has no useful place, so the values stored last are kept.
    if (isMinimized())
        return;
    WheelState& w = c.wheel;
    // Height and width exclude the frame, as does the resize call in Form_Load, so the window does
    // not grow by its frame each time it is reopened.
    w.WheelWindowHeight = PixelsToTwips16(height());
    w.WheelWindowWidth = PixelsToTwips16(width());
    w.WheelWindowTop = PixelsToTwips16(pos().y());
    w.WheelWindowLeft = PixelsToTwips16(pos().x());
}

void Wheels::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Esc gives the focus back to the main window; true when the key was used.
bool Wheels::Form_KeyPress(int key) {
    if (key != Qt::Key_Escape)
        return false;
    FocusMainWindow();
    return true;
}

void Wheels::FocusMainWindow() {
    if (c.activateMainWindow)
        c.activateMainWindow();
}

// Closes this window on the way to the new one, so a caller should not touch members afterwards.
void Wheels::Reopen() { OpenWheels(c, owner_); }

// ---- Update ----

void Wheels::UpdateCommand(UpdateStep step) {
    // The step itself is carried out by RunUpdateCommand; Reopen is handed over as the callback
    // that shows the result in a freshly loaded window.
    RunUpdateCommand(c, step, [this] { Reopen(); });
}

void Wheels::mnuUpdateAddDay_Click() { UpdateCommand(UpdateStep::AddDay); }
void Wheels::mnuUpdateSubDay_Click() { UpdateCommand(UpdateStep::SubDay); }
void Wheels::mnuUpdateAddHour_Click() { UpdateCommand(UpdateStep::AddHour); }
void Wheels::mnuUpdateSubHour_Click() { UpdateCommand(UpdateStep::SubHour); }
void Wheels::mnuUpdateAddMinute_Click() { UpdateCommand(UpdateStep::AddMinute); }
void Wheels::mnuUpdateSubMinute_Click() { UpdateCommand(UpdateStep::SubMinute); }

// ---- Aspects, orbs, options ----

void Wheels::mnuAspects_Click() { ShowAspectWindow(c); }

void Wheels::mnuOrbsChange_Click() {
    // The chooser takes no path argument and returns its choice through SelectedFilePath, which
    // starts as the current orb file. An empty path afterwards leaves the orb file unchanged.
    c.shell.SelectedFilePath = c.shell.OrbFilePath;
    if (c.runFileChooser)
        c.runFileChooser(QStringLiteral("*.ORB"));
    if (!c.shell.SelectedFilePath.isEmpty()) {
        c.shell.OrbFilePath = c.shell.SelectedFilePath;
        mnuAspects_Click();
    }
}

void Wheels::mnuOrbsEdit_Click() {
    if (c.showOrbsEditor)
        c.showOrbsEditor(this);
}

void Wheels::mnuOptionAspectLines_Click() {
    c.wheel.AspectLinesChecked = !c.wheel.AspectLinesChecked;
    // Qt has already flipped the tick on a click, but setting it from the flag keeps the two
    // together when the handler is called directly.
    mnuOptionAspectLines->setChecked(c.wheel.AspectLinesChecked);
    Form_Paint();
}

void Wheels::mnuOptionDisplaySextiles_Click() {
    c.wheel.DisplaySextilesChecked = !c.wheel.DisplaySextilesChecked;
    mnuOptionDisplaySextiles->setChecked(c.wheel.DisplaySextilesChecked);
    Form_Paint();
}

void Wheels::mnuOptions230Toggle_Click() {
    float& option = c.chart.OptionValues[kOptionDualWheelAspectLines];
    // Any value other than 0 counts as on, so 2 becomes 0 and the next call makes it 1. The change
    // is made in the shared option table and therefore outlives this window.
    option = option == 0 ? 1.0f : 0.0f;
    Form_Paint();
}

// ---- Switch, Type, Help ----

void Wheels::mnuSwitch_Click() {
    // Flipped before the reopening, because the new window's Form_Load keeps the value only while
    // the wheel is switchable.
    c.wheel.WheelSwitched = c.wheel.WheelSwitched == 0 ? 1 : 0;
    Wheels* shown = nullptr;
    // The callback closes this window, so the result goes into a local variable and no member is
    // used after it. The pointer stays null if the callback does not run.
    ShowDualWheel(c, [this, &shown] { shown = OpenWheels(c, owner_); });
    if (shown)
        shown->Form_Paint();
}

void Wheels::mnuCTAmerican_Click() {
    Hourglass hourglass;
    // The two style items are not in an exclusive group, so each handler sets both ticks. Clicking
    // the item already ticked would otherwise untick it.
    mnuCTAmerican->setChecked(true);
    mnuCTEuropean->setChecked(false);
    c.wheel.ChartStyle = 0;
    Form_Paint();
}

void Wheels::mnuCTEuropean_Click() {
    Hourglass hourglass;
    mnuCTEuropean->setChecked(true);
    mnuCTAmerican->setChecked(false);
    c.wheel.ChartStyle = 1;
    Form_Paint();
}

void Wheels::mnuHelp_Click() {
    // The name must be in place first, since the callback takes no argument.
    c.shell.HelpFileName = QStringLiteral("\\WHEELS.HLP");
    if (c.showHelpFile)
        c.showHelpFile();
}

// ---- Print ----

bool Wheels::PrintFullPage(QPrinter& printer) { return print_.FullPage(printer); }
bool Wheels::PrintHalfPage(QPrinter& printer) { return print_.HalfPage(printer); }
// An empty printerSetUp counts as no printer, which sends the print to a PDF file.
void Wheels::mnuPrintChartwheel_Click() { print_.Run(c, printerSetUp && printerSetUp()); }

// ---- Opening ----

Wheels* OpenWheelWindow(Context& c) {
    // Deletion after a close is deferred by Qt, so a closed window may still exist for a while;
    // the visibility test passes over it.
    return c.windows.Find<Wheels>(
        [](Wheels* w) { return w->objectName() == kWindowName && w->isVisible(); });
}

Wheels* OpenWheels(Context& c, QWidget* owner) {
    // Must precede the construction, because the new window registers itself under the same name
    // and would be closed as well.
    c.windows.CloseNamed(kWindowName, true);
    auto* w = new Wheels(c, owner);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace zen
