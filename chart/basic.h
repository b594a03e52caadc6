#pragma once
// Number reading and writing with the exact rules the listings and data files
// depend on: '.' is always the decimal point, whatever the user's locale.
// Every reader and writer of the program uses these, never printf or
// QString::number.

#include <QString>

#include <algorithm>
#include <cmath>

namespace zen {

// Leading number of a text: blanks and tabs anywhere are skipped, then an
// optional sign, digits, a fraction and an exponent (E or D); reading stops at
// the first other character. No number gives 0 ("1,5" -> 1, "1 5" -> 15).
double Val(const QString& text);

// Largest whole number not above x.
inline double Int(double x) { return std::floor(x); }
// x truncated toward zero.
inline double Fix(double x) { return std::trunc(x); }
// Rounded to the nearest whole number, halves to the even neighbour.
double CInt(double x);

// Shortest text of a number with a leading blank for 0 or more
// (15 significant digits): Str(8.5) is " 8.5", Str(0.5) is " .5".
QString Str(double x);
// The same for a single-precision value (7 significant digits).
QString StrSingle(float x);
// The same texts without the leading blank.
QString CStr(double x);
QString CStrSingle(float x);

// A number laid out by a numeric pattern: '0' is a digit always shown, '#' a
// digit shown only when it is significant, '.' the decimal point, anything
// else is copied. Halves round away from zero; a value that rounds to zero
// never prints a minus sign.
QString Format(double x, const QString& pattern);
QString Format(double x, const char* pattern); // Latin-1
// Format(x, pattern) appended to `out` in place, without a string of its own.
void AppendFormat(QString& out, double x, const char* pattern);

// Text built in a buffer of its own and added to `out` in few appends, when
// it is flushed and at the latest when the builder ends: for listing lines
// made of many short pieces.
class TextBuilder {
public:
    explicit TextBuilder(QString& out) : out_(out) {}
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;
    ~TextBuilder() { Flush(); }

    void Put(QStringView s) {
        if (s.size() > kRoom - n_)
            return PutLong(s);
        std::copy_n(s.utf16(), s.size(), buf_ + n_);
        n_ += s.size();
    }
    // A text given as an array with its end mark (a literal such as u"d "):
    // its length is known where it is written, so it is copied without
    // measuring it first.
    template <std::size_t N>
    void Put(const char16_t (&s)[N]) {
        constexpr qsizetype length = qsizetype(N) - 1;
        if (length > kRoom - n_)
            return PutLong(QStringView(s, length));
        for (qsizetype k = 0; k < length; ++k)
            buf_[n_ + k] = s[k];
        n_ += length;
    }
    void Put(char16_t ch) {
        if (n_ == kRoom)
            Flush();
        buf_[n_++] = ch;
    }
    void Blanks(qsizetype count) {
        if (count > kRoom - n_)
            return ManyBlanks(count);
        for (qsizetype k = 0; k < count; ++k)
            buf_[n_ + k] = u' ';
        if (count > 0)
            n_ += count;
    }
    // s with blanks after it up to `width` characters.
    void Left(QStringView s, qsizetype width);
    // Format(x, pattern) with blanks before it up to `width` characters.
    // Whole numbers 0..999 laid out by "0" or "00" (degrees, minutes and
    // seconds of the listings) are written here, without looking further
    // at the pattern; everything else by NumberLaidOut.
    void Number(double x, const char* pattern, qsizetype width = 0) {
        const int zeros = pattern[0] != '0'   ? 0
                          : pattern[1] == 0   ? 1
                          : pattern[1] != '0' ? 0
                          : pattern[2] == 0   ? 2
                                              : 0;
        if (zeros == 0 || !(x >= 0 && x < 1000) || width > 8 || n_ > kRoom - 11)
            return NumberLaidOut(x, pattern, width);
        const int v = int(x);
        if (double(v) != x)
            return NumberLaidOut(x, pattern, width);
        const int digits = v >= 100 ? 3 : v >= 10 ? 2 : 1;
        const int length = std::max(digits, zeros);
        for (qsizetype k = length; k < width; ++k)
            buf_[n_++] = u' ';
        char16_t* p = buf_ + n_;
        n_ += length;
        int rest = v;
        if (length == 3) {
            *p++ = char16_t(u'0' + v / 100);
            rest = v % 100;
        }
        if (length >= 2) {
            *p++ = char16_t(u'0' + rest / 10);
            rest %= 10;
        }
        *p = char16_t(u'0' + rest);
    }
    void Flush();

private:
    void NumberLaidOut(double x, const char* pattern, qsizetype width);
    void PutLong(QStringView s);
    void ManyBlanks(qsizetype count);

    static constexpr qsizetype kRoom = 256;
    QString& out_;
    char16_t buf_[kRoom];
    qsizetype n_ = 0;
};

// Text helpers: positions count from 1 and lengths beyond the text are clamped,
// so Mid(s, 10, 3) of a shorter text is empty rather than an error.
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);

// Field k (1-based) of width w of a fixed-field string; empty past its end.
inline QString Field(const QString& fields, int width, int k) {
    return Mid(fields, width * k - width + 1, width);
}
// The same field as a view into `fields`, for appending without a copy.
inline QStringView FieldView(const QString& fields, int width, int k) {
    const qsizetype start = qsizetype(width) * k - width;
    if (width <= 0 || start < 0 || start >= fields.size())
        return {};
    return QStringView(fields).sliced(start, std::min<qsizetype>(width, fields.size() - start));
}
QString Space(int n);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Trim(const QString& s);

} // namespace zen
