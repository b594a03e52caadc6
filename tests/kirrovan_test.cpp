// The two-person diagram on the recording target. The metrics follow the
// font size, so that the rules about which size a width is measured in can
// be seen: a character is as wide as the size in points (device units, one a
// twip) and one and a half times as high. Options: names 10, direct bodies
// 20, retrograde bodies 30, signs 12. The window is 15000 twips wide and 4000
// high. Expected values are worked by hand from those numbers.

#include "chart/aspects.h"
#include "fixture.h"
#include "wheels/glyphs.h"
#include "wheels/kirrovandiagram.h"
#include "wheels/surface.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace zen {
namespace {

using test::TempApp;

constexpr double kW = 15000, kH = 4000;
constexpr double kTol = 1e-6;
// Text goes to the current point, which is single precision.
constexpr double kTextTol = 2e-3;

class SizedRecording : public RecordingSurface {
public:
    SizedRecording() : RecordingSurface(kW, kH) { Scale(0, 0, kW, kH); }

protected:
    double DeviceTextWidth(const QString& text) const override { return text.size() * Font().size; }
    double DeviceLineHeight() const override { return 1.5 * Font().size; }
};

struct Diagram : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    SizedRecording s;
    KirrovanView view;

    void SetUp() override {
        auto& o = c.chart.OptionValues;
        o[kOptionStripNameSize] = 10;        // names
        o[kOptionStripBodySize] = 20;        // direct bodies
        o[kOptionStripRetroSize] = 30;       // retrograde bodies
        o[kOptionStripNameColour] = 1;       // names: navy
        o[kOptionStripBodyColour] = 2;       // direct bodies: green
        o[kOptionStripRetroColour] = 4;      // retrograde bodies: maroon
        o[kOptionStripBackground] = 15;      // background: white
        o[kOptionStripAxisColour] = 0;       // axes and sign boundaries: black
        o[kOptionStripTenDegreeColour] = 8;  // 10-degree ticks: grey
        o[kOptionStripFiveDegreeColour] = 7; // 5-degree ticks: silver
        o[kOptionStripSignSize] = 12;        // signs
        o[kOptionStripSignColour] = 5;       // signs: purple
        c.chart.PointCount = kPointCount;
        c.chart.ChartName = QStringLiteral("First Person");
        view.outerWidth = kW;
        view.outerHeight = kH;
        view.secondName = QStringLiteral("2nd Person");
        // Orbs of 1 degree: conjunction, sextile, square, trine, opposition.
        app.write("SYNASTRY.ORB", "1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n");
    }

    KirrovanGlyphs paint(int mode = 0) {
        view.lineMode = mode;
        s.ClearCalls();
        return PaintKirrovan(c, s, view);
    }
    std::vector<DrawCall> lines() const { return s.CallsOf(DrawCall::Line); }
    std::vector<DrawCall> texts() const { return s.CallsOf(DrawCall::Text); }
    // Vertical lines from y1 to y2 (the ticks and boundaries of one strip).
    std::vector<DrawCall> verticals(double y1, double y2) const {
        std::vector<DrawCall> v;
        for (const DrawCall& l : lines())
            if (l.x1 == l.x2 && l.y1 == y1 && l.y2 == y2)
                v.push_back(l);
        return v;
    }
    // The aspect lines: from the upper line row to the lower one.
    std::vector<DrawCall> aspectLines() const {
        std::vector<DrawCall> v;
        for (const DrawCall& l : lines())
            if (l.y1 == 900 && l.y2 == 2600)
                v.push_back(l);
        return v;
    }
    std::optional<DrawCall> glyphText(int point, double row) const {
        for (const DrawCall& t : texts())
            if (t.text == GlyphChar(point + 223) && t.y1 == row)
                return t;
        return std::nullopt;
    }
};

TEST(KirrovanModes, CycleAndCaptions) {
    EXPECT_EQ(NextKirrovanMode(0), 1);
    EXPECT_EQ(NextKirrovanMode(1), 2);
    EXPECT_EQ(NextKirrovanMode(2), 0);
    EXPECT_EQ(KirrovanCaption(0), "Synastry - squares (red) and oppositions (blue)");
    EXPECT_EQ(KirrovanCaption(1), "Synastry - sextiles (blue) and trines (green)");
    EXPECT_EQ(KirrovanCaption(2), "Synastry - conjunctions");
}

