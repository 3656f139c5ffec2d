// The coefficient text model: the writers' lenient reading and the checker's
// strict reading of the same lines.
#include "hdlgen/CoefficientText.h"

#include <limits>

#include "base/NumberText.h"

namespace {

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int DigitValue(char ch, int radix)
{
    const int value = HexValue(ch);
    // HexValue's -1 stays below every radix; a letter such as 'a' (10) gives -1 in radix 10 and 2.
    return value < radix ? value : -1;
}

// Bit counts outside 0..MaxCoefBits are brought into it: no shift goes past
// the value's 64 bits, and no width makes the text grow without bound.
int BoundedBits(int n) { return n < 0 ? 0 : (n > MaxCoefBits ? MaxCoefBits : n); }

void AppendBits(std::string& out, uint64_t value, int n)
{
    // Counts down from bit n-1 to bit 0, so value 5 with n 4 appends "0101", and n 0 appends
    // nothing.
    for (int i = BoundedBits(n) - 1; i >= 0; --i)
        out += static_cast<char>('0' + static_cast<int>((value >> i) & 1u));
}

void AppendHexBits(std::string& out, std::string_view digits, int n)
{
    n = BoundedBits(n);
    // Room for four bits for each of at most HexBitsDigits digits, the bound the loop keeps; each
    // HexDigitBits pattern has four characters.
    char bits[4 * HexBitsDigits];
    std::size_t count = 0;
    for (std::size_t i = 0; i < digits.size() && i < HexBitsDigits; ++i) {
        for (const char* b = HexDigitBits(digits[i]); *b; ++b)
            bits[count++] = *b;
    }
    const std::size_t want = static_cast<std::size_t>(n);
    // The low want bits are the last ones expanded: "A5" with n 4 keeps "0101", and with n 12 is
    // zero-filled to "000010100101".
    if (count >= want) {
        out.append(bits + count - want, want);
    } else {
        out.append(want - count, '0');
        out.append(bits, count);
    }
}

// Binary digits as they stand, fitted to n: the n last digits, or zero-filled.
void AppendFittedBinary(std::string& out, std::string_view digits, int n)
{
    const std::size_t want = static_cast<std::size_t>(BoundedBits(n));
    // For example "10110" with n 3 keeps "110", and with n 7 becomes "0010110".
    if (digits.size() >= want) {
        out.append(digits.substr(digits.size() - want));
    } else {
        out.append(want - digits.size(), '0');
        out.append(digits);
    }
}

// Optional "+" or "-", an optional "0x" in radix 16, and at least one digit
// of the radix, from text[i]; the magnitude saturates at UINT64_MAX.
StrictNumber ReadSignedDigits(std::string_view text, std::size_t i, int radix, std::size_t& end)
{
    StrictNumber number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    std::size_t taken = 0;  // characters the writers take: the prefix's "0" counts
    // The prefix is taken only when a hexadecimal digit follows, so "0x" alone reads the digit 0
    // and stops at the "x". The prefix's "0" counts in taken because the writers keep it as a
    // character.
    if (radix == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        DigitValue(text[i + 2], 16) >= 0) {
        i += 2;
        taken = 1;
    }
    const std::size_t first = i;
    uint64_t magnitude = 0;
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    for (int digit; i < text.size() && (digit = DigitValue(text[i], radix)) >= 0; ++i) {
        const uint64_t d = static_cast<uint64_t>(digit);
        const uint64_t r = static_cast<uint64_t>(radix);
        // magnitude * r + d fits only while magnitude is at most (max - d) / r; once past, the
        // magnitude stays saturated for every later digit.
        if (magnitude > (most - d) / r) {
            magnitude = most;
            number.overflowed = true;
        } else {
            magnitude = magnitude * r + d;
        }
    }
    // No digit after the sign gives the invalid default, and end keeps its value.
    if (i == first)
        return StrictNumber{};
    taken += i - first;
    if (radix == 16)
        number.withinWriterLimits = taken <= HexBitsDigits;
    else if (radix == 2)
        number.withinWriterLimits = taken <= Base2Digits;
    constexpr uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (number.negative) {
        // A negative magnitude may reach 2^63, one above the largest int64. The unsigned
        // subtraction forms the two's complement, so 5 gives -5 and 2^63 gives the minimum.
        if (magnitude > largest + 1) {
            number.overflowed = true;
            number.value = std::numeric_limits<int64_t>::min();
        } else {
            number.value = static_cast<int64_t>(0u - magnitude);
        }
    } else if (magnitude > largest) {
        number.overflowed = true;
        number.value = std::numeric_limits<int64_t>::max();
    } else {
        number.value = static_cast<int64_t>(magnitude);
    }
    number.valid = true;
    end = i;
    return number;
}

// After the digits: one optional ";", then only white space.
bool OnlyEndingFollows(std::string_view text, std::size_t i)
{
    if (i < text.size() && text[i] == ';')
        ++i;
    return SkipNumberSpace(text, i) == text.size();
}

}  // namespace

