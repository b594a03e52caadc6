#include "platform/QtPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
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

// The window a box belongs to: the one in front that the user works in, or
// the main window when none is active (without a window manager no window
// may be).
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* focus = QApplication::focusWidget())
        return focus->window();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return top;
    return nullptr;
}

// A box comes up in front of its owner and takes the keyboard.
void ShowInFront(QDialog& box) {
    box.show();
    box.raise();
    box.activateWindow();
}

} // namespace

int QtPrompt::MsgBox(const QString& text, int style, const QString& title) {
    QMessageBox box(IconOf(style), title, text, QMessageBox::NoButton, BoxOwner());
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
    ShowInFront(box);
    box.exec();
    auto* clicked = box.clickedButton();
    for (const auto& s : choices)
        if (clicked == box.button(s.button))
            return s.result;
    return choices.size() == 1 ? choices[0].result : Prompt::Cancel;
}

QString QtPrompt::InputBox(const QString& prompt, const QString& title,
                           const QString& defaultText) {
    QInputDialog box(BoxOwner());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(defaultText);
    ShowInFront(box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace zen
