/*
 * Checks the path of a time zone from text record to form entry. ReadTimeZones turns
 * comma-separated items into parallel lists of names, abbreviations and offsets, plus one display
 * line a record. ChooseTimeZone goes the other way: it takes the name back out of a display line,
 * looks up the first record of that name and yields the option, box and text to set. The line
 * layout and the name lookup therefore have to agree, and the last test holds the program's own
 * TZ.DAT to what both need.
 */
#include "shell/timezones.h"

#include "chart/basic.h"
#include "fixture.h"
#include "platform/files.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace zen;

namespace {

// Empty text gives a list of one empty line, not an empty list, and a closing CR LF would add an
// empty last line.
QStringList Lines(const char* text) {
    return QString::fromLatin1(text).split(QStringLiteral("\r\n"));
}

// The three lists run in parallel, one entry a complete record. With corrupt set they still hold
// the records read before the bad one.
struct ReadCase {
    const char* what;
    const char* text; // lines joined by CR LF
    QStringList names, abbreviations, offsets;
    bool corrupt;
};

} // namespace

// Items are read in threes without regard to lines, so a record may run over a line end. An empty
// first item is a normal end of file, but a record that breaks off after "B,BB" is corrupt. A
// fault also ends the reading: after the abbreviation ABCDE, the good record C is not taken.
TEST(TimeZones, ReaderFollowsTheItemRules) {
    const QString name32(32, u'N'), name33(33, u'N');
    const ReadCase cases[] = {
        {"one record a line",
         "Eastern Standard,EST,5\r\nCentral European,CET,-1",
         {"Eastern Standard", "Central European"},
         {"EST", "CET"},
         {"5", "-1"},
         false},
        {"quotes dropped",
         "\"Eastern Standard\",\"EST\",\"5\"",
         {"Eastern Standard"},
         {"EST"},
         {"5"},
         false},
        {"blanks before an item skipped",
         "  Eastern Standard,  EST,   5",
         {"Eastern Standard"},
         {"EST"},
         {"5"},
         false},
        {"a line end ends an item",
         "Eastern Standard,EST\r\n5\r\nNepal,NPT,-5.75",
         {"Eastern Standard", "Nepal"},
         {"EST", "NPT"},
         {"5", "-5.75"},
         false},
        {"an empty line ends the file", "A,AA,1\r\n\r\nB,BB,2", {"A"}, {"AA"}, {"1"}, false},
        {"an empty first item ends the file", ",AA,1\r\nB,BB,2", {}, {}, {}, false},
        {"empty text", "", {}, {}, {}, false},
        {"record cut short at the end", "A,AA,1\r\nB,BB", {"A"}, {"AA"}, {"1"}, true},
        {"abbreviation of 5 characters",
         "A,AA,1\r\nB,ABCDE,2\r\nC,CC,3",
         {"A"},
         {"AA"},
         {"1"},
         true},
        {"offset not a number is kept as read", "A,AA,x", {"A"}, {"AA"}, {"x"}, false},
    };
    for (const ReadCase& k : cases) {
        SCOPED_TRACE(k.what);
        const TimeZoneList list = ReadTimeZones(Lines(k.text));
        EXPECT_EQ(list.ZoneNames, k.names);
        EXPECT_EQ(list.ZoneAbbreviations, k.abbreviations);
        EXPECT_EQ(list.ZoneOffsets, k.offsets);
        // Display lines must stay in step with the records, since both are addressed by the same
        // index.
        EXPECT_EQ(list.lines.size(), k.names.size());
        EXPECT_EQ(list.corrupt, k.corrupt);
    }

    const TimeZoneList fits = ReadTimeZones({name32 + ",AA,1"});
    EXPECT_FALSE(fits.corrupt);
    ASSERT_EQ(fits.lines.size(), 1);
    // The name fills its 32 columns exactly. The separator takes 3, the right-aligned abbreviation
    // 4 and " =" 2, so the offset field starts after column 41.
    EXPECT_EQ(fits.lines[0], name32 + " -   AA =   1"); // no filling blanks

    // One character over the limit marks the list corrupt; the record before it stays and the
    // sound one after it is dropped.
    const TimeZoneList tooLong = ReadTimeZones({"A,AA,1", name33 + ",BB,2", "C,CC,3"});
    EXPECT_TRUE(tooLong.corrupt);
    EXPECT_EQ(tooLong.ZoneNames, QStringList{"A"});
}

