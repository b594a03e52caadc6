#include "wheels/kirrovandiagram.h"

#include "chart/aspects.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "wheels/glyphs.h"
#include "wheels/surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zen {

namespace {

// Rows of the strips (twips, y downward).
constexpr double kUpperAxis = 600, kLowerAxis = 3000;
constexpr double kUpperBodyRow = kUpperAxis + 120, kLowerBodyRow = kLowerAxis - 350;
constexpr double kUpperLineEnd = 900, kLowerLineEnd = 2600;
// The lower name stands this far above the window's outer bottom edge.
constexpr double kLowerNameRise = 550;

// Test order of the diagram's aspects: the last that holds wins.
constexpr std::array<int, 5> kDiagramOrder{kSextile, kSquare, kTrine, kOpposition, kConjunction};

constexpr int kSignProbe = 194;  // the sign glyph the signs are centred by
constexpr int kClampProbe = 230; // the point glyph the right-end room is measured by

Rgb OptionColor(const Context& c, int option) { return PaletteColor(c.chart.Option(option)); }

struct Strip {
    double StripLeft = 0, StripRight = 0, axis = 0;
    double signRow = 0; // offset of the sign glyphs' cell tops from the axis, before -h/3
    double bodyRow = 0;
};

// The strip's ends in the font size in effect: the width of "0" in from the
// left edge, twice that width in from the window's outer right edge.
void MeasureEnds(Surface& s, const KirrovanView& view, Strip& strip) {
    const double zero = s.TextWidth(QStringLiteral("0"));
    strip.StripLeft = zero;
    strip.StripRight = view.outerWidth - 2 * zero;
}

void DrawStrip(const Context& c, Surface& s, const Strip& strip) {
    const double d = strip.StripRight - strip.StripLeft;
    const double y = strip.axis;
    s.Line(strip.StripLeft, y, strip.StripRight, y, OptionColor(c, kOptionStripAxisColour));
    for (int n = 0; n <= 72; ++n) {
        const double x = strip.StripLeft + n * d / 72;
        s.Line(x, y + 40, x, y - 40, OptionColor(c, kOptionStripFiveDegreeColour));
    }
    for (int n = 0; n <= 36; ++n) {
        const double x = strip.StripLeft + n * d / 36;
        s.Line(x, y + 60, x, y - 60, OptionColor(c, kOptionStripTenDegreeColour));
    }
    s.SetFontSize(c.chart.Option(kOptionStripSignSize));
    s.SetForeColor(OptionColor(c, kOptionStripSignColour));
    for (int n = 0; n <= 12; ++n) {
        const double x = strip.StripLeft + n * d / 12;
        if (n <= 11) {
            const QString probe = GlyphChar(kSignProbe);
            const double w = s.TextWidth(probe);
            const double h = std::fabs(s.TextHeight(probe));
            s.CurrentX = static_cast<float>(x - w / 2);
            s.CurrentY = static_cast<float>(y + strip.signRow - h / 3);
            s.Print(GlyphChar(192 + n));
        }
        s.Line(x, y + 120, x, y - 120, OptionColor(c, kOptionStripAxisColour));
    }
}

bool IsRetrograde(const QString& retro, int point) {
    return point >= 1 && point <= retro.size() && retro[point - 1] == u'R';
}

// The bodies of one strip, left to right in order of longitude; each glyph
// is kept clear of the one before it and of the right-hand end.
void DrawBodies(const Context& c, Surface& s, const Strip& strip, const PointArray& lon,
                const QString& retro, std::array<double, kPointCount + 1>& glyphX,
                std::array<bool, kPointCount + 1>& drawn) {
    const int n = std::clamp(c.chart.PointCount, 0, kPointCount);
    const double d = strip.StripRight - strip.StripLeft;

    // Exchange sort: equal longitudes are never exchanged with each other.
    std::array<int, kPointCount + 1> order{};
    for (int k = 1; k <= n; ++k)
        order[k] = k;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (lon[order[j]] < lon[order[i]])
                std::swap(order[i], order[j]);

    double prev = -1000;
    for (int k = 1; k <= n; ++k) {
        const int point = order[k];
        // Passed-over points keep their place in the count.
        if (!KirrovanDrawsPoint(point) || !IsComputed(lon[point]))
            continue;
        // Measured in the size in effect: the signs' for the first body,
        // afterwards the size of the body drawn before.
        double x = d * lon[point] / 360;
        const double room = s.TextWidth(GlyphChar(kClampProbe));
        // The last place keeps room for its own glyph: no glyph passes the
        // strip's right-hand end.
        const double limit = strip.StripRight - (n - k + 1) * room - room / 1.4;
        if (x > limit)
            x = limit;
        const QString g = GlyphChar(point + 223);
        const double w = s.TextWidth(g);
        if (x < prev + w)
            x = prev + w;
        prev = x;
        glyphX[point] = x + w / 2;
        drawn[point] = true;
        if (IsRetrograde(retro, point)) {
            s.SetFontSize(c.chart.Option(kOptionStripRetroSize));
            s.SetForeColor(OptionColor(c, kOptionStripRetroColour));
        } else {
            s.SetFontSize(c.chart.Option(kOptionStripBodySize));
            s.SetForeColor(OptionColor(c, kOptionStripBodyColour));
        }
        s.CurrentX = static_cast<float>(x);
        s.CurrentY = static_cast<float>(strip.bodyRow);
        s.Print(g);
    }
}

void WriteName(const Context& c, Surface& s, double x, double y, const QString& text) {
    s.SetFontSize(c.chart.Option(kOptionStripNameSize));
    s.SetForeColor(OptionColor(c, kOptionStripNameColour));
    s.CurrentX = static_cast<float>(x);
    s.CurrentY = static_cast<float>(y);
    s.Print(text);
}

} // namespace

