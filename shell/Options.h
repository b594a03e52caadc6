#pragma once
// The options editor "Edit: OPTIONS.OPT": the options table's file as plain
// text. Its Save also reads the options table again (options past the file's
// last line keep their values) and sets CaptionPrefix anew, so every later
// computation, listing and drawing uses the saved values. "Restore Default
// Settings" copies OPTIONS.MST over OPTIONS.OPT and shows the restored file;
// the table in memory changes only with a Save or at the next start.

#include "shell/DataFileEditor.h"

namespace zen {

class Options : public DataFileEditor {
    Q_OBJECT
public:
    explicit Options(Context& c, QWidget* owner = nullptr);

    void cmdRestoreDefault_Click();

protected:
    void SaveAlso() override;

private:
    QPushButton* cmdRestoreDefault;
};

// "&Option Settings" of the main window: when OPTIONS.OPT cannot be opened,
// the message "File Not Found" (title "Warning!") and no editor; otherwise
// shows the options editor (an open one is brought forward). Null when not
// shown.
Options* ShowOptions(Context& c, QWidget* owner = nullptr);

} // namespace zen
