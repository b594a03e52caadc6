/*
 * Checks the file chooser, from its layout and lists to the path it hands back. SelectedFilePath
 * in the shared context carries data both ways: the caller's current file goes in, and the chosen
 * path, or an empty string after Cancel, comes out. SetPattern fills the file list and
 * PreselectFile then picks an entry from it, so they are called in that order. The last tests go
 * through PickNamesFile and PickCitiesFile, first with a hook in place of the window and then with
 * the real modal dialog.
 */
#include "shell/SelectFIle.h"

#include "fixture.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

struct SelectFIleTest : ::testing::Test {
    TempApp app;
    QString folder;
    // The names mix upper and lower case and several extensions to test matching and sorting. The
    // folder path is made absolute and clean so that it can be compared as text with the window's
    // own.
    void SetUp() override {
        for (const char* f : {"NAMES.FIL", "ES.FIL", "lower.fil", "GA_MA.LL", "notes.txt"})
            app.write(f, "x\r\n");
        QDir(app.dir.path()).mkdir("sub");
        app.write("sub/INNER.FIL", "x\r\n");
        folder = QDir::cleanPath(QFileInfo(app.dir.path()).absoluteFilePath());
    }
    static QStringList Entries(QListWidget* list) {
        QStringList l;
        for (int i = 0; i < list->count(); ++i)
            l << list->item(i)->text();
        return l;
    }
    // Asks for the selected items rather than the current one, because a Qt list can have a
    // current row with nothing selected. An empty string means no selection.
    static QString Selected(SelectFIle& w) {
        const auto items = w.findChild<QListWidget*>("filList")->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
};

} // namespace

TEST_F(SelectFIleTest, LayoutAndCaptions) {
    SelectFIle w(app.c);
    EXPECT_EQ(w.windowTitle(), "Select a File");
    EXPECT_EQ(w.size(), QSize(Twips(5715), Twips(2595)));
    EXPECT_TRUE(w.isModal());
    // Without a close button the user leaves by Select, Cancel or Esc.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    struct Case {
        const char* name;
        QRect place;
    } cases[] = {
        {"filList", TwipsRect(120, 240, 1935, 1650)},
        {"dirList", TwipsRect(2280, 240, 2055, 1665)},
        {"drvList", TwipsRect(2280, 2160, 2055, 315)},
        {"cmdSelect", TwipsRect(4560, 480, 972, 492)},
        {"cmdCancel", TwipsRect(4560, 1320, 972, 492)},
    };
    for (const Case& k : cases) {
        auto* control = w.findChild<QWidget*>(k.name);
        ASSERT_NE(control, nullptr) << k.name;
        EXPECT_EQ(control->geometry(), k.place) << k.name;
    }
    EXPECT_EQ(w.findChild<QPushButton*>("cmdSelect")->text(), "Select");
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdSelect")->isDefault());
    EXPECT_EQ(w.findChild<QPushButton*>("cmdCancel")->text(), "Cancel");
}

TEST_F(SelectFIleTest, OpensInTheProgramFolderWithThePattern) {
    SelectFIle w(app.c);
    EXPECT_EQ(w.FolderPath(), folder);
    // Matching ignores case, so lower.fil is listed too. So does the sorting: by character code
    // NAMES.FIL would come before lower.fil. Setting a pattern selects nothing.
    w.SetPattern("*.FIL");
    EXPECT_EQ(Entries(w.findChild<QListWidget*>("filList")),
              QStringList({"ES.FIL", "lower.fil", "NAMES.FIL"}));
    EXPECT_EQ(Selected(w), "");
    w.SetPattern("*.LL");
    EXPECT_EQ(Entries(w.findChild<QListWidget*>("filList")), QStringList({"GA_MA.LL"}));

    // The folder list: the path from the drive's top down, the current
    // folder selected, its subfolders after it.
    auto* dirs = w.findChild<QListWidget*>("dirList");
    ASSERT_GE(dirs->count(), 2);
    // The entry's text can be indented, so the full path is read from the item's user data.
    EXPECT_EQ(dirs->currentItem()->data(Qt::UserRole).toString(), folder);
    EXPECT_EQ(dirs->item(dirs->count() - 1)->data(Qt::UserRole).toString(), folder + "/sub");
    EXPECT_EQ(dirs->item(dirs->count() - 1)->text().trimmed(), "sub");

    // The drives: the root and the home folder; the program folder's is chosen.
    auto* drives = w.findChild<QComboBox*>("drvList");
    EXPECT_EQ(drives->itemText(0), "/");
    const QString home = QDir::cleanPath(QDir::homePath());
    // The slash is added so that a folder such as /home/u2 does not count as lying below /home/u.
    // A home folder equal to the root is covered by the root's own entry.
    const bool underHome = home != "/" && (folder == home || folder.startsWith(home + "/"));
    EXPECT_EQ(drives->currentText(), underHome ? home : QString("/"));
}

