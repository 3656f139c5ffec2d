/*
 * Runs the generator for the architecture chosen in TheCoreParams. GenerateCore first repairs a
 * zero sample rate and a zero interpolation factor, then dispatches to one Generate* entry. Each
 * entry runs its step and then writes the parameter files for its variant. A multi-rate step first
 * writes the memory option files listed in MemoryRequests, then opens the coefficient input and
 * the array output and writes either the constant array or an empty entity. An enumerated step
 * writes the array with a stride that depends on symmetry. All of this reads the shared record, so
 * defaults and exchange values must already be in place.
 */
#include "hdlgen/GenerateCore.h"

#include <climits>
#include <cstring>
#include <string>

#include "base/FilterCodes.h"
#include "hdlgen/ConstCoefArray.h"
#include "hdlgen/CoreMath.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/MemoryOptionFiles.h"
#include "hdlgen/OutputFileTable.h"
#include "hdlgen/ParameterFiles.h"

namespace {

// Saturates 64-bit sizes to the int range that the memory writers take.
int ClampToInt(int64_t value)
{
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

// The coefficient input's path, read within its field.
std::string CoefFilePath(const CoreParams& p)
{
    // strnlen stops at the field's end even when no terminator is present.
    return std::string(p.COEF_FILE, strnlen(p.COEF_FILE, sizeof p.COEF_FILE));
}

std::string ArrayPath(const char* directory)
{
    // The directory must end in its separator. The file name and extension follow LANG.
    return std::string(directory) + (IsVhdlLang(TheCoreParams) ? "VZR_UNIQUE_coef.vhd" : "VZR_UNIQUE_coef.v");
}

// 1 when the coefficient memory holds two banks (reloadable or several sets).
int64_t ExtraBank(const CoreParams& p) { return (p.COEF_TYPE != 0 || p.COEF_SETS != 1) ? 1 : 0; }

// The folded coefficient memory: a power-of-two bank pair when it is reloaded
// or holds several sets, else one word per tap.
int64_t FoldCoefDepth(const CoreParams& p)
{
    // For reloaded or multi-set memories the depth rounds up to a power of two and then doubles.
    // With 9 taps: CeilLog2(9) = 4, 2^4 = 16, giving a depth of 32. Otherwise the depth is 9.
    if (p.COEF_TYPE == 1 || p.COEF_SETS > 1u)
        return 2 * static_cast<int64_t>(PowerOfTwo(CeilLog2(p.TAPS)));
    return p.TAPS;
}

using MemoryWriter = void (*)(CoreParams, const std::string&, int, int);
using RecordValue = int64_t (*)(const CoreParams&);

// The memories each architecture requests, in order; sizes in 64 bits so that
// no record value overflows before it is clamped to the writers' int.
struct MemoryRequest {
    // The row applies only when CFG_ARCH equals this value.
    int architecture;
    MemoryWriter writer;
    const char* name;
    // Evaluated on the record. The folded rows always return 1.
    RecordValue wanted;  // non-zero: requested
    RecordValue width;
    RecordValue depth;
};

// Rows of one architecture are written in table order. Worked example: an interpolated coef memory
// with L 2 has depth 2, or 4 with an extra bank. A decimated delay line with M 2 has depth 1. The
// folded data width with sample ids on is 12 + 12 = 24.
const MemoryRequest MemoryRequests[] = {
    {FilterFolded, WriteFoldMemoryFile, "coef_mem", [](const CoreParams&) -> int64_t { return 1; },
     [](const CoreParams& p) -> int64_t { return p.COEF_WIDTH; }, FoldCoefDepth},
    {FilterFolded, WriteFoldMemoryFile, "data_mem", [](const CoreParams&) -> int64_t { return 1; },
     [](const CoreParams& p) -> int64_t { return int64_t{p.DATA_WIDTH} + (p.SAMPLEID != 0 ? p.ID_WIDTH : 0); },
     [](const CoreParams& p) -> int64_t { return p.TAPS; }},
    {FilterInterpolated, WriteInterpMemoryFile, "coef", [](const CoreParams& p) -> int64_t { return p.COEF_RAM; },
     [](const CoreParams& p) -> int64_t { return p.COEF_WIDTH; },
     [](const CoreParams& p) -> int64_t { return (ExtraBank(p) + 1) * p.L; }},
    {FilterDecimated, WriteDecmMemoryFile, "dly", [](const CoreParams& p) -> int64_t { return p.DATA_RAM; },
     [](const CoreParams& p) -> int64_t { return p.DATA_WIDTH; },
     [](const CoreParams& p) -> int64_t { return int64_t{p.M} - 1; }},
    {FilterDecimated, WriteDecmMemoryFile, "coef", [](const CoreParams& p) -> int64_t { return p.COEF_RAM; },
     [](const CoreParams& p) -> int64_t { return p.COEF_WIDTH; },
     [](const CoreParams& p) -> int64_t { return (ExtraBank(p) + 1) * p.M; }},
};

// Both sizes are clamped to int only after they are computed in 64 bits.
void RequestMemories(int architecture)
{
    const CoreParams& p = TheCoreParams;
    for (const MemoryRequest& request : MemoryRequests) {
        if (request.architecture == architecture && request.wanted(p) != 0)
            request.writer(p, request.name, ClampToInt(request.width(p)), ClampToInt(request.depth(p)));
    }
}

// The folded, interpolating and decimating steps.
int MultiRateStep(FilterType architecture)
{
    // Indexed from the folded type on.
    static const char* const directories[] = {"rtl\\vhdl\\core\\fold\\", "rtl\\vhdl\\core\\interpol\\",
                                              "rtl\\vhdl\\core\\decm\\"};
    const CoreParams& p = TheCoreParams;
    // The memory files are written before either coefficient file is opened, so they exist even
    // when an open below fails.
    RequestMemories(architecture);
    if (architecture == FilterFolded) {
        int ratio = ClockSampleRatio(p);
        // With the defaults this prints TAPS 9, ratio 40, physical taps 1.
        GeneratorMessage("TAPS %u ratio %d physical taps %d\n", p.TAPS, ratio,
                         PhysicalTaps(ClampToInt(p.TAPS), ratio));
    }
    OutputFileHandle input = OpenOutputFile(CoefFilePath(p).c_str(), "r");
    // Returns 1 before the array output is created.
    if (input == 0)
        return 1;
    // The index relies on the folded, interpolated and decimated codes following one another from
    // FilterFolded.
    OutputFileHandle array = OpenOutputFile(ArrayPath(directories[architecture - FilterFolded]).c_str(), "w");
    if (array == 0)
        return 1;
    if (p.COEF_TYPE == 0)
        WriteConstCoefArray(p.COEF_UNSIGN, p.COEF_WIDTH, p.RADIX, p.LANG, p.TAPS, input, array);
    else
        // The folded core takes no array for reloadable coefficients either; an
        // empty entity keeps its VHDL file a valid design file.
        WriteEmptyConstArray(array, p.LANG, "VZR_UNIQUE_const_arr");
    CloseOutputFile(input);
    CloseOutputFile(array);
    return 0;
}

int EnumeratedStepIn(const char* directory)
{
    const CoreParams& p = TheCoreParams;
    OutputFileHandle input = OpenOutputFile(CoefFilePath(p).c_str(), "r");
    if (input == 0)
        return 1;
    OutputFileHandle array = OpenOutputFile(ArrayPath(directory).c_str(), "w");
    if (array == 0)
        return 1;
    // Any non-zero symmetry halves the stride, rounding up: 9 taps give 4 + 1 = 5.
    uint32_t perSet = p.COEF_SYMM != 0 ? p.TAPS / 2 + p.TAPS % 2 : p.TAPS;
    WriteEnumConstCoefArray(p.COEF_UNSIGN, p.COEF_WIDTH, p.RADIX, p.LANG, perSet, input, array);
    CloseOutputFile(input);
    CloseOutputFile(array);
    return 0;
}

int Generate(int (*step)(), ParameterFileVariant variant)
{
    // The step's return value is not passed on. The parameter files are written after the step,
    // from the same record.
    step();
    WriteParameterFiles(TheCoreParams, variant);
    return 0;
}

}  // namespace

// The two enumerated steps differ only in their output directory.
int EnumeratedStep() { return EnumeratedStepIn("rtl\\vhdl\\core\\enum\\"); }
int EnumeratedQlon4Step() { return EnumeratedStepIn("rtl\\vhdl\\core\\enum_Qlon4\\"); }
int FoldedStep() { return MultiRateStep(FilterFolded); }
int InterpolatedStep() { return MultiRateStep(FilterInterpolated); }
int DecimatedStep() { return MultiRateStep(FilterDecimated); }

int GenerateEnumerated() { return Generate(EnumeratedStep, ParameterFileVariant::Enumerated); }
int GenerateEnumeratedQlon4() { return Generate(EnumeratedQlon4Step, ParameterFileVariant::EnumeratedQlon4); }
int GenerateFolded() { return Generate(FoldedStep, ParameterFileVariant::Folded); }
int GenerateInterpolated() { return Generate(InterpolatedStep, ParameterFileVariant::Interpolated); }
int GenerateDecimated() { return Generate(DecimatedStep, ParameterFileVariant::Decimated); }

int GenerateCore()
{
    CoreParams& p = TheCoreParams;
    // Guarantees a non-zero divisor for every later rate division.
    if (p.SAMPLE_RATE == 0)
        p.SAMPLE_RATE = 1;
    // A zero interpolation factor falls back to 2, the default value.
    if (p.L == 0)
        p.L = 2;
    switch (p.CFG_ARCH) {
    case FilterEnumerated:
        // The family code picks between the two enumerated variants.
        return IsNewFamily() ? GenerateEnumeratedQlon4() : GenerateEnumerated();
    case FilterFolded:
        return GenerateFolded();
    case FilterInterpolated:
        return GenerateInterpolated();
    case FilterDecimated:
        return GenerateDecimated();
    default:
        // An unknown architecture writes no files and still returns 0.
        GeneratorMessage("Bad architecture option of %i", p.CFG_ARCH);
        return 0;
    }
}
