#pragma once
// The chart-wheel window "Wheels" (caption CaptionPrefix + "Chartwheels"):
// the natal, transit or dual wheel of the set-up that opened it, drawn into
// the kept image of its picture area when it is resized and by the commands
// that change the picture, never on a plain repaint.
//
// Menus: Update (the natal moment a day, an hour or a minute later or
// earlier, Shift+F1..F6), Aspects, Orbs (choose F11, edit F12), Options
// (Ctrl+F11, Ctrl+F12, Ctrl+L), Print (full page or half page), Switch
// (exchanged rings of a dual wheel with a second person), Type (American
// F7, European F8, single wheel only) and Help. The shortcuts act only in
// this window. Esc and the right mouse button give the focus back to the
// main window; the window stores its place when it loses the focus.
//
// Every set-up opens it afresh through OpenWheels, which closes an open one
// first, so each showing loads anew.

#include "context/context.h"
#include "wheels/PicturePrint.h"
#include "wheels/PictureWindow.h"
#include "wheels/wheelpaint.h"
#include "wheels/wheelsetup.h"

#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;

namespace zen {

class Surface;
class Wheels;

// The picture area below the menu bar.
class WheelPicture : public PictureWindow {
    Q_OBJECT
public:
    explicit WheelPicture(Wheels* owner);

protected:
    void PictureResized() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Wheels* owner_;
};

class Wheels : public QWidget {
    Q_OBJECT
public:
    // Creates and loads the window (hidden): placement, ring copies, menus.
    Wheels(Context& c, QWidget* owner = nullptr);

    // The drawing routine: the wheel on the picture's image (or, during a
    // full-page print, on the printer page); nothing while minimised.
    void Form_Paint();

    // The kept picture and its area.
    WheelPicture* Picture() const { return picture_; }
    const QImage& Image() const;

    // The drawing steps (the program's by default; tests may record them).
    WheelSteps steps = ProgramWheelSteps();
    // Whether a printer is set up (otherwise a print goes to a PDF in the
    // program folder); tests replace it.
    std::function<bool()> printerSetUp;

    // Handlers of the window and its menus.
    void Form_Resize();
    void Form_Deactivate();
    void mnuUpdateAddDay_Click();
    void mnuUpdateSubDay_Click();
    void mnuUpdateAddHour_Click();
    void mnuUpdateSubHour_Click();
    void mnuUpdateAddMinute_Click();
    void mnuUpdateSubMinute_Click();
    void mnuAspects_Click();
    void mnuOrbsChange_Click();
    void mnuOrbsEdit_Click();
    void mnuOptionAspectLines_Click();
    void mnuOptionDisplaySextiles_Click();
    void mnuOptions230Toggle_Click();
    void mnuPrintChartwheel_Click();
    void mnuSwitch_Click();
    void mnuCTAmerican_Click();
    void mnuCTEuropean_Click();
    void mnuHelp_Click();
    void FocusMainWindow();
    bool Form_KeyPress(int key);

    // The full-page and half-page prints on `printer` (the Print command's
    // Yes and No); false when the printer could not start or failed.
    bool PrintFullPage(QPrinter& printer);
    bool PrintHalfPage(QPrinter& printer);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void UpdateCommand(UpdateStep step);
    void Reopen();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& key);

    Context& c;
    QWidget* owner_;
    // The full page, the half page and the Print command.
    PicturePrint print_;
    WheelPicture* picture_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuUpdate = nullptr;
    QMenu* mnuOrbs = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuChartType = nullptr;
    QAction* mnuAspects = nullptr;
    QAction* mnuPrintChartwheel = nullptr;
    QAction* mnuSwitch = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuOptionAspectLines = nullptr;
    QAction* mnuOptionDisplaySextiles = nullptr;
    QAction* mnuCTAmerican = nullptr;
    QAction* mnuCTEuropean = nullptr;
};

// Closes an open wheel window and shows a new one, modeless, for the wheel
// the set-up prepared. Returns it.
Wheels* OpenWheels(Context& c, QWidget* owner);
// The open wheel window, or null.
Wheels* OpenWheelWindow(Context& c);

} // namespace zen
