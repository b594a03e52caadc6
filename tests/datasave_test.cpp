/*
 * Checks how the data window's buffer becomes a saved file and which file a save goes to.
 * SavedDataFileLines lays the buffer out with form feeds, DefaultSaveName derives the proposed
 * name from the chart name, and SaveDataFileAs asks for a path through a dialog callback and keeps
 * it in SaveFileName. SaveDataFile writes to the kept name without asking when the data window
 * chose it, and otherwise goes through the dialog. The last test runs the report window's saves
 * against the same kept name.
 */
#include "textout/datasave.h"

#include "fixture.h"
#include "textout/reportstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// A form feed is a line of its own in the file, so Crlf gives it a line ending too.
const QString FF = kFormFeedLine;

// The buffer lines given, followed by the empty spare entry.
void Fill(Context& c, const QStringList& lines) {
    c.chart.DataLines = lines;
    c.chart.DataLines << QString();
    // The count leaves the spare out: {"x"} makes two entries and a count of 1.
    c.chart.DataLineCount = lines.size();
}

QByteArray Crlf(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines)
        b += l.toLatin1() + "\r\n";
    return b;
}

} // namespace

TEST(DataSave, PageBreaksFollowTheSavedPageLinesOption) {
    struct Case {
        const char* what;
        QStringList buffer;
        float pageLines;
        QStringList file;
    } cases[] = {
        {"every 3 lines, spare counted, final form feed",
         {"a", "b", "c", "d", "e"},
         3,
         {"a", "b", "c", FF, "d", "e", "", FF, FF}},
        {"count restarts after a buffer form feed; no final one",
         {"a", FF, "b", "c", "d", "e"},
         3,
         {"a", FF, "b", "c", "d", FF, "e", ""}},
        {"0 lines a page: only the final form feed", {"a", "b"}, 0, {"a", "b", "", FF}},
        {"0 lines a page: a buffer form feed is doubled",
         {"a", FF, "b"},
         0,
         {"a", FF, FF, "b", ""}},
        {"page longer than the buffer", {"a", "b"}, 60, {"a", "b", "", FF}},
        {"exactly one page with the spare", {"a", "b"}, 3, {"a", "b", "", FF, FF}},
        {"a fractional page length never matches", {"a", "b", "c"}, 2.5f, {"a", "b", "c", "", FF}},
    };
    for (const Case& k : cases) {
        QStringList lines = k.buffer;
        lines << QString();
        // The spare is outside the count passed in but is still written and counted as a page
        // line. With 3 lines a page, a to e break after c; then d, e and the spare fill a second
        // page, so its form feed is followed by the final one. A form feed already in the buffer
        // suppresses the final one. The doubling at 0 lines a page fits a count restarted at 0
        // that equals the page length at once.
        EXPECT_EQ(SavedDataFileLines(lines, k.buffer.size(), k.pageLines), k.file) << k.what;
    }
}

// The name ends at the first blank and at eight characters, with separators and pairs of dots
// taken out. The removal comes before the cut to eight: "..\..\Win" has nine characters and still
// yields the whole "Win". Single dots stay, as in "J.R.", and ".../x" loses one pair and keeps the
// third dot.
TEST(DataSave, DefaultSaveName) {
    struct Case {
        const char* chartName;
        const char* proposed;
    } cases[] = {
        {"John Smith", "John"},
        {"Alexander Graham", "Alexande"},
        {"Now", "Now"},
        {" Leading", ""},
        {"Abcdefg Hij", "Abcdefg"},  // blank at position 8
        {"Abcdefgh Ij", "Abcdefgh"}, // blank at position 9
        {"Abcdefghijk", "Abcdefgh"},
        {"Jane - in update mode", "Jane"},
        {"", ""},
        // A name never leads the Save dialog out of its folder.
        {"../../x", "x"},
        {"/etc/pa", "etcpa"},
        {"..\\..\\Win", "Win"},
        {"a/../b c", "ab"},
        {".../x", ".x"},
        {"J.R. Smith", "J.R."},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DefaultSaveName(k.chartName), k.proposed) << k.chartName;
}