TEST(KirrovanModes, LineColoursPerMode) {
    const struct {
        int mode, code, colour;
    } rows[] = {
        {0, kSquare, 12},      {0, kOpposition, 1},   {0, kSextile, -1},    {0, kTrine, -1},
        {0, kConjunction, -1}, {1, kSextile, 1},      {1, kTrine, 10},      {1, kSquare, -1},
        {1, kOpposition, -1},  {1, kConjunction, -1}, {2, kConjunction, 0}, {2, kSquare, -1},
        {2, kSextile, -1},     {0, kNoAspect, -1},    {2, kNoAspect, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(KirrovanLineColor(r.mode, r.code), r.colour) << r.mode << " " << r.code;
}

TEST(KirrovanPoints, DrawnPointsAndExcludedPairs) {
    for (int p = 1; p <= kPointCount; ++p)
        EXPECT_EQ(KirrovanDrawsPoint(p), p != 11 && p != 12 && p != 13 && p != 15) << p;
    for (int i = 1; i <= kPointCount; ++i)
        for (int j = 1; j <= kPointCount; ++j) {
            const bool outer = i >= 7 && i <= 9 && j >= 7 && j <= 9;
            EXPECT_EQ(KirrovanPairExcluded(i, j), outer) << i << " " << j;
        }
}

TEST(KirrovanAspectRule, WindowsEndsAndLastTestWins) {
    OrbArray orbs{};
    orbs[1] = 6, orbs[2] = 4, orbs[3] = 6, orbs[4] = 6, orbs[5] = 6;
    OrbArray wide = orbs;
    wide[4] = 40; // trine 80..160
    wide[5] = 30; // opposition from 150
    OrbArray bigConjunction = orbs;
    bigConjunction[1] = 70;
    OrbArray fraction = orbs;
    fraction[2] = 4.1f;
    const struct {
        const OrbArray* orbs;
        double lon1, lon2;
        int code;
    } rows[] = {
        {&orbs, 0, 60, kSextile},
        {&orbs, 0, 64, kSextile},
        {&orbs, 0, 56, kSextile},
        {&orbs, 0, 64.001, kNoAspect},
        {&orbs, 0, 55.99, kNoAspect},
        {&orbs, 10, 100, kSquare},
        {&orbs, 100, 10, kSquare},
        {&orbs, 0, 96, kSquare},
        {&orbs, 0, 126, kTrine},
        {&orbs, 0, 174, kOpposition},
        {&orbs, 0, 180, kOpposition},
        {&orbs, 350, 170, kOpposition},
        {&orbs, 0, 173.99, kNoAspect},
        {&orbs, 357, 2, kConjunction},
        {&orbs, 355, 3, kNoAspect},
        {&orbs, 0, 6, kConjunction},
        {&orbs, 0, 270, kSquare},
        // within the trine and the opposition windows: the opposition
        {&wide, 0, 155, kOpposition},
        // within the conjunction orb: the conjunction, whatever else holds
        {&bigConjunction, 0, 60, kConjunction},
        // bound 60 + 4.1 in single precision: 64.1 lies on it
        {&fraction, 0, 64.1, kSextile},
    };
    for (const auto& r : rows)
        EXPECT_EQ(KirrovanAspect(*r.orbs, r.lon1, r.lon2), r.code) << r.lon1 << " " << r.lon2;
}

TEST_F(Diagram, BackgroundAxesTicksAndBoundariesOfBothStrips) {
    paint();
    const auto clears = s.CallsOf(DrawCall::Clear);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].colour, 0xFFFFFFu);

    // Upper strip in size 20: "0" is 20 wide; left 20, right 15000 - 40.
    // Lower strip in the names' size 10: left 10, right 15000 - 20.
    const struct { double axis, left, right; } strips[] = {{600, 20, 14960}, {3000, 10, 14980}};
    for (const auto& st : strips) {
        const double d = st.right - st.left;
        int axes = 0;
        for (const DrawCall& l : lines())
            if (l.y1 == st.axis && l.y2 == st.axis) {
                ++axes;
                EXPECT_DOUBLE_EQ(l.x1, st.left);
                EXPECT_DOUBLE_EQ(l.x2, st.right);
                EXPECT_EQ(l.colour, 0x000000u);
            }
        EXPECT_EQ(axes, 1) << st.axis;

        const struct {
            double half;
            int count;
            Rgb colour;
        } kinds[] = {{40, 73, 0xC0C0C0}, {60, 37, 0x808080}, {120, 13, 0x000000}};
        for (const auto& k : kinds) {
            const auto v = verticals(st.axis + k.half, st.axis - k.half);
            ASSERT_EQ(int(v.size()), k.count) << st.axis << " " << k.half;
            for (int n = 0; n < k.count; ++n) {
                EXPECT_NEAR(v[n].x1, st.left + n * d / (k.count - 1), kTol) << n;
                EXPECT_EQ(v[n].colour, k.colour);
            }
            EXPECT_NEAR(v.front().x1, st.left, kTol);
            EXPECT_NEAR(v.back().x1, st.right, kTol);
        }
    }
}

