/*
 * Checks how the date order and the clock are taken from an override, a locale or format patterns,
 * and how dates are read and written as text. The order found there, 0 for month first, 1 for day
 * first and 2 for year first, is what the readers use to tell the parts of a numeric date apart;
 * output is day first with English month names whatever the order. ReadDateText keeps to the years
 * 1 to 9999, while ReadChartDateText also takes signed years, the year 0 and larger ones.
 */
#include "chart/regional.h"
#include "context/context.h"
#include "platform/regional.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace zen;

// Each value is checked by itself: 32768 is one too large and becomes 0, while -32768 beside it
// still fits and is kept.
TEST(Regional, OverrideSetsBothCells) {
    struct Case {
        int iDate, iTime;
        short order, clock;
    };
    const Case cases[] = {
        {1, 1, 1, 1},
        {2, 0, 2, 0},
        {0, 1, 0, 1},
        {5, 7, 5, 7}, // kept; the readers treat other values as 0
        {-3, 32767, -3, 32767},
        {70000, -40000, 0, 0}, // too large for a 16-bit cell: taken as 0
        {32768, -32768, 0, -32768},
    };
    for (const auto& k : cases) {
        Context c;
        // No case expects 9, so a cell that was not written at all is noticed.
        c.chart.RegionalDateOrder = 9;
        c.chart.RegionalTimeFormat = 9;
        c.regional = [&] { return RegionalSource{k.iDate, k.iTime}; };
        ReadRegionalFormats(c);
        EXPECT_EQ(c.chart.RegionalDateOrder, k.order) << k.iDate;
        EXPECT_EQ(c.chart.RegionalTimeFormat, k.clock) << k.iTime;
    }
}

// The expected values are worked out from the same system locale, so the test does not depend on
// the settings of the machine it runs on.
TEST(Regional, WithoutOverrideTheUserLocaleDecides) {
    Context c;
    ReadRegionalFormats(c);
    const RegionalSource s = RegionalFromLocale(QLocale::system());
    EXPECT_EQ(c.chart.RegionalDateOrder, s.iDate);
    EXPECT_EQ(c.chart.RegionalTimeFormat, s.iTime);
}

// In these patterns the first of M, d and y outside quotes settles the order, giving 0, 1 or 2. A
// pattern with an AM/PM marker, in either case, gives clock 0, and one without gives 1. Empty
// patterns therefore give 0 and 1.
TEST(Regional, OrderAndClockOfFormats) {
    struct Case {
        const char* date;
        const char* time;
        int iDate, iTime;
    };
    const Case cases[] = {
        {"M/d/yy", "h:mm AP", 0, 0},
        {"dd/MM/yyyy", "HH:mm", 1, 1},
        {"dd.MM.yy", "HH:mm", 1, 1},
        {"yyyy-MM-dd", "HH:mm", 2, 1},
        {"yy. M. d.", "AP h:mm", 2, 0},
        {"d MMM yyyy", "HH:mm:ss", 1, 1},
        {"yyyy-MM-dd", "HH 'h' mm", 2, 1}, // quoted text is not a marker
        {"'day' d 'of' MMMM y", "h:mm ap", 1, 0},
        {"", "", 0, 1},
    };
    for (const auto& k : cases) {
        const RegionalSource s = RegionalFromFormats(k.date, k.time);
        EXPECT_EQ(s.iDate, k.iDate) << k.date;
        EXPECT_EQ(s.iTime, k.iTime) << k.time;
    }
}

// The locales are named explicitly, so the results rest on Qt's own locale data and not on the
// user's settings.
TEST(Regional, OrderAndClockOfLocales) {
    struct Case {
        const char* locale;
        int iDate, iTime;
    };
    const Case cases[] = {
        {"en_US", 0, 0}, {"en_GB", 1, 1}, {"de_DE", 1, 1}, {"sv_SE", 2, 1}, {"ja_JP", 2, 1},
    };
    for (const auto& k : cases) {
        const RegionalSource s = RegionalFromLocale(QLocale(QString::fromLatin1(k.locale)));
        EXPECT_EQ(s.iDate, k.iDate) << k.locale;
        EXPECT_EQ(s.iTime, k.iTime) << k.locale;
    }
}

