#pragma once
// The notice window "Zenolith" that stands on the screen while the program
// starts: the program's name, version and a few words on what it is. Its
// Continue button, hidden until the start-up has read its tables, lets the
// start-up go on; closing the window by its frame does the same.

#include "context/context.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace zen {

class TITLE : public QWidget {
    Q_OBJECT
public:
    explicit TITLE(Context& c, QWidget* owner = nullptr);

    // Shows the window centred on the screen at once and repaints it, then
    // sets the version label and two of the notice texts.
    void Form_Load();
    // Makes the Continue button visible and gives it the focus.
    void ShowContinue();
    // Continue: closes the window and sets NoticeDismissed to 1.
    void cmdOK_Click();

    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Context& c;
    QLabel *lblVersion, *lblNotice3, *lblNotice4;
};

} // namespace zen
