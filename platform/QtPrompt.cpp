#include "platform/QtPrompt.h"

#include "platform/WindowPlace.h"

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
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

// The window the user last clicked in or typed in. Without a window manager
// a click does not make a window active, so the active window may be another.
class LastUsedWindow : public QObject {
public:
    explicit LastUsedWindow(QObject* parent) : QObject(parent) {}
    QWidget* Window() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)
            if (watched->isWidgetType())
                if (QWidget* w = static_cast<QWidget*>(watched)->window();
                    w && !(w->windowType() == Qt::Popup))
                    window_ = w;
        return false;
    }

private:
    QPointer<QWidget> window_;
};

LastUsedWindow* Tracker() {
    static QPointer<LastUsedWindow> tracker;
    if (!tracker && qApp) {
        tracker = new LastUsedWindow(qApp);
        qApp->installEventFilter(tracker);
    }
    return tracker;
}

// The window a box belongs to: an open modal box, else the window the user
// works in, else the main window.
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (LastUsedWindow* tracker = Tracker())
        if (QWidget* used = tracker->Window())
            return used;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return top;
    return nullptr;
}

// A box comes up centred on its owner, off the main menu bar, in front of
// the owner, and takes the keyboard.
void ShowInFront(QDialog& box) {
    box.adjustSize();
    CentreWindowOn(&box, box.parentWidget());
    box.show();
    box.raise();
    box.activateWindow();
}

} // namespace

QtPrompt::QtPrompt() { Tracker(); }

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