TEST_F(Diagram, TwelveSignGlyphsCentredOnTheirBoundaries) {
    paint();
    // Probe 194 in size 12: 12 wide, 18 high; rows 600 - 250 - 6 and 3000 + 250 - 6.
    const struct { double row, left, right; } strips[] = {{344, 20, 14960}, {3244, 10, 14980}};
    for (const auto& st : strips) {
        std::vector<DrawCall> signs;
        for (const DrawCall& t : texts())
            if (t.y1 == st.row)
                signs.push_back(t);
        ASSERT_EQ(signs.size(), 12u) << st.row;
        for (int n = 0; n < 12; ++n) {
            EXPECT_EQ(signs[n].text, GlyphChar(192 + n));
            EXPECT_NEAR(signs[n].x1, st.left + n * (st.right - st.left) / 12 - 6, kTextTol) << n;
            EXPECT_EQ(signs[n].font.size, 12);
            EXPECT_EQ(signs[n].colour, 0x800080u);
            EXPECT_EQ(signs[n].font.face, "Quorvexa");
        }
    }
}

TEST_F(Diagram, NamesAtTheirCorners) {
    paint();
    const auto t = texts();
    const auto named = [&](const QString& text) {
        return std::find_if(t.begin(), t.end(), [&](const DrawCall& d) { return d.text == text; });
    };
    auto upper = named("First Person");
    ASSERT_NE(upper, t.end());
    EXPECT_EQ(upper->x1, 10);
    EXPECT_EQ(upper->y1, 0);
    EXPECT_EQ(upper->font.size, 10);
    EXPECT_EQ(upper->colour, 0x000080u);
    auto lower = named("2nd Person");
    ASSERT_NE(lower, t.end());
    EXPECT_EQ(lower->x1, 10);
    EXPECT_EQ(lower->y1, 3450); // outer height 4000 - 550
    EXPECT_EQ(lower->font.size, 10);
    EXPECT_EQ(lower->colour, 0x000080u);
}

