// The ring glyph-placement engine. Expected slots and angles are worked out
// by hand from the placement rules: slot = whole part of slots x offset /
// house size, the pull-back, the collision walk, slot angle = the house's
// start angle + slot x pitch, and the true-cusp steps. The slot tables are
// the start-up tables; RadiusByDegree is set to 1000 + degree so that each
// radius names the degree it was looked up at.

#include "wheels/placement.h"

#include "chart/angles.h"
#include "chart/houses.h"
#include "chart/sharedtables.h"
#include "context/context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace zen;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Drawn {
    int body;
    int house;
    int slot;
    double angle;
    double radius;
};

// Equal houses from the Ascendant `asc`, Midheaven-first: index 4 is house 1,
// index 1 house 10.
void SetEqualCusps(Context& c, double asc) {
    const double fromAsc[13] = {0, 270, 300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240};
    for (int i = 1; i <= 12; ++i)
        c.wheel.WheelCusps[i] = NormalizeDegrees(asc + fromAsc[i]);
}

Context WheelContext() {
    Context c;
    BuildSharedTables(c);
    for (int d = 0; d <= 360; ++d)
        c.wheel.RadiusByDegree[d] = 1000 + d;
    c.wheel.OuterRingLon.fill(kNaN); // a body a case does not name is not computed
    c.chart.InnerRingLon.fill(kNaN);
    c.wheel.OuterRingRetro = Space(16);
    c.chart.InnerRingRetro = Space(16);
    c.wheel.WheelKind = 1;
    c.wheel.WheelMode = 0;
    c.wheel.OuterRingPass = 1;
    SetEqualCusps(c, 0);
    return c;
}

// The outer chart's house fields, as the chart computation leaves them.
void AssignOuterHouses(Context& c) {
    c.chart.WorkLon = c.wheel.OuterRingLon;
    c.chart.WorkCusps = c.wheel.WheelCusps;
    AssignHouses(c);
    c.chart.WheelHouseText = c.chart.WorkHouseText;
}

// Runs one wheel pass and records the drawing calls.
std::vector<Drawn> RunPass(Context& c) {
    std::vector<Drawn> drawn;
    BodyDrawers d;
    d.drawBody = [&](Context& cc) {
        const RingPlacement& e = cc.wheel;
        drawn.push_back({static_cast<int>(e.RingBody[static_cast<int>(e.LoopIndex)]),
                         static_cast<int>(e.CurrentHouse), static_cast<int>(e.CurrentSlot),
                         e.GlyphAngle, e.GlyphRadius});
    };
    ComputeHouseSizes(c);
    PlaceRingBodies(c, d);
    return drawn;
}

struct Expect {
    int body, house, slot;
    double angle, radius, bodyAngle;
};

struct WheelCase {
    const char* name;
    double asc;
    int chartStyle;
    std::vector<std::pair<int, double>> bodies; // chart point, longitude
    std::vector<std::pair<int, double>>
        cusps; // Midheaven-first index, cusp (over the equal houses)
    std::vector<std::pair<int, QString>> fields; // house fields of another chart
    std::vector<Expect> drawn;                   // in drawing order
    std::vector<int> notDrawn;
};

} // namespace

