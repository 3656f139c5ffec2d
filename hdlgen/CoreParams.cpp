/*
 * Holds the single parameter record of the run and a 29-entry name table that points into its
 * fields. The exchange uses the table to set fields by name and index, while the writers read
 * TheCoreParams directly. SetCoreDefaults must run before anything reads the record, because it
 * first fills it with 0xFF bytes. NormaliseCoreParams folds one family code into another so that
 * later family tests see a single value. Text fields are written only through SetCoreText, which
 * always terminates them.
 */
#include "hdlgen/CoreParams.h"

#include <cstring>

#include "base/FilterCodes.h"

CoreParams TheCoreParams;

namespace {

// Unsigned fields are reached as int32_t (same size and representation; the
// exchange moves them as 32-bit integer text).
int32_t* AsInt(uint32_t& field) { return reinterpret_cast<int32_t*>(&field); }
// This overload lets the CORE_INT macro take signed and unsigned fields alike.
int32_t* AsInt(int32_t& field) { return &field; }

// An integer entry has no text field and a text size of 0.
constexpr CoreParamEntry IntEntry(const char* name, int32_t* field, const char* label, CoreParamKind kind)
{
    return {name, field, nullptr, 0, label, kind};
}

// The capacity N is deduced from the array itself, so textSize always matches the field.
template <std::size_t N>
constexpr CoreParamEntry TextEntry(const char* name, char (&field)[N], const char* label)
{
    return {name, nullptr, field, N, label, CoreParamByName};
}

}  // namespace

// The name is the stringized member name, so each table name is spelled exactly like its field.
#define CORE_INT(field, label, kind) IntEntry(#field, AsInt(TheCoreParams.field), label, kind)

// An entry's position is its GetCoreParam index. TEST_TYPE, TEST_AMPL, TEST_NEG_AMPL, COEF_AUTO,
// SIM_INP_RATE and COEF_FILE have no entry, so the exchange cannot reach them.
const CoreParamEntry CoreParamTable[CoreParamCount] = {
    CORE_INT(CFG_ARCH, "Architecture", CoreParamInt),
    CORE_INT(SAMPLE_RATE, "Sample Rate", CoreParamInt),
    CORE_INT(CLOCK_RATE, "Clock Rate", CoreParamInt),
    CORE_INT(COEF_RAM, "Coeffiecient RAM", CoreParamFlag),
    CORE_INT(DATA_RAM, "Data RAM", CoreParamFlag),
    CORE_INT(SAMPLEID, "Sample Id Enable", CoreParamFlag),
    CORE_INT(ID_WIDTH, "", CoreParamInt),
    CORE_INT(RADIX, "Coefficient Radix", CoreParamInt),
    CORE_INT(TAPS, "Number of Taps", CoreParamInt),
    CORE_INT(L, "Interpolation Factor", CoreParamInt),
    CORE_INT(M, "Decimation Factor", CoreParamInt),
    CORE_INT(COEF_TYPE, "", CoreParamInt),
    CORE_INT(COEF_SYMM, "", CoreParamInt),
    CORE_INT(COEF_WIDTH, "", CoreParamInt),
    CORE_INT(COEF_UNSIGN, "", CoreParamFlag),
    CORE_INT(COEF_SETS, "", CoreParamInt),
    CORE_INT(COEF_PAGE, "", CoreParamInt),
    CORE_INT(DATA_UNSIGN, "", CoreParamFlag),
    CORE_INT(DATA_WIDTH, "", CoreParamInt),
    CORE_INT(COEFFS, "", CoreParamByName),
    CORE_INT(SYSTOLIC, "", CoreParamInt),
    CORE_INT(VALID_O, "", CoreParamFlag),
    CORE_INT(INP_REG, "", CoreParamFlag),
    CORE_INT(URAM_MAXDEPTH, "uRAM Maxdepth", CoreParamInt),
    TextEntry("UNIQUE_NAME", TheCoreParams.UNIQUE_NAME, "Unique Name"),
    CORE_INT(DIE_SIZE, "Die", CoreParamByName),
    CORE_INT(FPGA_FAMILY, "FPGA Family", CoreParamByName),
    TextEntry("LANG", TheCoreParams.LANG, "Language"),
    CORE_INT(STAND_ALONE, "Stand Alone", CoreParamByName),
};

#undef CORE_INT

const CoreParamEntry* GetCoreParam(int index)
{
    if (index < 0 || index >= CoreParamCount)
        return nullptr;
    return &CoreParamTable[index];
}

void SetCoreDefaults()
{
    CoreParams& p = TheCoreParams;
    // Every field is set below, so the 0xFF bytes remain only in padding and in the text bytes
    // after each terminator. This is why LANG is compared within its width.
    std::memset(&p, 0xFF, sizeof p);
    p.CFG_ARCH = FilterEnumerated;
    p.RADIX = 10;
    p.COEF_TYPE = 0;
    p.COEF_SYMM = 0;
    p.TAPS = 9;
    p.L = 2;
    p.M = 2;
    p.COEF_WIDTH = 7;
    p.COEF_UNSIGN = 0;
    p.COEF_SETS = 1;
    p.DATA_WIDTH = 12;
    p.DATA_UNSIGN = 0;
    // With the default rates, ClockSampleRatio gives 120000000 / 3000000 = 40, so the default 9
    // taps fold to ceil(9/40) = 1 physical tap.
    p.CLOCK_RATE = 120000000;
    p.SAMPLE_RATE = 3000000;
    p.COEF_PAGE = 0;
    p.SYSTOLIC = 0;
    p.VALID_O = 0;
    p.INP_REG = 1;
    p.TEST_TYPE = 0;
    p.TEST_AMPL = 0;
    p.TEST_NEG_AMPL = 0;
    p.COEF_AUTO = 0;
    p.COEF_RAM = 0;
    p.DATA_RAM = 0;
    p.SIM_INP_RATE = 0;
    p.SAMPLEID = 0;
    p.ID_WIDTH = 12;
    p.DIE_SIZE = 0;
    SetCoreText(p.LANG, "verilog");
    SetCoreText(p.UNIQUE_NAME, "");
    p.COEFFS = 0;
    p.FPGA_FAMILY = FamilyQuellon2;
    p.URAM_MAXDEPTH = 0;
    p.STAND_ALONE = 0;
    SetCoreText(p.COEF_FILE, "");
}

void NormaliseCoreParams()
{
    if (TheCoreParams.FPGA_FAMILY == FamilyQuellon2Late)
        TheCoreParams.FPGA_FAMILY = FamilyQuellon2;
}

// The comparison is unsigned, so a raw 0xFFFFFFFF code also counts as a newer family.
bool IsNewFamily() { return TheCoreParams.FPGA_FAMILY > static_cast<unsigned>(FamilyBrontal); }

bool IsVhdlLang(const CoreParams& params)
{
    // The field may hold anything after a raw fill: compare within its width.
    return std::strncmp(params.LANG, "vhdl", sizeof params.LANG) == 0;
}

void SetCoreText(char* field, std::size_t size, std::string_view text)
{
    if (!field || size == 0)
        return;
    // Keeps room for the terminator. With size 8, "verilogx" is cut to its first 7 characters,
    // "verilog".
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}
