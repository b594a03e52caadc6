/*
 * Checks how lines of city records become four parallel lists, how one city's coded longitude,
 * latitude and zone are split into separate texts and direction flags, and how city keys are
 * sorted and searched. A record's index is shared by the four lists, so the index that a key
 * lookup returns also picks its coordinates and zone. Most tests use small inline records; the
 * last one runs the reader and the lookup over the real data file.
 */
#include "shell/cities.h"

#include "chart/basic.h"
#include "fixture.h"
#include "platform/files.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zen;

// Blanks around a field and the quotes go, and the first two fields are joined with a comma to
// form the key. The repeated Rivertown stays as a record of its own, in file order.
TEST(Cities, ReadsFiveFieldsARecord) {
    const CitiesFileContent c = ReadCitiesFile({
        "Rivertown,XX,087W30,41N52,6",
        "  \"Hill Town\" , YY ,75W23,05S07,-5.5",
        "Rivertown,XX,001E00,01N01,0",
    });
    EXPECT_FALSE(c.cutShort);
    EXPECT_EQ(c.CityKeys, QStringList({"Rivertown,XX", "Hill Town,YY", "Rivertown,XX"}));
    EXPECT_EQ(c.CityLongitudes, QStringList({"087W30", "75W23", "001E00"}));
    EXPECT_EQ(c.CityLatitudes, QStringList({"41N52", "05S07", "01N01"}));
    EXPECT_EQ(c.CityZones, QStringList({"6", "-5.5", "0"}));
}

// Stopping early this way is a normal end: B is never reached, yet cutShort stays false.
TEST(Cities, BlankLineOrEmptyCityEndsTheList) {
    const CitiesFileContent a = ReadCitiesFile({"A,X,001W00,01N00,0", "", "B,X,001W00,01N00,0"});
    EXPECT_EQ(a.CityKeys, QStringList({"A,X"}));
    EXPECT_FALSE(a.cutShort);
    const CitiesFileContent b = ReadCitiesFile({"A,X,001W00,01N00,0", ",X,001W00,01N00,0"});
    EXPECT_EQ(b.CityKeys, QStringList({"A,X"}));
    EXPECT_TRUE(ReadCitiesFile({}).CityKeys.isEmpty());
}

TEST(Cities, ShortLastRecordIsAnError) {
    const CitiesFileContent c =
        ReadCitiesFile({"A,X,001W00,01N00,0", "B,Y,002W00,02N00,1", "C,Z,003W00,03N00"});
    // The third record has four of its five fields. It sets the flag and adds to none of the lists
    // checked here, while the two complete records before it are kept.
    EXPECT_TRUE(c.cutShort);
    EXPECT_EQ(c.CityKeys, QStringList({"A,X", "B,Y"}));
    EXPECT_EQ(c.CityZones.size(), 2);
}

TEST(Cities, RecordsSpreadOverLinesShift) {
    // Four fields on the first line: the next line's city is its zone.
    const CitiesFileContent c = ReadCitiesFile({"A,X,001W00,01N00", "B,Y,002W00,02N00,1"});
    // The nine fields are counted across line ends: five make the first record, and
    // Y,002W00,02N00,1 is left one short.
    EXPECT_TRUE(c.cutShort);
    ASSERT_EQ(c.CityKeys.size(), 1);
    EXPECT_EQ(c.CityZones[0], "B");
}

TEST(Cities, BoxesOfAPlace) {
    struct Case {
        const char *lon, *lat, *zone;
        const char* longDeg;
        // True only for a capital E, as south is only for a capital S: 075e23 still splits into 75
        // and 23 but counts as west.
        bool east;
        const char *longMin, *zoneText, *latDeg;
        bool south;
        const char* latMin;
    } cases[] = {
        {"075W23", "41N52", "5", "75", false, "23", "5", "41", false, "52"},
        {"75W23", "41N52", "5", "75", false, "23", "5", "41", false, "52"},
        {"075E23", "33S45", "-10", "75", true, "23", "-10", "33", true, "45"},
        {"075e23", "33s45", "-10", "75", false, "23", "-10", "33", false, "45"},
        {"000W08", "51N31", "0", "0", false, "8", "0", "51", false, "31"},
        {"088E22", "05S07", "-5.5", "88", true, "22", "-5.5", "5", true, "7"},
        {"176W33", "43S57", "-12.75", "176", false, "33", "-12.75", "43", true, "57"},
        {"xx", "yy", "zone", "0", false, "0", "0", "0", false, "0"},
        {"", "", "", "0", false, "0", "0", "0", false, "0"},
    };
    for (const auto& k : cases) {
        const CityFill f = CityFillOf(k.lon, k.lat, k.zone);
        EXPECT_EQ(f.longDeg, k.longDeg) << k.lon;
        EXPECT_EQ(f.east, k.east) << k.lon;
        EXPECT_EQ(f.longMin, k.longMin) << k.lon;
        EXPECT_EQ(f.zone, k.zoneText) << k.zone;
        EXPECT_EQ(f.latDeg, k.latDeg) << k.lat;
        EXPECT_EQ(f.south, k.south) << k.lat;
        EXPECT_EQ(f.latMin, k.latMin) << k.lat;
    }
}