TEST(RingPlacement, EdgeCasesOfTheOuterRing) {
    const WheelCase cases[] = {
        // House 1 from 345 to 15. Sorted 350, 100, 5: the first and last share
        // house 1, so 5 moves to the front and the walk takes 100, then 350, then 5.
        {"house spanning 0 Aries",
         345,
         0,
         {{1, 350}, {2, 5}, {3, 100}},
         {},
         {},
         {{3, 4, 5, 292, 1292, 292}, {1, 1, 1, 184, 1184, 186}, {2, 1, 4, 196, 1196, 198}},
         {}},
        // Offsets 26, 27, 28 of 30 all give slot 6; the pull-back keeps room.
        {"three in slot 6",
         0,
         0,
         {{1, 56}, {2, 57}, {3, 58}},
         {},
         {},
         {{1, 2, 4, 225, 1225, 228}, {2, 2, 5, 229, 1229, 232}, {3, 2, 6, 233, 1233, 236}},
         {}},
        {"three in slot 0",
         0,
         0,
         {{1, 31}, {2, 32}, {3, 33}},
         {},
         {},
         {{1, 2, 0, 209, 1209, 211}, {2, 2, 1, 213, 1213, 216}, {3, 2, 2, 217, 1217, 220}},
         {}},
        // Eight in house 6 (start 335): the eighth is slot 7 at 363 - 360 = 3,
        // in the cell of house 7's slot 0, so body 9 of house 7 walks to slot 1.
        {"eight in house 6",
         0,
         0,
         {{1, 151}, {2, 155}, {3, 159}, {4, 163}, {5, 167}, {6, 171}, {7, 175}, {8, 179}, {9, 181}},
         {},
         {},
         {{1, 6, 0, 335, 1335, 333},
          {2, 6, 1, 339, 1339, 337},
          {3, 6, 2, 343, 1343, 341},
          {4, 6, 3, 347, 1347, 345},
          {5, 6, 4, 351, 1351, 349},
          {6, 6, 5, 355, 1355, 353},
          {7, 6, 6, 359, 1359, 357},
          {8, 6, 7, 3, 1003, 3},
          {9, 7, 1, 8, 1008, 8}},
         {}},
        {"eight in house 6 with the South Node",
         0,
         0,
         {{1, 151}, {2, 155}, {3, 159}, {12, 163}, {4, 167}, {5, 171}, {6, 175}, {7, 179}},
         {},
         {},
         {{1, 6, 0, 335, 1335, 333},
          {2, 6, 1, 339, 1339, 337},
          {3, 6, 2, 343, 1343, 341},
          {4, 6, 3, 347, 1347, 345},
          {5, 6, 4, 351, 1351, 349},
          {6, 6, 5, 355, 1355, 353},
          {7, 6, 6, 359, 1359, 357}},
         {12}},
        {"eight in house 6 with point 13",
         0,
         0,
         {{1, 151}, {2, 155}, {3, 159}, {13, 163}, {4, 167}, {5, 171}, {6, 175}, {7, 179}},
         {},
         {},
         {{1, 6, 0, 335, 1335, 333},
          {2, 6, 1, 339, 1339, 337},
          {3, 6, 2, 343, 1343, 341},
          {4, 6, 3, 347, 1347, 345},
          {5, 6, 4, 351, 1351, 349},
          {6, 6, 5, 355, 1355, 353},
          {7, 6, 6, 359, 1359, 357}},
         {13}},
        {"Ascendant on its cusp",
         123.4,
         0,
         {{14, 123.4}},
         {},
         {},
         {{14, 1, 0, 180, 1180, 182}},
         {}},
        // 1/100000 below the cusps of houses 2 and 1 (the latter 0 Aries).
        {"a hair below a cusp",
         0,
         0,
         {{1, 30 - 1e-5}, {2, 360 - 1e-5}},
         {},
         {},
         {{1, 2, 0, 209, 1209, 211}, {2, 1, 0, 180, 1180, 182}},
         {}},
        // Sorted by exchange, 100, 100, 130 becomes 130, then body 2, then body
        // 1: the walk meets body 1 first.
        {"equal longitudes",
         0,
         0,
         {{1, 100}, {2, 100}, {3, 130}},
         {},
         {},
         {{1, 4, 2, 280, 1280, 281}, {2, 4, 3, 284, 1284, 284}, {3, 5, 2, 312, 1312, 312}},
         {}},
        // True cusps, Descendant at 180: body 1 at 190 from it stays (no +2
        // between 180 and 270); body 2, 1 degree after it, goes 4 after it.
        {"true cusps: pushed 4 degrees",
         0,
         1,
         {{1, 10}, {2, 11}},
         {},
         {},
         {{1, 1, 2, 190, 1190, 192}, {2, 1, 3, 194, 1194, 196}},
         {}},
        // Body 1 at 118: limit 120 - 4 = 116, then +2. Body 2 is pushed to 122,
        // and being first in house 11 with offset 0.5, to 123.5 (radius at 124).
        {"true cusps: first in a house near the top",
         0,
         1,
         {{1, 298}, {2, 300.5}},
         {},
         {},
         {{1, 10, 6, 118, 1118, 116}, {2, 11, 0, 123.5, 1124, 121.5}},
         {}},
        // House 7 from 180 to 190: limit 10 - 12 = 358 gives 0, then +2; the
        // others are pushed 4 apart.
        {"true cusps: short house after the Descendant",
         0,
         1,
         {{1, 181}, {2, 183}, {3, 185}},
         {{11, 190}},
         {},
         {{1, 7, 0, 2, 1002, 2}, {2, 7, 2, 6, 1006, 6}, {3, 7, 3, 10, 1010, 10}},
         {}},
        // House 6 of 0.1 degree: body 1 (house 5) ends at 357.9; body 2, 0.5
        // past the Descendant, lies 357.4 back and is pushed to 1.9.
        {"true cusps: push across the Descendant",
         0,
         1,
         {{1, 177}, {2, 180.5}},
         {{9, 179.9}},
         {},
         {{1, 5, 6, 357.9, 1358, 355.9}, {2, 7, 0, 1.9, 1002, 1.9}},
         {}},
        // A house field that does not match the cusps (100 is in house 4, the
        // field says house 2): the slot stays inside house 2.
        {"house field of another chart",
         0,
         0,
         {{1, 100}},
         {},
         {{1, " 2ND HOUSE"}},
         {{1, 2, 6, 233, 1233, 236}},
         {}},
        // A body without a house field (not computed) is not placed.
        {"no house field",
         0,
         0,
         {{1, 100}, {2, 50}},
         {},
         {{2, "          "}},
         {{1, 4, 2, 280, 1280, 281}},
         {2}},
    };
    for (const WheelCase& k : cases) {
        SCOPED_TRACE(k.name);
        Context c = WheelContext();
        SetEqualCusps(c, k.asc);
        for (auto [i, v] : k.cusps)
            c.wheel.WheelCusps[i] = v;
        c.wheel.ChartStyle = k.chartStyle;
        for (auto [b, lon] : k.bodies)
            c.wheel.OuterRingLon[b] = lon;
        AssignOuterHouses(c);
        for (auto [b, field] : k.fields)
            c.chart.WheelHouseText.replace(10 * b - 10, 10, field);
        for (int b : k.notDrawn)
            c.wheel.BodyAngle[b] = 77.5; // from an earlier drawing

        const std::vector<Drawn> drawn = RunPass(c);

        ASSERT_EQ(drawn.size(), k.drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            const Expect& x = k.drawn[i];
            EXPECT_EQ(drawn[i].body, x.body);
            EXPECT_EQ(drawn[i].house, x.house);
            EXPECT_EQ(drawn[i].slot, x.slot);
            EXPECT_NEAR(drawn[i].angle, x.angle, 1e-9);
            EXPECT_EQ(drawn[i].radius, x.radius);
            EXPECT_NEAR(c.wheel.BodyAngle[x.body], x.bodyAngle, 1e-9);
            EXPECT_EQ(c.wheel.BodyPlaced[x.body], 1);
        }
        for (int b : k.notDrawn) {
            EXPECT_EQ(c.wheel.BodyPlaced[b], 0) << "body " << b;
            EXPECT_EQ(c.wheel.BodyAngle[b], 77.5) << "body " << b;
        }
    }
}

