/*
 * Shows the program's title window at start-up: name, drawn wheel, version and notices. The
 * constructor lays out the labels, some still empty; Form_Load puts the window on the screen and
 * then fills those in. The Continue button stays hidden until ShowContinue is called. Both
 * Continue and closing the window by its frame end in NoticeDismissed being 1, the sign that the
 * user is done with it.
 */
#include "shell/TITLE.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zen {

namespace {

// Word wrap lets the long notices break within the given box instead of being cut off at its right
// edge. Text is centred at the top unless the caller passes another alignment.
QLabel* AddText(QWidget* parent, const char* name, const QString& text, int left, int top,
                int width, int height, Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(left, top, width, height));
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

// A small chart wheel: two rings and the twelve house lines.
QPixmap WheelPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0x80), 1.5));
    const QPointF centre(size / 2.0, size / 2.0);
    // The 2 pixels taken off the radius keep the 1.5-pixel pen inside the picture. A size of 48
    // gives an outer radius of 22 and an inner one of 12.1.
    const double outer = size / 2.0 - 2, inner = outer * 0.55;
    p.drawEllipse(centre, outer, outer);
    p.drawEllipse(centre, inner, inner);
    for (int k = 0; k < 12; ++k) {
        QLineF spoke(centre, centre + QPointF(outer, 0));
        // setAngle turns the line about its start and keeps its length, so p2 is the point on the
        // ring at that angle. Angles run counter-clockwise from the right: k = 3 is 90 degrees,
        // straight up. Joining the two p2 points draws the house line between the rings and leaves
        // the middle empty.
        spoke.setAngle(30.0 * k);
        QLineF from(centre, centre + QPointF(inner, 0));
        from.setAngle(30.0 * k);
        p.drawLine(from.p2(), spoke.p2());
    }
    return pm;
}

} // namespace

TITLE::TITLE(Context& ctx, QWidget* owner) : QWidget(owner, FixedWindowFlags(Qt::Dialog)), c(ctx) {
    setObjectName(QStringLiteral("TITLE"));
    setWindowTitle(QStringLiteral("Zenolith"));
    setFixedSize(Twips(7215), Twips(6795));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    QFont sans(SansFace()); // MS Sans Serif
    sans.setPointSizeF(9.75);
    setFont(sans);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(TwipsRect(360, 300, 720, 720));
    picture->setPixmap(WheelPicture(Twips(720)));

    QLabel* name = AddText(this, "lblProgramName", QStringLiteral("Zenolith"), 1200, 240, 4815, 855,
                           Qt::AlignCenter);
    QFont big(SansFace()); // MS Sans Serif
    big.setPointSize(36);
    big.setBold(true);
    name->setFont(big);
    QPalette navy = name->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    name->setPalette(navy);

    lblVersion = AddText(this, "lblVersion", QString(), 1200, 1140, 4815, 300);
    // Copied from the window's font, so it keeps the face and the 9.75 points and differs only in
    // weight.
    QFont bold = sans;
    bold.setBold(true);
    lblVersion->setFont(bold);

    AddText(this, "lblNotice1",
            QStringLiteral("An astrology program for the tropical zodiac: natal and transit "
                           "charts, aspect listings, chart wheels, a 90-degree dial and "
                           "interpretation reports."),
            480, 1680, 6255, 735);
    AddText(this, "lblNotice2",
            QStringLiteral("Planetary positions are computed with the Swiss Ephemeris."), 480, 2520,
            6255, 495);
    lblNotice3 = AddText(this, "lblNotice3", QString(), 480, 3120, 6255, 735);
    lblNotice4 = AddText(this, "lblNotice4", QString(), 480, 3960, 6255, 495);
    AddText(this, "lblHint",
            QStringLiteral("For a listing of changes to the program, please see Revision "
                           "History under HELP in the main Zenolith window.  Please review the "
                           "many other categories under HELP, such as Hints and Shortcut Keys."),
            480, 4560, 6255, 975);

    cmdOK = new QPushButton(QStringLiteral("Continue"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(2760, 5760, 1695, 495));
    cmdOK->setDefault(true);
    // While it is hidden, Enter does nothing here either, as keyPressEvent asks whether the button
    // is visible.
    cmdOK->hide();
    connect(cmdOK, &QPushButton::clicked, this, &TITLE::cmdOK_Click);
}

void TITLE::Form_Load() {
    CentreWindowOn(this, nullptr);
    show();
    // Paints the window at once, without waiting for the event loop, so it is seen even if the
    // start-up goes straight on with other work.
    repaint();
    lblVersion->setText(QStringLiteral("Version 1.34"));
    lblNotice3->setText(
        QStringLiteral("The interpretations are offered for study and reflection; they are not a "
                       "substitute for professional advice."));
    lblNotice4->setText(
        QStringLiteral("Your names files, options and settings are kept in the program folder."));
}

void TITLE::ShowContinue() {
    // Shown before it is given the focus, since a hidden widget cannot hold it.
    cmdOK->show();
    cmdOK->setFocus();
}

void TITLE::cmdOK_Click() {
    // close() leads to closeEvent, which sets the flag again; the second assignment changes
    // nothing.
    c.shell.NoticeDismissed = 1;
    close();
}

void TITLE::closeEvent(QCloseEvent* event) {
    // Closed by its frame: the start-up goes on as after Continue.
    c.shell.NoticeDismissed = 1;
    event->accept();
}

void TITLE::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not press its default button on Enter as a QDialog does, so that is
    // done here for both Enter keys. click() sends the same signal as the mouse, and so ends in
    // cmdOK_Click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdOK->isVisible()) {
        cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zen
