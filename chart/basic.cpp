#include "basic.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace zen {

namespace {

// Decimal digits and exponent of |x| rounded to `sig` significant digits:
// |x| = 0.d1d2d3... * 10^(exp10 + 1), i.e. d1 stands at 10^exp10.
struct Decimal {
    std::string digits; // no leading zeros; empty for zero
    int exp10 = 0;
};

Decimal ToDecimal(double x, int sig) {
    Decimal d;
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x))
        return d;
    // "d.ddde+XX": the digits before the exponent, then the exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, sig - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    if (p < res.ptr)
        std::from_chars(p + 1 + (p[1] == '+'), res.ptr, d.exp10);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString StrDigits(double x, int sig, bool leadingBlank) {
    if (std::isnan(x))
        return QStringLiteral("NaN");
    Decimal d = ToDecimal(x, sig);
    std::string out;
    if (d.digits.empty()) {
        out = "0";
    } else if (d.exp10 >= sig || d.exp10 < -5) {
        out = d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        int e = d.exp10;
        out += e < 0 ? "E-" : "E+";
        std::string ed = std::to_string(std::abs(e));
        if (ed.size() < 2)
            ed = "0" + ed;
        out += ed;
    } else if (d.exp10 < 0) {
        out = "." + std::string(-d.exp10 - 1, '0') + d.digits;
    } else {
        std::string digits = d.digits;
        if ((int)digits.size() <= d.exp10)
            digits += std::string(d.exp10 + 1 - digits.size(), '0');
        out = digits.substr(0, d.exp10 + 1);
        if ((int)digits.size() > d.exp10 + 1)
            out += "." + digits.substr(d.exp10 + 1);
    }
    bool negative = x < 0 && !d.digits.empty();
    QString text = QString::fromLatin1(out.c_str());
    if (negative)
        return QStringLiteral("-") + text;
    return leadingBlank ? QStringLiteral(" ") + text : text;
}

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

} // namespace

