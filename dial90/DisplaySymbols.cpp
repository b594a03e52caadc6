/*
 * Shows the dial's symbol key as read-only text. ShowSymbolWindow closes an open window by name,
 * stores a closing callback in the dial state, builds a new window and calls Form_Load. The text
 * comes from DialSymbolKey, which must therefore be filled before the window opens. The two menu
 * commands pass natal or transit longitudes and errors to BuildDialPositionKey, and ShowKey then
 * reads the cell again if that succeeds.
 */
#include "dial90/DisplaySymbols.h"

#include "context/context.h"
#include "dial90/dialkey.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "wheels/wheelsetup.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace zen {

namespace {
// The constructor sets this as the object name and CloseNamed looks the window up by it, so both
// must keep using the same string.
const QString kWindowName = QStringLiteral("display_symbols");
} // namespace

display_symbols::display_symbols(Context& ctx, QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      c(ctx) {
    c.windows.Add(this);
    if (c.useGlyphFonts) // the fonts its picture or text is drawn in
        c.useGlyphFonts();
    setObjectName(kWindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Symbols"));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuDisplayNatal = menuBar->addAction(QStringLiteral("Display natal pos."));
    mnuDisplayNatal->setObjectName(QStringLiteral("mnuDisplayNatal"));
    mnuDisplayTransit = menuBar->addAction(QStringLiteral("Display transit pos."));
    mnuDisplayTransit->setObjectName(QStringLiteral("mnuDisplayTransit"));
    connect(mnuDisplayNatal, &QAction::triggered, this, &display_symbols::mnuDisplayNatal_Click);
    connect(mnuDisplayTransit, &QAction::triggered, this,
            &display_symbols::mnuDisplayTransit_Click);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets the window see the box's key presses first, so Esc also works while the text box has
    // the focus.
    Text1->installEventFilter(this);
    resize(Twips(4305), Twips(5790));
    PlaceWindowAt(this, TwipsRect(60, 1635, 4305, 5790));
}

void display_symbols::Form_Load() {
    HourglassGuard hourglass(c);
    show();
    Text1->clear();
    QFont glyphs(QStringLiteral("Quorvexd"));
    glyphs.setPointSizeF(12);
    Text1->setFont(glyphs);
    ShowKey();
    // Keeps the left edge and width the window has after show() and replaces the constructor's top
    // and height.
    PlaceWindowAt(this, QRect(geometry().x(), Twips(675), width(), Twips(6360)));
}

void display_symbols::ShowKey() {
    QString text = c.dial.DialSymbolKey;
    // Works on a copy, so DialSymbolKey itself keeps its CR LF line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

void display_symbols::mnuDisplayNatal_Click() {
    if (BuildDialPositionKey(c, c.dial.DialNatalLon, c.dial.DialNatalErrors))
        ShowKey();
}

void display_symbols::mnuDisplayTransit_Click() {
    if (BuildDialPositionKey(c, c.dial.DialTransitLon, c.dial.DialTransitErrors))
        ShowKey();
}

bool display_symbols::Form_KeyPress(int key) {
    if (key != Qt::Key_Escape)
        return false;
    // Esc counts as used even when no callback is set.
    if (c.activateMainWindow)
        c.activateMainWindow();
    return true;
}

void display_symbols::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // There is no layout here: the menu bar's preferred height decides where the text box starts.
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), top);
    Text1->setGeometry(0, top, width(), height() - top);
}

void display_symbols::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool display_symbols::eventFilter(QObject* watched, QEvent* event) {
    // The type test must precede the cast to QKeyEvent. Keys other than Esc go on to the box, so
    // scrolling with the arrows still works.
    if (watched == Text1 && event->type() == QEvent::KeyPress &&
        Form_KeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void UnloadSymbolWindow(Context& c) { c.windows.CloseNamed(kWindowName); }

display_symbols* ShowSymbolWindow(Context& c, QWidget* owner) {
    c.windows.CloseNamed(kWindowName);
    // Captures the context and not the window, so the callback can still be called after this
    // window has been destroyed; it looks the window up by name at that moment.
    c.dial.closeSymbolWindow = [&c] { c.windows.CloseNamed(kWindowName); };
    auto* w = new display_symbols(c, owner);
    w->Form_Load();
    return w;
}

} // namespace zen
