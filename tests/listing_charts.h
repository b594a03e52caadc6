#pragma once
// Two fixed charts for the listing tests, set straight into the natal and
// transit cells from values printed by Debian's swetest 2.10.03:
//
// Natal: 5 Mar 1960 10.30 A.M., zone 5 (15:30 UT), 40.45 North 73.58 West.
//   swetest -edir/usr/share/libswe/ephe -b5.3.1960 -ut15:30 -p0123456789mtD -fPlsd -head -eswe
//   swetest -edir/usr/share/libswe/ephe -b5.3.1960 -ut15:30 -house-73.966667,40.75,P -p -fPl -head
//   -eswe swetest -edir/usr/share/libswe/ephe -b5.3.1960 -ut15:30 -pe -eswe   (true obliquity
//   23°26'31.2403")
// Second chart (transit, or a second person): 21 Dec 2026 12.00 P.M., zone 0,
// 51.30 North 0.08 West.
//   swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -p0123456789mtD -fPlsd -head -eswe
//   swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -house-0.133333,51.5,P -p -fPl -head
//   -eswe swetest -edir/usr/share/libswe/ephe -b21.12.2026 -ut12:00 -pe -eswe (true obliquity
//   23°26'15.5172")
//
// Derived by hand from those values: the mean node gives points 11 and 12 (the
// South Node opposite, its declination negated); point 13 is the Part of
// Fortune, Moon + Ascendant - Sun; the declinations of points 13 to 15 are
// asin(sin(lon) * sin(obliquity)); the house texts place each point by the
// printed cusps; "R" marks a negative printed speed (Sun to Moon, Chiron).

#include "context/context.h"

#include <QFile>
#include <QStringList>

namespace zen::test {

inline void SetNatalChart(Context& c) {
    ChartState& s = c.chart;
    // Points in ChartPoint order: Sun, Mercury .. Pluto, Moon, nodes, PoF, Asc, MC, Chiron.
    const double lon[] = {0,           345.0791933, 354.6494237, 317.1558253, 308.7591816,
                          270.5433859, 286.2357935, 137.9479641, 218.9716997, 154.6427948,
                          77.0771640,  175.3024292, 355.3024292, 166.1662390, 74.1682683,
                          319.4927022, 328.6676134};
    const double decl[] = {0,           -5.8794272,  1.1057566,  -16.2864616, -19.0679794,
                           -23.0101719, -21.9676950, 16.1574146, -12.7788365, 21.5897209,
                           17.6052764,  1.8670284,   -1.8670284, 5.4582945,   22.5029004,
                           -14.9752881, -6.5452003};
    const double speed[] = {0,         1.0011601,  -0.5845169, 1.2308433,  0.7655353,  0.1280137,
                            0.0786886, -0.0375007, -0.0131791, -0.0251441, 11.8775100, 0,
                            0,         0,          0,          0,          0.0673127};
    for (int k = 1; k <= 16; ++k) {
        s.NatalLon[k] = lon[k];
        s.NatalDecl[k] = decl[k];
        s.NatalSpeed[k] = speed[k];
    }
    // Midheaven first: houses 10, 11, 12, 1 .. 9.
    const double cusps[] = {0,           319.4927022, 349.9506691, 30.9626707,  74.1682683,
                            95.9124734,  116.3011659, 139.4927022, 169.9506691, 210.9626707,
                            254.1682683, 275.9124734, 296.3011659};
    for (int k = 1; k <= 12; ++k)
        s.NatalCusps[k] = cusps[k];
    s.NatalRetro = " R    RRR       ";
    s.NatalHouseText = "10TH HOUSE11TH HOUSE 9TH HOUSE 9TH HOUSE 7TH HOUSE 8TH HOUSE 3RD HOUSE"
                       " 6TH HOUSE 4TH HOUSE 1ST HOUSE 5TH HOUSE11TH HOUSE 4TH HOUSE 1ST HOUSE"
                       "10TH HOUSE10TH HOUSE";
    s.ChartName = "Test Person";
    s.RegionalDateOrder = 0;
    s.NatalDateText = "3/5/1960";
    s.NatalZone = 5;
    s.NatalTime = 10.30f;
    s.NatalAmPm = "A.M.";
    s.NatalLatCoded = 40.45f;
    s.NatalNorthSouth = "North";
    s.NatalLonCoded = 73.58f;
    s.NatalEastWest = "West";
    s.HouseSystemLetter = "P";
}

inline void SetTransitChart(Context& c) {
    ChartState& s = c.chart;
    const double lon[] = {0,           269.6251532, 263.3154288, 223.4645309, 158.0976870,
                          146.9073431, 8.0321608,   62.6525171,  1.6341252,   304.0529330,
                          53.5598316,  323.3998008, 143.3998008, 143.7956668, 359.8609884,
                          269.9467571, 26.3855553};
    const double decl[] = {0,           -23.4368882, -24.0965877, -12.8686939, 11.2415109,
                           13.3767546,  0.8878315,   20.5487290,  -0.6206789,  -23.3717666,
                           23.6020321,  -13.7183928, 13.7183928,  13.5879761,  -0.0552919,
                           -23.4376329, 10.2442958};
    for (int k = 1; k <= 16; ++k) {
        s.TransitLon[k] = lon[k];
        s.TransitDecl[k] = decl[k];
    }
    const double cusps[] = {0,           269.9467571, 288.1371841, 312.3023283, 359.8609884,
                            47.5376333,  71.7460433,  89.9467571,  108.1371841, 132.3023283,
                            179.8609884, 227.5376333, 251.7460433};
    for (int k = 1; k <= 12; ++k)
        s.TransitCusps[k] = cusps[k];
    s.TransitRetro = "    R R        R";
    s.TransitHouseText = " 9TH HOUSE 9TH HOUSE 7TH HOUSE 6TH HOUSE 6TH HOUSE 1ST HOUSE 2ND HOUSE"
                         " 1ST HOUSE11TH HOUSE 2ND HOUSE12TH HOUSE 6TH HOUSE 6TH HOUSE 1ST HOUSE"
                         "10TH HOUSE 1ST HOUSE";
    s.DiurnalDateText = "12/21/2026";
    s.DiurnalZone = 0;
    s.DiurnalTime = 12.00f;
    s.DiurnalAmPm = "P.M.";
    s.DiurnalLatCoded = 51.30f;
    s.DiurnalNorthSouth = "North";
    s.DiurnalLonCoded = 0.08f;
    s.DiurnalEastWest = "West";
}

// The lines of a golden text in tests/golden (LF or CR LF line ends).
inline QStringList GoldenLines(const QString& name) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/tests/golden/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing golden file ") + name + u'>'};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// The lines of the current page.
inline QStringList PageText(const Context& c) {
    return c.chart.PageLines.mid(0, int(c.chart.PageLineCount));
}

} // namespace zen::test