TEST(Cities, ListOrderAndLookup) {
    const QStringList keys = {"boston,MA", "Atlanta,GA", "Boston,MA", "atlanta,GA", "Boston,MA"};
    // Order ignores case, and keys equal but for case keep their input order: boston (index 0)
    // stays ahead of Boston (2 and 4).
    EXPECT_EQ(SortedCityKeys(keys),
              QStringList({"Atlanta,GA", "atlanta,GA", "boston,MA", "Boston,MA", "Boston,MA"}));
    EXPECT_EQ(FindCity(keys, "Boston,MA"), 2); // the first in file order
    // Unlike the sort, the lookup is case-sensitive; no match gives -1.
    EXPECT_EQ(FindCity(keys, "BOSTON,MA"), -1);
}

// The shipped cities file: every record complete and in the coded forms.
TEST(Cities, ShippedFile) {
    QFile raw(QStringLiteral(ZEN_SOURCE_DIR) + "/app/GA_MA.LL");
    // Opened without the Text flag, so the line ends arrive untranslated for the two checks below.
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray data = raw.readAll();
    EXPECT_TRUE(data.endsWith("\r\n"));
    // Each CR LF pair holds one LF, so equal counts mean that no LF stands alone.
    EXPECT_EQ(data.count("\n"), data.count("\r\n"));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(raw.fileName(), lines));
    const CitiesFileContent c = ReadCitiesFile(lines);
    EXPECT_FALSE(c.cutShort);
    EXPECT_EQ(c.CityKeys.size(), lines.size()); // no blank line, no shifted record
    EXPECT_GE(c.CityKeys.size(), 300);
    for (int i = 0; i < c.CityKeys.size(); ++i) {
        const QString& lon = c.CityLongitudes[i];
        const QString& lat = c.CityLatitudes[i];
        SCOPED_TRACE(lines[i].toStdString());
        // Three degree digits, a letter and two minute digits; a wrong length stops the test
        // before the fixed positions are read.
        ASSERT_EQ(lon.size(), 6);
        EXPECT_TRUE(lon[3] == u'W' || lon[3] == u'E');
        EXPECT_LE(Val(lon.left(3)), 180);
        EXPECT_LT(Val(lon.right(2)), 60);
        ASSERT_EQ(lat.size(), 5);
        EXPECT_TRUE(lat[2] == u'N' || lat[2] == u'S');
        EXPECT_LE(Val(lat.left(2)), 90);
        EXPECT_LT(Val(lat.right(2)), 60);
        const double zone = Val(c.CityZones[i]);
        // Zones are hours with west positive, as in 5 for New York and -5.5 for Kolkata, so the
        // range reaches further below zero than above.
        EXPECT_TRUE(zone >= -14 && zone <= 12);
        // The text must survive a round trip through a number, so each zone is already in the form
        // CStr writes.
        EXPECT_EQ(CStr(zone), c.CityZones[i]);
    }
    // Places whose coordinates the time-zone database of the system gives
    // (/usr/share/zoneinfo/zone.tab: New York +404251-0740023, London
    // +513030-0000731, Kolkata +2232+08822, Sydney -3352+15113), rounded to
    // the minute, with their standard zones.
    const std::pair<const char*, const char*> known[] = {
        {"New York,NY", "074W00,40N43,5"},
        {"London,Britain (UK)", "000W08,51N31,0"},
        {"Kolkata,India", "088E22,22N32,-5.5"},
        {"Sydney,Australia", "151E13,33S52,-10"},
    };
    // London shows the rounding: 51 30 30 goes up to 51N31, and 0 07 31 to 000W08.
    for (const auto& [key, rest] : known) {
        const int k = FindCity(c.CityKeys, key);
        ASSERT_GE(k, 0) << key;
        EXPECT_EQ(c.CityLongitudes[k] + "," + c.CityLatitudes[k] + "," + c.CityZones[k], rest);
    }
}
