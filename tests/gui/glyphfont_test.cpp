// The glyph fonts of the program folder hold every character the pictures
// write, so that Qt never draws one of them in a fallback font.

#include "platform/GlyphFonts.h"
#include "wheels/glyphs.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>
#include <vector>

using namespace zen;

namespace {

// Both ends are included, so 192 to 203 gives 12 codes. A first code above the last gives none.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

// Keeps the order of the parts and does not drop repeated codes.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Header text, names, digits, blanks, "B" for the Black Moon: printable ASCII.
const std::vector<int> kText = Range(32, 126);
// These constants must stand before kFonts, which copies them at start-up: objects in one source
// file are initialized in the order of their definition.
const std::vector<int> kRetrograde = {156};
const std::vector<int> kSigns = Range(192, 203);
const std::vector<int> kAspects = Range(161, 177);
const std::vector<int> kPoints = Range(224, 239);
const std::vector<int> kDialBodies = Range(224, 250);

// The symbols are held to stricter rules than the text characters: an outline of their own and one
// common advance. A blank has no outline, so kText stays out of this list and is joined in where
// only presence matters.
struct FontCase {
    const char* file;
    const char* family;
    std::vector<int> symbols; // glyph codes, each its own symbol
};

const FontCase kFonts[] = {
    {"quorvexa.ttf", "Quorvexa", Join({kRetrograde, kAspects, kSigns, kPoints})},
    {"quorvexd.ttf", "Quorvexd", Join({kRetrograde, kSigns, kDialBodies})},
};

class GlyphFontFiles : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one registration; the fonts are taken out
    // again at its end.
    static void SetUpTestSuite() {
        for (const FontCase& f : kFonts)
            fonts_.Register(QStringLiteral(ZEN_APP_DIR "/") + QString::fromLatin1(f.file));
    }
    static void TearDownTestSuite() { fonts_.UnregisterAll(); }

    static QFont Exact(const FontCase& f) {
        QFont font(QString::fromLatin1(f.family));
        font.setPixelSize(48);
        // Without this, Qt could fill a gap with a glyph from another font, and a missing
        // character would seem to be present.
        font.setStyleStrategy(QFont::NoFontMerging);
        return font;
    }
    static GlyphFonts fonts_;
};
GlyphFonts GlyphFontFiles::fonts_;

TEST_F(GlyphFontFiles, EachFileBringsItsOwnFamily) {
    ASSERT_EQ(fonts_.Count(), 2);
    EXPECT_EQ(fonts_.Families(), QStringList({"Quorvexa", "Quorvexd"}));
    // QFontInfo tells which family was really matched, so a font that failed to load shows up
    // under another name.
    for (const FontCase& f : kFonts)
        EXPECT_EQ(QFontInfo(Exact(f)).family(), QString::fromLatin1(f.family));
}

TEST_F(GlyphFontFiles, EveryCodeThePicturesWriteIsInItsFont) {
    for (const FontCase& f : kFonts) {
        const QFont font = Exact(f);
        const QFontMetricsF fm(font);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << f.family;
        ASSERT_EQ(raw.familyName(), QString::fromLatin1(f.family));
        for (int code : Join({kText, f.symbols})) {
            const QString s = GlyphChar(code);
            // Presence is asked of the font metrics and of the raw font, and the character must
            // also take up width when drawn.
            EXPECT_TRUE(fm.inFontUcs4(s.at(0).unicode())) << f.family << " " << code;
            EXPECT_TRUE(raw.supportsCharacter(s.at(0))) << f.family << " " << code;
            EXPECT_GT(fm.horizontalAdvance(s), 0) << f.family << " " << code;
        }
    }
}

TEST_F(GlyphFontFiles, SymbolsAreDistinctAndShareOneAdvance) {
    for (const FontCase& f : kFonts) {
        const QRawFont raw = QRawFont::fromFont(Exact(f));
        std::vector<QPainterPath> paths;
        // Negative until the first symbol sets the common value; a real advance cannot be mistaken
        // for it.
        double advance = -1;
        for (int code : f.symbols) {
            const QList<quint32> index = raw.glyphIndexesForString(GlyphChar(code));
            ASSERT_EQ(index.size(), 1);
            const QPainterPath path = raw.pathForGlyph(index[0]);
            EXPECT_FALSE(path.isEmpty()) << f.family << " " << code;
            // Compares each outline with those before it, so every pair is met once. Paths are
            // stored in the order of the symbols, which lets the message name the other code.
            for (std::size_t k = 0; k < paths.size(); ++k)
                EXPECT_NE(path, paths[k])
                    << f.family << " " << code << " looks like " << f.symbols[k];
            paths.push_back(path);
            const double a = raw.advancesForGlyphIndexes(index).at(0).x();
            if (advance < 0)
                advance = a;
            EXPECT_DOUBLE_EQ(a, advance) << f.family << " " << code;
        }
    }
}

// The dial shows the mean node (entry 11, code 234) beside the true node
// (entry 12, code 235): at the small sizes of the dial's glyphs they still
// differ by a clear blot of ink, not by a pixel or two.
TEST_F(GlyphFontFiles, DialNodesDifferAtDialSizes) {
    // Entry 1 is the dial's font, so the order of kFonts matters here.
    QFont font = Exact(kFonts[1]);
    for (int pixels : {12, 16}) {
        font.setPixelSize(pixels);
        QImage image[2];
        for (int k = 0; k < 2; ++k) {
            // The canvas is twice the glyph size. At 12 pixels it is 24 by 24 with the pen at 6,
            // 18, which leaves a margin around the glyph.
            image[k] = QImage(2 * pixels, 2 * pixels, QImage::Format_RGB32);
            image[k].fill(Qt::white);
            // Ends with each pass of the loop, so painting is finished before the pixels are read
            // below.
            QPainter p(&image[k]);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(pixels / 2.0, 1.5 * pixels), GlyphChar(234 + k));
        }
        // Counts pixels that are light in the first image and clearly darker in the second, by
        // more than 128 of 255 grey levels, so faint smoothing at the edges does not count. At
        // least 6 are needed at 12 pixels and 8 at 16.
        int differing = 0;
        for (int y = 0; y < image[0].height(); ++y)
            for (int x = 0; x < image[0].width(); ++x)
                differing += qGray(image[0].pixel(x, y)) - qGray(image[1].pixel(x, y)) > 128;
        EXPECT_GE(differing, pixels / 2) << pixels << " pixels";
    }
}

TEST_F(GlyphFontFiles, DigitsShareOneAdvance) {
    // The position text stacks digits in fixed steps measured on "0".
    for (const FontCase& f : kFonts) {
        const QFontMetricsF fm(Exact(f));
        // Codes 49 to 57 are the digits 1 to 9, each measured against "0".
        for (int code = 49; code <= 57; ++code)
            EXPECT_DOUBLE_EQ(fm.horizontalAdvance(GlyphChar(code)), fm.horizontalAdvance("0"))
                << f.family << " " << code;
    }
}

} // namespace