TEST(DataSave, SaveAsWritesTheLayoutAndKeepsTheName) {
    TempApp app;
    Fill(app.c, {"a", "b", "c", "d", "e"});
    app.c.chart.OptionValues[kOptionSavedPageLines] = 3;
    app.c.chart.ChartName = "John Smith";
    SaveDialogSetup asked;
    SaveDataFileAs(app.c, [&](const SaveDialogSetup& s) {
        asked = s;
        // Differs from the proposed John.DOC, so the checks below show that the dialog's answer is
        // used and not the proposal.
        return app.path("john.doc");
    });
    EXPECT_EQ(asked.fileName, "John.DOC");
    EXPECT_EQ(asked.initialDir, app.dir.path());
    EXPECT_EQ(asked.defaultExt, "doc");
    EXPECT_EQ(asked.filter, "Data Files (*.DOC) | *.DOC");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.flags, 2050);
    EXPECT_EQ(app.c.shell.SaveFileName, app.path("john.doc"));
    EXPECT_EQ(app.read("john.doc"), Crlf({"a", "b", "c", FF, "d", "e", "", FF, FF}));
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST(DataSave, SaveWritesToTheKeptNameWithoutAsking) {
    TempApp app;
    Fill(app.c, {"x"});
    app.c.chart.OptionValues[kOptionSavedPageLines] = 60;
    app.write("old.doc", "previous contents\r\n");
    app.c.shell.SaveFileName = app.path("old.doc");
    // The kept name alone is not enough: the owner must be the data window too, or Save would ask.
    app.c.shell.SaveFileOwner = kDataWindowSave;
    bool asked = false;
    SaveDataFile(app.c, [&](const SaveDialogSetup&) {
        asked = true;
        return QString();
    });
    EXPECT_FALSE(asked);
    // The old contents are replaced, not appended to. One line and the spare do not fill 60, so
    // just the final form feed follows.
    EXPECT_EQ(app.read("old.doc"), Crlf({"x", "", FF}));
}

TEST(DataSave, SaveWithoutNameRunsSaveAs) {
    TempApp app;
    Fill(app.c, {"x"});
    app.c.chart.ChartName = "Now";
    SaveDataFile(app.c, [&](const SaveDialogSetup& s) { return app.path(s.fileName); });
    EXPECT_EQ(app.c.shell.SaveFileName, app.path("Now.DOC"));
    EXPECT_TRUE(QFileInfo::exists(app.path("Now.DOC")));
}

