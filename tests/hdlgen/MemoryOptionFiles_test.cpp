// Memory requests for the core generator: the request of each family branch
// byte for byte, the memory HDL entry registered after it, the paths of the
// three architectures, and the FAM and DEVICE texts.
#include "hdlgen/MemoryOptionFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "GeneratorTestSupport.h"
#include "base/OptionStore.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"

namespace {

namespace fs = std::filesystem;

using Writer = void (*)(CoreParams, const std::string&, int, int);

// The generator fixture (fresh table, work directory, "some_module_name_"
// option); each test's record comes from Record().
class MemoryOptionFilesTest : public GeneratorTest {
protected:
    // Empties the table before the base teardown so no entry from this test remains for the next.
    void TearDown() override
    {
        TheOutputFileTable.Reset();
        GeneratorTest::TearDown();
    }

    // The record of a generation in the given language (option and field).
    static CoreParams Record(bool vhdl, unsigned family, int die, unsigned uramMaxDepth = 0)
    {
        // The HDL option decides whether paths use the vhdl or vlog directory, as the cases below
        // show; LANG is set in the record separately.
        Options().SetValue("HDL", vhdl ? "VHDL" : "VERILOG");
        // Copies the global record, so a test changes only its own copy and TheCoreParams is left
        // as the fixture set it.
        CoreParams r = TheCoreParams;
        SetCoreText(r.LANG, vhdl ? "vhdl" : "verilog");
        // The name has no trailing underscore; the writers append "_fold_…", "_decm_…" or
        // "_polyi_…" to it.
        SetCoreText(r.UNIQUE_NAME, "some_module_name");
        r.FPGA_FAMILY = family;
        r.DIE_SIZE = die;
        r.URAM_MAXDEPTH = uramMaxDepth;
        return r;
    }

    // Text of the only request written since the last reset.
    static std::string RequestText() { return TheOutputFileTable.entries[0].text; }

