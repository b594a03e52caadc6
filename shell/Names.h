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

#include <QAbstractListModel>
#include <QListView>

class QCheckBox;

namespace zen {

// The names list's rows: the names as one list of texts, shown through a
// model of its own rather than an item object per row, so that a names file
// of 100,000 records opens at once. It answers as a QListWidget does for what
// its users ask of it: the count, the current row, a row's text and place.
class NamesListView : public QListView {
    Q_OBJECT
public:
    // A row as the list hands one out: its text and its place.
    class Row {
    public:
        Row(const NamesListView* view, int row) : view_(view), row_(row) {}
        QString text() const;
        int row() const { return row_; }
        const Row* operator->() const { return this; }

    private:
        const NamesListView* view_;
        int row_;
    };

    explicit NamesListView(QWidget* parent = nullptr);

    // The rows replaced by `names`, none current.
    void SetRows(const QStringList& names);
    void clear() { SetRows({}); }
    int count() const;
    int currentRow() const;
    // The row made current and selected; -1: none.
    void setCurrentRow(int row);
    Row item(int row) const { return Row(this, row); }
    void setCurrentItem(const Row& row) { setCurrentRow(row.row()); }
    QList<Row> findItems(const QString& text, Qt::MatchFlags flags) const;
    QRect visualItemRect(const Row& row) const;

private:
    class Rows : public QAbstractListModel {
    public:
        using QAbstractListModel::QAbstractListModel;
        int rowCount(const QModelIndex& parent = {}) const override;
        QVariant data(const QModelIndex& index, int role) const override;
        Qt::ItemFlags flags(const QModelIndex& index) const override;
        void Set(const QStringList& names);
        QStringList names;
    };
    Rows* rows_;
};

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
    NameRecordList NameRecords;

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
    NamesListView* NamesOnFile;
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
