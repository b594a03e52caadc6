#include "textout/transitinterp.h"

#include "chart/databuffer.h"
#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "fake_entry.h"
#include "fixture.h"
#include "platform/files.h"
#include "textout/interpretation.h"
#include "textout/reportcommands.h"
#include "textout/reportstore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

QStringList Lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l)
        out << QString::fromLatin1(s);
    return out;
}

QByteArray CrLf(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

const QString kShipped = QStringLiteral(ZEN_SOURCE_DIR) + "/app";

// The lookup rule, the same table for the rule on lines and for the lookup
// through the in-memory copy of a program-folder file.
struct RuleCase {
    const char* what;
    const char* key;
    bool tenEmptyLinesEnd;
    bool found;
    QStringList body;
};

QStringList RuleFile() {
    QStringList l = Lines({"SUN conjunct MC ",
                           "     body one",
                           "",
                           "  sun SQUARE moon",
                           "  ",
                           "body two",
                           "",
                           "SUN trine ASC",
                           "body three",
                           "",
                           "SUN conjunct ASC ",
                           "trailing blank only",
                           "",
                           "MOON trine SUN",
                           "last line",
                           "",
                           "  moon TRINE sun",
                           "second copy",
                           "",
                           "NORTH NODE semi-sextile PART FORTUNE ",
                           "one blank more",
                           "",
                           "NORTH NODE semi-sextile PART FORTUNE",
                           "as spelt",
                           "",
                           "Z\xdcRICH trine MOON",
                           "umlaut"});
    for (int i = 0; i < 9; ++i)
        l << QString();
    l << "SUN sextile MOON"
      << "after nine";
    for (int i = 0; i < 10; ++i)
        l << QString();
    l << "SUN opposite ASC"
      << "hidden";
    return l;
}

const RuleCase kRuleCases[] = {
    {"trailing blank of the key matches the heading's", "SUN conjunct MC ", true, true,
     Lines({"     body one"})},
    {"a key without the blank misses a heading with it", "SUN conjunct MC", true, false, {}},
    {"a heading with a trailing blank misses a key without", "SUN conjunct ASC", true, false, {}},
    {"indented heading in other letter case", "SUN square MOON", true, true,
     Lines({"  ", "body two"})},
    {"a body line of blanks does not end the entry", "sun square moon", true, true,
     Lines({"  ", "body two"})},
    {"the key must be the whole heading", "SUN trine", true, false, {}},
    {"a body ends at the first empty line", "SUN trine ASC", true, true, Lines({"body three"})},
    {"nine empty lines do not end the search", "SUN sextile MOON", true, true,
     Lines({"after nine"})},
    {"ten empty lines end the search", "SUN opposite ASC", true, false, {}},
    {"RETRO.TXT's rule has no such limit", "SUN opposite ASC", false, true, Lines({"hidden"})},
    {"a body line can be found as a heading", "body three", true, true, {}},
    {"a heading given twice: the first is found", "MOON TRINE SUN", true, true,
     Lines({"last line"})},
    {"headings alike in their first 32 letters", "north node SEMI-SEXTILE part fortune", true, true,
     Lines({"as spelt"})},
    {"letters beyond ASCII in other letter case", "z\xc3\xbcrich trine moon", true, true,
     Lines({"umlaut"})},
};

} // namespace

TEST(TransitLookupRule, OnTheLinesOfAFile) {
    const QStringList file = RuleFile();
    for (const RuleCase& k : kRuleCases) {
        QStringList body{"stale"};
        const bool found = FindTransitEntry(file, k.key, k.tenEmptyLinesEnd, body);
        EXPECT_EQ(found, k.found) << k.what;
        if (k.found) {
            EXPECT_EQ(body, k.body) << k.what;
        }
    }
}

TEST(TransitLookupRule, ThroughTheProgramFolderCopy) {
    TempApp app;
    app.write("SUN_TR.TXT", CrLf(RuleFile()));
    app.write("RETRO.TXT", CrLf(RuleFile()));
    for (const RuleCase& k : kRuleCases) {
        QStringList body;
        const QString file = k.tenEmptyLinesEnd ? "SUN_TR.TXT" : "RETRO.TXT";
        EXPECT_EQ(LookUpTransitEntry(app.c, file, k.key, body), k.found) << k.what;
        if (k.found) {
            EXPECT_EQ(body, k.body) << k.what;
        }
    }
    // File names are matched without regard to letter case.
    QStringList body;
    EXPECT_TRUE(LookUpTransitEntry(app.c, "sun_tr.txt", "MOON trine SUN", body));
    EXPECT_EQ(body, Lines({"last line"}));
    EXPECT_FALSE(LookUpTransitEntry(app.c, "MER_TR.TXT", "MOON trine SUN", body));
}

