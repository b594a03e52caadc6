#pragma once
// The module-level cells of the chart subsystem: the chart model, the
// ephemeris input and output, the input cells read from the entry windows,
// the options table, the data line buffer, the calendar, angle and aspect
// working cells. One instance lives in the application context.

#include "chart/optionnumbers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace zen {

constexpr int kPointCount = 16;
// Capacity of the data line buffer in lines.
constexpr long kMaxDataLines = 2000000;

// Per-point arrays are indexed by chart point 1..16 (element 0 unused).
using PointArray = std::array<double, kPointCount + 1>;
// Cusp arrays are indexed 1..12 (Midheaven-first or house order), size 0..13.
using CuspArray = std::array<double, 14>;
// Orb tables: element k (1..16) is the orb of aspect code k + 1.
using OrbArray = std::array<float, 17>;

// Chart point numbers.
enum ChartPoint {
    kSun = 1,
    kMercury,
    kVenus,
    kMars,
    kJupiter,
    kSaturn,
    kUranus,
    kNeptune,
    kPluto,
    kMoon,
    kNorthNode,
    kSouthNode,
    kPoint13,
    kAscendant,
    kMidheaven,
    kChiron
};

// The chart points in traditional order (the Moon second): element t is the
// chart point of traditional index t (1..16).
constexpr std::array<int, kPointCount + 1> TraditionalOrder{
    0,        kSun,   kMoon,      kMercury,   kVenus,   kMars,      kJupiter,   kSaturn, kUranus,
    kNeptune, kPluto, kNorthNode, kSouthNode, kPoint13, kAscendant, kMidheaven, kChiron};

// Chart point of traditional index 1..16.
inline int TraditionalPoint(int t) {
    return (t >= 1 && t <= kPointCount) ? TraditionalOrder[t] : t;
}

// The longitude, declination and speed of a point the ephemeris could not
// compute (Chiron outside the years of its files). The value passes no
// comparison, so it can hold no aspect; listings test it with IsComputed and
// show the point as not available.
inline constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();
inline bool IsComputed(double value) { return !std::isnan(value); }

// Why an ephemeris run failed for a body: which body and the library's text.
struct EphemerisError {
    int body = 0;
    QString bodyName;
    QString message;
};

struct ChartState {
    int PointCount = kPointCount;

    // Working set: written by every ephemeris run, read by listings and wheels.
    PointArray WorkLon{}, WorkDecl{}, WorkSpeed{};
    QString WorkRetro;
    QString WorkHouseText;
    CuspArray WorkCusps{};
    QString WorkSidTime;
    // Inner cells of a run.
    CuspArray WorkHouseCusps{};
    double Armc = 0, Obliquity = 0;
    double MeanNodeLon = 0, MeanNodeDecl = 0, TrueNodeLon = 0, TrueNodeDecl = 0;
    double EphJulianDayUT = 0;
    // Errors of the last run; empty when every body was computed.
    std::vector<EphemerisError> EphErrors;
    // The library's data folder as given at start-up (empty: its default).
    QString EphemerisPath;

    // Natal set.
    PointArray NatalLon{}, NatalDecl{}, NatalSpeed{};
    QString NatalRetro, NatalHouseText, NatalSidTime, WheelHouseText;
    CuspArray NatalCusps{};
    // The library's reason when the natal or the transit Chiron could not be
    // computed; empty when it was.
    QString NatalChironError, TransitChironError;
    // Transit (or second person) set; it keeps no speeds.
    PointArray TransitLon{}, TransitDecl{};
    QString TransitRetro, TransitHouseText, TransitSidTime;
    CuspArray TransitCusps{};
    // Inner ring of the dual wheel.
    PointArray InnerRingLon{};
    QString InnerRingRetro;
    // The moment each computed chart was taken at, as the ephemeris got it
    // (date, Universal-Time hour and minute); set when both charts of a
    // request have been computed, so that other pictures of the same charts
    // (the dial) show the same moment whatever the entry windows hold since.
    struct ChartMoment {
        int day = 0, month = 0, year = 0;
        float hourUT = 0, minute = 0;
    };
    ChartMoment NatalMoment, TransitMoment;

    // Ephemeris input of one run.
    int EphDay = 0, EphMonth = 0, EphYear = 0;
    float EphHourUT = 0, EphMinute = 0;
    double EphLongitude = 0, EphLatitude = 0;

