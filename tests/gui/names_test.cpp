/*
 * Drives the names list window against a temporary program folder and checks what it passes to the
 * natal and transit entry windows. The three windows are built on one shared context, app.c, whose
 * shell and chart fields carry the file path, the lock, the date order and the data line counts
 * between them. A typical test writes a names file, opens the window, which loads that file, picks
 * a row and then reads back the entry controls and the recorded prompts. Dialogs and neighbouring
 * windows are replaced by callbacks set on the context, so no test waits for a user.
 */
#include "shell/Names.h"

#include "chart/databuffer.h"
#include "fixture.h"
#include "platform/Twips.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "textout/datasave.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// Fields are name, date, time as hour.minute, A or P, zone, longitude and latitude as
// degrees.minutes, and e-mail, which may be empty. The records are not in alphabetical order, so
// file positions and list rows differ: Zed Young is record 0 but row 2.
const QByteArray kFile = "Zed Young,12 May 1959,10.43,A,6,075.23,39.45,zed@example.com\r\n"
                         "anna east,02 Jan 1960,9.05,P,-1,-010.00,-05.30,\r\n"
                         "Bob Noon,03 Mar 1970,0.30,A,5,071.4,42.2,\r\n";

// Member order matters: app is declared first and so destroyed last, after the windows built on
// its context. The names window is held by a QPointer because it can delete itself, and the
// pointer then turns null.
struct NamesWindow : ::testing::Test {
    TempApp app;
    std::unique_ptr<InputD> natal;
    std::unique_ptr<InputD1> transit;
    QPointer<Names> w;

    void SetUp() override {
        // A fixed clock makes "now" testable: 14:20 on 5 March 2024 has to appear as hour 2 and
        // month 3 in the transit window.
        app.c.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 20)); };
        natal = std::make_unique<InputD>(app.c);
        transit = std::make_unique<InputD1>(app.c);
        app.write("NAMES.FIL", kFile);
    }
    // Runs before the entry windows are destroyed. If the window has already closed and deleted
    // itself, the pointer is null and the delete does nothing.
    void TearDown() override { delete w.data(); }

    // Replaces any window still open, then loads the names as a separate step after construction.
    // The context and both entry windows survive a second call, which is how the lock tests check
    // what a fresh window picks up.
    Names* Open() {
        delete w.data();
        w = new Names(app.c);
        w->Load();
        return w;
    }
    NamesListView* List() { return w->findChild<NamesListView*>("NamesOnFile"); }
    // Reads the names in the order shown, which is the sorted order and not that of the file.
    QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    // The match is exact, including case. It gives the first row for a repeated name and -1 for a
    // name that is not listed.
    int Row(const QString& name) { return Rows().indexOf(name); }
    QString Natal(const char* control) { return natal->Text(control); }
    bool NatalOn(const char* control) { return natal->Value(control); }
    QString Transit(const char* control) { return transit->Text(control); }
    bool TransitOn(const char* control) { return transit->Value(control); }
    QCheckBox* Lock() { return w->findChild<QCheckBox*>("Check1"); }
    QString Label() { return w->findChild<QLabel*>("lblNamesOnFile")->text(); }
    // A names file of `count` records named N00, N01, ...
    void WriteNumbered(const QString& file, int count) {
        QByteArray data;
        // Numbers are padded to two digits so that sorting by text keeps numeric order: N02 comes
        // before N10, and row i holds record i for counts up to 100.
        for (int i = 0; i < count; ++i)
            data += "N" + QByteArray::number(i).rightJustified(2, '0') +
                    ",12 May 1959,10.43,A,6,075.23,39.45,\r\n";
        app.write(file, data);
    }
};

} // namespace

