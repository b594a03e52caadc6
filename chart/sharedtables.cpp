/*
 * Fills the shell's lookup tables of names, angles, radii and month lengths, and sorts the screen
 * into a width class. The packed strings hold fixed-width fields counted from 1, so an entry's
 * position is its index. Name building is separate from the blank working texts, so reloading the
 * options repeats it without wiping them.
 */
#include "chart/sharedtables.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"

#include <cmath>

namespace zen {

namespace {

// Cuts long text as well as padding short text, so field i starts at (i - 1) * width.
QString Pad(const QString& s, int width) { return s.leftJustified(width, u' ', true); }

QString Fields(const QStringList& items, int width) {
    QString out;
    for (const QString& s : items)
        out += Pad(s, width);
    return out;
}

} // namespace

void BuildNameTables(Context& c) {
    ShellState& s = c.shell;
    ChartState& ch = c.chart;
    // Option 15 chooses point 13: 0 the Part of Fortune, otherwise the Black
    // Moon (the computation takes the Black Moon for any value but 0).
    const bool blackMoon = ch.Option(kOptionBlackMoon) != 0;

    s.PointNameFields = Fields({"SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
                                "NEPTUNE", "PLUTO", "MOON", "N. NODE", "S. NODE",
                                blackMoon ? "BML" : "Part F.", "ASC", "MC", "CHIRON"},
                               10);
    s.SignAbbrevs = QStringLiteral("ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS");
    // Four characters a label, beginning with the tenth house: field 1 is 10TH, field 4 is 1ST and
    // field 13 is blank.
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

    // Indexed like the 12-character fields of AspectNames: field 5 is trine, entry 5 is 120. Entry
    // 17 has no name there.
    const int angles[] = {0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144, 51};
    for (int i = 0; i <= 17; ++i)
        s.AspectAngles[i] = angles[i];

    // The Moon is 2 here but 10 in PointNames, so an index for one order must not be used in the
    // other.
    const char* trad[] = {"",        "Sun",    "Moon",   "Mercury",  "Venus", "Mars",
                          "Jupiter", "Saturn", "Uranus", "Neptune",  "Pluto", "N_Node",
                          "S_Node",  "P_of_F", "Asc",    "M_Heaven", "Chiron"};
    for (int i = 1; i <= 16; ++i)
        s.TraditionalPointNames[i] = QString::fromLatin1(trad[i]);

    // Start angles begin again after slot 6 (335, then 4), so they do not ascend throughout.
    const int outerStart[] = {0, 180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153};
    const int outerRadii[] = {0, 217, 212, 201, 196, 194, 197, 199, 202, 206, 208, 212, 217};
    const int innerStart[] = {0, 181, 209, 240, 273, 306, 337, 7, 37, 68, 96, 126, 154};
    const int innerRadii[] = {0, 138, 130, 123, 119, 120, 121, 126, 126, 129, 132, 137, 139};
    const int days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i <= 12; ++i) {
        s.OuterSlotStartAngles[i] = outerStart[i];
        s.OuterSlotRadii[i] = outerRadii[i];
        s.InnerSlotStartAngles[i] = innerStart[i];
        s.InnerSlotRadii[i] = innerRadii[i];
        s.DaysInMonth[i] = days[i];
    }
}

void BuildSharedTables(Context& c) {
    BuildNameTables(c);
    ChartState& ch = c.chart;
    ch.WorkRetro = Space(ch.PointCount);
    // Ten characters a point: 13 blank fields, dashes across fields 14 and 15, then blanks.
    // PointCount 16 gives 130 + 20 + 10 = 160.
    ch.WorkHouseText =
        Space(130) + QStringLiteral("---- --------- -----") + Space((ch.PointCount - 15) * 10);
}

void SetScreenClass(Context& c, double widthTwips, double twipsPerPixel) {
    // 12000 twips at 15 a pixel make 800, with factor 1.5; 9600 at 12 also make 800, but with
    // factor 1.2.
    const double w = CInt(widthTwips / twipsPerPixel);
    if (w == 640) {
        c.shell.ScreenWidthClass = 640;
        c.shell.FontStepFactor = 1.5;
    } else if (w == 800) {
        c.shell.ScreenWidthClass = 800;
        c.shell.FontStepFactor = twipsPerPixel == 12 ? 1.2 : 1.5;
    } else {
        // Every other width lands here, 1920 included. A scale other than 12 or 15 gets 1.2 here
        // but 1.5 at width 800.
        c.shell.ScreenWidthClass = 1024;
        c.shell.FontStepFactor = twipsPerPixel == 15 ? 1.5 : 1.2;
    }
}

} // namespace zen
