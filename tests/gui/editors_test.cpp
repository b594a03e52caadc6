/*
 * Drives five text file editors through their widgets: each test writes a file into a temporary
 * program folder, opens the editor, types and clicks, then compares the file, the text box and the
 * recorded prompts. Behaviour common to the family is checked in loops over one table of kinds,
 * and single tests cover what differs, such as the options table or the list reloaded on Quit. The
 * box holds LF line ends and the file CR LF, so expected values differ between the two. Before a
 * closed editor is shown again, its deferred deletion has to be run.
 */
#include "shell/LongLat.h"
#include "shell/NameEdit.h"
#include "shell/Options.h"
#include "shell/OrbsEdit.h"
#include "shell/P_Name.h"

#include "file_size_limit.h"
#include "fixture.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::FileSizeLimit;
using zen::test::TempApp;

namespace {

// One member of the editor family: the file it edits (in the program folder)
// and how the program opens it.
struct Kind {
    // Serves both as the label in failure messages and as the object name the window must have.
    const char* name;
    const char* file;
    // Gives null when the file cannot be opened, so a test has to write the file first.
    std::function<DataFileEditor*(Context&)> show;
    // Whether the window has the label about the clipboard keys.
    bool clipboardHint;
    // Whether the window has the button that brings back the default settings.
    bool restoreButton;
};

// MissingFileGivesAMessageAndNoEditor pairs its expected messages with these rows by index, so a
// row added or moved here needs the same change there.
const Kind kKinds[] = {
    {"LongLat", "GA_MA.LL", [](Context& c) { return ShowLongLat(c); }, true, false},
    {"NameEdit", "NAMES.FIL", [](Context& c) { return ShowNameEdit(c); }, true, false},
    {"Options", "OPTIONS.OPT", [](Context& c) { return ShowOptions(c); }, false, true},
    {"OrbsEdit", "NATAL.ORB", [](Context& c) { return ShowOrbsEdit(c); }, false, false},
    {"P_Name", "PERSONAL.NAM", [](Context& c) { return ShowP_Name(c); }, false, false},
};

struct EditorWindows : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    // Calls of the two hooks that SetUp installs in place of the cities and names windows.
    int citiesShown = 0, namesReloaded = 0;

