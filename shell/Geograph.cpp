#include "shell/Geograph.h"

#include "platform/Twips.h"
#include "platform/files.h"
#include "shell/EntryWindow.h"
#include "shell/InputD1.h"
#include "shell/SelectFIle.h"
#include "shell/namesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zen {

namespace {

QFont SansFont(bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

const QString kErrorTitle = QStringLiteral("Error!");

// The controls a place is written to, in the order they are written.
struct PlaceControls {
    const char *longDeg, *east, *west, *longMin, *zone, *latDeg, *north, *south, *latMin;
};
const PlaceControls kNatal = {"txtLongDeg", "optEast",  "optWest",  "txtLongMin", "txtTZ",
                              "txtLatDeg",  "optNorth", "optSouth", "txtLatMin"};
const PlaceControls kSecondPerson = {
    "txtDiurnalLongDeg", "optDiurnalEast",  "optDiurnalWest",  "txtDiurnalLongMin",
    "txtDiurnalTZ",      "txtDiurnalLatDeg", "optDiurnalNorth", "optDiurnalSouth",
    "txtDiurnalLatMin"};

bool OpenCitiesFile(const QString& path, QStringList& lines) {
    lines.clear();
    return !path.isEmpty() && ReadTextLines(ResolvePath(path), lines);
}

} // namespace

Geograph::Geograph(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      c(ctx) {
    setObjectName(QStringLiteral("Geograph"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cities"));
    setGeometry(TwipsRect(3660, 345, 2385, 6795));
    setFixedSize(Twips(2385), Twips(6795));

    auto button = [this](const char* name, const char* caption, int top, int height) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsRect(120, top, 2175, height));
        b->setFont(SansFont(true));
        return b;
    };
    Command1 = button("Command1", "Click here for names", 120, 375);

    lblCitiesOnFile = new QLabel(this);
    lblCitiesOnFile->setObjectName(QStringLiteral("lblCitiesOnFile"));
    lblCitiesOnFile->setGeometry(TwipsRect(120, 600, 2175, 375));
    lblCitiesOnFile->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCitiesOnFile->setFont(SansFont(true));

    CitiesOnFile = new QListWidget(this);
    CitiesOnFile->setObjectName(QStringLiteral("CitiesOnFile"));
    CitiesOnFile->setGeometry(TwipsRect(120, 980, 2175, 4545));
    CitiesOnFile->setFont(SansFont(false));
    CitiesOnFile->setSelectionMode(QAbstractItemView::SingleSelection);
    CitiesOnFile->installEventFilter(this);

    cmdNewFileList = button("cmdNewFileList", "Change List", 5700, 275);
    cmdEditList = button("cmdEditList", "Edit this List", 6060, 275);

    setTabOrder(Command1, CitiesOnFile);
    setTabOrder(CitiesOnFile, cmdNewFileList);
    setTabOrder(cmdNewFileList, cmdEditList);

    connect(CitiesOnFile, &QListWidget::itemClicked, this, &Geograph::CitiesOnFile_Click);
    connect(cmdNewFileList, &QPushButton::clicked, this, &Geograph::cmdNewFileList_Click);
    connect(cmdEditList, &QPushButton::clicked, this, &Geograph::cmdEditList_Click);
    connect(Command1, &QPushButton::clicked, this, &Geograph::Command1_Click);
}

void Geograph::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Geograph::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

bool Geograph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CitiesOnFile && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // A row chosen with the keyboard counts as a click on it.
        const int before = CitiesOnFile->currentRow();
        forwardingKey_ = true;
        QCoreApplication::sendEvent(CitiesOnFile, event);
        forwardingKey_ = false;
        if (CitiesOnFile->currentRow() != before && CitiesOnFile->currentRow() >= 0)
            CitiesOnFile_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Geograph::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, else the default button "Change List".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            cmdNewFileList->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Geograph::Form_Load() {
    const QString path = c.shell.CitiesFilePath.isEmpty() ? c.AppFile(QStringLiteral("GA_MA.LL"))
                                                          : c.shell.CitiesFilePath;
    // A file that cannot be read is told; the window opens with an empty list.
    if (!OpenCitiesFile(path, openLines_))
        c.MsgBox(QStringLiteral("The cities file ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(" cannot be read."),
                 Prompt::Critical, kErrorTitle);
    ShowCitiesFileName();
    LoadCitiesList();
}

void Geograph::ShowCitiesFileName() {
    lblCitiesOnFile->setText(NamesFileLabel(c.shell.CitiesFilePath));
}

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

void Geograph::SelectCity(int row) {
    if (row < 0 || row >= CitiesOnFile->count())
        return;
    CitiesOnFile->setCurrentRow(row);
    CitiesOnFile_Click();
}

void Geograph::FormatError() {
    c.MsgBox(QStringLiteral("Format error or typographical error in selected data. Please "
                            "correct this data entry by clicking on the Edit this List command "
                            "button in the Cities window and editing the data associated with "
                            "your chosen city."),
             Prompt::Critical, kErrorTitle);
}

void Geograph::CitiesOnFile_Click() {
    QListWidgetItem* current = CitiesOnFile->currentItem();
    const int k = FindCity(CityKeys, current ? current->text() : QString());
    if (k < 0) {
        FormatError();
        return;
    }
    const bool secondPerson =
        c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson"));
    auto* w = dynamic_cast<EntryWindow*>(secondPerson ? c.diurnalEntry : c.natalEntry);
    if (!w)
        return;
    const PlaceControls& n = secondPerson ? kSecondPerson : kNatal;
    auto name = [](const char* s) { return QString::fromLatin1(s); };
    const CityFill f = CityFillOf(CityLongitudes[k], CityLatitudes[k], CityZones[k]);
    // The East/West choice re-signs the zone box, so the zone is written after
    // it and stands as the file gives it.
    w->SetText(name(n.longDeg), f.longDeg);
    w->SelectOption(name(f.east ? n.east : n.west));
    w->SetText(name(n.longMin), f.longMin);
    w->SetText(name(n.zone), f.zone);
    w->SetText(name(n.latDeg), f.latDeg);
    w->SelectOption(name(f.south ? n.south : n.north));
    w->SetText(name(n.latMin), f.latMin);
    if (secondPerson)
        return;
    if (auto* transit = dynamic_cast<InputD1*>(c.diurnalEntry)) {
        if (transit->Value(QStringLiteral("chkNatOrNow")))
            transit->CopyNatalToDiurnal();
        else
            transit->SetDiurnalToNow();
    }
}

void Geograph::cmdNewFileList_Click() {
    const QString chosen = PickCitiesFile(c, QStringLiteral("*.LL"));
    if (chosen.isEmpty())
        return;
    QStringList lines;
    if (!OpenCitiesFile(chosen, lines)) {
        // The list is not touched: the previous file and list stay.
        c.MsgBox(QStringLiteral("The cities file ") + QDir::toNativeSeparators(chosen) +
                     QStringLiteral(" cannot be read. The list stays as it was."),
                 Prompt::Critical, kErrorTitle);
        return;
    }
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
