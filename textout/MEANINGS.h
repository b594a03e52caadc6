#pragma once
// The meanings window "Natal Chart Meanings": one interpretation at a time,
// without a chart: a rising sign, a planet in a sign or a house, or an
// aspect of a chosen kind between two planets, chosen with option buttons
// and listed on a new page of the data window. Fixed border, modeless,
// placed with its left edge at the data window's right edge. Closing it
// deletes it; the main window's Meanings command loads a fresh one.

#include "context/context.h"
#include "textout/meaningslookup.h"

#include <QWidget>

class QPushButton;

namespace zen {

class OptionGroup;
class OutputD1;

class MEANINGS : public QWidget {
    Q_OBJECT
public:
    MEANINGS(Context& c, OutputD1* dataWindow, QWidget* owner = nullptr);

    // The window's own choices.
    MeaningChoice choice;

    OptionGroup* Option1 = nullptr;
    OptionGroup* Option2 = nullptr;
    OptionGroup* Option3 = nullptr;
    OptionGroup* Option4 = nullptr;
    OptionGroup* Option5 = nullptr;
    QPushButton* OKRisingSign = nullptr;
    QPushButton* OKSigns = nullptr;
    QPushButton* OKHouses = nullptr;
    QPushButton* OKAspects = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();

public slots:
    void OKRisingSign_Click();
    void OKSigns_Click();
    void OKHouses_Click();
    void OKAspects_Click();
    void Command1_Click();
    // An option receiving the focus makes it its group's choice; a double
    // click on a sign, a house or an aspect kind looks it up at once.
    void Option1_GotFocus(int index);
    void Option2_GotFocus(int index);
    void Option3_GotFocus(int index);
    void Option4_GotFocus(int index);
    void Option5_GotFocus(int index);
    void Option1_DblClick();
    void Option2_DblClick();
    void Option4_DblClick();

private:
    Context& c;
    OutputD1* dataWindow;
};

// Loads a fresh meanings window (the caller unloads any open one), which
// shows it.
MEANINGS* ShowMeanings(Context& c, OutputD1* dataWindow, QWidget* owner);

} // namespace zen
