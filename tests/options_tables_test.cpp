/*
 * Exercises the option-file loader, the start-up tables, the screen class and the text-line
 * helpers. The option tests write OPTIONS.OPT into a temporary app folder, call LoadOptions and
 * read OptionValues back, where line n of the file fills index n. The table tests must call
 * BuildSharedTables before they cut fixed-width fields out of the strings. Each test makes its own
 * context, so nothing carries over between them.
 */
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "fixture.h"
#include "platform/files.h"
#include "shell/screenclass.h"

#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

TEST(LoadOptions, FirstSevenCharactersAndStopAtEmptyLine) {
    TempApp t;
    // In the word line the 0 is the eighth character, so it lies outside the part that is read.
    // The 7 shows that a line may be shorter than seven characters.
    t.write("OPTIONS.OPT", "12345678 eight digits\r\n   -2.5 label\r\n1,5    comma\r\n"
                           "1 5    blank\r\n   \r\nword   0\r\n7\r\n\r\n99\r\n");
    ASSERT_TRUE(LoadOptions(t.c));
    const auto& o = t.c.chart.OptionValues;
    EXPECT_FLOAT_EQ(o[1], 1234567);
    EXPECT_FLOAT_EQ(o[2], -2.5f);
    // A comma ends the number, while a blank inside it is skipped: "1 5" gives 15.
    EXPECT_FLOAT_EQ(o[3], 1);
    EXPECT_FLOAT_EQ(o[4], 15);
    EXPECT_FLOAT_EQ(o[5], 0); // blanks only: not empty, gives 0
    EXPECT_FLOAT_EQ(o[6], 0);
    EXPECT_FLOAT_EQ(o[7], 7);
    EXPECT_FLOAT_EQ(o[8], 0); // after the empty line nothing is read
}

TEST(LoadOptions, ReloadKeepsLaterValuesAndNeverPassesOption244) {
    TempApp t;
    t.c.chart.OptionValues[12] = 42;
    QByteArray many;
    for (int i = 1; i <= 300; ++i)
        many += QByteArray::number(i) + "\r\n";
    t.write("OPTIONS.OPT", many);
    ASSERT_TRUE(LoadOptions(t.c));
    EXPECT_FLOAT_EQ(t.c.chart.OptionValues[244], 244);
    // Lines ended by LF alone count too, and the empty fourth line keeps the 9 out of option 4.
    t.write("OPTIONS.OPT", "1\n2\n3\n\n9\n");
    ASSERT_TRUE(LoadOptions(t.c));
    EXPECT_FLOAT_EQ(t.c.chart.OptionValues[3], 3);
    EXPECT_FLOAT_EQ(t.c.chart.OptionValues[12], 12); // kept from the first load
}

TEST(LoadOptions, MissingFileIsReported) {
    TempApp t;
    EXPECT_FALSE(LoadOptions(t.c));
    EXPECT_FLOAT_EQ(t.c.chart.OptionValues[kOptionStartHouseSystem], 0);
}

TEST(LoadOptions, FileNameMatchedWithoutLetterCase) {
    TempApp t;
    t.write("options.opt", "3\r\n");
    ASSERT_TRUE(LoadOptions(t.c));
    EXPECT_FLOAT_EQ(t.c.chart.OptionValues[1], 3);
}

