#pragma once
// The two-person diagram window "Kirrovan" (caption "Synastry Aspects" until
// its first drawing, then the caption of its line mode): the natal chart on
// an upper zodiac strip, the second chart on a lower one, and a line for each
// aspect between them of the current line mode (wheels/kirrovan.h).
//
// A fixed frame without control box, minimise or maximise button, no task
// bar entry. The diagram is drawn into the kept image when the window is
// resized (so at its first showing) and at each mouse click, which steps the
// line mode; never on a plain repaint. Esc gives the focus back to the main
// window. The main window's Kirrovan command opens a fresh one (first line
// mode) and its Input command closes it.

#include "context/context.h"
#include "wheels/PictureWindow.h"
#include "wheels/kirrovandiagram.h"

namespace zen {

class Kirrovan : public PictureWindow {
    Q_OBJECT
public:
    // Creates and loads the window (hidden): 0.85 of the screen's width,
    // 4000 twips high, its left edge at `mainWindow`'s and its top at the
    // data window's.
    Kirrovan(Context& c, QWidget* mainWindow);

    int LineMode() const { return lineMode_; }
    // What the last drawing was given, and where it put the glyphs (twips).
    const KirrovanView& View() const { return view_; }
    const KirrovanGlyphs& Glyphs() const { return glyphs_; }

    // Handlers.
    void Form_Resize();
    void Form_Paint();
    void Form_MouseDown();
    void Form_KeyPress(int key);

protected:
    void PictureResized() override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    Context& c;
    QWidget* mainWindow_;
    int lineMode_ = 0;
    KirrovanView view_;
    KirrovanGlyphs glyphs_;
};

// Closes an open two-person diagram and shows a new one. Returns it.
Kirrovan* ShowKirrovan(Context& c, QWidget* mainWindow);

} // namespace zen
