/*
 * Fills a list with the places of a cities file and copies the clicked place into one of the two
 * entry windows. The lines of an opened file wait in openLines_ until LoadCitiesList turns them
 * into four parallel lists in file order, while the widget shows the keys sorted. A click
 * therefore goes from the shown text back to the file index, then writes the place's texts and
 * direction choices by control name. Choosing another file runs the same load again once the new
 * file has been read.
 */
#include "shell/Geograph.h"

#include "shell/EntryWindow.h"
#include "shell/InputD1.h"
#include "shell/SelectFIle.h"
#include "shell/namesfile.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

namespace zen {

namespace {

const QString kErrorTitle = QStringLiteral("Error!");

} // namespace

// The list widget is created here and handed to ListWindow; the cast takes the same object back
// from list under its own type.
Geograph::Geograph(Context& ctx, QWidget* parent)
    : ListWindow(ctx, parent, QStringLiteral("Geograph"), QStringLiteral("Cities"), 3660,
                 QStringLiteral("Click here for names"), QStringLiteral("lblCitiesOnFile"),
                 QStringLiteral("CitiesOnFile"), new QListWidget),
      lblCitiesOnFile(fileLabel), CitiesOnFile(static_cast<QListWidget*>(list)) {
    connect(CitiesOnFile, &QListWidget::itemClicked, this, &Geograph::CitiesOnFile_Click);
}

// openLines_ has to be filled before LoadCitiesList runs. GA_MA.LL stands in for an empty path for
// this read only; CitiesFilePath itself stays empty.
void Geograph::Form_Load() {
    const QString path = c.shell.CitiesFilePath.isEmpty() ? c.AppFile(QStringLiteral("GA_MA.LL"))
                                                          : c.shell.CitiesFilePath;
    // A file that cannot be read is told; the window opens with an empty list.
    if (!OpenListFile(path, openLines_))
        c.MsgBox(QStringLiteral("The cities file ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(" cannot be read."),
                 Prompt::Critical, kErrorTitle);
    ShowCitiesFileName();
    LoadCitiesList();
}

void Geograph::ShowCitiesFileName() {
    lblCitiesOnFile->setText(NamesFileLabel(c.shell.CitiesFilePath));
}

// Uses up openLines_, so a caller fills it afresh before each call.
void Geograph::LoadCitiesList() {
    CityKeys.clear();
    CityLongitudes.clear();
    CityLatitudes.clear();
    CityZones.clear();
    CitiesOnFile->setUpdatesEnabled(false);
    const CitiesFileContent content = ReadCitiesFile(openLines_);
    openLines_.clear();
    CityKeys = content.CityKeys;
    CityLongitudes = content.CityLongitudes;
    CityLatitudes = content.CityLatitudes;
    CityZones = content.CityZones;
    // From here on a row number is no index into the four lists: keys C, A, B in the file show as
    // A, B, C, so row 0 belongs to index 1.
    CitiesOnFile->addItems(SortedCityKeys(CityKeys));
    CitiesOnFile->setCurrentRow(-1);
    if (content.cutShort)
        c.MsgBox(QStringLiteral(
                     "You have an error in the current cities file. You need to check and see "
                     "if you have entered the data correctly and in the proper amount. Please "
                     "correct the data by clicking on the Edit this List command button in the "
                     "Cities window and edit the incorrect data."),
                 Prompt::Critical, kErrorTitle);
    CitiesOnFile->setUpdatesEnabled(true);
    CitiesOnFile->update();
}

void Geograph::SelectCity(int row) { SelectRow(row); }

void Geograph::FormatError() {
    c.MsgBox(QStringLiteral("Format error or typographical error in selected data. Please "
                            "correct this data entry by clicking on the Edit this List command "
                            "button in the Cities window and editing the data associated with "
                            "your chosen city."),
             Prompt::Critical, kErrorTitle);
}

void Geograph::CitiesOnFile_Click() {
    QListWidgetItem* current = CitiesOnFile->currentItem();
    // The shown text leads back to the file index. With no current item an empty text is looked
    // up, and a negative result ends in the format message.
    const int k = FindCity(CityKeys, current ? current->text() : QString());
    if (k < 0) {
        FormatError();
        return;
    }
    // Without a transit window the test is false and the natal window is the target.
    const bool secondPerson =
        c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson"));
    auto* w = dynamic_cast<EntryWindow*>(secondPerson ? c.diurnalEntry : c.natalEntry);
    if (!w)
        return;
    const EntryNames& n = secondPerson ? kSecondPersonNames : kNatalNames;
    const CityFill f = CityFillOf(CityLongitudes[k], CityLatitudes[k], CityZones[k]);
    // The East/West choice re-signs the zone box, so the zone is written after
    // it and stands as the file gives it.
    w->SetText(n.longDeg, f.longDeg);
    w->SelectOption(f.east ? n.east : n.west);
    w->SetText(n.longMin, f.longMin);
    w->SetText(n.zone, f.zone);
    w->SetText(n.latDeg, f.latDeg);
    w->SelectOption(f.south ? n.south : n.north);
    w->SetText(n.latMin, f.latMin);
    if (secondPerson)
        return;
    // Reached only after a natal fill, when all of the place's boxes hold their new values for the
    // transit window to follow.
    if (auto* transit = dynamic_cast<InputD1*>(c.diurnalEntry))
        transit->FollowNatal();
}

void Geograph::cmdNewFileList_Click() {
    const QString chosen = PickCitiesFile(c, QStringLiteral("*.LL"));
    if (chosen.isEmpty())
        return;
    QStringList lines;
    if (!OpenListFile(chosen, lines)) {
        // The list is not touched: the previous file and list stay.
        c.MsgBox(QStringLiteral("The cities file ") + QDir::toNativeSeparators(chosen) +
                     QStringLiteral(" cannot be read. The list stays as it was."),
                 Prompt::Critical, kErrorTitle);
        return;
    }
    // Only a successful read gets here. The path is set before the label is built from it, and the
    // widget is cleared because LoadCitiesList only appends.
    openLines_ = lines;
    c.shell.CitiesFilePath = chosen;
    ShowCitiesFileName();
    CitiesOnFile->clear();
    LoadCitiesList();
}

void Geograph::cmdEditList_Click() {
    if (c.showCitiesEditor)
        c.showCitiesEditor();
}

void Geograph::Command1_Click() {
    Context& ctx = c; // the window is deleted once control returns to the event loop
    close();
    if (ctx.reloadNamesWindow)
        ctx.reloadNamesWindow();
}

} // namespace zen
