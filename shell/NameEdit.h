#pragma once
// The names-file editor "Edit: <file>": the current names file as plain text.
// Opened by the names window's "Edit this List". Its Save also lets the next
// load of the names list select the locked name again; its Quit closes the
// names window and shows a fresh one, which reads the file again.

#include "shell/DataFileEditor.h"

namespace zen {

class NameEdit : public DataFileEditor {
    Q_OBJECT
public:
    // Edits the file NamesFilePath names now.
    explicit NameEdit(Context& c, QWidget* owner = nullptr);

protected:
    void SaveAlso() override;
    void QuitAlso() override;
};

// Shows the names-file editor (an open one is brought forward). Null when the
// file cannot be read (after a message).
NameEdit* ShowNameEdit(Context& c, QWidget* owner = nullptr);

} // namespace zen