TEST(RingPlacement, HouseSizes) {
    RingPlacement e;
    CuspArray dial{};
    for (int k = 1; k <= 12; ++k)
        dial[k] = 7.5 * (k - 1);
    ComputeHouseSizes(e, dial);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(e.HouseCusp[k], dial[k]);
        EXPECT_EQ(e.HouseSize[k], 7.5) << k;
    }

    // Unequal cusps with the 12th house across 0 Aries.
    const CuspArray wheel{0, 280, 300, 335, 5, 40, 70, 100, 120, 155, 185, 220, 250, 0};
    const double sizes[13] = {0, 20, 35, 30, 35, 30, 30, 20, 35, 30, 35, 30, 30};
    ComputeHouseSizes(e, wheel);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(e.HouseSize[k], sizes[k]) << k;
}

TEST(RingPlacement, HouseFieldsAndCuspIndexes) {
    const QString text =
        QStringLiteral(" 1ST HOUSE10TH HOUSE12TH HOUSE          ---- -----13TH HOUSE 9TH");
    const int expected[] = {1, 10, 12, 0, 0, 0, 9, 0};
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(HouseNumberOf(text, b), expected[b - 1]) << b;

    const int cusp[13] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};
    const int next[13] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(CuspIndexOfHouse(h), cusp[h]) << h;
        EXPECT_EQ(NextCuspIndexOfHouse(h), next[h]) << h;
    }
}

