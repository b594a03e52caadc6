#include "platform/regional.h"

#include <QLocale>
#include <QStringList>

namespace zen {

namespace {

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

// The format string without its quoted literals ('...', '' an apostrophe).
QString Unquoted(const QString& format) {
    QString out;
    bool quoted = false;
    for (QChar ch : format) {
        if (ch == u'\'')
            quoted = !quoted;
        else if (!quoted)
            out += ch;
    }
    return out;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonthOf(int y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && IsLeapYear(y)) ? 29 : days[m - 1];
}

bool ValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonthOf(y, m);
}

// The month of an English short or full month name; 0 when it is none.
int MonthOfName(const QString& word) {
    for (int m = 1; m <= 12; ++m) {
        const QString full = QLatin1String(kMonthNames[m - 1]);
        if (word.compare(full, Qt::CaseInsensitive) == 0 ||
            word.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

// n with at least `width` digits, a minus sign before them when negative.
QString ZeroPadded(int n, int width) {
    const QString digits = QString::number(qAbs(qint64(n))).rightJustified(width, u'0');
    return n < 0 ? u'-' + digits : digits;
}

bool AllDigits(const QString& s) {
    if (s.isEmpty() || s.size() > 9)
        return false;
    for (QChar ch : s)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

} // namespace

RegionalSource RegionalFromFormats(const QString& shortDateFormat, const QString& shortTimeFormat) {
    RegionalSource s;
    const QString date = Unquoted(shortDateFormat);
    const qsizetype d = date.indexOf(u'd'), m = date.indexOf(u'M'), y = date.indexOf(u'y');
    if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m))
        s.iDate = 2;
    else if (d >= 0 && m >= 0 && d < m)
        s.iDate = 1;
    else
        s.iDate = 0;
    const QString time = Unquoted(shortTimeFormat);
    s.iTime = (time.contains(u'a') || time.contains(u'A')) ? 0 : 1;
    return s;
}

RegionalSource RegionalFromLocale(const QLocale& locale) {
    return RegionalFromFormats(locale.dateFormat(QLocale::ShortFormat),
                               locale.timeFormat(QLocale::ShortFormat));
}

RegionalSource SystemRegionalSource() { return RegionalFromLocale(QLocale::system()); }

QString ShortMonthName(int month) {
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonthNames[month - 1], 3);
}

QString FormatDayMonthYear(int year, int month, int day) {
    return ZeroPadded(day, 2) + u' ' + ShortMonthName(month) + u' ' + ZeroPadded(year, 4);
}

bool ReadDateText(const QString& text, int dateOrder, DateParts& date) {
    // Split at every run of separators; anything else makes the text no date.
    QStringList parts;
    QString current;
    for (QChar ch : text) {
        if (ch.isLetterOrNumber()) {
            current += ch;
        } else if (ch == u' ' || ch == u'\t' || ch == u'/' || ch == u'-' || ch == u'.' ||
                   ch == u',') {
            if (!current.isEmpty())
                parts << current;
            current.clear();
        } else {
            return false;
        }
    }
    if (!current.isEmpty())
        parts << current;
    if (parts.size() != 3)
        return false;

    int y = 0, m = 0, d = 0;
    if (AllDigits(parts[0]) && AllDigits(parts[2]) && !AllDigits(parts[1])) {
        // Month name in the middle: year first when the first number has more
        // than two digits, else day first.
        m = MonthOfName(parts[1]);
        const bool yearFirst = parts[0].size() > 2;
        y = (yearFirst ? parts[0] : parts[2]).toInt();
        d = (yearFirst ? parts[2] : parts[0]).toInt();
    } else if (AllDigits(parts[0]) && AllDigits(parts[1]) && AllDigits(parts[2])) {
        const int a = parts[0].toInt(), b = parts[1].toInt(), c = parts[2].toInt();
        if (dateOrder == 2) {
            y = a, m = b, d = c;
        } else if (dateOrder == 1) {
            d = a, m = b, y = c;
        } else {
            m = a, d = b, y = c;
        }
    } else {
        return false;
    }
    if (!ValidDate(y, m, d))
        return false;
    date = {y, m, d};
    return true;
}

QString FormatDateText(const QString& text, int dateOrder) {
    DateParts date;
    if (!ReadDateText(text, dateOrder, date))
        return text;
    return FormatDayMonthYear(date.year, date.month, date.day);
}

} // namespace zen
