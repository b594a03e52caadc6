/*
 * Gives the data-entry windows their common ground: making controls at twip positions, reaching
 * them by name, and filling in a moment and place from the clock, the options or the atlas. The
 * first show runs Form_Load once. Text boxes and labels send their events through eventFilter,
 * which moves the focus on arrow keys, turns away unwanted characters and makes labels clickable.
 * Values set by code go through SetText, SelectOption and SetCheck, so that the same handlers run
 * as when the user makes the change.
 */
#include "shell/EntryWindow.h"

#include "chart/basic.h"
#include "chart/optionnumbers.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "shell/atlas.h"
#include "shell/entryfields.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zen {

QFont DesignFont(bool bold, bool italic) {
    return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, bold, italic);
}

namespace {

// Keys that never reach a text box's character handling: focus moves, the
// default button and editing keys that type no character.
bool PassesFilter(const QKeyEvent* k) {
    // Return, Tab and Delete carry a control character as their text, so they have to be named
    // here; other keys pass only when their text is empty. Backspace has a text too and is not
    // listed, so KeyAdmitted decides on it.
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return true;
    default: return k->text().isEmpty();
    }
}

} // namespace

EntryWindow::EntryWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, FixedWindowFlags(Qt::Tool)), c(ctx) {
    setFont(DesignFont(true));
}

// Gives a text box's contents or a check box's caption; an unknown name gives an empty string.
// findChild also searches inside the frames.
QString EntryWindow::Text(const QString& control) {
    if (auto* box = findChild<QLineEdit*>(control))
        return box->text();
    if (auto* check = findChild<QCheckBox*>(control))
        return check->text();
    return QString();
}

// An unknown name gives false, just as an unselected control does.
bool EntryWindow::Value(const QString& control) {
    if (auto* b = findChild<QRadioButton*>(control))
        return b->isChecked();
    if (auto* check = findChild<QCheckBox*>(control))
        return check->isChecked();
    return false;
}

void EntryWindow::SetText(const QString& control, const QString& text) {
    if (auto* box = findChild<QLineEdit*>(control))
        SetText(box, text);
}

void EntryWindow::SelectOption(const QString& control) {
    if (auto* b = findChild<QRadioButton*>(control))
        SelectOption(b);
}

void EntryWindow::SetCheck(const QString& control, bool ticked) {
    if (auto* check = findChild<QCheckBox*>(control))
        SetCheck(check, ticked);
}

void EntryWindow::SetCaption(const QString& control, const QString& caption) {
    if (auto* check = findChild<QCheckBox*>(control))
        check->setText(caption);
    else if (auto* label = findChild<QLabel*>(control))
        label->setText(caption);
}

void EntryWindow::Load() {
    if (loaded_)
        return;
    // Set before Form_Load runs, so that a Load reached from inside it, for instance by a show
    // event, returns at once instead of filling the window twice.
    loaded_ = true;
    Form_Load();
}

// The text box's textChanged signal runs its change handler, and only when the
// text really changes.
void EntryWindow::SetText(QLineEdit* box, const QString& text) { box->setText(text); }

// setChecked does not emit clicked, the signal AddOption connects, so the handler is called here
// by hand. It runs even when the button was already selected.
void EntryWindow::SelectOption(QRadioButton* button) {
    button->setChecked(true);
    OptionClick(button);
}

// The check box's toggled signal runs its click handler when the state changes.
void EntryWindow::SetCheck(QCheckBox* box, bool ticked) { box->setChecked(ticked); }

void EntryWindow::PlaceWindow(int left, int top, int width, int height, const QString& caption) {
    setWindowTitle(caption);
    setFixedSize(Twips(width), Twips(height));
    PlaceWindowAt(this, TwipsRect(left, top, width, height));
}

// The event filter is installed on each box, so its text is selected on focus even if FilterKeys
// and MoveOnArrows are not called for it.
QLineEdit* EntryWindow::AddBox(const QString& name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setGeometry(TwipsRect(left, top, width, height));
    box->installEventFilter(this);
    return box;
}

QLabel* EntryWindow::AddLabel(const QString& name, const QString& caption, int left, int top,
                              int width, int height) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(left, top, width, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->installEventFilter(this);
    return label;
}