TEST(TransitLookupRule, AFileChangedOnDiskIsReadAgain) {
    TempApp app;
    app.write("SUN_TR.TXT", CrLf(Lines({"SUN trine MOON", "first wording"})));
    QStringList body;
    ASSERT_TRUE(LookUpTransitEntry(app.c, "SUN_TR.TXT", "SUN trine MOON", body));
    EXPECT_EQ(body, Lines({"first wording"}));
    // A day later the file holds another text of another length.
    app.write("SUN_TR.TXT", CrLf(Lines({"SUN trine MOON", "the second, longer wording"})));
    ListTransitInterpsDay(app.c); // refused (no transit window), but a new run
    ASSERT_TRUE(LookUpTransitEntry(app.c, "SUN_TR.TXT", "SUN trine MOON", body));
    EXPECT_EQ(body, Lines({"the second, longer wording"}));
    QFile::remove(app.path("SUN_TR.TXT"));
    ListTransitInterpsDay(app.c);
    EXPECT_FALSE(LookUpTransitEntry(app.c, "SUN_TR.TXT", "SUN trine MOON", body));
}

// Every key the listing can compose, for both names of point 13, finds a
// non-empty entry in the shipped files, through the program's own lookup and
// by the plain rule alike.
TEST(TransitTexts, EveryComposableKeyFindsItsEntry) {
    TempApp app;
    app.c.AppPath = kShipped;
    int keys = 0;
    for (float blackMoon : {0.0f, 1.0f}) {
        app.c.chart.OptionValues[kOptionBlackMoon] = blackMoon;
        BuildSharedTables(app.c);
        auto check = [&](const QString& file, const QString& key, bool tenEmptyLinesEnd) {
            ++keys;
            QStringList body, plain, lines;
            ASSERT_TRUE(LookUpTransitEntry(app.c, file, key, body))
                << (file + " " + key).toStdString();
            EXPECT_FALSE(body.join(QString()).trimmed().isEmpty())
                << (file + " " + key).toStdString();
            ASSERT_TRUE(ReadTextLines(kShipped + "/" + file, lines));
            ASSERT_TRUE(FindTransitEntry(lines, key, tenEmptyLinesEnd, plain));
            EXPECT_EQ(body, plain) << key.toStdString();
        };
        for (int t = 1; t <= kTransitFilePoints; ++t)
            for (int code : kTransitInterpAspectCodes)
                for (int n = 1; n <= kTransitNatalPoints; ++n)
                    check(TransitFileName(t), TransitAspectKey(app.c, t, code, n), true);
        // Mercury to Pluto: the points whose speed can be negative (the
        // ephemeris gives the Sun and Moon no backward motion, and the nodes,
        // point 13 and the angles no speed of their own).
        for (int p = kMercury; p <= kPluto; ++p)
            check(RetroFileName(), RetrogradeKey(app.c, p), false);
    }
    EXPECT_EQ(keys, 2 * (12 * 9 * 15 + 8));
    // Point 13 has both names, the Midheaven its blank.
    app.c.chart.OptionValues[kOptionBlackMoon] = 0;
    BuildSharedTables(app.c);
    EXPECT_EQ(TransitAspectKey(app.c, 1, 3, 13), "SUN sextile Part F.");
    EXPECT_EQ(TransitAspectKey(app.c, 11, 10, 15), "N. NODE ses.square MC ");
    app.c.chart.OptionValues[kOptionBlackMoon] = 1;
    BuildSharedTables(app.c);
    EXPECT_EQ(TransitAspectKey(app.c, 1, 3, 13), "SUN sextile BML");
    EXPECT_EQ(RetrogradeKey(app.c, kMercury), "MERCURY Retrograde");
}

