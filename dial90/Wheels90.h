#pragma once
// The ninety-degree dial window "wheels_90" (design caption "90 deg
// Chartwheels"; after each drawing the caption counts the list entries the
// dial could not show): the natal dial, or the natal dial with the transit
// or second-person bodies on an inner ring, drawn into the kept image of its
// picture area when it is resized and by its commands, never on a plain
// repaint.
//
// Over the picture lies the pointer, two diameters at right angles (Line1,
// Line2) that the Right and Left arrow keys turn by half a dial degree and
// the Down arrow hides; redrawing the dial leaves them where they are.
//
// Menus: "&Display symbols" (the symbol key), "Use planet list #1" to "#3"
// (another prepared list in place of the list in use; the dial reopens
// with it), "&Print" (full or half page) and "&Help". Esc and the right
// mouse button give the focus back to the main window; the window stores
// its place when it loses the focus.
//
// Every showing opens it afresh through ShowNatalDial or
// ShowNatalTransitDial, which close an open one first.

#include "context/context.h"
#include "dial90/dialpaint.h"
#include "wheels/PicturePrint.h"
#include "wheels/PictureWindow.h"

#include <QPointF>
#include <QWidget>
#include <functional>

class QAction;
class QMenuBar;
class QPrinter;

namespace zen {

class Surface;
class wheels_90;

// One line of the pointer: its end points in the dial's logical units (the
// window's scale: centre at the origin, y upward) and whether it shows.
struct DialPointerLine {
    QPointF p1, p2;
    bool Visible = false;
};

// The picture area below the menu bar; lays the pointer over the image.
class DialPicture : public PictureWindow {
    Q_OBJECT
public:
    explicit DialPicture(wheels_90* owner);

protected:
    void PictureResized() override;
    void PaintOverlay(QPainter& p) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    wheels_90* owner_;
};

class wheels_90 : public QWidget {
    Q_OBJECT
public:
    // Creates and loads the window (hidden). `mainWindow` owns the symbol
    // window and gets the focus back; the dial itself has no owner.
    wheels_90(Context& c, QWidget* mainWindow);

    // The drawing routine: the dial on the picture's image (or, during a
    // full-page print, on the printer page); nothing while minimised.
    void Form_Paint();

    DialPicture* Picture() const { return picture_; }
    const QImage& Image() const;

    // The drawing steps (the program's by default; tests may record them).
    DialSteps steps = ProgramDialSteps();
    // Whether a printer is set up (otherwise a print goes to a PDF in the
    // program folder); tests replace it.
    std::function<bool()> printerSetUp;

    // The pointer.
    DialPointerLine Line1, Line2;

    // Handlers of the window and its menus.
    void Form_Resize();
    void Form_Deactivate();
    // The pointer keys (Right, Left, Down arrow); true when the key was used.
    bool Form_KeyDown(int key);
    // Esc gives the focus to the main window; true when the key was used.
    bool Form_KeyPress(int key);
    void FocusMainWindow();
    void mnuDisplaySymbols_Click();
    void mnuUseList1_Click();
    void mnuUseList2_Click();
    void mnuUseList3_Click();
    void mnuPrintChartwheel_Click();
    void mnuHelp_Click();

    // The full-page and half-page prints on `printer` (the Print command's
    // Yes and No); false when the printer could not start or failed.
    bool PrintFullPage(QPrinter& printer);
    bool PrintHalfPage(QPrinter& printer);

    // The pointer's end points on the picture, in device pixels.
    QPointF ToPicture(const QPointF& logical) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void UseList(int n);
    void PlacePointer();
    QAction* AddItem(const char* name, const QString& caption);

    Context& c;
    QWidget* mainWindow_;
    // The full page, the half page and the Print command.
    PicturePrint print_;
    DialPicture* picture_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// The dial's show routines: prepare the natal dial (or the natal dial with
// the transit or second-person ring) from the positions ComputeDialPositions
// left, close an open dial window and show a new one, modeless. Return it.
wheels_90* ShowNatalDial(Context& c, QWidget* mainWindow);
wheels_90* ShowNatalTransitDial(Context& c, QWidget* mainWindow);
// The main window's dial commands: ComputeDialPositions, a warning naming
// the entries that could not be computed, then the show routine; null when
// the planet list cannot give a dial (the user has been told why).
wheels_90* OpenNatalDial(Context& c, QWidget* mainWindow);
wheels_90* OpenNatalTransitDial(Context& c, QWidget* mainWindow);
// The open dial window, or null.
wheels_90* OpenDialWindow(Context& c);

} // namespace zen
