/*
 * Builds the ".gen" memory requests for the core generator and registers in the output table the
 * memory HDL file that will come from each request. The three public entry points differ only in
 * directory and design-name infix. WriteMemoryRequest opens the request, then picks a line list by
 * FPGA family and, for the newer families, by whether the depth exceeds the micro-RAM limit.
 * WriteLines walks a list of key and field pairs and fills each field from one Request. Its
 * RegisterHdl pseudo-line opens a second table entry part way through the list, so the HDL entry
 * always comes right after its request in the table.
 */
#include "hdlgen/MemoryOptionFiles.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/FilterCodes.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"

namespace {

// What follows a line's key; Fixed lines are complete as they stand.
enum class Field {
    Fixed,
    Design,
    Family,
    OutFormat,
    Width,
    Depth,
    BrontalDevice,  // present only for die codes 0 and 1
    // Design, Family and Device always print. BrontalDevice is the only field that can drop its
    // whole line.
    Device,
    RegisterHdl,    // not a line: the memory HDL file is registered here
};

// In these tables the key is null only on RegisterHdl entries, and those print nothing.
struct RequestLine {
    const char* key;
    Field field;
};

// Everything one request prints, resolved before the first line is written.
struct Request {
    // Every printed line goes to this handle of the open ".gen" entry. A handle of 0 turns each
    // print into a no-op.
    OutputFileHandle handle;
    std::string hdlPath;  // without extension
    std::string design;
    unsigned family;
    // The record's DIE_SIZE, which BrontalDeviceText and DeviceSizeText read as a code.
    int dieCode;
    bool vhdl;
    // Both width and depth print for every write and read port key, so each request gives all its
    // ports the same width and depth.
    int width;
    int depth;
};

// Registration comes right after OUTFORMAT, while more lines still follow it. The leading spaces
// on the port lines are part of the text that is written.
const RequestLine kBrontal[] = {
    {"DESIGN:", Field::Design},
    {"FAM:", Field::Family},
    {"OUTFORMAT:", Field::OutFormat},
    {nullptr, Field::RegisterHdl},
    {"LPMTYPE:LPM_RAM", Field::Fixed},
    {"LPM_HINT:NONE", Field::Fixed},
    {"INSERT_PAD:NO", Field::Fixed},
    {"INSERT_IOREG:NO", Field::Fixed},
    {"GEN_BHV_VHDL_VAL:F", Field::Fixed},
    {"GEN_BHV_VERILOG_VAL:F", Field::Fixed},
    {"MGNTIMER:F", Field::Fixed},
    {"MGNCMPL:F", Field::Fixed},
    {"GEN_BEHV_MODULE:T", Field::Fixed},
    {" WWIDTH:", Field::Width},
    {" RWIDTH:", Field::Width},
    {" WDEPTH:", Field::Depth},
    {" RDEPTH:", Field::Depth},
    {" WE_POLARITY:1", Field::Fixed},
    {" RE_POLARITY:1", Field::Fixed},
    {" RCLK_EDGE:RISE", Field::Fixed},
    {" WCLK_EDGE:RISE", Field::Fixed},
    {" PIPE:YES", Field::Fixed},
    {" DEVICE:", Field::BrontalDevice},
    {" DATA_IN_PN:DI", Field::Fixed},
    {" DATA_OUT_PN:DO", Field::Fixed},
    {" WADDRESS_PN:WADDR", Field::Fixed},
    {" RADDRESS_PN:RADDR", Field::Fixed},
    {" WE_PN:WRB", Field::Fixed},
    {" RE_PN:RDB", Field::Fixed},
    {" WCLOCK_PN:WCLOCK", Field::Fixed},
    {" RCLOCK_PN:RCLOCK", Field::Fixed},
    {" INIT_RAM:F", Field::Fixed},
    {" DEFAULT_WORD:0x00000000", Field::Fixed},
};

// The first seven lines of both requests of the newer families.
const RequestLine kNewFamilyHead[] = {
    {"BATCH:T", Field::Fixed},
    {"MGNCMPL:F", Field::Fixed},
    {"MGNTIMER:F", Field::Fixed},
    {"GEN_BEHV_MODULE:F", Field::Fixed},
    {"DESIGN:", Field::Design},
    {"FAM:", Field::Family},
    {"OUTFORMAT:", Field::OutFormat},
    {nullptr, Field::RegisterHdl},
};

// Large-SRAM body, written after kNewFamilyHead, with one write port and one read port.
const RequestLine kLsramBody[] = {
    {"LPMTYPE:LPM_RAM", Field::Fixed},
    {"DEVICE:", Field::Device},
    {"PTYPE:1", Field::Fixed},
    {"INIT_RAM:F", Field::Fixed},
    {"CASCADE:0", Field::Fixed},
    {"CLKS:2", Field::Fixed},
    {"WWIDTH:", Field::Width},
    {"WDEPTH:", Field::Depth},
    {"RWIDTH:", Field::Width},
    {"RDEPTH:", Field::Depth},
    {"WE_POLARITY:1", Field::Fixed},
    {"WCLK_EDGE:RISE", Field::Fixed},
    {"RCLK_EDGE:RISE", Field::Fixed},
    {"RE_POLARITY:1", Field::Fixed},
    {"PMODE2:1", Field::Fixed},
    {"A_DOUT_EN_POLARITY:1", Field::Fixed},
    {"A_DOUT_SRST_POLARITY:2", Field::Fixed},
    {"RESET_POLARITY:2", Field::Fixed},
    {"CLOCK_PN:clk", Field::Fixed},
    {"DATA_IN_PN:DI", Field::Fixed},
    {"WADDRESS_PN:WADDR", Field::Fixed},
    {"WE_PN:WRB", Field::Fixed},
    {"WCLOCK_PN:WCLOCK", Field::Fixed},
    {"RCLOCK_PN:RCLOCK", Field::Fixed},
    {"RE_PN:RDB", Field::Fixed},
    {"RADDRESS_PN:RADDR", Field::Fixed},
    {"DATA_OUT_PN:DO", Field::Fixed},
    {"A_DOUT_EN_PN:PIPE_EN", Field::Fixed},
};

// Micro-RAM body: two read ports (1 and 2) and one write port, all with the record's one width and
// depth.
const RequestLine kUramBody[] = {
    {"LPMTYPE:LPM_URAM", Field::Fixed},
    {"DEVICE:", Field::Device},
    {"INIT_RAM:F", Field::Fixed},
    {"CASCADE:0", Field::Fixed},
    {"CLKS:3", Field::Fixed},
    {"RWIDTH1:", Field::Width},
    {"RDEPTH1:", Field::Depth},
    {"RWIDTH2:", Field::Width},
    {"RDEPTH2:", Field::Depth},
    {"WWIDTH:", Field::Width},
    {"WDEPTH:", Field::Depth},
    {"A_BLK_POLARITY:1", Field::Fixed},
    {"A_ADDR_LAT:0", Field::Fixed},
    {"A_ADDR_EN_POLARITY:1", Field::Fixed},
    {"A_ADDR_SRST_POLARITY:2", Field::Fixed},
    {"A_ADDR_ARST_POLARITY:2", Field::Fixed},
    {"A_CLK_EDGE:RISE", Field::Fixed},
    {"A_DOUT_LAT:0", Field::Fixed},
    {"A_DOUT_EN_POLARITY:1", Field::Fixed},
    {"A_DOUT_SRST_POLARITY:2", Field::Fixed},
    {"A_DOUT_ARST_POLARITY:2", Field::Fixed},
    {"B_BLK_POLARITY:1", Field::Fixed},
    {"B_ADDR_LAT:1", Field::Fixed},
    {"B_ADDR_EN_POLARITY:2", Field::Fixed},
    {"B_ADDR_SRST_POLARITY:2", Field::Fixed},
    {"B_ADDR_ARST_POLARITY:0", Field::Fixed},
    {"B_CLK_EDGE:RISE", Field::Fixed},
    {"B_DOUT_LAT:1", Field::Fixed},
    {"B_DOUT_EN_POLARITY:2", Field::Fixed},
    {"B_DOUT_SRST_POLARITY:2", Field::Fixed},
    {"B_DOUT_ARST_POLARITY:2", Field::Fixed},
    {"C_BLK_POLARITY:1", Field::Fixed},
    {"C_CLK_EDGE:RISE", Field::Fixed},
    {"C_WEN_POLARITY:1", Field::Fixed},
    {"CLOCK_PN:CLK", Field::Fixed},
    {"A_BLK_PN:rBlk", Field::Fixed},
    {"A_ADDR_PN:rA", Field::Fixed},
    {"A_ADDR_EN_PN:rA_en", Field::Fixed},
    {"A_ADDR_SRST_PN:A_ADDR_SRST", Field::Fixed},
    {"A_ADDR_ARST_PN:A_ADDR_ARST", Field::Fixed},
    {"A_CLK_PN:rClk", Field::Fixed},
    {"A_DOUT_PN:rD", Field::Fixed},
    {"A_DOUT_EN_PN:rPipe_en", Field::Fixed},
    {"A_DOUT_SRST_PN:A_DOUT_SRST", Field::Fixed},
    {"A_DOUT_ARST_PN:A_DOUT_ARST", Field::Fixed},
    {"B_BLK_PN:B_BLK", Field::Fixed},
    {"B_ADDR_PN:B_ADDR", Field::Fixed},
    {"B_ADDR_EN_PN:B_ADDR_EN", Field::Fixed},
    {"B_ADDR_SRST_PN:B_ADDR_SRST", Field::Fixed},
    {"B_ADDR_ARST_PN:B_ADDR_ARST", Field::Fixed},
    {"B_CLOCK_PN:B_CLK", Field::Fixed},
    {"B_DOUT_PN:B_DOUT", Field::Fixed},
    {"B_DOUT_EN_PN:B_DOUT_EN", Field::Fixed},
    {"B_DOUT_SRST_PN:B_DOUT_SRST", Field::Fixed},
    {"B_DOUT_ARST_PN:B_DOUT_ARST", Field::Fixed},
    {"C_BLK_PN:wBlk", Field::Fixed},
    {"C_ADDR_PN:wA", Field::Fixed},
    {"C_CLK_PN:wClk", Field::Fixed},
    {"C_DIN_PN:wD", Field::Fixed},
    {"C_WEN_PN:wEn", Field::Fixed},
};

// The old family's DEVICE value by die code; empty means no DEVICE line.
const char* BrontalDeviceText(int dieCode)
{
    // Die code 1 prints " DEVICE:4000". Die code 7 leaves out the DEVICE line entirely.
    switch (dieCode) {
    case 0: return "2000";
    case 1: return "4000";
    default: return "";
    }
}

// Writes the lines in order; the HDL file is registered where the list says.
template <int N>
void WriteLines(const RequestLine (&lines)[N], const Request& request)
{
    // The list order is the file order. A field appends its text directly after its key.
    for (const RequestLine& line : lines) {
        // A null key starts an empty text; only RegisterHdl entries have one, and they never
        // print.
        std::string text = line.key ? line.key : "";
        switch (line.field) {
        case Field::Fixed:
            break;
        case Field::Design:
            text += request.design;
            break;
        case Field::Family:
            text += FamilyName(request.family);
            break;
        case Field::OutFormat:
            // The same flag picks the HDL extension below, so OUTFORMAT and the registered file
            // name always agree.
            text += request.vhdl ? "VHDL" : "Verilog";
            break;
        case Field::Width:
            text += std::to_string(request.width);
            break;
        case Field::Depth:
            text += std::to_string(request.depth);
            break;
        case Field::BrontalDevice: {
            const char* device = BrontalDeviceText(request.dieCode);
            // continue skips the print, so an unknown die code gives no DEVICE line rather than a
            // bare key.
            if (!*device)
                continue;
            text += device;
            break;
        }
        case Field::Device:
            // For example, family Zerka4 with die code 23 prints "DEVICE:7500".
            text += DeviceSizeText(request.family, request.dieCode);
            break;
        case Field::RegisterHdl: {
            // Registered, never closed: the core generator writes this file.
            const std::string path = request.hdlPath + (request.vhdl ? ".vhd" : ".v");
            // The returned handle is dropped. When the table is full the HDL file is not
            // registered, and the remaining lines still go to the request.
            OpenOutputFile(path.c_str(), "wb");
            // Registration adds no line to the request.
            continue;
        }
        }
        // The text holds the record's module name: never a format.
        PrintToOutputFile(request.handle, "%s\n", text.c_str());
    }
}

// One request of any architecture: directory and infix tell them apart.
void WriteMemoryRequest(const CoreParams& record, const char* directory, const char* infix,
                        const std::string& name, int width, int depth)
{
    const std::string requestPath = directory + name + ".gen";
    // The request is opened before any line is built, so it takes the table slot ahead of its HDL
    // file.
    const OutputFileHandle handle = OpenOutputFile(requestPath.c_str(), "wb");

    // The record's text may lack its terminator; never read past the field.
    const std::string unique(record.UNIQUE_NAME, strnlen(record.UNIQUE_NAME, sizeof record.UNIQUE_NAME));
    // For example, unique name "abc", infix "_fold_" and name "coef" give "abc_fold_coef", which
    // gets a family suffix below.
    std::string design = unique + infix + name;
    const bool vhdl = IsVhdlLang(record);
    const unsigned family = record.FPGA_FAMILY;

    switch (family) {
    case FamilyBrontal:
        design += "_br_lsram";
        // The HDL path is the directory plus the suffixed design name, so the HDL file sits beside
        // its request and shares its name.
        WriteLines(kBrontal, Request{handle, directory + design, design, family, record.DIE_SIZE, vhdl, width, depth});
        break;
    // The two Quellon2 values and Zerka4 share one head list and one size rule. Only their FAM and
    // DEVICE texts differ.
    case FamilyQuellon2:
    case FamilyQuellon2Late:
    case FamilyZerka4:
        // With URAM_MAXDEPTH 64, a depth of 64 still gets "_z4_uram" and a depth of 65 gets
        // "_z4_lsram".
        if (static_cast<uint32_t>(depth) > record.URAM_MAXDEPTH) {
            design += "_z4_lsram";
            // The suffix is already in design, so the DESIGN line and the HDL path carry the same
            // name.
            WriteLsramOptions(directory + design, design, family, record.DIE_SIZE, vhdl, width, depth, handle);
        } else {
            design += "_z4_uram";
            WriteUramOptions(directory + design, design, family, record.DIE_SIZE, vhdl, width, depth, handle);
        }
        break;
    default:
        // Unknown family: the request stays empty and no memory file is expected.
        break;
    }

    // A refused registration (full table) has nothing to write.
    if (handle != 0)
        CloseOutputFile(handle);
}

}  // namespace