double Val(const QString& text) {
    std::string s;
    int i = 0;
    const int n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    auto digits = [&] {
        bool any = false;
        for (;;) {
            skip();
            if (i < n && text[i] >= u'0' && text[i] <= u'9') {
                s += char(text[i].unicode());
                ++i;
                any = true;
            } else {
                return any;
            }
        }
    };
    skip();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            s += '-';
        ++i;
    }
    bool mantissa = digits();
    skip();
    if (i < n && text[i] == u'.') {
        ++i;
        s += '.';
        mantissa = digits() || mantissa;
    }
    if (!mantissa)
        return 0;
    skip();
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        std::string save = s;
        int saveI = i;
        ++i;
        s += 'e';
        skip();
        if (i < n && (text[i] == u'-' || text[i] == u'+')) {
            s += char(text[i].unicode());
            ++i;
        }
        if (!digits()) {
            s = save;
            i = saveI;
        }
    }
    double value = 0;
    const char* first = s.c_str();
    if (*first == '-' && s.size() == 1)
        return 0;
    auto res = std::from_chars(first, first + s.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        return s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return value;
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
double CInt(double x) { return std::nearbyint(x); }

QString Str(double x) { return StrDigits(x, 15, true); }
QString StrSingle(float x) { return StrDigits(x, 7, true); }
QString CStr(double x) { return StrDigits(x, 15, false); }
QString CStrSingle(float x) { return StrDigits(x, 7, false); }

namespace {

// Format on a pattern given as a view; `patternString` is the pattern as a
// string when the caller has one (returned as it is when there is no number part).
QString FormatView(double x, QStringView pat, const QString* patternString) {
    // Split the pattern into a literal prefix, the number part and a suffix.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pat.size(); ++i) {
        if (IsPlaceholder(pat[i]) || pat[i] == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return patternString ? *patternString : pat.toString();
    const QStringView body = pat.sliced(first, last - first + 1);
    const qsizetype dot = body.indexOf(u'.');
    const QStringView intPart = dot < 0 ? body : body.first(dot);
    const QStringView fracPart = dot < 0 ? QStringView() : body.sliced(dot + 1);

    int minInt = 0;
    bool seenZero = false;
    for (QChar c : intPart) {
        if (c == u'0')
            seenZero = true;
        if (seenZero && IsPlaceholder(c))
            ++minInt;
    }
    int nFrac = 0, minFrac = 0;
    for (QChar c : fracPart) {
        if (IsPlaceholder(c)) {
            ++nFrac;
            if (c == u'0')
                minFrac = nFrac;
        }
    }

    // Round the 15-digit decimal form of |x| half away from zero at nFrac.
    // A whole number below 10^15 is its own 15-digit form: nothing to round.
    std::string intDigits, fracDigits;
    const double ax = std::fabs(x);
    if (ax < 1e15 && ax == std::trunc(ax)) {
        if (ax != 0) {
            char buf[24];
            const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(ax));
            intDigits.assign(buf, res.ptr);
        }
        fracDigits.assign(nFrac, '0');
    } else if (const Decimal d = ToDecimal(x, 15); !d.digits.empty()) {
        // Place digits on a fixed grid: position p holds the digit of 10^p.
        const int lowest = -nFrac;
        const int highest = std::max(d.exp10, 0);
        std::string grid(highest - lowest + 2, '0'); // index 0 is a carry slot
        auto slot = [&](int p) -> char& { return grid[highest + 1 - p]; };
        bool roundUp = false;
        for (size_t k = 0; k < d.digits.size(); ++k) {
            const int p = d.exp10 - int(k);
            if (p >= lowest)
                slot(p) = d.digits[k];
            else if (p == lowest - 1)
                roundUp = d.digits[k] >= '5';
        }
        if (roundUp) {
            int p = lowest;
            for (;;) {
                char& c = slot(p);
                if (c == '9') {
                    c = '0';
                    ++p;
                } else {
                    ++c;
                    break;
                }
            }
        }
        const size_t intEnd = grid.size() - nFrac;
        fracDigits.assign(grid, intEnd, std::string::npos);
        const size_t nz = grid.find_first_not_of('0');
        if (nz < intEnd)
            intDigits.assign(grid, nz, intEnd - nz);
    } else {
        fracDigits.assign(nFrac, '0');
    }
    const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    if ((int)intDigits.size() < minInt)
        intDigits.insert(0, minInt - intDigits.size(), '0');
    while ((int)fracDigits.size() > minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();

    const QStringView suffix = pat.sliced(last + 1);
    QString out;
    out.reserve(first + 2 + qsizetype(intDigits.size() + fracDigits.size()) + suffix.size());
    out.append(pat.first(first));
    if (x < 0 && !isZero)
        out.append(u'-');
    out.append(QLatin1StringView(intDigits.data(), qsizetype(intDigits.size())));
    if (dot >= 0) {
        out.append(u'.');
        out.append(QLatin1StringView(fracDigits.data(), qsizetype(fracDigits.size())));
    }
    out.append(suffix);
    return out;
}

} // namespace

QString Format(double x, const QString& pattern) { return FormatView(x, pattern, &pattern); }

QString Format(double x, const char* pattern) {
    // Patterns are short; a longer one is read through a string.
    char16_t buf[64];
    size_t n = 0;
    while (pattern[n] && n < std::size(buf))
        buf[n] = static_cast<unsigned char>(pattern[n]), ++n;
    if (pattern[n])
        return Format(x, QString::fromLatin1(pattern));
    return FormatView(x, QStringView(buf, qsizetype(n)), nullptr);
}

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString Mid(const QString& s, int start, int length) {
    if (start < 1 || start > s.size())
        return QString();
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}
QString Space(int n) { return n <= 0 ? QString() : QString(n, u' '); }
QString LTrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}
QString RTrim(const QString& s) {
    int i = s.size();
    while (i > 0 && s[i - 1] == u' ')
        --i;
    return s.left(i);
}
QString Trim(const QString& s) { return LTrim(RTrim(s)); }

} // namespace zen
