#pragma once
// Constant-coefficient arrays: the coefficient text read line by line and
// written as a VHDL entity or a list of Verilog assignments of bit strings.
#include <cstdint>
#include <string_view>

#include "hdlgen/OutputFileTable.h"

// Bit counts written per coefficient are cut to this (widths above it are not
// meaningful for 64-bit values and would only inflate the file).
constexpr int MaxCoefBits = 64;

// Reads the coefficient input to its end and appends the array to `array`.
// perSet is the number of coefficients per set (the index stride). Radix-2
// digits are fitted to `width` bits. Coefficient lines before the first set
// line belong to the first set.
void WriteConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                         OutputFileHandle input, OutputFileHandle array);
// The same, every radix-2 and radix-16 value converted through its number.
void WriteEnumConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                             OutputFileHandle input, OutputFileHandle array);

// VHDL: a two-line entity of that name; Verilog: nothing.
void WriteEmptyConstArray(OutputFileHandle array, const char* lang, const char* entityName);

// The number of a set line ("coefficient_set_" and its number), else -1.
int CoefficientSetNumber(std::string_view line);

// Whether a coefficient line's character belongs to the number in this radix.
bool IsCoefficientChar(int radix, int coefUnsigned, char ch);

// The n lowest bits of value's two's complement, most significant first
// (n within 0..MaxCoefBits).
void PrintBits(int64_t value, int n, OutputFileHandle array);
// The n lowest bits of the first 9 hexadecimal digits, zero-filled (n within
// 0..MaxCoefBits).
void PrintHexBits(std::string_view digits, int n, OutputFileHandle array);
// "0000" to "1111" for one hexadecimal digit ("0000" for any other character).
const char* HexDigitBits(char digit);
// Value of up to 32 leading hexadecimal digits (modulo 2^64).
uint64_t ParseBase16(std::string_view digits);
// Value of up to 128 leading binary digits (modulo 2^64).
uint64_t ParseBase2(std::string_view digits);
