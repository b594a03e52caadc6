/*
 * Feeds comma-separated chart records, mostly as lines held in memory, to the reader and compares
 * what comes out. The lower layer splits text into items; the upper one takes items eight at a
 * time as name, date, time, A or P, zone, longitude, latitude and e-mail, whatever line they stand
 * on. An empty name ends the list, so a missing or surplus comma changes everything after it, and
 * many cases pin down just that. The later tests cover sorting and lookup by name, date and form
 * values drawn from a record's texts, and the form of the shipped file.
 */
#include "shell/namesfile.h"

#include "chart/basic.h"
#include "fixture.h"
#include "platform/files.h"
#include "platform/regional.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zen;

namespace {

// Drains a reader into a list. Next reports the end by its return value, not by an empty item, so
// an empty field still lands in the list as "".
QStringList Items(const QStringList& lines) {
    ItemReader reader(lines);
    QStringList items;
    QString item;
    while (reader.Next(item))
        items << item;
    return items;
}

// Takes the names in list order, so one comparison checks which records were read, how many, and
// their order.
QStringList Names(const NameRecordList& records) {
    QStringList names;
    for (const ChartRecord& r : records)
        names << r.name;
    return names;
}

} // namespace

// Each case pairs raw lines with the items they must yield. An item ends at a comma or a line end,
// so "a,b," followed by "c" gives four items: the line end closes the empty third one before "c"
// begins. No lines at all give no items, unlike one empty line.
TEST(NamesFile, ItemReaderRules) {
    struct Case {
        QStringList lines;
        QStringList items;
    } cases[] = {
        {{"a,b,c"}, {"a", "b", "c"}},
        {{"  a,   b,c"}, {"a", "b", "c"}},         // blanks before an item skipped
        {{"a ,b\t,c  "}, {"a", "b", "c"}},         // and those after its text
        {{"12 May 1959,x"}, {"12 May 1959", "x"}}, // blanks inside kept
        {{""}, {""}},                              // an empty line is one empty item
        {{"   "}, {""}},
        {{"a", "", "b"}, {"a", "", "b"}},
        {{"a,,b"}, {"a", "", "b"}},
        {{"a,b,"}, {"a", "b", ""}}, // the empty last field of a record
        {{"a,b,", "c"}, {"a", "b", "", "c"}},
        {{"\"x,y\",z"}, {"x,y", "z"}}, // quotes dropped, commas inside kept
        {{"  \"q\" junk,z"}, {"q", "z"}},
        {{"\"open"}, {"open"}},
        {{"a", "b"}, {"a", "b"}}, // a line end ends an item
        {{}, {}},
    };
    // The lines are joined with "|" in the failure message so that the line breaks of the case
    // stay visible.
    for (const Case& k : cases)
        EXPECT_EQ(Items(k.lines), k.items) << k.lines.join("|").toStdString();
}

// AtEnd turns true as soon as the last item is taken, before any call to Next has failed.
TEST(NamesFile, ItemReaderEndsAtTheEndOfTheText) {
    ItemReader reader({"a"});
    QString item;
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_TRUE(reader.Next(item));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next(item));
    // The item held "a" before the failing call, so Next empties it rather than leaving the
    // previous text for the caller to use twice.
    EXPECT_EQ(item, "");
}

