/*
 * Asks for a transit date in three digit fields and stores it through SetTransitDayFromFields. The
 * constructor builds the fields and fills them from the current transit day; the event filter then
 * sends their focus and key events to the GotFocus and KeyPress methods. OK checks the date in two
 * stages and closes the dialog only when both pass.
 */
#include "textout/NewDate.h"

#include "chart/basic.h"
#include "platform/GuiSetup.h"
#include "platform/SunkenFrame.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/transitinterp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace zen {

namespace {

QFont SansBold() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

} // namespace

// Naming the title bar hints one by one leaves out the others, such as the minimize and maximize
// buttons.
NewDate::NewDate(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      c(ctx) {
    setObjectName(QStringLiteral("NewDate"));
    setWindowTitle(QStringLiteral("New Transit Date"));
    setModal(true);
    setFixedSize(Twips(2520), Twips(2175));
    setFont(SansBold());

    // Each row pairs the addresses of a label and a field member with its texts and its top in
    // twips, so one loop can create them and fill in the members.
    const struct {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** field;
        const char* fieldName;
        int top;
    } rows[] = {{&lblMonth, "lblMonth", "Transit Month", &txtMonth, "txtMonth", 240},
                {&lblDay, "lblDay", "Transit Day", &txtDay, "txtDay", 600},
                {&lblYear, "lblYear", "Transit Year", &txtYear, "txtYear", 960}};
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromLatin1(r.caption), this);
        label->setObjectName(QString::fromLatin1(r.labelName));
        label->setGeometry(TwipsRect(120, r.top, 1335, 255));
        label->setAttribute(Qt::WA_TranslucentBackground);
        *r.label = label;
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(r.fieldName));
        field->setGeometry(TwipsRect(1680, r.top, 612, 288));
        // Pasted text is held to digits as typed keys are.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
        // The dialog watches the field from outside, which saves a QLineEdit subclass for the
        // focus and key rules.
        field->installEventFilter(this);
        *r.field = field;
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(720, 1440, 1095, 495));
    // As the default button it is clicked by Enter in a field, which works because RefuseNonDigit
    // lets Enter through.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &NewDate::cmdOK_Click);

    PlaceWindow(this, QPoint(Twips(3210), Twips(2985)));
    // Must come after the fields are created, since it writes into them.
    Form_Load();
}

// TransitDayDate fills its arguments in the order year, month, day, while SetTransitDayFromFields
// takes month, day, year. All three have the same type, so a swap would compile unnoticed.
void NewDate::Form_Load() {
    int year = 0, month = 0, day = 0;
    TransitDayDate(c, year, month, day);
    txtMonth->setText(CStr(month));
    txtDay->setText(CStr(day));
    txtYear->setText(CStr(year));
}

void NewDate::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    for (QLabel* label : {lblMonth, lblDay, lblYear})
        DrawSunkenFrame(p, *label);
}

namespace {

// Typing replaces the whole text (after the mouse press has placed the cursor).
void SelectAllOnFocus(QLineEdit* field) {
    // A delay of zero runs the selection once the current event is done. The field is also the
    // timer's context, so nothing is called if it is destroyed first.
    QTimer::singleShot(0, field, [field] { field->selectAll(); });
}

// Character keys pass only as digits and Backspace; keys that type nothing
// (arrows, Tab, Enter for OK) keep their work. True when the key is eaten.
bool RefuseNonDigit(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.size() != 1)
        return false;
    const QChar ch = text[0];
    // Codes below 32 and 127 count as commands, not typing, so Backspace (8), Tab (9), Ctrl+V (22)
    // and Delete (127) pass. A "7" is typing but a digit and passes too; an "a" is eaten.
    const bool typing = ch.unicode() >= 32 && ch.unicode() != 127;
    return typing && !(ch >= u'0' && ch <= u'9');
}

} // namespace

void NewDate::txtMonth_GotFocus() { SelectAllOnFocus(txtMonth); }
void NewDate::txtDay_GotFocus() { SelectAllOnFocus(txtDay); }
void NewDate::txtYear_GotFocus() { SelectAllOnFocus(txtYear); }
bool NewDate::txtMonth_KeyPress(const QKeyEvent& key) { return RefuseNonDigit(key); }
bool NewDate::txtDay_KeyPress(const QKeyEvent& key) { return RefuseNonDigit(key); }
bool NewDate::txtYear_KeyPress(const QKeyEvent& key) { return RefuseNonDigit(key); }

// Focus events go on to the base class, so the field still handles them. For a key press the
// KeyPress result is returned, and true keeps the key from the field.
bool NewDate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtMonth)
            txtMonth_GotFocus();
        else if (watched == txtDay)
            txtDay_GotFocus();
        else if (watched == txtYear)
            txtYear_GotFocus();
    } else if (event->type() == QEvent::KeyPress) {
        // Only a key press is a key event.
        const auto& k = static_cast<const QKeyEvent&>(*event);
        if (watched == txtMonth)
            return txtMonth_KeyPress(k);
        if (watched == txtDay)
            return txtDay_KeyPress(k);
        if (watched == txtYear)
            return txtYear_KeyPress(k);
    }
    return QDialog::eventFilter(watched, event);
}

void NewDate::cmdOK_Click() {
    const QString month = txtMonth->text(), day = txtDay->text(), year = txtYear->text();
    // The range test needs three filled fields. With an empty day it is skipped, and the second
    // check below reports the missing entry instead of a bad year.
    const bool complete = !Trim(month).isEmpty() && !Trim(day).isEmpty() && !Trim(year).isEmpty();
    // A year the entry windows would refuse (one the ephemeris has no day
    // for, or a slip such as 20266): the message, the dialog stays open and
    // the day to list stays as it was.
    if (complete && !TransitDateInEntryRange(c, month, day, year)) {
        c.MsgBox(TransitYearRefusal(), Prompt::Information, QStringLiteral("Warning!"));
        txtYear->setFocus();
        txtYear->selectAll();
        return;
    }
    // This call both tests the fields and stores the day, so it has to come after the range test.
    if (!SetTransitDayFromFields(c, month, day, year)) {
        c.MsgBox(QStringLiteral("Please enter the transit month, day and year."),
                 Prompt::Information, QStringLiteral("New Transit Date"));
        // The first empty field in reading order gets the focus, and the loop stops there.
        for (QLineEdit* field : {txtMonth, txtDay, txtYear})
            if (field->text().trimmed().isEmpty()) {
                field->setFocus();
                break;
            }
        return;
    }
    accept();
}

} // namespace zen