// The "MC " headings keep their trailing blank and CR LF in the files as
// shipped; a key without the blank finds nothing.
TEST(TransitTexts, MidheavenHeadingsKeepTheirTrailingBlank) {
    TempApp app;
    app.c.AppPath = kShipped;
    BuildSharedTables(app.c);
    for (int t = 1; t <= kTransitFilePoints; ++t) {
        QFile f(kShipped + "/" + TransitFileName(t));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << TransitFileName(t).toStdString();
        const QByteArray data = f.readAll();
        for (int code : kTransitInterpAspectCodes) {
            const QString key = TransitAspectKey(app.c, t, code, kMidheaven);
            ASSERT_TRUE(key.endsWith("MC "));
            EXPECT_TRUE(data.contains("\r\n" + key.toLatin1() + "\r\n") ||
                        data.startsWith(key.toLatin1() + "\r\n"))
                << key.toStdString();
            QStringList body;
            EXPECT_FALSE(LookUpTransitEntry(app.c, TransitFileName(t), key.chopped(1), body))
                << key.toStdString();
        }
    }
}

namespace {

// A natal chart (10 Jan 1990 10:43 A.M., zone 5, 74W00 40N43, Placidus)
// computed through the chart driver, and a transit window at Greenwich,
// 51N29, 12:00 P.M., zone 0: the day is 21 Dec 2026 at 12:00 UT.
struct Daily : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    void SetUp() override {
        QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", t.path("ephems"));
        for (const QFileInfo& f : QDir(kShipped).entryInfoList({"*_TR.TXT", "RETRO.TXT", "*.ORB"}))
            QFile::copy(f.filePath(), t.path(f.fileName()));
        FillValid(natal, diurnal);
        t.c.natalEntry = &natal;
        t.c.diurnalEntry = &diurnal;
        t.c.chart.OptionValues[kOptionRetroNotes] = 1; // retrograde notes
        BuildSharedTables(t.c);
        SetEphemerisPath(t.c);
        CalculateCharts(t.c);
        ASSERT_EQ(t.c.chart.InputErrorFlag, 0);
        t.prompt.shown.clear();
        ClearDataBuffer(t.c);
    }
    QStringList body(const QString& file, const QString& key) {
        QStringList lines, out;
        EXPECT_TRUE(ReadTextLines(t.path(file), lines));
        EXPECT_TRUE(FindTransitEntry(lines, key, file != "RETRO.TXT", out)) << key.toStdString();
        return out;
    }
    // The entries of the day, each followed by its blank line.
    QStringList entries() {
        struct E {
            const char* line;
            const char* file;
            const char* key;
        };
        // Natal positions:
        //   swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -p0123456789m
        //           -house-74,40.716667,P -fPl -head
        //   Sun 290.1438363 Moon 102.9601471 Mercury 286.4566402 Venus 303.3315563
        //   Mars 256.4666843 Jupiter 93.9541639 Saturn 286.7420291 Uranus 276.3304248
        //   Neptune 282.3843962 Pluto 227.3233755 mean Node 317.9503545
        //   Ascendant 2.8736355 MC 271.5166991 (Part of Fortune Moon + Asc - Sun)
        // Transit positions and speeds:
        //   swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -p0123456789m -fPls -head
        //   Sun 269.6251532 Moon 53.5598316 Mercury 263.3154288 Venus 223.4645309
        //   Mars 158.0976870 Jupiter 146.9073431 (-0.0275858) Saturn 8.0321608
        //   Uranus 62.6525171 (-0.0360148) Neptune 1.6341252 Pluto 304.0529330
        //   mean Node 323.3998008
        // With the orbs of NAT2TRAN.ORB (1 for the major aspects, 0.5 for the
        // minor ones) the aspects and their distances from exact are:
        //   Venus-Moon 120.5044, Jupiter-Neptune 135.4771, Uranus-Venus 119.3210,
        //   Uranus-Asc 59.7789, Neptune-MC 90.1174, Pluto-Venus 0.7214,
        //   Pluto-Jupiter 149.9012; Jupiter and Uranus are retrograde.
        const E list[] = {
            {"     VENUS trine MOON (0.5 degree) - VENUS at 13 SCO 28", "VEN_TR.TXT",
             "VENUS trine MOON"},
            {"     JUPITER Retrograde", "RETRO.TXT", "JUPITER Retrograde"},
            {"     JUPITER ses.square NEPTUNE (0.5 degree) - JUPITER at 26 LEO 54", "JUP_TR.TXT",
             "JUPITER ses.square NEPTUNE"},
            {"     URANUS Retrograde", "RETRO.TXT", "URANUS Retrograde"},
            {"     URANUS trine VENUS (0.7 degree) - URANUS at 02 GEM 39", "URA_TR.TXT",
             "URANUS trine VENUS"},
            {"     URANUS sextile ASC (0.2 degree) - URANUS at 02 GEM 39", "URA_TR.TXT",
             "URANUS sextile ASC"},
            {"     NEPTUNE square MC  (0.1 degree) - NEPTUNE at 01 ARI 38", "NEP_TR.TXT",
             "NEPTUNE square MC "},
            {"     PLUTO conjunct VENUS (0.7 degree) - PLUTO at 04 AQU 03", "PLU_TR.TXT",
             "PLUTO conjunct VENUS"},
            {"     PLUTO quincunx JUPITER (0.1 degree) - PLUTO at 04 AQU 03", "PLU_TR.TXT",
             "PLUTO quincunx JUPITER"},
        };
        QStringList out;
        for (const E& e : list) {
            out << e.line << body(e.file, e.key);
            out << QString();
        }
        return out;
    }
    QStringList dataLines() const {
        return t.c.chart.DataLines.mid(0, int(t.c.chart.DataLineCount));
    }
    QStringList reportLines() {
        QStringList out;
        for (long i = 0; i < t.c.text.ReportLineCount; ++i)
            out << GetReportLine(t.c, i);
        return out;
    }
    static constexpr double kDay = 2461396; // 21 Dec 2026, a Monday
    static constexpr const char* kDateLine = "     Monday, 21 Dec 2026 - Test";
};

} // namespace