// The values are formatted without being checked as a date. The day is padded to two digits and
// the year to four, with a minus sign in front of the padding: -44 gives -0044. Longer years are
// not cut.
TEST(Regional, FormatDayMonthYear) {
    EXPECT_EQ(FormatDayMonthYear(1960, 3, 5), "05 Mar 1960");
    EXPECT_EQ(FormatDayMonthYear(1959, 5, 12), "12 May 1959");
    EXPECT_EQ(FormatDayMonthYear(999, 12, 31), "31 Dec 0999");
    EXPECT_EQ(FormatDayMonthYear(2024, 9, 1), "01 Sep 2024");
    // Years before the common era and far ahead, and a month out of range.
    EXPECT_EQ(FormatDayMonthYear(-44, 3, 15), "15 Mar -0044");
    EXPECT_EQ(FormatDayMonthYear(12345, 1, 0), "00 Jan 12345");
    // The smallest int is written as a difference because 2147483648 does not fit an int. It has
    // no positive counterpart in that type, so it tests the handling of the sign. Month 13 has an
    // empty name, which leaves two spaces in a row.
    EXPECT_EQ(FormatDayMonthYear(-2147483647 - 1, 13, -7), "-07  -2147483648");
}

TEST(Regional, MonthNamesAreEnglishInEveryLocale) {
    // A default-constructed QLocale is the current default, kept here so that it can be put back
    // for the tests that follow. The checks in between are EXPECT and do not leave the test early,
    // so that line is reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDateText("5/3/1960", 1), "05 Mar 1960");
    EXPECT_EQ(FormatDateText("15 Oct 1582", 1), "15 Oct 1582");
    QLocale::setDefault(saved);
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(ShortMonthName(m), names[m - 1]);
    // A month outside 1 to 12 gives an empty text.
    EXPECT_EQ(ShortMonthName(0), "");
    EXPECT_EQ(ShortMonthName(13), "");
}

// Three numbers follow the order setting, so "1960/3/5" is refused under order 0, where 1960 would
// be the month. With a month name the order does not matter, but the name must be English and
// stand in the middle; case is ignored and full names are taken. A year of two digits stays as it
// is: 59 is the year 59, not 1959.
TEST(Regional, ReadDateText) {
    struct Case {
        const char* text;
        int order;
        bool ok;
        int y, m, d;
    };
    const Case cases[] = {
        // Three numbers in the regional order.
        {"3/5/1960", 0, true, 1960, 3, 5},
        {"5/3/1960", 1, true, 1960, 3, 5},
        {"1960/3/5", 2, true, 1960, 3, 5},
        {"03/05/1960", 7, true, 1960, 3, 5}, // any other order is month/day/year
        {"02/29/2000", 0, true, 2000, 2, 29},
        {"07/14/ 999", 0, true, 999, 7, 14}, // the calendar's text of a year below 1000
        {"5/12/59", 0, true, 59, 5, 12},     // the year as written
        {"12-05-1959", 1, true, 1959, 5, 12},
        {"2/29/1900", 0, false, 0, 0, 0}, // not a leap year
        {"2/31/2001", 0, false, 0, 0, 0},
        {"13/5/2001", 0, false, 0, 0, 0}, // month 13 in month/day/year order
        {"1960/3/5", 0, false, 0, 0, 0},
        {"0/5/1960", 0, false, 0, 0, 0},
        {"5/0/1960", 0, false, 0, 0, 0},
        {"5/12/0", 0, false, 0, 0, 0},
        {"5/12/10000", 0, false, 0, 0, 0},
        {"5/12", 0, false, 0, 0, 0},
        {"5/12/1959/1", 0, false, 0, 0, 0},
        {"", 0, false, 0, 0, 0},
        {"5/12/19x9", 0, false, 0, 0, 0},
        // Month names, day first or year first, in any order setting.
        {"12 May 1959", 0, true, 1959, 5, 12},
        {"12 May 1959", 2, true, 1959, 5, 12},
        {"1959 May 12", 2, true, 1959, 5, 12},
        {"1959 May 02", 0, true, 1959, 5, 2},
        {"2 may 1959", 1, true, 1959, 5, 2},
        {"12 SEPTEMBER 1959", 0, true, 1959, 9, 12},
        {"12 Mai 1959", 0, false, 0, 0, 0},
        {"31 Apr 1959", 0, false, 0, 0, 0},
        {"May 12 1959", 0, false, 0, 0, 0},
    };
    for (const auto& k : cases) {
        // These values differ from a cleared date, so the check in the else branch can tell an
        // untouched result from one that was reset on failure.
        DateParts date{1, 2, 3};
        EXPECT_EQ(ReadDateText(QString::fromLatin1(k.text), k.order, date), k.ok) << k.text;
        if (k.ok) {
            EXPECT_EQ(date.year, k.y) << k.text;
            EXPECT_EQ(date.month, k.m) << k.text;
            EXPECT_EQ(date.day, k.d) << k.text;
        } else {
            EXPECT_EQ(date.year, 1) << k.text; // unchanged
        }
    }
}

