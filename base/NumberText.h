#pragma once
// The one reader of numbers written at the start of a text ("42abc", " -7",
// "8.2 MHz"): options, bound values, reply texts, set numbers and
// coefficients all read their numbers here, each with an explicit choice of
// what an overflowing number becomes.
#include <cstddef>
#include <cstdint>
#include <string_view>

// What a number whose digits do not fit the result becomes.
enum class NumberOverflow {
    Saturate,  // the nearest value that fits (a stored option, a set number)
    Wrap,      // the value modulo 2^bits of the result (a coefficient cut to its low bits)
};

// The white space skipped before a number, as the C library skips it:
// blank, tab, line feed, vertical tab, form feed, carriage return.
bool IsNumberSpace(char c);
// Index of the first character at or after `from` that is not white space.
std::size_t SkipNumberSpace(std::string_view text, std::size_t from = 0);

// An optional sign and decimal digits at the very start of a text (no white
// space skipped). Without a digit nothing counts as read: end is 0.
struct DecimalDigits {
    bool negative = false;   // a "-" stood before the digits
    std::size_t digits = 0;  // decimal digits read
    std::size_t end = 0;     // index after the last digit; 0 without digits
    uint64_t magnitude = 0;  // the digits' value, saturated at UINT64_MAX
    uint64_t wrapped = 0;    // the digits' value modulo 2^64
    bool overflowed = false; // the digits' value does not fit 64 bits
};
DecimalDigits ScanDecimalDigits(std::string_view text);
// A scanned number as a result of 32 or 64 bits (0 without digits).
int32_t DecimalInt32(const DecimalDigits& number, NumberOverflow overflow);
int64_t DecimalInt64(const DecimalDigits& number, NumberOverflow overflow);

// White space, an optional sign, then digits; 0 without a digit.
int32_t LeadingInt32(std::string_view text, NumberOverflow overflow);
int64_t LeadingInt64(std::string_view text, NumberOverflow overflow);

// A decimal real at the start of a text: white space, an optional sign,
// digits, an optional "." and digits, and an exponent ("e" or "E", optional
// sign, digits) only when it has digits. Hexadecimal, "inf" and "nan" are no
// real numbers here: a stored text never turns into a value no one could type.
struct DecimalReal {
    bool valid = false;          // at least one digit before or after the point
    bool negative = false;
    std::size_t end = 0;         // index after the number (0 when not valid)
    std::string_view integer;    // digits before the point
    std::string_view fraction;   // digits after the point
    long exponent = 0;           // written exponent, saturated at +-1000000
};
DecimalReal ScanDecimalReal(std::string_view text);

// The leading real as a double, read in the "C" locale whatever the
// process's locale; 0 when there is none.
double LeadingReal(std::string_view text);

// The leading real times scale, truncated toward zero and saturated to 32
// bits. The digits are scaled as written, so "8.2" with scale 1000000 gives
// 8200000 exactly (binary floating point would give 8199999).
int32_t LeadingScaledInt32(std::string_view text, int scale);
