#pragma once
// The natal entry window "Natal Input Data": the first chart's moment and
// place. Its controls are the natal chart input, read by name through
// EntryPort (c.natalEntry) by the input readers and the other windows; OK
// computes both charts, NOW fills in the present moment at the home place of
// options 18 to 24.

#include "shell/EntryWindow.h"

namespace zen {

class InputD : public EntryWindow {
    Q_OBJECT
public:
    // Registers the window as c.natalEntry; the first show loads it.
    explicit InputD(Context& c, QWidget* parent = nullptr);
    ~InputD() override;

    // cmdOK set to pressed from code: runs the OK sequence.
    void PressOK();
    // The accepted answer of the atlas: zone in hours (West positive) and the
    // place texts such as 075W10 and 39N45. A text without its direction
    // letters leaves that coordinate as it is.
    void AtlasFill(double zone, const QString& longitudeText, const QString& latitudeText);

    void cmdOK_Click();
    void cmdSave_Click();
    void cmdNow_Click();
    void Label1_Click();
    void Label2_Click();
    void optEast_Click();
    void optWest_Click();
    void txtBirthHour_Change();

protected:
    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void Form_MouseUp(Qt::MouseButton button) override;
    void OptionClick(QRadioButton* button) override;
    void LabelClick(QLabel* label) override;
    QPushButton* DefaultButton() override;

private:
    void FillPresentMoment();

    QLineEdit *txtName, *txtMonth, *txtDay, *txtYear, *txtBirthHour, *txtBirthMinute, *txtTZ;
    QLineEdit *txtLongDeg, *txtLongMin, *txtLatDeg, *txtLatMin, *txtEmail;
    QRadioButton *optAM, *optPM, *optEast, *optWest, *optNorth, *optSouth;
    QPushButton *cmdOK, *cmdSave, *cmdNow;
    QLabel *Label1, *Label2;
    QList<QLabel*> framedLabels_;
    MomentControls moment_{};
};

} // namespace zen
