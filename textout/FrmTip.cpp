/*
 * Builds the tip window, steps through the loaded tips and sees to it that one window at a time is
 * in use. ShowTipWindow either brings the loaded window forward or creates one, lets Form_Load
 * read the tips and then shows it. The buttons move the position in the shared tip state and
 * redraw the label from it. Closing clears the loaded flag before Qt deletes the window, and the
 * search for an open window relies on that flag.
 */
#include "textout/FrmTip.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zen {

namespace {

// The small picture of the picture box: a light bulb, 32 x 32 pixels.
QPixmap BulbPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 0), 1.5));
    p.setBrush(QColor(255, 255, 128));
    // The glass reaches from y 2 to 20, so the socket starts at 20 and, being 7 high, ends at 27,
    // where the foot begins.
    p.drawEllipse(QRectF(7, 2, 18, 18));
    p.setBrush(QColor(192, 192, 192));
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawRect(QRectF(12, 20, 8, 7));
    p.drawLine(QPointF(12, 22.5), QPointF(20, 22.5));
    p.drawLine(QPointF(12, 25), QPointF(20, 25));
    p.setBrush(QColor(96, 96, 96));
    p.drawRect(QRectF(14, 27, 4, 2));
    return pm;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // A label does not paint its own background by default; without this the white set in the
    // palette would not show.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

// The buttons share one column and differ only in their top. The positions are in twips: 4440 +
// 1215 = 5655, which leaves 195 to the right edge of the window.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(TwipsRect(4440, top, 1215, 375));
    b->setAutoDefault(true); // Enter presses the button that has the focus
    return b;
}

} // namespace

frmTip::frmTip(Context& ctx, QWidget* owner) : QWidget(owner, FixedWindowFlags(Qt::Tool)), c(ctx) {
    // Registering here is what lets ShowTipWindow find this window again.
    c.windows.Add(this);
    setObjectName(QStringLiteral("frmTip"));
    // Closing destroys the object, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setFixedSize(Twips(5850), Twips(5310));
    PlaceWindowAt(this, TwipsRect(3660, 360, 5850, 5310));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture1 = WhiteLabel(this, "Picture1", QString());
    Picture1->setGeometry(TwipsRect(120, 120, 4095, 4755));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setPixmap(BulbPicture());
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setMargin(2);

    // The picture is the parent of this label and of the tip text, so their positions count from
    // its corner and they lie on top of it.
    Label1 = WhiteLabel(Picture1, "Label1", QStringLiteral("Did you know..."));
    Label1->setGeometry(TwipsRect(540, 180, 2655, 255));

    lblTipText = WhiteLabel(Picture1, "lblTipText", QString());
    lblTipText->setGeometry(TwipsRect(180, 840, 3615, 3675));
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setWordWrap(true);

    cmdOK = Button(this, "cmdOK", QStringLiteral("OK"), 120);
    cmdOK->setDefault(true);
    cmdNextTip = Button(this, "cmdNextTip", QStringLiteral("&Next Tip of 19"), 600);
    Command1 = Button(this, "Command1", QStringLiteral("Go &Back"), 1080);

    lblLabel2 = new QLabel(QStringLiteral("Change option #42 to remove Tips at startup"), this);
    lblLabel2->setObjectName(QStringLiteral("lblLabel2"));
    lblLabel2->setGeometry(TwipsRect(120, 4980, 4095, 315));
    lblLabel2->setAlignment(Qt::AlignCenter);
    lblLabel2->setAutoFillBackground(false);
    lblLabel2->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // The pairs have to be chained in this order, each starting with the button that ended the one
    // before.
    setTabOrder(cmdOK, cmdNextTip);
    setTabOrder(cmdNextTip, Command1);
    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTip::Command1_Click);
}

// Kept apart from the constructor and run before the window is shown, so the tip or the message
// about the missing file is there from the start.
void frmTip::Form_Load() {
    const QString path = c.AppPath + QStringLiteral("\\") + QString::fromLatin1(kTipFileName);
    if (!LoadTips(path))
        lblTipText->setText(TipFileMissingText());
}

bool frmTip::LoadTips(const QString& path) {
    // The prefix is needed because the member of the same name hides the free function. On failure
    // the label is left alone and the caller decides what to show.
    if (!zen::LoadTips(tips_, path))
        return false;
    DisplayCurrentTip();
    return true;
}

void frmTip::DisplayCurrentTip() {
    QString tip;
    // With no tips loaded the label keeps its text, so the missing-file message stays when Next or
    // Back is pressed.
    if (CurrentTip(tips_, tip))
        lblTipText->setText(tip);
}

void frmTip::GoBackTip() {
    StepBackTip(tips_);
    DisplayCurrentTip();
}

void frmTip::ShowNextTip() {
    StepNextTip(tips_);
    DisplayCurrentTip();
}

void frmTip::cmdNextTip_Click() { ShowNextTip(); }

void frmTip::Command1_Click() { GoBackTip(); }

// Closing runs closeEvent and then the deletion asked for in the constructor.
void frmTip::cmdOK_Click() { close(); }

void frmTip::keyPressEvent(QKeyEvent* event) {
    // OK is the default and the cancel button.
    if (event->key() == Qt::Key_Escape) {
        cmdOK->click();
        return;
    }
    // A plain widget has no default-button handling of its own, as a dialog has, so Enter is
    // passed on here: to the button with the focus, otherwise to OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTip::closeEvent(QCloseEvent* event) {
    // Qt deletes the window later, not at once. Until then it can still be found in the window
    // list, and the cleared flag keeps ShowTipWindow from reviving it.
    loaded_ = false;
    QWidget::closeEvent(event);
}

frmTip* ShowTipWindow(Context& c, QWidget* owner) {
    // Windows that are already closing are passed over, so a new one is made even if the old one
    // still exists.
    if (auto* open = c.windows.Find<frmTip>([](frmTip* t) { return t->IsLoaded(); })) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* tip = new frmTip(c, owner);
    tip->Form_Load();
    // A window shown comes to the front with the focus, also over the names
    // list that the start-up has just given the focus.
    tip->show();
    tip->raise();
    tip->activateWindow();
    return tip;
}

} // namespace zen
