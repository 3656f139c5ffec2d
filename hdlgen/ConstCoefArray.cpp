#include "hdlgen/ConstCoefArray.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <string>

#include "hdlgen/CoefficientReader.h"

namespace {

constexpr std::string_view SetKey = "coefficient_set_";

// Lines 2 to 44 of the VHDL array file (line 1 is the file's empty first line).
const char* const VhdlHeader[] = {
    "-----------------------------------------------------------------------------",
    "-- Proprietary to Varrow: generated for use with Varrow devices and tools.",
    "-- Copyright (c) 2009 Varrow. All rights reserved.",
    "--",
    "-- You may use this file only in designs for Varrow devices.",
    "-- It is provided as is, without warranty of any kind.",
    "-- Do not redistribute it without the written consent of Varrow.",
    "--",
    "--Description:  Tapvane",
    "--              Array of constant coefficients.",
    "--",
    "--Revision Information:",
    "--Date         Description",
    "--08Jan2009    Initial Release",
    "--",
    "--SVN Revision Information:",
    "--SVN $Revision: $",
    "--SVN $Data: $",
    "--",
    "--Resolved SARs",
    "--SAR     Date    Who         Description",
    "--",
    "--Notes:",
    "--",
    "",
    "LIBRARY ieee; ",
    "  USE ieee.std_logic_1164.all; ",
    "  USE IEEE.NUMERIC_STD.all; ",
    "",
    "ENTITY VZR_UNIQUE_const_arr IS ",
    "  GENERIC ( COEF_WIDTH  : INTEGER := 8; ",
    "            TAPS        : INTEGER := 100; ",
    "            COEF_SETS   : INTEGER := 1         ); ",
    "  PORT ( ",
    "    set       :  IN STD_LOGIC_VECTOR(3 DOWNTO 0); ",
    "    coef_flat : OUT STD_LOGIC_VECTOR(TAPS*COEF_WIDTH-1 DOWNTO 0)  ); ",
    "END ENTITY VZR_UNIQUE_const_arr; ",
    "",
    "ARCHITECTURE rtl OF VZR_UNIQUE_const_arr IS ",
    "  TYPE const_coef_arr IS ARRAY (0 TO COEF_SETS*TAPS-1) OF STD_LOGIC_VECTOR(COEF_WIDTH-1 DOWNTO 0); ",
    "  SIGNAL coef_arr : const_coef_arr; ",
    "",
    "BEGIN ",
};

const char* const VhdlClosing[] = {
    "",
    "    flat : for i in 0 to TAPS-1 generate ",
    "          coef_flat(COEF_WIDTH*(i+1)-1 downto COEF_WIDTH*i) <=",
    "                coef_arr((to_integer(unsigned(set)))*TAPS+TAPS-1-i);",
    "    end generate; ",
    "",
    "END ARCHITECTURE rtl; ",
};

// Bounded: LANG is a fixed field that need not hold a terminator after a raw fill.
bool IsVhdlText(const char* lang) { return lang && std::strncmp(lang, "vhdl", 5) == 0; }

void AppendLines(std::string& out, const char* const* lines, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out += lines[i];
        out += '\n';
    }
}

void AppendInt(std::string& out, long long value, int fieldWidth = 0)
{
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    int length = static_cast<int>(result.ptr - digits);
    if (length < fieldWidth)
        out.append(static_cast<std::size_t>(fieldWidth - length), ' ');
    out.append(digits, result.ptr);
}

// Bit counts outside 0..MaxCoefBits are brought into it: no shift goes past
// the value's 64 bits, and no width makes the text grow without bound.
int BoundedBits(int n) { return n < 0 ? 0 : (n > MaxCoefBits ? MaxCoefBits : n); }

void AppendBits(std::string& out, uint64_t value, int n)
{
    for (int i = BoundedBits(n) - 1; i >= 0; --i)
        out += static_cast<char>('0' + static_cast<int>((value >> i) & 1u));
}

void AppendHexBits(std::string& out, std::string_view digits, int n)
{
    n = BoundedBits(n);
    std::string bits;
    for (std::size_t i = 0; i < digits.size() && i < 9; ++i)
        bits += HexDigitBits(digits[i]);
    if (static_cast<int>(bits.size()) >= n) {
        out.append(bits, bits.size() - static_cast<std::size_t>(n), std::string::npos);
    } else {
        out.append(static_cast<std::size_t>(n) - bits.size(), '0');
        out += bits;
    }
}

// Binary digits as they stand, fitted to n: the n last digits, or zero-filled.
void AppendFittedBinary(std::string& out, std::string_view digits, int n)
{
    std::size_t want = static_cast<std::size_t>(BoundedBits(n));
    if (digits.size() >= want) {
        out.append(digits.substr(digits.size() - want));
    } else {
        out.append(want - digits.size(), '0');
        out.append(digits);
    }
}

// The leading decimal integer: an optional "-" and digits, modulo 2^64.
int64_t LeadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint64_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int64_t>(value);
}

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

