#pragma once
// The editor of the personal header lines "Edit: PERSONAL.NAM": free text,
// every line of which (blank ones too) is a header line of the printed
// reports, wheels and dials. Grey, with a sunken frame round its text box.

#include "shell/DataFileEditor.h"

namespace zen {

class P_Name : public DataFileEditor {
    Q_OBJECT
public:
    explicit P_Name(Context& c, QWidget* owner = nullptr);

    // Draws the sunken frame round txtContent.
    void Form_Paint();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "H&eader" of the main window: when PERSONAL.NAM cannot be opened, the
// message "PERSONAL.NAM file Not Found" (title "Warning!") and no editor;
// otherwise shows the editor (an open one is brought forward). Null when not
// shown.
P_Name* ShowP_Name(Context& c, QWidget* owner = nullptr);

} // namespace zen
