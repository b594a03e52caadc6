/*
 * Builds the fixed-size list window and handles its loading, keyboard and row selection, while
 * derived classes supply the content and the button actions. The first show runs Load, which calls
 * Form_Load once. A row selected from code or with the keyboard ends in ListClick; mouse clicks
 * are left to the derived class to connect.
 */
#include "shell/ListWindow.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "shell/EntryWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace zen {

ListWindow::ListWindow(Context& ctx, QWidget* parent, const QString& name, const QString& caption,
                       int left, const QString& switchCaption, const QString& labelName,
                       const QString& listName, QListView* view)
    : QWidget(parent, FixedWindowFlags(Qt::Tool)), c(ctx), list(view) {
    setObjectName(name);
    // Closing deletes the window later, from the event loop, so opening it again means a new
    // object that loads its file anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(Twips(2385), Twips(6795));
    PlaceWindowAt(this, TwipsRect(left, 345, 2385, 6795));

    auto button = [this](const char* objectName, const QString& caption, int top, int height) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setGeometry(TwipsRect(120, top, 2175, height));
        b->setFont(DesignFont(true));
        return b;
    };
    Command1 = button("Command1", switchCaption, 120, 375);

    fileLabel = new QLabel(this);
    fileLabel->setObjectName(labelName);
    fileLabel->setGeometry(TwipsRect(120, 600, 2175, 375));
    fileLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fileLabel->setFont(DesignFont(true));

    list->setParent(this);
    list->setObjectName(listName);
    list->setGeometry(TwipsRect(120, 980, 2175, 4545));
    list->setFont(DesignFont(false));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of text in the list's font: the rows are laid out
    // without measuring each item, which a list of 100,000 names needs.
    list->setUniformItemSizes(true);
    list->installEventFilter(this);

    cmdNewFileList = button("cmdNewFileList", QStringLiteral("Change List"), 5700, 275);
    cmdEditList = button("cmdEditList", QStringLiteral("Edit this List"), 6060, 275);

    setTabOrder(Command1, list);
    setTabOrder(list, cmdNewFileList);
    setTabOrder(cmdNewFileList, cmdEditList);

    connect(cmdNewFileList, &QPushButton::clicked, this, &ListWindow::cmdNewFileList_Click);
    connect(cmdEditList, &QPushButton::clicked, this, &ListWindow::cmdEditList_Click);
    connect(Command1, &QPushButton::clicked, this, &ListWindow::Command1_Click);
}

void ListWindow::Load() {
    if (loaded_)
        return;
    // Set before the call, so that a show event arriving during Form_Load, for instance behind a
    // message box, does not start a second load.
    loaded_ = true;
    Form_Load();
}

// With 5 rows, 0 to 4 are accepted. ListClick runs even when the row is already the current one.
void ListWindow::SelectRow(int row) {
    if (row < 0 || row >= list->model()->rowCount())
        return;
    list->setCurrentIndex(list->model()->index(row, 0));
    ListClick();
}

bool ListWindow::OpenListFile(const QString& path, QStringList& lines) {
    // Cleared first, so an empty path does not leave the lines of an earlier file behind.
    lines.clear();
    return !path.isEmpty() && ReadTextLines(ResolvePath(path), lines);
}

void ListWindow::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // A row chosen with the keyboard counts as a click on it.
        const int before = list->currentIndex().row();
        // sendEvent passes through this same filter again; the flag lets that second pass reach
        // the list instead of recursing without end. Handling the key here makes it possible to
        // compare the row before and after it.
        forwardingKey_ = true;
        QCoreApplication::sendEvent(list, event);
        forwardingKey_ = false;
        const int now = list->currentIndex().row();
        if (now != before && now >= 0)
            ListClick();
        // The list has already had the key; returning false would deliver it a second time and
        // move two rows.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, else the default button "Change List".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            cmdNewFileList->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zen
