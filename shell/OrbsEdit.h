#pragma once
// The orb-file editor "Edit: <file>": the orb file that OrbFilePath names when
// the editor opens, as plain text. Opened by the wheel window's
// "&Edit orb file". Its Save writes that file and nothing else; what reads the
// orb file again is the wheel window's business.

#include "shell/DataFileEditor.h"

namespace zen {

class OrbsEdit : public DataFileEditor {
    Q_OBJECT
public:
    // Edits the file OrbFilePath names now.
    explicit OrbsEdit(Context& c, QWidget* owner = nullptr);
};

// Shows the orb-file editor, modeless (an open one is brought forward). Null
// when the file cannot be read (after a message).
OrbsEdit* ShowOrbsEdit(Context& c, QWidget* owner = nullptr);

} // namespace zen