TEST_F(Diagram, BodyGlyphsSideBySideRetrogradeAndRightEndClamp) {
    ChartState& ch = c.chart;
    // Natal, sorted: Sun 0, Moon 0, nodes 10 and 190, point 13 at 20, Neptune 30,
    // Jupiter 50, Chiron 80, Mercury 100 (retrograde), Pluto 120, Saturn 150,
    // Venus 200, Uranus 250, Midheaven 270, Mars 300, Ascendant 359.9.
    const double natal[] = {0,   0, 100, 200, 300, 50,    150, 250, 30,
                            120, 0, 10,  190, 20,  359.9, 270, 80};
    // Second chart: its last three places Sun 359, Moon 359.5, Ascendant 359.8.
    const double second[] = {0,  359,   90, 180, 270, 45,    135, 225, 315,
                             60, 359.5, 5,  185, 15,  359.8, 300, 200};
    for (int p = 1; p <= kPointCount; ++p) {
        ch.NatalLon[p] = natal[p];
        ch.TransitLon[p] = second[p];
    }
    ch.NatalRetro = QStringLiteral(" R              ");
    ch.TransitRetro = QString();
    const KirrovanGlyphs g = paint();

    // Upper strip: D = 14960 - 20 = 14940, body row 720.
    const struct {
        int point;
        double x, size;
        Rgb colour;
    } upper[] = {
        // first body measured in the signs' size 12, drawn in 20
        {kSun, 0, 20, 0x008000},
        // the same longitude: pushed right by its glyph's width (20)
        {kMoon, 20, 20, 0x008000},
        {kNeptune, 14940 * 30 / 360.0, 20, 0x008000},
        {kMercury, 14940 * 100 / 360.0, 30, 0x800000},
        // measured in the retrograde Mercury's size 30
        {kPluto, 14940 * 120 / 360.0, 20, 0x008000},
        // place 16: 14960 - 20 - 20 / 1.4, its glyph ends inside the strip
        {kAscendant, 14960 - 20 - 20 / 1.4, 20, 0x008000},
        {kChiron, 14940 * 80 / 360.0, 20, 0x008000},
    };
    const double widthIn[] = {12, 20, 20, 20, 30, 20, 20};
    int row = 0;
    for (const auto& u : upper) {
        const std::optional<DrawCall> t = glyphText(u.point, 720);
        ASSERT_TRUE(t.has_value()) << u.point;
        EXPECT_NEAR(t->x1, u.x, kTextTol) << u.point;
        EXPECT_EQ(t->font.size, u.size) << u.point;
        EXPECT_EQ(t->colour, u.colour) << u.point;
        EXPECT_TRUE(g.natalDrawn[u.point]);
        EXPECT_NEAR(g.NatalGlyphX[u.point], u.x + widthIn[row++] / 2, kTol) << u.point;
    }
    EXPECT_LE(glyphText(kAscendant, 720)->x1 + 20, 14960);

    // Lower strip: right 14980, body row 2650, all direct. Places 14..16 are
    // clamped to 14980 - (17 - k) 20 - 20 / 1.4.
    const double lim = 20 / 1.4;
    const struct {
        int point;
        double x;
    } lower[] = {
        {kJupiter, 14970 * 45 / 360.0},
        {kSun, 14980 - 60 - lim},
        {kMoon, 14980 - 40 - lim},
        {kAscendant, 14980 - 20 - lim},
    };
    for (const auto& l : lower) {
        const std::optional<DrawCall> t = glyphText(l.point, 2650);
        ASSERT_TRUE(t.has_value()) << l.point;
        EXPECT_NEAR(t->x1, l.x, kTextTol) << l.point;
        EXPECT_EQ(t->colour, 0x008000u);
    }
    // Jupiter, the first body, measured in 12.
    EXPECT_NEAR(g.SecondGlyphX[kJupiter], 14970 * 45 / 360.0 + 6, kTol);
    EXPECT_NEAR(g.SecondGlyphX[kAscendant], 14980 - 20 - lim + 10, kTol);
    // Every glyph of both strips ends inside the window.
    for (const DrawCall& t : texts())
        EXPECT_LE(t.x1 + t.text.size() * t.font.size, kW) << t.text.toStdString();

    // The nodes, point 13 and the Midheaven stand on neither strip.
    for (int p : {11, 12, 13, 15}) {
        EXPECT_FALSE(glyphText(p, 720)) << p;
        EXPECT_FALSE(glyphText(p, 2650)) << p;
        EXPECT_FALSE(g.natalDrawn[p] || g.secondDrawn[p]);
    }
    int bodies = 0;
    for (const DrawCall& t : texts())
        bodies += (t.y1 == 720 || t.y1 == 2650) ? 1 : 0;
    EXPECT_EQ(bodies, 24);
}