// With name "coef", this writes the request rtl\vhdl\core\fold\coef.gen for the design
// <unique>_fold_coef plus its family suffix.
void WriteFoldMemoryFile(CoreParams record, const std::string& name, int width, int depth)
{
    WriteMemoryRequest(record, "rtl\\vhdl\\core\\fold\\", "_fold_", name, width, depth);
}

void WriteInterpMemoryFile(CoreParams record, const std::string& name, int width, int depth)
{
    // The interpolator's memories live with the decimator's.
    WriteMemoryRequest(record, "rtl\\vhdl\\core\\decm\\", "_polyi_", name, width, depth);
}

// The same as the interpolator's call except for the "_decm_" infix, so both can share one
// directory without name clashes.
void WriteDecmMemoryFile(CoreParams record, const std::string& name, int width, int depth)
{
    WriteMemoryRequest(record, "rtl\\vhdl\\core\\decm\\", "_decm_", name, width, depth);
}

// request is the handle of the open ".gen" entry. One Request serves both lists, and the head's
// RegisterHdl entry registers hdlPath with ".vhd" or ".v".
void WriteLsramOptions(const std::string& hdlPath, const std::string& design, unsigned family,
                       int dieCode, bool vhdl, int width, int depth, int request)
{
    const Request r{request, hdlPath, design, family, dieCode, vhdl, width, depth};
    WriteLines(kNewFamilyHead, r);
    WriteLines(kLsramBody, r);
}