TEST(RingPlacement, DisplayAngleNudges) {
    struct Row {
        double a;
        double outer, inner;
    } rows[] = {
        {0, 0, 0},       {44.9, 0, 0},    {45, -1, -1},  {95, -1, -1},   {95.5, -2, -1},
        {130, -2, -1},   {130.5, -1, -1}, {135, -1, -1}, {135.5, -1, 0}, {150, -1, 0},
        {150.5, 0, 0},   {179.9, 0, 0},   {180, 2, 0},   {184.9, 2, 0},  {185, 2, 3},
        {210, 2, 3},     {210.5, 3, 3},   {240, 3, 3},   {240.5, 2, 3},  {270, 2, 3},
        {270.5, 1, 0},   {280, 1, 0},     {280.5, 0, 0}, {329.9, 0, 0},  {330, -2, -2},
        {359.9, -2, -2}, {360, -2, -2},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DisplayAngleNudge(AngleNudge::OuterRing, r.a), r.outer) << r.a;
        EXPECT_EQ(DisplayAngleNudge(AngleNudge::InnerRing, r.a), r.inner) << r.a;
        EXPECT_EQ(DisplayAngleNudge(AngleNudge::None, r.a), 0) << r.a;
    }
}

// The dial's passes: twelve sectors of 7.5 degrees as houses, their numbers
// from the sector fields (index 1 "10TH" .. index 12 " 9TH"), 9 slots 3
// degrees apart on the natal ring and 5 slots 5.3 apart on the inner ring.
namespace {

struct DialEntry {
    double pos;
    int sector; // the sector's number (the house number of its field)
};

struct DialCase {
    const char* name;
    bool inner;
    std::vector<DialEntry> entries; // list entries 1..n
    std::vector<Expect> drawn;      // bodyAngle unused
    int hidden;
};

QString SectorField(int number) {
    static const char* labels[] = {"",     " 1ST", " 2ND", " 3RD", " 4TH", " 5TH", " 6TH",
                                   " 7TH", " 8TH", " 9TH", "10TH", "11TH", "12TH"};
    return QString::fromLatin1(labels[number]) + QStringLiteral(" HOUSE");
}

struct DialRun {
    std::vector<Drawn> drawn;
    int hidden = 0;
};

DialRun RunDialPass(const Context& c, RingPlacement& e, const std::vector<DialEntry>& entries,
                    bool inner) {
    CuspArray cusps{};
    for (int k = 1; k <= 12; ++k)
        cusps[k] = 7.5 * (k - 1);
    std::vector<double> pos(entries.size() + 1, 0.0);
    QString fields;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pos[i + 1] = entries[i].pos;
        fields += SectorField(entries[i].sector);
    }
    const ShellState& s = c.shell;
    if (inner)
        SetRingSlots(e, kDialInnerSlots, s.InnerSlotStartAngles, s.InnerSlotRadii);
    else
        SetRingSlots(e, kDialOuterSlots, s.OuterSlotStartAngles, s.OuterSlotRadii);
    ComputeHouseSizes(e, cusps);
    DialRun run;
    run.hidden = LoadRingEntries(e, pos, static_cast<int>(entries.size()), fields);
    CountHouseOccupants(e);
    RingPassOptions o;
    o.radiusByDegree = inner ? nullptr : &c.wheel.RadiusByDegree;
    run.hidden += PlaceLoadedRing(e, o, [&] {
        run.drawn.push_back({static_cast<int>(e.RingBody[static_cast<int>(e.LoopIndex)]),
                             static_cast<int>(e.CurrentHouse), static_cast<int>(e.CurrentSlot),
                             e.GlyphAngle, e.GlyphRadius});
    });
    return run;
}

} // namespace