int NextKirrovanMode(int mode) { return mode + 1 >= kKirrovanModes || mode < 0 ? 0 : mode + 1; }

QString KirrovanCaption(int mode) {
    switch (mode) {
    case kSextilesTrines: return QStringLiteral("Synastry - sextiles (blue) and trines (green)");
    case kConjunctions: return QStringLiteral("Synastry - conjunctions");
    default: return QStringLiteral("Synastry - squares (red) and oppositions (blue)");
    }
}

bool KirrovanDrawsPoint(int point) {
    return point >= 1 && point <= kPointCount && point != kNorthNode && point != kSouthNode &&
           point != kPoint13 && point != kMidheaven;
}

bool KirrovanPairExcluded(int i, int j) {
    const auto outer = [](int p) { return p == kUranus || p == kNeptune || p == kPluto; };
    return outer(i) && outer(j);
}

int KirrovanAspect(const OrbArray& orbs, double lon1, double lon2) {
    return EvaluateAspect(orbs, kDiagramOrder, std::fabs(lon1 - lon2)).code;
}

int KirrovanLineColor(int mode, int code) {
    switch (mode) {
    case kSquaresOppositions: return code == kSquare ? 12 : code == kOpposition ? 1 : -1;
    case kSextilesTrines: return code == kSextile ? 1 : code == kTrine ? 10 : -1;
    case kConjunctions: return code == kConjunction ? 0 : -1;
    default: return -1;
    }
}

KirrovanGlyphs PaintKirrovan(Context& c, Surface& s, const KirrovanView& view) {
    const ChartState& ch = c.chart;
    KirrovanGlyphs glyphs;
    s.SetFontName(QStringLiteral("Quorvexa"));
    s.Clear(OptionColor(c, kOptionStripBackground));
    s.SetFontSize(ch.Option(kOptionStripBodySize));

    Strip upper;
    MeasureEnds(s, view, upper);
    upper.axis = kUpperAxis;
    upper.signRow = -250;
    upper.bodyRow = kUpperBodyRow;
    DrawStrip(c, s, upper);
    DrawBodies(c, s, upper, ch.NatalLon, ch.NatalRetro, glyphs.NatalGlyphX, glyphs.natalDrawn);

    WriteName(c, s, s.ScaleLeft() + 10, s.ScaleTop(), ch.ChartName);

    // Measured in the names' size, which is in effect now.
    Strip lower;
    MeasureEnds(s, view, lower);
    lower.axis = kLowerAxis;
    lower.signRow = 250;
    lower.bodyRow = kLowerBodyRow;
    DrawStrip(c, s, lower);
    DrawBodies(c, s, lower, ch.TransitLon, ch.TransitRetro, glyphs.SecondGlyphX,
               glyphs.secondDrawn);

    WriteName(c, s, 10, view.outerHeight + s.ScaleTop() - kLowerNameRise, view.secondName);

    glyphs.orbsRead =
        ReadOrbFile(c, c.AppFile(QStringLiteral("\\SYNASTRY.ORB")), c.wheel.WheelOrbs);
    if (!glyphs.orbsRead)
        return glyphs;

    // Drawn last, over the strips, the glyphs and the names.
    const int n = std::clamp(ch.PointCount, 0, kPointCount);
    for (int i = 1; i <= n; ++i) {
        if (!glyphs.natalDrawn[i])
            continue;
        for (int j = 1; j <= n; ++j) {
            if (!glyphs.secondDrawn[j] || KirrovanPairExcluded(i, j))
                continue;
            const int code = KirrovanAspect(c.wheel.WheelOrbs, ch.NatalLon[i], ch.TransitLon[j]);
            const int colour = KirrovanLineColor(view.lineMode, code);
            if (colour >= 0)
                s.Line(glyphs.NatalGlyphX[i], kUpperLineEnd, glyphs.SecondGlyphX[j], kLowerLineEnd,
                       PaletteColor(colour));
        }
    }
    return glyphs;
}

} // namespace zen