TEST_F(NamesWindow, LayoutAndCaptions) {
    Open();
    EXPECT_EQ(w->windowTitle(), "Names");
    EXPECT_EQ(w->geometry(), TwipsRect(3645, 345, 2385, 6795));
    struct Case {
        const char *name, *caption;
        QRect place;
    } buttons[] = {
        {"Command1", "Click here for cities", TwipsRect(120, 120, 2175, 375)},
        {"cmdNewFileList", "Change List", TwipsRect(120, 5700, 2175, 275)},
        {"cmdEditList", "Edit this List", TwipsRect(120, 6060, 2175, 275)},
    };
    for (const Case& k : buttons) {
        auto* b = w->findChild<QPushButton*>(k.name);
        // Stops the test here, since the next checks dereference the button.
        ASSERT_NE(b, nullptr) << k.name;
        EXPECT_EQ(b->text(), k.caption);
        EXPECT_EQ(b->geometry(), k.place) << k.name;
    }
    EXPECT_EQ(List()->geometry(), TwipsRect(120, 980, 2175, 4545));
    EXPECT_EQ(Lock()->text(), "Lock list");
    EXPECT_TRUE(Lock()->font().italic());
    EXPECT_EQ(w->findChild<QLabel*>("lblNamesOnFile")->geometry(), TwipsRect(120, 600, 2175, 375));
}

