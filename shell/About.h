#pragma once
// The About window: the product name drawn as an extruded title, three notice
// lines and the version. A click on the window's free surface or Esc closes
// it; a closed window is released, and the next opening builds it anew.

#include <QWidget>

class QLabel;

namespace zen {

class About : public QWidget {
    Q_OBJECT
public:
    explicit About(QWidget* owner = nullptr);

    // Form_Load: shows the window centred on its owner; the title is drawn
    // right after (and again whenever the window is repainted).
    void Form_Load();
    // Draws the title on `p`, whose origin is the top-left corner of the
    // window's inside: 100 black copies of the name stepping one twip right
    // and down from (400, 75) twips, and a yellow one on top at (500, 175).
    void DrawAboutTitle(QPainter& p);

    QLabel* Label1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// mnuHelpAbout: opens the About window over `owner`, or brings forward the one
// that is open.
About* ShowAbout(QWidget* owner);

} // namespace zen
