#pragma once
// The aspect side window "Aspects": a narrow window beside the chart wheel
// that lists the wheel's aspects as short glyph lines (wheels/aspectlist.h)
// in a locked text box. The list is built once, when the window loads, from
// the wheel's chart data and its orb file; it is a snapshot that the wheel's
// repaints do not change. Closing the window releases it.

#include <QWidget>

class QPlainTextEdit;

namespace zen {
struct Context;

class CWAspect : public QWidget {
    Q_OBJECT
public:
    explicit CWAspect(Context& c);

    // Form_Load: hourglass, show the window, empty Text1 in Quorvexa 12,
    // reread the orb file and build the list (nothing listed when the file
    // cannot be read: the user has been told).
    void Form_Load();
    // Replaces the whole text of Text1 with the aspects of the wheel on show.
    void BuildAspectList();

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Context& c;
};

// The wheel window's Aspects command: unloads the open aspect window, if
// any, and loads a new one (its load shows it and builds the list).
CWAspect* ShowAspectWindow(Context& c);
// Unloads the aspect window when it is open (a new wheel, the Input command).
void UnloadAspectWindow(Context& c);

} // namespace zen