TEST(SharedTables, FieldsAndNames) {
    Context c;
    BuildSharedTables(c);
    const ChartState& s = c.chart;
    const ShellState& sh = c.shell;
    EXPECT_EQ(s.PointNameFields.size(), 160);
    EXPECT_EQ(Field(s.PointNameFields, 10, 15), "MC        ");
    EXPECT_EQ(s.PointNames[15], "MC ");
    EXPECT_EQ(s.PointNames[16], "CHIRON ");
    EXPECT_EQ(Field(s.PointNameFields, 10, 13), "Part F.   ");
    EXPECT_EQ(s.PointNamesPadded[13], "PART F.  ");
    EXPECT_EQ(Field(s.AspectNames, 12, 1), QString(12, ' '));
    // The names end at entry 16, and a field past the end is empty, not blanks; the angles do have
    // an entry 17.
    EXPECT_EQ(Field(s.AspectNames, 12, 17), "");
    EXPECT_EQ(Field(s.AspectNames, 12, 16), "bi-quintile ");
    // Labels run Midheaven-first, so house 1 sits at index 4 and house 7 at index 10.
    EXPECT_EQ(Field(s.HouseLabels, 4, 4), " 1ST");
    EXPECT_EQ(Field(s.HouseLabels, 4, 10), " 7TH");
    EXPECT_EQ(Field(s.HouseLabels, 4, 13), "    ");
    EXPECT_EQ(Field(s.SignAbbrevs, 3, 10), "CPR");
    EXPECT_EQ(s.AspectAngles[17], 51);
    EXPECT_EQ(s.TraditionalPointNames[13], "P_of_F");
    EXPECT_EQ(sh.OuterSlotStartAngles[12], 153);
    EXPECT_EQ(sh.InnerSlotRadii[1], 138);
    EXPECT_EQ(sh.DaysInMonth[2], 28);
    EXPECT_EQ(c.chart.WorkRetro, QString(16, ' '));
    EXPECT_EQ(c.chart.WorkHouseText.size(), 160);
    EXPECT_EQ(Field(c.chart.WorkHouseText, 10, 14), "---- -----");
    EXPECT_EQ(Field(c.chart.WorkHouseText, 10, 15), "---- -----");
    EXPECT_EQ(Field(c.chart.WorkHouseText, 10, 13), QString(10, ' '));
}

TEST(SharedTables, BlackMoonNames) {
    Context c;
    // Must be set before the tables are built, since the build picks the name of point 13 by it.
    c.chart.OptionValues[kOptionBlackMoon] = 1;
    BuildSharedTables(c);
    EXPECT_EQ(Field(c.chart.PointNameFields, 10, 13), "BML       ");
    EXPECT_EQ(c.chart.PointNames[13], "BML");
    EXPECT_EQ(c.chart.PointNamesPadded[13], "BML      ");
    EXPECT_EQ(c.chart.TraditionalPointNames[13], "P_of_F");
}

TEST(SharedTables, ScreenClass) {
    struct Case {
        double pixels, tpp, cls, step;
    } cases[] = {
        {1280, 15, 1024, 1.5}, {800, 12, 800, 1.2},   {800, 15, 800, 1.5},
        {640, 15, 640, 1.5},   {1920, 12, 1024, 1.2},
    };
    for (const auto& k : cases) {
        Context c;
        // 800 x 12 and 640 x 15 both pass 9600, yet expect different classes, so the width has to
        // be divided by the second argument.
        SetScreenClass(c, k.pixels * k.tpp, k.tpp);
        EXPECT_EQ(c.shell.ScreenWidthClass, k.cls) << k.pixels;
        EXPECT_EQ(c.shell.FontStepFactor, k.step) << k.pixels;
    }
}

TEST(TextFiles, KeepEveryCharacterAndSingleByteForm) {
    TempApp t;
    ASSERT_TRUE(WriteTextLines(t.path("a.txt"), {"caf\u00e9", "x"}));
    EXPECT_EQ(t.read("a.txt"), QByteArray("caf\xe9\r\nx\r\n"));
    ASSERT_TRUE(WriteTextLines(t.path("b.txt"), {QString::fromUtf8("/home/\u0436\u0443\u0440")}));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(t.path("b.txt"), lines));
    EXPECT_EQ(lines, QStringList{QString::fromUtf8("/home/\u0436\u0443\u0440")});
    // The lone byte E9 is not valid UTF-8, so this file must be read as Latin-1; the line left
    // from b.txt must also be replaced.
    ASSERT_TRUE(ReadTextLines(t.path("a.txt"), lines));
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("caf\u00e9"), "x"}));
    t.write("c.txt", "one\ntwo\r\n\r\nlast");
    ASSERT_TRUE(ReadTextLines(t.path("c.txt"), lines));
    EXPECT_EQ(lines, (QStringList{"one", "two", "", "last"}));
}