int CoefficientSetNumber(std::string_view line)
{
    const std::size_t key = line.find(CoefficientSetKey);
    if (key == std::string_view::npos)
        return -1;
    const std::string_view rest = line.substr(key + CoefficientSetKey.size());
    std::size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t'))
        ++i;
    const int number = DecimalInt32(ScanDecimalDigits(rest.substr(i)), NumberOverflow::Saturate);
    // A result of 0 counts only when the character right after the key is "0": "coefficient_set_0"
    // gives 0, while "coefficient_set_ 0" and "coefficient_set_x" give -1.
    if (number != 0 || (!rest.empty() && rest[0] == '0'))
        return number;
    return -1;
}

bool IsCoefficientChar(int radix, int coefUnsigned, char ch)
{
    switch (radix) {
    case 2:
        return ch == '0' || ch == '1';
    case 10:
        return (ch >= '0' && ch <= '9') || (ch == '-' && coefUnsigned == 0);
    case 16:
        return HexValue(ch) >= 0;
    default:
        return false;
    }
}

std::string CoefficientChars(std::string_view line, int radix, int coefUnsigned)
{
    std::string chars;
    for (char ch : line) {
        if (IsCoefficientChar(radix, coefUnsigned, ch))
            chars += ch;
    }
    return chars;
}

void AppendCoefficientBits(std::string& out, std::string_view chars, int radix, int width,
                           CoefficientConversion conversion)
{
    const bool byValue = conversion == CoefficientConversion::ByValue;
    switch (radix) {
    case 10:
        // Radix 10 ignores the conversion: the two's complement is cut to width, so "-1" with
        // width 4 gives "1111".
        AppendBits(out, static_cast<uint64_t>(CoefficientDecimalValue(chars)), width);
        break;
    case 16:
        // Both rules give the same bits for at most HexBitsDigits digits. Past that, AsWritten
        // expands only the first HexBitsDigits digits, while ByValue reads up to Base16Digits.
        if (byValue)
            AppendBits(out, ParseBase16(chars), width);
        else
            AppendHexBits(out, chars, width);
        break;
    case 2:
        // Up to Base2Digits binary digits the two rules agree, since the value's low bits are its
        // last digits: "10110" with width 3 gives "110" either way.
        if (byValue)
            AppendBits(out, ParseBase2(chars), width);
        else
            AppendFittedBinary(out, chars, width);
        break;
    default:
        break;
    }
}

std::string CoefficientBits(std::string_view chars, int radix, int width, CoefficientConversion conversion)
{
    std::string bits;
    AppendCoefficientBits(bits, chars, radix, width, conversion);
    return bits;
}

int64_t CoefficientDecimalValue(std::string_view chars)
{
    return LeadingInt64(chars, NumberOverflow::Wrap);
}

