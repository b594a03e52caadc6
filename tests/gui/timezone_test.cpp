/*
 * Opens the time-zone list through label clicks in the two entry windows, picks rows with
 * synthetic mouse and key events, and checks the zone text and east/west options that result. The
 * fixture writes TZ.DAT and installs the window's hooks; the file is read when a label click loads
 * the window, so a test can still replace it before that. TimeZoneTarget records where a choice
 * goes: 0 after a natal click, -1 after a transit click. The derived fixture covers a second
 * label, where a script supplies place and zone.
 */
#include "shell/TimeZone.h"

#include "fixture.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// sendEvent delivers at once, so the handlers have run when this returns and a test can check
// their effect on the next line. The release carries NoButton as its held buttons, because Qt
// reports the state after the event.
void Click(QWidget* w, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Each record is name, abbreviation and offset, with west positive and east negative. The
// lower-case alaska comes last: sorting by character code would leave it there, while the expected
// list has it first.
const QByteArray kZones = "Eastern Standard,EST,5\r\n"
                          "Central European,CET,-1\r\n"
                          "Greenwich Mean Time,GMT,0\r\n"
                          "India Standard,IST,-5.5\r\n"
                          "Mid-Atlantic,MAT,2\r\n"
                          "alaska Standard,AKST,9\r\n";

// Both entry windows as the start-up shows them (home place 75.10 West,
// 39.45 North, zone 5) and the time-zone list installed as the main window
// installs it.
struct TimeZoneWindow : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    std::unique_ptr<InputD> natal;
    std::unique_ptr<InputD1> transit;

    void SetUp() override {
        InstallFontSubstitutions();
        zen::test::SetTestHomePlace(c);
        c.now = [] { return QDateTime(QDate(2024, 3, 9), QTime(14, 20)); };
        app.write("TZ.DAT", kZones);
        InstallTimeZoneWindow(c, nullptr);
        natal = std::make_unique<InputD>(c);
        transit = std::make_unique<InputD1>(c);
        natal->show();
        transit->show();
        transit->move(Twips(6135), Twips(345));
    }
    // Unloads the list while the Context still exists, since the fixture's members are destroyed
    // only after TearDown.
    void TearDown() override {
        if (c.unloadTimeZoneWindow)
            c.unloadTimeZoneWindow();
    }
    // Looks the window up afresh on each call, so it follows a reload, and returns null when no
    // list is open. List() and the helpers built on it dereference the result, so a label click
    // must come first.
    static TimeZone* Window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tz = qobject_cast<TimeZone*>(w))
                return tz;
        return nullptr;
    }
    static QListWidget* List() { return Window()->findChild<QListWidget*>("lstTimeZones"); }
    static QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    // The added space makes the whole name match, as padding follows it in the row. In the sorted
    // list Central European gives row 1; an unknown name gives -1.
    static int Row(const QString& name) {
        const QStringList rows = Rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].startsWith(name + ' '))
                return i;
        return -1;
    }
    // A click on the row of that zone, as the user makes it.
    static void ClickZone(const QString& name) {
        QListWidget* list = List();
        const int row = Row(name);
        ASSERT_GE(row, 0) << name.toStdString();
        // Scrolling comes first because visualItemRect gives viewport coordinates that change with
        // it. The viewport, not the list, is the widget that receives the mouse events.
        list->scrollToItem(list->item(row));
        Click(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    void TzHelp(QWidget* entry) { Click(entry->findChild<QLabel*>("Label1"), QPoint(3, 3)); }
    bool On(EntryPort* w, const char* name) { return w->Value(name); }
};

} // namespace

