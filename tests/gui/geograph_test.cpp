/*
 * Drives the Cities window with small city files and checks what a picked city writes into the
 * natal and transit entry windows. The windows share one context: its cities path chooses the
 * file, loading fills the sorted list, and a pick passes the record on to the entry windows, which
 * the fixture loads beforehand. Check boxes in the transit window decide whether it follows the
 * natal place, returns to the present moment or is filled alone. The file chooser, names list and
 * editor are reached through callbacks in the context, which the tests replace, and messages are
 * collected in app.prompt.shown.
 */
#include "shell/Geograph.h"

#include "fixture.h"
#include "platform/Twips.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// Fields are city, region, longitude, latitude and zone; the letter splits degrees from minutes
// and gives the direction, so 087W30 is 87 degrees 30 minutes west. West zones are positive, east
// zones negative. The order is unsorted, "atlanta" is in lower case and "Twin,ZZ" occurs twice
// with different places, each for a test below.
const QByteArray kFile = "Rivertown,XX,087W30,41N52,6\r\n"
                         "Kolkata,India,088E22,22N32,-5.5\r\n"
                         "Hobart,Australia,147E19,42S53,-10\r\n"
                         "Twin,ZZ,001W01,01N01,1\r\n"
                         "Twin,ZZ,002W02,02N02,2\r\n"
                         "atlanta,GA,084W23,33N45,5\r\n";

struct GeographWindow : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    std::unique_ptr<InputD> natal;
    std::unique_ptr<InputD1> transit;
    // A guarded pointer, because the window can delete itself, as it does when the names button is
    // clicked.
    QPointer<Geograph> w;

    void SetUp() override {
        // Fixed before the entry windows load, so that the present moment is the same on each run;
        // a later test expects month 3 from it.
        c.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 20)); };
        natal = std::make_unique<InputD>(c);
        transit = std::make_unique<InputD1>(c);
        natal->Load();
        transit->Load();
        app.write("GA_MA.LL", kFile);
    }
    // The Cities window goes before the entry windows and the context it works with. Deleting a
    // null pointer does nothing, so a test may have lost the window already.
    void TearDown() override { delete w.data(); }

    // Replaces a window opened earlier, so a test can change the path in the context and open
    // again. Construction reads nothing the tests rely on until Load() has run.
    Geograph* Open() {
        delete w.data();
        w = new Geograph(c);
        w->Load();
        return w;
    }
    QListWidget* List() { return w->findChild<QListWidget*>("CitiesOnFile"); }
    QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    // nth counts equal keys from 0. For "Twin,ZZ" and 1, the first search finds row 4 and the
    // second starts at row 5 and finds that one. A key that is not listed fails here, before
    // SelectCity() gets a negative row.
    void Pick(const QString& key, int nth = 0) {
        int row = -1;
        for (int i = 0; i <= nth; ++i)
            row = Rows().indexOf(key, row + 1);
        ASSERT_GE(row, 0) << key.toStdString();
        w->SelectCity(row);
    }
    QString Label() { return w->findChild<QLabel*>("lblCitiesOnFile")->text(); }
    // The place boxes of one window, in a fixed order, with the choices.
    QStringList Place(EntryWindow& e, bool diurnal) {
        const char* const natalNames[] = {"txtLongDeg", "txtLongMin", "txtTZ",   "txtLatDeg",
                                          "txtLatMin",  "optEast",    "optSouth"};
        const char* const diurnalNames[] = {
            "txtDiurnalLongDeg", "txtDiurnalLongMin", "txtDiurnalTZ",   "txtDiurnalLatDeg",
            "txtDiurnalLatMin",  "optDiurnalEast",    "optDiurnalSouth"};
        const char* const* n = diurnal ? diurnalNames : natalNames;
        QStringList l;
        for (int i = 0; i < 5; ++i)
            l << e.Text(n[i]);
        l << (e.Value(n[5]) ? "E" : "W") << (e.Value(n[6]) ? "S" : "N");
        return l;
    }
};

} // namespace

