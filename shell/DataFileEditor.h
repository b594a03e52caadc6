#pragma once
// The family of the data-file editors: windows that show one data file of the
// program as plain text (TextFileWindow: `txtContent`, "Save" and "Quit",
// the load and save rules, the file remembered at load). Members (LongLat,
// NameEdit, Options, OrbsEdit, P_Name) add their own steps after Save and
// Quit.

#include "context/context.h"
#include "platform/TextFileWindow.h"

namespace zen {

class DataFileEditor : public TextFileWindow {
    Q_OBJECT
public:
    Context& context() const { return c; }

protected:
    // `path`: the file to edit; `caption`: the window's caption.
    DataFileEditor(Context& c, const QString& objectName, const QString& path,
                   const QString& caption, QWidget* owner);

    int Message(const QString& text, int style, const QString& title) override;

    // "Edit: " followed by the file's path as it lies on disk.
    static QString PathCaption(const QString& path);
    // The label "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste." between
    // Save and Quit (the cities and names editors).
    void AddClipboardHint();

    Context& c;
};

// The open editor of type T on context `c`, or null.
template <class T>
T* FindOpenEditor(Context& c) {
    return FindOpenTextFileWindow<T>(c.windows);
}

// Shows the editor of type T: an open one is brought forward without loading
// its file again; otherwise a new one, owned by `owner`, loads its file and is
// shown. Null when the file could not be loaded (a message has been shown).
template <class T>
T* ShowEditor(Context& c, QWidget* owner) {
    return ShowTextFileWindow<T>(c.windows, [&c, owner] { return new T(c, owner); });
}

} // namespace zen