TEST_F(TimeZoneWindow, OpensWithItsSortedAlignedLines) {
    TzHelp(natal.get());
    TimeZone* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Time Zones");
    EXPECT_EQ(w->size(), QSize(Twips(5610), Twips(4185)));
    EXPECT_EQ(w->frameGeometry().y(), Twips(345));
    auto* quit = w->findChild<QPushButton*>("Command1");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->text(), "Quit");
    EXPECT_TRUE(quit->isDefault());
    // QFontInfo tells the font really in use, not the one asked for; the columns below line up
    // only in a fixed-pitch face.
    EXPECT_TRUE(QFontInfo(List()->font()).fixedPitch());
    // Abbreviations are right-aligned to four characters, and a minus sign takes the blank before
    // the first digit, so 5 and -5.5 begin their digits in the same column.
    EXPECT_EQ(Rows(), (QStringList{
                          "alaska Standard                  - AKST =   9",
                          "Central European                 -  CET =  -1",
                          "Eastern Standard                 -  EST =   5",
                          "Greenwich Mean Time              -  GMT =   0",
                          "India Standard                   -  IST =  -5.5",
                          "Mid-Atlantic                     -  MAT =   2",
                      }));
    EXPECT_TRUE(app.prompt.shown.empty());
}

// The list's font is Courier New 9, regular (not the window's bold sans),
// and every line of the program's own zone list is shown whole, its offset
// not cut at the list's right edge.
TEST_F(TimeZoneWindow, ListShowsEveryLineWholeInCourierNine) {
    // QFile::copy refuses to overwrite, so the fixture's file has to go first.
    QFile::remove(app.path("TZ.DAT"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/TZ.DAT", app.path("TZ.DAT")));
    TzHelp(natal.get());
    QListWidget* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 100);
    const QFont f = list->font();
    EXPECT_EQ(f.family(), "COURIER NEW");
    EXPECT_EQ(f.pointSize(), 9);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(QFontInfo(f).bold());
    EXPECT_FALSE(f.italic());
    const QFontMetrics fm(f);
    const int room = list->viewport()->width();
    bool sawQuarter = false;
    for (int i = 0; i < list->count(); ++i) {
        const QString line = list->item(i)->text();
        sawQuarter = sawQuarter || line.endsWith("-8.75");
        // The needed width is the row's left edge, the text, and the focus margin counted once for
        // each side.
        EXPECT_LE(list->visualItemRect(list->item(i)).left() + fm.horizontalAdvance(line) +
                      2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin),
                  room)
            << line.toStdString();
    }
    EXPECT_TRUE(sawQuarter);
}

// The edges compared depend on the label: a natal click lines up the right edges of list and
// transit window, a transit click the left edges of list and natal window.
TEST_F(TimeZoneWindow, NatalHelpPlacesItOnTheTransitWindowsRightEdge) {
    TzHelp(natal.get());
    const QRect t = transit->frameGeometry();
    EXPECT_EQ(Window()->frameGeometry().x() + Window()->frameGeometry().width(), t.x() + t.width());
    EXPECT_EQ(c.shell.TimeZoneTarget, 0);
}