// Covers the ways a list can stop: the text runs out between records, it runs out inside one, or
// an empty name comes first. Only the last of these with further text behind it sets endedAtLine;
// only the second sets cutShort.
TEST(NamesFile, ReaderRecordsAndEnds) {
    const QString a = "Ann,12 May 1959,10.43,A,6,075.23,39.45,ann@example.com";
    // The closing comma matters: it makes the empty e-mail the eighth field. Without it the next
    // line's first item would fill that place.
    const QString b = "Bob,02 Jan 1960,9.05,P,-1,-010.00,-05.30,";
    const QString c = "Cy,03 Mar 1970,1.00,A,5,071.00,42.00,";
    struct Case {
        const char* what;
        QStringList lines;
        QStringList names;
        // Set when the text runs out inside a record. The incomplete record is left out of the
        // list.
        bool cutShort;
        int endedAtLine; // the line of the empty name before further text
    } cases[] = {
        {"two records", {a, b}, {"Ann", "Bob"}, false, 0},
        {"empty file", {}, {}, false, 0},
        {"empty first item ends the file", {"", a}, {}, false, 1},
        {"blank line in the middle ends the list", {a, "", b}, {"Ann"}, false, 2},
        {"blank lines before a record", {a, "", " ", b}, {"Ann"}, false, 2},
        {"only blank lines after the end", {a, "", "", " \t"}, {"Ann"}, false, 0},
        {"empty name before text on its line", {a, ",x"}, {"Ann"}, false, 2},
        {"comma after the last field", {a + ",", b}, {"Ann"}, false, 1},
        {"blank line at the end", {a, b, ""}, {"Ann", "Bob"}, false, 0},
        {"file ends inside a record", {a, "Bob,02 Jan 1960,9.05"}, {"Ann"}, true, 0},
        {"quoted fields",
         {"\"Ann\",\"12 May 1959\",\"10.43\",\"A\",\"6\",\"075.23\",\"39.45\",\"\""},
         {"Ann"},
         false,
         0},
        // Seven fields: the next line's name becomes the e-mail, and the
        // records after shift by one field until the file ends inside one.
        {"short line",
         {"Ann,12 May 1959,10.43,A,6,075.23,39.45", b, c},
         {"Ann", "02 Jan 1960"},
         true,
         0},
        {"record over two lines",
         {"Ann,12 May 1959,10.43,A", "6,075.23,39.45,x", b},
         {"Ann", "Bob"},
         false,
         0},
    };
    for (const Case& k : cases) {
        // In the "short line" case Ann takes "Bob" as e-mail, the second record runs from "02 Jan
        // 1960" to "Cy", and the seven items left cannot fill a third, hence two names and
        // cutShort.
        const NamesFileContent content = ReadNamesFile(k.lines);
        EXPECT_EQ(Names(content.records), k.names) << k.what;
        EXPECT_EQ(content.cutShort, k.cutShort) << k.what;
        EXPECT_EQ(content.endedAtLine, k.endedAtLine) << k.what;
    }
}

TEST(NamesFile, ReaderKeepsTheFieldTexts) {
    // Fields stay as text, so signs and leading zeros such as "-010.00" survive. The second record
    // is one line: its two adjacent literals are joined by the language.
    const NamesFileContent content =
        ReadNamesFile({"Bob,02 Jan 1960,9.05,P,-1,-010.00,-05.30,", "Ann,12 May 1959,10.43,A,6,"
                                                                    "075.23,39.45,a@b.c"});
    ASSERT_EQ(content.records.size(), 2);
    const ChartRecord& bob = content.records[0];
    EXPECT_EQ(bob.date, "02 Jan 1960");
    EXPECT_EQ(bob.time, "9.05");
    EXPECT_EQ(bob.ampm, "P");
    EXPECT_EQ(bob.zone, "-1");
    EXPECT_EQ(bob.longitude, "-010.00");
    EXPECT_EQ(bob.latitude, "-05.30");
    EXPECT_EQ(bob.email, "");
    EXPECT_EQ(content.records[1].email, "a@b.c");
    // Line joins the eight fields with commas, which gives back the line as read when it had no
    // quotes or stray blanks.
    EXPECT_EQ(content.records[1].Line(), "Ann,12 May 1959,10.43,A,6,075.23,39.45,a@b.c");
}

// Once "Bob" has gone to Ann's e-mail, seven items remain, one too few for a record, so the list
// holds Ann alone.
TEST(NamesFile, ShortLineTakesTheNextLinesNameAsItsEmail) {
    const NamesFileContent content = ReadNamesFile(
        {"Ann,12 May 1959,10.43,A,6,075.23,39.45", "Bob,02 Jan 1960,9.05,P,-1,-010.00,-05.30,"});
    ASSERT_EQ(content.records.size(), 1);
    EXPECT_EQ(content.records[0].email, "Bob");
    EXPECT_TRUE(content.cutShort);
}

// A record is filled in place, field by field. On false it already holds the fields that were
// found, here "i" and "j", so a caller must test the result before using the record.
TEST(NamesFile, ReadChartRecordReportsAnIncompleteRecord) {
    ItemReader reader({"a,b,c,d,e,f,g,h", "i,j"});
    ChartRecord r;
    EXPECT_TRUE(ReadChartRecord(reader, r));
    EXPECT_EQ(r.email, "h");
    EXPECT_FALSE(ReadChartRecord(reader, r));
    EXPECT_EQ(r.name, "i");
    EXPECT_EQ(r.date, "j");
}

// Sorting ignores letter case and keeps duplicates, with equal names in file order: "JOHN SMITH"
// at 2 comes before "John Smith" at 5. The lookup is exact instead, and gives the index in file
// order, not in the sorted list, or -1.
TEST(NamesFile, SortedListAndFirstMatch) {
    QList<ChartRecord> records;
    for (const char* n : {"smith", "Adams", "JOHN SMITH", "baker", "Adams", "John Smith"}) {
        ChartRecord r;
        r.name = QString::fromLatin1(n);
        records << r;
    }
    EXPECT_EQ(SortedNames(records),
              QStringList({"Adams", "Adams", "baker", "JOHN SMITH", "John Smith", "smith"}));
    EXPECT_EQ(FindRecord(records, "Adams"), 1);      // the first in file order
    EXPECT_EQ(FindRecord(records, "John Smith"), 5); // letter case counts
    EXPECT_EQ(FindRecord(records, "nobody"), -1);
    EXPECT_EQ(FindRecord(records, ""), -1);
}

