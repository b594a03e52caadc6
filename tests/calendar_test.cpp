#include "chart/calendar.h"
#include "context/context.h"

#include <gtest/gtest.h>

using namespace zen;

namespace {

// Julian day numbers of Gregorian dates, independent of this code: Python's
// proleptic Gregorian ordinals, `date(y, m, d).toordinal() + 1721425`; for
// dates outside Python's range, a multiple of the 146097-day 400-year cycle
// added to one inside it.
struct JdnCase {
    double year, month, day, jdn;
};
const JdnCase kJdnCases[] = {
    {2000, 1, 1, 2451545},
    {1582, 10, 15, 2299161},
    {1582, 10, 4, 2299150},
    {2000, 2, 29, 2451604},
    {1900, 3, 1, 2415080},
    {1960, 3, 5, 2436999},
    {1000, 1, 1, 2086303},
    {999, 7, 14, 2086132},
    {1, 1, 1, 1721426},
    {9999, 12, 31, 5373484},
    {-4713, 11, 24, 0},
    {-1234, 5, 17, 1270487},
    // Out-of-range months and days count on.
    {2001, 13, 1, 2452276},
    {2001, 2, 30, 2451971},
    {2002, 0, 1, 2452245}, // month 0 is the December before
};

double Jdn(double y, double m, double d) {
    Context c;
    c.chart.JdnYear = y;
    c.chart.JdnMonth = m;
    c.chart.JdnDay = d;
    DateToJulianDayNumber(c);
    return c.chart.JulianDayNumber;
}

QString DateTextOf(double julianDay, short order) {
    Context c;
    c.chart.JulianDay = julianDay;
    c.chart.RegionalDateOrder = order;
    JulianDayToDateText(c);
    return c.chart.DateText;
}

} // namespace

TEST(Calendar, DateToJulianDayNumber) {
    for (const auto& k : kJdnCases)
        EXPECT_EQ(Jdn(k.year, k.month, k.day), k.jdn) << k.year << "-" << k.month << "-" << k.day;
}

TEST(Calendar, JulianDayToDateText) {
    struct Case {
        double jd;
        short order;
        const char* text;
    };
    const Case cases[] = {
        {2451604, 0, "02/29/2000"},
        {2451604, 1, "29/02/2000"},
        {2451604, 2, "2000/02/29"},
        {2451545, 0, "01/01/2000"},
        {2451544.5, 0, "01/01/2000"}, // midnight starting the day
        {2451544.49, 0, "12/31/1999"},
        {2299161, 1, "15/10/1582"},
        {2299150, 1, "04/10/1582"},
        {2451604, 7, "02/29/2000"}, // any other order is month/day/year
        {2086132, 0, "07/14/ 999"},
        {2086132, 1, "14/07/ 999"},
        {2086132, 2, "999/07/14"},
        {1721426, 2, "1/01/01"},
        {5373484, 0, "12/31/9999"},
        // Years that need more than four characters are kept whole.
        {5373485, 0, "01/01/10000"},
        {1270487, 2, "-1234/05/17"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(DateTextOf(k.jd, k.order), QString::fromLatin1(k.text))
            << k.jd << " order " << k.order;
}

TEST(Calendar, RoundTripGivesTheDateBack) {
    Context c;
    c.chart.RegionalDateOrder = 2;
    for (int y : {1, 4, 100, 999, 1000, 1582, 1600, 1700, 1899, 1900, 2000, 2024, 2099, 4000}) {
        for (int m = 1; m <= 12; ++m) {
            for (int d : {1, 15, 28}) {
                c.chart.JdnYear = y;
                c.chart.JdnMonth = m;
                c.chart.JdnDay = d;
                DateToJulianDayNumber(c);
                c.chart.JulianDay = c.chart.JulianDayNumber;
                JulianDayToDateText(c);
                const QString expected = QString::number(y) + "/" +
                                         QString::number(m).rightJustified(2, '0') + "/" +
                                         QString::number(d).rightJustified(2, '0');
                EXPECT_EQ(c.chart.DateText, expected);
            }
        }
    }
}

TEST(Calendar, ComputeJulianDayTransitMoment) {
    struct Case {
        float time;
        const char* ampm;
        float zone;
        double fraction;
    };
    const Case cases[] = {
        {12.30f, "A.M.", 5, (0.5 + 5) / 24},        // 12.30 at night: half an hour past midnight
        {12.30f, "P.M.", 5, (0.5 + 5) / 24 + 0.5},  // half an hour past noon
        {11.00f, "P.M.", 5, (11 + 5) / 24.0 + 0.5}, // 1.1666..., not reduced
        {10.45f, "A.M.", -3, (10.75 - 3) / 24},
        {1.15f, "A.M.", -5, (1.25 - 5) / 24}, // negative, not reduced
        {3.00f, "p.m.", 0, 3 / 24.0},         // only "P.M." exactly adds the half day
    };
    for (const auto& k : cases) {
        Context c;
        c.chart.ChartKind = 3;
        c.chart.DiurnalTime = k.time;
        c.chart.DiurnalAmPm = QString::fromLatin1(k.ampm);
        c.chart.DiurnalZone = k.zone;
        c.chart.DiurnalYear = 2000;
        c.chart.DiurnalMonth = 2;
        c.chart.DiurnalDay = 29;
        ComputeJulianDay(c);
        EXPECT_NEAR(c.chart.TransitDayFraction, k.fraction, 1e-6) << k.time << " " << k.ampm;
        EXPECT_EQ(c.chart.TransitDayNumber, 2451604);
    }
}

TEST(Calendar, ComputeJulianDayNatalRunChangesNothing) {
    Context c;
    c.chart.ChartKind = 0;
    c.chart.TransitDayNumber = 123;
    c.chart.TransitDayFraction = 0.25;
    c.chart.DiurnalTime = 10;
    c.chart.DiurnalYear = 2000;
    c.chart.DiurnalMonth = 1;
    c.chart.DiurnalDay = 1;
    ComputeJulianDay(c);
    EXPECT_EQ(c.chart.TransitDayNumber, 123);
    EXPECT_EQ(c.chart.TransitDayFraction, 0.25);
}
