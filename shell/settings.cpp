/*
 * Carries window places, fonts, file paths and scales between the context and Zenolith.INI. One
 * key table drives both directions: its position selects a cell in the context, its kind decides
 * how the value is converted, and its rule decides whether a number read is taken. Loading sets
 * the defaults first and then lets matching lines overwrite them, so a key that is absent or
 * refused still has a usable value. Saving walks the same table in order and hands the finished
 * lines over in one write.
 */
#include "shell/settings.h"

#include "chart/basic.h"
#include "context/context.h"
#include "platform/files.h"

#include <QStringList>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace zen {

namespace {

// Begins with "[", so it matches no key when the saved file is read back.
const QString kFirstLine =
    QStringLiteral("[Zenolith] - Do NOT change the order of these variables.");

// Selects the Cell member that is used, the range check on reading and the number format on
// writing.
enum class Kind { Double, Single, Integer, Text };
// When a value read from the file is taken.
enum class Rule { Always, AtLeast775, Positive, NotEmpty };

// The position of an entry in kKeys is its identity: CellOf switches on it, so the two must change
// together.
struct Key {
    const char* name;
    Kind kind;
    Rule rule;
};

// The keys in the order the file holds them.
constexpr Key kKeys[] = {
    {"FontSize", Kind::Double, Rule::AtLeast775},
    {"FontBold", Kind::Double, Rule::Always},
    {"FontItalic", Kind::Double, Rule::Always},
    {"ZenolithTop", Kind::Single, Rule::Always},
    {"ZenolithLeft", Kind::Single, Rule::Always},
    {"ZenolithHeight", Kind::Single, Rule::Positive},
    {"ZenolithWidth", Kind::Single, Rule::Positive},
    {"DataTop", Kind::Integer, Rule::Positive},
    {"DataLeft", Kind::Integer, Rule::Always},
    {"DataHeight", Kind::Integer, Rule::Positive},
    {"DataWidth", Kind::Integer, Rule::Positive},
    {"DataFile", Kind::Text, Rule::NotEmpty},
    {"GeoDataFile", Kind::Text, Rule::NotEmpty},
    {"AtlasDir", Kind::Text, Rule::NotEmpty},
    {"StartScale", Kind::Integer, Rule::Always},
    {"StartScale_90", Kind::Integer, Rule::Always},
    {"TypeChart", Kind::Integer, Rule::Always},
    {"wheels_90Top", Kind::Integer, Rule::Always},
    {"wheels_90Left", Kind::Integer, Rule::Always},
    {"wheels_90Height", Kind::Integer, Rule::Positive},
    {"wheels_90Width", Kind::Integer, Rule::Positive},
    {"wheelsTop", Kind::Integer, Rule::Always},
    {"wheelsLeft", Kind::Integer, Rule::Always},
    {"wheelsHeight", Kind::Integer, Rule::Positive},
    {"wheelsWidth", Kind::Integer, Rule::Positive},
};
constexpr int kKeyCount = int(sizeof kKeys / sizeof kKeys[0]);

// The cell of key k (0-based, the order of kKeys); exactly one member is set.
struct Cell {
    double* d = nullptr;
    float* f = nullptr;
    int* i = nullptr;
    QString* s = nullptr;
};

// The case numbers are positions in kKeys, and the pointer filled must suit the kind there,
// because Take and SaveSettings dereference it without a null check. StartScale, for example, is
// entry 14 and an Integer, so its case fills the third member, i.
Cell CellOf(Context& c, int k) {
    TextState& t = c.text;
    ShellState& sh = c.shell;
    WheelState& w = c.wheel;
    DialState& d = c.dial;
    switch (k) {
    case 0: return {&t.DataFontSize};
    case 1: return {&t.DataFontBold};
    case 2: return {&t.DataFontItalic};
    case 3: return {nullptr, &sh.ZenolithTop};
    case 4: return {nullptr, &sh.ZenolithLeft};
    case 5: return {nullptr, &sh.ZenolithHeight};
    case 6: return {nullptr, &sh.ZenolithWidth};
    case 7: return {nullptr, nullptr, &t.DataWindowTop};
    case 8: return {nullptr, nullptr, &t.DataWindowLeft};
    case 9: return {nullptr, nullptr, &t.DataWindowHeight};
    case 10: return {nullptr, nullptr, &t.DataWindowWidth};
    case 11: return {nullptr, nullptr, nullptr, &sh.NamesFilePath};
    case 12: return {nullptr, nullptr, nullptr, &sh.CitiesFilePath};
    case 13: return {nullptr, nullptr, nullptr, &sh.AtlasDir};
    case 14: return {nullptr, nullptr, &w.WheelStartScale};
    case 15: return {nullptr, nullptr, &d.DialStartScale};
    case 16: return {nullptr, nullptr, &w.ChartStyle};
    case 17: return {nullptr, nullptr, &d.DialWindowTop};
    case 18: return {nullptr, nullptr, &d.DialWindowLeft};
    case 19: return {nullptr, nullptr, &d.DialWindowHeight};
    case 20: return {nullptr, nullptr, &d.DialWindowWidth};
    case 21: return {nullptr, nullptr, &w.WheelWindowTop};
    case 22: return {nullptr, nullptr, &w.WheelWindowLeft};
    case 23: return {nullptr, nullptr, &w.WheelWindowHeight};
    case 24: return {nullptr, nullptr, &w.WheelWindowWidth};
    }
    return {};
}

// Must run before any line is read, since it overwrites whatever the cells held.
void SetDefaults(Context& c) {
    TextState& t = c.text;
    t.DataFontSize = 8.5;
    t.DataFontBold = 0;
    t.DataFontItalic = 0;
    c.shell.ZenolithTop = 0;
    c.shell.ZenolithLeft = 0;
    c.shell.ZenolithHeight = 675;
    c.shell.ZenolithWidth = 10860;
    t.DataWindowTop = 675;
    t.DataWindowLeft = 0;
    t.DataWindowHeight = 8250;
    t.DataWindowWidth = 9600;
    c.shell.NamesFilePath = c.AppFile(QStringLiteral("\\NAMES.FIL"));
    c.shell.CitiesFilePath = c.AppFile(QStringLiteral("\\GA_MA.LL"));
    // AtlasDir keeps what it holds.
    c.wheel.WheelStartScale = 287;
    c.dial.DialStartScale = 287;
    c.wheel.ChartStyle = 0;
    c.dial.DialWindowTop = 620;
    c.dial.DialWindowLeft = 0;
    c.dial.DialWindowHeight = 9360;
    c.dial.DialWindowWidth = 12000;
    c.wheel.WheelWindowTop = 620;
    c.wheel.WheelWindowLeft = 0;
    c.wheel.WheelWindowHeight = 9360;
    c.wheel.WheelWindowWidth = 12000;
}

// Matching is by prefix, and StartScale is the one key that begins another. Without the exception,
// "StartScale_90=300" would also set WheelStartScale to 300.
bool CountsFor(const QString& line, const QString& key) {
    if (!line.startsWith(key))
        return false;
    return !(key == QLatin1String("StartScale") && line.startsWith(QLatin1String("StartScale_90")));
}

// Tests numbers only; NotEmpty is handled in the Text branch of Take, which returns before this is
// called.
bool Accepts(Rule rule, double x) {
    switch (rule) {
    case Rule::AtLeast775: return x >= 7.75;
    case Rule::Positive: return x > 0;
    default: return true;
    }
}

// Stores the value of one line into key k's cell. False when the value does
// not fit the cell, which ends the reading.
bool Take(Context& c, int k, const QString& value) {
    const Key& key = kKeys[k];
    Cell cell = CellOf(c, k);
    if (key.kind == Kind::Text) {
        if (!value.isEmpty())
            *cell.s = value;
        return true;
    }
    const double x = Val(value);
    // A refused number is skipped without ending the reading: "ZenolithHeight=0" leaves the
    // default 675 and the next line is still read.
    if (!Accepts(key.rule, x))
        return true;
    switch (key.kind) {
    case Kind::Double:
        if (!std::isfinite(x))
            return false;
        *cell.d = x;
        return true;
    case Kind::Single:
        // The limit is tested before clamping, so 2000000 is stored as 1000000 and reading goes
        // on, while a value above FLT_MAX ends it.
        if (!std::isfinite(x) || std::fabs(x) > FLT_MAX)
            return false;
        *cell.f = float(ClampSingleTwips(x));
        return true;
    case Kind::Integer: {
        const double r = CInt(x);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(r >= -32768 && r <= 32767))
            return false;
        *cell.i = int(r);
        return true;
    }
    case Kind::Text: break;
    }
    return true;
}

} // namespace