// Names beyond ASCII sort among the others as Qt compares them without
// regard to case; equal names keep their file order.
TEST(NamesFile, SortedListWithNamesBeyondAscii) {
    // "[x]" and "_a" are telling cases: in ASCII these signs lie between the capitals and the
    // small letters, so their place depends on which way letters are folded.
    const char* names[] = {"\u00c9mile", "emile", "Zo\u00eb", "zoe", "\u00e9mile", "Emile", "[x]",
                           "_a", "Ab", "ab", "\u00d6zil", "ozil", "Oz", "", "a b", "a-b",
                           "\u00f6zil", "AB",
                           // Long names that share their first 16 letters.
                           "Alexandra Whitmore-Smith", "alexandra whitmore", "Alexandra Whitmorf",
                           "ALEXANDRA WHITMORE-SMITH", "abcdefghijklmnopq", "ABCDEFGHIJKLMNOP",
                           "Alexandra Whitmore-Smit\u00e9"};
    QList<ChartRecord> records;
    for (const char* n : names) {
        ChartRecord r;
        r.name = QString::fromUtf8(n);
        records << r;
    }
    QStringList expected;
    for (const ChartRecord& r : records)
        expected << r.name;
    // The sort must be stable, since "Ab", "ab" and "AB" compare equal here and a plain sort could
    // swap them.
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(SortedNames(records), expected);
    EXPECT_EQ(expected.indexOf("Ab"), expected.indexOf("ab") - 1); // file order kept
}

// The list read from a file gives the same records, order and first match
// as the records read one by one; a record changed through it stays changed.
TEST(NamesFile, RecordListFromFile) {
    // Five lines but four records: the third runs over two lines. Quotes around a comma and blanks
    // around a date are included so that both ways of reading must treat them alike.
    const QStringList lines = {"smith,1 Jan 1950,1.00,A,5,074.00,40.43,s@x",
                               "Adams,2 Feb 1951,2.00,P,\"6\",075.00,41.00,\"a,1\"",
                               "JOHN SMITH,3 Mar 1952,3.00", "A,7,076.00,42.00,",
                               "Adams, 4 Apr 1953 ,4.00,A,8,077.00,43.00,a2"};
    NamesFileContent content = ReadNamesFile(lines);
    ASSERT_EQ(content.records.size(), 4);
    QList<ChartRecord> oneByOne;
    ItemReader reader(lines);
    for (ChartRecord r; ReadChartRecord(reader, r);)
        oneByOne << r;
    ASSERT_EQ(oneByOne.size(), 4);
    // Going from the last record to the first shows that a record's text does not depend on the
    // earlier ones having been read, nor its name on the whole record having been asked for.
    for (qsizetype i = 3; i >= 0; --i) { // any order of first reads
        EXPECT_EQ(content.records.Name(i), oneByOne[i].name);
        EXPECT_EQ(content.records[i].Line(), oneByOne[i].Line()) << i;
    }
    EXPECT_EQ(SortedNames(content.records), SortedNames(oneByOne));
    EXPECT_EQ(FindRecord(content.records, "Adams"), 1);
    EXPECT_EQ(FindRecord(content.records, "nobody"), -1);

    // This reference must stay valid while the other records are read below; the address check at
    // the end confirms that the list hands out the same object again.
    ChartRecord& adams = content.records[1];
    adams.date = "1951 Feb 02";
    for (qsizetype i = 0; i < content.records.size(); ++i)
        EXPECT_FALSE(content.records[i].name.isEmpty()); // the others read after the change
    EXPECT_EQ(content.records[1].date, "1951 Feb 02");
    EXPECT_EQ(&content.records[1], &adams);
}

// The year moves to the front and a one-digit day is padded to two, so "2 May 1959" becomes "1959
// May 02".
TEST(NamesFile, YearFirstDate) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"12 May 1959", "1959 May 12"},
        {"2 May 1959", "1959 May 02"},
        {"1959 May 12", "1959 May 12"}, // already year first
    };
    for (const Case& k : cases)
        EXPECT_EQ(YearFirstDate(k.in), k.out) << k.in;
}