// The offset text keeps its minus sign although the option already says East. Zero counts as west,
// and as it is picked after eastern zones the option has to switch back.
TEST_F(TimeZoneWindow, ClickFillsTheNatalZoneWithItsOwnSign) {
    TzHelp(natal.get());
    ClickZone("Central European");
    EXPECT_TRUE(On(natal.get(), "optEast"));
    EXPECT_EQ(natal->Text("txtTZ"), "-1");
    ClickZone("India Standard");
    EXPECT_EQ(natal->Text("txtTZ"), "-5.5");
    ClickZone("Greenwich Mean Time");
    EXPECT_TRUE(On(natal.get(), "optWest"));
    EXPECT_EQ(natal->Text("txtTZ"), "0");
    ClickZone("Eastern Standard");
    EXPECT_TRUE(On(natal.get(), "optWest"));
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    // The transit window is left alone.
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "5");
    EXPECT_TRUE(On(transit.get(), "optDiurnalWest"));
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(TimeZoneWindow, TransitHelpWhileOpenMovesItAndSendsTheChoiceThere) {
    TzHelp(natal.get());
    // QPointer turns null if the window is destroyed, so the comparison below fails if the second
    // click replaces it.
    QPointer<TimeZone> first = Window();
    // A list that is loaded is not read again.
    app.write("TZ.DAT", "Other,OT,3\r\n");
    TzHelp(transit.get());
    EXPECT_EQ(Window(), first.data());
    // Six rows come from kZones; the rewritten file would give one.
    EXPECT_EQ(List()->count(), 6);
    EXPECT_EQ(Window()->frameGeometry().x(), natal->frameGeometry().x());
    EXPECT_EQ(c.shell.TimeZoneTarget, -1);

    ClickZone("Central European");
    EXPECT_TRUE(On(transit.get(), "optDiurnalEast"));
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "-1");
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    EXPECT_TRUE(On(natal.get(), "optWest"));

    // And back: the natal window's label sends the next click to the natal zone.
    TzHelp(natal.get());
    ClickZone("India Standard");
    EXPECT_EQ(natal->Text("txtTZ"), "-5.5");
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "-1");
}

// Setting row 1 gives the arrow keys a known start: Down goes to row 2 with offset 5, Up returns
// to row 1 with -1. The zone starts out as 5, so the -1 shows that a key press reached it.
TEST_F(TimeZoneWindow, KeyboardChoiceCountsAsAClick) {
    TzHelp(natal.get());
    List()->setFocus();
    List()->setCurrentRow(Row("Central European"));
    PressKey(List(), Qt::Key_Down); // Eastern Standard
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    PressKey(List(), Qt::Key_Up);
    EXPECT_EQ(natal->Text("txtTZ"), "-1");
}

// The row is listed like the others, yet choosing it reports the file as corrupt and leaves the
// zone at 5 instead of the record's 2.
TEST_F(TimeZoneWindow, NameWithDashMatchesNoRecord) {
    TzHelp(natal.get());
    ClickZone("Mid-Atlantic");
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "The file TZ.DAT is corrupt.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(app.prompt.shown[0].title, "Error!");
    EXPECT_EQ(natal->Text("txtTZ"), "5");
}

// The five-letter abbreviation is the fault; four letters, as in AKST, are accepted. Reading ends
// there, so the well-formed Nepal record after it is not listed.
TEST_F(TimeZoneWindow, CorruptFileKeepsTheLinesBeforeTheFault) {
    app.write("TZ.DAT", "Eastern Standard,EST,5\r\nToo Long,ABCDE,1\r\nNepal,NPT,-5.75\r\n");
    TzHelp(natal.get());
    EXPECT_EQ(Rows().size(), 1);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "The file TZ.DAT is corrupt.");
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(TimeZoneWindow, MissingFileIsReportedAndTheListStaysEmpty) {
    QFile::remove(app.path("TZ.DAT"));
    TzHelp(natal.get());
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(List()->count(), 0);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "Cannot read the file TZ.DAT in the " +
                                            QDir::toNativeSeparators(c.AppPath) + " directory.");
    EXPECT_EQ(app.prompt.shown[0].title, "Error!");
}

TEST_F(TimeZoneWindow, QuitUnloadsAndTheNextHelpReadsTheFileAgain) {
    TzHelp(natal.get());
    QPointer<TimeZone> first = Window();
    PressKey(List(), Qt::Key_Return); // Enter presses Quit
    // Qt carries out deleteLater from the event loop, which does not run here, so pending
    // deletions are forced before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Window(), nullptr);

    app.write("TZ.DAT", "Other,OT,3\r\n");
    TzHelp(transit.get());
    EXPECT_EQ(Rows(), QStringList{"Other                            -   OT =   3"});

    // The natal window's OK and the house-system change close it this way.
    first = Window();
    c.unloadTimeZoneWindow();
    EXPECT_TRUE(first.isNull());
}