// Shared body of the two writers; they differ only in the radix-2 and
// radix-16 conversions.
void WriteArray(bool enumerated, int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                OutputFileHandle array)
{
    const bool vhdl = IsVhdlText(lang);
    const char* marker = vhdl ? "--" : "//";
    const int bits = BoundedBits(width);

    std::string out = "\n";
    if (vhdl)
        AppendLines(out, VhdlHeader, sizeof VhdlHeader / sizeof *VhdlHeader);

    int64_t set = 0;    // set lines seen (lines before the first set count as set 1)
    int64_t index = 0;  // coefficients in the current set
    std::string taken;
    std::string_view line;
    auto startSet = [&](long long number) {
        ++set;
        index = 0;
        out += "    ";
        out += marker;
        out += " coefficient_set_";
        AppendInt(out, number);
        out += '\n';
    };
    while (NextCoefficientLine(line)) {
        int number = CoefficientSetNumber(line);
        if (number >= 0) {
            startSet(number);
            continue;
        }
        taken.clear();
        for (char ch : line) {
            if (IsCoefficientChar(radix, coefUnsigned, ch))
                taken += ch;
        }
        if (taken.empty())
            continue;
        if (set == 0)
            startSet(1);

        if (vhdl) {
            out += "    coef_arr(";
            AppendInt(out, static_cast<long long>(perSet) * (set - 1) + index, 5);
            out += ") <= \"";
        } else {
            out += "    assign coef_arr [";
            AppendInt(out, set - 1);
            out += "][";
            AppendInt(out, index);
            out += "] = ";
            AppendInt(out, width);
            out += "'b";
        }
        bool decimal = radix == 10;
        int64_t value = 0;
        if (decimal) {
            value = LeadingDecimal(taken);
            AppendBits(out, static_cast<uint64_t>(value), bits);
        } else if (radix == 16) {
            if (enumerated)
                AppendBits(out, ParseBase16(taken), bits);
            else
                AppendHexBits(out, taken, bits);
        } else if (enumerated) {
            AppendBits(out, ParseBase2(taken), bits);
        } else {
            AppendFittedBinary(out, taken, bits);
        }
        if (vhdl)
            out += '"';
        out += ';';
        if (decimal) {
            out += "    ";
            out += marker;
            out += ' ';
            AppendInt(out, value);
        }
        out += '\n';
        ++index;
        // Hand over in pieces so that a huge text never doubles in memory.
        if (out.size() >= 1 << 16) {
            AppendToOutputFile(array, out.data(), out.size());
            out.clear();
        }
    }
    if (vhdl)
        AppendLines(out, VhdlClosing, sizeof VhdlClosing / sizeof *VhdlClosing);
    AppendToOutputFile(array, out.data(), out.size());
}

}  // namespace

void WriteConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                         OutputFileHandle /*input*/, OutputFileHandle array)
{
    WriteArray(false, coefUnsigned, width, radix, lang, perSet, array);
}

void WriteEnumConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                             OutputFileHandle /*input*/, OutputFileHandle array)
{
    WriteArray(true, coefUnsigned, width, radix, lang, perSet, array);
}

void WriteEmptyConstArray(OutputFileHandle array, const char* lang, const char* entityName)
{
    if (!IsVhdlText(lang))
        return;
    const char* name = entityName ? entityName : "";
    PrintToOutputFile(array, "ENTITY %s IS\n", name);
    PrintToOutputFile(array, "END ENTITY %s;\n", name);
}

int CoefficientSetNumber(std::string_view line)
{
    std::size_t key = line.find(SetKey);
    if (key == std::string_view::npos)
        return -1;
    std::string_view rest = line.substr(key + SetKey.size());
    std::size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-'))
        negative = rest[i++] == '-';
    long long number = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        number = number * 10 + (rest[i] - '0');
        if (number > INT_MAX)
            number = INT_MAX;  // saturate: a set number never wraps into another
    }
    if (negative)
        number = -number;
    if (number != 0 || (!rest.empty() && rest[0] == '0'))
        return static_cast<int>(number);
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

void PrintBits(int64_t value, int n, OutputFileHandle array)
{
    std::string out;
    AppendBits(out, static_cast<uint64_t>(value), n);
    AppendToOutputFile(array, out.data(), out.size());
}

void PrintHexBits(std::string_view digits, int n, OutputFileHandle array)
{
    std::string out;
    AppendHexBits(out, digits, n);
    AppendToOutputFile(array, out.data(), out.size());
}

const char* HexDigitBits(char digit)
{
    static const char* const patterns[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    int value = HexValue(digit);
    return patterns[value < 0 ? 0 : value];
}

uint64_t ParseBase16(std::string_view digits)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && i < 32; ++i) {
        int digit = HexValue(digits[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

uint64_t ParseBase2(std::string_view digits)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && i < 128; ++i) {
        if (digits[i] != '0' && digits[i] != '1')
            break;
        value = (value << 1) | static_cast<uint64_t>(digits[i] - '0');
    }
    return value;
}
