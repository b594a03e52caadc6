#include "chart/aspects.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "platform/files.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zen {

double AspectTestAngle(int code) {
    switch (code) {
    case kSextile: return 60;
    case kSquare: return 90;
    case kTrine: return 120;
    case kOpposition: return 180;
    case kSemiSextile: return 30;
    case kSemiSquare: return 45;
    case kSesquisquare: return 135;
    case kQuincunx: return 150;
    case kSemiQuintile: return 36;
    case kNonagen: return 40;
    case kQuintile: return 72;
    case kTrecile: return 108;
    case kBiQuintile: return 144;
    case kSeptile: return kSeptileAngle;
    default: return 0;
    }
}

double FoldSeparation(double separation) {
    return separation > 180 ? 360 - separation : separation;
}

namespace {

// The window in which a kind holds for one orb: low <= v <= high, where v is
// the folded separation as a 32-bit float (`single`) or as it is.
struct AspectWindow {
    double low, high;
    bool single;
};

AspectWindow WindowOf(int code, float orb) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    switch (code) {
    case kConjunction: return {-kInf, orb, true};
    case kOpposition: return {180.0f - orb, kInf, true};
    case kSeptile: return {kSeptileAngle - orb, kSeptileAngle + orb, false};
    case kNoAspect:
    case kParallel: return {kInf, -kInf, true};
    default: {
        // The bounds are computed in single precision, as the orbs are.
        const float a = static_cast<float>(AspectTestAngle(code));
        const float low = a - orb;
        const float high = a + orb;
        return {low, high, true};
    }
    }
}

bool Holds(const AspectWindow& w, double s, double single) {
    const double v = w.single ? single : s;
    return v >= w.low && v <= w.high;
}

// A separation as a 32-bit float, widened back (exactly) for comparing.
double AsSingle(double s) { return static_cast<float>(s); }

} // namespace

bool AspectTestHolds(int code, double s, float orb) {
    return Holds(WindowOf(code, orb), s, AsSingle(s));
}

AspectRule::AspectRule(const OrbArray& orbs, std::span<const int> order) {
    // The last kind in the order that holds wins: each kind is tested once,
    // at its last place in the order, latest first.
    std::array<bool, 18> seen{};
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int code = *it;
        if (code < 2 || code > 17 || seen[code])
            continue;
        seen[code] = true;
        const AspectWindow w = WindowOf(code, orbs[code - 1]);
        tests_[count_++] = {w.low, w.high, AspectTestAngle(code), code, w.single ? 1 : 0};
    }
}

DegreeIndexedAspectRule::DegreeIndexedAspectRule(const OrbArray& orbs, std::span<const int> order)
    : rule_(orbs, order) {
    for (int k = 0; k < rule_.count_; ++k) {
        const AspectRule::Test& t = rule_.tests_[k];
        // A window never holds when it is empty (a negative orb) or when a
        // bound is not a number.
        if (!(t.low <= t.high))
            continue;
        const int first = std::max(Degree(t.low) - 1, 0);
        const int last = std::min(Degree(t.high) + 1, 180);
        for (int d = first; d <= last; ++d)
            near_[d] |= std::uint16_t(1u << k);
    }
}

AspectResult EvaluateAspect(const OrbArray& orbs, std::span<const int> order, double separation) {
    return AspectRule(orbs, order).Evaluate(separation);
}