QLabel* EntryWindow::AddCommandLabel(const QString& name, const QString& caption, int left, int top,
                                     int width, int height) {
    QLabel* label = AddLabel(name, caption, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(DesignFont(false));
    // A label does not fill its background by itself; without this the grey Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    label->setPalette(pal);
    return label;
}

QGroupBox* EntryWindow::AddFrame(const QString& caption, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(caption, this);
    frame->setGeometry(TwipsRect(left, top, width, height));
    return frame;
}

// The frame is the button's parent: that makes the options of one frame exclude each other, and it
// makes left and top count from the frame's corner, not the window's.
QRadioButton* EntryWindow::AddOption(QGroupBox* frame, const QString& name, const QString& caption,
                                     int left, int top, int width, int height) {
    auto* b = new QRadioButton(caption, frame);
    b->setObjectName(name);
    b->setGeometry(TwipsRect(left, top, width, height));
    connect(b, &QRadioButton::clicked, this, [this, b] { OptionClick(b); });
    return b;
}

QCheckBox* EntryWindow::AddCheck(const QString& name, const QString& caption, int left, int top,
                                 int width, int height) {
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(name);
    check->setGeometry(TwipsRect(left, top, width, height));
    return check;
}

QPushButton* EntryWindow::AddButton(const QString& name, const QString& caption, int left, int top,
                                    int width, int height) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(left, top, width, height));
    // Outside a QDialog this is off unless set. With it, Enter on a focused button presses that
    // button; otherwise the key would go on to keyPressEvent and press the default button.
    button->setAutoDefault(true);
    return button;
}