TEST(RingPlacement, EdgeCasesOfTheDial) {
    std::vector<DialEntry> tenInOne{{55, 5}, {56, 5}};
    for (double p : {22.6, 23.3, 24.0, 24.7, 25.4, 26.1, 26.8, 27.5, 28.2, 28.9})
        tenInOne.push_back({p, 1}); // entries 3..12
    const DialCase cases[] = {
        {"position 0", false, {{0, 10}}, {{1, 10, 0, 95, 1095, 0}}, 0},
        {"a hair below 7.5", false, {{7.5 - 1e-5, 11}}, {{1, 11, 0, 124, 1124, 0}}, 0},
        {"7.5", false, {{7.5, 11}}, {{1, 11, 0, 124, 1124, 0}}, 0},
        // Offset 7.4: 9 x 7.4 / 7.5 = 8.88, slot 8 at 65 + 24.
        {"89.9", false, {{89.9, 9}}, {{1, 9, 8, 89, 1089, 0}}, 0},
        {"3.75", false, {{3.75, 10}}, {{1, 10, 4, 107, 1107, 0}}, 0},
        {"ten in one sector with entry 12",
         false,
         tenInOne,
         {{3, 1, 0, 180, 1180, 0},
          {4, 1, 1, 183, 1183, 0},
          {5, 1, 2, 186, 1186, 0},
          {6, 1, 3, 189, 1189, 0},
          {7, 1, 4, 192, 1192, 0},
          {8, 1, 5, 195, 1195, 0},
          {9, 1, 6, 198, 1198, 0},
          {10, 1, 7, 201, 1201, 0},
          {11, 1, 8, 204, 1204, 0},
          {1, 5, 3, 313, 1313, 0},
          {2, 5, 4, 316, 1316, 0}},
         1},
        // Sorted 5, 3, 1 and walked from the end, without rotation.
        {"all in one sector",
         false,
         {{5, 10}, {1, 10}, {3, 10}},
         {{2, 10, 1, 98, 1098, 0}, {3, 10, 3, 104, 1104, 0}, {1, 10, 6, 113, 1113, 0}},
         0},
        // Inner ring: 5 x 3.75 / 7.5 = 2.5, slot 2 at 96 + 10.6, the sector's radius.
        {"inner ring", true, {{3.75, 10}}, {{1, 10, 2, 106.6, 132, 0}}, 0},
    };
    const Context c = WheelContext();
    for (const DialCase& k : cases) {
        SCOPED_TRACE(k.name);
        RingPlacement e;
        const DialRun run = RunDialPass(c, e, k.entries, k.inner);
        EXPECT_EQ(run.hidden, k.hidden);
        ASSERT_EQ(run.drawn.size(), k.drawn.size());
        for (std::size_t i = 0; i < run.drawn.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(run.drawn[i].body, k.drawn[i].body);
            EXPECT_EQ(run.drawn[i].house, k.drawn[i].house);
            EXPECT_EQ(run.drawn[i].slot, k.drawn[i].slot);
            EXPECT_NEAR(run.drawn[i].angle, k.drawn[i].angle, 1e-9);
            EXPECT_EQ(run.drawn[i].radius, k.drawn[i].radius);
        }
        // The dial keeps no display angles.
        for (double a : e.BodyAngle)
            EXPECT_EQ(a, 0);
    }
}

// 110 list entries at the cusp of the sector numbered 12 (cells from 99 on):
// the walk has cells 99..200 for 102 entries; entries 12 and 13 give way and
// the six met last find no cell: all eight are not drawn, none past the cells.
TEST(RingPlacement, DialWalkStopsAtTheLastSlotCell) {
    const Context c = WheelContext();
    RingPlacement e;
    const std::vector<DialEntry> entries(110, DialEntry{15.0, 12});
    const DialRun run = RunDialPass(c, e, entries, false);
    EXPECT_EQ(run.hidden, 8);
    ASSERT_EQ(run.drawn.size(), 102u);
    EXPECT_EQ(run.drawn.front().body, 110);
    EXPECT_EQ(run.drawn.front().slot, 0);
    EXPECT_EQ(run.drawn.front().angle, 153);
    EXPECT_EQ(run.drawn.back().body, 7);
    EXPECT_EQ(run.drawn.back().slot, 101);
    EXPECT_EQ(run.drawn.back().angle, 96); // 153 + 303 - 360
    EXPECT_EQ(run.drawn.back().radius, 1096);
    for (int b : {1, 2, 3, 4, 5, 6, 12, 13})
        EXPECT_EQ(e.BodyPlaced[b], 0) << b;
    EXPECT_EQ(e.BodyPlaced[7], 1);
}

