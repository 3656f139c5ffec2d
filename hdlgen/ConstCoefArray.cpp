/*
 * Turns the coefficient text into a constant-coefficient array file. Each coefficient line becomes
 * either a VHDL signal assignment or a Verilog `assign` of a bit string, and a comment line marks
 * the start of each coefficient set. Both public array writers go through WriteArray. WriteArray
 * pulls lines from NextCoefficientLine, classifies them with a CoefficientLineReader, and builds
 * the text in one string that it hands to the output handle in pieces. For VHDL, a fixed entity
 * header comes before the assignments and a generate block that flattens one selected set into
 * coef_flat comes after them. The empty-array and bit-print helpers write straight to the handle.
 */
#include "hdlgen/ConstCoefArray.h"

#include <charconv>
#include <cstring>
#include <string>

#include "hdlgen/CoefficientReader.h"

namespace {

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

// Appended after the last assignment. For each tap i, slice i of coef_flat takes element set*TAPS
// + TAPS-1-i, so a set's taps land in reverse order. With TAPS 9 and set 1, slice 0 takes element
// 17.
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

// Each string gets its own newline, so the number of lines written equals count.
void AppendLines(std::string& out, const char* const* lines, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out += lines[i];
        out += '\n';
    }
}

// Right-aligns the number in fieldWidth columns. For example, 12 with width 5 gives "   12". A
// number longer than the width is never cut.
void AppendInt(std::string& out, long long value, int fieldWidth = 0)
{
    // 24 characters hold any long long, sign included, so to_chars always fits here.
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    int length = static_cast<int>(result.ptr - digits);
    if (length < fieldWidth)
        out.append(static_cast<std::size_t>(fieldWidth - length), ' ');
    out.append(digits, result.ptr);
}

// Shared body of the two writers; they differ only in the radix-2 and
// radix-16 conversions.
void WriteArray(CoefficientConversion conversion, int coefUnsigned, int width, int radix, const char* lang,
                uint32_t perSet, OutputFileHandle array)
{
    const bool vhdl = IsVhdlText(lang);
    // The comment marker of the chosen language, used for the set comments and the decimal
    // comments.
    const char* marker = vhdl ? "--" : "//";

    // The output always starts with an empty line, in Verilog as well.
    std::string out = "\n";
    if (vhdl)
        AppendLines(out, VhdlHeader, sizeof VhdlHeader / sizeof *VhdlHeader);

    // Writes a line such as "    -- coefficient_set_3".
    auto setComment = [&](long long number) {
        out += "    ";
        out += marker;
        out += " coefficient_set_";
        AppendInt(out, number);
        out += '\n';
    };
    CoefficientLineReader reader(radix, coefUnsigned);
    std::string_view text;
    while (NextCoefficientLine(text)) {
        const CoefficientLine& line = reader.Read(text);
        if (line.kind == CoefficientLine::Skipped)
            continue;
        // An explicit set line comments its own number. A coefficient line that comes before any
        // set line opens set 1, so it gets the comment for 1 before its assignment.
        if (line.kind == CoefficientLine::Set || line.opensFirstSet)
            setComment(line.kind == CoefficientLine::Set ? line.setNumber : 1);
        // A set line produces only its comment, never an assignment.
        if (line.kind == CoefficientLine::Set)
            continue;

        if (vhdl) {
            out += "    coef_arr(";
            // This is the flat index perSet*(set-1)+index, widened to long long before
            // multiplying. With perSet 9, set 2 and index 3 it is 12, written "    coef_arr(   12)
            // <= \"".
            AppendInt(out, static_cast<long long>(perSet) * (line.set - 1) + line.index, 5);
            out += ") <= \"";
        } else {
            out += "    assign coef_arr [";
            // Verilog keeps two dimensions: the set counted from 0, then the index.
            AppendInt(out, line.set - 1);
            out += "][";
            AppendInt(out, line.index);
            out += "] = ";
            AppendInt(out, width);
            out += "'b";
        }
        // The conversion passed down is the only difference between the two public writers.
        AppendCoefficientBits(out, line.chars, radix, width, conversion);
        if (vhdl)
            out += '"';
        out += ';';
        // Only radix-10 input gets a trailing comment with the decimal value.
        if (radix == 10) {
            // The decimal value stands as a comment after the assignment.
            out += "    ";
            out += marker;
            out += ' ';
            AppendInt(out, CoefficientDecimalValue(line.chars));
        }
        out += '\n';
        // Hand over in pieces so that a huge text never doubles in memory.
        if (out.size() >= 1 << 16) {
            AppendToOutputFile(array, out.data(), out.size());
            out.clear();
        }
    }
    if (vhdl)
        AppendLines(out, VhdlClosing, sizeof VhdlClosing / sizeof *VhdlClosing);
    // The final flush always runs, so the leading newline and the VHDL closing are written even
    // when no coefficient line was read.
    AppendToOutputFile(array, out.data(), out.size());
}

}  // namespace

// Converts each coefficient as written.
void WriteConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                         OutputFileHandle /*input*/, OutputFileHandle array)
{
    WriteArray(CoefficientConversion::AsWritten, coefUnsigned, width, radix, lang, perSet, array);
}

// Converts radix-2 and radix-16 digits through their numeric value.
void WriteEnumConstCoefArray(int coefUnsigned, int width, int radix, const char* lang, uint32_t perSet,
                             OutputFileHandle /*input*/, OutputFileHandle array)
{
    WriteArray(CoefficientConversion::ByValue, coefUnsigned, width, radix, lang, perSet, array);
}

// A null entityName is written as an empty name. For any language other than VHDL nothing is
// written.
void WriteEmptyConstArray(OutputFileHandle array, const char* lang, const char* entityName)
{
    if (!IsVhdlText(lang))
        return;
    const char* name = entityName ? entityName : "";
    PrintToOutputFile(array, "ENTITY %s IS\n", name);
    PrintToOutputFile(array, "END ENTITY %s;\n", name);
}

// The cast to unsigned keeps the two's complement bits of a negative value.
void PrintBits(int64_t value, int n, OutputFileHandle array)
{
    std::string out;
    AppendPatternBits(out, static_cast<uint64_t>(value), n);
    AppendToOutputFile(array, out.data(), out.size());
}

// Uses the same hexadecimal conversion as the array writers, with the digits taken as written.
void PrintHexBits(std::string_view digits, int n, OutputFileHandle array)
{
    std::string out;
    AppendCoefficientBits(out, digits, 16, n, CoefficientConversion::AsWritten);
    AppendToOutputFile(array, out.data(), out.size());
}
