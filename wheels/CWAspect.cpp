/*
 * Keeps a side window filled from a single build of the wheel's aspect text. ShowAspectWindow
 * closes the previous window, constructs the next and calls Form_Load, which rereads the orbs and
 * then lets BuildAspectList put the finished text into the box; resizing afterwards only refits
 * that box.
 */
#include "wheels/CWAspect.h"

#include "context/context.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "wheels/aspectlist.h"
#include "wheels/wheelsetup.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace zen {

CWAspect::CWAspect(Context& ctx)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      c(ctx) {
    c.windows.Add(this);
    if (c.useGlyphFonts) // the fonts its picture or text is drawn in
        c.useGlyphFonts();
    // CloseNamed gets this same string in both functions below, so they must change together.
    setObjectName(QStringLiteral("CWAspect"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aspects"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFrameShape(QFrame::NoFrame);
    resize(Twips(1560), Twips(5790));
    PlaceWindowAt(this, TwipsRect(60, 1350, 1560, 5790));
}

void CWAspect::Form_Load() {
    HourglassGuard hourglass(c);
    show();
    Text1->clear();
    QFont glyphs(QStringLiteral("Quorvexa"));
    glyphs.setPointSizeF(12);
    Text1->setFont(glyphs);
    // A false result leaves the box empty, since the text was cleared above.
    if (LoadWheelOrbs(c))
        BuildAspectList();
}

void CWAspect::BuildAspectList() {
    // The box shows the list's lines; its CR LF line ends become the text
    // box's own.
    QString text = BuildAspectListText(c);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

void CWAspect::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the box, so it keeps filling the window only through this call.
    Text1->setGeometry(0, 0, width(), height());
}

void UnloadAspectWindow(Context& c) { c.windows.CloseNamed(QStringLiteral("CWAspect")); }

CWAspect* ShowAspectWindow(Context& c) {
    c.windows.CloseNamed(QStringLiteral("CWAspect"));
    auto* w = new CWAspect(c);
    w->Form_Load();
    return w;
}

} // namespace zen
