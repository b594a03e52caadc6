// The aspect rule, the orb-file reader and FindTransitAspect.

#include "aspect_fixture.h"
#include "chart/aspects.h"
#include "shell/editors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cfloat>
#include <span>

namespace zen {
namespace {

using aspecttest::AspectApp;

enum class Order { Natal, TransitLine, Find };

std::span<const int> OrderOf(Order o) {
    switch (o) {
    case Order::Natal: return kNatalAspectOrder;
    case Order::TransitLine: return kTransitLineOrder;
    default: return kTransitFindOrder;
    }
}

// Orbs of the cases unless a row changes them: element k = orb of code k + 1.
OrbArray BaseOrbs() {
    OrbArray o{};
    const float v[] = {8, 6, 8, 8, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1};
    for (int k = 1; k <= 16; ++k)
        o[k] = v[k - 1];
    return o;
}

struct RuleCase {
    const char* what;
    double separation;                       // |lon1 - lon2|
    std::vector<std::pair<int, float>> orbs; // {code, orb} replacing the base orbs
    Order order;
    int code;
    double distance;
};

const RuleCase kRuleCases[] = {
    {"359 and 1 fold to 2: conjunction", 358, {{2, 2}}, Order::Find, 2, 2},
    {"359 and 1 with conjunction orb 1.9", 358, {{2, 1.9f}}, Order::Find, 1, 2},
    {"300 folds to 60", 300, {}, Order::Find, 3, 0},
    {"180 stays 180: opposition with orb 0", 180, {{6, 0}}, Order::Natal, 6, 0},
    {"0: conjunction with orb 0", 0, {{2, 0}}, Order::Natal, 2, 0},
    {"sextile at A - r", 54, {}, Order::Natal, 3, -6},
    {"sextile at A + r", 66, {}, Order::Natal, 3, 6},
    {"sextile just beyond A + r", 66.001, {}, Order::Natal, 1, 66.001},
    {"square at A + r", 98, {}, Order::TransitLine, 4, 8},
    {"quincunx at A - r", 147, {}, Order::Find, 11, -3},
    {"sesquisquare at A + r", 137, {}, Order::Find, 10, 2},
    {"semi-square inside", 44, {}, Order::Find, 9, -1},
    {"semi-sextile inside", 31.5, {}, Order::Find, 8, 1.5},
    {"trine", 123, {}, Order::Find, 5, 3},
    {"opposition has no upper bound", 181, {}, Order::Find, 6, -1},
    {"semi-quintile", 36.5, {}, Order::Natal, 12, 0.5},
    {"nonagen", 39, {}, Order::Natal, 13, -1},
    {"quintile", 74, {}, Order::Natal, 14, 2},
    {"trecile", 107.5, {}, Order::Natal, 15, -0.5},
    {"bi-quintile", 142, {}, Order::Natal, 16, -2},
    {"codes 12 to 17 are not tested by FindTransitAspect", 144, {}, Order::Find, 1, 144},
    // Single precision: s and both bounds as 32-bit floats.
    {"single: just above A + r holds", 62.0000001, {{3, 2}}, Order::Natal, 3, 2.0000001},
    {"single: just below A - r holds", 53.9999999, {}, Order::Natal, 3, -6.0000001},
    {"single: opposition just below 180 - r", 171.9999999, {}, Order::Natal, 6, -8.0000001},
    {"single: conjunction just above r", 2.0000001, {{2, 2}}, Order::Natal, 2, 2.0000001},
    {"single: bound 60 + 0.1f holds s = 60.1", 60.1, {{3, 0.1f}}, Order::Natal, 3, 0.1},
    // The septile is compared in double precision.
    {"septile at A - 1", 50.42857143, {}, Order::Natal, 17, -1},
    {"septile at A + 1", 52.42857143, {}, Order::Natal, 17, 1},
    {"septile exact", kSeptileAngle, {}, Order::TransitLine, 17, 0},
    {"septile: double, just above A + 1 fails", 52.4285715, {}, Order::Natal, 1, 52.4285715},
    // Overlapping windows: the last kind in the order wins.
    {"sextile 10, septile 2, s 52: septile later",
     52,
     {{3, 10}, {17, 2}},
     Order::TransitLine,
     17,
     52 - kSeptileAngle},
    {"sextile 10, septile 2, s 52: natal order",
     52,
     {{3, 10}, {17, 2}},
     Order::Natal,
     17,
     52 - kSeptileAngle},
    {"sextile 10, septile 2, s 52: find order", 52, {{3, 10}, {17, 2}}, Order::Find, 3, -8},
    {"conjunction 40 and semi-quintile: line order", 36, {{2, 40}}, Order::TransitLine, 12, 0},
    {"conjunction 40 and semi-quintile: natal order", 36, {{2, 40}}, Order::Natal, 2, 36},
    {"sextile 8 and quintile 5: quintile later", 67.5, {{3, 8}, {14, 5}}, Order::Natal, 14, -4.5},
    // A negative orb never holds.
    {"negative square orb", 90, {{4, -1}}, Order::Find, 1, 90},
    {"negative conjunction orb", 0, {{2, -1}}, Order::Find, 1, 0},
    {"negative opposition orb", 180, {{6, -1}}, Order::Find, 1, 180},
    // An orb as wide as a float holds everywhere.
    {"widest orb", 90, {{2, FLT_MAX}}, Order::Find, 2, 90},
};

TEST(AspectsRule, TableOfSeparations) {
    for (const RuleCase& rc : kRuleCases) {
        SCOPED_TRACE(rc.what);
        OrbArray orbs = BaseOrbs();
        for (auto [code, orb] : rc.orbs)
            orbs[code - 1] = orb;
        const AspectResult r = EvaluateAspect(orbs, OrderOf(rc.order), rc.separation);
        EXPECT_EQ(r.code, rc.code);
        EXPECT_NEAR(r.distance, rc.distance, 1e-9);
        EXPECT_DOUBLE_EQ(r.FoldedSep, FoldSeparation(rc.separation));
        // The rule indexed by degree gives the same outcome.
        const AspectResult indexed =
            DegreeIndexedAspectRule(orbs, OrderOf(rc.order)).Evaluate(rc.separation);
        EXPECT_EQ(indexed.code, r.code);
        EXPECT_EQ(indexed.distance, r.distance);
        EXPECT_EQ(indexed.FoldedSep, r.FoldedSep);
    }
}

// The rule indexed by degree against the plain rule, for separations across
// the whole circle and beyond it, at and a hair beside every window bound, with
// the shipped orbs, wide and overlapping orbs, orbs of zero and negative orbs.
TEST(AspectsRule, DegreeIndexSameAsPlainRule) {
    std::vector<OrbArray> tables;
    tables.push_back(BaseOrbs());
    OrbArray wide = BaseOrbs(), edge = BaseOrbs();
    for (int k = 0; k < 17; ++k) {
        wide[k] = 12.5f + float(k % 3);
        edge[k] = k % 4 == 0 ? 0.0f : (k % 4 == 1 ? -1.0f : (k % 4 == 2 ? 0.1f : 179.9f));
    }
    tables.push_back(wide);
    tables.push_back(edge);
    for (const OrbArray& orbs : tables)
        for (Order order : {Order::Natal, Order::Find, Order::TransitLine}) {
            const AspectRule plain(orbs, OrderOf(order));
            const DegreeIndexedAspectRule indexed(orbs, OrderOf(order));
            std::vector<double> separations;
            for (double s = -3; s <= 363; s += 0.0173)
                separations.push_back(s);
            for (int code = 2; code <= 17; ++code)
                for (double a : {AspectTestAngle(code) - orbs[code - 1],
                                 AspectTestAngle(code) + orbs[code - 1],
                                 double(float(AspectTestAngle(code) - orbs[code - 1])),
                                 double(float(AspectTestAngle(code) + orbs[code - 1]))})
                    for (double s : {a, std::nextafter(a, -1e9), std::nextafter(a, 1e9), a - 1e-7,
                                     a + 1e-7, 360 - a, std::nextafter(360 - a, 1e9)})
                        separations.push_back(s);
            for (double s : separations) {
                const AspectResult p = plain.Evaluate(s), q = indexed.Evaluate(s);
                ASSERT_EQ(q.code, p.code) << s;
                ASSERT_EQ(q.distance, p.distance) << s;
            }
        }
}

TEST(AspectsRule, TestAnglesAndFold) {
    const double angles[18] = {0,  0,   0,   60, 90, 120, 180, 0,   30,
                               45, 135, 150, 36, 40, 72,  108, 144, kSeptileAngle};
    for (int code = 1; code <= 17; ++code)
        EXPECT_EQ(AspectTestAngle(code), angles[code]) << code;
    EXPECT_EQ(FoldSeparation(180), 180);
    EXPECT_EQ(FoldSeparation(180.5), 179.5);
    EXPECT_EQ(FoldSeparation(359.5), 0.5);
    EXPECT_EQ(FoldSeparation(0), 0);
}

TEST(AspectsRule, Parallels) {
    struct Case {
        double d1, d2;
        float orb;
        bool parallel, sameSide;
    } cases[] = {
        {10, 11, 1, true, true},
        {10, 11.00000001, 1, true, true}, // the difference as a 32-bit float
        {10, 11.001, 1, false, true},
        {-10, 10.5, 1, true, false},
        {0, -0.5, 1, true, false}, // 0 counts as north
        {0, 0.5, 1, true, true},
        {-3, -3.2, 0.5f, true, true},
        {5, 5, -1, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.d1 << " " << k.d2);
        EXPECT_EQ(DeclinationsParallel(k.d1, k.d2, k.orb), k.parallel);
        EXPECT_EQ(SameDeclinationSide(k.d1, k.d2), k.sameSide);
    }
}

TEST(AspectsRule, FindTransitAspect) {
    AspectApp a;
    ChartState& ch = a.c.chart;
    ch.TransitOrbs = BaseOrbs();
    ch.LoopIndex = 3;
    ch.OuterLoopIndex = 4;
    AspectResult r = FindTransitAspect(a.c, 236); // folds to 124: a trine 4 beyond exact
    EXPECT_EQ(r.code, 5);
    EXPECT_DOUBLE_EQ(r.FoldedSep, 124);
    EXPECT_DOUBLE_EQ(r.distance, 4);
    // It touches none of the loop cells.
    EXPECT_EQ(ch.LoopIndex, 3);
    EXPECT_EQ(ch.OuterLoopIndex, 4);

    r = FindTransitAspect(a.c, 7); // a conjunction: the distance is the separation itself
    EXPECT_EQ(r.code, 2);
    EXPECT_DOUBLE_EQ(r.distance, 7);

    r = FindTransitAspect(a.c, 20); // none
    EXPECT_EQ(r.code, 1);
    EXPECT_DOUBLE_EQ(r.distance, 20);
    EXPECT_DOUBLE_EQ(r.FoldedSep, 20);
}

TEST(AspectsOrbFile, LineValues) {
    struct Case {
        const char* line;
        float value;
    } cases[] = {
        {"   6.5 conjunction", 6.5f},
        {"conjunction 8", 0},
        {"   ", 0},
        {"8", 8},
        {"+3     square", 3},
        {"-2.5   never", -2.5f},
        {"\t2.25  tab first", 2.25f},
        {"1234567890", 1234567}, // only the first 7 characters count
        {".75    trine", 0.75f},
        {"1 5", 1},                 // a blank ends the number
        {"2.0 30 semi-sextile", 2}, // so does the label after it
        {"1E39   exponent", 1},     // no exponent: the number is 1
        {"1,5    comma", 1},
        {"- 5    sign apart", 0}, // a sign must touch its digits
        {"3.5.2  second point", 3.5f},
        {"  -.25 ", -0.25f},
        {"9999999", 9999999},
        {"12.5", 12.5f},
        {"0.1", 0.1f},
        {"-", 0},
        {"", 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(OrbLineValue(QString::fromLatin1(k.line)), k.value) << k.line;
}

TEST(AspectsOrbFile, ReadingRules) {
    struct Case {
        const char* what;
        QByteArray text;
        std::vector<std::pair<int, float>> expect; // elements that change
    } cases[] = {
        {"first line empty: nothing read", "\r\n1\r\n2\r\n", {}},
        {"reading stops at an empty line", "1\r\n2\r\n\r\n3\r\n", {{1, 1}, {2, 2}}},
        {"a line of blanks is not empty", "1\r\n   \r\n3", {{1, 1}, {2, 0}, {3, 3}}},
        {"LF lines, no final line end", "4\n5\n6", {{1, 4}, {2, 5}, {3, 6}}},
        {"ten lines: 11 to 16 keep their values",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
        {"lines after the 16th are ignored",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"
         "16\r\n17\r\n18\r\n",
         {{1, 1},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 6},
          {7, 7},
          {8, 8},
          {9, 9},
          {10, 10},
          {11, 11},
          {12, 12},
          {13, 13},
          {14, 14},
          {15, 15},
          {16, 16}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AspectApp a;
        a.write("TEST.ORB", k.text);
        OrbArray table;
        table.fill(-7);
        ASSERT_TRUE(ReadOrbFile(a.c, a.c.AppFile("\\TEST.ORB"), table));
        OrbArray expected;
        expected.fill(-7);
        for (auto [k2, v] : k.expect)
            expected[k2] = v;
        EXPECT_EQ(table, expected);
        EXPECT_TRUE(a.prompt.shown.empty());
    }
}

TEST(AspectsOrbFile, LoadersReadTheirFilesWithoutRegardToCase) {
    AspectApp a;
    a.write("natal.orb", "3\r\n");
    a.write("Nat2Tran.Orb", "4\r\n");
    a.write("SYNASTRY.ORB", "5\r\n");
    EXPECT_TRUE(LoadNatalOrbs(a.c));
    EXPECT_TRUE(LoadTransitOrbs(a.c));
    EXPECT_EQ(a.c.chart.NatalOrbs[1], 3);
    EXPECT_EQ(a.c.chart.TransitOrbs[1], 4);
    EXPECT_TRUE(LoadSynastryOrbs(a.c));
    EXPECT_EQ(a.c.chart.TransitOrbs[1], 5);
    EXPECT_EQ(a.c.chart.NatalOrbs[2], 0); // never loaded: zero
}

TEST(AspectsOrbFile, MissingOrUnreadableFileIsReported) {
    AspectApp a;
    a.c.chart.NatalOrbs.fill(2);
    EXPECT_FALSE(LoadNatalOrbs(a.c));
    QDir(a.dir.path()).mkdir("NAT2TRAN.ORB"); // a folder cannot be read as a file
    EXPECT_FALSE(LoadTransitOrbs(a.c));
    ASSERT_EQ(a.prompt.shown.size(), 2u);
    EXPECT_TRUE(a.prompt.shown[0].text.contains("NATAL.ORB"));
    EXPECT_TRUE(a.prompt.shown[1].text.contains("NAT2TRAN.ORB"));
    for (const auto& s : a.prompt.shown) {
        EXPECT_EQ(s.title, "Warning!");
        EXPECT_EQ(s.style, Prompt::Exclamation);
    }
    OrbArray twos;
    twos.fill(2);
    EXPECT_EQ(a.c.chart.NatalOrbs, twos);
}

// Orb files are read again only when they changed: an editor's save (a new
// modification time, or a new size) takes effect at the next chart, and a
// file read before is still applied to a table that other orbs overwrote.
TEST(AspectsOrbFile, AChangedFileIsReadAgainAtItsNextUse) {
    AspectApp a;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1700000000);
    auto put = [&](const QByteArray& text, const QDateTime& modified) {
        a.write("NATAL.ORB", text);
        QFile f(a.path("NATAL.ORB"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    struct Step {
        const char* what;
        QByteArray text; // empty: the file is left as it is
        QDateTime modified;
        std::vector<float> expect; // orbs 1, 2, 3, 4
    } steps[] = {
        {"first read", "3\r\n4\r\n", t0, {3, 4, 0, 0}},
        {"same size, later time", "5\r\n6\r\n", t0.addSecs(1), {5, 6, 0, 0}},
        {"same size, earlier time", "7\r\n8\r\n", t0, {7, 8, 0, 0}},
        {"same time, other size", "9\r\n8\r\n7\r\n", t0, {9, 8, 7, 0}},
        {"a millisecond later", "1\r\n2\r\n3\r\n", t0.addMSecs(1), {1, 2, 3, 0}},
        {"unchanged", "", {}, {1, 2, 3, 0}},
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(k.what);
        if (!k.text.isEmpty())
            put(k.text, k.modified);
        a.c.chart.NatalOrbs.fill(0);
        ASSERT_TRUE(LoadNatalOrbs(a.c));
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(a.c.chart.NatalOrbs[i], k.expect[i - 1]) << i;
    }
    // The orbs editor's save, as the user makes it.
    QString error;
    ASSERT_TRUE(SaveEditorText(a.path("NATAL.ORB"), "12\r\n", &error)) << error.toStdString();
    ASSERT_TRUE(LoadNatalOrbs(a.c));
    EXPECT_EQ(a.c.chart.NatalOrbs[1], 12);
    EXPECT_EQ(a.c.chart.NatalOrbs[2], 2); // beyond the file's lines: as the table held it
    // A file removed after it was read is reported, not taken from memory.
    ASSERT_TRUE(QFile::remove(a.path("NATAL.ORB")));
    EXPECT_FALSE(LoadNatalOrbs(a.c));
    ASSERT_EQ(a.prompt.shown.size(), 1u);
    EXPECT_TRUE(a.prompt.shown[0].text.contains("NATAL.ORB"));
}

TEST(AspectsOrbFile, ShippedFiles) {
    // Natal orbs wide, transit orbs narrow; every file 16 labelled CR LF lines.
    OrbArray orbs[4];
    const char* names[] = {"NATAL.ORB", "TRANSIT.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB"};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(names[f]);
        QFile file(QStringLiteral(ZEN_SOURCE_DIR "/app/") + names[f]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_EQ(data.count("\r\n"), 16);
        EXPECT_EQ(data.count("\n"), 16);
        AspectApp a;
        orbs[f].fill(-1);
        ASSERT_TRUE(ReadOrbFile(a.c, QString::fromLatin1(file.fileName().toLatin1()), orbs[f]));
        for (int k = 1; k <= 16; ++k)
            EXPECT_GT(orbs[f][k], 0) << k;
        for (const QByteArray& line : data.split('\n'))
            if (!line.isEmpty()) {
                EXPECT_GT(line.mid(7).trimmed().size(), 3) << line.constData();
            }
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(orbs[0][k], orbs[2][k]) << "natal wider than transit-to-natal, line " << k;
}

} // namespace
} // namespace zen
