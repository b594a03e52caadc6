#pragma once
// The file chooser "Select a File": a small modal window in which the user
// picks one existing file from a drive list, a folder list and the list of the
// folder's files that match a pattern. It always opens in the program folder
// with the caller's current file preselected, and leaves its result in
// SelectedFilePath: the chosen file's full path (Select), "" (Cancel), or,
// unchanged, the caller's current file (Select with no file selected).
//
// The "drives" are the root folder "/" and the user's home folder; the folder
// list shows the current folder's path from its drive down, then its
// subfolders (a double click opens one).

#include "context/context.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace zen {

class SelectFIle : public QDialog {
    Q_OBJECT
public:
    // Creates the window hidden; its load opens the program folder.
    explicit SelectFIle(Context& c, QWidget* parent = nullptr);

    // The file list's pattern ("*.FIL"); letter case does not count.
    void SetPattern(const QString& pattern);
    // Selects the first file, then the first whose name, in capitals, equals
    // the end of `currentFile` (as many characters as the name has).
    void PreselectFile(const QString& currentFile);

    // The folder the file list shows (a native path).
    QString FolderPath() const { return folder_; }
    // Moves the folder list to `folder` on the current drive (runs its change
    // rule); false, with nothing changed, when it cannot be read.
    bool SetFolder(const QString& folder);
    // Chooses drive `index` of the drive list (runs its change rule).
    void SetDrive(int index);

    // A file's full path from its folder and name: one "/" between them, none
    // added after a folder that ends in one (the root).
    static QString FilePathIn(const QString& folder, const QString& name);

    void Form_Load();
    void drvList_Change();
    void dirList_Change();
    void cmdSelect_Click();
    void filList_DblClick();
    void cmdCancel_Click();

    // Esc, and a close that the window system forces: Cancel.
    void reject() override;

private:
    void FillDirList();
    void FillFileList();
    QString DriveOf(const QString& folder) const;

    Context& c;
    QListWidget* filList;
    QListWidget* dirList;
    QComboBox* drvList;
    QPushButton *cmdSelect, *cmdCancel;
    QString pattern_ = QStringLiteral("*.*");
    QString folder_;
    QStringList driveRoots_;   // the top folder of each drive
    QStringList driveCurrent_; // the folder each drive was left in
    int drive_ = -1;
};

// Runs the chooser with SelectedFilePath preset by the caller: the program
// folder, the pattern, the preselection of SelectedFilePath's file, shown
// modally. Through Context::selectFile when that is set.
void RunFileChooser(Context& c, const QString& pattern);

// The chooser for the current names file (NamesFilePath) or cities file
// (CitiesFilePath): the chosen path, or "" for Cancel.
QString PickNamesFile(Context& c, const QString& pattern);
QString PickCitiesFile(Context& c, const QString& pattern);

} // namespace zen
