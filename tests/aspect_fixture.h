#pragma once
// A fixed natal and transit chart for the aspect listings, orb files written
// into the test's program folder, and the page text the listings produced.

#include "chart/databuffer.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "fixture.h"

#include <QFile>
#include <QStringList>
#include <initializer_list>

// Own namespace: other test helpers define names such as PageText too.
namespace zen::aspecttest {

using test::TempApp;

struct LonDecl {
    double lon, decl;
};

// Natal: 5 Mar 1960 15:30 UT, 40.75 N 73.9667 W (New York, 10:30 A.M. EST).
//   swetest -edir/usr/share/libswe/ephe -b5.3.1960 -ut15:30 -p0123456789mDo -fPld -head
//           -house-73.9667,40.75,P
// Points in chart-point order: Sun, Mercury .. Pluto, Moon, mean node, south
// node (node + 180, declination negated), Part of Fortune (Moon + Asc - Sun =
// 166.1662042, declination asin(sin(23.4420112) sin(lon)) with the true
// obliquity printed by swetest), Ascendant, Midheaven, Chiron.
inline constexpr LonDecl kNatal1960[17] = {{0, 0},
                                           {345.0791933, -5.8794272},
                                           {354.6494237, 1.1057566},
                                           {317.1558253, -16.2864616},
                                           {308.7591816, -19.0679794},
                                           {270.5433859, -23.0101719},
                                           {286.2357935, -21.9676950},
                                           {137.9479641, 16.1574146},
                                           {218.9716997, -12.7788365},
                                           {154.6427948, 21.5897209},
                                           {77.0771640, 17.6052764},
                                           {175.3024292, 1.8670284},
                                           {355.3024292, -1.8670284},
                                           {166.1662042, 5.4583080},
                                           {74.1682335, 22.5028963},
                                           {319.4926687, -14.9752986},
                                           {328.6676134, -6.5452003}};

// Transit: 21 Jun 2024 14:00 UT at the same place.
//   swetest -edir/usr/share/libswe/ephe -b21.6.2024 -ut14:00 -p0123456789mDo -fPld -head
//           -house-73.9667,40.75,P
// Part of Fortune 319.6947736, its declination with the obliquity 23.4383870.
inline constexpr LonDecl kTransit2024[17] = {{0, 0},
                                             {90.6816570, 23.4364563},
                                             {98.9971898, 24.8474473},
                                             {95.3062071, 23.9283008},
                                             {39.1320087, 13.5583493},
                                             {66.1409856, 20.6419624},
                                             {349.3716985, -5.9941448},
                                             {55.2713657, 18.8278171},
                                             {359.8999644, -1.2057819},
                                             {301.5743296, -22.8940704},
                                             {264.8617189, -28.1216487},
                                             {11.7384972, 4.6416163},
                                             {191.7384972, -4.6416163},
                                             {319.6947736, -14.9097066},
                                             {145.5147117, 13.0152910},
                                             {48.7480641, 17.4002499},
                                             {23.0103855, 9.9934314}};

// The orbs of the shipped orb files, one value per line 1..16.
inline const QList<double> kNatalOrbValues{8, 6, 8, 8, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1};
inline const QList<double> kNat2TranOrbValues{1,   1,   1,   1,   1,   0.5, 0.5, 0.5,
                                              0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};

// An orb file of the given values (CR LF lines, value then a label).
inline QByteArray OrbFileText(const QList<double>& values) {
    QByteArray out;
    int k = 0;
    for (double v : values)
        out +=
            QByteArray::number(v).leftJustified(7, ' ') + "orb " + QByteArray::number(++k) + "\r\n";
    return out;
}

// All 16 orbs the same.
inline QList<double> SameOrbs(double v) { return QList<double>(16, v); }

// Orbs of -1 (never holds) except those given as {line, orb}.
inline QList<double> OnlyOrbs(std::initializer_list<std::pair<int, double>> set) {
    QList<double> v(16, -1);
    for (auto [line, orb] : set)
        v[line - 1] = orb;
    return v;
}

inline void SetChart(PointArray& lon, PointArray& decl, const LonDecl (&points)[17]) {
    for (int i = 1; i <= 16; ++i) {
        lon[i] = points[i].lon;
        decl[i] = points[i].decl;
    }
}

// The page's entries, in order.
inline QStringList PageEntries(const Context& c) {
    return c.chart.PageLines.mid(0, int(c.chart.PageLineCount));
}

// The page as the golden files hold it: every entry followed by a line end,
// CR LF inside an entry written as LF.
inline QString PageText(const Context& c) {
    QString out;
    for (const QString& e : PageEntries(c))
        out += QString(e).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
    return out;
}

inline QString Golden(const QString& name) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/tests/golden/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(missing golden file ") + name + u')';
    return QString::fromLatin1(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A program folder with the shared tables built and a fresh page open.
struct AspectApp : TempApp {
    AspectApp() {
        BuildSharedTables(c);
        NewDataPage(c);
    }
    void orbs(const QString& file, const QList<double>& values) {
        write(file, OrbFileText(values));
    }
};

} // namespace zen::aspecttest
