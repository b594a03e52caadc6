/*
 * Builds the text that lists the dial's entries with symbol, name and position, and writes the
 * glyph codes in the same loops, so that the key and the drawn dial show an entry by the same
 * symbol.
 */
#include "dial90/dialkey.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "context/context.h"
#include "dial90/dialpositions.h"
#include "platform/files.h"
#include "wheels/glyphs.h"

#include <cmath>

namespace zen {

QString DialKeyPosition(Context& c, double lon) {
    ChartState& s = c.chart;
    // The split works through shared chart cells, so each call overwrites AngleIn and the sign,
    // degree and minute left by an earlier split. For 135.5 the result is "15 LEO 30".
    s.AngleIn = lon;
    SplitLongitude(c);
    return Format(s.SignDegree, "00") + u' ' + Field(c.chart.SignAbbrevs, 3, int(s.SignIndex)) +
           u' ' + Format(s.SignMinute, "00");
}

bool BuildDialPositionKey(Context& c, const std::vector<double>& lon, const QStringList& errors) {
    DialState& d = c.dial;
    const int n = d.DialEntryCount;
    // Entries count from 1, so a cell must be longer than n to hold entry n. The test stands
    // before the first write, which keeps codes and key unchanged on failure.
    if (n < kDialGlyphEntries || int(lon.size()) <= n || int(d.DialGlyphCodes.size()) <= n)
        return false;
    const QString crlf = QStringLiteral("\r\n");
    const QString dash = QStringLiteral(" - ");
    auto position = [&](int i) {
        if (std::isfinite(lon[i]))
            return DialKeyPosition(c, lon[i]);
        // QStringList::value gives an empty string for an index outside the list, so a short or
        // empty error list is allowed.
        const QString reason = errors.value(i);
        return reason.isEmpty() ? QStringLiteral("not computed")
                                : QStringLiteral("not computed: ") + reason;
    };
    QString key;
    for (int i = 1; i <= kDialGlyphEntries; ++i) {
        d.DialGlyphCodes[i] = 223 + i;
        key += GlyphChar(d.DialGlyphCodes[i]) + dash + DialEntryName(d.DialEntryLines.value(i)) +
               dash + position(i) + crlf;
    }
    key += crlf;
    for (int i = kDialGlyphEntries + 1; i <= n; ++i) {
        // Entry 28 gets code 97, which DialGlyphText shows as 97 - 96 = "01", the same number the
        // key line prints from 28 - 27.
        d.DialGlyphCodes[i] = 69 + i;
        key += Format(i - kDialGlyphEntries, "00") + dash +
               DialEntryName(d.DialEntryLines.value(i)) + dash + position(i) + crlf;
    }
    d.DialSymbolKey = key;
    return true;
}

int DialListEntries(const QString& text) {
    int n = 0;
    for (const QString& line : EditorTextLines(text))
        if (!line.isEmpty())
            ++n;
    return n;
}

} // namespace zen
