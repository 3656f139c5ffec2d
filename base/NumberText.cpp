// Leading numbers of texts, with a defined result on overflow.
#include "base/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <locale.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from index i on: how many, and the index after them.
std::size_t DigitRunEnd(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The "C" locale, made once; the numbers of the program never follow the user's.
locale_t CLocale()
{
    // Made once, on the first call, as a function-local static. LeadingReal passes it to strtod_l
    // so that the decimal point is "." whatever setlocale chose.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The bound is far beyond any double's range, yet e * 10 + digit stays small in a long at every
// step, so an exponent with many digits cannot overflow the counter.
constexpr long ExponentLimit = 1000000;

}  // namespace

bool IsNumberSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipNumberSpace(std::string_view text, std::size_t from)
{
    while (from < text.size() && IsNumberSpace(text[from]))
        ++from;
    return from;
}

DecimalDigits ScanDecimalDigits(std::string_view text)
{
    DecimalDigits result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        result.negative = text[i++] == '-';
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        ++result.digits;
        result.wrapped = result.wrapped * 10u + digit;
        // Tests whether magnitude * 10 + digit exceeds UINT64_MAX without computing it. For
        // example, magnitude 1844674407370955161 with digit 6 is above (UINT64_MAX - 6) / 10 =
        // 1844674407370955160, so the value saturates. Once at UINT64_MAX it stays there for every
        // later digit.
        if (result.magnitude > (most - digit) / 10u) {
            result.magnitude = most;
            result.overflowed = true;
        } else {
            result.magnitude = result.magnitude * 10u + digit;
        }
    }
    // A lone sign reads as nothing: the default result clears negative and leaves end at 0.
    if (result.digits == 0)
        return DecimalDigits{};
    result.end = i;
    return result;
}

int32_t DecimalInt32(const DecimalDigits& d, NumberOverflow overflow)
{
    if (overflow == NumberOverflow::Wrap) {
        // Wrap keeps the low 32 bits and negates modulo 2^32: "4294967297" gives 1, and "-1" gives
        // 0xFFFFFFFF, read back as -1.
        const uint32_t low = static_cast<uint32_t>(d.wrapped);
        return static_cast<int32_t>(d.negative ? 0u - low : low);
    }
    constexpr uint64_t most = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    // A magnitude of 2147483648 or more gives INT32_MIN when negative, which is exactly
    // -2147483648 itself. Below that, the negation cannot overflow.
    if (d.negative)
        return d.magnitude > most ? std::numeric_limits<int32_t>::min()
                                  : -static_cast<int32_t>(d.magnitude);
    return d.magnitude > most ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(d.magnitude);
}

int64_t DecimalInt64(const DecimalDigits& d, NumberOverflow overflow)
{
    if (overflow == NumberOverflow::Wrap)
        return static_cast<int64_t>(d.negative ? 0u - d.wrapped : d.wrapped);
    constexpr uint64_t most = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (d.negative)
        return d.magnitude > most ? std::numeric_limits<int64_t>::min()
                                  : -static_cast<int64_t>(d.magnitude);
    return d.magnitude > most ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(d.magnitude);
}

int32_t LeadingInt32(std::string_view text, NumberOverflow overflow)
{
    return DecimalInt32(ScanDecimalDigits(text.substr(SkipNumberSpace(text))), overflow);
}

int64_t LeadingInt64(std::string_view text, NumberOverflow overflow)
{
    return DecimalInt64(ScanDecimalDigits(text.substr(SkipNumberSpace(text))), overflow);
}

DecimalReal ScanDecimalReal(std::string_view text)
{
    DecimalReal result;
    std::size_t i = SkipNumberSpace(text);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        result.negative = text[i++] == '-';
    std::size_t end = DigitRunEnd(text, i);
    result.integer = text.substr(i, end - i);
    i = end;
    if (i < text.size() && text[i] == '.') {
        end = DigitRunEnd(text, ++i);
        result.fraction = text.substr(i, end - i);
        i = end;
    }
    // A digit is needed on at least one side of the point: ".", "-" and "+." are not valid, while
    // "5." and ".5" are.
    if (result.integer.empty() && result.fraction.empty())
        return DecimalReal{};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negative = text[j++] == '-';
        // An "e" without a digit after it (and after its optional sign) is left unread, so "2e+"
        // ends after the "2".
        if (j < text.size() && IsDigit(text[j])) {
            long e = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j)
                e = std::min(e * 10 + (text[j] - '0'), ExponentLimit);
            result.exponent = negative ? -e : e;
            i = j;
        }
    }
    result.valid = true;
    result.end = i;
    return result;
}

double LeadingReal(std::string_view text)
{
    const DecimalReal real = ScanDecimalReal(text);
    if (!real.valid)
        return 0.0;
    // strtod_l sees only the scanned part, so it cannot read what the scan refuses: for "0x10" the
    // scan stops after "0" and the result is 0, not 16.
    const std::string number(text.substr(0, real.end));
    return strtod_l(number.c_str(), nullptr, CLocale());
}

int32_t LeadingScaledInt32(std::string_view text, int scale)
{
    const DecimalReal real = ScanDecimalReal(text);
    if (!real.valid)
        return 0;
    // value = digits * 10^exponent, the decimal point removed
    std::string digits(real.integer);
    digits += real.fraction;
    long exponent = real.exponent - static_cast<long>(real.fraction.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    // Keep 25 significant digits (times a 32-bit scale this stays inside 128
    // bits); further digits cannot change a 32-bit result.
    const std::size_t keep = std::min<std::size_t>(digits.size(), 25);
    exponent += static_cast<long>(digits.size() - keep);
    __int128 n = 0;
    for (std::size_t k = 0; k < keep; ++k)
        n = n * 10 + (digits[k] - '0');
    // Scaling works on the exact integer digits before any power of ten. "8.2" with scale 1000000
    // gives 82 * 1000000 = 82000000, and one division by 10 then gives 8200000.
    n *= scale;
    const __int128 limit = __int128(std::numeric_limits<int32_t>::max()) + 1;
    // Multiplication stops once n passes the 32-bit limit, so it cannot overflow 128 bits; any
    // value past the limit saturates below.
    for (long e = 0; e < exponent && n <= limit; ++e)
        n *= 10;
    // Integer division truncates the magnitude before the sign is applied, so the result rounds
    // toward zero for either sign.
    for (long e = 0; e < -exponent && n != 0; ++e)
        n /= 10;
    if (real.negative)
        n = -n;
    // limit is 2^31: positive values from 2^31 up give INT32_MAX, and negative ones at -2^31 or
    // below give INT32_MIN.
    if (n >= limit)
        return std::numeric_limits<int32_t>::max();
    if (n <= -limit)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
}
