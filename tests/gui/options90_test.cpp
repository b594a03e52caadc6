// The dial's planet-list editor: layout, Save (with the list in use read
// again), the refusal of a list shorter than the dial's 27 symbols, Restore
// Default Settings and Quit.

#include "dial90/Options90.h"

#include "fixture.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A list of n entries: body k - 1 named "Body k".
QByteArray List(int n) {
    // List(2) gives "0 Body 1\r\n1 Body 2\r\n". The tests compare these bytes with the file on
    // disk, so the CRLF breaks are part of what is checked.
    QByteArray b;
    for (int k = 1; k <= n; ++k)
        b += QByteArray::number(k - 1) + " Body " + QByteArray::number(k) + "\r\n";
    return b;
}

// The same list as the editor shows it.
QString ListText(int n) { return QString::fromLatin1(List(n)).replace("\r\n", "\n"); }

// gtest builds a new fixture for each test, so the files, recorded prompts and symbolClosed start
// afresh. The editors are separate top-level widgets that no member owns, hence the sweep in
// TearDown.
struct PlanetListEditor : ::testing::Test {
    TempApp app;
    // Members are initialised in the order they are declared, so this reference has to stay below
    // app.
    Context& c = app.c;
    int symbolClosed = 0;
    void SetUp() override {
        InstallFontSubstitutions();
        // Stands in for closing the symbol window and counts the calls, which is how a test sees
        // that Save asked for it.
        c.dial.closeSymbolWindow = [this] { ++symbolClosed; };
    }
    // Deletes the editors a test left behind, also when an ASSERT ended it early. This runs before
    // the members are destroyed, while the context that the editors were opened with still exists.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<options_90*>(w))
                delete w;
    }
    static QPlainTextEdit* Box(QWidget* w) { return w->findChild<QPlainTextEdit*>("txtContent"); }
    // ASSERT_NE returns from Click and not from the calling test, so after a missing button the
    // test goes on with the failure recorded.
    static void Click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

} // namespace

TEST_F(PlanetListEditor, Layout) {
    app.write("OPTIONS_90.OPT", List(27));
    options_90* w = ShowOptions90(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "options_90");
    EXPECT_EQ(w->windowTitle(), "Edit: OPTIONS_90.OPT");
    EXPECT_EQ(w->geometry(), QRect(Twips(60), Twips(345), Twips(9480), Twips(6795)));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(Box(w)->geometry(), TwipsRect(240, 240, 9015, 5535));
    EXPECT_EQ(Box(w)->font().family(), "Courier New");
    const struct {
        const char* name;
        const char* text;
        QRect rect;
    } buttons[] = {
        {"btnSave", "Save", TwipsRect(1560, 6000, 972, 492)},
        {"cmdRestoreDefault", "Restore Default Settings", TwipsRect(3360, 6000, 2415, 495)},
        {"btnQuit", "Quit", TwipsRect(6600, 6000, 972, 492)},
    };
    for (const auto& b : buttons) {
        auto* p = w->findChild<QPushButton*>(b.name);
        ASSERT_NE(p, nullptr) << b.name;
        EXPECT_EQ(p->text(), b.text);
        EXPECT_EQ(p->geometry(), b.rect) << b.name;
        EXPECT_TRUE(p->font().bold()) << b.name;
    }
}

// Save has to write the box's text with CRLF breaks and then load the list from it. The second row
// shows the missing last break being added, which makes 27 + 1 = 28 entries; in the third the two
// empty lines reach the file but the count stays 27.
TEST_F(PlanetListEditor, SaveWritesTheListAndReadsItAgain) {
    const struct {
        const char* what;
        QString text;
        QByteArray file;
        int entries;
    } rows[] = {
        {"unchanged, 30 entries", ListText(30), List(30), 30},
        {"last line without a break", ListText(27) + "99 Last", List(27) + "99 Last\r\n", 28},
        {"empty lines kept in the file, not counted", "\n" + ListText(27) + "\n",
         "\r\n" + List(27) + "\r\n", 27},
    };
    for (const auto& r : rows) {
        // Every row starts from 30 entries, so the 28 and 27 expected further on can't come from
        // the list first opened.
        app.write("OPTIONS_90.OPT", List(30));
        options_90* w = ShowOptions90(c);
        ASSERT_NE(w, nullptr) << r.what;
        Box(w)->setPlainText(r.text);
        // Reset after the editor is open, so that the count of 1 below belongs to this Save.
        symbolClosed = 0;
        Click(w, "btnSave");
        EXPECT_EQ(app.read("OPTIONS_90.OPT"), r.file) << r.what;
        EXPECT_EQ(c.dial.DialPlanetCount, r.entries) << r.what;
        // Entries are numbered from 1. In the third row the file begins with an empty line, and
        // that line must not take the first place.
        EXPECT_EQ(c.dial.DialPlanetList.value(1), "0 Body 1") << r.what;
        EXPECT_EQ(symbolClosed, 1) << r.what;
        // Save leaves the editor open, so each row closes and deletes its own before the next one
        // opens.
        EXPECT_TRUE(w->isVisible());
        w->close();
        delete w;
    }
    EXPECT_TRUE(app.prompt.shown.empty());
}