// The inner ring of the dual wheel goes into the outer chart's houses, 5 slots
// 5.3 degrees apart, at the house's inner radius, with the inner nudges; the
// working set is left holding the inner ring, and the next outer pass
// restores the outer chart's house fields.
TEST(RingPlacement, InnerRingOfTheDualWheel) {
    Context c = WheelContext();
    c.wheel.WheelKind = 2;
    c.wheel.WheelMode = 1;
    c.wheel.ChartStyle = 1; // no true cusps on the dual wheel
    c.wheel.OuterRingLon[1] = 10;
    c.wheel.OuterRingRetro = QStringLiteral("R               ");
    AssignOuterHouses(c);
    const QString outerHouses = c.chart.WheelHouseText;
    const double inner[] = {100, 200, 355, 50, 140, 310};
    for (int b = 1; b <= 6; ++b)
        c.chart.InnerRingLon[b] = inner[b - 1];
    c.chart.InnerRingRetro = QStringLiteral(" R              ");

    c.wheel.OuterRingPass = 1;
    std::vector<Drawn> outer = RunPass(c);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].angle, 188); // slot 2 of house 1, not the true-cusp 190
    EXPECT_EQ(c.chart.WorkRetro, c.wheel.OuterRingRetro);

    c.wheel.OuterRingPass = 0;
    std::vector<Drawn> drawn = RunPass(c);
    const Expect expected[] = {
        {4, 2, 3, 224.9, 130, 227.9}, {1, 4, 1, 278.3, 119, 278.3},  {5, 5, 3, 321.9, 120, 321.9},
        {2, 7, 3, 22.9, 126, 22.9},   {6, 11, 1, 131.3, 137, 130.3}, {3, 12, 4, 175.2, 139, 175.2},
    };
    ASSERT_EQ(drawn.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].body, expected[i].body);
        EXPECT_EQ(drawn[i].house, expected[i].house);
        EXPECT_EQ(drawn[i].slot, expected[i].slot);
        EXPECT_NEAR(drawn[i].angle, expected[i].angle, 1e-9);
        EXPECT_EQ(drawn[i].radius, expected[i].radius);
        EXPECT_NEAR(c.wheel.BodyAngle[expected[i].body], expected[i].bodyAngle, 1e-9);
    }
    EXPECT_EQ(c.wheel.SlotsPerHouse, 5);
    EXPECT_EQ(c.wheel.RingSlotRadii, c.shell.InnerSlotRadii);
    EXPECT_EQ(c.chart.WorkRetro, c.chart.InnerRingRetro);
    for (int b = 1; b <= 16; ++b) {
        if (b <= 6)
            EXPECT_EQ(c.chart.WorkLon[b], inner[b - 1]) << b;
        else
            EXPECT_TRUE(std::isnan(c.chart.WorkLon[b])) << b;
    }
    EXPECT_EQ(c.chart.WorkCusps, c.wheel.WheelCusps);
    EXPECT_EQ(HouseNumberOf(c.chart.WorkHouseText, 3), 12);
    EXPECT_EQ(c.wheel.BodyPlaced[7], 0);

    c.wheel.OuterRingPass = 1;
    RunPass(c);
    EXPECT_EQ(c.chart.WorkHouseText, outerHouses);
}

// What the drawing routine finds set at each call, and the printer routine
// while PrintingWheel is 1.
TEST(RingPlacement, DrawingCallsSeeTheEntryCells) {
    Context c = WheelContext();
    c.wheel.OuterRingLon[2] = 45;
    c.wheel.OuterRingLon[16] = 200;
    c.wheel.OuterRingRetro = QStringLiteral(" R              ");
    AssignOuterHouses(c);
    ComputeHouseSizes(c);

    std::vector<std::pair<int, double>> screen, printer;
    auto record = [](std::vector<std::pair<int, double>>& to) {
        return [&to](Context& cc) {
            const RingPlacement& e = cc.wheel;
            const int i = static_cast<int>(e.LoopIndex);
            EXPECT_EQ(e.SlotsPerHouse, 7);
            EXPECT_EQ(e.RingSlotRadii, cc.shell.OuterSlotRadii);
            EXPECT_EQ(cc.chart.WorkRetro, cc.wheel.OuterRingRetro);
            to.push_back({static_cast<int>(e.RingBody[i]), e.RingLon[i]});
        };
    };
    BodyDrawers d{record(screen), record(printer)};
    PlaceRingBodies(c, d);
    EXPECT_EQ(screen, (std::vector<std::pair<int, double>>{{2, 45}, {16, 200}}));
    EXPECT_TRUE(printer.empty());

    screen.clear();
    c.wheel.PrintingWheel = 1;
    PlaceRingBodies(c, d);
    EXPECT_TRUE(screen.empty());
    EXPECT_EQ(printer, (std::vector<std::pair<int, double>>{{2, 45}, {16, 200}}));
}

