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

#include "shell/ListWindow.h"
#include "shell/cities.h"

class QListWidget;

namespace zen {

class Geograph : public ListWindow {
    Q_OBJECT
public:
    explicit Geograph(Context& c, QWidget* parent = nullptr);

    // Selects a row of the list from code, which counts as a click on it.
    void SelectCity(int row);

    void ShowCitiesFileName();
    void LoadCitiesList();
    void CitiesOnFile_Click();
    void cmdNewFileList_Click() override;
    void cmdEditList_Click() override;
    void Command1_Click() override;

    // The places of the list's file, indexed alike in file order.
    QStringList CityKeys, CityLongitudes, CityLatitudes, CityZones;

protected:
    void Form_Load() override;
    void ListClick() override { CitiesOnFile_Click(); }

private:
    void FormatError();

    QLabel* lblCitiesOnFile;
    QListWidget* CitiesOnFile;
    QStringList openLines_; // the open cities file
};

} // namespace zen