TEST(TimeZones, ListLineColumns) {
    EXPECT_EQ(*TimeZoneListLine("Eastern Standard", "EST", "5"),
              "Eastern Standard" + Space(16) + " - " + " EST" + " =" + Space(3) + "5");
    // A missing abbreviation still takes its four blanks, so the columns after it do not shift.
    EXPECT_EQ(*TimeZoneListLine("A", "", "0"), "A" + Space(31) + " - " + Space(4) + " =   0");
    // Text too long for its field yields no line at all, rather than a cut or shifted one.
    EXPECT_FALSE(TimeZoneListLine(QString(33, u'x'), "EST", "5"));
    EXPECT_FALSE(TimeZoneListLine("Eastern Standard", "ABCDE", "5"));

    // The units digit of every offset stands in column 45.
    struct Pad {
        const char* offset;
        const char* tail; // columns 42 on
    };
    const Pad pads[] = {{"5", "   5"},         {"12", "  12"},     {"-5", "  -5"},
                        {"-12", " -12"},       {"-3.5", "  -3.5"}, {"5.75", "   5.75"},
                        {"-13.75", " -13.75"}, {"-0.5", "  -0.5"}, {"0", "   0"},
                        {"-0,5", "  -0,5"},    {"100", " 100"}};
    for (const Pad& p : pads) {
        SCOPED_TRACE(p.offset);
        const QString line = *TimeZoneListLine("Zone", "ZT", p.offset);
        EXPECT_EQ(line.mid(41), QString::fromLatin1(p.tail));
        // Cuts the field at the decimal mark, point or comma, to find where the units digit ends:
        // "  -3.5" leaves "  -3", 4 characters, and 41 + 4 = 45.
        const QString whole = line.mid(41).section(u'.', 0, 0).section(u',', 0, 0);
        EXPECT_EQ(41 + whole.size(), 45);
    }
}

TEST(TimeZones, SortedAscendingWithoutLetterCase) {
    const QStringList lines{"eastern", "Central", "Eastern", "alpha", "Beta"};
    // Ordering by character code would put "Beta", "Central" and "Eastern" ahead of "alpha". The
    // two spellings of "eastern" differ only in case and come out in the order they went in.
    EXPECT_EQ(SortedTimeZoneLines(lines),
              (QStringList{"alpha", "Beta", "Central", "eastern", "Eastern"}));
}

TEST(TimeZones, ClickedLineGivesOptionThenZone) {
    const TimeZoneList list =
        ReadTimeZones({"Eastern Standard,EST,5", "Greenwich Mean Time,GMT,0",
                       "Central European,CET,-1", "Nepal,NPT,-5.75", "Odd Zone,ODD,x",
                       "Mid-Atlantic,MAT,2", "Eastern Standard,XST,7", "Short,S,3.50"});
    ASSERT_FALSE(list.corrupt);
    // Rebuilds the display line from the first record of that name. The name must be in the list,
    // or indexOf gives -1 and the lookup fails.
    auto line = [&](const QString& name) {
        return *TimeZoneListLine(name, list.ZoneAbbreviations[list.ZoneNames.indexOf(name)],
                                 list.ZoneOffsets[list.ZoneNames.indexOf(name)]);
    };
    struct Choice {
        const char* name;
        int target;
        const char *option, *box, *text;
    };
    // Offsets count west as positive: 0 and above pick the West option, below 0 the East one, and
    // the text keeps its minus sign. Target 0 fills the plain boxes, -1 and 1 the diurnal ones.
    // The text is the number written anew, so "3.50" becomes "3.5" and "x" becomes "0".
    const Choice cases[] = {
        {"Eastern Standard", 0, "optWest", "txtTZ", "5"},
        {"Greenwich Mean Time", 0, "optWest", "txtTZ", "0"},
        {"Central European", 0, "optEast", "txtTZ", "-1"},
        {"Nepal", -1, "optDiurnalEast", "txtDiurnalTZ", "-5.75"},
        {"Eastern Standard", 1, "optDiurnalWest", "txtDiurnalTZ", "5"},
        {"Odd Zone", 0, "optWest", "txtTZ", "0"},
        {"Short", 0, "optWest", "txtTZ", "3.5"},
    };
    for (const Choice& k : cases) {
        SCOPED_TRACE(k.name);
        const auto choice = ChooseTimeZone(list, line(k.name), k.target);
        // Must hold before the fields are read, because the result is empty when no record
        // matches.
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->option, k.option);
        EXPECT_EQ(choice->zoneBox, k.box);
        EXPECT_EQ(choice->zoneText, k.text);
    }
    // The second "Eastern Standard" (offset 7) is listed, but a click on it
    // takes the first record of that name.
    EXPECT_EQ(ChooseTimeZone(list, list.lines[6], 0)->zoneText, "5");
    // A name with "-" in it is cut short and matches nothing.
    EXPECT_EQ(*ZoneNameOfLine(list.lines[5]), "Mi");
    // The name is what stands before the first dash, less the blank that normally precedes it.
    // "Mid-Atlantic" thus gives "Mi", for which there is no record.
    EXPECT_FALSE(ChooseTimeZone(list, list.lines[5], 0));
    EXPECT_FALSE(ZoneNameOfLine("no dash"));
    // With nothing in front of the dash there is no name to return.
    EXPECT_FALSE(ZoneNameOfLine("-x"));
    // Letter case counts.
    EXPECT_FALSE(ChooseTimeZone(list, *TimeZoneListLine("eastern standard", "EST", "5"), 0));
}