    void SetUp() override {
        InstallFontSubstitutions();
        c.shell.CitiesFilePath = app.path("GA_MA.LL");
        c.shell.NamesFilePath = app.path("NAMES.FIL");
        // The caption is still expected as app.path writes it, so this spelling also tests that
        // the path is converted.
        c.shell.OrbFilePath = c.AppPath + "\\NATAL.ORB"; // as the wheel commands set it
        c.showCitiesWindow = [this] { ++citiesShown; };
        c.reloadNamesWindow = [this] { ++namesReloaded; };
    }
    // Removes editors that a failed assertion left open, so that the next test does not find them.
    // The loop runs over a copy of the window list, so deleting inside it is sound.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DataFileEditor*>(w))
                delete w;
    }
    // close() and Quit leave the deletion to a posted event, and no event loop runs here to
    // deliver it.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static QPlainTextEdit* Box(QWidget* w) {
        auto* b = w->findChild<QPlainTextEdit*>("txtContent");
        EXPECT_NE(b, nullptr);
        return b;
    }
    static QPushButton* Button(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Sends real key presses, so the text takes the path of a user's typing. Letters carry their
    // upper-case code as the key and the character itself as text; a line break is the Return key
    // with CR. sendEvent delivers at once and does not depend on which window has the focus.
    static void TypeAtEnd(QPlainTextEdit* box, const QString& chars) {
        box->moveCursor(QTextCursor::End);
        for (QChar ch : chars) {
            const int key = ch == u'\n' ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                            ch == u'\n' ? QString("\r") : QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
};

} // namespace

TEST_F(EditorWindows, LayoutNamesAndCaptions) {
    for (const Kind& k : kKinds) {
        app.write(k.file, "x\r\n");
        DataFileEditor* w = k.show(c);
        ASSERT_NE(w, nullptr) << k.name;
        EXPECT_EQ(w->objectName(), k.name);
        // Options and P_Name show the bare file name in the caption, the other three the full
        // path.
        const QString expected = k.name == QString("Options")  ? QString("Edit: OPTIONS.OPT")
                                 : k.name == QString("P_Name") ? QString("Edit: PERSONAL.NAM")
                                                               : "Edit: " + app.path(k.file);
        EXPECT_EQ(w->windowTitle(), expected) << k.name;
        EXPECT_EQ(w->geometry(), QRect(Twips(60), Twips(345), Twips(9480), Twips(6795))) << k.name;
        // Equal limits mean that the window cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << k.name;
        EXPECT_TRUE(w->windowFlags() & Qt::Tool) << k.name; // not in the task bar
        EXPECT_TRUE(w->isVisible()) << k.name;

        QPlainTextEdit* box = Box(w);
        EXPECT_EQ(box->font().family(), "Courier New");
        EXPECT_EQ(box->font().pointSizeF(), 9);
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);

        QPushButton* save = Button(w, "btnSave");
        QPushButton* quit = Button(w, "btnQuit");
        EXPECT_EQ(save->text(), "Save");
        EXPECT_EQ(quit->text(), "Quit");
        // Below the box, Save stands on the left and Quit on the right; the hint or the restore
        // button, where there is one, lies between them.
        EXPECT_GT(save->y(), box->geometry().bottom());
        EXPECT_LT(save->geometry().right(), quit->x());

        // Searched by type without a name, so for the kinds without a hint this shows that the
        // window has no label at all.
        auto* hint = w->findChild<QLabel*>();
        EXPECT_EQ(hint != nullptr, k.clipboardHint) << k.name;
        if (hint) {
            EXPECT_EQ(hint->text(), "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
            EXPECT_GT(hint->x(), save->geometry().right());
            EXPECT_LT(hint->geometry().right(), quit->x());
        }
        auto* restore = w->findChild<QPushButton*>("cmdRestoreDefault");
        EXPECT_EQ(restore != nullptr, k.restoreButton) << k.name;
        if (restore) {
            EXPECT_EQ(restore->text(), "Restore Default Settings");
            EXPECT_GT(restore->x(), save->geometry().right());
            EXPECT_LT(restore->geometry().right(), quit->x());
        }
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the hourglass is gone again
}

TEST_F(EditorWindows, SaveAndReloadThroughTheWidgets) {
    const QByteArray three = "line one\r\nline two\r\nline three\r\n";
    for (const Kind& k : kKinds) {
        app.write(k.file, three);
        DataFileEditor* w = k.show(c);
        ASSERT_NE(w, nullptr) << k.name;
        QPlainTextEdit* box = Box(w);
        // The final break leaves an empty last line in the box, which is where text typed at the
        // end goes.
        EXPECT_EQ(box->toPlainText(), "line one\nline two\nline three\n") << k.name;

        Button(w, "btnSave")->click(); // unchanged: the same file
        EXPECT_EQ(app.read(k.file), three) << k.name;

        // Saving ends the last line too: "five" is typed without a break and is written as "five"
        // with CR LF.
        TypeAtEnd(box, "four\nfive"); // the last line without a line break
        Button(w, "btnSave")->click();
        EXPECT_EQ(app.read(k.file), three + "four\r\nfive\r\n") << k.name;

        Button(w, "btnQuit")->click();
        // With the closed window really gone, the next showing has to build a new one and read the
        // file from disk.
        Flush();
        DataFileEditor* again = k.show(c);
        ASSERT_NE(again, nullptr) << k.name;
        EXPECT_EQ(Box(again)->toPlainText(), "line one\nline two\nline three\nfour\nfive\n")
            << k.name;
        again->close();
        Flush();
    }
    EXPECT_TRUE(app.prompt.shown.empty());
}

// An empty box gives a file of 0 bytes, not a lone line break, while any text gets its closing
// break.
TEST_F(EditorWindows, EmptiedTextSavesAnEmptyFileAndOneCharacterGetsALineBreak) {
    for (const Kind& k : kKinds) {
        app.write(k.file, "a\r\nb\r\nc\r\n");
        DataFileEditor* w = k.show(c);
        ASSERT_NE(w, nullptr) << k.name;
        Box(w)->clear();
        Button(w, "btnSave")->click();
        EXPECT_EQ(app.read(k.file).size(), 0) << k.name;
        TypeAtEnd(Box(w), "z");
        Button(w, "btnSave")->click();
        EXPECT_EQ(app.read(k.file), "z\r\n") << k.name;
    }
}

// QPlainTextEdit::toPlainText turns a non-breaking space into an ordinary one, so a save that
// relied on it alone would change byte A0. The byte E9 also shows that the file is read and
// written with one byte per character.
TEST_F(EditorWindows, KeepsCharactersAsLoaded) {
    // A non-breaking space and a tab are written back as they were read.
    const QByteArray file = "Caf\xe9\xa0X\tY\r\n";
    app.write("NAMES.FIL", file);
    NameEdit* w = ShowNameEdit(c);
    ASSERT_NE(w, nullptr);
    Button(w, "btnSave")->click();
    EXPECT_EQ(app.read("NAMES.FIL"), file);
}

TEST_F(EditorWindows, OptionsSavedWithFewerLinesTakeEffectAtOnce) {
    QByteArray full;
    for (int k = 1; k <= 244; ++k)
        full += "0      option\r\n";
    app.write("OPTIONS.OPT", full);
    // The file holds zeros and the table sevens, so a 7 found later is a value that was not read
    // from a file.
    c.chart.OptionValues.fill(7);
    Options* w = ShowOptions(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c.chart.Option(1), 7); // loading the editor reads nothing into the table

    // Line k sets option k from the number it starts with. Two lines are saved, so options 1 and 2
    // change and 3 to 244 stay at 7.
    Box(w)->setPlainText("1      first\n-2.5   second\n");
    Button(w, "btnSave")->click();
    EXPECT_EQ(app.read("OPTIONS.OPT"), "1      first\r\n-2.5   second\r\n");
    EXPECT_EQ(c.chart.Option(1), 1);
    EXPECT_EQ(c.chart.Option(2), -2.5f);
    EXPECT_EQ(c.chart.Option(3), 7); // past the last line: kept
    EXPECT_EQ(c.chart.Option(244), 7);
    EXPECT_EQ(c.CaptionPrefix, "Zenolith (Tropical zodiac) - ");
}

TEST_F(EditorWindows, RestoreDefaultsShowsThePristineFileAndLeavesTheTableAlone) {
    app.write("OPTIONS.OPT", "5      changed\r\n");
    app.write("OPTIONS.MST", "0      pristine\r\n1      second\r\n");
    // Differs from both files' use of option 1 only through the table itself: were the pristine
    // file read in, option 1 would become 0 and option 2 would become 1.
    c.chart.OptionValues.fill(5);
    Options* w = ShowOptions(c);
    ASSERT_NE(w, nullptr);
    TypeAtEnd(Box(w), "typed");

    // The restore copies OPTIONS.MST over OPTIONS.OPT and shows the result, dropping the typed
    // text without a question.
    Button(w, "cmdRestoreDefault")->click();
    EXPECT_TRUE(app.prompt.shown.empty());
    EXPECT_EQ(app.read("OPTIONS.OPT"), "0      pristine\r\n1      second\r\n");
    EXPECT_EQ(Box(w)->toPlainText(), "0      pristine\n1      second\n");
    EXPECT_EQ(c.chart.Option(1), 5);

    // Quit does not read the restored file into the table either.
    Button(w, "btnQuit")->click();
    EXPECT_EQ(c.chart.Option(1), 5);
    EXPECT_EQ(c.chart.Option(2), 5);
}

TEST_F(EditorWindows, RestoreDefaultsFailureWarnsAndKeepsTheText) {
    app.write("OPTIONS.OPT", "5      changed\r\n"); // no OPTIONS.MST
    Options* w = ShowOptions(c);
    ASSERT_NE(w, nullptr);
    // Unsaved text shows whether a failed restore reloads the box; it must survive along with the
    // old file.
    TypeAtEnd(Box(w), "typed");
    Button(w, "cmdRestoreDefault")->click();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "Error in operation. Cannot do what is requested.");
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    EXPECT_EQ(Box(w)->toPlainText(), "5      changed\ntyped");
    EXPECT_EQ(app.read("OPTIONS.OPT"), "5      changed\r\n");
}

TEST_F(EditorWindows, FailedSaveWarnsAndLeavesFileAndTextWhole) {
    for (const Kind& k : kKinds) {
        app.prompt.shown.clear();
        const QByteArray old = "8\r\n6\r\n";
        app.write(k.file, old);
        // Sentinels for the steps that follow a good save: reading the options would change the 3,
        // and the names editor's save would set the flag below to 0.
        c.chart.OptionValues.fill(3);
        c.shell.SkipLockedReselect = 1;
        DataFileEditor* w = k.show(c);
        ASSERT_NE(w, nullptr) << k.name;
        TypeAtEnd(Box(w), "10\n10\n10");
        {
            // The new text needs 18 bytes (two lines of 3 and three of 4), more than the limit
            // allows, so the write fails. The block ends the limit right after the click, before
            // the test goes on to other files.
            FileSizeLimit full(4);
            Button(w, "btnSave")->click();
        }
        ASSERT_EQ(app.prompt.shown.size(), 1u) << k.name;
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_TRUE(app.prompt.shown[0].text.contains(QDir::toNativeSeparators(app.path(k.file))))
            << qPrintable(app.prompt.shown[0].text);
        // The old content must be whole, so a save may not cut the file short before the new text
        // is known to be written.
        EXPECT_EQ(app.read(k.file), old) << k.name;
        // Nothing else may be left in the folder, such as a partly written temporary file.
        EXPECT_EQ(QDir(app.dir.path()).entryList(QDir::Files), QStringList{k.file}) << k.name;
        EXPECT_EQ(Box(w)->toPlainText(), "8\n6\n10\n10\n10") << k.name;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(c.chart.Option(1), 3) << k.name;          // no options read
        EXPECT_EQ(c.shell.SkipLockedReselect, 1) << k.name; // no Save step
        w->close();
        Flush();
        // The folder check above expects a single file, so this one has to go before the next kind
        // writes its own.
        QFile::remove(app.path(k.file));
    }
}

// The editor keeps the path it was opened with. A later change of CitiesFilePath must not send the
// text of one list into the file of another.
TEST_F(EditorWindows, SavesToTheFileItLoaded) {
    app.write("GA_MA.LL", "Atlanta\r\n");
    app.write("OTHER.LL", "Boston\r\n");
    LongLat* w = ShowLongLat(c);
    ASSERT_NE(w, nullptr);
    c.shell.CitiesFilePath = app.path("OTHER.LL"); // "Change List" in the cities window
    TypeAtEnd(Box(w), "Macon");
    Button(w, "btnSave")->click();
    EXPECT_EQ(app.read("GA_MA.LL"), "Atlanta\r\nMacon\r\n");
    EXPECT_EQ(app.read("OTHER.LL"), "Boston\r\n");
    EXPECT_EQ(w->windowTitle(), "Edit: " + app.path("GA_MA.LL"));
}

// Only Quit runs the reload hook: Save leaves the counters alone, and so does closing the window
// by its close box.
TEST_F(EditorWindows, QuitReloadsTheListButTheCloseBoxDoesNot) {
    app.write("GA_MA.LL", "Atlanta\r\n");
    app.write("NAMES.FIL", "Ann\r\n");
    LongLat* cities = ShowLongLat(c);
    ASSERT_NE(cities, nullptr);
    Button(cities, "btnSave")->click();
    EXPECT_EQ(citiesShown, 0);
    Button(cities, "btnQuit")->click();
    EXPECT_EQ(citiesShown, 1);
    EXPECT_FALSE(cities->isVisible());
    Flush();

    cities = ShowLongLat(c);
    ASSERT_NE(cities, nullptr);
    cities->close();
    EXPECT_EQ(citiesShown, 1);

    // Set to 1 so that the names editor's Save can be seen to clear it.
    c.shell.SkipLockedReselect = 1;
    NameEdit* names = ShowNameEdit(c);
    ASSERT_NE(names, nullptr);
    Button(names, "btnSave")->click();
    EXPECT_EQ(c.shell.SkipLockedReselect, 0);
    EXPECT_EQ(namesReloaded, 0);
    Button(names, "btnQuit")->click();
    EXPECT_EQ(namesReloaded, 1);
    Flush();
    names = ShowNameEdit(c);
    ASSERT_NE(names, nullptr);
    names->close();
    EXPECT_EQ(namesReloaded, 1);
    EXPECT_EQ(citiesShown, 1);
}

// While the editor is open, both the file's content and OrbFilePath change. Showing it again must
// return the same window with the typed text, since a reload would lose unsaved work.
TEST_F(EditorWindows, ShowingAnOpenEditorBringsItForwardWithoutLoading) {
    app.write("NATAL.ORB", "8\r\n");
    OrbsEdit* w = ShowOrbsEdit(c);
    ASSERT_NE(w, nullptr);
    TypeAtEnd(Box(w), "typed");
    app.write("NATAL.ORB", "9\r\n");
    c.shell.OrbFilePath = app.path("TRANSIT.ORB");
    EXPECT_EQ(ShowOrbsEdit(c), w);
    EXPECT_EQ(Box(w)->toPlainText(), "8\ntyped");

    // Closed, the next showing loads the file OrbFilePath names then.
    app.write("TRANSIT.ORB", "6\r\n");
    // Until the window is closed and deleted, a showing would find the old editor instead of
    // loading TRANSIT.ORB.
    w->close();
    Flush();
    OrbsEdit* fresh = ShowOrbsEdit(c);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Box(fresh)->toPlainText(), "6\n");
    EXPECT_EQ(fresh->windowTitle(), "Edit: " + app.path("TRANSIT.ORB"));
}

