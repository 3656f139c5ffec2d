#pragma once
// Integer text in radix 2, 10 or 16, with two's-complement sign extension from
// a given bit so that coefficient patterns of any width read and write back.
#include <cstdint>
#include <string>

// Reads text (trailing white space and one ";" allowed) in the given radix
// (2 to 36). When the value is positive and bit signBit (mod 32) is set, every
// bit from signBit up is set too. Fails, leaving result untouched, on an empty
// or partly unread text and on a value outside the signed 32-bit range.
bool ParseRadixInteger(std::int32_t& result, const std::string& text, int radix, int signBit);

// Digits in upper case, at least minDigits of them (padding stops at 1024).
// A negative value gets a "-" in radix 10 and is written as its low
// signBit + 1 bits otherwise (all 32 bits for a sign bit outside 0 to 30).
// An unsupported radix (outside 2 to 36) gives the empty text.
std::string FormatRadixInteger(std::int32_t value, int radix, int minDigits, int signBit);