TEST(TimeZones, ProgramFolderListIsWholeAndAligned) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/TZ.DAT"));
    // Opened without text mode, so the CR LF pairs reach the checks unconverted. Equal counts mean
    // that each LF has a CR before it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n')); // CR LF throughout

    QStringList lines;
    ASSERT_TRUE(ReadTextLines(QStringLiteral(ZEN_SOURCE_DIR "/app/TZ.DAT"), lines));
    const TimeZoneList list = ReadTimeZones(lines);
    EXPECT_FALSE(list.corrupt);
    // Rules out blank lines, which would end the reading early, and records spread over two lines.
    EXPECT_EQ(list.ZoneNames.size(), lines.size()); // every line is one record
    EXPECT_GE(list.ZoneNames.size(), 100);
    // Names must be unique because a click finds the first record only; a repeated name would
    // leave the later offset out of reach.
    EXPECT_EQ(QSet<QString>(list.ZoneNames.begin(), list.ZoneNames.end()).size(),
              list.ZoneNames.size());
    for (int k = 0; k < list.ZoneNames.size(); ++k) {
        SCOPED_TRACE(list.ZoneNames[k].toStdString());
        // A dash inside a name would cut it short when the line is clicked.
        EXPECT_FALSE(list.ZoneNames[k].contains(u'-'));
        const double offset = Val(list.ZoneOffsets[k]);
        // With west positive, -14 is fourteen hours ahead of Greenwich and 12 is twelve hours
        // behind it.
        EXPECT_GE(offset, -14);
        EXPECT_LE(offset, 12);
        EXPECT_TRUE(ChooseTimeZone(list, list.lines[k], 0));
        // Only the point is cut off here, so an offset written with a decimal comma would fail the
        // column check.
        const QString whole = list.lines[k].mid(41).section(u'.', 0, 0);
        EXPECT_EQ(41 + whole.size(), 45);
    }
    // Spot checks of sign and fraction: India, east of Greenwich, is -5.5, and Pacific Daylight is
    // 7. These offsets are exact in binary, so plain equality works.
    const struct {
        const char *name, *abbreviation;
        double offset;
    } known[] = {{"Eastern Standard", "EST", 5},       {"Greenwich Mean Time", "GMT", 0},
                 {"Central European", "CET", -1},      {"India Standard", "IST", -5.5},
                 {"Pacific Daylight", "PDT", 7},       {"Central European Summer", "CEST", -2},
                 {"New Zealand Daylight", "NZDT", -13}};
    for (const auto& z : known) {
        const int k = list.ZoneNames.indexOf(z.name);
        // Stops before a missing name's index of -1 is used on the lists.
        ASSERT_GE(k, 0) << z.name;
        EXPECT_EQ(list.ZoneAbbreviations[k], z.abbreviation);
        EXPECT_EQ(Val(list.ZoneOffsets[k]), z.offset);
    }
}
