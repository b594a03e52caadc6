#pragma once
// The prompt service on the screen: message boxes and input boxes with the
// original toolkit's style codes (buttons + icon + default button) and
// result codes.

#include "chart/context.h"

class QWidget;

namespace zen {

class QtPrompt : public Prompt {
public:
    // The boxes are centred on the active window, or on the screen when none is.
    int MsgBox(const QString& text, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
};

} // namespace zen