TEST_F(Daily, DataWindowDayAgainstTheEphemeris) {
    ASSERT_EQ(t.c.chart.TransitDayNumber, kDay); // the chart computation's transit date
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    QStringList want{"", Space(20) + "TRANSITING PLANET ASPECTS TO NATAL PLANETS", "", kDateLine,
                     ""};
    want << entries() << "";
    EXPECT_EQ(dataLines(), want);
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay + 1);
    EXPECT_EQ(t.c.chart.MoreMenuShown, 1);
    EXPECT_EQ(t.c.chart.DiurnalDay, 21);
    EXPECT_EQ(t.c.chart.DiurnalMonth, 12);
    EXPECT_EQ(t.c.chart.DiurnalYear, 2026);
    EXPECT_TRUE(t.prompt.shown.empty());
}

TEST_F(Daily, ReportDayAgainstTheEphemeris) {
    ClearReport(t.c);
    ASSERT_TRUE(AddTransitReportDay(t.c));
    QStringList want{"", kDateLine, ""};
    want << entries();
    EXPECT_EQ(reportLines(), want);
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay + 1);
    EXPECT_EQ(t.c.chart.DataLineCount, 0);
}

TEST_F(Daily, ReportBodyWalksTheDaysAndReportsEachOne) {
    ClearReport(t.c);
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(AddTransitReportDays(t.c, 3, [&](int d, int n) { progress.push_back({d, n}); }), 3);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay + 3);
    const QStringList lines = reportLines();
    EXPECT_EQ(lines.count(kDateLine), 1);
    EXPECT_EQ(lines.count("     Tuesday, 22 Dec 2026 - Test"), 1);
    EXPECT_EQ(lines.count("     Wednesday, 23 Dec 2026 - Test"), 1);
    // The last day too is computed at the transit window's hour and place.
    EXPECT_EQ(t.c.chart.EphDay, 23);
    EXPECT_FLOAT_EQ(t.c.chart.EphHourUT, 12);
    EXPECT_DOUBLE_EQ(t.c.chart.EphLongitude, 0);
    EXPECT_NEAR(t.c.chart.EphLatitude, 51 + 29 / 60.0, 1e-12);
}

TEST_F(Daily, RetrogradeNotesOnlyWithTheirOption) {
    t.c.chart.OptionValues[kOptionRetroNotes] = 0;
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    EXPECT_FALSE(dataLines().contains("     JUPITER Retrograde"));
    EXPECT_TRUE(
        dataLines().contains("     PLUTO conjunct VENUS (0.7 degree) - PLUTO at 04 AQU 03"));
}

