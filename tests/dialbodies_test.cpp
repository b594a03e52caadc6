// The dial's body figures on the recording target. The target is 600 x 450
// device units under the window's scale x -300..300, y 225..-225, so one
// logical unit is one device unit: every character is 10 wide and 12 high
// (-12 in the y-up scale). Expected points are worked out by hand from the
// drawing rules: the glyph at (r cos a, r sin a), each step inward by
// (cos a x sx, sin a x sy x 0.75) on the window and sy x 0.8 on the printer,
// digit steps of 10 + kOptionWindowDigitStepX by 12 + kOptionWindowDigitStepY
// (printer: kOptionPrinterDigitStepX / kOptionPrinterDigitStepY).
//
// The wheel's own cells hold decoys throughout (another glyph angle, the
// other printing flag, another house, retrograde flags on every point), so a
// figure that reads the wheel's cells in place of the dial's lands elsewhere.

#include "dial90/dialbodies.h"

#include "chart/sharedtables.h"
#include "context/context.h"
#include "text_pieces.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zen {
namespace {

using test::Ch;
using test::D;
using test::Piece;

constexpr double kTol = 1e-4;
constexpr double kPi = 3.14159265358979323846;
double Cos(double a) { return std::cos(a * kPi / 180); }
double Sin(double a) { return std::sin(a * kPi / 180); }

constexpr int kEntries = 60;

struct Rig {
    Context c;
    RecordingSurface s{600, 450};
    Rig() {
        BuildSharedTables(c);
        s.Scale(-300, 225, 300, -225);
        s.SetFontName(QStringLiteral("Quorvexd"));
        auto& o = c.chart.OptionValues;
        // Distinct sizes and colours for every piece, so each write names its options.
        const int sizes[][2] = {
            {kOptionWindowBodyGlyphSize, 12},  {kOptionDialGlyphSize, 17},
            {kOptionWindowBodyDegreeSize, 13}, {kOptionWindowBodySignSize, 14},
            {kOptionWindowBodyMinuteSize, 15}, {kOptionWindowRetroSize, 16},
            {kOptionPrinterBodyGlyphSize, 42}, {kOptionPrinterBodyDegreeSize, 43},
            {kOptionPrinterBodySignSize, 44},  {kOptionPrinterBodyMinuteSize, 45},
            {kOptionPrinterRetroSize, 46}};
        for (auto [k, v] : sizes)
            o[k] = float(v);
        const int colours[][2] = {
            {kOptionWindowBodyGlyphColour, 4},    {kOptionWindowBodyDegreeColour, 5},
            {kOptionWindowBodySignColour, 6},     {kOptionWindowBodyMinuteColour, 7},
            {kOptionWindowRetroColour, 8},        {kOptionPrinterBodyGlyphColour, 9},
            {kOptionPrinterBodyDegreeColour, 10}, {kOptionPrinterBodySignColour, 11},
            {kOptionPrinterBodyMinuteColour, 12}, {kOptionPrinterRetroColour, 13},
            {kOptionWindowBackground, 14}};
        for (auto [k, v] : colours)
            o[k] = float(v);
        o[kOptionWindowDigitStepX] = 1; // window digit step 11 by 14
        o[kOptionWindowDigitStepY] = 2;
        o[kOptionWindowGlyphStepX] = 3; // window step after the sign glyph 13 by 16
        o[kOptionWindowGlyphStepY] = 4;
        o[kOptionPrinterDigitStepX] = 1; // printer digit step 11 by 15
        o[kOptionPrinterDigitStepY] = 3;
        o[kOptionPrinterGlyphStepX] = 2; // printer step after the sign glyph 12 by 14
        o[kOptionPrinterGlyphStepY] = 2;
        o[kOptionWindowDigitStepThreshold] = 100; // no correction unless a test asks for it
        o[kOptionPrinterDigitStepThreshold] = 100;
        o[kOptionDialLateGlyphOffset] = 6;

        DialState& d = c.dial;
        d.DialGlyphCodes.assign(kEntries + 1, 0);
        for (int i = 1; i <= kEntries; ++i)
            d.DialGlyphCodes[i] = i <= 27 ? 223 + i : 69 + i;
        d.DialRetro = QString(kEntries, u' ');
        d.DialOuterPass = 1;

        WheelState& w = c.wheel;
        w.GlyphAngle = 200;
        w.CurrentHouse = 1;
        w.OuterRingPass = 0;
        w.LoopIndex = 0;
        c.chart.WorkRetro = QString(16, u'R');
        Printing(false);
    }
    // The printer flags: the dial's as asked, the wheel's the other way.
    void Printing(bool on) {
        c.dial.PrintingDial = on ? 1 : 0;
        c.wheel.PrintingWheel = on ? 0 : 1;
    }
    // One placed entry of the ring: list entry `entry` at dial position `pos`.
    void Place(int entry, double pos, double angle, double radius, int sector, int slot = 0) {
        RingPlacement& e = c.dial.DialRing;
        e.RingLon = {0, pos};
        e.RingBody = {0, double(entry)};
        e.RingCount = 1;
        e.LoopIndex = 1;
        e.BodyPlaced.assign(kEntries + 1, 0);
        e.BodyPlaced[entry] = 1;
        e.GlyphAngle = angle;
        e.GlyphRadius = radius;
        e.CurrentHouse = sector;
        e.CurrentSlot = slot;
        c.wheel.GlyphStepX = 10;
        c.wheel.GlyphStepY = 12;
    }
    void Draw(bool printer) {
        Printing(printer);
        printer ? PrintDialBody(c, s) : DrawDialBody(c, s);
    }
    std::vector<DrawCall> Texts() const { return s.CallsOf(DrawCall::Text); }
};

void ExpectPieces(const Rig& r, const std::vector<Piece>& want) {
    test::ExpectPieces(r.c, r.Texts(), want, QStringLiteral("Quorvexd"));
}

TEST(DialBody, GlyphOrNumberOfTheListEntry) {
    const struct {
        int entry;
        QString text;
    } rows[] = {
        {1, Ch(224)},
        {27, Ch(250)},
        {28, QStringLiteral("01")},
        {37, QStringLiteral("10")},
        {48, QStringLiteral("21")},
        {49, QStringLiteral("22")},
        {60, QStringLiteral("33")},
    };
    for (const auto& row : rows) {
        for (bool printer : {false, true}) {
            Rig r;
            r.Place(row.entry, 10, 90, 200, 11);
            r.s.CurrentX = 7;
            r.s.CurrentY = 9;
            printer ? PrintDialGlyph(r.c, r.s) : DrawDialGlyph(r.c, r.s);
            const auto texts = r.Texts();
            ASSERT_EQ(texts.size(), 1u) << row.entry;
            EXPECT_EQ(texts[0].text, row.text) << row.entry << " " << printer;
            EXPECT_EQ(texts[0].x1, 7);
            EXPECT_EQ(texts[0].y1, 9);
        }
    }
    // Outside the ring or the list nothing is written.
    Rig r;
    r.Place(3, 10, 90, 200, 11);
    r.c.dial.DialRing.LoopIndex = 2;
    DrawDialGlyph(r.c, r.s);
    r.c.dial.DialRing.LoopIndex = 1;
    r.c.dial.DialRing.RingBody[1] = kEntries + 1;
    DrawDialGlyph(r.c, r.s);
    EXPECT_TRUE(r.Texts().empty());
}

// Dial position 45.5 is 15 degrees 30 minutes into the second third: the
// column shows "15", sign glyph 193, "30"; sector 11 at the top, outward.
TEST(DialBody, WindowColumnShowsTheDialPositionOutward) {
    Rig r;
    r.Place(1, 45.5, 90, 200, 11);
    r.c.dial.DialRetro[0] = u'R';
    r.Draw(false);
    // y: 200; glyph step 12 x 0.75 = 9; digit step 14 x 0.75 = 10.5; after
    // the sign 16 x 0.75 = 12.
    ExpectPieces(r, {
                        {Ch(224), 0, 200, 17, kOptionWindowBodyGlyphColour, false},
                        {D('1'), 0, 191, 13, kOptionWindowBodyDegreeColour, true},
                        {D('5'), 0, 180.5, 13, kOptionWindowBodyDegreeColour, true},
                        {Ch(193), 0, 170, 14, kOptionWindowBodySignColour, false},
                        {D('3'), 0, 158, 15, kOptionWindowBodyMinuteColour, false},
                        {D('0'), 0, 147.5, 15, kOptionWindowBodyMinuteColour, false},
                        {Ch(156), 0, 137, 16, kOptionWindowRetroColour, false},
                    });
}

// Sector 6 at 330 degrees, reversed, on the printer: radius 200 x 0.9875,
// steps along the dial's angle with the printer's factor 0.8, and the
// printer's correction, which holds at 330 (kOptionPrinterBodyMinuteSize
// reaches kOptionPrinterDigitStepThreshold): digit steps 11 by 15 - 3 = 12
// for the first three moves, then 11 by 15.
TEST(DialBody, PrinterReversedColumnStepsAlongTheDialAngle) {
    Rig r;
    auto& o = r.c.chart.OptionValues;
    o[kOptionPrinterDigitStepThreshold] = 45;
    o[kOptionPrinterDigitStepCorrection] = 3;
    r.Place(2, 45.5, 330, 200, 6);
    r.c.dial.DialRetro[1] = u'R';
    r.Draw(true);
    const double a = 330;
    // The point after steps summing to sx across and sy up the radius.
    const auto at = [&](Piece p, double sx, double sy) {
        p.x = Cos(a) * 197.5 - Cos(a) * sx;
        p.y = Sin(a) * 197.5 - Sin(a) * sy * 0.8;
        return p;
    };
    ExpectPieces(r, {
                        at({Ch(225), 0, 0, 42, kOptionPrinterBodyGlyphColour, false}, 0, 0),
                        at({D('0'), 0, 0, 45, kOptionPrinterBodyMinuteColour, false}, 11, 12),
                        at({D('3'), 0, 0, 45, kOptionPrinterBodyMinuteColour, false}, 22, 24),
                        at({Ch(193), 0, 0, 44, kOptionPrinterBodySignColour, false}, 44, 36 + 15),
                        at({D('5'), 0, 0, 43, kOptionPrinterBodyDegreeColour, true}, 55, 51 + 15),
                        at({D('1'), 0, 0, 43, kOptionPrinterBodyDegreeColour, true}, 66, 66 + 15),
                        at({Ch(156), 0, 0, 46, kOptionPrinterRetroColour, false}, 77, 81 + 15),
                    });
}

TEST(DialBody, StyleTwoShowsTheGlyphAlone) {
    for (bool printer : {false, true}) {
        Rig r;
        r.c.chart.OptionValues[kOptionDialStyle] = 2;
        r.c.dial.DialRetro = QString(kEntries, u'R');
        r.Place(1, 45.5, 90, 200, 11);
        r.Draw(printer);
        if (printer)
            ExpectPieces(r, {{Ch(224), 0, 197.5, 42, kOptionPrinterBodyGlyphColour, false}});
        else
            ExpectPieces(r, {{Ch(224), 0, 200, 17, kOptionWindowBodyGlyphColour, false}});
    }
    // Another style value keeps the column.
    Rig r;
    r.c.chart.OptionValues[kOptionDialStyle] = 1;
    r.Place(1, 45.5, 90, 200, 11);
    r.Draw(false);
    EXPECT_EQ(r.Texts().size(), 6u);
}

// On the window an entry after 48 is its number alone at
// kOptionDialLateGlyphOffset (6) plus the radius (150), shifted by the
// character height -12 as the angle's range says.
TEST(DialBody, WindowDrawsEntriesAfter48AtTheMovedRadius) {
    const struct {
        double angle, radius;
    } rows[] = {
        {0, 155},
        {10, 155 - 12 * Sin(10)},
        {337.5, 155 - 12 * Sin(337.5)},
        {22.5, 156 - 1.33 * 12 * Sin(22.5)},
        {90, 156 - 1.33 * 12},
        {112.5, 142 + 12 * Sin(112.5)},
        {135, 142 + 12 * Sin(135)},
        {157.5, 144 - 12 * Sin(157.5)},
        {180, 144},
        {202.5, 146 - 1.33 * 12 * Sin(202.5)},
        {225, 146 - 1.33 * 12 * Sin(225)},
        {270, 161 + 12 * Sin(270)},
        {280, 161 + 12 * Sin(280)},
        {292.5, 163 + 1.33 * 12 * Sin(292.5)},
        {300, 163 + 1.33 * 12 * Sin(300)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angle);
        Rig r;
        r.c.dial.DialRetro = QString(kEntries, u'R');
        r.Place(49, 45.5, row.angle, 150, 11);
        r.Draw(false);
        ExpectPieces(r, {{QStringLiteral("22"), Cos(row.angle) * row.radius,
                          Sin(row.angle) * row.radius, 17, kOptionWindowBodyGlyphColour, false}});
    }
}

// On paper entry 49 is drawn like the rest: at the placed radius x 0.9875
// with its column (and no mark, whatever its flag).
TEST(DialBody, PrinterDrawsEntry49WithItsColumn) {
    Rig r;
    r.c.dial.DialRetro = QString(kEntries, u'R');
    r.Place(49, 45.5, 90, 200, 11);
    r.Draw(true);
    // glyph step 12 x 0.8 = 9.6; digit step 15 x 0.8 = 12; after the sign
    // 14 x 0.8 = 11.2.
    ExpectPieces(r, {
                        {QStringLiteral("22"), 0, 197.5, 42, kOptionPrinterBodyGlyphColour, false},
                        {D('1'), 0, 187.9, 43, kOptionPrinterBodyDegreeColour, true},
                        {D('5'), 0, 175.9, 43, kOptionPrinterBodyDegreeColour, true},
                        {Ch(193), 0, 163.9, 44, kOptionPrinterBodySignColour, false},
                        {D('3'), 0, 152.7, 45, kOptionPrinterBodyMinuteColour, false},
                        {D('0'), 0, 140.7, 45, kOptionPrinterBodyMinuteColour, false},
                    });
}

TEST(DialBody, RetrogradeMarkByEntryAndTarget) {
    const struct {
        int entry;
        bool printer;
        char16_t flag;
        bool mark;
    } rows[] = {
        {1, false, u'R', true},   {1, false, u' ', false},  {10, true, u'R', true},
        {11, false, u'R', false}, {12, true, u'R', false},  {13, false, u'R', true},
        {13, true, u'R', false},  {13, false, u' ', false}, {14, false, u'R', false},
        {14, true, u'R', false},
    };
    for (const auto& row : rows) {
        Rig r;
        r.c.dial.DialRetro = QString(kEntries, u'R');
        r.c.dial.DialRetro[row.entry - 1] = row.flag;
        r.Place(row.entry, 45.5, 90, 200, 11);
        r.Draw(row.printer);
        const auto texts = r.Texts();
        ASSERT_EQ(texts.size(), row.mark ? 7u : 6u) << row.entry << " " << row.printer;
        if (row.mark) {
            EXPECT_EQ(texts.back().text, Ch(156));
        }
    }
}

// Reversed by sector alone: the glyph angles and the wheel's cells are set to
// say the opposite under the wheel's true-cusp and house rules.
TEST(DialBody, ColumnReversedBySector) {
    const struct {
        int reversedFromThird, sector;
        bool reversed;
    } rows[] = {
        {0, 3, false}, {0, 4, true}, {0, 9, true},  {0, 10, false},
        {1, 3, true},  {1, 8, true}, {1, 9, false}, {2, 3, false},
    };
    for (const auto& row : rows) {
        for (bool printer : {false, true}) {
            Rig r;
            r.c.chart.OptionValues[kOptionReversedFromThirdHouse] = float(row.reversedFromThird);
            r.c.wheel.WheelKind = 1;
            r.c.wheel.ChartStyle = 1;
            r.c.wheel.GlyphAngle = row.reversed ? 100 : 10;
            r.c.wheel.CurrentHouse = row.reversed ? 1 : 5;
            r.Place(3, 45.5, row.reversed ? 100 : 10, 200, row.sector);
            r.Draw(printer);
            const auto texts = r.Texts();
            ASSERT_EQ(texts.size(), 6u);
            // Reversed: minute units first; outward: the bold degree tens.
            EXPECT_EQ(texts[1].text, row.reversed ? D('0') : D('1'))
                << row.reversedFromThird << " " << row.sector << " " << printer;
            EXPECT_EQ(texts[1].font.bold, !row.reversed);
        }
    }
}

// The inner ring's radius moves across the sector toward the next sector's
// slot radius; the outer ring keeps the placed radius.
TEST(DialBody, InnerRingRadiusMovesTowardTheNextSector) {
    Rig probe;
    const double r12 = probe.c.shell.InnerSlotRadii[12], r1 = probe.c.shell.InnerSlotRadii[1];
    const struct {
        int entry, outerPass, slot;
        bool printer;
        double x;
    } rows[] = {
        {3, 0, 0, false, r12},
        {3, 0, 3, false, r12 + (r1 - r12) * 0.6},
        {3, 0, 3, true, (r12 + (r1 - r12) * 0.6) * 0.9875},
        {3, 1, 3, false, r12},
        {49, 0, 3, false, 6 + r12 + (r1 - r12) * 0.6 - 1}, // then moved (angle 0)
    };
    for (const auto& row : rows) {
        Rig r;
        r.c.dial.DialOuterPass = row.outerPass;
        r.c.wheel.OuterRingPass = 1 - row.outerPass;
        r.c.dial.DialRing.SlotsPerHouse = 5;
        r.c.dial.DialRing.RingSlotRadii = r.c.shell.InnerSlotRadii;
        r.Place(row.entry, 10, 0, r12, 12, row.slot);
        r.Draw(row.printer);
        ASSERT_FALSE(r.Texts().empty());
        EXPECT_NEAR(r.Texts()[0].x1, row.x, kTol) << row.entry << " " << row.slot;
    }
}

TEST(DialBody, UnplacedEntryGetsNothing) {
    for (bool printer : {false, true}) {
        Rig r;
        r.Place(12, 45.5, 120, 200, 11);
        r.c.dial.DialRing.BodyPlaced[12] = 0;
        r.c.wheel.BodyPlaced.assign(kPointCount + 1, 1);
        r.Draw(printer);
        r.Place(12, 45.5, 120, 200, 11);
        r.c.dial.DialRing.LoopIndex = 2;
        r.Draw(printer);
        EXPECT_TRUE(r.s.Calls().empty());
    }
}

} // namespace
} // namespace zen