TEST_F(SelectFIleTest, PreselectionComparesTheEndOfTheCurrentFile) {
    struct Case {
        const char *current, *selected;
    } cases[] = {
        {"D:\\DATA\\NAMES.FIL", "ES.FIL"}, // NAMES.FIL ends with ES.FIL, which comes first
        {"/elsewhere/lower.FIL", "lower.fil"},
        {"", "ES.FIL"}, // the first entry
        {"/x/OTHER.FIL", "ES.FIL"},
    };
    // The first entry in list order whose name ends the current path wins, ignoring case. If none
    // does, as with OTHER.FIL or an empty path, the first entry is taken.
    for (const Case& k : cases) {
        SelectFIle w(app.c);
        w.SetPattern("*.FIL");
        w.PreselectFile(k.current);
        EXPECT_EQ(Selected(w), k.selected) << k.current;
    }
    // With ES.FIL gone the list is lower.fil, NAMES.FIL. Selecting the second entry therefore
    // shows a real match and not the fallback to the first.
    QFile::remove(app.path("ES.FIL"));
    SelectFIle w(app.c);
    w.SetPattern("*.fil");
    w.PreselectFile("names.fil");
    EXPECT_EQ(Selected(w), "NAMES.FIL");
}

TEST_F(SelectFIleTest, SelectAndCancel) {
    {
        SelectFIle w(app.c);
        w.SetPattern("*.FIL");
        app.c.shell.SelectedFilePath = "/x/NAMES.FIL";
        w.PreselectFile(app.c.shell.SelectedFilePath);
        w.findChild<QPushButton*>("cmdSelect")->click();
        // The result is the chooser's folder plus the selected entry; the folder of the path
        // passed in, /x, plays no part.
        EXPECT_EQ(app.c.shell.SelectedFilePath, folder + "/ES.FIL");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    {
        SelectFIle w(app.c);
        w.SetPattern("*.FIL");
        w.PreselectFile("NAMES.FIL");
        w.findChild<QPushButton*>("cmdCancel")->click();
        EXPECT_EQ(app.c.shell.SelectedFilePath, ""); // also after a file was selected
    }
    {
        SelectFIle w(app.c);
        app.c.shell.SelectedFilePath = "kept";
        w.SetPattern("*.FIL");
        w.PreselectFile("NAMES.FIL");
        // Leaving without a choice also clears a path that was set before, so the caller sees an
        // empty string and not its old file.
        w.reject(); // Esc
        EXPECT_EQ(app.c.shell.SelectedFilePath, "");
    }
    {
        // No matching file: Select gives back the caller's current file.
        SelectFIle w(app.c);
        app.c.shell.SelectedFilePath = "current.ORB";
        w.SetPattern("*.ORB");
        w.PreselectFile(app.c.shell.SelectedFilePath);
        w.cmdSelect_Click();
        EXPECT_EQ(app.c.shell.SelectedFilePath, "current.ORB");
    }
}

TEST_F(SelectFIleTest, AnotherFolderLeavesNoFileSelected) {
    SelectFIle w(app.c);
    w.SetPattern("*.FIL");
    w.PreselectFile("NAMES.FIL");
    // Changing the folder refills the list with the same pattern but selects nothing. Select then
    // has no entry to take and leaves the caller's path as it was.
    ASSERT_TRUE(w.SetFolder(folder + "/sub"));
    EXPECT_EQ(Entries(w.findChild<QListWidget*>("filList")), QStringList({"INNER.FIL"}));
    EXPECT_EQ(Selected(w), "");
    app.c.shell.SelectedFilePath = "caller.FIL";
    w.cmdSelect_Click();
    EXPECT_EQ(app.c.shell.SelectedFilePath, "caller.FIL");

    SelectFIle v(app.c);
    v.SetPattern("*.FIL");
    // A folder that does not exist is refused with false, and the window stays where it was.
    EXPECT_FALSE(v.SetFolder(folder + "/missing"));
    EXPECT_EQ(v.FolderPath(), folder);
    // A double click on a file is Select.
    v.SetFolder(folder + "/sub");
    // setCurrentRow selects the row as a first click would, which gives the double-click handler
    // its entry.
    v.findChild<QListWidget*>("filList")->setCurrentRow(0);
    v.filList_DblClick();
    EXPECT_EQ(app.c.shell.SelectedFilePath, folder + "/sub/INNER.FIL");
}

TEST_F(SelectFIleTest, EachDriveKeepsItsFolder) {
    SelectFIle w(app.c);
    auto* drives = w.findChild<QComboBox*>("drvList");
    if (drives->count() < 2)
        GTEST_SKIP() << "no home folder besides the root";
    const int start = drives->currentIndex();
    const int other = start == 0 ? 1 : 0;
    const QString startFolder = w.FolderPath();
    // A drive that has not been visited opens at its top folder. Going back restores the folder
    // that was open there before, not the top.
    w.SetDrive(other);
    EXPECT_EQ(w.FolderPath(), drives->itemText(other));
    EXPECT_EQ(w.findChild<QListWidget*>("dirList")->item(0)->text(), drives->itemText(other));
    w.SetDrive(start);
    EXPECT_EQ(w.FolderPath(), startFolder);
}

TEST_F(SelectFIleTest, FilePathInAddsOneSeparator) {
    // The root already ends in a slash, so adding another would give "//A.FIL".
    EXPECT_EQ(SelectFIle::FilePathIn("/", "A.FIL"), "/A.FIL");
    EXPECT_EQ(SelectFIle::FilePathIn("/home/u", "A.FIL"), "/home/u/A.FIL");
}

TEST_F(SelectFIleTest, PickRoadsThroughTheHook) {
    app.c.shell.NamesFilePath = "/n/NAMES.FIL";
    app.c.shell.CitiesFilePath = "/c/GA_MA.LL";
    QString pattern, preset;
    // Stands where the window would open. It notes the path preset by the caller before
    // overwriting it, which shows that each Pick function puts its own current file into
    // SelectedFilePath first and returns what it finds there afterwards.
    app.c.selectFile = [&](const QString& p) {
        pattern = p;
        preset = app.c.shell.SelectedFilePath;
        app.c.shell.SelectedFilePath = "/chosen/" + p;
    };
    EXPECT_EQ(PickNamesFile(app.c, "*.FIL"), "/chosen/*.FIL");
    EXPECT_EQ(preset, "/n/NAMES.FIL");
    EXPECT_EQ(PickCitiesFile(app.c, "*.LL"), "/chosen/*.LL");
    EXPECT_EQ(preset, "/c/GA_MA.LL");
    EXPECT_EQ(pattern, "*.LL");
}

TEST_F(SelectFIleTest, TheWindowRunsModally) {
    app.c.shell.NamesFilePath = "/x/NAMES.FIL";
    QFile::remove(app.path("ES.FIL")); // so that NAMES.FIL is the match
    bool sawChooser = false;
    // PickNamesFile does not return until the dialog closes, so the click is queued beforehand and
    // runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<SelectFIle*>(QApplication::activeModalWidget());
        sawChooser = chooser != nullptr;
        if (chooser)
            chooser->findChild<QPushButton*>("cmdSelect")->click();
    });
    // The preset /x/NAMES.FIL matches by its ending, and the answer lies in the chooser's folder.
    EXPECT_EQ(PickNamesFile(app.c, "*.FIL"), folder + "/NAMES.FIL");
    EXPECT_TRUE(sawChooser);

    QTimer::singleShot(0, [&] {
        if (auto* chooser = qobject_cast<SelectFIle*>(QApplication::activeModalWidget()))
            chooser->findChild<QPushButton*>("cmdCancel")->click();
    });
    EXPECT_EQ(PickNamesFile(app.c, "*.FIL"), "");
}
