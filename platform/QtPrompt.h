#pragma once
// The prompt service on the screen: message boxes and input boxes, their
// buttons, icon and default button chosen by the style code.

#include "platform/prompt.h"

class QWidget;

namespace zen {

class QtPrompt : public Prompt {
public:
    // The boxes are centred on the active window (the main window when none is)
    // and come up in front of it.
    int MsgBox(const QString& text, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
};

} // namespace zen