// Random charts: every body with a house is drawn once unless it is body 12
// or 13 in a house of more than seven; each takes its own slot cell, its
// angle lies below 360 and its radius is the table's at the rounded angle.
TEST(RingPlacement, RandomChartsKeepTheRules) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> deg(0, 360);
    for (int chart = 0; chart < 400; ++chart) {
        Context c = WheelContext();
        c.wheel.ChartStyle = chart % 2;
        // Cusps in order around the circle, houses of 5 to 55 degrees.
        double cusp = deg(rng);
        std::vector<double> size(12);
        double total = 0;
        for (double& s : size)
            total += (s = 5 + std::uniform_real_distribution<double>(0, 50)(rng));
        for (int h = 1; h <= 12; ++h) {
            c.wheel.WheelCusps[CuspIndexOfHouse(h)] = NormalizeDegrees(cusp);
            cusp += size[h - 1] * 360 / total;
        }
        // Clustered longitudes, so that houses overflow now and then.
        const double centre = deg(rng);
        std::normal_distribution<double> spread(0, 10 + chart % 50);
        for (int b = 1; b <= 16; ++b)
            c.wheel.OuterRingLon[b] = NormalizeDegrees(centre + spread(rng));
        AssignOuterHouses(c);

        int perHouse[13] = {};
        for (int b = 1; b <= 16; ++b)
            ++perHouse[HouseNumberOf(c.chart.WheelHouseText, b)];
        int expectedDrawn = 0;
        for (int b = 1; b <= 16; ++b) {
            const bool givesWay =
                (b == 12 || b == 13) && perHouse[HouseNumberOf(c.chart.WheelHouseText, b)] > 7;
            expectedDrawn += givesWay ? 0 : 1;
        }

        const std::vector<Drawn> drawn = RunPass(c);
        ASSERT_EQ(static_cast<int>(drawn.size()), expectedDrawn) << chart;
        int taken = 0;
        for (int cell : c.wheel.SlotTaken)
            taken += cell;
        EXPECT_EQ(taken, expectedDrawn) << chart;
        std::vector<int> seen(17, 0);
        for (const Drawn& d : drawn) {
            EXPECT_EQ(++seen[d.body], 1) << chart;
            EXPECT_GE(d.angle, 0) << chart;
            EXPECT_LT(d.angle, 360) << chart;
            EXPECT_EQ(d.radius, 1000 + std::nearbyint(d.angle)) << chart;
        }
    }
}

TEST(RingPlacement, ANonFiniteDescendantPlacesNoGlyphInTheTrueCuspLayout) {
    const double kInf = std::numeric_limits<double>::infinity();
    for (double descendant : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(descendant);
        Context c = WheelContext();
        c.wheel.ChartStyle = 1;
        for (auto [b, lon] : {std::pair{1, 10.0}, {2, 100.0}, {3, 200.0}, {4, 300.0}})
            c.wheel.OuterRingLon[b] = lon;
        AssignOuterHouses(c);
        c.wheel.BodyAngle.assign(c.wheel.BodyAngle.size(), 77.5); // from an earlier drawing
        c.wheel.WheelCusps[10] = descendant;

        EXPECT_TRUE(RunPass(c).empty());
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(c.wheel.BodyPlaced[b], 0) << "body " << b;
            EXPECT_EQ(c.wheel.BodyAngle[b], 77.5) << "body " << b;
        }
        for (int cell : c.wheel.SlotTaken)
            EXPECT_EQ(cell, 0);

        // The slot layout does not use the Descendant: the same chart is drawn.
        c.wheel.ChartStyle = 0;
        EXPECT_EQ(RunPass(c).size(), 4u);
    }
}
