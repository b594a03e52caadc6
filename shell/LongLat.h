#pragma once
// The cities-file editor "Edit: <file>": the current cities file as plain
// text. Opened by the cities window's "Edit this List"; its Quit closes the
// cities window and shows a fresh one, which reads the file again.

#include "shell/DataFileEditor.h"

namespace zen {

class LongLat : public DataFileEditor {
    Q_OBJECT
public:
    // Edits the file CitiesFilePath names now.
    explicit LongLat(Context& c, QWidget* owner = nullptr);

protected:
    void QuitAlso() override;
};

// Shows the cities-file editor (an open one is brought forward). Null when
// the file cannot be read (after a message).
LongLat* ShowLongLat(Context& c, QWidget* owner = nullptr);

} // namespace zen
