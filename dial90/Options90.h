#pragma once
// The planet-list editor "Edit: OPTIONS_90.OPT": the dial's planet list as
// plain text. Save writes the list back and reads it again into the list in
// use (the dial takes it when it is next computed); a text of fewer than 27
// entries is refused, since the dial needs one entry for each of its
// symbols. "Restore Default Settings" copies OPTIONS_90.MST over
// OPTIONS_90.OPT and shows the restored file; the list in use changes only
// with a Save or at the next start.

#include "context/context.h"
#include "platform/TextFileWindow.h"

namespace zen {

class options_90 : public TextFileWindow {
    Q_OBJECT
public:
    explicit options_90(Context& c, QWidget* owner = nullptr);

    void cmdRestoreDefault_Click();

protected:
    int Message(const QString& text, int style, const QString& title) override;
    bool SaveAllowed(const QString& text) override;
    void SaveAlso() override;

private:
    Context& c;
    QPushButton* cmdRestoreDefault;
};

// "Planetary Option Settings" of the main window: when OPTIONS_90.OPT cannot
// be opened, the message "File Not Found" (title "Warning!") and no editor;
// otherwise shows the planet-list editor, modeless (an open one is brought
// forward). Null when not shown.
options_90* ShowOptions90(Context& c, QWidget* owner = nullptr);

} // namespace zen
