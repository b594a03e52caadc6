#include "shell/Names.h"

#include "chart/basic.h"
#include "chart/databuffer.h"
#include "chart/driver.h"
#include "platform/Twips.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "shell/EntryWindow.h"
#include "shell/InputD1.h"
#include "shell/SelectFIle.h"
#include "textout/OutputD1.h"
#include "textout/datasave.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace zen {

namespace {

QFont SansFont(bool bold, bool italic = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

const QString kErrorTitle = QStringLiteral("Error!");

} // namespace

Names::Names(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      c(ctx) {
    setObjectName(QStringLiteral("Names"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Names"));
    setGeometry(TwipsRect(3645, 345, 2385, 6795));
    setFixedSize(Twips(2385), Twips(6795));

    auto button = [this](const char* name, const char* caption, int top, int height) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsRect(120, top, 2175, height));
        b->setFont(SansFont(true));
        return b;
    };
    Command1 = button("Command1", "Click here for cities", 120, 375);

    lblNamesOnFile = new QLabel(this);
    lblNamesOnFile->setObjectName(QStringLiteral("lblNamesOnFile"));
    lblNamesOnFile->setGeometry(TwipsRect(120, 600, 2175, 375));
    lblNamesOnFile->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNamesOnFile->setFont(SansFont(true));
    QPalette pal = lblNamesOnFile->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    lblNamesOnFile->setPalette(pal);

    NamesOnFile = new QListWidget(this);
    NamesOnFile->setObjectName(QStringLiteral("NamesOnFile"));
    NamesOnFile->setGeometry(TwipsRect(120, 980, 2175, 4545));
    NamesOnFile->setFont(SansFont(false));
    NamesOnFile->setSelectionMode(QAbstractItemView::SingleSelection);
    NamesOnFile->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    NamesOnFile->installEventFilter(this);
    NamesOnFile->viewport()->installEventFilter(this);

    cmdNewFileList = button("cmdNewFileList", "Change List", 5700, 275);
    cmdEditList = button("cmdEditList", "Edit this List", 6060, 275);

    Check1 = new QCheckBox(QStringLiteral("Lock list"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(TwipsRect(600, 6465, 1215, 255));
    Check1->setFont(SansFont(true, true));

    setTabOrder(Command1, NamesOnFile);
    setTabOrder(NamesOnFile, cmdNewFileList);
    setTabOrder(cmdNewFileList, cmdEditList);
    setTabOrder(cmdEditList, Check1);

    connect(NamesOnFile, &QListWidget::itemClicked, this, [this] {
        if (swallowClick_) {
            swallowClick_ = false;
            return;
        }
        NamesOnFile_Click();
    });
    connect(NamesOnFile, &QListWidget::itemDoubleClicked, this, [this] {
        // The toolkit reports the release after a double click as one more
        // click; the double click has done the work already.
        swallowClick_ = true;
        NamesOnFile_DblClick();
    });
    connect(Check1, &QCheckBox::clicked, this, &Names::Check1_Click);
    connect(cmdNewFileList, &QPushButton::clicked, this, &Names::cmdNewFileList_Click);
    connect(cmdEditList, &QPushButton::clicked, this, &Names::cmdEditList_Click);
    connect(Command1, &QPushButton::clicked, this, &Names::Command1_Click);
}

void Names::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Names::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

bool Names::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NamesOnFile->viewport() && event->type() == QEvent::MouseButtonPress)
        swallowClick_ = false;
    if (watched == NamesOnFile && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // A row chosen with the keyboard counts as a click on it.
        const int before = NamesOnFile->currentRow();
        forwardingKey_ = true;
        QCoreApplication::sendEvent(NamesOnFile, event);
        forwardingKey_ = false;
        if (NamesOnFile->currentRow() != before && NamesOnFile->currentRow() >= 0)
            NamesOnFile_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Names::keyPressEvent(QKeyEvent* event) {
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

bool Names::OpenNamesFile(const QString& path, QStringList& lines) {
    lines.clear();
    return !path.isEmpty() && ReadTextLines(ResolvePath(path), lines);
}

void Names::Form_Load() {
    const QString fallback = c.AppFile(QStringLiteral("NAMES.FIL"));
    const QString path = c.shell.NamesFilePath.isEmpty() ? fallback : c.shell.NamesFilePath;
    // An unreadable current file gives way to NAMES.FIL of the program folder;
    // when that cannot be read either, the list stays empty.
    if (!OpenNamesFile(path, openLines_)) {
        c.shell.NamesFilePath.clear();
        OpenNamesFile(fallback, openLines_);
    }
    c.shell.LockCheckGuard = 1;
    SetLockBox(c.shell.NamesListLocked != 0);
    c.shell.LockCheckGuard = 0;
    ShowNamesFileName();
    LoadNamesList();
}

void Names::ShowNamesFileName() { lblNamesOnFile->setText(NamesFileLabel(c.shell.NamesFilePath)); }

void Names::LoadNamesList() {
    NameRecords.clear();
    NamesOnFile->setUpdatesEnabled(false);
    NamesOnFile->clear();
    const NamesFileContent content = ReadNamesFile(openLines_);
    openLines_.clear();
    NameRecords = content.records;
    NamesOnFile->addItems(SortedNames(NameRecords));
    NamesOnFile->setCurrentRow(-1);
    NamesOnFile->setUpdatesEnabled(true);
    if (content.cutShort)
        c.MsgBox(QStringLiteral(
                     "You have an error in the current names file. You need to check and see "
                     "if you have entered the data correctly and in the proper amount. Please "
                     "correct the data by clicking on the Edit this List command button in the "
                     "Names window and edit the incorrect data."),
                 Prompt::Critical, kErrorTitle);

    if (Check1->isChecked() && c.shell.SkipLockedReselect != 1) {
        const int count = NamesOnFile->count();
        int& locked = c.shell.LockedNameIndex;
        if (locked >= count)
            locked = count - 1;
        const int top = locked < 12 ? 0 : locked - 12;
        if (locked < 0)
            locked = 0;
        if (count > 0) {
            NamesOnFile->doItemsLayout();
            NamesOnFile->verticalScrollBar()->setValue(top);
            SelectName(locked);
        }
    }
    NamesOnFile->update();
}

void Names::SelectName(int row) {
    if (row < 0 || row >= NamesOnFile->count())
        return;
    NamesOnFile->setCurrentRow(row);
    NamesOnFile_Click();
}

void Names::SetLockBox(bool ticked) {
    if (Check1->isChecked() == ticked)
        return;
    Check1->setChecked(ticked);
    Check1_Click();
}

void Names::FormatError() {
    c.MsgBox(QStringLiteral("Format error or typographical error in selected data. Please "
                            "correct this data entry by clicking on the Edit this List command "
                            "button in the Names window and editing the data associated with "
                            "your chosen name."),
             Prompt::Critical, kErrorTitle);
}

void Names::NamesOnFile_Click() {
    c.shell.SkipLockedReselect = 0;
    QListWidgetItem* current = NamesOnFile->currentItem();
    const int k = FindRecord(NameRecords, current ? current->text() : QString());
    if (Check1->isChecked())
        c.shell.LockedNameIndex = NamesOnFile->currentRow();
    if (k < 0) {
        FormatError();
        return;
    }
    ChartRecord& record = NameRecords[k];
    if (c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson")))
        FillSecondPerson(record);
    else
        FillNatal(record);
}

// The entry boxes in the order the change rules rely on: the East/West choice
// (which re-signs the zone box) before the zone, so the zone box ends with
// the record's zone.
bool Names::FillEntry(EntryWindow& w, ChartRecord& record, const char* const names[]) {
    // names: month, day, year, hour, minute, AM, PM, long deg, West, East,
    // zone, long min, lat deg, North, South, lat min, e-mail.
    auto n = [names](int i) { return QString::fromLatin1(names[i]); };
    const int order = c.chart.RegionalDateOrder;
    if (order == 2)
        record.date = YearFirstDate(record.date);
    DateParts date;
    if (!ReadDateText(record.date, order, date)) {
        FormatError();
        return false;
    }
    const RecordFill f = RecordFillOf(record);
    w.SetText(n(0), CStr(date.month));
    w.SetText(n(1), CStr(date.day));
    w.SetText(n(2), CStr(date.year));
    w.SetText(n(3), f.hour);
    w.SetText(n(4), f.minute);
    w.SelectOption(f.am ? n(5) : n(6));
    w.SetText(n(7), f.longDeg);
    w.SelectOption(f.west ? n(8) : n(9));
    w.SetText(n(10), f.zone);
    w.SetText(n(11), f.longMin);
    w.SetText(n(12), f.latDeg);
    w.SelectOption(f.north ? n(13) : n(14));
    w.SetText(n(15), f.latMin);
    w.SetText(n(16), record.email);
    return true;
}

void Names::FillNatal(ChartRecord& record) {
    auto* natal = dynamic_cast<EntryWindow*>(c.natalEntry);
    if (!natal)
        return;
    static const char* const names[] = {
        "txtMonth", "txtDay",  "txtYear",    "txtBirthHour", "txtBirthMinute", "optAM",
        "optPM",    "txtLongDeg", "optWest", "optEast",      "txtTZ",          "txtLongMin",
        "txtLatDeg", "optNorth", "optSouth", "txtLatMin",    "txtEmail"};
    natal->SetText(QStringLiteral("txtName"), record.name);
    if (!FillEntry(*natal, record, names))
        return;
    if (auto* transit = dynamic_cast<InputD1*>(c.diurnalEntry)) {
        if (transit->Value(QStringLiteral("chkNatOrNow")))
            transit->CopyNatalToDiurnal();
        else
            transit->SetDiurnalToNow();
    }
}

void Names::FillSecondPerson(ChartRecord& record) {
    auto* transit = dynamic_cast<EntryWindow*>(c.diurnalEntry);
    if (!transit)
        return;
    static const char* const names[] = {
        "txtDiurnalMonth",   "txtDiurnalDay",    "txtDiurnalYear",    "txtDiurnalHour",
        "txtDiurnalMinute",  "optDiurnalAM",     "optDiurnalPM",      "txtDiurnalLongDeg",
        "optDiurnalWest",    "optDiurnalEast",   "txtDiurnalTZ",      "txtDiurnalLongMin",
        "txtDiurnalLatDeg",  "optDiurnalNorth",  "optDiurnalSouth",   "txtDiurnalLatMin",
        "txtDiurnalEmail"};
    transit->SetCaption(QStringLiteral("chk2ndPerson"), record.name);
    FillEntry(*transit, record, names);
}

void Names::NamesOnFile_DblClick() {
    if (c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson")))
        return;
    c.shell.SkipLockedReselect = 0;
    NamesOnFile_Click();
    Context& ctx = c; // the window is deleted once control returns to the event loop
    close();
    if (auto* natal = dynamic_cast<QWidget*>(ctx.natalEntry)) {
        natal->activateWindow();
        natal->setFocus();
    }
    ClearDataBuffer(ctx);
    CalculateCharts(ctx);
}

void Names::Check1_Click() {
    if (c.shell.LockCheckGuard == 1)
        return;
    if (c.shell.NamesListLocked == 1) {
        c.shell.NamesListLocked = 0;
    } else {
        c.shell.NamesListLocked = 1;
        c.shell.LockedNameIndex =
            NamesOnFile->selectedItems().isEmpty() ? -1 : NamesOnFile->currentRow();
    }
}

void Names::cmdNewFileList_Click() {
    const QString chosen = PickNamesFile(c, QStringLiteral("*.FIL"));
    if (chosen.isEmpty())
        return;
    QStringList lines;
    if (!OpenNamesFile(chosen, lines)) {
        // The list is not touched: the previous file and list stay.
        c.MsgBox(QStringLiteral("The names file ") + chosen +
                     QStringLiteral(" cannot be read. The list stays as it was."),
                 Prompt::Critical, kErrorTitle);
        return;
    }
    c.shell.SkipLockedReselect = 0;
    openLines_ = lines;
    c.shell.NamesFilePath = chosen;
    c.shell.LockedNameIndex = 0;
    ShowNamesFileName();
    NamesOnFile->clear();
    LoadNamesList();
}

void Names::cmdEditList_Click() {
    if (c.showNamesEditor)
        c.showNamesEditor();
}

void Names::Command1_Click() {
    Context& ctx = c;
    close();
    if (ctx.showCitiesWindow)
        ctx.showCitiesWindow();
}

void MakeNewNamesFile(Context& c, QWidget* parent) {
    SaveDialogSetup setup;
    setup.defaultExt = QStringLiteral("fil");
    setup.initialDir = c.shell.AppPath;
    setup.fileName = QStringLiteral("NEW.FIL");
    setup.filter = QStringLiteral("Data Files (*.FIL) | *.FIL");
    setup.filterIndex = 1;
    setup.flags = 2050; // ask before replacing; the folder must exist
    const QString path = c.newNamesFileDialog ? c.newNamesFileDialog(setup)
                                              : OutputD1::RunFileDialog(parent, setup);
    if (path.isEmpty())
        return;
    WriteTextLines(ResolvePath(path), {ExampleRecord().Line()});
}

} // namespace zen