TEST_F(EditorWindows, MissingFileGivesAMessageAndNoEditor) {
    // In the order of kKinds, as the loop below uses one index for both.
    struct Case {
        const char* name;
        QString text;
    } cases[] = {
        {"LongLat",
         "The file " + app.path("GA_MA.LL") + " cannot be opened, so it cannot be edited."},
        {"NameEdit",
         "The file " + app.path("NAMES.FIL") + " cannot be opened, so it cannot be edited."},
        {"Options", "File Not Found"},
        {"OrbsEdit",
         "The file " + app.path("NATAL.ORB") + " cannot be opened, so it cannot be edited."},
        {"P_Name", "PERSONAL.NAM file Not Found"},
    };
    // No file has been written in this test, so every kind fails to open and must give exactly one
    // message.
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        app.prompt.shown.clear();
        EXPECT_EQ(kKinds[i].show(c), nullptr) << cases[i].name;
        ASSERT_EQ(app.prompt.shown.size(), 1u) << cases[i].name;
        EXPECT_EQ(app.prompt.shown[0].text, cases[i].text);
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    }
    // The failure must not leave a hidden, half-made editor behind, nor the hourglass cursor
    // checked below.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<DataFileEditor*>(w), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EditorWindows, PersonalHeaderEditorIsGreyWithASunkenFrame) {
    app.write("PERSONAL.NAM", "Jane Doe\r\n");
    P_Name* w = ShowP_Name(c);
    ASSERT_NE(w, nullptr);
    // The window is drawn into an image, so the frame lines around the box can be probed pixel by
    // pixel.
    const QImage image = w->grab().toImage();
    const QRect box = Box(w)->geometry();
    // 20 pixels from the corner, where the horizontal and vertical frame lines do not meet.
    const int y = box.top() + 20;
    // The dark edge touches the box on the left and, as checked below, at the top.
    EXPECT_EQ(image.pixelColor(box.left() - 1, y), QColor(0x80, 0x80, 0x80));
    // The light edges lie one pixel beyond the right and bottom edge.
    EXPECT_EQ(image.pixelColor(box.x() + box.width() + 1, y), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(image.pixelColor(box.left() + 20, box.top() - 1), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(box.left() + 20, box.y() + box.height() + 1),
              QColor(0xFF, 0xFF, 0xFF));
    // A point near the window's corner, away from the box and its frame, shows the grey
    // background.
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0xC0, 0xC0, 0xC0));
}
