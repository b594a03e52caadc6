#pragma once
// The characters of the glyph fonts Quorvexa and Quorvexd (quorvexa.ttf,
// quorvexd.ttf in the program folder). The pictures name what they write by
// Windows-1252 character codes: 156 the retrograde mark, 161..177 aspects
// (aspect code + 159), 192..203 signs (sign + 191), 224..239 chart points
// (point + 223) in Quorvexa and the dial's planet-list entries 1..27 at
// 224..250 in Quorvexd, and plain ASCII for digits, letters and header text.
// Every picture turns such a code into text through GlyphChar, and nowhere
// else.

#include <QString>

namespace zen {

// The text of character `code` (0..255, Windows-1252): the Unicode character
// that the code page gives the byte (156 is U+0153, 192..255 are
// U+00C0..U+00FF), at which the fonts hold the glyph. Code 173, which the
// code page makes the soft hyphen, is U+F0AD: text layout draws a soft hyphen
// with no width, so the fonts carry that glyph there as well. The five bytes
// the code page leaves undefined (129, 141, 143, 144, 157) give the control
// character of the same number. A code outside 0..255 gives an empty text.
QString GlyphChar(int code);

} // namespace zen