// The text is read in the given order and then written day first, so "3/5/1960" under order 0 and
// "5/3/1960" under order 1 give the same result.
TEST(Regional, FormatDateText) {
    struct Case {
        const char* text;
        int order;
        const char* formatted;
    };
    const Case cases[] = {
        {"3/5/1960", 0, "05 Mar 1960"},
        {"5/3/1960", 1, "05 Mar 1960"},
        {"1960/3/5", 2, "05 Mar 1960"},
        {"1959 May 12", 2, "12 May 1959"},
        {"12 May 1959", 0, "12 May 1959"},
        {"07/14/ 999", 0, "14 Jul 0999"},
        // Not a date: the text comes back unchanged.
        {"2/31/2001", 0, "2/31/2001"},
        {"13/5/2001", 0, "13/5/2001"},
        {"", 0, ""},
        {"abc", 1, "abc"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FormatDateText(QString::fromLatin1(k.text), k.order), k.formatted) << k.text;
}

// A chart's date keeps its year's sign; "-" still separates where it stands
// between two parts. The names file's reader stays with the years 1 to 9999.
TEST(Regional, ChartDatesKeepTheYearsSign) {
    // The two readers differ both ways. "-3/15/500" is no chart date, but the names reader takes
    // the minus as a separator and accepts it; "5/12/10000" is a chart date, but lies beyond the
    // names reader's years. Leap years count through zero by the Gregorian rule: -4 and -400 are
    // leap years, -100 is not.
    struct Case {
        const char* text;
        int order;
        const char* formatted; // "" = no date
        bool namesReads;       // ReadDateText takes it too (with the sign dropped)
    };
    const Case cases[] = {
        {"3/15/-500", 0, "15 Mar -0500", true},
        {"15/3/-500", 1, "15 Mar -0500", true},
        {"-500/3/15", 2, "15 Mar -0500", true},
        {"03/15/-5000", 0, "15 Mar -5000", true},
        {"12/31/-1", 0, "31 Dec -0001", true},
        {"15 Mar -0500", 0, "15 Mar -0500", true},
        {"-0500 Mar 15", 2, "15 Mar -0500", true},
        {"2/29/-4", 0, "29 Feb -0004", true}, // a leap year of the Gregorian count
        {"2/29/-100", 0, "", false},          // not one
        {"2/29/-400", 0, "29 Feb -0400", true},
        {"1/1/0", 0, "01 Jan 0000", false},
        {"1/1/   0", 0, "01 Jan 0000", false}, // the calendar's text of the year 0
        {"5/12/10000", 0, "12 May 10000", false},
        {"12-05-1959", 1, "12 May 1959", true}, // "-" between parts separates
        {"1959-05-12", 2, "12 May 1959", true},
        {"12 May 1959", 0, "12 May 1959", true},
        {"-3/15/500", 0, "", true}, // only the year carries a sign
        {"3/-15/500", 0, "", true},
        {"-15 Mar 500", 0, "", true},
        {"3/15/-", 0, "", false},
    };
    for (const auto& k : cases) {
        const QString text = QString::fromLatin1(k.text);
        DateParts date{1, 2, 3};
        EXPECT_EQ(ReadChartDateText(text, k.order, date), *k.formatted != 0) << k.text;
        // Text that is no date must come back unchanged, so the input itself is then the expected
        // result.
        EXPECT_EQ(FormatChartDateText(text, k.order), *k.formatted ? k.formatted : k.text)
            << k.text;
        // A separate variable, so that the result of the chart reader cannot pass for one of the
        // names reader.
        DateParts names;
        EXPECT_EQ(ReadDateText(text, k.order, names), k.namesReads) << k.text;
        // "3/15/-500" is accepted here as the year 500, so a year that was read must be positive.
        if (k.namesReads) {
            EXPECT_GT(names.year, 0) << k.text;
        }
    }
    EXPECT_EQ(FormatDayMonthYear(-500, 3, 15), "15 Mar -0500");
    EXPECT_EQ(FormatDayMonthYear(-12345, 1, 2), "02 Jan -12345");
}
