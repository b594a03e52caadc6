#include "basic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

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
    const auto res =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, sig - 1);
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
            out.append(1, '.').append(d.digits, 1);
        int e = d.exp10;
        out += e < 0 ? "E-" : "E+";
        const std::string ed = std::to_string(std::abs(e));
        if (ed.size() < 2)
            out += '0';
        out += ed;
    } else if (d.exp10 < 0) {
        out.assign(1, '.').append(-d.exp10 - 1, '0').append(d.digits);
    } else {
        std::string digits = d.digits;
        if ((int)digits.size() <= d.exp10)
            digits += std::string(d.exp10 + 1 - digits.size(), '0');
        out = digits.substr(0, d.exp10 + 1);
        if ((int)digits.size() > d.exp10 + 1)
            out.append(1, '.').append(digits, d.exp10 + 1);
    }
    bool negative = x < 0 && !d.digits.empty();
    QString text = QString::fromLatin1(out.c_str());
    if (negative)
        return QStringLiteral("-") + text;
    return leadingBlank ? QStringLiteral(" ") + text : text;
}

} // namespace

double Val(const QString& text) {
    // Digits alone (the entry fields' usual text): the whole number they
    // spell, which is exact in a double up to 15 digits.
    if (const qsizetype n = text.size(); n > 0 && n <= 15) {
        long long whole = 0;
        qsizetype k = 0;
        for (; k < n && text[k] >= u'0' && text[k] <= u'9'; ++k)
            whole = whole * 10 + (text[k].unicode() - u'0');
        if (k == n)
            return double(whole);
    }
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

double CInt(double x) { return std::nearbyint(x); }

QString Str(double x) { return StrDigits(x, 15, true); }
QString StrSingle(float x) { return StrDigits(x, 7, true); }
QString CStr(double x) { return StrDigits(x, 15, false); }
QString CStrSingle(float x) { return StrDigits(x, 7, false); }

namespace {

bool IsPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// Where the number part of a pattern stands and what it asks for. The number
// part runs from the first to the last digit placeholder or point; what lies
// before it and after it is copied, anything else inside it is dropped.
struct Layout {
    qsizetype first = -1, last = -1;
    bool dot = false;           // the number part has a decimal point
    int minInt = 0;             // integer digits always shown
    int nFrac = 0, minFrac = 0; // fraction digits at most, and always shown
};

char16_t Unit(char c) { return static_cast<unsigned char>(c); } // Latin-1
char16_t Unit(char16_t c) { return c; }

template <typename Ch>
Layout ReadLayout(const Ch* pat, qsizetype n) {
    Layout l;
    for (qsizetype i = 0; i < n; ++i)
        if (IsPlaceholder(Unit(pat[i])) || Unit(pat[i]) == u'.') {
            if (l.first < 0)
                l.first = i;
            l.last = i;
        }
    if (l.first < 0)
        return l;
    bool seenZero = false;
    qsizetype i = l.first;
    for (; i <= l.last && Unit(pat[i]) != u'.'; ++i) {
        if (Unit(pat[i]) == u'0')
            seenZero = true;
        if (seenZero && IsPlaceholder(Unit(pat[i])))
            ++l.minInt;
    }
    if (i <= l.last) {
        l.dot = true;
        for (++i; i <= l.last; ++i)
            if (IsPlaceholder(Unit(pat[i]))) {
                ++l.nFrac;
                if (Unit(pat[i]) == u'0')
                    l.minFrac = l.nFrac;
            }
    }
    return l;
}

// Whether x is a whole number below 10^15 in size: its own 15-digit form,
// with nothing to round and zeros for fraction digits.
bool IsSmallWhole(double x) {
    const double ax = std::fabs(x);
    return ax < 1e15 && double(static_cast<long long>(ax)) == ax;
}

// The sign and digits of a small whole number x (IsSmallWhole), the digits
// from the last one back.
struct WholeDigits {
    explicit WholeDigits(double x) {
        for (auto v = static_cast<long long>(std::fabs(x)); v != 0; v /= 10)
            digits[count++] = char('0' + v % 10);
        minus = x < 0 && count > 0;
    }
    // The length with zeros before the digits up to `minInt` of them.
    int Length(int minInt) const { return minus + std::max(count, minInt); }
    // Writes that text at p; returns its end.
    template <typename Ch>
    Ch* Write(int minInt, Ch* p) const {
        if (minus)
            *p++ = Ch('-');
        for (int k = count; k < minInt; ++k)
            *p++ = Ch('0');
        for (int k = count; k > 0; --k)
            *p++ = Ch(digits[k - 1]);
        return p;
    }

    char digits[20];
    int count = 0;
    bool minus = false;
};

// The sign and digits of a small whole number x, with zeros before the
// digits up to `minInt` of them (at most 48), written at p; returns the end.
char* WriteWhole(double x, int minInt, char* p) { return WholeDigits(x).Write(minInt, p); }

// The number part's text: sign, integer digits, point and fraction digits.
// Short texts are built in `buf`, others in `big`; returns the text.
std::string_view NumberText(double x, const Layout& l, char (&buf)[96], std::string& big) {
    if (IsSmallWhole(x) && l.minInt <= 48 && l.minFrac <= 24) {
        char* p = WriteWhole(x, l.minInt, buf);
        if (l.dot) {
            *p++ = '.';
            for (int k = 0; k < l.minFrac; ++k)
                *p++ = '0';
        }
        return std::string_view(buf, size_t(p - buf));
    }

    // Round the 15-digit decimal form of |x| half away from zero at nFrac.
    const int nFrac = l.nFrac;
    std::string intDigits, fracDigits;
    if (const Decimal d = ToDecimal(x, 15); !d.digits.empty()) {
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
    if ((int)intDigits.size() < l.minInt)
        intDigits.insert(0, l.minInt - intDigits.size(), '0');
    while ((int)fracDigits.size() > l.minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();
    big.clear();
    if (x < 0 && !isZero)
        big += '-';
    big += intDigits;
    if (l.dot) {
        big += '.';
        big += fracDigits;
    }
    return big;
}

void Put(char16_t*& d, const char* s, qsizetype n) {
    for (qsizetype k = 0; k < n; ++k)
        *d++ = static_cast<unsigned char>(s[k]);
}
void Put(char16_t*& d, const char16_t* s, qsizetype n) {
    std::copy(s, s + n, d);
    d += n;
}

// Writes x laid out by `pat` (whose number part `l` describes) at the end of
// `out`, which grows by its length.
template <typename Ch>
void AppendLaidOut(QString& out, double x, const Ch* pat, qsizetype n, const Layout& l) {
    char buf[96];
    std::string big;
    const std::string_view number = NumberText(x, l, buf, big);
    const qsizetype suffix = n - l.last - 1;
    const qsizetype at = out.size();
    out.resize(at + l.first + qsizetype(number.size()) + suffix);
    char16_t* d = reinterpret_cast<char16_t*>(out.data()) + at;
    Put(d, pat, l.first);
    Put(d, number.data(), qsizetype(number.size()));
    Put(d, pat + l.last + 1, suffix);
}

} // namespace

QString Format(double x, const QString& pattern) {
    const auto* pat = reinterpret_cast<const char16_t*>(pattern.utf16());
    const Layout l = ReadLayout(pat, pattern.size());
    if (l.first < 0)
        return pattern;
    QString out;
    AppendLaidOut(out, x, pat, pattern.size(), l);
    return out;
}

QString Format(double x, const char* pattern) {
    const qsizetype n = qsizetype(std::strlen(pattern));
    const Layout l = ReadLayout(pattern, n);
    if (l.first < 0)
        return QString::fromLatin1(pattern, n);
    QString out;
    AppendLaidOut(out, x, pattern, n, l);
    return out;
}

namespace {

// The number of zeros of a pattern of zeros alone ("00"), at most 8; 0 for
// any other pattern. Such a pattern is all number part, with as many digits
// always shown.
int ZerosAlone(const char* pattern) {
    int zeros = 0;
    while (zeros < 8 && pattern[zeros] == '0')
        ++zeros;
    return pattern[zeros] == 0 ? zeros : 0;
}

} // namespace

void AppendFormat(QString& out, double x, const char* pattern) {
    if (const int zeros = ZerosAlone(pattern); zeros > 0 && IsSmallWhole(x)) {
        char buf[32];
        out.append(QLatin1StringView(buf, WriteWhole(x, zeros, buf) - buf));
        return;
    }
    const qsizetype n = qsizetype(std::strlen(pattern));
    const Layout l = ReadLayout(pattern, n);
    if (l.first < 0)
        out.append(QLatin1StringView(pattern, n));
    else
        AppendLaidOut(out, x, pattern, n, l);
}

void TextBuilder::PutLong(QStringView s) {
    Flush();
    if (s.size() > kRoom) {
        out_ += s;
        return;
    }
    std::copy_n(s.utf16(), s.size(), buf_);
    n_ = s.size();
}

void TextBuilder::ManyBlanks(qsizetype count) {
    while (count > 0) {
        if (n_ == kRoom)
            Flush();
        const qsizetype k = std::min(count, kRoom - n_);
        std::fill_n(buf_ + n_, k, u' ');
        n_ += k;
        count -= k;
    }
}

void TextBuilder::Left(QStringView s, qsizetype width) {
    Put(s);
    Blanks(width - s.size());
}

void TextBuilder::NumberLaidOut(double x, const char* pattern, qsizetype width) {
    if (const int zeros = ZerosAlone(pattern); zeros > 0 && IsSmallWhole(x)) {
        const WholeDigits number(x);
        const int length = number.Length(zeros);
        Blanks(width - length);
        if (length > kRoom - n_)
            Flush();
        number.Write(zeros, buf_ + n_);
        n_ += length;
        return;
    }
    const QString text = Format(x, pattern);
    Blanks(width - text.size());
    Put(text);
}

void TextBuilder::Flush() {
    if (n_ > 0)
        out_.append(QStringView(buf_, n_));
    n_ = 0;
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
