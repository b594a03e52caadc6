/*
 * Runs the dial window: drawing, pointer, menus and printing. An opening goes from
 * ComputeDialPositions through a Prepare routine to OpenAfresh, whose new window copies the
 * prepared working set in Form_Load. Resizing the picture leads through Form_Resize to Form_Paint,
 * which draws to the window's image or to the printer. Window place, scale, pointer angles and the
 * loading and printing flags live in the shared DialState, so they outlast a single window.
 */
#include "dial90/Wheels90.h"

#include "chart/angles.h"
#include "dial90/DisplaySymbols.h"
#include "dial90/dialpositions.h"
#include "dial90/dialshow.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "wheels/PainterSurface.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

namespace zen {

namespace {

const QString kWindowName = QStringLiteral("wheels_90");
// Half the length of a pointer line, in the dial's logical units.
constexpr double kPointerRadius = 208;
// Height to width of the logical area, 0.75: ToPicture takes x from -r to r but y from -0.75r to
// 0.75r.
constexpr double kAspect = 768.0 / 1024.0;

// The caller must have run its Prepare routine, since the constructor copies the working set. The
// old window is closed first because both share the cells of DialState.
wheels_90* OpenAfresh(Context& c, QWidget* mainWindow) {
    c.windows.CloseNamed(kWindowName, true);
    auto* w = new wheels_90(c, mainWindow);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace

// ---- Picture area ----

DialPicture::DialPicture(wheels_90* owner) : PictureWindow(owner), owner_(owner) {
    setObjectName(QStringLiteral("DialPicture"));
    // Leaves the keyboard focus with the window, whose keyPressEvent turns the pointer.
    setFocusPolicy(Qt::NoFocus);
}

void DialPicture::PictureResized() { owner_->Form_Resize(); }

void DialPicture::PaintOverlay(QPainter& p) {
    // The pointer is painted over the image, not into it, so turning or hiding it takes a repaint
    // but no new drawing of the dial.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    for (const DialPointerLine* line : {&owner_->Line1, &owner_->Line2})
        if (line->Visible)
            p.drawLine(owner_->ToPicture(line->p1), owner_->ToPicture(line->p2));
}

void DialPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        owner_->FocusMainWindow();
    PictureWindow::mouseReleaseEvent(event);
}

// ---- Window ----

wheels_90::wheels_90(Context& ctx, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window), c(ctx), mainWindow_(mainWindow),
      print_(
          this, ctx.dial.PrintingDial, ctx.dial.DialHalfPagePrint, QStringLiteral("90 degree dial"),
          QStringLiteral("\\DIAL90.PDF"), QStringLiteral("dial"), [this] { Form_Paint(); },
          [this]() -> const QImage& { return Image(); }, [this] { Form_Resize(); }) {
    c.windows.Add(this);
    if (c.useGlyphFonts) // the fonts its picture or text is drawn in
        c.useGlyphFonts();
    setObjectName(kWindowName);
    setWindowTitle(QStringLiteral("90 deg Chartwheels"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    InstallFontSubstitutions();
    printerSetUp = [] { return DefaultPrinterSetUp(); };

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a global
    // bar.
    menuBar_->setNativeMenuBar(false);
    connect(AddItem("mnuDisplaySymbols", QStringLiteral("&Display symbols")), &QAction::triggered,
            this, &wheels_90::mnuDisplaySymbols_Click);
    connect(AddItem("mnuUseList1", QStringLiteral("Use planet list #1")), &QAction::triggered, this,
            &wheels_90::mnuUseList1_Click);
    connect(AddItem("mnuUseList2", QStringLiteral("Use planet list #2")), &QAction::triggered, this,
            &wheels_90::mnuUseList2_Click);
    connect(AddItem("mnuUseList3", QStringLiteral("Use planet list #3")), &QAction::triggered, this,
            &wheels_90::mnuUseList3_Click);
    connect(AddItem("mnuPrintChartwheel", QStringLiteral("&Print")), &QAction::triggered, this,
            &wheels_90::mnuPrintChartwheel_Click);
    connect(AddItem("mnuHelp", QStringLiteral("&Help")), &QAction::triggered, this,
            &wheels_90::mnuHelp_Click);

    picture_ = new DialPicture(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(picture_);

    steps.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    // Without an owner the dial would outlive the main window and the cells
    // it draws from.
    if (mainWindow_)
        connect(mainWindow_, &QObject::destroyed, this, [this] { delete this; });
    // Comes after the picture, layout and steps exist, because its resize can lead back into
    // Form_Resize.
    Form_Load();
}

QAction* wheels_90::AddItem(const char* name, const QString& caption) {
    QAction* a = menuBar_->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

const QImage& wheels_90::Image() const { return picture_->Image(); }

void wheels_90::Form_Load() {
    DialState& d = c.dial;
    // While this is 1, Form_Resize updates the scale but does not draw; the ring cells below are
    // not yet filled.
    d.DialLoading = 1;
    // A stored size that converts to 0 or less becomes one pixel.
    resize(std::max(Twips(d.DialWindowWidth), 1), std::max(Twips(d.DialWindowHeight), 1));
    PlaceWindow(this, QPoint(Twips(d.DialWindowLeft), Twips(d.DialWindowTop)));
    d.DialLoading = 0;

    // The natal ring as the show routine left it in the working set.
    d.DialOuterPos.assign(d.DialWorkLon.begin(), d.DialWorkLon.end());
    d.DialCusps = d.DialWorkCusps;
    d.DialOuterRetro = d.DialRetro;

    // The pointer starts hidden, as a default DialPointerLine is not visible. A Right or Left key
    // turns it before showing it, so the first Right shows it at 2 and 92 degrees.
    d.DialPointerAngle1 = 0;
    d.DialPointerAngle2 = 90;
    Line1 = DialPointerLine{};
    Line2 = DialPointerLine{};
}

void wheels_90::Form_Resize() {
    // Set even while loading, because ToPicture divides by it.
    c.dial.DialStartScale = DialWindowRadius();
    if (c.dial.DialLoading != 1)
        Form_Paint();
}

void wheels_90::Form_Paint() {
    if (isMinimized())
        return;
    // During a full-page print the window's image stays as it is. Without a printer surface
    // nothing is drawn.
    if (c.dial.PrintingDial != 0) {
        if (Surface* s = print_.PrinterSurface())
            PaintDialPrinter(c, *s, steps);
        return;
    }
    {
        // The inner block destroys the surface, ending the drawing on the image, before the
        // repaint is requested.
        std::unique_ptr<PainterSurface> s = picture_->DrawingSurface();
        PaintDialWindow(c, *s, steps);
    }
    picture_->update();
}

QPointF wheels_90::ToPicture(const QPointF& p) const {
    // Maps the logical area onto the whole picture and turns y over, since it grows upward in the
    // dial and downward on screen. With r = 300 and a picture of 800 by 600, the point (208, 0)
    // lands at x = 508 / 600 * 800, about 677, and y = 300.
    const double r = c.dial.DialStartScale;
    const double w = picture_->width(), h = picture_->height();
    return QPointF((p.x() + r) / (2 * r) * w, (kAspect * r - p.y()) / (2 * kAspect * r) * h);
}

void wheels_90::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event also arrives when the window becomes active, so the second test limits storing to
    // the loss of activation.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_Deactivate();
}

void wheels_90::Form_Deactivate() {
    // A minimised window's place is not stored, so the cells keep the earlier one for Form_Load to
    // read at the next opening.
    if (isMinimized())
        return;
    DialState& d = c.dial;
    d.DialWindowHeight = PixelsToTwips16(height());
    d.DialWindowWidth = PixelsToTwips16(width());
    d.DialWindowTop = PixelsToTwips16(pos().y());
    d.DialWindowLeft = PixelsToTwips16(pos().x());
}

// ---- Keys and the pointer ----

void wheels_90::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyDown(event->key()) || Form_KeyPress(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void wheels_90::PlacePointer() {
    // Angles run clockwise from the left: 0 gives an end at (-208, 0), 90 one at (0, 208). At 30
    // degrees Line1 runs from about (-180, 104) to (180, -104).
    const double a1 = c.dial.DialPointerAngle1, a2 = c.dial.DialPointerAngle2;
    const double r = kPointerRadius;
    Line1.p1 = QPointF(-r * CosDeg(a1), r * SinDeg(a1));
    Line1.p2 = QPointF(r * CosDeg(a1), -r * SinDeg(a1));
    Line2.p1 = QPointF(r * CosDeg(a2), -r * SinDeg(a2));
    Line2.p2 = QPointF(-r * CosDeg(a2), r * SinDeg(a2));
    Line1.Visible = Line2.Visible = true;
}

bool wheels_90::Form_KeyDown(int key) {
    DialState& d = c.dial;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const int step = key == Qt::Key_Right ? 2 : -2;
        // Both angles take the same step and so stay a right angle apart. One correction is enough
        // to stay within 0 to 359: 358 + 2 becomes 0, and 0 - 2 becomes 358.
        for (int* a : {&d.DialPointerAngle1, &d.DialPointerAngle2}) {
            *a += step;
            if (*a >= 360)
                *a -= 360;
            else if (*a < 0)
                *a += 360;
        }
        PlacePointer();
        break;
    }
    case Qt::Key_Down:
        // Hiding also resets the angles, so the pointer does not reappear where it was last seen.
        Line1.Visible = Line2.Visible = false;
        d.DialPointerAngle1 = 0;
        d.DialPointerAngle2 = 90;
        break;
    // Returns before the repaint, and keyPressEvent then tries Form_KeyPress.
    default: return false;
    }
    picture_->update();
    return true;
}

bool wheels_90::Form_KeyPress(int key) {
    if (key != Qt::Key_Escape)
        return false;
    FocusMainWindow();
    return true;
}

void wheels_90::FocusMainWindow() {
    if (c.activateMainWindow)
        c.activateMainWindow();
}

// ---- Menus ----

void wheels_90::mnuDisplaySymbols_Click() { ShowSymbolWindow(c, mainWindow_); }

void wheels_90::UseList(int n) {
    if (!UseDialPlanetList(c, n))
        return;
    // Kept in a local so that the warning and the reopening use the same kind of dial whatever the
    // recomputation does: 1 is natal alone, other values take the transit routine. If the
    // recomputation fails, this window stays open. Nothing may use the window's members after the
    // show call, since the window may be gone by then.
    const int mode = c.dial.DialMode;
    if (!ComputeDialPositions(c))
        return;
    WarnUncomputedDialEntries(c, mode);
    // Either routine closes this window and opens the dial anew.
    if (mode == 1)
        ShowNatalDial(c, mainWindow_);
    else
        ShowNatalTransitDial(c, mainWindow_);
}

void wheels_90::mnuUseList1_Click() { UseList(1); }
void wheels_90::mnuUseList2_Click() { UseList(2); }
void wheels_90::mnuUseList3_Click() { UseList(3); }

void wheels_90::mnuHelp_Click() {
    // The callback takes no argument, so the file name has to be in place before it is called.
    c.shell.HelpFileName = QStringLiteral("\\wheel_90.HLP");
    if (c.showHelpFile)
        c.showHelpFile();
}

// ---- Print ----

bool wheels_90::PrintFullPage(QPrinter& printer) { return print_.FullPage(printer); }
bool wheels_90::PrintHalfPage(QPrinter& printer) { return print_.HalfPage(printer); }
// An empty printerSetUp counts as no printer set up.
void wheels_90::mnuPrintChartwheel_Click() { print_.Run(c, printerSetUp && printerSetUp()); }

// ---- Opening ----

wheels_90* OpenDialWindow(Context& c) {
    // The visibility test passes over a window that is closed but still waiting to be deleted.
    return c.windows.Find<wheels_90>(
        [](wheels_90* w) { return w->objectName() == kWindowName && w->isVisible(); });
}

wheels_90* ShowNatalDial(Context& c, QWidget* mainWindow) {
    PrepareNatalDial(c);
    return OpenAfresh(c, mainWindow);
}

wheels_90* ShowNatalTransitDial(Context& c, QWidget* mainWindow) {
    PrepareNatalTransitDial(c);
    return OpenAfresh(c, mainWindow);
}

wheels_90* OpenNatalDial(Context& c, QWidget* mainWindow) {
    // Failure returns before OpenAfresh, so no dial is opened. The warning comes before the new
    // window is shown.
    if (!ComputeDialPositions(c))
        return nullptr;
    WarnUncomputedDialEntries(c, 1);
    return ShowNatalDial(c, mainWindow);
}

wheels_90* OpenNatalTransitDial(Context& c, QWidget* mainWindow) {
    if (!ComputeDialPositions(c))
        return nullptr;
    // The 2 asks for the warning that goes with the two-ring dial, where OpenNatalDial passes 1.
    WarnUncomputedDialEntries(c, 2);
    return ShowNatalTransitDial(c, mainWindow);
}

} // namespace zen
