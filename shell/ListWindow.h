#pragma once
// What the names list and the cities list share: a tool window between the
// two entry windows with a button on top that switches to the other list, the
// list file's name, the list, "Change List" (the default button) and "Edit
// this List". It loads at the first show, Enter presses the focused button or
// else "Change List", and a row chosen with the keyboard counts as a click on
// it. The window is unloaded when closed (it deletes itself).

#include "context/context.h"

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace zen {

class ListWindow : public QWidget {
    Q_OBJECT
public:
    // Runs the window's load once; the first show does so too.
    void Load();

    virtual void cmdNewFileList_Click() = 0;
    virtual void cmdEditList_Click() = 0;
    virtual void Command1_Click() = 0;

protected:
    // name, caption: the window's objectName and title; left: its left edge
    // in twips; switchCaption: Command1's caption; labelName, listName: the
    // file label's and the list's objectNames; view: the list (a QListWidget,
    // or a view of a model of its own), which the window takes over.
    ListWindow(Context& c, QWidget* parent, const QString& name, const QString& caption, int left,
               const QString& switchCaption, const QString& labelName, const QString& listName,
               QListView* view);

    virtual void Form_Load() = 0;
    // The list's click handler.
    virtual void ListClick() = 0;
    // Selects a row of the list from code, which counts as a click on it; a
    // row outside the list does nothing.
    void SelectRow(int row);
    // Opens `path` for reading into `lines`; false when it cannot be.
    static bool OpenListFile(const QString& path, QStringList& lines);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Context& c;
    QPushButton *Command1, *cmdNewFileList, *cmdEditList;
    QLabel* fileLabel;
    QListView* list;

private:
    bool loaded_ = false;
    bool forwardingKey_ = false;
};

} // namespace zen