TEST_F(GeographWindow, LayoutAndCaptions) {
    Open();
    EXPECT_EQ(w->windowTitle(), "Cities");
    EXPECT_EQ(w->geometry(), TwipsRect(3660, 345, 2385, 6795));
    const std::pair<const char*, const char*> buttons[] = {{"Command1", "Click here for names"},
                                                           {"cmdNewFileList", "Change List"},
                                                           {"cmdEditList", "Edit this List"}};
    // Starting at -1 lets the first button sit at 0. Only the order from top to bottom is tested,
    // not exact positions.
    int lastTop = -1;
    for (const auto& [name, caption] : buttons) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), caption);
        EXPECT_GT(b->y(), lastTop) << name; // top to bottom
        lastTop = b->y();
    }
    ASSERT_NE(List(), nullptr);
    EXPECT_LT(List()->y(), w->findChild<QPushButton*>("cmdNewFileList")->y());
}

TEST_F(GeographWindow, ListsSortedKeysAndTheFileName) {
    Open();
    // Sorting ignores case: by character code "atlanta" would come last, after "Twin".
    EXPECT_EQ(Rows(), QStringList({"atlanta,GA", "Hobart,Australia", "Kolkata,India",
                                   "Rivertown,XX", "Twin,ZZ", "Twin,ZZ"}));
    // The keys keep the order of the file while the list is sorted, so their positions differ:
    // Rivertown is key 0 but row 3.
    EXPECT_EQ(w->CityKeys.first(), "Rivertown,XX"); // file order
    EXPECT_EQ(w->CityZones[1], "-5.5");
    EXPECT_EQ(Label(), ""); // CitiesFilePath empty: GA_MA.LL, no name shown
    EXPECT_TRUE(app.prompt.shown.empty());

    // The path has a backslash and a lower-case name, yet it must reach the GA_MA.LL written by
    // the fixture; the six rows show that it was read. The label gives the bare file name in
    // capitals.
    c.shell.CitiesFilePath = c.AppPath + "\\ga_ma.ll";
    Open();
    EXPECT_EQ(Label(), "GA_MA.LL");
    EXPECT_EQ(Rows().size(), 6);
}