// "No aspects today." stands only on a day without aspects: retrograde notes
// do not count, an aspect whose entry is missing does.
TEST_F(Daily, NoAspectsTodayOnlyOnADayWithoutAspects) {
    const QString none = "     No aspects today.";
    // Orbs that hold nothing: only the retrograde notes remain.
    t.write("NAT2TRAN.ORB", CrLf(QStringList(16, "-1")));
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    QStringList lines = dataLines();
    EXPECT_TRUE(lines.contains("     URANUS Retrograde"));
    EXPECT_EQ(lines.count(none), 1);
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({none, ""}));
    // In the report the words are followed by a blank line.
    ClearReport(t.c);
    ASSERT_TRUE(AddTransitReportDay(t.c));
    EXPECT_EQ(reportLines().mid(reportLines().size() - 2), QStringList({none, ""}));

    // The real orbs, and no transit files: every aspect is still shown,
    // without a body, and the day has aspects.
    QFile::copy(kShipped + "/NAT2TRAN.ORB", t.path("NAT2TRAN.ORB.new"));
    QFile::remove(t.path("NAT2TRAN.ORB"));
    QFile::rename(t.path("NAT2TRAN.ORB.new"), t.path("NAT2TRAN.ORB"));
    for (int p = 1; p <= kTransitFilePoints; ++p)
        QFile::remove(t.path(TransitFileName(p)));
    t.c.chart.TransitDayNumber = kDay;
    ClearDataBuffer(t.c);
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    lines = dataLines();
    EXPECT_FALSE(lines.contains(none));
    const int at =
        int(lines.indexOf("     PLUTO conjunct VENUS (0.7 degree) - PLUTO at 04 AQU 03"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], "");
    EXPECT_EQ(lines[at + 2], "     PLUTO quincunx JUPITER (0.1 degree) - PLUTO at 04 AQU 03");
}

TEST_F(Daily, AFieldFailingItsCheckListsNothing) {
    struct Case {
        const char* field;
        const char* text;
    } cases[] = {{"txtDiurnalHour", "13"},   {"txtDiurnalMinute", ""},
                 {"txtDiurnalTZ", "14"},     {"txtDiurnalLongDeg", "181"},
                 {"txtDiurnalLatMin", "60"}, {"txtDiurnalLatDeg", ""}};
    for (const Case& k : cases) {
        FillValid(natal, diurnal);
        diurnal.texts[k.field] = k.text;
        t.prompt.shown.clear();
        NewDataPage(t.c);
        EXPECT_FALSE(ListTransitInterpsDay(t.c)) << k.field;
        EXPECT_EQ(t.prompt.texts(),
                  QStringList{"Error in diurnal input data section. Please correct."})
            << k.field;
        EXPECT_EQ(t.c.chart.PageLineCount, 0) << k.field;
        EXPECT_EQ(t.c.chart.TransitDayNumber, kDay) << k.field;
    }
    // The date fields are not the listing's: it lists the day it names.
    FillValid(natal, diurnal);
    diurnal.texts["txtDiurnalMonth"] = "";
    t.prompt.shown.clear();
    EXPECT_TRUE(ListTransitInterpsDay(t.c));
    EXPECT_TRUE(t.prompt.shown.empty());
}

// One moment: the hour, the zone and the place come from the window as it
// stands, together.
TEST_F(Daily, TheWholeMomentComesFromTheTransitWindow) {
    diurnal.texts["txtDiurnalHour"] = "7";
    diurnal.texts["txtDiurnalTZ"] = "5";
    diurnal.texts["txtDiurnalLongDeg"] = "74";
    diurnal.chosen = {"optDiurnalWest"};
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    // 7 P.M. at zone 5 is midnight UT on the 22nd; 74 West.
    EXPECT_FLOAT_EQ(t.c.chart.EphHourUT, 24);
    EXPECT_DOUBLE_EQ(t.c.chart.EphLongitude, -74);
    EXPECT_NEAR(t.c.chart.EphLatitude, 51 + 29 / 60.0, 1e-12);
    EXPECT_EQ(t.c.chart.EphDay, 21);
    // swetest -edir/usr/share/libswe/ephe -b22.12.2026 -ut0:00 -p0 -fPl -head
    //   Sun 270.1341498
    EXPECT_NEAR(t.c.chart.WorkLon[kSun], 270.1341498, 1e-6);
}

TEST_F(Daily, AMissingOrbFileStopsTheListing) {
    QFile::remove(t.path("NAT2TRAN.ORB"));
    NewDataPage(t.c);
    EXPECT_FALSE(ListTransitInterpsDay(t.c));
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_TRUE(t.prompt.shown[0].text.contains("NAT2TRAN.ORB"))
        << t.prompt.shown[0].text.toStdString();
    EXPECT_EQ(t.c.chart.PageLineCount, 0);
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay);
    ClearReport(t.c);
    EXPECT_EQ(AddTransitReportDays(t.c, 5), 0);
    EXPECT_EQ(t.c.text.ReportLineCount, 0);
}

