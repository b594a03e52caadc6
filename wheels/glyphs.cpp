/*
 * Turns a one-byte character code into a one-character text, through a table for 128..159, by a
 * substitute for 173 and unchanged for the rest.
 */
#include "wheels/glyphs.h"

namespace zen {

namespace {

// Windows-1252 bytes 128..159; the undefined ones keep their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 128..135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 136..143
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 144..151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 152..159
};

constexpr int kSoftHyphen = 173;
constexpr char16_t kSoftHyphenGlyph = 0xF0AD;

} // namespace

QString GlyphChar(int code) {
    if (code < 0 || code > 255)
        return {};
    // The range test above and this one keep the table index within 0..31; code 156 reads element
    // 28, U+0153.
    if (code >= 128 && code < 160)
        return QString(QChar(kHighControls[code - 128]));
    if (code == kSoftHyphen)
        return QString(QChar(kSoftHyphenGlyph));
    return QString(QChar(char16_t(code)));
}

} // namespace zen
