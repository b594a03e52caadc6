#include "chart/ephemeris.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"

#include <QFile>
#include <cmath>

#include <swephexp.h>

namespace zen {

namespace {

// Swiss Ephemeris files with speed; plus equatorial coordinates.
constexpr int32 kEclipticFlags = SEFLG_SWIEPH | SEFLG_SPEED;
constexpr int32 kEquatorialFlags = kEclipticFlags | SEFLG_EQUATORIAL;
// The library's nutation and obliquity entry.
constexpr int kObliquityBody = SE_ECL_NUT;
static_assert(kChironBody == SE_CHIRON);

// The chart point a body's longitude, speed and declination go to; 0 for the
// nodes, which have cells of their own.
int PointOfBody(int body) {
    switch (body) {
    case SE_SUN: return kSun;
    case SE_MOON: return kMoon;
    case SE_MEAN_NODE:
    case SE_TRUE_NODE: return 0;
    case SE_MEAN_APOG: return kPoint13;
    case SE_CHIRON: return kChiron;
    default: return body; // SE_MERCURY .. SE_PLUTO: the points 2..9
    }
}

QString BodyName(int body) {
    if (body == kObliquityBody)
        return QStringLiteral("obliquity of the ecliptic");
    char name[AS_MAXCH] = {0};
    swe_get_planet_name(body, name);
    return QString::fromLatin1(name);
}

// One swe_calc call; on failure the body is listed once in EphErrors, xx is
// zeroed and false is returned.
bool Calc(ChartContext& c, double jdEt, int body, int32 flags, double xx[6]) {
    char serr[AS_MAXCH];
    serr[0] = 0; // the library writes its reason here only on failure
    for (int i = 0; i < 6; ++i)
        xx[i] = 0;
    if (swe_calc(jdEt, body, flags, xx, serr) >= 0)
        return true;
    for (int i = 0; i < 6; ++i)
        xx[i] = 0;
    auto& errors = c.chart.EphErrors;
    bool listed = false;
    for (const auto& e : errors)
        listed = listed || e.body == body;
    if (!listed)
        errors.push_back({body, BodyName(body), QString::fromLocal8Bit(serr).trimmed()});
    return false;
}

bool Failed(const ChartContext& c, int body) {
    for (const auto& e : c.chart.EphErrors)
        if (e.body == body)
            return true;
    return false;
}

// The library keeps its data path across swe_close (Debian's libswe 2.10: a
// body computed after swe_close is looked up in the folder given before), so
// the path is given only when it is not the one given last. Giving it is not
// free: the library opens a file and computes a Moon position each time.
void GiveLibraryPath(const QString& path) {
    thread_local QString given;
    if (path.isEmpty() || path == given)
        return;
    swe_set_ephe_path(QFile::encodeName(path).constData());
    given = path;
}

} // namespace

void SetEphemerisPath(ChartContext& c) {
    c.chart.EphemerisPath = c.AppFile(QStringLiteral("\\ephems"));
    GiveLibraryPath(c.chart.EphemerisPath);
}

void ComputePositions(ChartContext& c) {
    auto& s = c.chart;
    s.EphErrors.clear();
    GiveLibraryPath(s.EphemerisPath);

    const double hour = double(s.EphHourUT) + double(s.EphMinute) / 60.0;
    s.EphJulianDayUT = swe_julday(s.EphYear, s.EphMonth, s.EphDay, hour, SE_GREG_CAL);
    const double jdEt = s.EphJulianDayUT + swe_deltat(s.EphJulianDayUT);

    double xx[6];
    for (int body = SE_SUN; body <= SE_CHIRON; ++body) {
        if (body == SE_OSCU_APOG || body == SE_EARTH)
            continue;
        const int point = PointOfBody(body);
        Calc(c, jdEt, body, kEclipticFlags, xx);
        if (body == SE_MEAN_NODE) {
            s.MeanNodeLon = xx[0];
        } else if (body == SE_TRUE_NODE) {
            s.TrueNodeLon = xx[0];
        } else {
            s.WorkLon[point] = xx[0];
            s.WorkSpeed[point] = xx[3];
        }
        Calc(c, jdEt, body, kEquatorialFlags, xx);
        if (body == SE_MEAN_NODE)
            s.MeanNodeDecl = xx[1];
        else if (body == SE_TRUE_NODE)
            s.TrueNodeDecl = xx[1];
        else
            s.WorkDecl[point] = xx[1];
        // A body that failed in either call keeps no value at all.
        if (Failed(c, body)) {
            if (body == SE_MEAN_NODE) {
                s.MeanNodeLon = s.MeanNodeDecl = 0;
            } else if (body == SE_TRUE_NODE) {
                s.TrueNodeLon = s.TrueNodeDecl = 0;
            } else {
                s.WorkLon[point] = s.WorkSpeed[point] = s.WorkDecl[point] = 0;
            }
        }
    }

    double cusps[14] = {0};
    double ascmc[11] = {0};
    const QByteArray letter = s.HouseSystemLetter.toLatin1();
    swe_houses(s.EphJulianDayUT, s.EphLatitude, s.EphLongitude, letter.isEmpty() ? 0 : letter.at(0),
               cusps, ascmc);
    s.Armc = ascmc[SE_ARMC];
    FormatSiderealTime(c);
    for (int i = 1; i <= 12; ++i)
        s.WorkHouseCusps[i] = cusps[i];
    for (int i = 1; i <= 9; ++i)
        s.WorkCusps[i + 3] = s.WorkHouseCusps[i];
    for (int i = 10; i <= 12; ++i)
        s.WorkCusps[i - 9] = s.WorkHouseCusps[i];

    Calc(c, jdEt, kObliquityBody, 0, xx);
    s.Obliquity = xx[0];
    swe_close();

    // Point 13: the Part of Fortune (Moon + Ascendant - Sun, by day and by
    // night) or the mean apogee; its speed and declination are the apogee's.
    if (s.Option(kOptionBlackMoon) == 0.0f)
        s.WorkLon[kPoint13] = NormalizeDegrees(s.WorkLon[kMoon] + s.WorkCusps[4] - s.WorkLon[kSun]);
    s.WorkLon[kAscendant] = s.WorkCusps[4];
    s.WorkLon[kMidheaven] = s.WorkCusps[1];

    // The nodes and the angles have no speed of their own; a speed left by
    // other users of the working set must not mark them retrograde.
    for (int p : {kNorthNode, kSouthNode, kAscendant, kMidheaven})
        s.WorkSpeed[p] = 0;
    s.WorkRetro = Space(s.PointCount);
    for (int j = 1; j <= kPointCount && j <= s.PointCount; ++j)
        if (s.WorkSpeed[j] < 0)
            s.WorkRetro[j - 1] = u'R';
}

void FormatSiderealTime(ChartContext& c) {
    auto& s = c.chart;
    double v = s.Armc / 15.0;
    double whole = Int(v);
    QString text;
    {
        TextBuilder out(text);
        out.Number(whole, "00");
        out.Put(u"h ");
        v = 60.0 * (v - whole);
        whole = Int(v);
        out.Number(whole, "00");
        out.Put(u"m ");
        v = Int(60.0 * (v - whole));
        out.Number(v, "00");
        out.Put(u's');
    }
    s.WorkSidTime = text;
}

std::vector<BodyPosition> ComputeBodyPositions(ChartContext& c, std::span<const int> bodies) {
    auto& s = c.chart;
    GiveLibraryPath(s.EphemerisPath);
    const double hour = double(s.EphHourUT) + double(s.EphMinute) / 60.0;
    s.EphJulianDayUT = swe_julday(s.EphYear, s.EphMonth, s.EphDay, hour, SE_GREG_CAL);
    const double jdEt = s.EphJulianDayUT + swe_deltat(s.EphJulianDayUT);

    std::vector<BodyPosition> out(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        double xx[6] = {0};
        char serr[AS_MAXCH] = {0};
        BodyPosition& p = out[i];
        // Two numbers the library answers without a position: the nutation
        // and obliquity entry, and the Earth, which has no geocentric place.
        if (bodies[i] == SE_ECL_NUT || bodies[i] == SE_EARTH) {
            p.error =
                bodies[i] == SE_EARTH
                    ? QStringLiteral(
                          "body number 14 is the Earth, which has no geocentric position")
                    : QStringLiteral("body number -1 is the nutation and obliquity, not a body");
            continue;
        }
        if (swe_calc(jdEt, bodies[i], kEclipticFlags, xx, serr) >= 0 && std::isfinite(xx[0]) &&
            std::isfinite(xx[3])) {
            p.lon = xx[0];
            p.speed = xx[3];
            continue;
        }
        p.error = QString::fromLocal8Bit(serr).trimmed();
        if (p.error.isEmpty())
            p.error =
                QStringLiteral("the library gave no position for body number ") + CStr(bodies[i]);
    }
    swe_close();
    return out;
}

QString EphemerisErrorText(const ChartContext& c) {
    QStringList lines;
    for (const auto& e : c.chart.EphErrors)
        lines
            << QStringLiteral("The ephemeris could not compute %1: %2").arg(e.bodyName, e.message);
    return lines.join(u'\n');
}

} // namespace zen
