// The dial's sector assignment and ring placement: sectors of 7.5 dial
// degrees numbered like houses, 9 slots 3 degrees apart on the natal ring and
// 5 slots 5.3 degrees apart on the inner ring through the shared slot tables,
// the crowding rule, the bound on drawn entries and the caption's count.

#include "chart/sharedtables.h"
#include "dial90/dialplacement.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace zen;
using namespace zen::test;

namespace {

struct Placed {
    int entry;
    int sector, slot;
    double angle, radius;
    QChar retro;
    bool printed;
};

// A context with the start-up tables, a radius table that tells its angles
// apart (radius 200 + whole degree mod 10) and the dial's sector cusps.
struct DialPlace : ::testing::Test {
    TempApp t;
    std::vector<Placed> placed;
    QStringList captions;
    DialBodyDrawers drawers;

    void SetUp() override {
        BuildSharedTables(t.c);
        t.c.CaptionPrefix = "Zenolith (Tropical zodiac) - ";
        t.c.wheel.RadiusByDegree.assign(361, 0);
        for (int a = 0; a <= 360; ++a)
            t.c.wheel.RadiusByDegree[a] = 200 + a % 10;
        auto record = [this](bool printed) {
            return [this, printed](Context& c) {
                const RingPlacement& e = c.dial.DialRing;
                const int idx = static_cast<int>(e.LoopIndex);
                const int entry = static_cast<int>(e.RingBody[idx]);
                placed.push_back({entry, static_cast<int>(e.CurrentHouse),
                                  static_cast<int>(e.CurrentSlot), e.GlyphAngle, e.GlyphRadius,
                                  c.dial.DialRetro.at(entry - 1), printed});
            };
        };
        drawers.drawBody = record(false);
        drawers.printBody = record(true);
        drawers.setCaption = [this](Context&, const QString& caption) { captions << caption; };
    }

    // Sets up a dial of the natal dial positions `outer` (and, when given,
    // the inner ring's) as the show routines and the window's load leave it.
    void Dial(const std::vector<double>& outer, const std::vector<double>& inner = {}) {
        DialState& d = t.c.dial;
        const int n = static_cast<int>(outer.size());
        d.DialEntryCount = n;
        d.DialWorkLon.assign(1, 0.0);
        d.DialWorkLon.insert(d.DialWorkLon.end(), outer.begin(), outer.end());
        SetDialSectors(t.c);
        AssignDialSectors(t.c);
        d.DialNatalSectors = d.DialWorkHouseText;
        d.DialOuterPos = d.DialWorkLon;
        d.DialCusps = d.DialWorkCusps;
        d.DialOuterRetro = QString(n, u'o');
        d.DialInnerPos.assign(1, 0.0);
        d.DialInnerPos.insert(d.DialInnerPos.end(), inner.begin(), inner.end());
        d.DialInnerPos.resize(n + 1, 0.0);
        d.DialInnerRetro = QString(n, u'i');
        d.DialHasInnerRing = inner.empty() ? 0 : 1;
        d.DialOuterPass = 1;
        d.DialMode = inner.empty() ? 1 : 2;
    }

    // The drawing's passes: the natal ring, then the inner ring when there is one.
    void Draw() {
        DialState& d = t.c.dial;
        ComputeDialHouseSizes(t.c);
        d.DialOuterPass = 1;
        PlaceDialRingBodies(t.c, drawers);
        if (d.DialHasInnerRing != 0) {
            d.DialOuterPass = 0;
            PlaceDialRingBodies(t.c, drawers);
        }
    }

    const Placed* Find(int entry) const {
        for (const Placed& p : placed)
            if (p.entry == entry)
                return &p;
        return nullptr;
    }
};

} // namespace

TEST_F(DialPlace, SectorOfEachPosition) {
    const struct {
        double pos;
        const char* field;
    } cases[] = {
        {0, "10TH HOUSE"},          {7.5 - 1e-5, "11TH HOUSE"}, // less than 1/36000 below the cusp
        {7.5 - 1e-4, "10TH HOUSE"}, {7.5, "11TH HOUSE"},          {15, "12TH HOUSE"},
        {22.4, "12TH HOUSE"},       {22.5, " 1ST HOUSE"},         {45, " 4TH HOUSE"},
        {82.4999, " 8TH HOUSE"},    {82.5, " 9TH HOUSE"},         {89.9, " 9TH HOUSE"},
        {90 - 1e-9, " 9TH HOUSE"},  {kNotComputed, "     HOUSE"}, // no sector: not placed
    };
    DialState& d = t.c.dial;
    d.DialEntryCount = static_cast<int>(std::size(cases));
    d.DialWorkLon.assign(1, 0.0);
    for (const auto& k : cases)
        d.DialWorkLon.push_back(k.pos);
    SetDialSectors(t.c);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(d.DialWorkCusps[k], 7.5 * (k - 1));
    AssignDialSectors(t.c);
    ASSERT_EQ(d.DialWorkHouseText.size(), 10 * d.DialEntryCount);
    for (int i = 1; i <= d.DialEntryCount; ++i)
        EXPECT_EQ(d.DialWorkHouseText.mid(10 * i - 10, 10), cases[i - 1].field) << cases[i - 1].pos;
}