TEST_F(NamesWindow, ListsTheNamesSortedAndShowsTheFileName) {
    // The path uses a backslash and lower case, yet must still reach NAMES.FIL. The label proves
    // it did: after a fallback from an unreadable path the label would be empty.
    app.c.shell.NamesFilePath = app.c.AppPath + "\\names.fil";
    Open();
    // Sorting ignores case; a plain character comparison would put "anna east" last, after the
    // capitals.
    EXPECT_EQ(Rows(), QStringList({"anna east", "Bob Noon", "Zed Young"}));
    EXPECT_EQ(w->NameRecords.size(), 3);
    // The records keep file order while the list is sorted, so a row number cannot be used as an
    // index into NameRecords.
    EXPECT_EQ(w->NameRecords[0].name, "Zed Young"); // file order
    EXPECT_EQ(Label(), "NAMES.FIL");
    // With the lock off, a load selects no row and so fills nothing.
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(NamesWindow, ClickFillsTheNatalWindow) {
    Open();
    w->SelectName(Row("Zed Young"));
    EXPECT_EQ(Natal("txtName"), "Zed Young");
    EXPECT_EQ(Natal("txtMonth"), "5");
    EXPECT_EQ(Natal("txtDay"), "12");
    EXPECT_EQ(Natal("txtYear"), "1959");
    // The time 10.43 is split at the point into hour 10 and minute 43. Longitude 075.23 likewise
    // gives 75 and 23, with the leading zero dropped.
    EXPECT_EQ(Natal("txtBirthHour"), "10");
    EXPECT_EQ(Natal("txtBirthMinute"), "43");
    EXPECT_TRUE(NatalOn("optAM"));
    EXPECT_EQ(Natal("txtTZ"), "6");
    EXPECT_EQ(Natal("txtLongDeg"), "75");
    EXPECT_EQ(Natal("txtLongMin"), "23");
    EXPECT_TRUE(NatalOn("optWest"));
    EXPECT_EQ(Natal("txtLatDeg"), "39");
    EXPECT_EQ(Natal("txtLatMin"), "45");
    EXPECT_TRUE(NatalOn("optNorth"));
    EXPECT_EQ(Natal("txtEmail"), "zed@example.com");
    // "Use natal data" is ticked: the natal time of day and place go over,
    // the transit date stays.
    EXPECT_EQ(Transit("txtDiurnalHour"), "10");
    EXPECT_EQ(Transit("txtDiurnalMinute"), "43");
    EXPECT_EQ(Transit("txtDiurnalTZ"), "6");
    EXPECT_EQ(Transit("txtDiurnalLongDeg"), "75");
    EXPECT_EQ(Transit("txtDiurnalMonth"), "");
    // The e-mail address is not among the fields copied from natal to transit.
    EXPECT_EQ(Transit("txtDiurnalEmail"), "");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(NamesWindow, ClickSetsEastSouthPmAndTheZoneSign) {
    Open();
    w->SelectName(Row("anna east"));
    EXPECT_EQ(Natal("txtBirthHour"), "9");
    EXPECT_EQ(Natal("txtBirthMinute"), "5");
    EXPECT_TRUE(NatalOn("optPM"));
    // A minus sign on a coordinate becomes the choice of East or South, and the degree field stays
    // positive: -010.00 gives East, 10 and 0, and -05.30 gives South, 5 and 30.
    EXPECT_TRUE(NatalOn("optEast"));
    EXPECT_EQ(Natal("txtLongDeg"), "10");
    EXPECT_EQ(Natal("txtLongMin"), "0");
    // East is chosen before the zone is written: the zone keeps its own sign.
    EXPECT_EQ(Natal("txtTZ"), "-1");
    EXPECT_TRUE(NatalOn("optSouth"));
    EXPECT_EQ(Natal("txtLatDeg"), "5");
    EXPECT_EQ(Natal("txtLatMin"), "30");
    EXPECT_EQ(Natal("txtEmail"), "");
}

TEST_F(NamesWindow, HourZeroBecomesTwelveAndShortFractionsScale) {
    Open();
    w->SelectName(Row("Bob Noon"));
    // The file stores 0.30 A, but the field works on a twelve-hour clock, so hour 0 is shown as
    // 12.
    EXPECT_EQ(Natal("txtBirthHour"), "12");
    EXPECT_EQ(Natal("txtBirthMinute"), "30");
    // A single digit after the point counts as tens of minutes: .4 means 40, not 4, and .2 means
    // 20.
    EXPECT_EQ(Natal("txtLongMin"), "40"); // 071.4
    EXPECT_EQ(Natal("txtLatMin"), "20");  // 42.2
}

TEST_F(NamesWindow, UntickedUseNatalDataSetsTheTransitWindowToNow) {
    Open();
    transit->SetCheck("chkNatOrNow", false);
    // A value that matches neither the record nor the clock, so the check below shows that the
    // field was overwritten.
    transit->SetText("txtDiurnalHour", "7");
    w->SelectName(Row("Zed Young"));
    EXPECT_EQ(Transit("txtDiurnalHour"), "2"); // 14:20 of the clock
    EXPECT_EQ(Transit("txtDiurnalMonth"), "3");
}

TEST_F(NamesWindow, SecondPersonClickFillsTheTransitWindow) {
    Open();
    // With this box ticked, a pick goes to the transit window with its full date, and the natal
    // window must stay as it was. The name "First" and the empty month checked below prove that.
    transit->SetCheck("chk2ndPerson", true);
    natal->SetText("txtName", "First");
    w->SelectName(Row("anna east"));
    // The chosen name becomes the text of the check box itself.
    EXPECT_EQ(Transit("chk2ndPerson"), "anna east");
    EXPECT_EQ(Transit("txtDiurnalMonth"), "1");
    EXPECT_EQ(Transit("txtDiurnalDay"), "2");
    EXPECT_EQ(Transit("txtDiurnalYear"), "1960");
    EXPECT_EQ(Transit("txtDiurnalHour"), "9");
    EXPECT_TRUE(TransitOn("optDiurnalPM"));
    EXPECT_TRUE(TransitOn("optDiurnalEast"));
    EXPECT_EQ(Transit("txtDiurnalTZ"), "-1");
    EXPECT_TRUE(TransitOn("optDiurnalSouth"));
    EXPECT_EQ(Transit("txtDiurnalLatMin"), "30");
    EXPECT_EQ(Natal("txtName"), "First");
    EXPECT_EQ(Natal("txtMonth"), "");

    // A double click computes nothing and leaves the window open.
    app.c.chart.DataLineCount = 5;
    w->NamesOnFile_DblClick();
    // A deferred delete takes effect only when its event is delivered. Delivering it here makes
    // the null check meaningful; without this the window would still exist even if it had been
    // told to close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(app.c.chart.DataLineCount, 5);
}

TEST_F(NamesWindow, MouseAndKeyboardReachTheHandlers) {
    Open();
    w->show();
    NamesListView* list = List();
    auto mouse = [&](QEvent::Type type, int row) {
        // The item rectangle is in viewport coordinates, so the mouse events go to the viewport
        // and not to the list widget.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // The last button argument is the set of buttons still held, which is empty once the left
        // button has been released.
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, 1);
    mouse(QEvent::MouseButtonRelease, 1);
    EXPECT_EQ(Natal("txtName"), "Bob Noon");

    // A row chosen with the arrow keys counts as a click.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Key events go to the list itself. Row 1 is current after the click, so Down moves to row 2,
    // Zed Young.
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(Natal("txtName"), "Zed Young");

    // A double click with "2nd Person" ticked fills the second person and
    // leaves the list open.
    transit->SetCheck("chk2ndPerson", true);
    // Row 2 is already current from the arrow key, so the fill has to come from the click itself
    // and not from a change of row.
    mouse(QEvent::MouseButtonPress, 2);
    mouse(QEvent::MouseButtonRelease, 2);
    mouse(QEvent::MouseButtonPress, 2);
    mouse(QEvent::MouseButtonDblClick, 2);
    mouse(QEvent::MouseButtonRelease, 2);
    EXPECT_EQ(Transit("chk2ndPerson"), "Zed Young");
    // Unlike the copy of natal data, a second person brings the e-mail address along.
    EXPECT_EQ(Transit("txtDiurnalEmail"), "zed@example.com");
    EXPECT_FALSE(w.isNull());

    // Without it the double click closes the list.
    transit->SetCheck("chk2ndPerson", false);
    mouse(QEvent::MouseButtonPress, 0);
    mouse(QEvent::MouseButtonRelease, 0);
    mouse(QEvent::MouseButtonPress, 0);
    mouse(QEvent::MouseButtonDblClick, 0);
    EXPECT_EQ(Natal("txtName"), "anna east");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(NamesWindow, TwoRecordsOfOneNameFillTheFirst) {
    app.write("NAMES.FIL", "Twin,01 Jan 1950,1.00,A,5,075.00,40.00,first\r\n"
                           "Twin,02 Feb 1951,2.00,P,6,076.00,41.00,second\r\n");
    Open();
    EXPECT_EQ(Rows(), QStringList({"Twin", "Twin"}));
    // Row 1 is the second Twin, but the record is looked up by name and the first match in the
    // file wins, hence the e-mail "first" and the year 1950.
    w->SelectName(1);
    EXPECT_EQ(Natal("txtEmail"), "first");
    EXPECT_EQ(Natal("txtYear"), "1950");
}

TEST_F(NamesWindow, YearFirstRegionalOrderRewritesTheDateInMemory) {
    // The value 2 selects year-first order. Picking a name then rewrites that record's date in
    // NameRecords from "12 May 1959" to "1959 May 12", while the file keeps its bytes.
    app.c.chart.RegionalDateOrder = 2;
    Open();
    w->SelectName(Row("Zed Young"));
    EXPECT_EQ(Natal("txtMonth"), "5");
    EXPECT_EQ(Natal("txtDay"), "12");
    EXPECT_EQ(Natal("txtYear"), "1959");
    EXPECT_EQ(w->NameRecords[0].date, "1959 May 12");
    EXPECT_EQ(app.read("NAMES.FIL"), kFile);
    // The second pick starts from the date already rewritten, which must be read correctly and
    // left unchanged.
    w->SelectName(Row("Zed Young"));
    EXPECT_EQ(w->NameRecords[0].date, "1959 May 12");
}

TEST_F(NamesWindow, UnreadableDateStopsTheFillWithAMessage) {
    app.write("NAMES.FIL", "Odd,31 Foo 1959,10.43,A,6,075.23,39.45,\r\n");
    Open();
    // Marker values: the name is written before the date is parsed, so "Odd" arrives while month 7
    // and hour 3 must survive the failure.
    natal->SetText("txtMonth", "7");
    transit->SetText("txtDiurnalHour", "3");
    w->SelectName(0);
    EXPECT_EQ(Natal("txtName"), "Odd");
    EXPECT_EQ(Natal("txtMonth"), "7");
    EXPECT_EQ(Transit("txtDiurnalHour"), "3"); // the natal case ends before the transit copy
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.startsWith("Format error or typographical error"));
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].title, "Error!");
}