// A refused Save must change nothing: file, box and list in use stay as they were. The last row
// has 26 entries and two empty lines; if those were counted, the list would reach 28 and pass the
// limit of 27.
TEST_F(PlanetListEditor, SaveRefusesAListShorterThanTheDialsSymbols) {
    const struct {
        QString text;
        const char* count;
    } rows[] = {
        {"", "0 entries"},
        {"0 Sun\n", "1 entry"},
        {ListText(26) + "\n\n", "26 entries"},
    };
    for (const auto& r : rows) {
        app.write("OPTIONS_90.OPT", List(27));
        // Set by hand to give the check after the refusal a known value to compare with.
        c.dial.DialPlanetCount = 27;
        options_90* w = ShowOptions90(c);
        ASSERT_NE(w, nullptr);
        Box(w)->setPlainText(r.text);
        app.prompt.shown.clear();
        Click(w, "btnSave");
        // An ASSERT, because the lines below index shown[0], which doesn't exist when no prompt
        // came.
        ASSERT_EQ(app.prompt.shown.size(), 1u) << r.count;
        // The count is worded in the singular for one entry: "1 entry", not "1 entries".
        EXPECT_TRUE(app.prompt.shown[0].text.contains(r.count))
            << qPrintable(app.prompt.shown[0].text);
        EXPECT_TRUE(app.prompt.shown[0].text.contains("at least 27"));
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
        EXPECT_EQ(app.read("OPTIONS_90.OPT"), List(27));
        // The short list stays in the box as typed, so the user can complete it and save again.
        EXPECT_EQ(Box(w)->toPlainText(), r.text);
        EXPECT_EQ(c.dial.DialPlanetCount, 27);
        EXPECT_EQ(symbolClosed, 0);
        delete w;
    }
}

// Three different lengths tell the sources apart: 30 entries in use, 28 in the .MST file, and the
// box with an extra typed line.
TEST_F(PlanetListEditor, RestoreShowsThePristineListAndLeavesTheListInUse) {
    app.write("OPTIONS_90.OPT", List(30));
    app.write("OPTIONS_90.MST", List(28));
    c.dial.DialPlanetCount = 30;
    options_90* w = ShowOptions90(c);
    ASSERT_NE(w, nullptr);
    Box(w)->appendPlainText("typed");
    Click(w, "cmdRestoreDefault");
    EXPECT_TRUE(app.prompt.shown.empty());
    // Restore replaces the .OPT file at once, without a Save, while the count in use stays 30
    // until Save reads the file again and makes it 28.
    EXPECT_EQ(app.read("OPTIONS_90.OPT"), List(28));
    EXPECT_EQ(Box(w)->toPlainText(), ListText(28));
    EXPECT_EQ(c.dial.DialPlanetCount, 30);
    Click(w, "btnSave");
    EXPECT_EQ(c.dial.DialPlanetCount, 28);
}

// With no .MST file to copy from, Restore has to fail before it touches either the .OPT file or
// the box.
TEST_F(PlanetListEditor, RestoreFailureWarnsAndKeepsText) {
    app.write("OPTIONS_90.OPT", List(27)); // no OPTIONS_90.MST
    options_90* w = ShowOptions90(c);
    ASSERT_NE(w, nullptr);
    Box(w)->setPlainText("typed");
    Click(w, "cmdRestoreDefault");
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "Error in operation. Cannot restore your defaults.");
    EXPECT_EQ(app.prompt.shown[0].title, "Cannot restore your defaults");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
    EXPECT_EQ(Box(w)->toPlainText(), "typed");
    EXPECT_EQ(app.read("OPTIONS_90.OPT"), List(27));
}

TEST_F(PlanetListEditor, QuitDropsEditsAndMissingFileShowsNoEditor) {
    app.write("OPTIONS_90.OPT", List(27));
    options_90* w = ShowOptions90(c);
    ASSERT_NE(w, nullptr);
    // One entry is a list that Save would refuse, so the absence of a prompt also shows that Quit
    // doesn't check the text.
    Box(w)->setPlainText("0 Sun\n");
    Click(w, "btnQuit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app.read("OPTIONS_90.OPT"), List(27));
    EXPECT_TRUE(app.prompt.shown.empty());
    // Carries out any deletion that closing has put off until the event loop runs. From here on w
    // may be gone and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QFile::remove(app.path("OPTIONS_90.OPT"));
    // Without a list there is nothing to edit: the caller gets a null pointer, and the user one
    // prompt.
    EXPECT_EQ(ShowOptions90(c), nullptr);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "File Not Found");
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
}