TEST_F(DialPlace, SectorSizesAreAllSevenAndAHalf) {
    Dial({1});
    ComputeDialHouseSizes(t.c);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(t.c.dial.DialRing.HouseCusp[k], 7.5 * (k - 1));
        EXPECT_EQ(t.c.dial.DialRing.HouseSize[k], 7.5);
    }
}

TEST_F(DialPlace, LoneEntriesTakeTheSlotOfTheirOffset) {
    const struct {
        double pos;
        int sector, slot;
        double angle;
    } cases[] = {
        {89.9, 9, 8, 65 + 24},                            // offset 7.4: slot Fix(9 x 7.4 / 7.5) = 8
        {3.75, 10, 4, 95 + 12},                           // offset 3.75: slot Fix(4.5) = 4
        {0, 10, 0, 95},         {7.5 - 1e-5, 11, 0, 124}, // a hair below the cusp: offset 0
        {22.5, 1, 0, 180},      {45.9, 4, 1, 272 + 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pos);
        placed.clear();
        Dial({k.pos});
        Draw();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].sector, k.sector);
        EXPECT_EQ(placed[0].slot, k.slot);
        EXPECT_NEAR(placed[0].angle, k.angle, 1e-9);
        // The natal ring's radius comes from the radius table at the angle.
        EXPECT_EQ(placed[0].radius, 200 + static_cast<int>(std::nearbyint(k.angle)) % 10);
        EXPECT_EQ(placed[0].retro, u'o');
        EXPECT_FALSE(placed[0].printed);
    }
}

TEST_F(DialPlace, TenEntriesInOneSectorLeaveOutEntryTwelve) {
    // Entries 3..12 in the sector numbered 11 (7.5 .. 15), the others elsewhere.
    std::vector<double> pos{30, 40};
    for (int i = 0; i < 10; ++i)
        pos.push_back(8 + 0.5 * i);
    pos.push_back(50);
    pos.push_back(60);
    Dial(pos);
    Draw();
    EXPECT_EQ(Find(12), nullptr);
    std::vector<int> taken;
    for (const Placed& p : placed)
        if (p.sector == 11)
            taken.push_back(p.slot);
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Zenolith (Tropical zodiac) - Planets not displayed = 1");
    EXPECT_EQ(t.c.dial.DialCaption, captions[0]);
    EXPECT_EQ(t.c.dial.DialHiddenCount, 1);
}

TEST_F(DialPlace, EveryEntryInOneSectorIsWalkedInRisingPosition) {
    // 27 entries from 82.5 up: nine slots; entries 12 and 13 give way and
    // the walk runs on into the cells after the last sector's.
    std::vector<double> pos;
    for (int i = 0; i < 27; ++i)
        pos.push_back(82.5 + 0.25 * i);
    Dial(pos);
    Draw();
    ASSERT_EQ(placed.size(), 25u);
    for (std::size_t k = 1; k < placed.size(); ++k) {
        EXPECT_LT(placed[k - 1].entry, placed[k].entry); // rising position, no rotation
        EXPECT_EQ(placed[k].slot, placed[k - 1].slot + 1);
    }
    EXPECT_EQ(placed.front().slot, 0);
    EXPECT_NEAR(placed.back().angle, 65 + 24 * 3.0, 1e-9); // slot 24
    EXPECT_EQ(Find(12), nullptr);
    EXPECT_EQ(Find(13), nullptr);
    EXPECT_EQ(captions.back(), "Zenolith (Tropical zodiac) - Planets not displayed = 2");
}

