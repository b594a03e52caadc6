#pragma once
// The new transit date dialog: shows the day that TransitDayNumber names as
// month, day and year and, on OK, turns the typed date back into
// TransitDayNumber through the same calendar, so every date it shows comes
// back unchanged. Fields take digits and Backspace only; OK with an empty
// field keeps the dialog open and says what is missing, and OK with a year
// the entry windows would refuse (0, or a day after their highest year) keeps
// it open with their kind of message and TransitDayNumber unchanged. Closing
// it with the close box changes nothing. Modal; its caller lists the day
// afterwards.

#include "context/context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class QKeyEvent;

namespace zen {

class NewDate : public QDialog {
    Q_OBJECT
public:
    explicit NewDate(Context& c, QWidget* parent = nullptr);

    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* lblYear = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtDay = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();
    // A field receiving the focus selects its whole text.
    void txtMonth_GotFocus();
    void txtDay_GotFocus();
    void txtYear_GotFocus();
    // A field takes digits and Backspace only; true when the key is refused.
    bool txtMonth_KeyPress(const QKeyEvent& key);
    bool txtDay_KeyPress(const QKeyEvent& key);
    bool txtYear_KeyPress(const QKeyEvent& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    Context& c;
};

} // namespace zen
