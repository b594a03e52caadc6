#include "chart/calendar.h"

#include "chart/angles.h"
#include "chart/basic.h"
#include "chart/context.h"

namespace zen {

void ComputeJulianDay(ChartContext& c) {
    ChartState& s = c.chart;
    if (s.ChartKind == 0)
        return;
    // 12.xx on the 12-hour clock is the first hour of the morning or afternoon.
    double t = s.DiurnalTime;
    if (Int(t) == 12)
        t -= 12;
    s.TransitDayFraction = (HmmToHours(t) + s.DiurnalZone) / 24;
    if (s.DiurnalAmPm == QLatin1String("P.M."))
        s.TransitDayFraction += 0.5;
    s.JdnYear = s.DiurnalYear;
    s.JdnMonth = s.DiurnalMonth;
    s.JdnDay = s.DiurnalDay;
    DateToJulianDayNumber(c);
    s.TransitDayNumber = s.JulianDayNumber;
}

void DateToJulianDayNumber(ChartContext& c) {
    ChartState& s = c.chart;
    // Months counted from March of the year -4800.
    const double m = (s.JdnYear + 4800) * 12 + s.JdnMonth - 3;
    double n =
        Int((2 * (m - 12 * Int(m / 12)) + 7 + 365 * m) / 12) + s.JdnDay + Int(m / 48) - 32083;
    // The Gregorian century rule, for every date.
    n += Int(m / 4800) - Int(m / 1200) + 38;
    s.JulianDayNumber = n;
}

void JulianDayToDateText(ChartContext& c) {
    ChartState& s = c.chart;
    // Fliegel and Van Flandern, to the Gregorian calendar.
    const double j = Int(s.JulianDay + 0.5);
    double l = j + 68569;
    const double n = Int(4 * l / 146097);
    l = l - Int((146097 * n + 3) / 4);
    const double i = Int(4000 * (l + 1) / 1461001);
    l = l - Int(1461 * i / 4) + 31;
    const double k = Int(80 * l / 2447);
    const double day = l - Int(2447 * k / 80);
    l = Int(k / 11);
    const double month = k + 2 - 12 * l;
    const double year = 100 * (n - 49) + i + l;

    const QString monthText = (month < 10 ? QStringLiteral("0") : QString()) + CStr(month);
    const QString dayText = (day < 10 ? QStringLiteral("0") : QString()) + CStr(day);
    // Four characters: a blank before a year below 1000. A year that needs
    // more (beyond 9999, or before -999) is kept whole rather than cut.
    const QString fullYear = Str(year);
    const QString yearText = Trim(fullYear).size() <= 4 ? Right(fullYear, 4) : Trim(fullYear);

    QString text;
    if (s.RegionalDateOrder == 2)
        text = yearText + u'/' + monthText + u'/' + dayText;
    else if (s.RegionalDateOrder == 1)
        text = dayText + u'/' + monthText + u'/' + yearText;
    else
        text = monthText + u'/' + dayText + u'/' + yearText;
    s.DateText = LTrim(text);
}

} // namespace zen