// Transit texts that are missing are named: once after a data-window day,
// and once for a whole report, each file once; a file the day needs no entry
// from is not named. The aspect line still stands, without its text.
TEST_F(Daily, MissingTextFilesAreNamedOncePerListingAndReport) {
    for (const char* f : {"VEN_TR.TXT", "RETRO.TXT", "SUN_TR.TXT"})
        ASSERT_TRUE(QFile::remove(t.path(f)));
    const QString crlf = t.c.shell.Crlf;
    const QString missing = t.path("VEN_TR.TXT") + crlf + t.path("RETRO.TXT");
    // Listed twice: named after each listing.
    for (int listing = 0; listing < 2; ++listing) {
        SCOPED_TRACE(listing);
        t.c.chart.TransitDayNumber = kDay;
        t.prompt.shown.clear();
        NewDataPage(t.c);
        ASSERT_TRUE(ListTransitInterpsDay(t.c));
        ASSERT_EQ(t.prompt.shown.size(), 1u);
        EXPECT_EQ(t.prompt.shown[0].text,
                  "The listing could not read these files, so their text is missing:" + crlf +
                      missing);
        EXPECT_EQ(t.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(t.prompt.shown[0].style, Prompt::Exclamation);
    }
    t.c.chart.TransitDayNumber = kDay;
    NewDataPage(t.c);
    ASSERT_TRUE(ListTransitInterpsDay(t.c));
    const QStringList lines = t.c.chart.PageLines.mid(0, int(t.c.chart.PageLineCount));
    const int venus = int(lines.indexOf("     VENUS trine MOON (0.5 degree) - VENUS at 13 SCO 28"));
    ASSERT_GE(venus, 0);
    EXPECT_EQ(lines.value(venus + 1), "");
    EXPECT_FALSE(lines.contains("     JUPITER Retrograde"));

    // The report: nothing said while it is built, the files noted once.
    QFile::copy(kShipped + "/PHILO.HLP", t.path("PHILO.HLP"));
    t.c.text.ReportUnreadFiles = QStringList{"left from an earlier report"};
    t.c.chart.TransitDayNumber = kDay;
    t.prompt.shown.clear();
    BuildTransitReportCommand(t.c, 3, nullptr);
    EXPECT_TRUE(t.prompt.shown.empty()) << t.prompt.texts().join("|").toStdString();
    // A Sun aspect on one of the later days needs SUN_TR.TXT too.
    const QStringList unread{t.path("VEN_TR.TXT"), t.path("RETRO.TXT"), t.path("SUN_TR.TXT")};
    EXPECT_EQ(t.c.text.ReportUnreadFiles, unread);
    EXPECT_EQ(reportLines().count("     Wednesday, 23 Dec 2026 - Test"), 1);
    ShowUnreadReportFiles(t.c);
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_EQ(t.prompt.shown[0].text,
              "The report could not read these files, so their text is missing:" + crlf +
                  unread.join(crlf));
}

// Entries found for one report serve the next only while their texts and the
// names their keys are made of stay as they were.
TEST_F(Daily, AReportSeesTextsAndNamesChangedSinceTheLast) {
    const QString venus = "     VENUS trine MOON (0.5 degree) - VENUS at 13 SCO 28";
    const auto report = [&] {
        t.c.chart.TransitDayNumber = kDay;
        ClearReport(t.c);
        EXPECT_EQ(AddTransitReportDays(t.c, 2), 2);
        return reportLines();
    };
    QStringList lines = report();
    int at = int(lines.indexOf(venus));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 2), body("VEN_TR.TXT", "VENUS trine MOON").mid(0, 2));

    // Another text of the same entry, of another length, on another line.
    t.write("VEN_TR.TXT",
            CrLf(Lines({"VENUS square SUN", "another", "", "venus TRINE moon", "a new wording"})));
    lines = report();
    at = int(lines.indexOf(venus));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 2), QStringList({"a new wording", ""}));

    // Other names: the keys are made again (the lookup ignores letter case).
    t.c.chart.PointNames[kMoon] = "Moon";
    lines = report();
    EXPECT_FALSE(lines.contains(venus));
    at = int(lines.indexOf("     VENUS trine Moon (0.5 degree) - VENUS at 13 SCO 28"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 2), QStringList({"a new wording", ""}));
    // The file gone: the aspect stands without its text, the file is noted.
    t.c.text.ReportUnreadFiles.clear();
    QFile::remove(t.path("VEN_TR.TXT"));
    lines = report();
    at = int(lines.indexOf("     VENUS trine Moon (0.5 degree) - VENUS at 13 SCO 28"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at + 1), "");
    EXPECT_EQ(t.c.text.ReportUnreadFiles, QStringList{t.path("VEN_TR.TXT")});
}