TEST(DataSave, CancelledDialogWritesNothingAndKeepsTheName) {
    TempApp app;
    Fill(app.c, {"x"});
    app.c.shell.SaveFileName = "kept";
    // An empty path is how the dialog reports a cancel.
    SaveDataFileAs(app.c, [](const SaveDialogSetup&) { return QString(); });
    EXPECT_EQ(app.c.shell.SaveFileName, "kept");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST(DataSave, EmptyBufferGivesItsMessageAndWritesNothing) {
    for (bool saveAs : {false, true}) {
        TempApp app;
        // The buffer is left unfilled. With a target already set, the message must come from the
        // empty buffer and not from a missing name.
        app.c.shell.SaveFileName = app.path("target.doc");
        bool asked = false;
        auto dialog = [&](const SaveDialogSetup&) {
            asked = true;
            return app.path("target.doc");
        };
        saveAs ? SaveDataFileAs(app.c, dialog) : SaveDataFile(app.c, dialog);
        // The empty buffer is noticed before the dialog opens, for Save As as well.
        EXPECT_FALSE(asked);
        EXPECT_FALSE(QFileInfo::exists(app.path("target.doc")));
        ASSERT_EQ(app.prompt.shown.size(), 1u);
        EXPECT_EQ(app.prompt.shown[0].text, "No data to write to file.");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
        EXPECT_EQ(app.prompt.shown[0].title, "Information");
    }
}

TEST(DataSave, UnwritableFileGivesAMessageNamingIt) {
    for (bool saveAs : {false, true}) {
        TempApp app;
        Fill(app.c, {"x"});
        const QString target = app.path("no-such-folder/out.doc");
        // Save As starts without a name and gets the target from the dialog; plain Save starts
        // with it and owns it, so both reach the same failing write.
        app.c.shell.SaveFileName = saveAs ? QString() : target;
        app.c.shell.SaveFileOwner = kDataWindowSave;
        auto dialog = [&](const SaveDialogSetup&) { return target; };
        saveAs ? SaveDataFileAs(app.c, dialog) : SaveDataFile(app.c, dialog);
        ASSERT_EQ(app.prompt.shown.size(), 1u) << saveAs;
        EXPECT_TRUE(app.prompt.shown[0].text.contains(target))
            << app.prompt.shown[0].text.toStdString();
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        // A failed write does not undo the choice: the name stays the target on both paths.
        EXPECT_EQ(app.c.shell.SaveFileName, target);
    }
}

// The data and the report window share SaveFileName: a plain Save whose
// target the other window's Save As chose asks for a name, so a saved report
// is never overwritten by a listing, nor the reverse; a target of its own is
// written without asking.
TEST(DataSave, SaveTargetChosenByTheOtherWindowActsAsSaveAs) {
    enum Window { Data, Report };
    struct Case {
        Window savedAs, saved;
        bool asks;
    } cases[] = {
        {Data, Report, true},
        {Report, Data, true},
        {Data, Data, false},
        {Report, Report, false},
    };
    for (const Case& k : cases) {
        TempApp app;
        Context& c = app.c;
        QDir(app.dir.path()).mkdir("n_report");
        c.chart.OptionValues[kOptionReportPageLines] = 66;
        c.chart.OptionValues[kOptionReportFootLines] = 6;
        c.chart.OptionValues[kOptionReportTopLines] = 3;
        ClearReport(c);
        for (const char* line : {"L0", "L1"}) {
            c.chart.OutLine = line;
            AddReportLine(c);
        }
        // Both windows get contents up front, since a save from an empty buffer would stop at its
        // message.
        c.chart.DataLines = QStringList{"listing", ""};
        c.chart.DataLineCount = 1;
        const QString firstName = k.savedAs == Data ? "FIRST.DOC" : "n_report/FIRST.TXT";
        const QString first = app.path(firstName);
        // Sends the same step to either window, so one table covers the four pairings.
        auto run = [&](Window w, bool saveAs, const SaveDialogFn& dialog) {
            if (w == Data)
                saveAs ? SaveDataFileAs(c, dialog) : SaveDataFile(c, dialog);
            else
                saveAs ? SaveReportFileAs(c, dialog) : SaveReportFile(c, dialog);
        };
        run(k.savedAs, true, [&](const SaveDialogSetup&) { return first; });
        const QByteArray firstContents = app.read(firstName);
        // Makes sure the first save really wrote something; otherwise the later comparison could
        // pass on two empty reads.
        ASSERT_FALSE(firstContents.isEmpty());

        int asked = 0;
        const QString second = app.path("SECOND.TXT");
        run(k.saved, false, [&](const SaveDialogSetup& s) {
            ++asked;
            // The extension shows whose Save As opened: the window doing the second save, not the
            // one that chose the first name.
            EXPECT_EQ(s.defaultExt, k.saved == Data ? "doc" : "txt");
            return second;
        });
        EXPECT_EQ(asked, k.asks ? 1 : 0) << k.savedAs << " then " << k.saved;
        if (k.asks) {
            // For Data then Report, FIRST.DOC keeps its bytes while the report goes to SECOND.TXT.
            EXPECT_EQ(app.read(firstName), firstContents);
            EXPECT_TRUE(QFile::exists(second));
            EXPECT_EQ(c.shell.SaveFileName, second);
            // The next plain Save of the same window writes there without asking.
            run(k.saved, false, [&](const SaveDialogSetup&) {
                ++asked;
                return QString();
            });
            // Still 1 after the second Save: answering the dialog made this window the owner of
            // the new name.
            EXPECT_EQ(asked, 1);
        } else {
            // The dialog was not run, so its path was not used and the first name stays in force.
            EXPECT_FALSE(QFile::exists(second));
            EXPECT_EQ(c.shell.SaveFileName, first);
        }
        EXPECT_TRUE(app.prompt.shown.empty());
    }
}
