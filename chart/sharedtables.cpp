#include "chart/sharedtables.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"

#include <cmath>

namespace zen {

namespace {

QString Pad(const QString& s, int width) { return s.leftJustified(width, u' ', true); }

QString Fields(const QStringList& items, int width) {
    QString out;
    for (const QString& s : items)
        out += Pad(s, width);
    return out;
}

} // namespace

void BuildNameTables(ChartContext& c) {
    ChartState& s = c.chart;
    // Option 15 chooses point 13: 0 the Part of Fortune, otherwise the Black
    // Moon (the computation takes the Black Moon for any value but 0).
    const bool blackMoon = s.Option(kOptionBlackMoon) != 0;

    s.PointNameFields = Fields({"SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
                                "NEPTUNE", "PLUTO", "MOON", "N. NODE", "S. NODE",
                                blackMoon ? "BML" : "Part F.", "ASC", "MC", "CHIRON"},
                               10);
    s.SignAbbrevs = QStringLiteral("ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS");
    s.HouseLabels = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
    s.AspectNames = Fields({"", "conjunct", "sextile", "square", "trine", "opposite", "PARALLEL",
                            "s.sextile", "s.square", "ses.square", "quincunx", "s.quintile",
                            "nonagen", "quintile", "trecile", "bi-quintile"},
                           12);

    const char* names[] = {"",        "SUN",    "MERCURY", "VENUS", "MARS",   "JUPITER",
                           "SATURN",  "URANUS", "NEPTUNE", "PLUTO", "MOON",   "N. NODE",
                           "S. NODE", "",       "ASC",     "MC ",   "CHIRON "};
    for (int i = 1; i <= 16; ++i)
        s.PointNames[i] = QString::fromLatin1(names[i]);
    s.PointNames[13] = blackMoon ? "BML" : "Part F.";
    const char* padded[] = {"",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ",
                            "JUPITER  ", "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ",
                            "MOON     ", "NN       ", "",          "",          "ASCENDANT"};
    for (int i = 1; i <= 14; ++i)
        s.PointNamesPadded[i] = QString::fromLatin1(padded[i]);
    s.PointNamesPadded[13] = blackMoon ? "BML      " : "PART F.  ";

    const int angles[] = {0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144, 51};
    for (int i = 0; i <= 17; ++i)
        s.AspectAngles[i] = angles[i];

    const char* trad[] = {"",        "Sun",    "Moon",   "Mercury",  "Venus", "Mars",
                          "Jupiter", "Saturn", "Uranus", "Neptune",  "Pluto", "N_Node",
                          "S_Node",  "P_of_F", "Asc",    "M_Heaven", "Chiron"};
    for (int i = 1; i <= 16; ++i)
        s.TraditionalPointNames[i] = QString::fromLatin1(trad[i]);
}

void BuildSharedTables(ChartContext& c) {
    BuildNameTables(c);
    ChartState& ch = c.chart;
    ch.WorkRetro = Space(ch.PointCount);
    ch.WorkHouseText =
        Space(130) + QStringLiteral("---- --------- -----") + Space((ch.PointCount - 15) * 10);
}

} // namespace zen
