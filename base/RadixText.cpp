// Integer text in radix 2, 10 or 16 with sign extension from a given bit.
#include "base/RadixText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// Zero padding stops here: a wild minimum must not make a huge text.
const int kMaxDigits = 1024;

bool IsTrailingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool ParseRadixInteger(std::int32_t& result, const std::string& text, int radix, int signBit)
{
    if (radix < 2 || radix > 36)
        return false;
    std::string s = text;
    while (!s.empty() && IsTrailingSpace(s.back()))
        s.pop_back();
    if (s.empty())
        return false;
    if (s.back() == ';')
        s.pop_back();
    if (s.empty())
        return false;

    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, radix);
    // The whole text must be read: a stray NUL inside it ends the conversion early.
    if (end == s.c_str() || end != s.c_str() + s.size() || errno == ERANGE)
        return false;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;

    const int bit = ((signBit % 32) + 32) % 32;
    long long r = v;
    if (v > 0 && ((v >> bit) & 1))
        r = v | -(1LL << bit);
    if (r < std::numeric_limits<std::int32_t>::min())
        return false;
    result = static_cast<std::int32_t>(r);
    return true;
}

std::string FormatRadixInteger(std::int32_t value, int radix, int minDigits, int signBit)
{
    if (radix < 2 || radix > 36)
        return std::string();
    bool minus = false;
    // Wide enough for the absolute value of the most negative 32-bit number.
    std::uint64_t v;
    if (value >= 0) {
        v = static_cast<std::uint64_t>(value);
    } else if (radix == 10) {
        minus = true;
        v = static_cast<std::uint64_t>(-static_cast<std::int64_t>(value));
    } else {
        const int bits = (signBit < 0 || signBit > 30) ? 32 : signBit + 1;
        v = static_cast<std::uint32_t>(value) & ((std::uint64_t(1) << bits) - 1);
    }

    std::string digits;
    while (v != 0) {
        const unsigned d = static_cast<unsigned>(v % static_cast<unsigned>(radix));
        v /= static_cast<unsigned>(radix);
        digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    }
    const std::size_t width = static_cast<std::size_t>(std::min(std::max(minDigits, 0), kMaxDigits));
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return minus ? "-" + digits : digits;
}
