/*
 * Checks number parsing, rounding, number formatting and substring helpers against fixed inputs
 * and results, most of them edge cases. The tests share no state and need no order. Each Format
 * case goes through both Format overloads, AppendFormat and TextBuilder, which must all give the
 * same text.
 */
#include "chart/basic.h"

#include <gtest/gtest.h>

using namespace zen;

// Blanks and tabs are skipped even inside a number, so "1 5" reads as 15, while a comma or a
// letter ends it. D works as an exponent mark like E, and an exponent without digits is ignored:
// "1e" is 1.
TEST(Val, ReadsLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"   -2.5 label", -2.5},
        {"1,5", 1},
        {"1 5", 15},
        {"\t3\t.\t25", 3.25},
        {"+7", 7},
        {"-", 0},
        {".5", 0.5},
        {"-.5x", -0.5},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e", 1},
        {"1D2", 100},
        {"12345678", 12345678},
        {"0.1", 0.1},
        {"5.", 5},
        // Digits alone, up to and past the 15 read as a whole number.
        {"0", 0},
        {"007", 7},
        {"999999999999999", 999999999999999.0},
        {"1234567890123456", 1234567890123456.0},
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(Val(k.text), k.value) << k.text;
}

// Int goes down to the next whole number, Fix drops the fraction, and CInt rounds halves to the
// even neighbour: 2.5 gives 2 but 3.5 gives 4.
TEST(Rounding, IntFixCInt) {
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Fix(-0.5), 0);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
}

// The leading blank is the place of the sign, and CStr leaves it out. The zero before the point is
// dropped. StrSingle takes the shortest digits of the float; 0.1f widened to double would show as
// 0.10000000149.
TEST(Str, ShortestFormWithLeadingBlank) {
    EXPECT_EQ(Str(8.5), " 8.5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.25), "-.25");
    EXPECT_EQ(Str(1234), " 1234");
    EXPECT_EQ(Str(0.1), " .1");
    EXPECT_EQ(Str(1e20), " 1E+20");
    EXPECT_EQ(StrSingle(0.1f), " .1");
    EXPECT_EQ(StrSingle(8.5f), " 8.5");
    EXPECT_EQ(CStr(-12.75), "-12.75");
    EXPECT_EQ(CStrSingle(2.5f), "2.5");
}

// Halves round away from zero by their decimal digits: 2.675 gives 2.68 although the double lies
// just below it. The minus sign goes when the result rounds to zero, so -0.004 gives 0.00 but
// -0.005 gives -0.01. Text between digit places is dropped: "0d 00m" turns 5 into 005m.
TEST(Format, Patterns) {
    struct Case {
        double x;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "00", "05"},
        {15, "00", "15"},
        {123, "00", "123"},
        {0, "00", "00"},
        {3.14159, "#0.00", "3.14"},
        {-0.001, "#0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {-0.005, "0.00", "-0.01"},
        {2.675, "0.00", "2.68"},
        {0.125, "##0.00", "0.13"},
        {-12.5, "##0.0", "-12.5"},
        {99.95, "##0.0", "100.0"},
        {5, "#00#.#0", "005.00"},
        {1234.5, "#00#.#0", "1234.50"},
        {0.5, "##.#0", ".50"},
        {12.345, "##.#0", "12.35"},
        {7, "#", "7"},
        {0, "#", ""},
        {0.4, "0", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {59.5, "00", "60"},
        {1.05, "0.0", "1.1"},
        // Whole numbers, signs, text around the number part and inside it.
        {-5, "0", "-5"},
        {-0.0, "0", "0"},
        {12, "x0y", "x12y"},
        {5, "0d 00m", "005m"},
        {1, "abc", "abc"},
        {1e15, "0", "1000000000000000"},
        {-123456789012345, "0", "-123456789012345"},
        {7, "0.#", "7."},
        // The edges of the whole numbers the text builder writes itself.
        {0, "0", "0"},
        {999, "00", "999"},
        {1000, "00", "1000"},
        {0.5, "00", "01"},
        {-0.0, "00", "00"},
        {59, "000", "059"},
        {7, "0 ", "7 "},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(Format(k.x, k.pattern), k.text) << k.x << " " << k.pattern;
        EXPECT_EQ(Format(k.x, QString::fromLatin1(k.pattern)), k.text) << k.x << " " << k.pattern;
        QString appended = QStringLiteral("  ");
        AppendFormat(appended, k.x, k.pattern);
        EXPECT_EQ(appended, QStringLiteral("  ") + k.text) << k.x << " " << k.pattern;
        // The text builder: the same text, right-aligned in a width, after
        // text already in its buffer.
        for (int width : {0, 3, 8}) {
            QString built;
            {
                // The inner block ends the builder's life before the buffer is compared.
                TextBuilder out(built);
                out.Put(u"<");
                out.Put(u'|');
                out.Number(k.x, k.pattern, width);
            }
            // rightJustified pads but does not cut, so text longer than the width must come out
            // whole.
            EXPECT_EQ(built, "<|" + QString::fromLatin1(k.text).rightJustified(width))
                << k.x << " " << k.pattern << " " << width;
        }
    }
}

// Positions count from 1. A start past the end gives empty text, and a count that is too large
// stops at the end.
TEST(Text, LeftMidRightTrim) {
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABC", 5, 2), "");
    EXPECT_EQ(Mid("ABC", 2), "BC");
    EXPECT_EQ(Left("AB", 5), "AB");
    EXPECT_EQ(Right("ABC", 2), "BC");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Space(3), "   ");
}