TEST_F(Daily, ForwardAndBackwardStepByADay) {
    const auto dateLine = [&] {
        for (const QString& l : dataLines())
            if (l.endsWith(" - Test"))
                return l;
        return QString();
    };
    NewDataPage(t.c);
    ListTransitInterpsDay(t.c);
    ShowDataPage(t.c);
    EXPECT_EQ(dateLine(), kDateLine);
    ClearDataBuffer(t.c);
    TransitInterpsBackward(t.c);
    EXPECT_EQ(dateLine(), "     Sunday, 20 Dec 2026 - Test");
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay);
    ClearDataBuffer(t.c);
    TransitInterpsForward(t.c);
    EXPECT_EQ(dateLine(), kDateLine);
    ClearDataBuffer(t.c);
    TransitInterpsForward(t.c);
    EXPECT_EQ(dateLine(), "     Tuesday, 22 Dec 2026 - Test");
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay + 2);
    // A failing field: the message, and the day to go on from stays.
    diurnal.texts["txtDiurnalHour"] = "";
    TransitInterpsBackward(t.c);
    EXPECT_EQ(t.c.chart.TransitDayNumber, kDay + 2);
    EXPECT_EQ(t.prompt.texts(),
              QStringList{"Error in diurnal input data section. Please correct."});
}

TEST(TransitDay, FieldsRoundTripEveryDate) {
    TempApp app;
    struct Case {
        int year, month, day;
    } cases[] = {{2026, 12, 21}, {2000, 2, 29}, {1582, 10, 15}, {1582, 10, 4},
                 {1500, 3, 1},   {1, 1, 1},     {-500, 6, 30},  {9999, 12, 31}};
    for (short order : {0, 1, 2}) {
        app.c.chart.RegionalDateOrder = order;
        for (const Case& k : cases) {
            ASSERT_TRUE(SetTransitDayFromFields(app.c, CStr(k.month), CStr(k.day), CStr(k.year)));
            int y = 0, m = 0, d = 0;
            TransitDayDate(app.c, y, m, d);
            EXPECT_EQ(y, k.year) << k.year << "-" << k.month << "-" << k.day;
            EXPECT_EQ(m, k.month);
            EXPECT_EQ(d, k.day);
        }
    }
    // Days of the proleptic Gregorian calendar, as the ephemeris counts them:
    // swetest -b15.10.1582 -greg ... gives JD 2299160.5 at 0h, day number 2299161.
    ASSERT_TRUE(SetTransitDayFromFields(app.c, "10", "15", "1582"));
    EXPECT_EQ(app.c.chart.TransitDayNumber, 2299161);
    ASSERT_TRUE(SetTransitDayFromFields(app.c, "10", "14", "1582"));
    EXPECT_EQ(app.c.chart.TransitDayNumber, 2299160);
    // Numbers beyond the calendar run on.
    ASSERT_TRUE(SetTransitDayFromFields(app.c, "13", "1", "2026"));
    int y = 0, m = 0, d = 0;
    TransitDayDate(app.c, y, m, d);
    EXPECT_EQ(QList<int>({y, m, d}), QList<int>({2027, 1, 1}));
    ASSERT_TRUE(SetTransitDayFromFields(app.c, "3", "0", "2026"));
    TransitDayDate(app.c, y, m, d);
    EXPECT_EQ(QList<int>({y, m, d}), QList<int>({2026, 2, 28}));
    // An empty field gives no day.
    app.c.chart.TransitDayNumber = 7;
    for (auto [mo, da, ye] : {std::tuple{"", "1", "2026"}, {"1", "", "2026"}, {"1", "1", ""}})
        EXPECT_FALSE(SetTransitDayFromFields(app.c, mo, da, ye));
    EXPECT_EQ(app.c.chart.TransitDayNumber, 7);
}