QFrame* EntryWindow::AddLine(const QString& name, int y, int x2) {
    auto* line = new QFrame(this);
    line->setObjectName(name);
    // The line runs from the left edge up to and including the pixel at x2, hence the added 1.
    line->setGeometry(0, Twips(y), Twips(x2) + 1, 1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::white);
    line->setPalette(pal);
    // A line takes no mouse: a click on it is a click on the window's surface.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// A box without an entry here takes any character.
void EntryWindow::FilterKeys(QLineEdit* box, const QString& extra) { filters_.insert(box, extra); }

// Either target may be null: the arrow key is then swallowed and the focus stays.
void EntryWindow::MoveOnArrows(QLineEdit* box, QLineEdit* down, QLineEdit* up) {
    arrows_.insert(box, {down, up});
}

// Each row adds one label and one box, so equal indexes belong together as long as both lists come
// in with the same length. labelDrop lowers the label against its box: top 600 with a drop of 45
// puts it at 645.
void EntryWindow::AddBoxRows(std::span<const BoxRow> rows, QList<QLineEdit*>& boxes,
                             QList<QLabel*>& labels) {
    for (const BoxRow& r : rows) {
        labels << AddLabel(QString::fromLatin1(r.label), QString::fromLatin1(r.caption), 120,
                           r.top + r.labelDrop, r.labelWidth, 255);
        boxes << AddBox(QString::fromLatin1(r.box), r.left, r.top, r.width, r.height);
    }
}

// Degrees and minutes of the place take no minus, since the east/west and north/south options hold
// the direction. The year and the zone may be negative, and minute and zone may have a decimal
// part.
void EntryWindow::FilterMomentKeys(const MomentControls& m) {
    for (QLineEdit* box : {m.month, m.day, m.hour, m.longDeg, m.longMin, m.latDeg, m.latMin})
        FilterKeys(box, kDigitsOnly);
    FilterKeys(m.year, kDigitsMinus);
    FilterKeys(m.minute, kDigitsPoint);
    FilterKeys(m.zone, kDigitsMinusPoint);
}

void EntryWindow::SetMomentToNow(const MomentControls& m) {
    // Read once, so that all the fields come from the same instant.
    const QDateTime now = c.now();
    // AM is selected first in either case; in the afternoon PM then replaces it, and both click
    // handlers run.
    SelectOption(m.am);
    if (IsAfternoon(now))
        SelectOption(m.pm);
    SetText(m.month, CStr(now.date().month()));
    SetText(m.day, CStr(now.date().day()));
    SetText(m.year, CStr(now.date().year()));
    // Written as 0 to 23, so 3 in the afternoon goes in as 15; turning it into a 12-hour value is
    // left to the box's change handler.
    SetText(m.hour, CStr(now.time().hour()));
    SetText(m.minute, CStr(now.time().minute()));
    SetText(m.zone, CStrSingle(c.chart.Option(kOptionHomeZone)));
    SetText(m.longDeg, CStrSingle(c.chart.Option(kOptionHomeLongitudeDeg)));
    SetText(m.longMin, CStrSingle(c.chart.Option(kOptionHomeLongitudeMin)));
    SetText(m.latDeg, CStrSingle(c.chart.Option(kOptionHomeLatitudeDeg)));
    SetText(m.latMin, CStrSingle(c.chart.Option(kOptionHomeLatitudeMin)));
    SelectOption(c.chart.Option(kOptionHomeEast) != 0 ? m.east : m.west);
    SelectOption(c.chart.Option(kOptionHomeSouth) != 0 ? m.south : m.north);
}

void EntryWindow::FoldHourBox(QLineEdit* box, QRadioButton* pm, const QString& emptyMessage) {
    const HourFolding f = FoldHour(box->text());
    switch (f.kind) {
    case HourFolding::Empty:
        c.MsgBox(emptyMessage, Prompt::Information, QStringLiteral("Warning!"));
        break;
    case HourFolding::NoNumber:
        c.MsgBox(QStringLiteral("You are typing too fast. Please slow down."), Prompt::Information,
                 QStringLiteral("Warning!"));
        // The text stays but is selected, so the next key typed replaces it.
        box->selectAll();
        break;
    case HourFolding::Rewrite:
        // PM is selected before the text is rewritten, so a change handler started by SetText
        // already finds it set. AM is not selected here in any case. That SetText also means a
        // caller inside the box's own change handler is entered again with the folded text.
        if (f.pm)
            SelectOption(pm);
        SetText(box, f.text);
        break;
    case HourFolding::Keep: break;
    }
}

// When ResignZone gives no value the box is left as it is.
void EntryWindow::ResignZoneBox(QLineEdit* zone, bool east) {
    if (auto text = ResignZone(zone->text(), east))
        SetText(zone, *text);
}

// The zone is written in any case; a coordinate that cannot be split leaves its boxes and options
// unchanged. `first` tells that the first of the two letters was found: W selects west, N selects
// north.
void EntryWindow::FillFromAtlas(const MomentControls& m, double zone, const QString& longitudeText,
                                const QString& latitudeText) {
    SetText(m.zone, CStr(zone));
    if (auto lon = SplitAtlasCoordinate(longitudeText, u'W', u'E')) {
        SetText(m.longDeg, lon->degrees);
        SetText(m.longMin, lon->minutes);
        SelectOption(lon->first ? m.west : m.east);
    }
    if (auto lat = SplitAtlasCoordinate(latitudeText, u'N', u'S')) {
        SetText(m.latDeg, lat->degrees);
        SetText(m.latMin, lat->minutes);
        SelectOption(lat->first ? m.north : m.south);
    }
}

void EntryWindow::LookUpAtlasInto(const MomentControls& m) {
    // Set to 1 before the lookup and tested after it: the fields are filled only if the status is
    // still 1 and the answer was Yes.
    c.shell.AtlasStatus = 1;
    LookUpPlaceInAtlas(c);
    if (c.shell.AtlasAnswer != Prompt::Yes || c.shell.AtlasStatus != 1)
        return;
    // The zone is a single-precision value; its own shortest text is the one written.
    FillFromAtlas(m, Val(CStrSingle(c.shell.AtlasTimeZone)), c.shell.AtlasLongitudeText,
                  c.shell.AtlasLatitudeText);
}

// Returning true swallows the event before the control sees it. Arrow moves are tried before the
// character filter.
bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            auto arrow = arrows_.constFind(box);
            if (arrow != arrows_.cend() && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
                QLineEdit* to = k->key() == Qt::Key_Down ? arrow->first : arrow->second;
                if (to)
                    to->setFocus(Qt::OtherFocusReason);
                return true;
            }
            auto filter = filters_.constFind(box);
            // PassesFilter has to come first: it lets keys with an empty text through, so at(0) is
            // reached only when there is a character to read.
            if (filter != filters_.cend() && !PassesFilter(k) &&
                !KeyAdmitted(*filter, k->text().at(0)))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            box->selectAll();
            // A mouse click places the cursor after the focus arrives.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
    // The command-like labels are clicked by the left button released over them.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && m->button() == Qt::LeftButton &&
            label->rect().contains(m->position().toPoint()))
            LabelClick(label);
    }
    // The release goes on to the label and, if unhandled, to the window, whose childAt test finds
    // the label and so does not count it as a click on the surface.
    return false;
}

void EntryWindow::showEvent(QShowEvent* event) {
    // Comes before the base call so that the controls are filled when the window appears; later
    // shows find it loaded and keep what was typed.
    Load();
    QWidget::showEvent(event);
}

void EntryWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Form_Paint(p);
}

// Releases that a control leaves unhandled come here too; only those over no
// control (a separator line counts as surface) are the window's own.
void EntryWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint()))
        Form_MouseUp(event->button());
    QWidget::mouseReleaseEvent(event);
}

void EntryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A text box leaves Enter unhandled, so it arrives here. Without a default button the key
        // goes on to QWidget.
        if (QPushButton* button = DefaultButton()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace zen
