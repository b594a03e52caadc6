#pragma once
// The texts a wheel or dial drawing routine writes on the recording target,
// checked one by one against a table: each piece's text, its cell's top-left
// corner, font size, boldness and face, and the colour of the option that
// colours it.

#include "context/context.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace zen::test {

struct Piece {
    QString text;
    double x, y;
    double size;
    int colourOption;
    bool bold;
};

// `got`, the texts written, against `want` in order, all in the font `face`.
inline void ExpectPieces(const Context& c, const std::vector<DrawCall>& got,
                         const std::vector<Piece>& want, const QString& face) {
    constexpr double kTol = 1e-4;
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[k].text, want[k].text);
        EXPECT_NEAR(got[k].x1, want[k].x, kTol);
        EXPECT_NEAR(got[k].y1, want[k].y, kTol);
        EXPECT_EQ(got[k].font.size, want[k].size);
        EXPECT_EQ(got[k].font.bold, want[k].bold);
        EXPECT_EQ(got[k].font.face, face);
        EXPECT_EQ(got[k].colour, PaletteColor(c.chart.Option(want[k].colourOption)));
    }
}

// A glyph of the glyph faces by its code, and a digit.
inline QString Ch(int code) { return GlyphChar(code); }
inline QString D(char d) { return QString(QChar(char16_t(d))); }

} // namespace zen::test