int ClampTwips(double twips) {
    // NaN would pass both limit tests below and reach the cast to int, which is undefined for it.
    if (std::isnan(twips))
        return 0;
    const double r = CInt(twips);
    if (r < -32768)
        return -32768;
    if (r > 32767)
        return 32767;
    return int(r);
}

double ClampSingleTwips(double twips) {
    // std::clamp would hand NaN back unchanged.
    if (std::isnan(twips))
        return 0;
    return std::clamp(twips, -kMaxSingleTwips, kMaxSingleTwips);
}

void LoadSettings(Context& c) {
    SetDefaults(c);
    QStringList lines;
    // The reader finds the file without regard to letter case itself; a file
    // not there (the first run) is looked for once, not twice.
    if (!ReadTextLines(c.AppPath + QStringLiteral("/Zenolith.INI"), lines))
        return;
    for (const QString& line : lines) {
        // Only the first "=" splits the line, so a path containing "=" stays whole. A line without
        // one is its own value: "DataFile" alone would set NamesFilePath to "DataFile".
        const int eq = line.indexOf(u'=');
        const QString value = eq < 0 ? line : line.mid(eq + 1);
        // Lines are applied in file order, so when a key occurs twice the later accepted value
        // wins.
        for (int k = 0; k < kKeyCount; ++k) {
            if (!CountsFor(line, QLatin1String(kKeys[k].name)))
                continue;
            // Keys found only on later lines keep their defaults.
            if (!Take(c, k, value))
                return;
        }
    }
}