TEST_F(GeographWindow, PickFillsTheNatalWindowAndTheTransitFollows) {
    // With this box on, the transit window takes over the natal place at each pick.
    transit->SetCheck("chkNatOrNow", true);
    Open();
    // West with zone 5 before: East re-signs the zone, the file's zone stands.
    natal->SetText("txtTZ", "5");
    natal->SelectOption("optWest");
    // 088E22 arrives as 88 and 22, without the leading zero.
    Pick("Kolkata,India");
    EXPECT_EQ(Place(*natal, false), QStringList({"88", "22", "-5.5", "22", "32", "E", "N"}));
    EXPECT_EQ(Place(*transit, true), QStringList({"88", "22", "-5.5", "22", "32", "E", "N"}));
    Pick("Hobart,Australia");
    EXPECT_EQ(Place(*natal, false), QStringList({"147", "19", "-10", "42", "53", "E", "S"}));
    EXPECT_EQ(Place(*transit, true), QStringList({"147", "19", "-10", "42", "53", "E", "S"}));
    // Going from east and south back to west and north shows that both options are set on each
    // pick, not just switched on, and that zone 6 keeps its sign.
    Pick("Rivertown,XX");
    EXPECT_EQ(Place(*natal, false), QStringList({"87", "30", "6", "41", "52", "W", "N"}));
    EXPECT_EQ(Place(*transit, true), QStringList({"87", "30", "6", "41", "52", "W", "N"}));
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(GeographWindow, WithoutNatalDataTheTransitGoesBackToNow) {
    transit->SetCheck("chkNatOrNow", false);
    // Read before the boxes are changed below; it is the place to which the transit window must
    // return.
    const QStringList home = Place(*transit, true); // the present moment's place
    // Month 7 and longitude 99 differ from the present moment's values, so the return to them can
    // be seen: the month goes back to 3.
    transit->SetText("txtDiurnalMonth", "7");
    transit->SetText("txtDiurnalLongDeg", "99");
    Open();
    Pick("Kolkata,India");
    EXPECT_EQ(Place(*natal, false), QStringList({"88", "22", "-5.5", "22", "32", "E", "N"}));
    EXPECT_EQ(Place(*transit, true), home);
    EXPECT_EQ(transit->Text("txtDiurnalMonth"), "3");
}

TEST_F(GeographWindow, SecondPersonFillsOnlyTheTransitWindow) {
    transit->SetCheck("chkNatOrNow", true);
    transit->SetCheck("chk2ndPerson", true);
    // Taken before the pick, since the natal window must keep its old place. The transit month
    // must stay as well, because only the place changes there.
    const QStringList natalBefore = Place(*natal, false);
    const QString monthBefore = transit->Text("txtDiurnalMonth");
    Open();
    Pick("Hobart,Australia");
    EXPECT_EQ(Place(*transit, true), QStringList({"147", "19", "-10", "42", "53", "E", "S"}));
    EXPECT_EQ(Place(*natal, false), natalBefore);
    EXPECT_EQ(transit->Text("txtDiurnalMonth"), monthBefore);
}

TEST_F(GeographWindow, EqualKeysFillTheFirstRecord) {
    Open();
    // The second of the two equal rows still gives the first record, 001W01 and 01N01 with zone 1,
    // and not the twos of the other. The key decides, not the row.
    Pick("Twin,ZZ", 1);
    EXPECT_EQ(Place(*natal, false), QStringList({"1", "1", "1", "1", "1", "W", "N"}));
}

TEST_F(GeographWindow, MouseAndKeyboardReachTheHandler) {
    Open();
    // The list needs its layout before the item's rectangle can be turned into a point to click.
    w->show();
    QListWidget* list = List();
    const int row = Rows().indexOf("Rivertown,XX");
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // Item views take mouse input on their viewport, and a click needs both press and release. The
    // buttons argument is the state after the event, hence none at the release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
    EXPECT_EQ(natal->Text("txtLongDeg"), "87");
    // A row chosen with the arrow keys counts as a click: the next row.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentRow(), row + 1);
    EXPECT_EQ(natal->Text("txtLongDeg"), "1"); // Twin,ZZ
}

TEST_F(GeographWindow, DamagedOrMissingFile) {
    // The third record ends before its zone. The two complete ones stay in the list, and a single
    // message reports the damage.
    app.write("GA_MA.LL", "A,X,001W00,01N00,0\r\nB,Y,002W00,02N00,1\r\nC,Z,003W00,03N00\r\n");
    Open();
    EXPECT_EQ(Rows(), QStringList({"A,X", "B,Y"}));
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].title, "Error!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].text,
              "You have an error in the current cities file. You need to check and see if you "
              "have entered the data correctly and in the proper amount. Please correct the data "
              "by clicking on the Edit this List command button in the Cities window and edit "
              "the incorrect data.");

    // Emptied so that the count below covers just the second opening, where an unreadable file
    // leaves the list empty and the message names the file.
    app.prompt.shown.clear();
    c.shell.CitiesFilePath = app.path("gone.ll");
    Open();
    EXPECT_TRUE(Rows().isEmpty());
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("gone.ll"));
}

