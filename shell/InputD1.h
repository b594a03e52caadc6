#pragma once
// The transit and second-person entry window "Diurnal Input Data": the
// second moment and place of every computation, the present moment at the
// home place or, with "Use natal data" ticked, the natal time of day and place
// on this window's date; with "2nd Person" ticked a second person's birth.
// Read by name through EntryPort (c.diurnalEntry); chk2ndPerson's text is
// its caption, the second person's name or "2nd Person".

#include "shell/EntryWindow.h"

namespace zen {

class InputD1 : public EntryWindow {
    Q_OBJECT
public:
    // Registers the window as c.diurnalEntry; the first show loads it.
    explicit InputD1(Context& c, QWidget* parent = nullptr);
    ~InputD1() override;

    // The present moment and the home place of options 18 to 24 into the
    // transit fields (e-mail and check boxes untouched).
    void SetDiurnalToNow();
    // The natal time of day, zone, place and choices into the transit fields
    // (the transit date stays).
    void CopyNatalToDiurnal();
    // The accepted answer of the atlas into the transit zone and place.
    void AtlasFill(double zone, const QString& longitudeText, const QString& latitudeText);
    // After the natal fields changed: with "Use natal data" ticked the natal
    // time and place are copied in, else the present moment is filled in.
    void FollowNatal();

    void chkNatOrNow_Click();
    void chk2ndPerson_Click();
    void Label1_Click();
    void Label2_Click();
    void optDiurnalEast_Click();
    void optDiurnalWest_Click();
    void txtDiurnalHour_Change();

protected:
    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void Form_MouseUp(Qt::MouseButton button) override;
    void OptionClick(QRadioButton* button) override;
    void LabelClick(QLabel* label) override;

private:
    QLineEdit *txtDiurnalMonth, *txtDiurnalDay, *txtDiurnalYear, *txtDiurnalHour;
    QLineEdit *txtDiurnalMinute, *txtDiurnalTZ, *txtDiurnalLongDeg, *txtDiurnalLongMin;
    QLineEdit *txtDiurnalLatDeg, *txtDiurnalLatMin, *txtDiurnalEmail;
    QRadioButton *optDiurnalAM, *optDiurnalPM, *optDiurnalEast, *optDiurnalWest;
    QRadioButton *optDiurnalNorth, *optDiurnalSouth;
    QCheckBox *chkNatOrNow, *chk2ndPerson;
    QLabel *Label1, *Label2;
    QList<QLabel*> framedLabels_;
    MomentControls moment_{};
};

} // namespace zen
