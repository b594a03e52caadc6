#pragma once
// The keyword-system window "Delineation by Keywords": a small reader of
// texts on delineating a chart by keywords. Each button lists one whole text
// file of the program folder on a new page of the data window: seven fixed
// chapters, and one file for the chosen sign, house or planet. Fixed border,
// modeless, placed with its left edge at the data window's right edge.
// Closing it deletes it; the main window's Keyword System command loads a
// fresh one.

#include "context/context.h"
#include "textout/meaningslookup.h"

#include <QWidget>

class QPushButton;

namespace zen {

class OptionGroup;
class OutputD1;

class KEY_WORD : public QWidget {
    Q_OBJECT
public:
    KEY_WORD(Context& c, OutputD1* dataWindow, QWidget* owner = nullptr);

    // The window's own choices: indexes in Option1, Option2, Option3.
    int KeywordSign = 6;   // Libra
    int KeywordHouse = 6;  // 7th
    int KeywordPlanet = 4; // Mars

    OptionGroup* Option1 = nullptr;
    OptionGroup* Option2 = nullptr;
    OptionGroup* Option3 = nullptr;
    QPushButton* OKIntro1 = nullptr;
    QPushButton* OKIntro2 = nullptr;
    QPushButton* OKGeneral1 = nullptr;
    QPushButton* OKKey1 = nullptr;
    QPushButton* OKExample1 = nullptr;
    QPushButton* OKExample2 = nullptr;
    QPushButton* OKAspects = nullptr;
    QPushButton* OKSign1 = nullptr;
    QPushButton* OKHouse1 = nullptr;
    QPushButton* OKPlanet1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Form_Load();

public slots:
    void OKIntro1_Click();
    void OKIntro2_Click();
    void OKGeneral1_Click();
    void OKKey1_Click();
    void OKExample1_Click();
    void OKExample2_Click();
    void OKAspects_Click();
    void OKSign1_Click();
    void OKHouse1_Click();
    void OKPlanet1_Click();
    void Command2_Click();
    // An option receiving the focus makes it its group's choice; a double
    // click lists its file at once.
    void Option1_GotFocus(int index);
    void Option2_GotFocus(int index);
    void Option3_GotFocus(int index);
    void Option1_DblClick();
    void Option2_DblClick();
    void Option3_DblClick();

private:
    Context& c;
    OutputD1* dataWindow;
};

// Loads a fresh keyword-system window (the caller unloads any open one),
// which shows it.
KEY_WORD* ShowKeyWord(Context& c, OutputD1* dataWindow, QWidget* owner);

} // namespace zen