TEST_F(NamesWindow, RecordCutShortKeepsTheRecordsBeforeIt) {
    // The last record has three fields instead of eight. It is dropped with a message, and the
    // three complete records before it are still listed.
    app.write("NAMES.FIL", kFile + "Cut,01 Jan 1950,1.00\r\n");
    Open();
    EXPECT_EQ(Rows().size(), 3);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(
        app.prompt.shown[0].text.startsWith("You have an error in the current names file."));
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].title, "Error!");
}

// The list ends at a blank line, and the user is told once, by line, that
// the records after it are still in the file.
TEST_F(NamesWindow, BlankLineEndsTheListAndIsToldOnce) {
    app.write("NAMES.FIL", "A1,01 Jan 1950,1.00,A,5,075.00,40.00,\r\n\r\n"
                           "B2,01 Jan 1950,1.00,A,5,075.00,40.00,\r\n");
    Names* names = Open();
    EXPECT_EQ(Rows(), QStringList({"A1"}));
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "Line 2 of NAMES.FIL has no name, and a line without a name ends the names list: "
              "the names after it are not listed, though they are still in the file. To list "
              "them, delete that line with Edit this List.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    EXPECT_EQ(app.prompt.shown[0].title, "Names");
    names->Load(); // the same file read again: not told again
    EXPECT_EQ(app.prompt.shown.size(), 1u);
    // Trailing blank lines alone end nothing that is lost.
    app.write("NAMES.FIL", "A1,01 Jan 1950,1.00,A,5,075.00,40.00,\r\n\r\n\r\n");
    names->Load();
    EXPECT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(Rows(), QStringList({"A1"}));
}

