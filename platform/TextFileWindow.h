#pragma once
// A modeless window that shows one text file of the program as plain text in
// `txtContent`, with "Save" (`btnSave`) and "Quit" (`btnQuit`) below it: the
// file is loaded by the editor load rule and saved by the editor save rule
// (LoadEditorText, SaveEditorText). The window remembers the file it loaded
// and always saves to that file. A window made from it adds its own steps
// after Save and Quit, and its own check before Save.
//
// The window deletes itself when closed. Unsaved changes are lost on Quit or
// close without a question.

#include "platform/WindowRegistry.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zen {

class TextFileWindow : public QWidget {
    Q_OBJECT
public:
    // The file this window loaded and saves to.
    QString FilePath() const { return path_; }
    // True once the window has been closed (it is then about to be deleted).
    bool IsClosed() const { return closed_; }

    // The load rule, then the caption. False, after a message, when the file
    // cannot be read.
    bool Form_Load();
    // The save rule, then the window's own step. A failed save shows a message
    // and leaves both the file and the text as they were.
    void btnSave_Click();
    // Closes the window without saving, then the window's own step.
    void btnQuit_Click();

    // The text box's content with CR LF line breaks.
    QString Text() const;
    // Puts a text (CR LF or LF line breaks) into the text box.
    void SetText(const QString& text);

protected:
    // Enters the window into `windows`. `path`: the file to edit; `caption`:
    // the window's caption once the file is loaded.
    TextFileWindow(WindowRegistry& windows, const QString& objectName, const QString& path,
                   const QString& caption, QWidget* owner);

    // A message box (Prompt's styles and results).
    virtual int Message(const QString& text, int style, const QString& title) = 0;
    // The window's check of the text before Save writes it; false (after the
    // window's message) leaves the file and the text as they are.
    virtual bool SaveAllowed(const QString& /*text*/) { return true; }
    // Steps of the window after a successful Save and after Quit.
    virtual void SaveAlso() {}
    virtual void QuitAlso() {}

    // The face of the buttons: "MS Sans Serif" 8.25, bold.
    static QFont ButtonFont();

    // Whether Form_Load shows the hourglass while it reads.
    bool hourglassOnLoad_ = false;

    void closeEvent(QCloseEvent* event) override;

    QPlainTextEdit* txtContent;
    QPushButton *btnSave, *btnQuit;

private:
    QString path_;
    QString caption_;
    bool closed_ = false;
};

// The open window of type T in `windows`, or null.
template <class T>
T* FindOpenTextFileWindow(const WindowRegistry& windows) {
    return windows.template Find<T>([](T* e) { return !e->IsClosed(); });
}

// Shows the window of type T: an open one is brought forward without loading
// its file again; otherwise `make()` gives a new one, which loads its file and
// is shown. Null when the file could not be loaded (a message has been shown).
template <class T, class Make>
T* ShowTextFileWindow(const WindowRegistry& windows, Make make) {
    T* e = FindOpenTextFileWindow<T>(windows);
    if (!e) {
        e = make();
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
