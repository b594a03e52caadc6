#pragma once
// The cities list "Cities": the places of the current cities file, sorted,
// in the names list's place between the two entry windows. A click copies
// the place's longitude, latitude and zone into the natal entry window (and
// then lets the transit window follow it or go back to the present moment),
// or, with "2nd Person" ticked, into the transit window's second-person
// fields. "Change List" switches to another cities file, "Edit this List"
// opens the cities editor, "Click here for names" gives the place back to a
// fresh names list.
//
// The window is unloaded when closed (it deletes itself); each new window
// reads the current cities file again.

#include "chart/context.h"
#include "shell/cities.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace zen {

class Geograph : public QWidget {
    Q_OBJECT
public:
    explicit Geograph(Context& c, QWidget* parent = nullptr);

    // Runs the window's load once; the first show does so too.
    void Load();

    // Selects a row of the list from code, which counts as a click on it.
    void SelectCity(int row);

    void ShowCitiesFileName();
    void LoadCitiesList();
    void CitiesOnFile_Click();
    void cmdNewFileList_Click();
    void cmdEditList_Click();
    void Command1_Click();

    // The places of the list's file, indexed alike in file order.
    QStringList CityKeys, CityLongitudes, CityLatitudes, CityZones;

protected:
    void Form_Load();
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormatError();

    Context& c;
    QPushButton *Command1, *cmdNewFileList, *cmdEditList;
    QLabel* lblCitiesOnFile;
    QListWidget* CitiesOnFile;
    QStringList openLines_; // the open cities file
    bool loaded_ = false;
    bool forwardingKey_ = false;
};

} // namespace zen
