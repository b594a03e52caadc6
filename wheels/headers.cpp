/*
 * Fills the two header blocks in Context's wheel state from the chart state, then writes them, or
 * any other two blocks, on a Surface. Element k of a block is its line k. SetNatalWheelHeader
 * replaces both blocks while the transit routines overwrite single lines, so transit data has to
 * be set after it. When writing, the font is chosen before any text is measured, and the y
 * position carries on from line to line.
 */
#include "wheels/headers.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/housesystems.h"
#include "chart/optionnumbers.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "wheels/surface.h"

#include <cmath>

namespace zen {

namespace {

// Pads a short list to eight elements first, so a set-up routine can store into a block that was
// never made by EmptyHeader; k must be 0..7.
QString& Line(QStringList& header, int k) {
    while (header.size() < 8)
        header.append(QString());
    return header[k];
}

// The reading counterpart of Line: it cannot pad a const list, so a line beyond the end reads as
// empty.
QString HeaderLine(const QStringList& header, int k) {
    return k < header.size() ? header[k] : QString();
}

// Writes lines 1..7 of `header` from the current y at x = `x`, each line one
// line height below the one before.
void WriteBlock(Surface& s, const QStringList& header, double x) {
    // Only x is set for each line; y is left to Print, so empty lines are printed too and the
    // later ones keep their places.
    for (int k = 1; k <= 7; ++k) {
        s.CurrentX = float(x);
        s.Print(HeaderLine(header, k));
    }
}

} // namespace

QStringList EmptyHeader() { return QStringList(QList<QString>(8)); }

QString HeaderDateLine(const Context& c, const QString& dateText) {
    return FormatChartDateText(dateText, c.chart.RegionalDateOrder);
}

QString HeaderTimeLine(float time, const QString& amPm, float zone) {
    return Format(time, "#0.00") + u' ' + amPm + QStringLiteral(" (") + CStrSingle(zone) + u')';
}

QString HeaderLongitudeLine(float lonCoded, const QString& eastWest) {
    // The sign is dropped, so the direction shown rests on the eastWest text alone: -74.01 with
    // "West" gives "74.01 West".
    return Format(std::fabs(lonCoded), "##0.00") + u' ' + eastWest;
}

QString HeaderLatitudeLine(float latCoded, const QString& northSouth) {
    return Format(std::fabs(latCoded), "#0.00") + u' ' + northSouth;
}

QString SecondPersonName(const Context& c) {
    return c.diurnalEntry ? c.diurnalEntry->Text(QStringLiteral("chk2ndPerson")) : QString();
}

void SetNatalWheelHeader(Context& c) {
    const ChartState& s = c.chart;
    QStringList& h = c.wheel.ChartHeader1;
    h = EmptyHeader();
    h[1] = s.ChartName + QStringLiteral(" - natal");
    h[2] = HeaderDateLine(c, s.NatalDateText);
    h[3] = HeaderTimeLine(s.NatalTime, s.HeaderAmPm, s.NatalZone);
    h[4] = HeaderLongitudeLine(s.NatalLonCoded, s.NatalEastWest);
    h[5] = HeaderLatitudeLine(s.NatalLatCoded, s.NatalNorthSouth);
    h[6] = s.NatalSidTime;
    SetHouseSystemName(c);
    c.wheel.ChartHeader2 = EmptyHeader();
}

void SetTransitChartLines(Context& c) {
    const ChartState& s = c.chart;
    QStringList& h = c.wheel.ChartHeader1;
    Line(h, 1) = SecondPersonTicked(c) ? SecondPersonName(c) : QStringLiteral("Transit chart");
    Line(h, 2) = HeaderDateLine(c, s.DiurnalDateText);
    Line(h, 3) = HeaderTimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
    Line(h, 4) = HeaderLongitudeLine(s.DiurnalLonCoded, s.DiurnalEastWest);
    Line(h, 5) = HeaderLatitudeLine(s.DiurnalLatCoded, s.DiurnalNorthSouth);
    Line(h, 6) = s.TransitSidTime;
}

void SetTransitWheelHeader(Context& c) {
    const ChartState& s = c.chart;
    QStringList& h = c.wheel.ChartHeader2;
    Line(h, 2) = HeaderDateLine(c, s.DiurnalDateText);
    Line(h, 3) = HeaderTimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
    Line(h, 4) = HeaderLongitudeLine(s.DiurnalLonCoded, s.DiurnalEastWest);
    Line(h, 5) = HeaderLatitudeLine(s.DiurnalLatCoded, s.DiurnalNorthSouth);
    // Cleared explicitly because the block is not made afresh, and a sidereal time stored earlier
    // would otherwise remain.
    Line(h, 6) = QString();
}

void SetHouseSystemName(Context& c) {
    const QString name = HouseSystemName(c.chart.HouseSystemLetter);
    if (!name.isEmpty())
        Line(c.wheel.ChartHeader1, 7) = name;
}

void DrawHeaderBlocks(Context& c, Surface& s, const QStringList& first, const QStringList& second,
                      const QString& face) {
    const ChartState& o = c.chart;
    s.SetFontName(face);
    s.SetFontSize(o.Option(kOptionWindowHeaderSize));
    s.SetForeColor(PaletteColor(o.Option(kOptionWindowHeaderColour)));
    const double left = s.ScaleLeft();
    s.CurrentY = float(s.ScaleTop());
    WriteBlock(s, first, left + 10);
    // The height is measured in the header font set above, and its sign is dropped because only
    // the distance counts.
    const double lineHeight = std::fabs(s.TextHeight(HeaderLine(second, 1)));
    // With y growing upward, the block starts eight line heights above this level and fills seven,
    // so at a line height of 12 it runs from 96 down to 12 above it.
    s.CurrentY = float(s.ScaleHeight() / 2 + 8 * lineHeight);
    WriteBlock(s, second, left + 10);
}

void DrawHeader(Context& c, Surface& s) {
    DrawHeaderBlocks(c, s, c.wheel.ChartHeader1, c.wheel.ChartHeader2, QStringLiteral("Quorvexa"));
}

void PrintHeader(Context& c, Surface& s) {
    PrintHeaderBlocks(c, s, c.wheel.ChartHeader1, c.wheel.ChartHeader2, QStringLiteral("Quorvexa"));
}

void PrintHeaderBlocks(Context& c, Surface& s, const QStringList& first, const QStringList& second,
                       const QString& face) {
    const ChartState& o = c.chart;
    s.SetFontName(face);
    s.SetFontSize(o.Option(kOptionPrinterHeaderSize));
    // Bold is switched off explicitly so that a setting left by earlier printing does not carry
    // over into the header.
    s.SetFontBold(false);
    s.SetForeColor(PaletteColor(o.Option(kOptionPrinterHeaderColour)));
    const double left = s.ScaleLeft();
    s.CurrentY = float(s.ScaleTop() - o.Option(kOptionPrintHeaderTop));
    WriteBlock(s, first, left + 30);
    const double lineHeight = std::fabs(s.TextHeight(HeaderLine(second, 1)));
    s.CurrentY = float(s.ScaleHeight() / 2 + o.Option(kOptionPrintHeader2Lines) * lineHeight);
    WriteBlock(s, second, left + 30);

    if (o.Option(kOptionPrintPersonal) == 0)
        return;
    // The size has to be in effect before the loop, since TextWidth there decides where each line
    // starts.
    s.SetFontSize(o.Option(kOptionPersonalSize));
    s.SetForeColor(PaletteColor(o.Option(kOptionPersonalColour)));
    s.CurrentY = float(s.ScaleTop() - o.Option(kOptionPersonalTop));
    QStringList lines;
    if (!ReadTextLines(c.AppFile(QStringLiteral("\\PERSONAL.NAM")), lines))
        return;
    for (const QString& line : lines) {
        // Each line starts at its own x so that all end together: a width of 800, an offset of 30
        // and a text of 120 give x = 250 and an end at 370.
        s.CurrentX =
            float(s.ScaleWidth() / 2 - o.Option(kOptionPersonalRightOffset) - s.TextWidth(line));
        s.Print(line);
    }
}

} // namespace zen
