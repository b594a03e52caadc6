/*
 * Turns the dial's planet list into longitudes, retrograde flags, glyph codes and the text of the
 * symbol key. ComputeDialPositions drives the work: it checks the list, sizes the cells, then runs
 * CalcDialBodies once for the natal and once for the transit moment. Both runs write the same work
 * cells, so the natal results are copied out before the second run starts. Reasons for failed
 * entries are kept per set, and DialUncomputedText later turns them into one message.
 */
#include "dial90/dialpositions.h"

#include "chart/basic.h"
#include "chart/ephemeris.h"
#include "context/context.h"
#include "wheels/glyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zen {

int DialBodyNumber(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    // Covers both a missing blank (-1) and a leading one (0); neither leaves a number to read.
    if (blank <= 0)
        return 0;
    const double v = CInt(Val(line.left(blank + 1)));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Written as a negated comparison so that a value that is not a number also ends here; the
    // cast below is undefined for such a value and for one outside the int range.
    if (!(v >= lo))
        return std::numeric_limits<int>::min();
    if (!(v <= hi))
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

QString DialEntryName(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    return blank < 0 ? line : line.mid(blank + 1);
}

double DialPosition(double lon) {
    if (!std::isfinite(lon))
        return kNotComputed;
    // fmod is exact, so this equals taking 90 off for as long as the value
    // is 90 or more.
    double p = std::fmod(lon, 90.0);
    // fmod keeps the sign of its first argument: -100 gives -10, which becomes 80.
    if (p < 0)
        p += 90;
    // A tiny negative remainder such as -1e-20 rounds to exactly 90 when 90 is added, so it is
    // folded to 0 to keep the result below 90.
    return p >= 90 ? 0 : p;
}

// Entry 27 gives 250, while entry 28 starts a new run at 97.
int DialGlyphCode(int entry) { return entry <= kDialGlyphEntries ? entry + 223 : entry + 69; }

QString BuildDialSymbolKey(const QStringList& list, int count) {
    const QString crlf = QStringLiteral("\r\n");
    QString key;
    for (int i = 1; i <= kDialGlyphEntries; ++i)
        key += GlyphChar(DialGlyphCode(i)) + QStringLiteral(" - ") + DialEntryName(list.value(i)) +
               crlf;
    key += crlf;
    for (int i = kDialGlyphEntries + 1; i <= count; ++i)
        key += Format(i - kDialGlyphEntries, "00") + QStringLiteral(" - ") +
               DialEntryName(list.value(i)) + crlf;
    return key;
}

bool CheckDialPlanetList(Context& c) {
    const DialState& d = c.dial;
    QString text;
    // Tested before the count, because a list that could not be read also has a count of 0 and
    // would otherwise be reported as merely too short.
    if (!d.DialListRead)
        text = QStringLiteral("The planet list OPTIONS_90.OPT could not be read, so the dial "
                              "cannot be drawn. The dial needs a list of at least 27 entries.");
    else if (d.DialPlanetCount < kDialGlyphEntries)
        text = QStringLiteral("The planet list OPTIONS_90.OPT holds ") + CStr(d.DialPlanetCount) +
               QLatin1String(d.DialPlanetCount == 1 ? " entry" : " entries") +
               QStringLiteral(", so the dial cannot be drawn. The dial needs at least 27 "
                              "entries, one for each of its symbols.");
    if (text.isEmpty())
        return true;
    c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
    return false;
}

QStringList CalcDialBodies(Context& c) {
    DialState& d = c.dial;
    const int n = std::max(0, d.DialPlanetCount);
    std::vector<int> bodies(n);
    for (int i = 1; i <= n; ++i)
        bodies[i - 1] = DialBodyNumber(d.DialPlanetList.value(i));
    const std::vector<BodyPosition> run = ComputeBodyPositions(c, bodies);

    d.DialWorkLon.assign(n + 1, 0.0);
    d.DialWorkSpeed.assign(n + 1, 0.0);
    d.DialRetro = Space(n);
    QStringList errors(n + 1);
    for (int i = 1; i <= n; ++i) {
        const BodyPosition& p = run[i - 1];
        d.DialWorkLon[i] = p.lon;
        d.DialWorkSpeed[i] = p.speed;
        errors[i] = p.error;
        // Entry i has its flag at character i - 1, unlike the 1-based vectors; a speed that is not
        // a number fails this test and keeps the blank.
        if (p.speed < 0)
            d.DialRetro[i - 1] = u'R';
    }
    return errors;
}

namespace {

// The ephemeris input cells at the moment of a computed chart.
void TakeMoment(ChartState& s, const ChartState::ChartMoment& m) {
    s.EphDay = m.day;
    s.EphMonth = m.month;
    s.EphYear = m.year;
    s.EphHourUT = m.hourUT;
    s.EphMinute = m.minute;
}

} // namespace

bool ComputeDialPositions(Context& c) {
    if (!CheckDialPlanetList(c))
        return false;
    DialState& d = c.dial;
    ChartState& s = c.chart;
    const int n = d.DialPlanetCount;

    d.DialEntryCount = n;
    d.DialEntryLines = d.DialPlanetList;
    d.DialNatalLon.assign(n + 1, 0.0);
    d.DialTransitLon.assign(n + 1, 0.0);
    d.DialGlyphCodes.assign(n + 1, 0);
    d.DialInnerPos.assign(n + 1, 0.0);
    d.DialOuterPos.assign(n + 1, 0.0);
    d.DialRing.RingLon.assign(n + 1, 0.0);
    d.DialRing.RingBody.assign(n + 1, 0.0);
    d.DialRing.RingHouse.assign(n + 1, 0.0);
    d.DialRing.RingCount = 0;
    d.DialWorkLon.assign(n + 1, 0.0);

    if (d.closeSymbolWindow)
        d.closeSymbolWindow();

    for (int i = 1; i <= n; ++i)
        d.DialGlyphCodes[i] = DialGlyphCode(i);
    d.DialSymbolKey = BuildDialSymbolKey(d.DialPlanetList, n);

    TakeMoment(s, s.NatalMoment);
    d.DialNatalErrors = CalcDialBodies(c);
    // Saved now, since the transit run below overwrites DialWorkLon and DialRetro.
    for (int i = 1; i <= n; ++i)
        d.DialNatalLon[i] = d.DialWorkLon[i];
    d.DialNatalRetro = d.DialRetro;

    TakeMoment(s, s.TransitMoment);
    d.DialTransitErrors = CalcDialBodies(c);
    for (int i = 1; i <= n; ++i)
        d.DialTransitLon[i] = d.DialWorkLon[i];
    // On return the work cells and the ephemeris input cells still hold the transit set, so a
    // natal ring has to be loaded back from the natal cells.
    d.DialTransitRetro = d.DialRetro;
    d.DialInnerRetro = d.DialRetro;
    return true;
}

QString DialUncomputedText(const Context& c, int dialMode) {
    const DialState& d = c.dial;
    const bool secondPerson =
        c.diurnalEntry && c.diurnalEntry->Value(QStringLiteral("chk2ndPerson"));
    QStringList lines;
    auto add = [&](const QStringList& errors, const char* chart) {
        // Element 0 is unused, and the double bound copes with an error list that is empty or
        // shorter than the entry count.
        for (int i = 1; i < errors.size() && i <= d.DialEntryCount; ++i)
            if (!errors[i].isEmpty())
                lines << QStringLiteral("Entry ") + CStr(i) + QStringLiteral(" (") +
                             Trim(DialEntryName(d.DialPlanetList.value(i))) +
                             QStringLiteral("), ") + QLatin1String(chart) + QStringLiteral(": ") +
                             errors[i];
    };
    add(d.DialNatalErrors, "natal chart");
    if (dialMode == 2)
        add(d.DialTransitErrors, secondPerson ? "second person's chart" : "transit chart");
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("The ephemeris could not compute these entries of the planet list; "
                          "the dial leaves them out:\n") +
           lines.join(u'\n');
}

void WarnUncomputedDialEntries(Context& c, int dialMode) {
    const QString text = DialUncomputedText(c, dialMode);
    if (!text.isEmpty())
        c.MsgBox(text, Prompt::Exclamation, QStringLiteral("Warning!"));
}

} // namespace zen
