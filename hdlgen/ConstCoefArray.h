#pragma once
// Constant-coefficient arrays: the coefficient text read line by line and
// written as a VHDL entity or a list of Verilog assignments of bit strings.
#include <cstdint>
#include <string_view>

#include "hdlgen/CoefficientText.h"
#include "hdlgen/OutputFileTable.h"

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

// How lines are read (set lines, numbers, taken characters, the digits'
// conversions) is the coefficient text model's: hdlgen/CoefficientText.h.

// The n lowest bits of value's two's complement, most significant first
// (n within 0..MaxCoefBits).
void PrintBits(int64_t value, int n, OutputFileHandle array);
// The n lowest bits of the first 9 hexadecimal digits, zero-filled (n within
// 0..MaxCoefBits).
void PrintHexBits(std::string_view digits, int n, OutputFileHandle array);