float OrbLineValue(const QString& line) {
    // Blanks and tabs before the number, an optional sign, digits, an
    // optional point and digits; no exponent and no blanks inside the number.
    const QString head = Left(line, 7);
    int i = 0;
    while (i < head.size() && (head[i] == u' ' || head[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < head.size() && (head[i] == u'+' || head[i] == u'-'))
        negative = head[i++] == u'-';
    // At most 7 digits: the whole number and the power of ten are exact, so
    // one division gives the correctly rounded value.
    double digits = 0, divisor = 1;
    bool point = false;
    for (; i < head.size(); ++i) {
        const QChar ch = head[i];
        if (ch == u'.' && !point) {
            point = true;
        } else if (ch >= u'0' && ch <= u'9') {
            digits = digits * 10 + (ch.unicode() - u'0');
            if (point)
                divisor *= 10;
        } else {
            break;
        }
    }
    const double value = digits / divisor;
    return static_cast<float>(negative ? -value : value);
}

namespace {

// ReadOrbFile, for a path that may still need its letter case matched: the
// message names `shown`, or the path found on disk when `shown` is null.
bool ReadOrbs(ChartContext& c, const QString& path, const QString* shown, OrbArray& table) {
    // An unchanged file is not read again: an orb file is consulted for every
    // chart and every listed transit day, and an editor's save changes its
    // modification time (or its size) so that the next use reads it. Its
    // status time is unchanged too, so its permissions are as they were when
    // it was read.
    const ResolvedFile found = path.isEmpty() ? ResolvedFile{} : ResolveFileStatus(path);
    const QString& onDisk = found.path;
    const FileStatus& info = found.status;
    auto& read = c.chart.OrbFilesRead;
    auto known = info.regular ? read.find(onDisk) : read.end();
    // A file changed within two seconds of its reading may change again with
    // the same size and time stamp (the file system's clock is coarse): it is
    // trusted only once that time has passed.
    if (known == read.end() || known->second.size != info.size ||
        known->second.modifiedMs != info.modifiedMs ||
        known->second.statusChangedNs != info.statusChangedNs || !known->second.settled) {
        QStringList lines;
        if (!info.regular || !MayRead(onDisk) || !ReadTextLines(onDisk, lines)) {
            read.erase(onDisk);
            c.MsgBox(QStringLiteral("The orb file ") + (shown ? *shown : onDisk) +
                         QStringLiteral(" is missing or cannot be read. Aspects that need its "
                                        "orbs cannot be shown."),
                     Prompt::Exclamation, QStringLiteral("Warning!"));
            return false;
        }
        // The table has room for 16 orbs; further value lines are ignored.
        const qint64 readMs = QDateTime::currentMSecsSinceEpoch();
        ChartState::OrbFileRead file{
            info.size, info.modifiedMs, info.statusChangedNs, readMs - info.modifiedMs > 2000, {}};
        for (int k = 1; k <= 16 && k <= lines.size(); ++k) {
            const QString& line = lines[k - 1];
            if (line.isEmpty())
                break;
            file.values.push_back(OrbLineValue(line));
        }
        known = read.insert_or_assign(onDisk, std::move(file)).first;
    }
    // Orbs after the file's last value line keep what the table held.
    const std::vector<float>& values = known->second.values;
    for (std::size_t k = 0; k < values.size(); ++k)
        table[k + 1] = values[k];
    return true;
}

// The orb file `name` of the program folder.
bool ReadProgramOrbs(ChartContext& c, const char16_t* name, OrbArray& table) {
    QString path = c.AppPath;
    path += u'/';
    path += QStringView(name);
    return ReadOrbs(c, path, nullptr, table);
}

} // namespace

bool ReadOrbFile(ChartContext& c, const QString& path, OrbArray& table) {
    return ReadOrbs(c, path, &path, table);
}

bool LoadNatalOrbs(ChartContext& c) { return ReadProgramOrbs(c, u"NATAL.ORB", c.chart.NatalOrbs); }

bool LoadTransitOrbs(ChartContext& c) {
    return ReadProgramOrbs(c, u"NAT2TRAN.ORB", c.chart.TransitOrbs);
}

bool LoadSynastryOrbs(ChartContext& c) {
    return ReadProgramOrbs(c, u"SYNASTRY.ORB", c.chart.TransitOrbs);
}

AspectResult FindTransitAspect(const ChartContext& c, double separation) {
    return EvaluateAspect(c.chart.TransitOrbs, kTransitFindOrder, separation);
}

} // namespace zen
