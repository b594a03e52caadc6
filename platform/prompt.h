#pragma once
// The prompt service every window and routine reports through; the screen
// implementation is QtPrompt, tests record what would have been shown.

#include <QString>

namespace zen {

// Message boxes, input boxes and Yes/No questions. Style codes add up buttons,
// icon and default button; result codes name the button pressed.
class Prompt {
public:
    enum Style {
        OkOnly = 0,
        OkCancel = 1,
        YesNoCancel = 3,
        YesNo = 4,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64
    };
    enum Result { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
    virtual ~Prompt() = default;
    virtual int MsgBox(const QString& text, int style, const QString& title) = 0;
    // Returns the text typed, or an empty text when the user cancels.
    virtual QString InputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
};

} // namespace zen
