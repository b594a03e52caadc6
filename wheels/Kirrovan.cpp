/*
 * Draws the two-chart diagram into a kept image and steps through its line modes by mouse.
 * Construction ends in Form_Load, which sizes and places the hidden window; a later resize or
 * click leads to Form_Paint, which fills view_, draws through a PainterSurface and keeps the
 * returned glyph places. FormLoading in the shared c.wheel holds drawing back while the window
 * loads.
 */
#include "wheels/Kirrovan.h"

#include "chart/positionlistings.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "wheels/surface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

#include <cmath>

namespace zen {

namespace {

const QString kWindowName = QStringLiteral("Kirrovan");
constexpr int kHeightTwips = 4000;

} // namespace

Kirrovan::Kirrovan(Context& ctx, QWidget* mainWindow)
    : PictureWindow(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), c(ctx),
      mainWindow_(mainWindow) {
    c.windows.Add(this);
    if (c.useGlyphFonts) // the fonts its picture or text is drawn in
        c.useGlyphFonts();
    setObjectName(kWindowName);
    setWindowTitle(QStringLiteral("Synastry Aspects"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    InstallFontSubstitutions();
    Form_Load();
}

void Kirrovan::Form_Load() {
    WheelState& w = c.wheel;
    // While this is 1, Form_Resize and Form_Paint return at once, so a size change made here
    // cannot draw; it must be 0 again before the first showing.
    w.FormLoading = 1;
    // The background and face are those of every drawing.
    const QScreen* screen = mainWindow_ && mainWindow_->screen() ? mainWindow_->screen()
                                                                 : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    // On a screen 1024 pixels wide this gives 870 (870.4 rounded); the lower bound keeps the width
    // at least 1.
    setFixedSize(std::max(1, int(std::lround(0.85 * screenWidth))), Twips(kHeightTwips));
    const int left = mainWindow_ ? mainWindow_->frameGeometry().x() : 0;
    PlaceWindow(this, QPoint(left, Twips(c.text.DataWindowTop)), false);
    w.FormLoading = 0;
    lineMode_ = 0;
}

void Kirrovan::PictureResized() { Form_Resize(); }

void Kirrovan::Form_Resize() {
    if (c.wheel.FormLoading != 1)
        Form_Paint();
}

void Kirrovan::Form_Paint() {
    if (c.wheel.FormLoading == 1)
        return;
    view_.lineMode = lineMode_;
    // The outer size includes the title bar and borders, whereas the scale below uses the image's
    // own size.
    const QRect outer = frameGeometry();
    view_.outerWidth = PixelsToTwips(outer.width());
    view_.outerHeight = PixelsToTwips(outer.height());
    view_.secondName = SecondPersonCaption(c);
    {
        // The inner block destroys the surface, which ends its painter, before update() asks for a
        // repaint.
        std::unique_ptr<PainterSurface> s = DrawingSurface();
        s->Scale(0, 0, PixelsToTwips(Image().width()), PixelsToTwips(Image().height()));
        glyphs_ = PaintKirrovan(c, *s, view_);
    }
    setWindowTitle(KirrovanCaption(lineMode_));
    update();
}

void Kirrovan::Form_MouseDown() {
    lineMode_ = NextKirrovanMode(lineMode_);
    Form_Paint();
}

void Kirrovan::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown();
    event->accept();
}

void Kirrovan::keyPressEvent(QKeyEvent* event) {
    Form_KeyPress(event->key());
    event->accept();
}

// Esc gives the focus back to the main window; other keys do nothing.
void Kirrovan::Form_KeyPress(int key) {
    // The callback may be unset, so it is tested before the call.
    if (key == Qt::Key_Escape && c.activateMainWindow)
        c.activateMainWindow();
}

Kirrovan* ShowKirrovan(Context& c, QWidget* mainWindow) {
    c.windows.CloseNamed(kWindowName);
    auto* w = new Kirrovan(c, mainWindow);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace zen
