#pragma once
// The generator's one parameter record, its name table and its defaults.
// A plain structure of 32-bit integers and fixed-width texts: the exchange
// fills it by name through CoreParamTable, the writers read it directly.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct CoreParams {
    int32_t CFG_ARCH;       // 0 none, 1 enumerated, 2 folded, 3 interpolated, 4 decimated
    int32_t RADIX;          // radix of the coefficient text: 2, 10 or 16
    int32_t COEF_TYPE;      // 0 constant, 1 reloadable coefficients
    int32_t COEF_SYMM;      // 0 none, 1 symmetric, 2 anti-symmetric
    uint32_t TAPS;
    uint32_t L;             // interpolation factor
    int32_t M;              // decimation factor
    int32_t COEF_WIDTH;
    int32_t COEF_UNSIGN;
    uint32_t COEF_SETS;
    int32_t DATA_WIDTH;
    int32_t DATA_UNSIGN;
    uint32_t CLOCK_RATE;    // Hz
    uint32_t SAMPLE_RATE;   // Hz
    int32_t COEF_PAGE;
    int32_t SYSTOLIC;
    int32_t VALID_O;
    int32_t INP_REG;
    int32_t TEST_TYPE;
    int32_t TEST_AMPL;
    int32_t TEST_NEG_AMPL;
    int32_t COEF_AUTO;
    int32_t COEF_RAM;
    int32_t DATA_RAM;
    int32_t SIM_INP_RATE;
    int32_t SAMPLEID;
    int32_t ID_WIDTH;
    int32_t DIE_SIZE;
    char LANG[8];           // "vhdl" selects VHDL (exact match), anything else Verilog
    char UNIQUE_NAME[1024]; // module-name prefix without its trailing "_"
    int32_t COEFFS;         // placeholder: the coefficients travel as the editor's text
    uint32_t FPGA_FAMILY;   // 12 Brontal, 19 Quellon2 (24 alike), 25 Zerka4
    uint32_t URAM_MAXDEPTH;
    int32_t STAND_ALONE;
    char COEF_FILE[1024];   // path of the coefficient input; always empty
};

// The one record of the run.
extern CoreParams TheCoreParams;

// How the exchange moves a table entry.
enum CoreParamKind : int {
    CoreParamInt = 0,    // integer, "%i" text
    CoreParamFlag = 1,   // 0/1 held, "true"/"false" text
    CoreParamByName = 4, // COEFFS, UNIQUE_NAME, LANG, DIE_SIZE, FPGA_FAMILY, STAND_ALONE
};

// One named field of the record. Integer fields (signed or unsigned) are
// reached through intField; the two text entries through textField, whose
// capacity in bytes (terminator included) is textSize.
struct CoreParamEntry {
    const char* name;
    int32_t* intField;     // null for a text entry
    char* textField;       // null for an integer entry
    std::size_t textSize;  // 0 for an integer entry
    const char* label;     // never null; "" where the field has no label
    CoreParamKind kind;
};

constexpr int CoreParamCount = 29;
extern const CoreParamEntry CoreParamTable[CoreParamCount];

// Entry at index 0..28; null for any other index.
const CoreParamEntry* GetCoreParam(int index);

// Fills the record with 0xFF bytes, then gives every field its default.
void SetCoreDefaults();

// Family code 24 is handled as 19.
void NormaliseCoreParams();

// True when FPGA_FAMILY, unsigned, is above 12 (chooses the newer enumerated step).
bool IsNewFamily();

// True when LANG is exactly "vhdl".
bool IsVhdlLang(const CoreParams& params);

// Stores text into a fixed-width field of `size` bytes: longer text is cut to
// size - 1 characters, the field is always terminated.
void SetCoreText(char* field, std::size_t size, std::string_view text);
template <std::size_t N>
void SetCoreText(char (&field)[N], std::string_view text) { SetCoreText(field, N, text); }