// The "ACS Atlas" labels with a stand-in atlas: a shell script named ATLAS.EXE
// that writes the exchange files.
struct TimeZoneWindowAtlas : TimeZoneWindow {
    QTemporaryDir atlas;
    // Writes a script that leaves two files in its own folder: PCATPATH.TXT with that folder and a
    // trailing backslash, and TSRTEMP.TXT with five CR LF lines, namely PLACE, latitude,
    // longitude, an empty line and the zone. The values land inside the shell's printf format, so
    // they must not hold quotes or percent signs.
    void Answer(const QString& latitude, const QString& longitude, const QString& zone) {
        QFile f(atlas.path() + "/ATLAS.EXE");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\nprintf '%s\\r\\n' '" + atlas.path() + "\\' > '" + atlas.path() +
                        "/PCATPATH.TXT'\nprintf 'PLACE\\r\\n" + latitude + "\\r\\n" + longitude +
                        "\\r\\n\\r\\n" + zone + "\\r\\n' > '" + atlas.path() + "/TSRTEMP.TXT'\n")
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        c.shell.AtlasDir = atlas.path() + '\\';
    }
    void AcsAtlas(QWidget* entry) { Click(entry->findChild<QLabel*>("Label2"), QPoint(3, 3)); }
};

TEST_F(TimeZoneWindowAtlas, AcceptedAnswerFillsTheNatalPlace) {
    // East and South are set first, so West and North at the end show that the answer changed
    // them.
    natal->SelectOption("optEast");
    natal->SelectOption("optSouth");
    // 087W39 becomes 87 degrees 39 minutes: the hemisphere letter separates the two numbers and
    // the leading zero is dropped.
    Answer("41N52", "087W39", "6");
    app.prompt.answers = {Prompt::Yes};
    AcsAtlas(natal.get());
    const QStringList boxes{"txtTZ", "txtLongDeg", "txtLongMin", "txtLatDeg", "txtLatMin"};
    QStringList got;
    for (const QString& b : boxes)
        got << natal->Text(b);
    EXPECT_EQ(got, (QStringList{"6", "87", "39", "41", "52"}));
    EXPECT_TRUE(On(natal.get(), "optWest"));
    EXPECT_TRUE(On(natal.get(), "optNorth"));
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "5");
}

TEST_F(TimeZoneWindowAtlas, AcceptedAnswerFillsTheTransitPlace) {
    Answer("33S55", "018E25", "-2");
    app.prompt.answers = {Prompt::Yes};
    AcsAtlas(transit.get());
    const QStringList boxes{"txtDiurnalTZ", "txtDiurnalLongDeg", "txtDiurnalLongMin",
                            "txtDiurnalLatDeg", "txtDiurnalLatMin"};
    QStringList got;
    for (const QString& b : boxes)
        got << transit->Text(b);
    EXPECT_EQ(got, (QStringList{"-2", "18", "25", "33", "55"}));
    EXPECT_TRUE(On(transit.get(), "optDiurnalEast"));
    EXPECT_TRUE(On(transit.get(), "optDiurnalSouth"));
    EXPECT_EQ(natal->Text("txtTZ"), "5");
}

TEST_F(TimeZoneWindowAtlas, RejectedOrMissingAnswerChangesNothing) {
    Answer("41N52", "087W39", "6");
    app.prompt.answers = {Prompt::No};
    AcsAtlas(natal.get());
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    EXPECT_EQ(natal->Text("txtLongDeg"), "75");

    QFile::remove(atlas.path() + "/ATLAS.EXE"); // no program: its folder is asked for
    // Drops what the first click recorded, so that the count of two belongs to the second click
    // alone.
    app.prompt.shown.clear();
    AcsAtlas(natal.get());
    EXPECT_EQ(c.shell.AtlasStatus, 0);
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[1].title, "Where do I find ATLAS.EXE?");
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    EXPECT_EQ(natal->Text("txtLatDeg"), "39");
}
