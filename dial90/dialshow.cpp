/*
 * Fills the cells a dial is drawn from and switches the planet list behind them. The two Prepare
 * functions build the header blocks, reduce the computed longitudes below 90 and set mode and ring
 * flags, so the longitudes must have been computed beforehand. UseDialPlanetList works on files
 * instead: it checks the chosen list, backs up the current one where needed, copies and reloads. A
 * failed check or copy there is reported in a message box and ends the command.
 */
#include "dial90/dialshow.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "dial90/dialkey.h"
#include "dial90/dialplacement.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "platform/files.h"
#include "shell/editors.h"
#include "wheels/headers.h"

#include <QFile>

namespace zen {

namespace {

// The dial positions of one set of longitudes (1-based), the size of the set.
std::vector<double> DialPositions(const std::vector<double>& lon) {
    std::vector<double> p(lon.size(), 0.0);
    // Element 0 is only a placeholder and stays 0.
    for (std::size_t i = 1; i < lon.size(); ++i)
        p[i] = DialPosition(lon[i]);
    return p;
}

// Steps shared by both dials: the sector cusps, the natal dial positions in
// the working set with their sectors, the natal flags.
void PrepareNatalRing(Context& c) {
    DialState& d = c.dial;
    SetDialSectors(c);
    d.DialWorkLon = DialPositions(d.DialNatalLon);
    d.DialRetro = d.DialNatalRetro;
    // AssignDialSectors receives no positions, so the working set has to be loaded before it; its
    // sector texts are then copied out of the shared work cell.
    AssignDialSectors(c);
    d.DialNatalSectors = d.DialWorkHouseText;
}

void BuildDialTransitHeader(Context& c) {
    const ChartState& s = c.chart;
    QStringList& h = c.dial.DialHeader2;
    h = EmptyHeader();
    h[2] = HeaderDateLine(c, s.DiurnalDateText);
    h[3] = HeaderTimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
    h[4] = HeaderLongitudeLine(s.DiurnalLonCoded, s.DiurnalEastWest);
    h[5] = HeaderLatitudeLine(s.DiurnalLatCoded, s.DiurnalNorthSouth);
    if (SecondPersonTicked(c)) {
        h[1] = SecondPersonName(c);
        h[6] = s.TransitSidTime;
        h[7] = QStringLiteral("Inner - natal");
    } else {
        h[1] = QStringLiteral("Diurnal data");
        h[6] = QStringLiteral("Inner = transits");
        h[7] = QString();
    }
}

void Tell(Context& c, const QString& text) {
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
}

// The entries of a planet-list file (its non-empty lines); false when it
// cannot be read.
bool ListEntries(Context& c, const QString& name, QStringList& entries) {
    if (!ReadTextLines(c.AppFile(name), entries))
        return false;
    // Blank lines are dropped as the loader does, so they make no difference when lists are
    // compared.
    entries.removeAll(QString());
    return true;
}

// True when the list in use holds the same entries as one of the lists the
// program brings (the three prepared lists or the pristine OPTIONS_90.MST):
// such a list can be had again at any time, so it is not kept as the backup,
// which holds the user's own list.
bool IsShippedList(Context& c, const QStringList& inUse) {
    QStringList names{QStringLiteral("\\OPTIONS_90.MST")};
    for (int n = 1; n <= 3; ++n)
        names << PlanetListFileName(n);
    for (const QString& name : names) {
        QStringList shipped;
        // The match is exact in text and order: one changed name makes it the user's own list. A
        // file that cannot be read simply counts as no match.
        if (ListEntries(c, name, shipped) && shipped == inUse)
            return true;
    }
    return false;
}

} // namespace

void BuildDialNatalHeader(Context& c) {
    const ChartState& s = c.chart;
    QStringList& h = c.dial.DialHeader1;
    h = EmptyHeader();
    h[2] = HeaderDateLine(c, s.NatalDateText);
    h[3] = HeaderTimeLine(s.NatalTime, s.HeaderAmPm, s.NatalZone);
    h[4] = HeaderLongitudeLine(s.NatalLonCoded, s.NatalEastWest);
    h[5] = HeaderLatitudeLine(s.NatalLatCoded, s.NatalNorthSouth);
    h[6] = s.NatalSidTime;
    // Clears a transit block left from an earlier dial; BuildDialTransitHeader therefore has to
    // run after this function.
    c.dial.DialHeader2 = EmptyHeader();
}

void PrepareNatalDial(Context& c) {
    DialState& d = c.dial;
    BuildDialNatalHeader(c);
    d.DialMode = 1;
    d.DialHeader1[1] = c.chart.ChartName + QStringLiteral(" - 90 degree wheel");
    d.DialHeader1[7] = QString();
    PrepareNatalRing(c);
    d.DialOuterPass = 1;
    d.DialHasInnerRing = 0;
}

void PrepareNatalTransitDial(Context& c) {
    DialState& d = c.dial;
    BuildDialNatalHeader(c);
    d.DialHeader1[1] = c.chart.ChartName + QStringLiteral(" - 90 degree wheel");
    d.DialHeader1[7] = QString();
    BuildDialTransitHeader(c);
    PrepareNatalRing(c);
    // The inner ring bypasses the working set, which PrepareNatalRing has just filled with the
    // natal positions.
    d.DialInnerPos = DialPositions(d.DialTransitLon);
    d.DialInnerRetro = d.DialTransitRetro;
    d.DialOuterPass = 1;
    d.DialHasInnerRing = 1;
    d.DialMode = 2;
}

QString PlanetListFileName(int n) {
    return QStringLiteral("\\planet_list") + CStr(n) + QStringLiteral(".txt");
}

bool UseDialPlanetList(Context& c, int n) {
    const QString source = PlanetListFileName(n);
    const QString shown = source.mid(1);
    QStringList lines;
    if (!ReadTextLines(c.AppFile(source), lines)) {
        Tell(c, QStringLiteral("The planet list file ") + shown +
                    QStringLiteral(" cannot be found or read in the program folder. The dial "
                                   "keeps its current planet list."));
        return false;
    }
    const int entries = DialListEntries(lines.join(u'\n'));
    if (entries < kDialGlyphEntries) {
        Tell(c, QStringLiteral("The planet list file ") + shown + QStringLiteral(" holds ") +
                    CStr(entries) + QLatin1String(entries == 1 ? " entry" : " entries") +
                    QStringLiteral(", but the dial needs at least 27, one for each of its "
                                   "symbols. The dial keeps its current planet list."));
        return false;
    }
    QString error;
    const QString current = QStringLiteral("\\OPTIONS_90.OPT");
    QStringList inUse;
    // The order of these tests matters: with no readable current list there is nothing to keep,
    // and a shipped list skips the copy, so only a failed backup refuses the command. After a
    // switch from an own list to list 1 and then to list 2, the backup still holds the own list.
    if (ListEntries(c, current, inUse) && !IsShippedList(c, inUse) &&
        !CopyProgramFile(c, current, QStringLiteral("\\OPTIONS_90.BAK"), &error)) {
        Tell(c, QStringLiteral("The current planet list could not be kept as OPTIONS_90.BAK (") +
                    error + QStringLiteral("). The dial keeps its current planet list."));
        return false;
    }
    if (!CopyProgramFile(c, source, current, &error)) {
        Tell(c, QStringLiteral("The planet list file ") + shown +
                    QStringLiteral(" could not be copied to OPTIONS_90.OPT (") + error +
                    QStringLiteral("). The dial keeps its current planet list."));
        return false;
    }
    // Refreshes only the list cells; longitudes and glyph codes stay as they were until
    // ComputeDialPositions runs again.
    LoadDialPlanetList(c);
    return true;
}

} // namespace zen