    fs::path Work() const { return WorkDir(); }
};

// Expected Brontal request for width 7 and depth 9 with die code 0. After GEN_BEHV_MODULE every
// line begins with a space. The width and depth appear as both write and read sizes, and
// DEVICE:2000 comes from the die code. It has 32 lines, the count the die-code test checks.
const char* const kBrontalFoldCoefVhdl =
    "DESIGN:some_module_name_fold_coef_mem_br_lsram\n"
    "FAM:Brontal\n"
    "OUTFORMAT:VHDL\n"
    "LPMTYPE:LPM_RAM\n"
    "LPM_HINT:NONE\n"
    "INSERT_PAD:NO\n"
    "INSERT_IOREG:NO\n"
    "GEN_BHV_VHDL_VAL:F\n"
    "GEN_BHV_VERILOG_VAL:F\n"
    "MGNTIMER:F\n"
    "MGNCMPL:F\n"
    "GEN_BEHV_MODULE:T\n"
    " WWIDTH:7\n"
    " RWIDTH:7\n"
    " WDEPTH:9\n"
    " RDEPTH:9\n"
    " WE_POLARITY:1\n"
    " RE_POLARITY:1\n"
    " RCLK_EDGE:RISE\n"
    " WCLK_EDGE:RISE\n"
    " PIPE:YES\n"
    " DEVICE:2000\n"
    " DATA_IN_PN:DI\n"
    " DATA_OUT_PN:DO\n"
    " WADDRESS_PN:WADDR\n"
    " RADDRESS_PN:RADDR\n"
    " WE_PN:WRB\n"
    " RE_PN:RDB\n"
    " WCLOCK_PN:WCLOCK\n"
    " RCLOCK_PN:RCLOCK\n"
    " INIT_RAM:F\n"
    " DEFAULT_WORD:0x00000000\n";

// Expected Verilog request for family 19 at depth 65: above the micro-RAM limit of 64, it names a
// z4_lsram design with two clocks, and die 0 gives DEVICE:15000.
const char* const kLsramDecmDlyVerilog =
    "BATCH:T\n"
    "MGNCMPL:F\n"
    "MGNTIMER:F\n"
    "GEN_BEHV_MODULE:F\n"
    "DESIGN:some_module_name_decm_dly_z4_lsram\n"
    "FAM:Quellon2\n"
    "OUTFORMAT:Verilog\n"
    "LPMTYPE:LPM_RAM\n"
    "DEVICE:15000\n"
    "PTYPE:1\n"
    "INIT_RAM:F\n"
    "CASCADE:0\n"
    "CLKS:2\n"
    "WWIDTH:12\n"
    "WDEPTH:65\n"
    "RWIDTH:12\n"
    "RDEPTH:65\n"
    "WE_POLARITY:1\n"
    "WCLK_EDGE:RISE\n"
    "RCLK_EDGE:RISE\n"
    "RE_POLARITY:1\n"
    "PMODE2:1\n"
    "A_DOUT_EN_POLARITY:1\n"
    "A_DOUT_SRST_POLARITY:2\n"
    "RESET_POLARITY:2\n"
    "CLOCK_PN:clk\n"
    "DATA_IN_PN:DI\n"
    "WADDRESS_PN:WADDR\n"
    "WE_PN:WRB\n"
    "WCLOCK_PN:WCLOCK\n"
    "RCLOCK_PN:RCLOCK\n"
    "RE_PN:RDB\n"
    "RADDRESS_PN:RADDR\n"
    "DATA_OUT_PN:DO\n"
    "A_DOUT_EN_PN:PIPE_EN\n";

// Expected interpolator request for family 25 with die 28: depth 64 equals the limit, so it is an
// LPM_URAM with three clocks and separate A, B and C ports. Die 28 in this family gives
// DEVICE:12000.
const char* const kUramInterpCoefVhdl =
    "BATCH:T\n"
    "MGNCMPL:F\n"
    "MGNTIMER:F\n"
    "GEN_BEHV_MODULE:F\n"
    "DESIGN:some_module_name_polyi_coef_z4_uram\n"
    "FAM:Zerka4\n"
    "OUTFORMAT:VHDL\n"
    "LPMTYPE:LPM_URAM\n"
    "DEVICE:12000\n"
    "INIT_RAM:F\n"
    "CASCADE:0\n"
    "CLKS:3\n"
    "RWIDTH1:16\n"
    "RDEPTH1:64\n"
    "RWIDTH2:16\n"
    "RDEPTH2:64\n"
    "WWIDTH:16\n"
    "WDEPTH:64\n"
    "A_BLK_POLARITY:1\n"
    "A_ADDR_LAT:0\n"
    "A_ADDR_EN_POLARITY:1\n"
    "A_ADDR_SRST_POLARITY:2\n"
    "A_ADDR_ARST_POLARITY:2\n"
    "A_CLK_EDGE:RISE\n"
    "A_DOUT_LAT:0\n"
    "A_DOUT_EN_POLARITY:1\n"
    "A_DOUT_SRST_POLARITY:2\n"
    "A_DOUT_ARST_POLARITY:2\n"
    "B_BLK_POLARITY:1\n"
    "B_ADDR_LAT:1\n"
    "B_ADDR_EN_POLARITY:2\n"
    "B_ADDR_SRST_POLARITY:2\n"
    "B_ADDR_ARST_POLARITY:0\n"
    "B_CLK_EDGE:RISE\n"
    "B_DOUT_LAT:1\n"
    "B_DOUT_EN_POLARITY:2\n"
    "B_DOUT_SRST_POLARITY:2\n"
    "B_DOUT_ARST_POLARITY:2\n"
    "C_BLK_POLARITY:1\n"
    "C_CLK_EDGE:RISE\n"
    "C_WEN_POLARITY:1\n"
    "CLOCK_PN:CLK\n"
    "A_BLK_PN:rBlk\n"
    "A_ADDR_PN:rA\n"
    "A_ADDR_EN_PN:rA_en\n"
    "A_ADDR_SRST_PN:A_ADDR_SRST\n"
    "A_ADDR_ARST_PN:A_ADDR_ARST\n"
    "A_CLK_PN:rClk\n"
    "A_DOUT_PN:rD\n"
    "A_DOUT_EN_PN:rPipe_en\n"
    "A_DOUT_SRST_PN:A_DOUT_SRST\n"
    "A_DOUT_ARST_PN:A_DOUT_ARST\n"
    "B_BLK_PN:B_BLK\n"
    "B_ADDR_PN:B_ADDR\n"
    "B_ADDR_EN_PN:B_ADDR_EN\n"
    "B_ADDR_SRST_PN:B_ADDR_SRST\n"
    "B_ADDR_ARST_PN:B_ADDR_ARST\n"
    "B_CLOCK_PN:B_CLK\n"
    "B_DOUT_PN:B_DOUT\n"
    "B_DOUT_EN_PN:B_DOUT_EN\n"
    "B_DOUT_SRST_PN:B_DOUT_SRST\n"
    "B_DOUT_ARST_PN:B_DOUT_ARST\n"
    "C_BLK_PN:wBlk\n"
    "C_ADDR_PN:wA\n"
    "C_CLK_PN:wClk\n"
    "C_DIN_PN:wD\n"
    "C_WEN_PN:wEn\n";

TEST_F(MemoryOptionFilesTest, EachFamilyBranchWritesItsRequestAndRegistersTheMemoryFile)
{
    // name is the memory's short name. It becomes the ".gen" request file and the middle of the
    // DESIGN name; the interpolating writer also places its files under the decm directory.
    struct Case {
        const char* what;
        Writer writer;
        bool vhdl;
        unsigned family;
        int die;
        unsigned uramMaxDepth;
        const char* name;
        int width, depth;
        const char* requestPath;
        const char* memoryPath;
        const char* text;
    } const cases[] = {
        {"Brontal block RAM", WriteFoldMemoryFile, true, 12, 0, 0, "coef_mem", 7, 9,
         "rtl\\vhdl\\core\\fold\\coef_mem.gen",
         "rtl\\vhdl\\core\\fold\\some_module_name_fold_coef_mem_br_lsram.vhd", kBrontalFoldCoefVhdl},
        {"large SRAM, depth above the micro-RAM limit", WriteDecmMemoryFile, false, 19, 0, 64, "dly", 12, 65,
         "rtl\\vlog\\core\\decm\\dly.gen",
         "rtl\\vlog\\core\\decm\\some_module_name_decm_dly_z4_lsram.v", kLsramDecmDlyVerilog},
        {"micro-RAM, depth at the limit", WriteInterpMemoryFile, true, 25, 28, 64, "coef", 16, 64,
         "rtl\\vhdl\\core\\decm\\coef.gen",
         "rtl\\vhdl\\core\\decm\\some_module_name_polyi_coef_z4_uram.vhd", kUramInterpCoefVhdl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting per case puts the request at entry 0 and the memory file at entry 1.
        TheOutputFileTable.Reset();

        c.writer(Record(c.vhdl, c.family, c.die, c.uramMaxDepth), c.name, c.width, c.depth);

        ASSERT_EQ(TheOutputFileTable.count, 2);
        const OutputFileEntry& request = TheOutputFileTable.entries[0];
        EXPECT_EQ(request.path, c.requestPath);
        EXPECT_EQ(request.kind, OutputHdlSource);
        EXPECT_EQ(request.text, c.text);
        // Table paths use backslashes; they are turned into '/' to find the file below the work
        // directory.
        std::string native = c.requestPath;
        std::replace(native.begin(), native.end(), '\\', '/');
        EXPECT_EQ(ReadWholeFile(Work() / native), c.text);

        // The core generator writes the memory file; it is only registered.
        const OutputFileEntry& memory = TheOutputFileTable.entries[1];
        EXPECT_EQ(memory.path, c.memoryPath);
        EXPECT_EQ(memory.kind, OutputHdlSource);
        EXPECT_EQ(memory.text, "");
        native = c.memoryPath;
        std::replace(native.begin(), native.end(), '\\', '/');
        EXPECT_FALSE(fs::exists(Work() / native));
    }
}

// From these cases: family 12 always gives a block RAM with no CLKS line, whatever the depth.
// Families 19, 24 and 25 give a micro-RAM (three clocks) when the depth is at most the limit,
// otherwise a large SRAM (two clocks). Depth 0 with limit 0 is a micro-RAM, since 0 ≤ 0. Families
// 0, 13 and 4294967295 give an empty request and register no memory file.
TEST_F(MemoryOptionFilesTest, FamilyAndDepthChooseTheMemoryKind)
{
    struct Case {
        unsigned family;
        int depth;
        unsigned uramMaxDepth;
        const char* design;  // null: empty request, no memory file
        const char* clocks;
    } const cases[] = {
        {12, 100000, 0, "some_module_name_fold_m_br_lsram", nullptr},
        {19, 64, 64, "some_module_name_fold_m_z4_uram", "CLKS:3"},
        {19, 65, 64, "some_module_name_fold_m_z4_lsram", "CLKS:2"},
        {24, 64, 64, "some_module_name_fold_m_z4_uram", "CLKS:3"},
        {25, 1, 0, "some_module_name_fold_m_z4_lsram", "CLKS:2"},
        {19, 0, 0, "some_module_name_fold_m_z4_uram", "CLKS:3"},
        // A negative depth compares as a huge unsigned one.
        {19, -1, 4000000000u, "some_module_name_fold_m_z4_lsram", "CLKS:2"},
        {0, 9, 0, nullptr, nullptr},
        {13, 9, 0, nullptr, nullptr},
        {4294967295u, 9, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + ", depth " + std::to_string(c.depth));
        TheOutputFileTable.Reset();

        WriteFoldMemoryFile(Record(true, c.family, 0, c.uramMaxDepth), "m", 8, c.depth);

        const std::string text = RequestText();
        // Every request is registered and written, even an empty one.
        EXPECT_EQ(ReadWholeFile(Work() / "rtl/vhdl/core/fold/m.gen"), text);
        // With no design, only the request entry exists, so the count stays 1.
        if (!c.design) {
            EXPECT_EQ(text, "");
            EXPECT_EQ(TheOutputFileTable.count, 1);
            continue;
        }
        EXPECT_NE(text.find(std::string("DESIGN:") + c.design + "\n"), std::string::npos) << text;
        if (c.clocks) {
            EXPECT_NE(text.find(std::string("\n") + c.clocks + "\n"), std::string::npos) << text;
        }
        // "DEPTH:" matches the write and read depth lines alike; a depth of -1 is expected printed
        // as "-1".
        EXPECT_NE(text.find("DEPTH:" + std::to_string(c.depth) + "\n"), std::string::npos) << text;
        ASSERT_EQ(TheOutputFileTable.count, 2);
        EXPECT_EQ(TheOutputFileTable.entries[1].path, std::string("rtl\\vhdl\\core\\fold\\") + c.design + ".vhd");
    }
}

// Die code 0 gives DEVICE:2000 and code 1 gives DEVICE:4000. Codes 5 and -1 drop the line
// entirely, so the request shrinks from 32 lines to 31.
TEST_F(MemoryOptionFilesTest, BrontalDeviceLineDependsOnTheDieCode)
{
    struct Case {
        int die;
        const char* line;  // null: no DEVICE line
    } const cases[] = {{0, " DEVICE:2000\n"}, {1, " DEVICE:4000\n"}, {5, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.die);
        TheOutputFileTable.Reset();
        WriteFoldMemoryFile(Record(true, 12, c.die), "coef_mem", 7, 9);
        const std::string text = RequestText();
        const auto lines = std::count(text.begin(), text.end(), '\n');
        if (c.line) {
            // The DEVICE line sits between PIPE and DATA_IN_PN; without it those two lines become
            // adjacent.
            EXPECT_NE(text.find(std::string(" PIPE:YES\n") + c.line + " DATA_IN_PN:DI\n"), std::string::npos);
            EXPECT_EQ(lines, 32);
        } else {
            EXPECT_EQ(text.find("DEVICE"), std::string::npos);
            EXPECT_NE(text.find(" PIPE:YES\n DATA_IN_PN:DI\n"), std::string::npos);
            EXPECT_EQ(lines, 31);
        }
    }
}

// Unlike Brontal, these requests print DEVICE without a leading space. Family 25 with die 28 gives
// 12000; family 19 with die 0 gives 15000.
TEST_F(MemoryOptionFilesTest, NewFamilyRequestsCarryTheDeviceSize)
{
    TheOutputFileTable.Reset();
    WriteFoldMemoryFile(Record(true, 25, 28), "coef_mem", 7, 9);
    EXPECT_NE(RequestText().find("\nDEVICE:12000\n"), std::string::npos);

    TheOutputFileTable.Reset();
    WriteFoldMemoryFile(Record(true, 19, 0), "coef_mem", 7, 9);
    EXPECT_NE(RequestText().find("\nDEVICE:15000\n"), std::string::npos);
}

TEST(MemoryOptionTexts, FamilyNameAndDeviceSize)
{
    // Family 12 is Brontal and 25 is Zerka4; every other code tried, including 0, is named
    // Quellon2. Even so, family 0 writes an empty request.
    EXPECT_EQ(FamilyName(12), "Brontal");
    EXPECT_EQ(FamilyName(25), "Zerka4");
    EXPECT_EQ(FamilyName(19), "Quellon2");
    EXPECT_EQ(FamilyName(24), "Quellon2");
    EXPECT_EQ(FamilyName(0), "Quellon2");

    struct Case {
        unsigned family;
        int die;
        const char* text;
    } const cases[] = {
        {19, 5, "500"},    {19, 10, "1000"},  {19, 15, "2500"},  {19, 20, "5000"},  {19, 21, "6000"},
        {19, 25, "9000"},  {19, 23, "15000"}, {19, 28, "15000"}, {19, 30, "15000"}, {19, 35, "15000"},
        {19, 0, "15000"},  {24, 5, "500"},    {24, 25, "9000"},  {24, 99, "15000"}, {25, 23, "7500"},
        {25, 35, "20000"}, {25, 25, "12000"}, {25, 28, "12000"}, {25, 30, "12000"}, {25, 5, "12000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceSizeText(c.family, c.die), c.text) << c.family << "/" << c.die;
}

TEST_F(MemoryOptionFilesTest, ModuleNameIsReadWithinItsFieldAndNeverAsAFormat)
{
    CoreParams r = Record(true, 19, 0);
    // Format specifiers in the name must reach the DESIGN line as literal text.
    SetCoreText(r.UNIQUE_NAME, "%s%n%d");
    WriteDecmMemoryFile(r, "coef", 4, 8);
    EXPECT_NE(RequestText().find("\nDESIGN:%s%n%d_decm_coef_z4_lsram\n"), std::string::npos);

    // A field filled to the last byte, without its terminator.
    TheOutputFileTable.Reset();
    // Every byte is 'x' and none is a terminator, so the name read must stop at sizeof UNIQUE_NAME
    // characters; both the request and the memory path carry exactly that many.
    std::memset(r.UNIQUE_NAME, 'x', sizeof r.UNIQUE_NAME);
    WriteDecmMemoryFile(r, "coef", 4, 8);
    const std::string name(sizeof r.UNIQUE_NAME, 'x');
    EXPECT_NE(RequestText().find("\nDESIGN:" + name + "_decm_coef_z4_lsram\n"), std::string::npos);
    ASSERT_EQ(TheOutputFileTable.count, 2);
    EXPECT_EQ(TheOutputFileTable.entries[1].path, "rtl\\vhdl\\core\\decm\\" + name + "_decm_coef_z4_lsram.vhd");
}

TEST_F(MemoryOptionFilesTest, AFullTableNeitherCrashesNorWritesARefusedRequest)
{
    // Capacity - 1 fillers leave exactly one free entry.
    const CoreParams r = Record(true, 19, 0);
    for (int i = 0; i < OutputFileTable::Capacity - 1; ++i)
        ASSERT_NE(OpenOutputFile("filler", "w"), 0);

    // The request takes the last entry; its memory file is refused.
    WriteFoldMemoryFile(r, "coef_mem", 7, 9);
    EXPECT_EQ(TheOutputFileTable.count, OutputFileTable::Capacity);
    EXPECT_EQ(TheOutputFileTable.entries[OutputFileTable::Capacity - 1].path, "rtl\\vhdl\\core\\fold\\coef_mem.gen");
    EXPECT_TRUE(fs::exists(Work() / "rtl/vhdl/core/fold/coef_mem.gen"));

    // No entry left: nothing is registered or written.
    WriteFoldMemoryFile(r, "data_mem", 12, 9);
    // The second call finds no free entry, so the count does not grow and no ".gen" file appears.
    EXPECT_EQ(TheOutputFileTable.count, OutputFileTable::Capacity);
    EXPECT_FALSE(fs::exists(Work() / "rtl/vhdl/core/fold/data_mem.gen"));
}

}  // namespace