TEST_F(GeographWindow, ChangeList) {
    app.write("OTHER.LL", "Elsewhere,QQ,010E10,10S10,-1\r\n");
    QString pattern, preset, answer;
    // Plays the file chooser: it notes the pattern and the path set beforehand, then stores the
    // answer where the window looks for it. Capturing by reference lets each step below change the
    // answer.
    c.selectFile = [&](const QString& p) {
        pattern = p;
        preset = c.shell.SelectedFilePath;
        c.shell.SelectedFilePath = answer;
    };
    c.shell.CitiesFilePath = app.path("GA_MA.LL");
    Open();
    // An empty answer means no choice was made, so path, rows and label must stay as they were.
    answer = ""; // Cancel
    w->findChild<QPushButton*>("cmdNewFileList")->click();
    EXPECT_EQ(pattern, "*.LL");
    EXPECT_EQ(preset, app.path("GA_MA.LL"));
    EXPECT_EQ(c.shell.CitiesFilePath, app.path("GA_MA.LL"));
    EXPECT_EQ(Rows().size(), 6);
    EXPECT_EQ(Label(), "GA_MA.LL");

    answer = app.path("OTHER.LL");
    w->cmdNewFileList_Click();
    EXPECT_EQ(c.shell.CitiesFilePath, app.path("OTHER.LL"));
    EXPECT_EQ(Rows(), QStringList({"Elsewhere,QQ"}));
    // The new file's keys replace the old ones; they are not added to them.
    EXPECT_EQ(w->CityKeys, QStringList({"Elsewhere,QQ"}));
    EXPECT_EQ(Label(), "OTHER.LL");

    answer = app.path("gone.ll"); // cannot be read: the list stays
    w->cmdNewFileList_Click();
    // The path changes only when the new file could be read. Unlike opening on a missing file, a
    // failed change keeps the working list.
    EXPECT_EQ(c.shell.CitiesFilePath, app.path("OTHER.LL"));
    EXPECT_EQ(Rows(), QStringList({"Elsewhere,QQ"}));
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("gone.ll"));
}

TEST_F(GeographWindow, NamesAndEditorButtons) {
    int names = 0, editor = 0;
    c.reloadNamesWindow = [&] { ++names; };
    c.showCitiesEditor = [&] { ++editor; };
    Open();
    w->show();
    // The editor button comes first because it leaves the window open, while the names button
    // below ends it.
    w->findChild<QPushButton*>("cmdEditList")->click();
    EXPECT_EQ(editor, 1);
    EXPECT_FALSE(w.isNull());
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(names, 1);
    // The window is deleted through a posted event, which has to be delivered before the pointer
    // can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// "Save to disk" in the natal window saves through the chooser into the
// chosen names file and reopens the names list.
TEST_F(GeographWindow, SaveToDiskFromTheNatalWindow) {
    app.write("NAMES.FIL", "Old,12 May 1959,10.43,A,6,075.23,39.45,\r\n");
    int reopened = 0;
    c.reloadNamesWindow = [&] { ++reopened; };
    c.selectFile = [&](const QString&) { c.shell.SelectedFilePath = app.path("NAMES.FIL"); };
    natal->SetText("txtName", "Saved");
    natal->SetText("txtMonth", "3");
    natal->SetText("txtDay", "5");
    natal->SetText("txtYear", "1970");
    natal->SetText("txtBirthHour", "10");
    natal->SetText("txtBirthMinute", "40");
    natal->SelectOption("optPM");
    Open();
    Pick("Kolkata,India");
    natal->findChild<QPushButton*>("cmdSave")->click();
    EXPECT_TRUE(app.prompt.shown.empty());
    // The new record is added after the old one. Day 5 is padded to 05, 10:40 PM becomes
    // "10.40,P", and Kolkata's eastern longitude gets a minus, -088.22, while its northern
    // latitude stays positive.
    EXPECT_EQ(app.read("NAMES.FIL"), "Old,12 May 1959,10.43,A,6,075.23,39.45,\r\n"
                                     "Saved,05 Mar 1970,10.40,P,-5.5,-088.22,22.32,\r\n");
    // The file's content from before the save is kept under this name.
    EXPECT_EQ(app.read("NAMES.OLD"), "Old,12 May 1959,10.43,A,6,075.23,39.45,\r\n");
    EXPECT_EQ(reopened, 1);
}
