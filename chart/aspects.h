#pragma once
// Aspect codes and their test angles, the orb files and their reader, and the
// aspect rule that every aspect search applies (natal grid, transit and
// two-person listings, wheels).
//
// Codes: 1 none, 2 conjunction, 3 sextile, 4 square, 5 trine, 6 opposition,
// 7 parallel, 8 semi-sextile, 9 semi-square, 10 sesquisquare, 11 quincunx,
// 12 semi-quintile, 13 nonagen, 14 quintile, 15 trecile, 16 bi-quintile,
// 17 septile. An orb table's element k (1..16) is the orb of code k + 1 in
// degrees, read from line k of an orb file.

#include "chart/state.h"

#include <QString>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace zen {
struct ChartContext;

enum AspectKind {
    kNoAspect = 1,
    kConjunction,
    kSextile,
    kSquare,
    kTrine,
    kOpposition,
    kParallel,
    kSemiSextile,
    kSemiSquare,
    kSesquisquare,
    kQuincunx,
    kSemiQuintile,
    kNonagen,
    kQuintile,
    kTrecile,
    kBiQuintile,
    kSeptile
};

// The septile's test angle: this decimal number, not the exact seventh.
constexpr double kSeptileAngle = 51.42857143;

// Test orders of the searches; the last kind in the order that holds wins.
inline constexpr std::array<int, 15> kNatalAspectOrder{3,  4,  5,  6,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 2};
inline constexpr std::array<int, 15> kTransitLineOrder{3, 4,  5,  6,  8,  9,  10, 11,
                                                       2, 12, 13, 14, 15, 16, 17};
// FindTransitAspect and the two-person aspect list.
inline constexpr std::array<int, 9> kTransitFindOrder{3, 4, 5, 6, 8, 9, 10, 11, 2};

// Test angle of a longitude code 2..17 in degrees (0 for the conjunction,
// and for codes without one).
double AspectTestAngle(int code);

// |lon1 - lon2| (0 up to 360) folded into 0..180; exactly 180 stays 180.
double FoldSeparation(double separation);

// Whether the kind `code` holds at the folded separation s with orb r:
// the window A - r <= s <= A + r compared in single precision (s and both
// bounds as 32-bit floats), the opposition as s >= 180 - r and the
// conjunction as s <= r (single precision), the septile's window in double
// precision. A negative orb never holds.
bool AspectTestHolds(int code, double s, float orb);

// The outcome of the rule for one pair.
struct AspectResult {
    double FoldedSep = 0; // the folded separation s
    int code = kNoAspect;
    double distance = 0; // s - A of the winning kind; s itself when none
};

// The rule for one separation |lon1 - lon2| with an orb table and a test order.
AspectResult EvaluateAspect(const OrbArray& orbs, std::span<const int> order, double separation);

// The same rule with its windows worked out once, for many separations
// under the same orbs and order.
class AspectRule {
public:
    AspectRule(const OrbArray& orbs, std::span<const int> order);
    AspectResult Evaluate(double separation) const {
        Trial trial(separation);
        for (int k = 0; k < count_; ++k)
            if (trial.Holds(tests_[k]))
                break;
        return trial.r;
    }

private:
    friend class DegreeIndexedAspectRule;
    struct Test {
        double low, high, angle;
        int code;
        int single; // 1: compared as a 32-bit float
    };
    // One separation under test: its outcome so far, and the folded
    // separation as it is and as a 32-bit float, widened back (exactly) for
    // comparing; each test compares the one it asks for.
    struct Trial {
        explicit Trial(double separation) {
            r.FoldedSep = separation > 180 ? 360 - separation : separation;
            r.distance = r.FoldedSep;
            value[0] = r.FoldedSep;
            value[1] = static_cast<float>(r.FoldedSep);
        }
        // Whether test t holds; if so, the outcome is its kind.
        bool Holds(const Test& t) {
            const double v = value[t.single];
            if (!(v >= t.low && v <= t.high))
                return false;
            r.code = t.code;
            r.distance = r.FoldedSep - t.angle;
            return true;
        }
        AspectResult r;
        double value[2];
    };
    std::array<Test, 16> tests_{};
    int count_ = 0;
};

// The same rule for a whole listing of separations: for each whole degree of
// the folded separation it keeps which tests' windows come within a degree
// of it, and tries only those, in the same order (a 32-bit float and the
// double it comes from are never a degree apart, so no test that could hold
// is left out).
class DegreeIndexedAspectRule {
public:
    DegreeIndexedAspectRule(const OrbArray& orbs, std::span<const int> order);
    AspectResult Evaluate(double separation) const {
        AspectRule::Trial trial(separation);
        for (unsigned m = near_[Degree(trial.r.FoldedSep)]; m != 0; m &= m - 1)
            if (trial.Holds(rule_.tests_[std::countr_zero(m)]))
                break;
        return trial.r;
    }

private:
    // The whole degree 0..180 of a folded separation; the ends take what
    // lies beyond them, and a value that is not a number goes to 0.
    static int Degree(double v) { return v >= 180 ? 180 : v > 0 ? int(v) : 0; }

    AspectRule rule_;
    std::array<std::uint16_t, 181> near_{};
};

// Whether two declinations (degrees, north positive) are in parallel:
// ||d1| - |d2||, as a 32-bit float, is at most the orb.
inline bool DeclinationsParallel(double d1, double d2, float orb) {
    const float diff = static_cast<float>(std::fabs(std::fabs(d1) - std::fabs(d2)));
    return diff <= orb;
}
// Whether they lie on the same side (0 counts as north): a parallel, not a
// contra-parallel.
inline bool SameDeclinationSide(double d1, double d2) { return (d1 >= 0) == (d2 >= 0); }

// The orb of one orb-file line: the number its first 7 characters begin with
// after leading blanks (an optional sign, digits, an optional point and
// digits), 0 when none. "1 5" gives 1 and "2.0 30 semi-sextile" gives 2; the
// rest of the line is a free label.
float OrbLineValue(const QString& line);

// Reads an orb file (full path) into `table`: line k sets element k, reading
// stops at the first empty line, at the end of the file or after 16 lines;
// elements not read keep their values. When the file is missing or cannot be
// read, tells the user which file (nothing is changed) and returns false:
// the listing that needed it stops.
bool ReadOrbFile(ChartContext& c, const QString& path, OrbArray& table);

// AppPath\NATAL.ORB into NatalOrbs; false (reported) when it cannot be read.
bool LoadNatalOrbs(ChartContext& c);
// AppPath\NAT2TRAN.ORB into TransitOrbs; false (reported) when it cannot be read.
bool LoadTransitOrbs(ChartContext& c);
// AppPath\SYNASTRY.ORB into TransitOrbs, for the two-person aspect list.
bool LoadSynastryOrbs(ChartContext& c);

// The rule for one transit pair with TransitOrbs (loaded by the caller) in
// the order 3, 4, 5, 6, 8, 9, 10, 11, 2, for the separation |lon1 - lon2|:
// the code, the folded separation and the distance from exact (the folded
// separation when the code is 1 or 2).
AspectResult FindTransitAspect(const ChartContext& c, double separation);

} // namespace zen