TEST_F(DialPlace, ListsBeyondNinetyFourEntriesAreBounded) {
    // 100 entries in the sector numbered 12, whose slot cells come last:
    // the worst case for the slot walk.
    std::vector<double> pos;
    for (int i = 0; i < 100; ++i)
        pos.push_back(15 + 0.07 * i);
    Dial(pos, pos);
    Draw();
    // Each ring: entries 95..100 are not drawn, 12 and 13 give way.
    int outer = 0, inner = 0;
    for (const Placed& p : placed) {
        EXPECT_LE(p.entry, kDialDrawnEntries);
        ++(p.retro == u'o' ? outer : inner);
    }
    EXPECT_EQ(outer, 92);
    EXPECT_EQ(inner, 92);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Zenolith (Tropical zodiac) - Planets not displayed = 8");
    EXPECT_EQ(captions[1], "Zenolith (Tropical zodiac) - Planets not displayed = 16");
}

TEST_F(DialPlace, NatalDialCountsOneRingAndTheDualDialBoth) {
    std::vector<double> pos(27);
    for (int i = 0; i < 27; ++i)
        pos[i] = 8 + 0.2 * i; // all in the sector numbered 11
    std::vector<double> inner(27);
    for (int i = 0; i < 27; ++i)
        inner[i] = 3.3 * i;
    inner[11] = kNotComputed; // entry 12 of the inner ring was not computed

    Dial(pos);
    Draw();
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_TRUE(captions[0].endsWith("Planets not displayed = 2"));

    captions.clear();
    placed.clear();
    Dial(pos, inner);
    Draw();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_TRUE(captions[0].endsWith("Planets not displayed = 2"));
    EXPECT_TRUE(captions[1].endsWith("Planets not displayed = 3"));
    // A second drawing starts the count again with the natal ring.
    captions.clear();
    Draw();
    EXPECT_TRUE(captions[1].endsWith("Planets not displayed = 3"));
}

TEST_F(DialPlace, InnerRingTakesItsOwnSectorsSlotsAndRadii) {
    // Natal ring at 40; inner ring entry 1 at 3.75 (sector 10, offset 3.75:
    // slot Fix(5 x 3.75 / 7.5) = 2), entry 2 at 89.9 (sector 9, slot 4).
    Dial({40, 41}, {3.75, 89.9});
    Draw();
    ASSERT_EQ(placed.size(), 4u);
    const Placed& a = placed[2];
    const Placed& b = placed[3];
    EXPECT_EQ(a.retro, u'i');
    const Placed& first = a.entry == 1 ? a : b;
    const Placed& second = a.entry == 1 ? b : a;
    EXPECT_EQ(first.sector, 10);
    EXPECT_EQ(first.slot, 2);
    EXPECT_NEAR(first.angle, t.c.shell.InnerSlotStartAngles[10] + 2 * 5.3, 1e-9);
    EXPECT_EQ(first.radius, t.c.shell.InnerSlotRadii[10]);
    EXPECT_EQ(second.sector, 9);
    EXPECT_EQ(second.slot, 4);
    EXPECT_NEAR(second.angle, t.c.shell.InnerSlotStartAngles[9] + 4 * 5.3, 1e-9);
    EXPECT_EQ(second.radius, t.c.shell.InnerSlotRadii[9]);
    // The inner pass leaves its sector fields, positions and cusps in the
    // dial's working set; the natal sectors are untouched.
    EXPECT_EQ(t.c.dial.DialWorkHouseText, "10TH HOUSE 9TH HOUSE");
    EXPECT_EQ(t.c.dial.DialWorkLon[1], 3.75);
    EXPECT_EQ(t.c.dial.DialNatalSectors, " 3RD HOUSE 3RD HOUSE");
    // The natal pass of the next drawing takes the natal flags again.
    placed.clear();
    Draw();
    EXPECT_EQ(placed[0].retro, u'o');
}

TEST_F(DialPlace, PrintingDialChoosesThePrinterRoutine) {
    Dial({10});
    t.c.dial.PrintingDial = 1;
    Draw();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0].printed);
}

TEST_F(DialPlace, CellsSmallerThanTheListAreNeverPassed) {
    // The list grew after the last computation: only the held entries draw.
    Dial({10, 20, 30});
    t.c.dial.DialOuterPos.resize(3); // holds entries 1 and 2
    Draw();
    EXPECT_EQ(placed.size(), 2u);
    EXPECT_TRUE(captions.back().endsWith("Planets not displayed = 1"));
    // A dial that was never computed draws nothing.
    DialState fresh;
    t.c.dial = fresh;
    placed.clear();
    captions.clear();
    Draw();
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(captions.back().endsWith("Planets not displayed = 0"));
}
