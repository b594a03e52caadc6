#pragma once
// The names list "Names": the names of the current names file in alphabetical
// order, between the natal and the transit entry window. A click fills the
// natal window with the record (or, with "2nd Person" ticked, the
// second-person fields of the transit window); a double click fills the natal
// window and computes the charts. "Lock list" holds one row, which every load
// of the list selects again; "Change List" switches to another names file.
//
// The window is unloaded when closed (it deletes itself); each new window
// reads the current names file again.

#include "shell/ListWindow.h"
#include "shell/namesfile.h"

class QCheckBox;

namespace zen {

class EntryWindow;
struct EntryNames;

class Names : public ListWindow {
    Q_OBJECT
public:
    explicit Names(Context& c, QWidget* parent = nullptr);

    // Selects a row of the list from code, which counts as a click on it.
    void SelectName(int row);
    // Sets the "Lock list" box from code (its click handler runs on a change).
    void SetLockBox(bool ticked);

    void ShowNamesFileName();
    void LoadNamesList();
    void NamesOnFile_Click();
    void NamesOnFile_DblClick();
    void Check1_Click();
    void cmdNewFileList_Click() override;
    void cmdEditList_Click() override;
    void Command1_Click() override;

    // The records of the list's file, in file order.
    QList<ChartRecord> NameRecords;

protected:
    void Form_Load() override;
    void ListClick() override { NamesOnFile_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The record into one entry window's boxes named `names`, from the date
    // on; false (after the format-error message) when the date cannot be read.
    bool FillEntry(EntryWindow& w, ChartRecord& record, const EntryNames& names);
    void FillNatal(ChartRecord& record);
    void FillSecondPerson(ChartRecord& record);
    void FormatError();

    QLabel* lblNamesOnFile;
    QListWidget* NamesOnFile;
    QCheckBox* Check1;
    QStringList openLines_; // the open names file
    bool swallowClick_ = false;
    QString toldListEnd_; // the file and line of the last early end told of
};

// "&Make new .FIL file" of the main window's File menu: a Save dialog
// (Context::newNamesFileDialog, else the common file dialog on `parent`)
// proposes NEW.FIL in the program folder; the chosen file is created with one
// example record. Cancel and every failure end the command silently.
void MakeNewNamesFile(Context& c, QWidget* parent = nullptr);

} // namespace zen
