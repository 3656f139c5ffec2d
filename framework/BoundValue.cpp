/*
 * Binds a text and number interface to an int or bool variable held by pointer. Int and Flag set
 * the kind, the pointer and, for ints, a scale that makes the variable a fixed-point value
 * (variable = real × scale). ToText and FromText convert to and from text, and the other accessors
 * convert across kinds. A null variable reads as "ERROR", -1 or false and ignores writes. Scaled
 * text is parsed with exact decimal arithmetic, and ToText widens its precision until its text
 * parses back to the stored int.
 */
#include "framework/BoundValue.h"

#include <cctype>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipSpace(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

int ClampToInt(long double v)
{
    // NaN is the only value not equal to itself; it becomes 0.
    if (!(v == v))
        return 0;
    if (v >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// The leading decimal integer (optional blanks and sign), 0 when there is none;
// clamped to the 32-bit range rather than overflowing.
int LeadingInteger(std::string_view text)
{
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Digits stop accumulating once the value passes INT_MAX+1, so int64 cannot overflow.
        // INT_MAX+1 itself is kept so that "-2147483648" gives INT_MIN exactly.
        if (value <= int64_t(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The decimal number at the start of the text times scale, truncated toward
// zero. The digits are scaled as written, so "8.2" with scale 1000000 gives
// 8200000 exactly (binary floating point would give 8199999). Only plain
// decimal forms count: no "inf", "nan" or hexadecimal.
int ScaledDecimal(std::string_view text, int scale)
{
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;  // significant digits, the decimal point removed
    long exponent = 0;   // value = digits * 10^exponent
    bool any = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits += text[i];
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            digits += text[i];
            --exponent;
            any = true;
        }
    }
    // A text with no mantissa digit, such as "", "-" or ".", gives 0; an exponent is read only
    // after a digit.
    if (!any)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        // An "e" with no digits after it, as in "3e+", is ignored and the value stays 3.
        if (j < text.size() && IsDigit(text[j])) {
            long e = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j)
                if (e < 100000)
                    e = e * 10 + (text[j] - '0');
            exponent += expNegative ? -e : e;
        }
    }
    // Any all-zero mantissa, such as "0.000e9", gives 0 whatever the exponent.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    // Keep 25 significant digits (times a 32-bit scale this stays inside 128
    // bits); further digits cannot change a 32-bit result.
    const size_t keep = std::min<size_t>(digits.size(), 25);
    // Each dropped digit raises the exponent by one; dropping them truncates toward zero, like the
    // final division.
    exponent += static_cast<long>(digits.size() - keep);
    __int128 n = 0;
    for (size_t k = 0; k < keep; ++k)
        n = n * 10 + (digits[k] - '0');
    // "1.2345" with scale 1000: digits 12345, exponent -4, n = 12345000, four divisions leave
    // 1234.
    n *= scale;
    const __int128 limit = __int128(INT_MAX) + 1;
    // Multiplication stops once n passes the limit, so the loop is bounded and n stays in range. A
    // positive limit then clamps to INT_MAX, and a negative one to INT_MIN.
    for (long e = 0; e < exponent && n <= limit; ++e)
        n *= 10;
    for (long e = 0; e < -exponent && n != 0; ++e)
        n /= 10;
    if (n > limit)
        n = limit;
    return ClampToInt(static_cast<long double>(negative ? -n : n));
}

std::string FormatReal(double value, int precision)
{
    char buffer[64];
    // The general format with a precision acts like "%g"; 17 significant digits fit easily in 64
    // bytes.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                precision);
    return std::string(buffer, result.ptr);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

BoundValue BoundValue::Int(int* variable, int scale)
{
    BoundValue v;
    v.kind_ = KindInt;
    v.variable_ = variable;
    // A scale of zero or below becomes 1, so ToText never divides by zero and the plain integer
    // forms are used.
    v.scale_ = scale > 0 ? scale : 1;
    return v;
}

BoundValue BoundValue::Flag(bool* variable)
{
    BoundValue v;
    v.kind_ = KindFlag;
    v.variable_ = variable;
    return v;
}

std::string BoundValue::ToText() const
{
    if (!variable_)
        return "ERROR";
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_) ? "true" : "false";
    if (kind_ != KindInt)
        return "ERROR";
    const int value = *static_cast<int*>(variable_);
    if (scale_ == 1)
        return std::to_string(value);
    // "%g" of value / scale, with more digits only where six would not read
    // back as the same value (a control must not show a value it cannot keep).
    const double real = static_cast<double>(value) / scale_;
    std::string text = FormatReal(real, 6);
    // Value 1234567 at scale 1000: six digits give "1234.57", which reads back as 1234570. Seven
    // digits give "1234.567", which matches, and the loop stops.
    for (int precision = 7; precision <= 17 && ScaledDecimal(text, scale_) != value; ++precision)
        text = FormatReal(real, precision);
    return text;
}

int BoundValue::ToInt() const
{
    // -1 stands for both a null variable and an unknown kind.
    if (!variable_)
        return -1;
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_) ? 1 : 0;
    if (kind_ == KindInt)
        return *static_cast<int*>(variable_);
    return -1;
}

bool BoundValue::ToBool() const
{
    if (!variable_)
        return false;
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_);
    if (kind_ == KindInt)
        return *static_cast<int*>(variable_) != 0;
    return false;
}

void BoundValue::FromText(const std::string& text)
{
    if (!variable_)
        return;
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = EqualsIgnoringCase(text, "true");
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) =
            scale_ == 1 ? LeadingInteger(text) : ScaledDecimal(text, scale_);
}

void BoundValue::FromInt(int n)
{
    if (!variable_)
        return;
    // An int variable receives the number as it is; a flag becomes true for any nonzero number.
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = n != 0;
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) = n;
}

void BoundValue::FromBool(bool b)
{
    if (!variable_)
        return;
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = b;
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) = b ? 1 : 0;
}
