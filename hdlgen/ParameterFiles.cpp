#include "hdlgen/ParameterFiles.h"

#include <cstdint>
#include <string>

#include "hdlgen/CoreMath.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"

namespace {

// The value a line prints in place of its "%d"; None for fixed lines.
enum class Value {
    // ValueOf gives 0 for None, and no line marked None contains "%d".
    None,
    Taps,
    SampleRate,
    ClockRate,
    // This is the one value not read from the record: PhysicalTapsOf computes it once per file.
    PhyTaps,
    // INTRP_FACTOR prints the record's L and DECM_FACTOR prints its M.
    IntrpFactor,
    DecmFactor,
    CoefType,
    CoefSymm,
    CoefUnsign,
    CoefWidth,
    DataUnsign,
    DataWidth,
    CoefSets,
    ValidO,
    Systolic,
    InpReg,
    CoefRam,
    DataRam,
    SampleId,
    IdWidth,
    DieSize,
    FpgaFamily,
    UramMaxdepth,
    // Appears only in the folded tables, where it is followed by the two comment lines that
    // describe its 0 and 1 settings.
    SimInpRate,
    // CoefAuto and the three test values appear only in the Qlon4 tables.
    CoefAuto,
    TestType,
    TestAmpl,
    TestNegAmpl,
};

// text goes into the file as it stands, apart from the one "%d".
struct Line {
    const char* text;  // "%d" marks where the value goes
    Value value;
};

// Holds a table's first line and its length, so tables of different sizes share one loop.
struct LineList {
    const Line* lines;
    int count;
};

// N is deduced from the array, so adding a line to a table needs no count kept in step.
template <int N>
constexpr LineList List(const Line (&lines)[N]) { return {lines, N}; }

// The filter core's sources refer to these names, alignment and order; every
// blank (trailing ones included) is part of the file.

const Line kVerilogFolded[] = {
    {"", Value::None},
    {"// This is an automatically generated file", Value::None},
    {"// Verilog", Value::None},
    {"  parameter TAPS        = %d;", Value::Taps},
    {"  parameter SAMPLE_RATE = %d;", Value::SampleRate},
    {"  parameter CLOCK_RATE  = %d;", Value::ClockRate},
    {"  parameter PHY_TAPS    = %d;", Value::PhyTaps},
    {"  parameter COEF_TYPE   = %d;", Value::CoefType},
    {"  parameter COEF_UNSIGN = %d;", Value::CoefUnsign},
    {"  parameter COEF_WIDTH  = %d;", Value::CoefWidth},
    {"  parameter DATA_UNSIGN = %d;", Value::DataUnsign},
    {"  parameter DATA_WIDTH  = %d;", Value::DataWidth},
    {"  parameter COEF_SETS   = %d;", Value::CoefSets},
    {"  parameter VALID_O     = %d;", Value::ValidO},
    {"  parameter COEF_RAM    = %d;", Value::CoefRam},
    {"  parameter DATA_RAM    = %d;", Value::DataRam},
    {"  parameter SAMPLEID    = %d;", Value::SampleId},
    {"  parameter ID_WIDTH    = %d;", Value::IdWidth},
    {"  parameter DIE_SIZE    = %d;", Value::DieSize},
    {"  parameter FPGA_FAMILY = %d;", Value::FpgaFamily},
    {"  parameter URAM_MAXDEPTH    = %d;", Value::UramMaxdepth},
    {"  parameter SIM_INP_RATE  = %d;", Value::SimInpRate},
    {"      // 0 - inp data is valid when Data FIFO sets RFD  ", Value::None},
    {"      // 1 - inp data average rate matches FIR thruput  ", Value::None},
};

// Unlike the folded table, this has no "// Verilog" marker line. Its second parameter is
// INTRP_FACTOR, and URAM_MAXDEPTH comes before DIE_SIZE.
const Line kVerilogInterpolated[] = {
    {"", Value::None},
    {"// This is an automatically generated file", Value::None},
    {"  parameter TAPS         = %d;", Value::Taps},
    {"  parameter INTRP_FACTOR = %d;", Value::IntrpFactor},
    {"  parameter PHY_TAPS     = %d;", Value::PhyTaps},
    {"  parameter COEF_TYPE    = %d;", Value::CoefType},
    {"  parameter COEF_UNSIGN  = %d;", Value::CoefUnsign},
    {"  parameter COEF_WIDTH   = %d;", Value::CoefWidth},
    {"  parameter DATA_UNSIGN  = %d;", Value::DataUnsign},
    {"  parameter DATA_WIDTH   = %d;", Value::DataWidth},
    {"  parameter COEF_SETS    = %d;", Value::CoefSets},
    {"  parameter COEF_RAM     = %d;", Value::CoefRam},
    {"  parameter DATA_RAM     = %d;", Value::DataRam},
    {"  parameter FPGA_FAMILY  = %d;", Value::FpgaFamily},
    {"  parameter URAM_MAXDEPTH= %d;", Value::UramMaxdepth},
    {"  parameter DIE_SIZE     = %d;", Value::DieSize},
};

// The same layout as the interpolated table, with DECM_FACTOR from M in place of INTRP_FACTOR.
const Line kVerilogDecimated[] = {
    {"", Value::None},
    {"// This is an automatically generated file", Value::None},
    {"  parameter TAPS         = %d;", Value::Taps},
    {"  parameter DECM_FACTOR  = %d;", Value::DecmFactor},
    {"  parameter PHY_TAPS     = %d;", Value::PhyTaps},
    {"  parameter COEF_TYPE    = %d;", Value::CoefType},
    {"  parameter COEF_UNSIGN  = %d;", Value::CoefUnsign},
    {"  parameter COEF_WIDTH   = %d;", Value::CoefWidth},
    {"  parameter DATA_UNSIGN  = %d;", Value::DataUnsign},
    {"  parameter DATA_WIDTH   = %d;", Value::DataWidth},
    {"  parameter COEF_SETS    = %d;", Value::CoefSets},
    {"  parameter COEF_RAM     = %d;", Value::CoefRam},
    {"  parameter DATA_RAM     = %d;", Value::DataRam},
    {"  parameter FPGA_FAMILY  = %d;", Value::FpgaFamily},
    {"  parameter URAM_MAXDEPTH= %d;", Value::UramMaxdepth},
    {"  parameter DIE_SIZE     = %d;", Value::DieSize},
};

// Has no PHY_TAPS line, so PhysicalTapsOf's 0 never prints here. DIE_SIZE precedes FPGA_FAMILY
// here, the reverse of the VHDL enumerated table.
const Line kVerilogEnumerated[] = {
    {"", Value::None},
    {"// This is an automatically generated file", Value::None},
    {"  parameter TAPS        = %d;", Value::Taps},
    {"  parameter COEF_TYPE   = %d;", Value::CoefType},
    {"  parameter COEF_SYMM   = %d;", Value::CoefSymm},
    {"  parameter COEF_UNSIGN = %d;", Value::CoefUnsign},
    {"  parameter COEF_WIDTH  = %d;", Value::CoefWidth},
    {"  parameter DATA_UNSIGN = %d;", Value::DataUnsign},
    {"  parameter DATA_WIDTH  = %d;", Value::DataWidth},
    {"  parameter COEF_SETS   = %d;", Value::CoefSets},
    {"  parameter SYSTOLIC    = %d;", Value::Systolic},
    {"  parameter INP_REG     = %d;", Value::InpReg},
    {"  parameter DIE_SIZE    = %d;", Value::DieSize},
    {"  parameter FPGA_FAMILY = %d;", Value::FpgaFamily},
};

// Adds the COEF_AUTO and test-signal parameters. The uneven spacing in some names is part of the
// file text.
const Line kVerilogEnumeratedQlon4[] = {
    {"", Value::None},
    {"// This is an automatically generated file", Value::None},
    {"  parameter TAPS        = %d;", Value::Taps},
    {"  parameter COEF_TYPE   = %d;", Value::CoefType},
    {"  parameter COEF_SYMM   = %d;", Value::CoefSymm},
    {"  parameter COEF_UNSIGN   = %d;", Value::CoefUnsign},
    {"  parameter COEF_WIDTH  = %d;", Value::CoefWidth},
    {"  parameter DATA_UNSIGN   = %d;", Value::DataUnsign},
    {"  parameter DATA_WIDTH  = %d;", Value::DataWidth},
    {"  parameter COEF_SETS   = %d;", Value::CoefSets},
    {"  parameter SYSTOLIC    = %d;", Value::Systolic},
    {"  parameter INP_REG     = %d;", Value::InpReg},
    {"  parameter FPGA_FAMILY = %d;", Value::FpgaFamily},
    {"  parameter DIE_SIZE    = %d;", Value::DieSize},
    {"  parameter COEF_AUTO   = %d;", Value::CoefAuto},
    {"  parameter TEST_TYPE   = %d;", Value::TestType},
    {"  parameter TEST_AMPL   = %d;", Value::TestAmpl},
    {"  parameter TEST_NEG_AMPL = %d;", Value::TestNegAmpl},
};

// Only the VHDL tables wrap their lines in the coreparameters_tgi package, with a two-space line
// before "end".
const Line kVhdlFolded[] = {
    {"", Value::None},
    {"-- This is an automatically generated file", Value::None},
    {"-- VHDL", Value::None},
    {"package coreparameters_tgi is", Value::None},
    {"  constant TAPS       : integer := %d;", Value::Taps},
    {"  constant SAMPLE_RATE: integer := %d;", Value::SampleRate},
    {"  constant CLOCK_RATE : integer := %d;", Value::ClockRate},
    {"  constant PHY_TAPS   : integer := %d;", Value::PhyTaps},
    {"  constant COEF_TYPE  : integer := %d;", Value::CoefType},
    {"  constant COEF_UNSIGN: integer := %d;", Value::CoefUnsign},
    {"  constant COEF_WIDTH : integer := %d;", Value::CoefWidth},
    {"  constant DATA_UNSIGN: integer := %d;", Value::DataUnsign},
    {"  constant DATA_WIDTH : integer := %d;", Value::DataWidth},
    {"  constant COEF_SETS  : integer := %d;", Value::CoefSets},
    {"  constant VALID_O    : integer := %d;", Value::ValidO},
    {"  constant COEF_RAM   : integer := %d;", Value::CoefRam},
    {"  constant DATA_RAM   : integer := %d;", Value::DataRam},
    {"  constant SAMPLEID   : integer := %d;", Value::SampleId},
    {"  constant ID_WIDTH   : integer := %d;", Value::IdWidth},
    {"  constant DIE_SIZE   : integer := %d;", Value::DieSize},
    {"  constant FPGA_FAMILY: integer := %d;", Value::FpgaFamily},
    {"  constant URAM_MAXDEPTH : integer := %d;", Value::UramMaxdepth},
    {"  constant SIM_INP_RATE : integer := %d;", Value::SimInpRate},
    {"      -- 0 - inp data is valid when Data FIFO sets RFD  ", Value::None},
    {"      -- 1 - inp data average rate matches FIR thruput  ", Value::None},
    {"  ", Value::None},
    {"end coreparameters_tgi;", Value::None},
};

// The same package frame as the folded table. URAM_MAXDEPTH and DIE_SIZE close the constants.
const Line kVhdlInterpolated[] = {
    {"", Value::None},
    {"-- This is an automatically generated file", Value::None},
    {"package coreparameters_tgi is", Value::None},
    {"  constant TAPS       : integer := %d;", Value::Taps},
    {"  constant INTRP_FACTOR : integer := %d;", Value::IntrpFactor},
    {"  constant PHY_TAPS   : integer := %d;", Value::PhyTaps},
    {"  constant COEF_TYPE  : integer := %d;", Value::CoefType},
    {"  constant COEF_UNSIGN: integer := %d;", Value::CoefUnsign},
    {"  constant COEF_WIDTH : integer := %d;", Value::CoefWidth},
    {"  constant DATA_UNSIGN: integer := %d;", Value::DataUnsign},
    {"  constant DATA_WIDTH : integer := %d;", Value::DataWidth},
    {"  constant COEF_SETS  : integer := %d;", Value::CoefSets},
    {"  constant COEF_RAM   : integer := %d;", Value::CoefRam},
    {"  constant DATA_RAM   : integer := %d;", Value::DataRam},
    {"  constant FPGA_FAMILY: integer := %d;", Value::FpgaFamily},
    {"  constant URAM_MAXDEPTH: integer := %d;", Value::UramMaxdepth},
    {"  constant DIE_SIZE   : integer := %d;", Value::DieSize},
    {"  ", Value::None},
    {"end coreparameters_tgi;", Value::None},
};

// Matches the interpolated VHDL table line for line except for DECM_FACTOR.
const Line kVhdlDecimated[] = {
    {"", Value::None},
    {"-- This is an automatically generated file", Value::None},
    {"package coreparameters_tgi is", Value::None},
    {"  constant TAPS       : integer := %d;", Value::Taps},
    {"  constant DECM_FACTOR: integer := %d;", Value::DecmFactor},
    {"  constant PHY_TAPS   : integer := %d;", Value::PhyTaps},
    {"  constant COEF_TYPE  : integer := %d;", Value::CoefType},
    {"  constant COEF_UNSIGN: integer := %d;", Value::CoefUnsign},
    {"  constant COEF_WIDTH : integer := %d;", Value::CoefWidth},
    {"  constant DATA_UNSIGN: integer := %d;", Value::DataUnsign},
    {"  constant DATA_WIDTH : integer := %d;", Value::DataWidth},
    {"  constant COEF_SETS  : integer := %d;", Value::CoefSets},
    {"  constant COEF_RAM   : integer := %d;", Value::CoefRam},
    {"  constant DATA_RAM   : integer := %d;", Value::DataRam},
    {"  constant FPGA_FAMILY: integer := %d;", Value::FpgaFamily},
    {"  constant URAM_MAXDEPTH: integer := %d;", Value::UramMaxdepth},
    {"  constant DIE_SIZE   : integer := %d;", Value::DieSize},
    {"  ", Value::None},
    {"end coreparameters_tgi;", Value::None},
};

// The "-- Test signal" line stands before DIE_SIZE, and no test constants follow it in this
// variant.
const Line kVhdlEnumerated[] = {
    {"", Value::None},
    {"-- This is an automatically generated file", Value::None},
    {"package coreparameters_tgi is", Value::None},
    {"  constant TAPS       : integer := %d;", Value::Taps},
    {"  constant COEF_TYPE  : integer := %d;", Value::CoefType},
    {"  constant COEF_SYMM  : integer := %d;", Value::CoefSymm},
    {"  constant COEF_UNSIGN  : integer := %d;", Value::CoefUnsign},
    {"  constant COEF_WIDTH : integer := %d;", Value::CoefWidth},
    {"  constant DATA_UNSIGN  : integer := %d;", Value::DataUnsign},
    {"  constant DATA_WIDTH : integer := %d;", Value::DataWidth},
    {"  constant COEF_SETS  : integer := %d;", Value::CoefSets},
    {"  constant SYSTOLIC   : integer := %d;", Value::Systolic},
    {"  constant INP_REG    : integer := %d;", Value::InpReg},
    {"  constant FPGA_FAMILY: integer := %d;", Value::FpgaFamily},
    {"  ", Value::None},
    {"  -- Test signal ", Value::None},
    {"  constant DIE_SIZE   : integer := %d;", Value::DieSize},
    {"end coreparameters_tgi;", Value::None},
};

// Like the Verilog Qlon4 table, FPGA_FAMILY precedes DIE_SIZE, followed by COEF_AUTO and the three
// test constants.
const Line kVhdlEnumeratedQlon4[] = {
    {"", Value::None},
    {"-- This is an automatically generated file", Value::None},
    {"package coreparameters_tgi is", Value::None},
    {"  constant TAPS       : integer := %d;", Value::Taps},
    {"  constant COEF_TYPE  : integer := %d;", Value::CoefType},
    {"  constant COEF_SYMM  : integer := %d;", Value::CoefSymm},
    {"  constant COEF_UNSIGN  : integer := %d;", Value::CoefUnsign},
    {"  constant COEF_WIDTH : integer := %d;", Value::CoefWidth},
    {"  constant DATA_UNSIGN  : integer := %d;", Value::DataUnsign},
    {"  constant DATA_WIDTH : integer := %d;", Value::DataWidth},
    {"  constant COEF_SETS  : integer := %d;", Value::CoefSets},
    {"  constant SYSTOLIC   : integer := %d;", Value::Systolic},
    {"  constant INP_REG    : integer := %d;", Value::InpReg},
    {"  constant FPGA_FAMILY: integer := %d;", Value::FpgaFamily},
    {"  constant DIE_SIZE   : integer := %d;", Value::DieSize},
    {"  constant COEF_AUTO   : integer := %d;", Value::CoefAuto},
    {"  constant TEST_TYPE   : integer := %d;", Value::TestType},
    {"  constant TEST_AMPL   : integer := %d;", Value::TestAmpl},
    {"  constant TEST_NEG_AMPL: integer := %d;", Value::TestNegAmpl},
    {"  ", Value::None},
    {"end coreparameters_tgi;", Value::None},
};

// Each variant has a VHDL table and a Verilog table. The caller's flag also picks the file
// extension, so the two always match.
LineList LinesOf(ParameterFileVariant variant, bool vhdl)
{
    switch (variant) {
    case ParameterFileVariant::Folded:
        return vhdl ? List(kVhdlFolded) : List(kVerilogFolded);
    case ParameterFileVariant::Interpolated:
        return vhdl ? List(kVhdlInterpolated) : List(kVerilogInterpolated);
    case ParameterFileVariant::Decimated:
        return vhdl ? List(kVhdlDecimated) : List(kVerilogDecimated);
    case ParameterFileVariant::Enumerated:
        return vhdl ? List(kVhdlEnumerated) : List(kVerilogEnumerated);
    case ParameterFileVariant::EnumeratedQlon4:
        return vhdl ? List(kVhdlEnumeratedQlon4) : List(kVerilogEnumeratedQlon4);
    }
    // Reached only with a value outside the enumerators. The empty list then makes the caller
    // write an empty file.
    return {nullptr, 0};
}

// Physical taps of the variant's architecture. The shared integer functions
// treat a zero sample rate, ratio or factor as 1, so a record that skipped
// the checks still gives a number: L or M of 0 prints TAPS.
int PhysicalTapsOf(const CoreParams& record, ParameterFileVariant variant)
{
    // TAPS is read as signed 32-bit, the same way ValueOf prints it.
    const int taps = static_cast<int32_t>(record.TAPS);
    switch (variant) {
    case ParameterFileVariant::Folded:
        return PhysicalTaps(taps, ClockSampleRatio(record));
    case ParameterFileVariant::Interpolated:
        // L is cast to signed for the helper, while M is passed as it stands.
        return CeilDivide(taps, static_cast<int32_t>(record.L));
    case ParameterFileVariant::Decimated:
        return CeilDivide(taps, record.M);
    // The enumerated variants print no PHY_TAPS, so this 0 never reaches a file.
    default:
        return 0;
    }
}

// Every value prints as a signed 32-bit integer, unsigned fields included.
int32_t ValueOf(const CoreParams& r, Value value, int phyTaps)
{
    // One case per enumerator, each returning the record field that its parameter name shows.
    switch (value) {
    case Value::None: return 0;
    case Value::Taps: return static_cast<int32_t>(r.TAPS);
    case Value::SampleRate: return static_cast<int32_t>(r.SAMPLE_RATE);
    case Value::ClockRate: return static_cast<int32_t>(r.CLOCK_RATE);
    case Value::PhyTaps: return phyTaps;
    case Value::IntrpFactor: return static_cast<int32_t>(r.L);
    case Value::DecmFactor: return r.M;
    case Value::CoefType: return r.COEF_TYPE;
    case Value::CoefSymm: return r.COEF_SYMM;
    case Value::CoefUnsign: return r.COEF_UNSIGN;
    case Value::CoefWidth: return r.COEF_WIDTH;
    case Value::DataUnsign: return r.DATA_UNSIGN;
    case Value::DataWidth: return r.DATA_WIDTH;
    case Value::CoefSets: return static_cast<int32_t>(r.COEF_SETS);
    case Value::ValidO: return r.VALID_O;
    case Value::Systolic: return r.SYSTOLIC;
    case Value::InpReg: return r.INP_REG;
    case Value::CoefRam: return r.COEF_RAM;
    case Value::DataRam: return r.DATA_RAM;
    case Value::SampleId: return r.SAMPLEID;
    case Value::IdWidth: return r.ID_WIDTH;
    case Value::DieSize: return r.DIE_SIZE;
    case Value::FpgaFamily: return static_cast<int32_t>(r.FPGA_FAMILY);
    case Value::UramMaxdepth: return static_cast<int32_t>(r.URAM_MAXDEPTH);
    case Value::SimInpRate: return r.SIM_INP_RATE;
    case Value::CoefAuto: return r.COEF_AUTO;
    case Value::TestType: return r.TEST_TYPE;
    case Value::TestAmpl: return r.TEST_AMPL;
    case Value::TestNegAmpl: return r.TEST_NEG_AMPL;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

// The line with its value in place of "%d"; the tables are the only texts.
std::string Render(const CoreParams& record, const Line& line, int phyTaps)
{
    // The text is copied and only its first "%d" is replaced; every valued line holds exactly one.
    std::string text = line.text;
    if (line.value != Value::None) {
        // A valued line without "%d" would be printed as it stands. No table line has that form.
        const std::string::size_type at = text.find("%d");
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(ValueOf(record, line.value, phyTaps)));
    }
    return text;
}

}  // namespace

int WriteParameterFiles(const CoreParams& record, ParameterFileVariant variant)
{
    // The same flag chooses both the extension and the table, so a ".v" file never holds VHDL
    // text.
    const bool vhdl = IsVhdlLang(record);
    const OutputFileHandle file = OpenOutputFile(
        vhdl ? "rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd" : "rtl\\vhdl\\test\\user\\coreparameters_tgi.v",
        "w");
    // The handle is 0 only when the output table is full. Nothing is written then, and the 1 is
    // the only failure this function reports.
    if (file == 0)
        return 1;

    // Computed once, since only the PHY_TAPS line uses it.
    const int phyTaps = PhysicalTapsOf(record, variant);
    const LineList list = LinesOf(variant, vhdl);
    // Each line passes through "%s\n", so any percent sign prints as itself, and every line,
    // blanks included, ends with a newline.
    for (int i = 0; i < list.count; ++i)
        PrintToOutputFile(file, "%s\n", Render(record, list.lines[i], phyTaps).c_str());

    // The kind is stored in the entry, which stays in the table after closing. A stimulus entry is
    // still written by CloseOutputFile.
    MarkStimulusFile(file);
    // CloseOutputFile always returns 0, so a failed disk write does not change this function's
    // result.
    CloseOutputFile(file);
    return 0;
}
