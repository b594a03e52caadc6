#pragma once
// What the natal and the transit entry window share: controls laid out in
// twips and found by objectName, writes from code that run the control's
// handler as a user's action would, the key filters of the numeric boxes,
// the arrow-key moves, whole-text selection on focus, loading at the first
// show, the default button and the mouse on the window's bare surface.

#include "chart/context.h"

#include <QHash>
#include <QWidget>
#include <utility>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;

namespace zen {

class EntryWindow : public QWidget, public EntryPort {
    Q_OBJECT
public:
    EntryWindow(Context& c, QWidget* parent);

    // EntryPort: the text of a text box, the caption of a check box.
    QString Text(const QString& control) override;
    // EntryPort: whether an option button or a check box is chosen.
    bool Value(const QString& control) override;

    // Writes from code by control name; each runs the control's handler as the
    // user's action does: a text box's change handler when its text changes,
    // an option button's click handler also when it is selected already, a
    // check box's click handler when its state changes. Unknown names do nothing.
    void SetText(const QString& control, const QString& text);
    void SelectOption(const QString& control);
    void SetCheck(const QString& control, bool ticked);
    // The caption of a check box or label (no handler runs).
    void SetCaption(const QString& control, const QString& caption);

    // Runs the window's load once; the first show does so too.
    void Load();

protected:
    void SetText(QLineEdit* box, const QString& text);
    void SelectOption(QRadioButton* button);
    void SetCheck(QCheckBox* box, bool ticked);

    // The window's handlers that the shared machinery calls.
    virtual void Form_Load() {}
    virtual void Form_Paint(QPainter&) {}
    // A mouse button released over the window's surface (not over a control).
    virtual void Form_MouseUp(Qt::MouseButton) {}
    // The click handler of an option button, a command-like label.
    virtual void OptionClick(QRadioButton*) {}
    virtual void LabelClick(QLabel*) {}
    // The button Enter presses when the focus is not on a command button.
    virtual QPushButton* DefaultButton() { return nullptr; }

    // Builders; geometry in twips, relative to the window (or the frame).
    void PlaceWindow(int left, int top, int width, int height, const QString& caption);
    QLineEdit* AddBox(const QString& name, int left, int top, int width, int height);
    QLabel* AddLabel(const QString& name, const QString& caption, int left, int top,
                     int width, int height);
    // A label that acts as a button: light gray, red caption, centred, regular font.
    QLabel* AddCommandLabel(const QString& name, const QString& caption, int left, int top,
                            int width, int height);
    QGroupBox* AddFrame(const QString& caption, int left, int top, int width, int height);
    QRadioButton* AddOption(QGroupBox* frame, const QString& name, const QString& caption,
                            int left, int top, int width, int height);
    QCheckBox* AddCheck(const QString& name, const QString& caption, int left, int top,
                        int width, int height);
    QPushButton* AddButton(const QString& name, const QString& caption, int left, int top,
                           int width, int height);
    // A white separator line from x = 0 to x2 at height y.
    QFrame* AddLine(const QString& name, int y, int x2);
    // Admits only digits, Backspace and the characters of extra.
    void FilterKeys(QLineEdit* box, const QString& extra);
    // Down and Up move the focus to these boxes (nullptr: the focus stays).
    void MoveOnArrows(QLineEdit* box, QLineEdit* down, QLineEdit* up);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Context& c;

private:
    QHash<QLineEdit*, QString> filters_;
    QHash<QLineEdit*, std::pair<QLineEdit*, QLineEdit*>> arrows_;
    bool loaded_ = false;
};

} // namespace zen