    // Natal and diurnal input cells (coded forms: hour.minutes, deg.minutes).
    int NatalDay = 0, NatalMonth = 0, NatalYear = 0;
    float NatalTime = 0, NatalZone = 0, NatalLonCoded = 0, NatalLatCoded = 0;
    QString NatalAmPm, HeaderAmPm, NatalEastWest, NatalNorthSouth, NatalDateText;
    int DiurnalDay = 0, DiurnalMonth = 0, DiurnalYear = 0;
    float DiurnalTime = 0, DiurnalZone = 0, DiurnalLonCoded = 0, DiurnalLatCoded = 0;
    QString DiurnalAmPm, DiurnalEastWest, DiurnalNorthSouth, DiurnalDateText;
    QString DateText;

    // Name and label tables of the listings and pictures (BuildNameTables).
    QString PointNameFields; // 16 fields of 10 characters
    QString SignAbbrevs;     // 12 fields of 3 characters
    QString HouseLabels;     // 13 fields of 4 characters
    QString AspectNames;     // 16 fields of 12 characters
    std::array<QString, 17> PointNames, PointNamesPadded, TraditionalPointNames;
    std::array<int, 18> AspectAngles{};

    // Update mode: 1 while the wheel steps a stored natal moment; the chart
    // driver then takes the natal moment and place from these cells instead
    // of the entry windows.
    int UpdateMode = 0;
    int UpdateMonth = 0, UpdateDay = 0, UpdateYear = 0;
    float UpdateHour = 0, UpdateMinute = 0;
    int UpdatePM = 0;
    float UpdateZone = 0;
    int UpdateLonDeg = 0, UpdateLonMin = 0, UpdateLatDeg = 0, UpdateLatMin = 0;
    int UpdateWest = 0, UpdateSouth = 0;

    // Chart-wide cells.
    QString ChartName;
    QString HouseSystemLetter = QStringLiteral("P");
    int ChartKind = 0;
    int InputErrorFlag = 0;

    // Options table: options 1..244 (element 0 unused).
    std::array<float, kOptionCount + 1> OptionValues{};
    float Option(int k) const { return (k >= 1 && k <= kOptionCount) ? OptionValues[k] : 0.0f; }

    // Data line buffer.
    QString OutLine;
    QStringList DataLines{QString(), QString()};
    long DataLineCount = 0;
    QStringList PageLines{QString(), QString()};
    long PageLineCount = 0;
    int MoreMenuShown = 0;
    // Most lines either part of the buffer holds; a further line is refused
    // with a warning (kMaxDataLines; tests lower it).
    long DataLineLimit = kMaxDataLines;

    // Calendar.
    double JdnYear = 0, JdnMonth = 0, JdnDay = 0, JulianDayNumber = 0, JulianDay = 0;
    double TransitDayNumber = 0, TransitDayFraction = 0;

    // Regional settings.
    short RegionalDateOrder = 0;
    short RegionalTimeFormat = 0;

    // Angle routine cells.
    double AngleIn = 0, SignIndex = 0, SignDegree = 0, SignMinute = 0, SignSecond = 0;
    double SolsticeLon = 0, PolarRadius = 0, PolarLongitude = 0, PolarLatitude = 0;
    // The two shared loop counters.
    double LoopIndex = 0, OuterLoopIndex = 0;
    // The point or cusp the position listings are writing.
    int ListIndex = 0;

    // The outcome of the last pair an aspect search tested (the rule itself
    // takes its separation and gives its result as values), and the orb tables.
    double AspectSep = 0;
    int AspectCode = 1;
    OrbArray NatalOrbs{}, TransitOrbs{};
    // The orb files as last read: the values of each file's lines, kept while
    // the file's size and modification time stay the same and the file was
    // last changed well before it was read (`settled`).
    struct OrbFileRead {
        qint64 size = -1;
        qint64 modifiedMs = 0;
        qint64 statusChangedNs = 0;
        bool settled = false;
        std::vector<float> values;
    };
    std::map<QString, OrbFileRead> OrbFilesRead; // by the path on disk
    // AspectFlags(code, later traditional index, earlier traditional index).
    std::array<std::array<std::array<int, 17>, 17>, 18> AspectFlags{};

    // Cosmic State: strength and dignity flag by chart point, the points of
    // the ruler column being filled, and the listing's own line store
    // (elements 0 .. StateLineCount, the last an empty spare).
    std::array<double, 16> DignityScore{};
    std::array<double, 11> DignityFlag{};
    double DignityPoints = 0;
    QStringList StateLines{QString(), QString()};
    short StateLineCount = 0;
};

} // namespace zen
