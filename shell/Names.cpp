/*
 * Reads a names file into records, lists the names sorted and copies the chosen record into the
 * natal or the second-person entry fields. Form_Load and cmdNewFileList_Click put the file's lines
 * in openLines_; LoadNamesList then turns them into NameRecords and rows and empties openLines_,
 * so it must be given fresh lines each time. A selection finds its record by the row's text and
 * goes through FillEntry. The file path, the lock and the locked row live in c.shell, so they
 * outlast this window and the next one can select the same row.
 */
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
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace zen {

namespace {

const QString kErrorTitle = QStringLiteral("Error!");

} // namespace

// A Row holds a view and a number, not the text, so it reads the list as it is at the time of the
// call. A number outside 0 to count() - 1, such as -1 for no current row, gives an empty string.
QString NamesListView::Row::text() const {
    return row_ >= 0 && row_ < view_->count() ? view_->rows_->names[row_] : QString();
}

NamesListView::NamesListView(QWidget* parent) : QListView(parent), rows_(new Rows(this)) {
    setModel(rows_);
}

void NamesListView::SetRows(const QStringList& names) {
    rows_->Set(names);
    setCurrentRow(-1);
}

int NamesListView::count() const { return rows_->names.size(); }

int NamesListView::currentRow() const { return currentIndex().row(); }

// Row -1 makes an invalid index, which clears the current row; currentRow() then gives -1.
void NamesListView::setCurrentRow(int row) { setCurrentIndex(rows_->index(row, 0)); }

QList<NamesListView::Row> NamesListView::findItems(const QString& text,
                                                   Qt::MatchFlags flags) const {
    QList<Row> found;
    // match needs a valid start index, and an empty list has no row 0. The -1 below asks for all
    // hits instead of a limited number.
    if (count() == 0)
        return found;
    for (const QModelIndex& i : rows_->match(rows_->index(0, 0), Qt::DisplayRole, text, -1, flags))
        found << Row(this, i.row());
    return found;
}

QRect NamesListView::visualItemRect(const Row& row) const {
    return visualRect(rows_->index(row.row(), 0));
}

int NamesListView::Rows::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(names.size());
}

QVariant NamesListView::Rows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= names.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return names[index.row()];
}

Qt::ItemFlags NamesListView::Rows::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void NamesListView::Rows::Set(const QStringList& list) {
    // The reset makes the view drop its old indexes and layout in one go, instead of following
    // row-by-row changes of a long list.
    beginResetModel();
    names = list;
    endResetModel();
}

