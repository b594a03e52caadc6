/*
 * Builds a small fixed-size window whose lower lines are labels and whose title is painted by hand
 * on each repaint. ShowAbout is the way in: it brings forward a window found under the owner or
 * makes one, and Form_Load then places and shows it. The mouse and key handlers both end in
 * close(), which through the delete-on-close attribute also ends the object's life.
 */
#include "shell/About.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zen {

namespace {

const char* const kProductName = "Zenolith";

// Measures are in twips: 60 on the left plus a width of 3135 leaves 60 of the window's 3255 on the
// right, so text centred in the label is centred in the window.
QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, int top) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(TwipsRect(60, top, 3135, 255));
    return l;
}

} // namespace

About::About(QWidget* owner) : QWidget(owner, FixedWindowFlags(Qt::Dialog)) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose); // Form_Unload: released on closing
    setFixedSize(Twips(3255), Twips(2520));
    QFont windowFont(QStringLiteral("Courier New"));
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    CentredLabel(this, "Label2", QStringLiteral("Tropical astrology"), 900);
    CentredLabel(this, "Label3", QStringLiteral("Charts, wheels and reports"), 1200);
    CentredLabel(this, "Label4", QStringLiteral("Positions: Swiss Ephemeris"), 1500);

    Label1 = CentredLabel(this, "Label1", QStringLiteral("Version  1.34"), 1980);
    Label1->setGeometry(TwipsRect(60, 1980, 3135, 285));
    QFont versionFont = windowFont;
    versionFont.setItalic(true);
    Label1->setFont(versionFont);
    QPalette magenta = Label1->palette();
    magenta.setColor(QPalette::WindowText, QColor(255, 0, 255));
    Label1->setPalette(magenta);
}

void About::Form_Load() {
    CentreWindowOn(this, parentWidget());
    show();
    raise();
    activateWindow();
    update(); // DrawAboutTitle, on the next paint
}

void About::DrawAboutTitle(QPainter& p) {
    QFont titleFont = font();
    titleFont.setPointSize(24);
    p.save();
    p.setFont(titleFont);
    // A printed text's position is the top of its character cell.
    const double ascent = QFontMetricsF(titleFont, this).ascent();
    const QString name = QString::fromLatin1(kProductName);
    // QPainter places text by its baseline, so the ascent is added to the cell's top. Dividing as
    // doubles keeps the fractions of a pixel that the one-twip steps need.
    auto at = [&](int xTwips, int yTwips) {
        return QPointF(double(xTwips) / kTwipsPerPixel, double(yTwips) / kTwipsPerPixel + ascent);
    };
    p.setPen(Qt::black);
    for (int i = 0; i < 100; ++i)
        p.drawText(at(400 + i, 75 + i), name);
    p.setPen(QColor(255, 255, 0));
    p.drawText(at(500, 175), name);
    p.restore();
}

void About::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawAboutTitle(p);
}

void About::mouseReleaseEvent(QMouseEvent* event) {
    // Form_Click: the free surface only, not a click that a label passed on.
    const QPoint pos = event->position().toPoint();
    // Qt sends a release to the widget that was pressed even when the pointer has left it, hence
    // the test against rect().
    if (event->button() == Qt::LeftButton && rect().contains(pos) && !childAt(pos))
        close();
}

void About::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

About* ShowAbout(QWidget* owner) {
    // Without an owner there is nothing to search, so each such call makes a new window.
    if (owner)
        if (auto* open =
                owner->findChild<About*>(QStringLiteral("About"), Qt::FindDirectChildrenOnly)) {
            open->raise();
            open->activateWindow();
            return open;
        }
    // Made with new because closing deletes it; the returned pointer is good only until then.
    auto* about = new About(owner);
    about->Form_Load();
    return about;
}

} // namespace zen