// All lines are built in memory before the file is touched.
bool SaveSettings(Context& c, QString* error) {
    QStringList lines{kFirstLine};
    for (int k = 0; k < kKeyCount; ++k) {
        const Cell cell = CellOf(c, k);
        QString value;
        switch (kKeys[k].kind) {
        case Kind::Double: value = Str(*cell.d); break;
        case Kind::Single: value = StrSingle(*cell.f); break;
        // An Integer cell may hold more than Take accepts; 40000 is written as 32767, because
        // reading 40000 back would end the load there and drop the keys after it.
        case Kind::Integer: value = Str(ClampTwips(*cell.i)); break;
        case Kind::Text:
            // The string_view makes this compare characters, not pointers. The continue belongs to
            // the key loop, so no line is added; other empty texts are written as "DataFile=" and
            // leave the default in place when read.
            if (cell.s->isEmpty() && std::string_view(kKeys[k].name) == "AtlasDir")
                continue; // written only when it is set
            value = *cell.s;
            break;
        }
        lines << QLatin1String(kKeys[k].name) + u'=' + value;
    }
    const QString path = c.AppFile(QStringLiteral("\\Zenolith.INI"));
    QString why;
    if (!WriteTextLines(path, lines, &why)) {
        // The caller may pass null and rely on the return value alone.
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

} // namespace zen