// Shares the head with the large-SRAM request; only the body list differs.
void WriteUramOptions(const std::string& hdlPath, const std::string& design, unsigned family,
                      int dieCode, bool vhdl, int width, int depth, int request)
{
    const Request r{request, hdlPath, design, family, dieCode, vhdl, width, depth};
    WriteLines(kNewFamilyHead, r);
    WriteLines(kUramBody, r);
}

// Any family not matched here prints "Quellon2", including both Quellon2 values.
std::string FamilyName(unsigned family)
{
    switch (family) {
    case FamilyBrontal: return "Brontal";
    case FamilyZerka4: return "Zerka4";
    default: return "Quellon2";
    }
}

// Quellon2 die code 21 gives "6000", and an unlisted code such as 30 falls to "15000". For Zerka4,
// any code other than 23 or 35 gives "12000".
std::string DeviceSizeText(unsigned family, int dieCode)
{
    if (family == FamilyZerka4) {
        switch (dieCode) {
        case 23: return "7500";
        case 35: return "20000";
        default: return "12000";
        }
    }
    // Quellon2 (early and late); any other family is sized like them.
    switch (dieCode) {
    case 5: return "500";
    case 10: return "1000";
    case 15: return "2500";
    case 20: return "5000";
    case 21: return "6000";
    case 25: return "9000";
    default: return "15000";
    }
}