// Natal bodies at 0 and the second chart's at 105 (no aspect with 1-degree
// orbs), except the pairs that make one aspect each.
struct Lines : Diagram {
    void SetUp() override {
        Diagram::SetUp();
        ChartState& ch = c.chart;
        for (int p = 1; p <= kPointCount; ++p) {
            ch.NatalLon[p] = 0;
            ch.TransitLon[p] = 105;
        }
        ch.NatalLon[kSun] = 10, ch.TransitLon[kPluto] = 100;           // square
        ch.NatalLon[kUranus] = 190;                                    // square Pluto: excluded
        ch.NatalLon[kNeptune] = 55, ch.TransitLon[kUranus] = 55;       // conjunction: excluded
        ch.NatalLon[kMars] = 230, ch.TransitLon[kVenus] = 170;         // sextile
        ch.NatalLon[kMoon] = 320, ch.TransitLon[kJupiter] = 80;        // trine
        ch.NatalLon[kAscendant] = 330, ch.TransitLon[kChiron] = 150.5; // opposition
        ch.NatalLon[kSaturn] = 265, ch.TransitLon[kSaturn] = 265.5;    // conjunction
        // Squares of points that are never joined.
        ch.NatalLon[kMidheaven] = 190;
        ch.TransitLon[kNorthNode] = 100;
    }
};

TEST_F(Lines, EachModeDrawsItsAspectsBetweenTheGlyphCentres) {
    const struct {
        int mode;
        std::vector<std::array<int, 3>> pairs; // natal point, second point, colour index
    } modes[] = {
        {0, {{kSun, kPluto, 12}, {kAscendant, kChiron, 1}}},
        {1, {{kMars, kVenus, 1}, {kMoon, kJupiter, 10}}},
        {2, {{kSaturn, kSaturn, 0}}},
    };
    for (const auto& m : modes) {
        const KirrovanGlyphs g = paint(m.mode);
        const auto drawn = aspectLines();
        ASSERT_EQ(drawn.size(), m.pairs.size()) << "mode " << m.mode;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const auto& [i, j, colour] = m.pairs[k];
            EXPECT_DOUBLE_EQ(drawn[k].x1, g.NatalGlyphX[i]) << m.mode << " " << i;
            EXPECT_DOUBLE_EQ(drawn[k].x2, g.SecondGlyphX[j]) << m.mode << " " << j;
            EXPECT_EQ(drawn[k].colour, PaletteColor(colour)) << m.mode << " " << i;
        }
        // The lines come last, over everything else.
        const auto& all = s.Calls();
        EXPECT_EQ(all.size() - (std::find_if(all.begin(), all.end(),
                                             [](const DrawCall& d) {
                                                 return d.kind == DrawCall::Line && d.y1 == 900;
                                             }) -
                                all.begin()),
                  m.pairs.size());
    }
    EXPECT_TRUE(app.prompt.shown.empty());
    EXPECT_FLOAT_EQ(c.wheel.WheelOrbs[1], 1.0f);
}

TEST_F(Lines, OrbsAreReadAgainAtEveryDrawing) {
    paint(2);
    EXPECT_EQ(aspectLines().size(), 1u);
    // A conjunction orb of 0.4 no longer holds Saturn's 0.5.
    app.write("SYNASTRY.ORB", "0.4\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n");
    paint(2);
    EXPECT_EQ(aspectLines().size(), 0u);
    EXPECT_FLOAT_EQ(c.wheel.WheelOrbs[1], 0.4f);
}

TEST_F(Lines, MissingOrbFileIsToldAndDrawsNoLines) {
    QFile::remove(app.path("SYNASTRY.ORB"));
    const KirrovanGlyphs g = paint(0);
    EXPECT_FALSE(g.orbsRead);
    EXPECT_EQ(aspectLines().size(), 0u);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("SYNASTRY.ORB"))
        << app.prompt.shown[0].text.toStdString();
    // The strips and glyphs are drawn all the same.
    EXPECT_EQ(verticals(720, 480).size(), 13u);
    EXPECT_TRUE(glyphText(kSun, 720));
}

TEST_F(Lines, UncomputedPointStandsNowhereAndGetsNoLine) {
    c.chart.TransitLon[kPluto] = kNotComputed;
    const KirrovanGlyphs g = paint(0);
    EXPECT_FALSE(g.secondDrawn[kPluto]);
    EXPECT_FALSE(glyphText(kPluto, 2650));
    const auto drawn = aspectLines();
    ASSERT_EQ(drawn.size(), 1u); // only the opposition
    EXPECT_DOUBLE_EQ(drawn[0].x2, g.SecondGlyphX[kChiron]);
}

} // namespace
} // namespace zen