// The view is created in the call to the base constructor, so the base's list is known to be a
// NamesListView and static_cast suffices. The two members are second names for the base's
// fileLabel and list.
Names::Names(Context& ctx, QWidget* parent)
    : ListWindow(ctx, parent, QStringLiteral("Names"), QStringLiteral("Names"), 3645,
                 QStringLiteral("Click here for cities"), QStringLiteral("lblNamesOnFile"),
                 QStringLiteral("NamesOnFile"), new NamesListView),
      lblNamesOnFile(fileLabel), NamesOnFile(static_cast<NamesListView*>(list)) {
    QPalette pal = lblNamesOnFile->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    lblNamesOnFile->setPalette(pal);

    // Scrolling by item makes the scroll bar's value a row number, which LoadNamesList relies on
    // when it sets the top row.
    NamesOnFile->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Mouse events of a scroll area go to its viewport, so the filter that the base class puts on
    // the list for keys would not see them.
    NamesOnFile->viewport()->installEventFilter(this);

    Check1 = new QCheckBox(QStringLiteral("Lock list"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(TwipsRect(600, 6465, 1215, 255));
    Check1->setFont(DesignFont(true, true));

    setTabOrder(cmdEditList, Check1);

    connect(NamesOnFile, &QAbstractItemView::clicked, this, [this] {
        if (swallowClick_) {
            swallowClick_ = false;
            return;
        }
        NamesOnFile_Click();
    });
    connect(NamesOnFile, &QAbstractItemView::doubleClicked, this, [this] {
        // The toolkit reports the release after a double click as one more
        // click; the double click has done the work already.
        swallowClick_ = true;
        NamesOnFile_DblClick();
    });
    connect(Check1, &QCheckBox::clicked, this, &Names::Check1_Click);
}

bool Names::eventFilter(QObject* watched, QEvent* event) {
    // The second press of a double click arrives as MouseButtonDblClick, so a plain press starts a
    // new click. Clearing the flag here keeps one left over from an earlier double click from
    // swallowing it.
    if (watched == NamesOnFile->viewport() && event->type() == QEvent::MouseButtonPress)
        swallowClick_ = false;
    return ListWindow::eventFilter(watched, event);
}

void Names::Form_Load() {
    const QString fallback = c.AppFile(QStringLiteral("NAMES.FIL"));
    const QString path = c.shell.NamesFilePath.isEmpty() ? fallback : c.shell.NamesFilePath;
    // An unreadable current file gives way to NAMES.FIL of the program folder;
    // when that cannot be read either, the list stays empty.
    if (!OpenListFile(path, openLines_)) {
        // An empty path stands for NAMES.FIL of the program folder, here and in LoadNamesList.
        c.shell.NamesFilePath.clear();
        OpenListFile(fallback, openLines_);
    }
    // Ticking the box through SetLockBox runs Check1_Click, which flips the lock. Without the
    // guard, a stored lock of 1 would become 0 and LockedNameIndex would be overwritten just by
    // opening the window.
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
    NamesFileContent content = ReadNamesFile(openLines_);
    openLines_.clear();
    // Only the records are moved out; cutShort and endedAtLine are still read below.
    NameRecords = std::move(content.records);
    NamesOnFile->SetRows(SortedNames(NameRecords));
    // Updates are switched on again before the messages, so the list can repaint while a message
    // box is open. The records read before an error stay listed.
    NamesOnFile->setUpdatesEnabled(true);
    if (content.cutShort)
        c.MsgBox(QStringLiteral(
                     "You have an error in the current names file. You need to check and see "
                     "if you have entered the data correctly and in the proper amount. Please "
                     "correct the data by clicking on the Edit this List command button in the "
                     "Names window and edit the incorrect data."),
                 Prompt::Critical, kErrorTitle);
    // An empty line ends the list; records after it are still in the file,
    // which the user is told once rather than left to think them lost.
    const QString file = c.shell.NamesFilePath.isEmpty() ? c.AppFile(QStringLiteral("NAMES.FIL"))
                                                         : c.shell.NamesFilePath;
    // File and line together identify the note, so reloading an unchanged file does not repeat it,
    // while an end at another line is told again. A load without such an end forgets the note.
    const QString told = file + u'\n' + QString::number(content.endedAtLine);
    if (content.endedAtLine > 0 && told != toldListEnd_)
        c.MsgBox(ListEndNote(QFileInfo(file).fileName(), content.endedAtLine), Prompt::Information,
                 QStringLiteral("Names"));
    toldListEnd_ = content.endedAtLine > 0 ? told : QString();

    if (Check1->isChecked() && c.shell.SkipLockedReselect != 1) {
        const int count = NamesOnFile->count();
        // A reference, so the corrected row is stored for later loads as well.
        int& locked = c.shell.LockedNameIndex;
        if (locked >= count)
            locked = count - 1;
        // Leaves up to 12 rows visible above the locked one: row 40 of 100 gives top row 28, row 5
        // gives 0. If the file has shrunk to 30 names, row 40 first becomes 29 and the top 17. In
        // an empty list the row becomes -1 and then 0, and nothing is selected.
        const int top = locked < 12 ? 0 : locked - 12;
        if (locked < 0)
            locked = 0;
        if (count > 0) {
            // The scroll bar limits a value to its current range, which is out of date until the
            // new rows are laid out.
            NamesOnFile->doItemsLayout();
            NamesOnFile->verticalScrollBar()->setValue(top);
            SelectName(locked);
        }
    }
    NamesOnFile->update();
}

void Names::SelectName(int row) { SelectRow(row); }

// setChecked does not emit clicked, the signal that Check1 is connected to, so the handler is
// called by hand. Nothing happens when the box already has the wanted state, since the handler
// would flip the lock.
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
    // The rows are sorted and the records are kept separately, so a row number cannot serve as an
    // index into NameRecords; the name is looked up instead.
    const int k = FindRecord(NameRecords, NamesOnFile->item(NamesOnFile->currentRow()).text());
    // Remembered before the record is checked, so a locked row stays locked even if its data turns
    // out to be faulty.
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
bool Names::FillEntry(EntryWindow& w, ChartRecord& record, const EntryNames& n) {
    const int order = c.chart.RegionalDateOrder;
    // The converted date is written back into the record, so on a second selection YearFirstDate
    // is given its own earlier result.
    if (order == 2)
        record.date = YearFirstDate(record.date);
    DateParts date;
    // Tested before the first box is written, so a date that cannot be read leaves the date, time
    // and place fields unchanged.
    if (!ReadDateText(record.date, order, date)) {
        FormatError();
        return false;
    }
    const RecordFill f = RecordFillOf(record);
    w.SetText(n.month, CStr(date.month));
    w.SetText(n.day, CStr(date.day));
    w.SetText(n.year, CStr(date.year));
    w.SetText(n.hour, f.hour);
    w.SetText(n.minute, f.minute);
    // AM or PM follows the hour because changing the hour text can run the window's own hour
    // handler, and the record's choice must stand in the end.
    w.SelectOption(f.am ? n.am : n.pm);
    w.SetText(n.longDeg, f.longDeg);
    w.SelectOption(f.west ? n.west : n.east);
    w.SetText(n.zone, f.zone);
    w.SetText(n.longMin, f.longMin);
    w.SetText(n.latDeg, f.latDeg);
    w.SelectOption(f.north ? n.north : n.south);
    w.SetText(n.latMin, f.latMin);
    w.SetText(n.email, record.email);
    return true;
}

void Names::FillNatal(ChartRecord& record) {
    auto* natal = dynamic_cast<EntryWindow*>(c.natalEntry);
    if (!natal)
        return;
    // Written before the record is checked: after a format error the window shows the new name
    // above the old data, and the transit window is not updated.
    natal->SetText(QStringLiteral("txtName"), record.name);
    if (!FillEntry(*natal, record, kNatalNames))
        return;
    // Runs after the whole natal fill, because with "Use natal data" ticked it reads the natal
    // boxes back.
    if (auto* transit = dynamic_cast<InputD1*>(c.diurnalEntry))
        transit->FollowNatal();
}

void Names::FillSecondPerson(ChartRecord& record) {
    auto* transit = dynamic_cast<EntryWindow*>(c.diurnalEntry);
    if (!transit)
        return;
    // The check box's caption carries the second person's name. The natal window is not touched on
    // this path.
    transit->SetCaption(QStringLiteral("chk2ndPerson"), record.name);
    FillEntry(*transit, record, kSecondPersonNames);
}

void Names::NamesOnFile_DblClick() {
    // With a second person ticked, the single click that comes first has already filled the
    // fields, and no calculation is started from here.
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
    // The buffer is emptied before the new calculation. From close() on, only ctx is used, not the
    // window's members.
    ClearDataBuffer(ctx);
    CalculateCharts(ctx);
}

void Names::Check1_Click() {
    if (c.shell.LockCheckGuard == 1)
        return;
    // The lock is flipped rather than read from the box, so a call without a real change of the
    // box would set the two at odds.
    if (c.shell.NamesListLocked == 1) {
        c.shell.NamesListLocked = 0;
    } else {
        c.shell.NamesListLocked = 1;
        // The current row can outlive the selection, so the selection is tested too. The -1 for
        // none is turned into row 0 by LoadNamesList at the next load.
        c.shell.LockedNameIndex =
            NamesOnFile->selectionModel()->hasSelection() ? NamesOnFile->currentRow() : -1;
    }
}

void Names::cmdNewFileList_Click() {
    const QString chosen = PickNamesFile(c, QStringLiteral("*.FIL"));
    if (chosen.isEmpty())
        return;
    // Read into a local list first; openLines_ and the stored path change only after the file has
    // proved readable.
    QStringList lines;
    if (!OpenListFile(chosen, lines)) {
        // The list is not touched: the previous file and list stay.
        c.MsgBox(QStringLiteral("The names file ") + chosen +
                     QStringLiteral(" cannot be read. The list stays as it was."),
                 Prompt::Critical, kErrorTitle);
        return;
    }
    c.shell.SkipLockedReselect = 0;
    openLines_ = lines;
    c.shell.NamesFilePath = chosen;
    // The old row number means nothing in another file, so a ticked lock starts again at the first
    // name.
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
    // Taken before close(), so that the rest does not depend on this window.
    Context& ctx = c;
    close();
    if (ctx.showCitiesWindow)
        ctx.showCitiesWindow();
}

void MakeNewNamesFile(Context& c, QWidget* parent) {
    SaveDialogSetup setup;
    setup.defaultExt = QStringLiteral("fil");
    setup.initialDir = c.AppPath;
    setup.fileName = QStringLiteral("NEW.FIL");
    setup.filter = QStringLiteral("Data Files (*.FIL) | *.FIL");
    setup.filterIndex = 1;
    setup.flags = 2050; // ask before replacing; the folder must exist
    // A dialog set in the context takes the place of the built-in one; either way an empty path
    // means the user cancelled.
    const QString path =
        c.newNamesFileDialog ? c.newNamesFileDialog(setup) : OutputD1::RunFileDialog(parent, setup);
    if (path.isEmpty())
        return;
    QString error;
    // The new file starts with one example record as a pattern for further entries. It does not
    // become the current names file, since NamesFilePath is left alone.
    if (!WriteTextLines(ResolvePath(path), {ExampleRecord().Line()}, &error))
        c.MsgBox(QStringLiteral("The names file ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(" could not be created (") + error + QStringLiteral(")."),
                 Prompt::Critical, QStringLiteral("Warning!"));
}

} // namespace zen