TEST_F(NamesWindow, UnreadableCurrentFileFallsBackToNamesFil) {
    app.c.shell.NamesFilePath = app.path("missing.fil");
    Open();
    EXPECT_EQ(Rows().size(), 3);
    // The path that failed is cleared, and the label stays empty even though the names listed come
    // from NAMES.FIL.
    EXPECT_EQ(app.c.shell.NamesFilePath, "");
    EXPECT_EQ(Label(), "");
}

TEST_F(NamesWindow, NoReadableFileOpensEmpty) {
    // Removes the file written by SetUp, so that both the current path and the fallback fail. The
    // window then opens with an empty list and no message.
    QFile::remove(app.path("NAMES.FIL"));
    app.c.shell.NamesFilePath = app.path("missing.fil");
    Open();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(NamesWindow, LockStoresTheSelectedRowAndReselectsIt) {
    Open();
    w->SelectName(Row("Bob Noon"));
    Lock()->click();
    EXPECT_EQ(app.c.shell.NamesListLocked, 1);
    // The lock stores the row in the sorted list, where Bob Noon is 1, not his position 2 in the
    // file.
    EXPECT_EQ(app.c.shell.LockedNameIndex, 1);
    // Overwritten so that the next load has to fill the window again for the check to pass.
    natal->SetText("txtName", "Other");

    Open(); // a new load selects the locked row and fills the natal window
    EXPECT_TRUE(Lock()->isChecked());
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Natal("txtName"), "Bob Noon");

    // A click on another name moves the lock.
    w->SelectName(Row("Zed Young"));
    EXPECT_EQ(app.c.shell.LockedNameIndex, 2);

    // The record save's reload does not reselect.
    app.c.shell.SkipLockedReselect = 1;
    natal->SetText("txtName", "Other");
    Open();
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_EQ(Natal("txtName"), "Other");

    // The reopened window shows the box ticked because the lock is still on, so this click
    // releases it.
    Lock()->click();
    EXPECT_EQ(app.c.shell.NamesListLocked, 0);
}