// The digits after the point are minutes, not a fraction: "10.4" is 10 hours 40 and "9.05" is 9
// hours 5. A minus sign means east or south, and must be kept apart from the degrees because
// "-0.30" has 0 degrees yet is south. Only "A" or "a" gives morning. Empty texts give zeros, west
// and north.
TEST(NamesFile, RecordFill) {
    struct Case {
        const char *time, *ampm, *zone, *lon, *lat;
        const char *hour, *minute;
        bool am;
        const char *longDeg, *longMin;
        bool west;
        const char* zoneOut;
        const char *latDeg, *latMin;
        bool north;
    } cases[] = {
        {"10.43", "A", "6", "075.23", "39.45", "10", "43", true, "75", "23", true, "6", "39", "45",
         true},
        {"10.4", "a", "5", "-075.23", "-05.30", "10", "40", true, "75", "23", false, "5", "5", "30",
         false},
        {"9.05", "P", "-1", "-010.00", "51.30", "9", "5", false, "10", "0", false, "-1", "51", "30",
         true},
        {"0.30", "x", "-0.6667", "000.10", "-0.30", "0", "30", false, "0", "10", true, "-.6667",
         "0", "30", false},
        {"", "", "", "", "", "0", "0", false, "0", "0", true, "0", "0", "0", true},
    };
    for (const Case& k : cases) {
        ChartRecord r;
        r.time = k.time, r.ampm = k.ampm, r.zone = k.zone, r.longitude = k.lon;
        r.latitude = k.lat;
        const RecordFill f = RecordFillOf(r);
        EXPECT_EQ(f.hour, k.hour) << k.time;
        EXPECT_EQ(f.minute, k.minute) << k.time;
        EXPECT_EQ(f.am, k.am) << k.ampm;
        EXPECT_EQ(f.longDeg, k.longDeg) << k.lon;
        EXPECT_EQ(f.longMin, k.longMin) << k.lon;
        EXPECT_EQ(f.west, k.west) << k.lon;
        EXPECT_EQ(f.zone, k.zoneOut) << k.zone;
        EXPECT_EQ(f.latDeg, k.latDeg) << k.lat;
        EXPECT_EQ(f.latMin, k.latMin) << k.lat;
        EXPECT_EQ(f.north, k.north) << k.lat;
    }
}

// The label is the part after the last slash or backslash, in capitals, even where a path mixes
// both signs.
TEST(NamesFile, ExampleRecordAndLabel) {
    EXPECT_EQ(ExampleRecord().Line(),
              "Example,12 May 1959,10.43,A,6,75.23,39.45,someone@example.com");
    EXPECT_EQ(NamesFileLabel("C:\\DATA\\names.fil"), "NAMES.FIL");
    EXPECT_EQ(NamesFileLabel("/home/u/app\\Friends.FIL"), "FRIENDS.FIL");
    EXPECT_EQ(NamesFileLabel("/home/u/my.fil"), "MY.FIL");
    EXPECT_EQ(NamesFileLabel("plain.fil"), "PLAIN.FIL");
    EXPECT_EQ(NamesFileLabel(""), "");
}

// The shipped names file holds complete records written as the record save
// writes them.
TEST(NamesFile, ShippedNamesFileIsInTheWritersForm) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/NAMES.FIL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Each CR LF pair holds one LF, so equal counts mean that no LF stands alone.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));

    QStringList lines;
    ASSERT_TRUE(ReadTextLines(QStringLiteral(ZEN_SOURCE_DIR "/app/NAMES.FIL"), lines));
    const NamesFileContent content = ReadNamesFile(lines);
    EXPECT_FALSE(content.cutShort);
    ASSERT_GE(content.records.size(), 5);
    // One record for each line also rules out blank lines and records spread over two lines.
    EXPECT_EQ(content.records.size(), lines.size());
    for (const ChartRecord& r : content.records) {
        EXPECT_FALSE(r.name.contains(','));
        // Formatting a field again must leave it unchanged, which shows that it is already in the
        // saved form.
        EXPECT_EQ(FormatDateText(r.date, 0), r.date) << r.name.toStdString();
        EXPECT_EQ(Format(Val(r.time), "##.#0"), r.time) << r.name.toStdString();
        EXPECT_TRUE(r.ampm == "A" || r.ampm == "P") << r.name.toStdString();
        EXPECT_EQ(Format(Val(r.longitude), "#00#.#0"), r.longitude) << r.name.toStdString();
        EXPECT_EQ(Format(Val(r.latitude), "#0#.#0"), r.latitude) << r.name.toStdString();
        // Time is hours and minutes on a twelve-hour clock, so 12.59 is the highest value.
        EXPECT_LE(Val(r.time), 12.59) << r.name.toStdString();
    }
}