uint64_t ParseBase16(std::string_view digits)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && i < Base16Digits; ++i) {
        const int digit = HexValue(digits[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

uint64_t ParseBase2(std::string_view digits)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && i < Base2Digits; ++i) {
        if (digits[i] != '0' && digits[i] != '1')
            break;
        value = (value << 1) | static_cast<uint64_t>(digits[i] - '0');
    }
    return value;
}

const char* HexDigitBits(char digit)
{
    static const char* const patterns[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    const int value = HexValue(digit);
    return patterns[value < 0 ? 0 : value];
}

uint64_t CoefficientPattern(int64_t value, int width)
{
    const int n = BoundedBits(width);
    const uint64_t bits = static_cast<uint64_t>(value);
    // A shift by 64 is undefined in C++, so the full width keeps every bit; value -1 with width 4
    // gives 15.
    return n == MaxCoefBits ? bits : bits & ((uint64_t{1} << n) - 1u);
}

int64_t SignedCoefficient(uint64_t pattern, int width)
{
    const int n = BoundedBits(width);
    if (n == 0)
        return 0;
    pattern = CoefficientPattern(static_cast<int64_t>(pattern), n);
    // For sign extension, a set top bit fills all higher bits: pattern 15 with width 4 gives -1,
    // and 7 gives 7. At 64 bits the cast alone reads the sign.
    if (n < MaxCoefBits && ((pattern >> (n - 1)) & 1u))
        pattern |= ~((uint64_t{1} << n) - 1u);
    return static_cast<int64_t>(pattern);
}

void AppendPatternBits(std::string& out, uint64_t value, int width) { AppendBits(out, value, width); }

CoefficientLineReader::CoefficientLineReader(int radix, int coefUnsigned)
    : radix_(radix), coefUnsigned_(coefUnsigned)
{
}

const CoefficientLine& CoefficientLineReader::Read(std::string_view line)
{
    line_.kind = CoefficientLine::Skipped;
    line_.setNumber = 0;
    line_.opensFirstSet = false;
    line_.index = 0;
    line_.chars.clear();  // keeps its buffer: no allocation per line
    const int number = CoefficientSetNumber(line);
    // A negative number falls through, and the line is read as a coefficient with its "-" and
    // digits taken in signed radix 10.
    if (number >= 0) {
        // Sets are counted, not named: "coefficient_set_7" as the first set line is still set 1.
        ++set_;
        index_ = 0;
        line_.kind = CoefficientLine::Set;
        line_.setNumber = number;
        line_.set = set_;
        return line_;
    }
    for (char ch : line) {
        if (IsCoefficientChar(radix_, coefUnsigned_, ch))
            line_.chars += ch;
    }
    if (line_.chars.empty()) {
        line_.set = set_;
        return line_;
    }
    // A coefficient before any set line opens set 1, so a later set line makes set_ 2.
    if (set_ == 0) {
        set_ = 1;
        index_ = 0;
        line_.opensFirstSet = true;
    }
    line_.kind = CoefficientLine::Coefficient;
    line_.set = set_;
    line_.index = index_++;
    return line_;
}

StrictNumber ReadStrictCoefficient(std::string_view line, int radix)
{
    if (radix != 2 && radix != 10 && radix != 16)
        return StrictNumber{};
    std::size_t end = 0;
    // After the digits, only one ";" and then white space may follow, so " 12; " passes and "12 ;"
    // does not.
    StrictNumber number = ReadSignedDigits(line, SkipNumberSpace(line), radix, end);
    if (!number.valid || !OnlyEndingFollows(line, end))
        return StrictNumber{};
    return number;
}

StrictSetLine ReadStrictSetLine(std::string_view line)
{
    StrictSetLine set;
    // The key must open the line, unlike in CoefficientSetNumber, which finds it anywhere.
    if (line.substr(0, CoefficientSetKey.size()) != CoefficientSetKey)
        return set;
    set.isSetLine = true;
    std::size_t i = CoefficientSetKey.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    std::size_t end = 0;
    // Only blanks and tabs are skipped, so "coefficient_set_ 0" is a valid 0 here but no set line
    // to CoefficientSetNumber.
    StrictNumber number = ReadSignedDigits(line, i, 10, end);
    // A set number is a signed 32-bit integer: beyond it the writers'
    // saturated number would stand for another set.
    if (number.valid && !number.overflowed && OnlyEndingFollows(line, end) &&
        number.value >= std::numeric_limits<int32_t>::min() && number.value <= std::numeric_limits<int32_t>::max())
        set.number = number;
    return set;
}
