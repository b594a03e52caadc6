/*
 * Drives the input checks and the two input readers over a pair of fake entry windows, natal and
 * diurnal. The fixture fills both windows with valid texts, a test spoils some of them, and run()
 * passes them through the four checks and hands back the messages shown. The checks report in two
 * shared places, the recording prompt and InputErrorFlag in the chart state, so both have to be
 * cleared before each pass or an earlier case leaks into the next. The readers are tested on their
 * own, by the values they leave in the chart state.
 */
#include "chart/inputcheck.h"
#include "fake_entry.h"
#include "fixture.h"

#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

const QString kNatalMsg = "Error in natal input data section. Please correct.";
const QString kDiurnalMsg = "Error in diurnal input data section. Please correct.";
const QString kLatMsg = "Your latitude is too high. Lower to 66 degrees, 00 minutes or below "
                        "OR change house systems.";

struct Checks : ::testing::Test {
    TempApp t;
    FakeEntry natal, diurnal;
    // Also called by hand for each row of a table, where FillValid has to put back the field the
    // row before had changed. It leaves HouseSystemLetter, the prompt and the flag alone.
    void SetUp() override {
        FillValid(natal, diurnal);
        t.c.natalEntry = &natal;
        t.c.diurnalEntry = &diurnal;
    }
    // The flag is cleared once, before the first check, so afterwards it speaks for all four. An
    // error in the natal window alone must still read 1 after the diurnal check has run, so no
    // check may set it back to 0.
    QStringList run() {
        t.prompt.shown.clear();
        t.c.chart.InputErrorFlag = 0;
        CheckInputComplete(t.c);
        CheckHighLatitude(t.c);
        CheckNatalRanges(t.c);
        CheckDiurnalRanges(t.c);
        return t.prompt.texts();
    }
};

} // namespace

TEST_F(Checks, ValidInputPasses) {
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(t.c.chart.InputErrorFlag, 0);
}

