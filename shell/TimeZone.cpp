/*
 * Shows the zones of TZ.DAT in a small tool window and copies the chosen one into an entry window.
 * The load runs once per window and fills both zones_ and the list. A mouse click, a keyboard move
 * or SelectZone then looks the row's text up in zones_ and passes the result on. The install
 * function puts two hooks into the context that create, place, show and delete a single window,
 * which they track by a pointer that clears itself when the window goes.
 */
#include "shell/TimeZone.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "shell/EntryWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace zen {

TimeZone::TimeZone(Context& ctx, QWidget* parent)
    : QWidget(parent, FixedWindowFlags(Qt::Tool)), c(ctx) {
    setObjectName(QStringLiteral("TimeZone"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Time Zones"));
    setFixedSize(Twips(5610), Twips(4185));
    PlaceWindowAt(this, TwipsRect(3960, 345, 5610, 4185));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    lstTimeZones = new QListWidget(this);
    lstTimeZones->setObjectName(QStringLiteral("lstTimeZones"));
    lstTimeZones->setGeometry(TwipsRect(120, 120, 5370, 3135));
    // Courier New 9, regular: nothing of the window's bold sans font. Whole
    // pixel advances, so that a line of 48 characters fits the list's width.
    QFont listFont = DesignFont(QStringLiteral("COURIER NEW"), 9);
    listFont.setHintingPreference(QFont::PreferFullHinting);
    lstTimeZones->setFont(listFont);
    lstTimeZones->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTimeZones->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Quit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(2198, 3375, 1215, 495));
    // In a plain QWidget this flag alone does not make Enter press the button; keyPressEvent does
    // that.
    Command1->setDefault(true);

    setTabOrder(lstTimeZones, Command1);
    connect(lstTimeZones, &QListWidget::itemClicked, this, &TimeZone::lstTimeZones_Click);
    connect(Command1, &QPushButton::clicked, this, &TimeZone::Command1_Click);
}

void TimeZone::Load() {
    if (loaded_)
        return;
    // Set before the read, so a call that comes while Form_Load's message is up returns at once. A
    // failed read is not tried again by this window.
    loaded_ = true;
    Form_Load();
}

void TimeZone::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

void TimeZone::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, else the default button "Quit".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TimeZone::eventFilter(QObject* watched, QEvent* event) {
    // sendEvent below comes through this filter again. forwardingKey_ lets that second pass go on
    // to the list; without it the filter would call itself without end.
    if (watched == lstTimeZones && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // A row chosen with the keyboard counts as a click on it.
        const int before = lstTimeZones->currentRow();
        forwardingKey_ = true;
        QCoreApplication::sendEvent(lstTimeZones, event);
        forwardingKey_ = false;
        // Down from row 2 to row 3 counts as a click; Up on row 0 changes nothing and writes
        // nothing.
        if (lstTimeZones->currentRow() != before && lstTimeZones->currentRow() >= 0)
            lstTimeZones_Click();
        // The list has already had the key, so it must not get it a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TimeZone::Form_Load() {
    // Both are emptied first, so after a failed read no row is left to click.
    zones_ = TimeZoneList();
    lstTimeZones->clear();
    QStringList lines;
    if (!ReadTextLines(c.AppFile(QStringLiteral("\\TZ.DAT")), lines)) {
        c.MsgBox(QStringLiteral("Cannot read the file TZ.DAT in the ") +
                     QDir::toNativeSeparators(c.AppPath) + QStringLiteral(" directory."),
                 Prompt::Critical, QStringLiteral("Error!"));
        return;
    }
    zones_ = ReadTimeZones(lines);
    // Filled with its painting held back and painted once at the end.
    lstTimeZones->setUpdatesEnabled(false);
    // The rows are sorted but zones_ keeps file order, so a row number is no index into zones_;
    // the click looks the zone up by its text.
    lstTimeZones->addItems(SortedTimeZoneLines(zones_.lines));
    lstTimeZones->setUpdatesEnabled(true);
    lstTimeZones->viewport()->update();
    if (zones_.corrupt)
        Corrupt();
}

void TimeZone::SelectZone(int row) {
    // setCurrentRow emits no itemClicked, so the handler is called by hand. A row out of range
    // leaves no current item and the handler returns.
    lstTimeZones->setCurrentRow(row);
    lstTimeZones_Click();
}

void TimeZone::lstTimeZones_Click() {
    const QListWidgetItem* item = lstTimeZones->currentItem();
    if (!item)
        return;
    // Read at each click, so a list left open serves whichever entry window asked last.
    const int target = c.shell.TimeZoneTarget;
    const std::optional<ZoneChoice> choice = ChooseTimeZone(zones_, item->text(), target);
    if (!choice) {
        Corrupt();
        return;
    }
    auto* entry = dynamic_cast<EntryWindow*>(target == 0 ? c.natalEntry : c.diurnalEntry);
    if (!entry)
        return;
    entry->SelectOption(choice->option);
    entry->SetText(choice->zoneBox, choice->zoneText);
}

void TimeZone::Command1_Click() { close(); }

void TimeZone::Corrupt() {
    c.MsgBox(QStringLiteral("The file TZ.DAT is corrupt."), Prompt::Critical,
             QStringLiteral("Error!"));
}

void InstallTimeZoneWindow(Context& c, QWidget* owner) {
    // Both hooks share this one pointer. It turns null when a closed window deletes itself, and
    // the next call then builds a new window.
    auto window = std::make_shared<QPointer<TimeZone>>();
    c.showTimeZoneWindow = [&c, owner, window](int x, bool rightAligned) {
        if (!*window) {
            *window = new TimeZone(c, owner);
            (*window)->Load();
        }
        TimeZone* w = *window;
        // Moves the window sideways only. With rightAligned, x is the right edge: x 800 and a
        // frame 380 wide put the left edge at 420.
        auto place = [&] {
            const QRect frame = w->frameGeometry();
            PlaceWindow(w, QPoint(rightAligned ? x - frame.width() : x, frame.y()));
        };
        place();
        w->show();
        place(); // the frame of a window shown for the first time may have grown
    };
    // With no window open the pointer is null and delete does nothing.
    c.unloadTimeZoneWindow = [window] { delete window->data(); };
}

} // namespace zen
