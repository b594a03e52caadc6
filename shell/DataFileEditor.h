#pragma once
// The family of the data-file editors: a modeless window that shows one data
// file of the program as plain text in `txtContent`, with "Save" (`btnSave`)
// and "Quit" (`btnQuit`) below it. The editor remembers the file it loaded
// and always saves to that file, even when the program's current-file cell has
// since been pointed elsewhere. Members (LongLat, NameEdit, Options, OrbsEdit,
// P_Name) add their own steps after Save and Quit.
//
// An editor deletes itself when closed. Unsaved changes are lost on Quit or
// close without a question.

#include "context/context.h"

#include <QApplication>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zen {

class DataFileEditor : public QWidget {
    Q_OBJECT
public:
    Context& context() const { return c; }
    // The file this editor loaded and saves to.
    QString FilePath() const { return path_; }
    // True once the window has been closed (it is then about to be deleted).
    bool IsClosed() const { return closed_; }

    // The load rule, then the caption. False, after a message, when the file
    // cannot be read.
    bool Form_Load();
    // The save rule, then the member's own step. A failed save shows a message
    // and leaves both the file and the text as they were.
    void btnSave_Click();
    // Closes the editor without saving, then the member's own step.
    void btnQuit_Click();

    // The text box's content with CR LF line breaks.
    QString Text() const;
    // Puts a text (CR LF or LF line breaks) into the text box.
    void SetText(const QString& text);

protected:
    // `path`: the file to edit; `caption`: the window's caption.
    DataFileEditor(Context& c, const QString& objectName, const QString& path,
                   const QString& caption, QWidget* owner);

    // A member's check of the text before Save writes it; false (after the
    // member's message) leaves the file and the text as they are.
    virtual bool SaveAllowed(const QString& /*text*/) { return true; }
    // Steps of a member after a successful Save and after Quit.
    virtual void SaveAlso() {}
    virtual void QuitAlso() {}

    // "Edit: " followed by the file's path as it lies on disk.
    static QString PathCaption(const QString& path);
    // The label "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste." between
    // Save and Quit (the cities and names editors).
    void AddClipboardHint();

    // Whether Form_Load shows the hourglass while it reads.
    bool hourglassOnLoad_ = false;

    void closeEvent(QCloseEvent* event) override;

    Context& c;
    QPlainTextEdit* txtContent;
    QPushButton *btnSave, *btnQuit;

private:
    QString path_;
    QString caption_;
    bool closed_ = false;
};

// The open editor of type T on context `c`, or null.
template <class T>
T* FindOpenEditor(Context& c) {
    return c.windows.template Find<T>([](T* e) { return !e->IsClosed(); });
}

// Shows the editor of type T: an open one is brought forward without loading
// its file again; otherwise a new one, owned by `owner`, loads its file and is
// shown. Null when the file could not be loaded (a message has been shown).
template <class T>
T* ShowEditor(Context& c, QWidget* owner) {
    T* e = FindOpenEditor<T>(c);
    if (!e) {
        e = new T(c, owner);
        if (!e->Form_Load()) {
            delete e;
            return nullptr;
        }
    }
    e->show();
    e->raise();
    e->activateWindow();
    return e;
}

} // namespace zen
