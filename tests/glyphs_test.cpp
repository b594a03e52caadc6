#include "wheels/glyphs.h"

#include <gtest/gtest.h>

using namespace zen;

namespace {

struct CodeCase {
    int code;
    char16_t unicode;
};

// Windows-1252 bytes 128..159 as Python's codec decodes them:
// /usr/bin/python3 -c "print([hex(ord(bytes([c]).decode('cp1252'))) for c in range(128, 160)])"
// (the undefined bytes 129, 141, 143, 144 and 157 raise there; they stay
// the control character of their own number).
const CodeCase kCodes[] = {
    {128, 0x20AC},
    {129, 0x0081},
    {130, 0x201A},
    {131, 0x0192},
    {132, 0x201E},
    {133, 0x2026},
    {134, 0x2020},
    {135, 0x2021},
    {136, 0x02C6},
    {137, 0x2030},
    {138, 0x0160},
    {139, 0x2039},
    {140, 0x0152},
    {141, 0x008D},
    {142, 0x017D},
    {143, 0x008F},
    {144, 0x0090},
    {145, 0x2018},
    {146, 0x2019},
    {147, 0x201C},
    {148, 0x201D},
    {149, 0x2022},
    {150, 0x2013},
    {151, 0x2014},
    {152, 0x02DC},
    {153, 0x2122},
    {154, 0x0161},
    {155, 0x203A},
    {156, 0x0153},
    {157, 0x009D},
    {158, 0x017E},
    {159, 0x0178},
    // ASCII and the Latin-1 half are the code itself.
    {0, 0x0000},
    {32, 0x0020},
    {48, 0x0030},
    {57, 0x0039},
    {66, 0x0042},
    {127, 0x007F},
    {160, 0x00A0},
    {161, 0x00A1},
    {172, 0x00AC},
    {174, 0x00AE},
    {177, 0x00B1},
    {192, 0x00C0},
    {203, 0x00CB},
    {224, 0x00E0},
    {239, 0x00EF},
    {250, 0x00FA},
    {255, 0x00FF},
    // The soft hyphen is laid out with no width: the fonts hold its glyph
    // (the quintile) at U+F0AD too.
    {173, 0xF0AD},
};

TEST(GlyphChar, MapsWindows1252CodesToTheirCharacters) {
    for (const CodeCase& k : kCodes) {
        const QString s = GlyphChar(k.code);
        ASSERT_EQ(s.size(), 1) << k.code;
        EXPECT_EQ(s.at(0).unicode(), k.unicode) << k.code;
    }
}

TEST(GlyphChar, CodesOutsideTheCodePageGiveNoText) {
    for (int code : {-1, 256, 1000})
        EXPECT_TRUE(GlyphChar(code).isEmpty()) << code;
}

} // namespace
