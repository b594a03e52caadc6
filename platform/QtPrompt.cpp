#include "platform/QtPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace zen {

namespace {

// Result codes beyond those of Prompt::Result.
constexpr int kAbort = 3, kRetry = 4, kIgnore = 5;

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonChoice> ButtonsOf(int style) {
    switch (style & 7) {
    case 1: return {{QMessageBox::Ok, Prompt::Ok}, {QMessageBox::Cancel, Prompt::Cancel}};
    case 2:
        return {{QMessageBox::Abort, kAbort},
                {QMessageBox::Retry, kRetry},
                {QMessageBox::Ignore, kIgnore}};
    case 3:
        return {{QMessageBox::Yes, Prompt::Yes},
                {QMessageBox::No, Prompt::No},
                {QMessageBox::Cancel, Prompt::Cancel}};
    case 4: return {{QMessageBox::Yes, Prompt::Yes}, {QMessageBox::No, Prompt::No}};
    case 5: return {{QMessageBox::Retry, kRetry}, {QMessageBox::Cancel, Prompt::Cancel}};
    default: return {{QMessageBox::Ok, Prompt::Ok}};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
    case Prompt::Critical: return QMessageBox::Critical;
    case Prompt::Question: return QMessageBox::Question;
    case Prompt::Exclamation: return QMessageBox::Warning;
    case Prompt::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int QtPrompt::MsgBox(const QString& text, int style, const QString& title) {
    QMessageBox box(IconOf(style), title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto choices = ButtonsOf(style);
    for (const auto& s : choices)
        box.addButton(s.button);
    // 256: the second button is the default, 512: the third.
    const size_t def = size_t((style >> 8) & 3);
    box.setDefaultButton(choices[def < choices.size() ? def : 0].button);
    // Closing the box answers Cancel where there is one, OK on a box with OK alone.
    for (const auto& s : choices)
        if (s.result == Prompt::Cancel || choices.size() == 1)
            box.setEscapeButton(s.button);
    box.exec();
    auto* clicked = box.clickedButton();
    for (const auto& s : choices)
        if (clicked == box.button(s.button))
            return s.result;
    return choices.size() == 1 ? choices[0].result : Prompt::Cancel;
}

QString QtPrompt::InputBox(const QString& prompt, const QString& title,
                           const QString& defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                         QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

} // namespace zen
