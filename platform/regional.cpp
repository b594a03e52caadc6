#include "platform/regional.h"

#include <QLocale>
#include <QStringList>

#include <array>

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

// A day and month of the proleptic Gregorian calendar (the year is checked
// by the caller).
bool ValidDate(int y, int m, int d) {
    return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonthOf(y, m);
}

// The month of an English short or full month name; 0 when it is none.
int MonthOfName(QStringView word) {
    for (int m = 1; m <= 12; ++m) {
        const QLatin1StringView full(kMonthNames[m - 1]);
        if (word.compare(full, Qt::CaseInsensitive) == 0 ||
            word.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

// n with at least `width` digits, a minus sign before them when negative.
// n with zeros before its digits up to `width` of them (a minus sign before
// them all), written at p; returns the end.
char16_t* PutZeroPadded(char16_t* p, int n, int width) {
    if (n < 0)
        *p++ = u'-';
    char digits[10];
    int count = 0;
    for (quint32 v = n < 0 ? 0u - quint32(n) : quint32(n); v != 0; v /= 10)
        digits[count++] = char('0' + v % 10);
    for (int k = count; k < width; ++k)
        *p++ = u'0';
    while (count > 0)
        *p++ = char16_t(digits[--count]);
    return p;
}

bool AllDigits(QStringView s) {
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
    // Written in one buffer: at most 11 characters a number, 3 for the month.
    char16_t text[32];
    char16_t* p = PutZeroPadded(text, day, 2);
    *p++ = u' ';
    if (month >= 1 && month <= 12)
        for (int k = 0; k < 3; ++k)
            *p++ = char16_t(kMonthNames[month - 1][k]);
    *p++ = u' ';
    p = PutZeroPadded(p, year, 4);
    return QString(reinterpret_cast<const QChar*>(text), p - text);
}

namespace {

// A part of a date: digits, after a minus sign when `signedYear` admits one.
bool NumberPart(QStringView s, bool signedYear) {
    return AllDigits(s) || (signedYear && s.startsWith(u'-') && AllDigits(s.mid(1)));
}

bool IsSeparator(QChar ch) {
    return ch == u' ' || ch == u'\t' || ch == u'/' || ch == u'-' || ch == u'.' || ch == u',';
}

// The reader of both forms. With `signedYear`, a "-" that begins a part (at
// the start of the text or after a separator) and stands before a digit is
// the sign of that part, which only the year may carry, and the year may be
// any whole number of up to nine digits; otherwise "-" only separates and the
// year lies from 1 to 9999.
bool ReadDate(const QString& text, int dateOrder, bool signedYear, DateParts& date) {
    // Split at every run of separators; anything else makes the text no date.
    // A part's characters follow each other in the text: each part is the
    // stretch from `start` to the separator that ends it.
    std::array<QStringView, 3> parts;
    int count = 0;
    qsizetype start = -1;
    auto end = [&](qsizetype at) {
        if (start >= 0) {
            if (count == 3)
                return false;
            parts[count++] = QStringView(text).sliced(start, at - start);
        }
        start = -1;
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isLetterOrNumber()) {
            if (start < 0)
                start = i;
        } else if (signedYear && ch == u'-' && start < 0 && (i == 0 || IsSeparator(text[i - 1])) &&
                   i + 1 < text.size() && text[i + 1].isDigit()) {
            start = i;
        } else if (IsSeparator(ch)) {
            if (!end(i))
                return false;
        } else {
            return false;
        }
    }
    if (!end(text.size()) || count != 3)
        return false;

    int y = 0, m = 0, d = 0;
    const auto number = [signedYear](QStringView s) { return NumberPart(s, signedYear); };
    int yearPart = -1;
    if (number(parts[0]) && number(parts[2]) && !number(parts[1])) {
        // Month name in the middle: year first when the first number has more
        // than two digits or a sign, else day first.
        m = MonthOfName(parts[1]);
        const bool yearFirst = parts[0].size() > 2 || parts[0].startsWith(u'-');
        yearPart = yearFirst ? 0 : 2;
        y = parts[yearPart].toInt();
        d = (yearFirst ? parts[2] : parts[0]).toInt();
    } else if (number(parts[0]) && number(parts[1]) && number(parts[2])) {
        const int a = parts[0].toInt(), b = parts[1].toInt(), c = parts[2].toInt();
        if (dateOrder == 2) {
            y = a, m = b, d = c, yearPart = 0;
        } else if (dateOrder == 1) {
            d = a, m = b, y = c, yearPart = 2;
        } else {
            m = a, d = b, y = c, yearPart = 2;
        }
    } else {
        return false;
    }
    // Only the year carries a sign.
    for (int k = 0; k < 3; ++k)
        if (k != yearPart && parts[k].startsWith(u'-'))
            return false;
    const bool yearInRange = signedYear || (y >= 1 && y <= 9999);
    if (!yearInRange || !ValidDate(y, m, d))
        return false;
    date = {y, m, d};
    return true;
}

} // namespace

bool ReadDateText(const QString& text, int dateOrder, DateParts& date) {
    return ReadDate(text, dateOrder, false, date);
}

bool ReadChartDateText(const QString& text, int dateOrder, DateParts& date) {
    return ReadDate(text, dateOrder, true, date);
}

QString FormatDateText(const QString& text, int dateOrder) {
    DateParts date;
    if (!ReadDateText(text, dateOrder, date))
        return text;
    return FormatDayMonthYear(date.year, date.month, date.day);
}

QString FormatChartDateText(const QString& text, int dateOrder) {
    DateParts date;
    if (!ReadChartDateText(text, dateOrder, date))
        return text;
    return FormatDayMonthYear(date.year, date.month, date.day);
}

} // namespace zen