// Ten fields of each window appear in the table below, yet all of them empty give five messages,
// not ten. The whole list is compared, so the order counts too: the natal messages come before the
// first diurnal one.
TEST_F(Checks, AllFieldsEmptyGiveFiveMessagesPerWindow) {
    natal.texts.clear();
    diurnal.texts.clear();
    const QStringList shown = run();
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << kNatalMsg;
    for (int i = 0; i < 5; ++i)
        expected << kDiurnalMsg;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(t.c.chart.InputErrorFlag, 1);
    EXPECT_EQ(t.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(t.prompt.shown[0].style, Prompt::Information);
}

// One changed field, in the natal and in the diurnal window, and the number of
// messages of that window's kind it must give.
TEST_F(Checks, TableOfBadFields) {
    // A row runs twice, once under each field name, with the other window left valid. Pairs of
    // rows fix the limits: year 2099 passes and 2100 does not, day 31 passes and 32 does not, zone
    // 12 passes and 12.5 does not.
    struct Case {
        const char* natalField;
        const char* diurnalField;
        const char* value;
        int messages;
    } cases[] = {
        {"txtMonth", "txtDiurnalMonth", "", 2}, // value 0 and empty
        {"txtDay", "txtDiurnalDay", "0", 1},
        {"txtYear", "txtDiurnalYear", "2100", 1},
        {"txtYear", "txtDiurnalYear", "2099", 0},
        {"txtMonth", "txtDiurnalMonth", "13", 1},
        {"txtDay", "txtDiurnalDay", "31", 0},
        {"txtDay", "txtDiurnalDay", "32", 1},
        {"txtBirthHour", "txtDiurnalHour", "", 1},
        {"txtBirthHour", "txtDiurnalHour", "13", 1},
        {"txtBirthMinute", "txtDiurnalMinute", "60", 1},
        {"txtTZ", "txtDiurnalTZ", "12", 0},
        {"txtTZ", "txtDiurnalTZ", "12.5", 1},
        {"txtTZ", "txtDiurnalTZ", "-2", 0},
        {"txtTZ", "txtDiurnalTZ", "-2.5", 1},  // below -2 with West
        {"txtTZ", "txtDiurnalTZ", "-13.5", 2}, // also out of range
        {"txtLongDeg", "txtDiurnalLongDeg", "181", 1},
        {"txtLongMin", "txtDiurnalLongMin", "", 1},
        {"txtLongMin", "txtDiurnalLongMin", "60", 1},
        {"txtLatDeg", "txtDiurnalLatDeg", "", 1},
        {"txtLatMin", "txtDiurnalLatMin", "60", 1},
        // Every value that passes is a finite number inside its range; a
        // value a names record or a paste brings in is refused like one typed.
        {"txtBirthHour", "txtDiurnalHour", "-1e39", 1},
        {"txtBirthHour", "txtDiurnalHour", "-1", 1},
        {"txtBirthHour", "txtDiurnalHour", "1e999", 1},
        {"txtBirthHour", "txtDiurnalHour", "0", 0},
        {"txtBirthMinute", "txtDiurnalMinute", "-1e39", 1},
        {"txtBirthMinute", "txtDiurnalMinute", "-5", 1},
        {"txtYear", "txtDiurnalYear", "-99999999999", 1}, // beyond a 32-bit year
        {"txtYear", "txtDiurnalYear", "-1e999", 1},
        {"txtYear", "txtDiurnalYear", "-5000", 0},
        {"txtYear", "txtDiurnalYear", "-2147483647", 0},
        {"txtMonth", "txtDiurnalMonth", "-1", 1},
        {"txtDay", "txtDiurnalDay", "-3", 1},
        {"txtTZ", "txtDiurnalTZ", "1e999", 1},
        {"txtLongDeg", "txtDiurnalLongDeg", "-1e300", 1},
        {"txtLongDeg", "txtDiurnalLongDeg", "-1", 1},
        {"txtLongMin", "txtDiurnalLongMin", "-1", 1},
        {"txtLatDeg", "txtDiurnalLatDeg", "-95", 1},
        {"txtLatDeg", "txtDiurnalLatDeg", "-1e300", 1},
        {"txtLatMin", "txtDiurnalLatMin", "-1", 1},
    };
    for (const auto& k : cases) {
        for (int window = 0; window < 2; ++window) {
            SetUp();
            t.c.chart.HouseSystemLetter = "O"; // no latitude limit of its own
            if (window == 0)
                natal.texts[k.natalField] = k.value;
            else
                diurnal.texts[k.diurnalField] = k.value;
            const QStringList shown = run();
            const QString msg = window == 0 ? kNatalMsg : kDiurnalMsg;
            // This count and the total below must both equal k.messages, which rules out a message
            // of the other window or a high latitude one beside the expected text.
            EXPECT_EQ(shown.count(msg), k.messages)
                << k.natalField << "=" << k.value << " window " << window;
            EXPECT_EQ(shown.size(), k.messages) << k.natalField << "=" << k.value;
            EXPECT_EQ(t.c.chart.InputErrorFlag, k.messages ? 1 : 0);
        }
    }
}

// Degrees and minutes have to be judged together: in 90 and 01 each part is within its own range,
// but 90 degrees 1 minute lies beyond 90.
TEST_F(Checks, LatitudeBeyondThePoleIsRefused) {
    struct Case {
        const char* deg;
        const char* min;
        int messages;
    } cases[] = {
        {"90", "00", 0},
        {"90", "01", 1},
        {"91", "00", 1},
        {"89", "59", 0},
    };
    for (const auto& k : cases) {
        for (int window = 0; window < 2; ++window) {
            SetUp();
            t.c.chart.HouseSystemLetter = "O"; // no latitude limit of its own
            FakeEntry& w = window == 0 ? natal : diurnal;
            w.texts[window == 0 ? "txtLatDeg" : "txtDiurnalLatDeg"] = k.deg;
            w.texts[window == 0 ? "txtLatMin" : "txtDiurnalLatMin"] = k.min;
            const QString msg = window == 0 ? kNatalMsg : kDiurnalMsg;
            EXPECT_EQ(run().count(msg), k.messages) << k.deg << " " << k.min;
        }
    }
}

// The counterpart of the -2.5 row, which is refused with West. The assignment to chosen replaces
// the whole set of chosen buttons, so optAM is named again beside optEast.
TEST_F(Checks, ZoneBelowMinusTwoPassesWithEast) {
    natal.texts["txtTZ"] = "-5";
    natal.chosen = {"optAM", "optEast"};
    EXPECT_TRUE(run().isEmpty());
}

// The systems whose cusps stop running in order near the poles refuse the
// latitudes beyond their limit, in either hemisphere; Placidus and Koch with
// the general message, the others naming the system.
TEST_F(Checks, HighLatitudeLimitOfEachSystem) {
    auto named = [](const char* system, const char* limit) {
        return QStringLiteral("Your latitude is too high for the %1 house system. Lower to %2 "
                              "degrees, 00 minutes or below OR change house systems.")
            .arg(QLatin1String(system), QLatin1String(limit));
    };
    struct Case {
        const char* letter;
        const char* deg;
        const char* min;
        QString message; // empty: passes
    } cases[] = {
        {"P", "66", "00", {}},
        {"P", "66", "01", kLatMsg},
        {"K", "67", "00", kLatMsg},
        {"P", "-70", "00", kLatMsg}, // the hemisphere plays no part
        {"R", "66", "00", {}},
        {"R", "66", "01", named("Regiomontanus", "66")},
        {"R", "80", "00", named("Regiomontanus", "66")},
        {"C", "67", "00", named("Campanus", "66")},
        {"C", "66", "00", {}},
        {"T", "64", "00", {}},
        {"T", "64", "01", named("Topocentric", "64")},
        {"T", "89", "59", named("Topocentric", "64")},
        {"O", "89", "59", {}},
        {"B", "89", "59", {}},
    };
    for (const auto& k : cases) {
        for (int window = 0; window < 2; ++window) {
            SetUp();
            t.c.chart.HouseSystemLetter = k.letter;
            FakeEntry& w = window == 0 ? natal : diurnal;
            w.texts[window == 0 ? "txtLatDeg" : "txtDiurnalLatDeg"] = k.deg;
            w.texts[window == 0 ? "txtLatMin" : "txtDiurnalLatMin"] = k.min;
            // Only the one check is called here instead of run(), so the prompt and the flag have
            // to be cleared by hand, and messages of the range checks cannot mix in.
            t.prompt.shown.clear();
            t.c.chart.InputErrorFlag = 0;
            CheckHighLatitude(t.c);
            EXPECT_EQ(t.prompt.texts(),
                      k.message.isEmpty() ? QStringList{} : QStringList{k.message})
                << k.letter << k.deg << " window " << window;
            EXPECT_EQ(t.c.chart.InputErrorFlag, k.message.isEmpty() ? 0 : 1);
        }
    }
    // Both latitudes too high: still one message.
    SetUp();
    t.c.chart.HouseSystemLetter = "P";
    natal.texts["txtLatDeg"] = "70";
    diurnal.texts["txtDiurnalLatDeg"] = "70";
    // The list holds kLatMsg alone, so the other three checks must accept 70 degrees in both
    // windows.
    EXPECT_EQ(run(), QStringList{kLatMsg});
}

TEST_F(Checks, ReadersCopyCodedValues) {
    natal.texts["txtMonth"] = "01";
    natal.texts["txtDay"] = "09";
    t.c.chart.RegionalDateOrder = 1;
    ReadNatalInput(t.c);
    // A reference, so it also shows what ReadDiurnalInput writes further down.
    const ChartState& s = t.c.chart;
    EXPECT_EQ(s.NatalDay, 9);
    EXPECT_EQ(s.NatalMonth, 1);
    EXPECT_EQ(s.NatalDateText, "09/01/1990"); // as typed, day first
    // Coded means that the digits after the point are minutes: 40.43 below is 40 degrees 43
    // minutes, not 40 and 43 hundredths.
    EXPECT_FLOAT_EQ(s.NatalTime, 10.43f);
    EXPECT_EQ(s.NatalAmPm, "A.M.");
    EXPECT_FLOAT_EQ(s.NatalLonCoded, 74.0f);
    EXPECT_EQ(s.NatalEastWest, "West");
    EXPECT_FLOAT_EQ(s.NatalLatCoded, 40.43f);
    EXPECT_EQ(s.NatalNorthSouth, "North");

    // West is stored as a positive longitude and East as a negative one. Zero degrees negated for
    // East is -0.0, which does not compare as less than 0, so the sign can no longer tell East.
    diurnal.texts["txtDiurnalLongDeg"] = "0";
    diurnal.texts["txtDiurnalLongMin"] = "00";
    diurnal.chosen = {"optDiurnalEast", "optDiurnalSouth"};
    t.c.chart.RegionalDateOrder = 2;
    ReadDiurnalInput(t.c);
    EXPECT_EQ(s.DiurnalDateText, "2026/12/21");
    EXPECT_EQ(s.DateText, "2026/12/21");
    EXPECT_EQ(s.DiurnalAmPm, "P.M.");
    EXPECT_EQ(s.DiurnalEastWest, "West"); // a negated zero counts as West
    EXPECT_FLOAT_EQ(s.DiurnalLatCoded, -51.29f);
    EXPECT_EQ(s.DiurnalNorthSouth, "South");
}