TEST_F(NamesWindow, LockWithNothingSelectedStoresMinusOne) {
    Open();
    Lock()->click();
    EXPECT_EQ(app.c.shell.LockedNameIndex, -1);
    Open();
    // The stored -1 is raised to 0 at the next load, so the first name is selected and filled in.
    EXPECT_EQ(app.c.shell.LockedNameIndex, 0);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Natal("txtName"), "anna east");
}

TEST_F(NamesWindow, LockedRowPastTheEndAndScrolling) {
    WriteNumbered("NAMES.FIL", 20);
    app.c.shell.NamesListLocked = 1;
    app.c.shell.LockedNameIndex = 30;
    Open();
    // A stored row beyond the list is cut back to the last one: 30 with 20 names becomes 19.
    EXPECT_EQ(app.c.shell.LockedNameIndex, 19);
    EXPECT_EQ(List()->currentRow(), 19);
    EXPECT_EQ(Natal("txtName"), "N19");

    WriteNumbered("NAMES.FIL", 60);
    app.c.shell.LockedNameIndex = 40;
    Open();
    // The scroll bar counts rows, and the locked row is placed twelve below the top: 40 - 12 = 28.
    // For row 5 the same sum is negative, so the list stays at 0.
    EXPECT_EQ(List()->verticalScrollBar()->value(), 28); // the thirteenth visible row

    app.c.shell.LockedNameIndex = 5;
    Open();
    EXPECT_EQ(List()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(List()->currentRow(), 5);
}

TEST_F(NamesWindow, EmptyFileWithLockSelectsNothing) {
    app.write("NAMES.FIL", "");
    app.c.shell.NamesListLocked = 1;
    app.c.shell.LockedNameIndex = 3;
    // With no rows there is nothing to bring the stored index 3 back to, so the load must select
    // nothing and stay silent.
    Open();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(NamesWindow, ChangeList) {
    WriteNumbered("OTHER.FIL", 2);
    Open();
    QString pattern, preset;
    QString answer = app.path("OTHER.FIL");
    // The callback returns nothing; the choice travels through SelectedFilePath. That field must
    // be empty when the dialog opens, so that an empty value afterwards can mean Cancel. Since
    // answer is captured by reference, changing it later changes what the same callback chooses.
    app.c.selectFile = [&](const QString& p) {
        pattern = p;
        preset = app.c.shell.SelectedFilePath;
        app.c.shell.SelectedFilePath = answer;
    };
    app.c.shell.NamesListLocked = 1;
    // Left set, this would stop the new list from selecting a name; changing the list has to reset
    // it to 0 before loading.
    app.c.shell.SkipLockedReselect = 1;
    Lock()->setChecked(true); // as a load with the lock on leaves it
    w->findChild<QPushButton*>("cmdNewFileList")->click();
    EXPECT_EQ(pattern, "*.FIL");
    EXPECT_EQ(preset, "");
    EXPECT_EQ(app.c.shell.NamesFilePath, answer);
    EXPECT_EQ(Label(), "OTHER.FIL");
    EXPECT_EQ(Rows(), QStringList({"N00", "N01"}));
    // With the lock on, the first name of the new list fills the natal window.
    EXPECT_EQ(app.c.shell.SkipLockedReselect, 0);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Natal("txtName"), "N00");

    // Cancel changes nothing.
    answer = "";
    w->cmdNewFileList_Click();
    EXPECT_EQ(app.c.shell.NamesFilePath, app.path("OTHER.FIL"));
    EXPECT_EQ(Rows(), QStringList({"N00", "N01"}));
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(NamesWindow, ChangeListToAnUnreadableFileKeepsTheList) {
    app.c.shell.NamesFilePath = app.path("NAMES.FIL");
    Open();
    // An unreadable file chosen here is handled differently from one met on opening: the old path,
    // label and rows stay, and a message names the file.
    app.c.selectFile = [&](const QString&) { app.c.shell.SelectedFilePath = app.path("gone.fil"); };
    w->cmdNewFileList_Click();
    EXPECT_EQ(app.c.shell.NamesFilePath, app.path("NAMES.FIL"));
    EXPECT_EQ(Label(), "NAMES.FIL");
    EXPECT_EQ(Rows().size(), 3);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("gone.fil"));
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
}

TEST_F(NamesWindow, DoubleClickFillsClosesAndEmptiesTheBuffer) {
    Open();
    app.c.chart.OutLine = "line";
    // Puts a real line into the data buffer. The assertion that the count is above 0 gives the
    // later check for 0 its meaning.
    NewDataPage(app.c);
    AddDataLine(app.c);
    ASSERT_GT(app.c.chart.DataLineCount, 0);
    List()->setCurrentRow(Row("Zed Young"));
    w->NamesOnFile_DblClick();
    EXPECT_EQ(Natal("txtName"), "Zed Young");
    EXPECT_EQ(app.c.chart.DataLineCount, 0);
    EXPECT_EQ(app.c.chart.PageLineCount, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(NamesWindow, EditAndCitiesButtons) {
    int editor = 0, cities = 0;
    app.c.showNamesEditor = [&] { ++editor; };
    app.c.showCitiesWindow = [&] { ++cities; };
    Open();
    w->show();
    w->findChild<QPushButton*>("cmdEditList")->click();
    EXPECT_EQ(editor, 1);
    // Editing the list leaves this window open, whereas the cities button closes it, as the null
    // pointer at the end shows.
    EXPECT_TRUE(w->isVisible());
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(cities, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(NamesWindow, MakeNewNamesFile) {
    SaveDialogSetup seen;
    QString answer = app.path("new.fil");
    // Records the dialog settings and returns the chosen path; an empty string stands for Cancel.
    // As answer is captured by reference, each call below can get a different reply.
    app.c.newNamesFileDialog = [&](const SaveDialogSetup& s) {
        seen = s;
        return answer;
    };
    MakeNewNamesFile(app.c);
    EXPECT_EQ(seen.defaultExt, "fil");
    EXPECT_EQ(seen.initialDir, app.c.AppPath);
    EXPECT_EQ(seen.fileName, "NEW.FIL");
    EXPECT_EQ(seen.filter, "Data Files (*.FIL) | *.FIL");
    EXPECT_EQ(seen.filterIndex, 1);
    EXPECT_EQ(seen.flags, 2050);
    EXPECT_EQ(app.read("new.fil"),
              "Example,12 May 1959,10.43,A,6,75.23,39.45,someone@example.com\r\n");

    // Replacing an existing file; Cancel is silent, a file that cannot be
    // written is told, naming it.
    app.write("new.fil", "old\r\n");
    MakeNewNamesFile(app.c);
    EXPECT_TRUE(app.read("new.fil").startsWith("Example,"));
    answer = "";
    MakeNewNamesFile(app.c);
    EXPECT_TRUE(app.prompt.shown.empty());
    // The parent folders do not exist, so the file cannot be created. The message must name the
    // path, and nothing may be left on disk.
    answer = app.path("no/such/folder/x.fil");
    MakeNewNamesFile(app.c);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(
        app.prompt.shown[0].text.startsWith("The names file " + answer + " could not be created ("))
        << app.prompt.shown[0].text.toStdString();
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_FALSE(QFile::exists(answer));
    // Creating a names file does not make it the current one.
    EXPECT_EQ(app.c.shell.NamesFilePath, "");
}
