#pragma once
// The prompt service on the screen: message boxes and input boxes, their
// buttons, icon and default button chosen by the style code.

#include "platform/prompt.h"

class QWidget;

namespace zen {

class QtPrompt : public Prompt {
public:
    // Starts following which window the user works in (the boxes' owner).
    QtPrompt();
    // A box is centred on the window last clicked or typed in (the main
    // window before any), kept off the main menu bar, and comes up in front.
    int MsgBox(const QString& text, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
};

} // namespace zen
