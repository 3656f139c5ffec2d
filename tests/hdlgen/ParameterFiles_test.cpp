// The "coreparameters_tgi" stimulus file: byte-exact content of every variant
// in both languages, its place in the table and on disk, PHY_TAPS arithmetic
// for extreme records, and the real HDL tools accepting what is written.
#include "hdlgen/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "base/OptionStore.h"
#include "hdlgen/CoreParams.h"
#include "support/HdlTools.h"
#include "hdlgen/OutputFileTable.h"

namespace {

namespace fs = std::filesystem;

using V = ParameterFileVariant;

// The generator fixture (fresh table, work directory, "some_module_name_"
// option, VHDL chosen), the record left at its defaults.
class ParameterFilesTest : public GeneratorTest {
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // Each test starts from the default record.
        SetCoreDefaults();
    }
    void TearDown() override
    {
        TheOutputFileTable.Reset();
        GeneratorTest::TearDown();
    }

    static CoreParams Record(const char* lang)
    {
        // Copies the defaults, so a test's changes do not touch TheCoreParams.
        CoreParams r = TheCoreParams;
        SetCoreText(r.LANG, lang);
        return r;
    }

    // Every printed field distinct, so a swapped or misplaced value shows.
    static CoreParams DistinctRecord(const char* lang)
    {
        CoreParams r = Record(lang);
        r.TAPS = 9;
        r.SAMPLE_RATE = 3000000;
        r.CLOCK_RATE = 120000000;
        // L = 2 and M = 4 give each variant a different PHY_TAPS. Interpolated is 9 / 2 rounded up
        // = 5 and decimated is 9 / 4 rounded up = 3. Folded uses the rate ratio 120000000 /
        // 3000000 = 40, so 9 / 40 rounded up = 1.
        r.L = 2;
        r.M = 4;
        r.COEF_TYPE = 1;
        r.COEF_SYMM = 2;
        r.COEF_UNSIGN = 3;
        r.COEF_WIDTH = 16;
        r.DATA_UNSIGN = 4;
        r.DATA_WIDTH = 18;
        r.COEF_SETS = 5;
        r.VALID_O = 6;
        r.SYSTOLIC = 7;
        r.INP_REG = 8;
        r.COEF_RAM = 10;
        r.DATA_RAM = 11;
        r.SAMPLEID = 13;
        r.ID_WIDTH = 14;
        r.DIE_SIZE = 15;
        r.FPGA_FAMILY = 25;
        r.URAM_MAXDEPTH = 64;
        r.SIM_INP_RATE = 21;
        r.COEF_AUTO = 22;
        r.TEST_TYPE = 23;
        r.TEST_AMPL = 24;
        r.TEST_NEG_AMPL = 26;
        return r;
    }

    // Writes one file into a fresh table and gives its text.
    static std::string Generate(const CoreParams& record, V variant)
    {
        TheOutputFileTable.Reset();
        // EXPECT rather than ASSERT, so a wrong count is reported and the first entry's text is
        // still returned.
        EXPECT_EQ(WriteParameterFiles(record, variant), 0);
        EXPECT_EQ(TheOutputFileTable.count, 1);
        return TheOutputFileTable.entries[0].text;
    }

    fs::path Work() const { return WorkDir(); }
};

struct ExpectedFile {
    V variant;
    bool vhdl;
    const char* text;
};

// Expected bytes for each variant and language, including uneven padding such as the extra spaces
// after some names, which must match exactly. Folded carries the rates and a language line,
// interpolated and decimated carry their factor, and the newer enumerated adds COEF_AUTO and the
// TEST lines. Only VHDL wraps the constants in a package. In VHDL enumerated, DIE_SIZE follows the
// "Test signal" comment.
const ExpectedFile kExpected[] = {
    {V::Folded, false,
     "\n"
     "// This is an automatically generated file\n"
     "// Verilog\n"
     "  parameter TAPS        = 9;\n"
     "  parameter SAMPLE_RATE = 3000000;\n"
     "  parameter CLOCK_RATE  = 120000000;\n"
     "  parameter PHY_TAPS    = 1;\n"
     "  parameter COEF_TYPE   = 1;\n"
     "  parameter COEF_UNSIGN = 3;\n"
     "  parameter COEF_WIDTH  = 16;\n"
     "  parameter DATA_UNSIGN = 4;\n"
     "  parameter DATA_WIDTH  = 18;\n"
     "  parameter COEF_SETS   = 5;\n"
     "  parameter VALID_O     = 6;\n"
     "  parameter COEF_RAM    = 10;\n"
     "  parameter DATA_RAM    = 11;\n"
     "  parameter SAMPLEID    = 13;\n"
     "  parameter ID_WIDTH    = 14;\n"
     "  parameter DIE_SIZE    = 15;\n"
     "  parameter FPGA_FAMILY = 25;\n"
     "  parameter URAM_MAXDEPTH    = 64;\n"
     "  parameter SIM_INP_RATE  = 21;\n"
     "      // 0 - inp data is valid when Data FIFO sets RFD  \n"
     "      // 1 - inp data average rate matches FIR thruput  \n"},
    {V::Interpolated, false,
     "\n"
     "// This is an automatically generated file\n"
     "  parameter TAPS         = 9;\n"
     "  parameter INTRP_FACTOR = 2;\n"
     "  parameter PHY_TAPS     = 5;\n"
     "  parameter COEF_TYPE    = 1;\n"
     "  parameter COEF_UNSIGN  = 3;\n"
     "  parameter COEF_WIDTH   = 16;\n"
     "  parameter DATA_UNSIGN  = 4;\n"
     "  parameter DATA_WIDTH   = 18;\n"
     "  parameter COEF_SETS    = 5;\n"
     "  parameter COEF_RAM     = 10;\n"
     "  parameter DATA_RAM     = 11;\n"
     "  parameter FPGA_FAMILY  = 25;\n"
     "  parameter URAM_MAXDEPTH= 64;\n"
     "  parameter DIE_SIZE     = 15;\n"},
    {V::Decimated, false,
     "\n"
     "// This is an automatically generated file\n"
     "  parameter TAPS         = 9;\n"
     "  parameter DECM_FACTOR  = 4;\n"
     "  parameter PHY_TAPS     = 3;\n"
     "  parameter COEF_TYPE    = 1;\n"
     "  parameter COEF_UNSIGN  = 3;\n"
     "  parameter COEF_WIDTH   = 16;\n"
     "  parameter DATA_UNSIGN  = 4;\n"
     "  parameter DATA_WIDTH   = 18;\n"
     "  parameter COEF_SETS    = 5;\n"
     "  parameter COEF_RAM     = 10;\n"
     "  parameter DATA_RAM     = 11;\n"
     "  parameter FPGA_FAMILY  = 25;\n"
     "  parameter URAM_MAXDEPTH= 64;\n"
     "  parameter DIE_SIZE     = 15;\n"},
    {V::Enumerated, false,
     "\n"
     "// This is an automatically generated file\n"
     "  parameter TAPS        = 9;\n"
     "  parameter COEF_TYPE   = 1;\n"
     "  parameter COEF_SYMM   = 2;\n"
     "  parameter COEF_UNSIGN = 3;\n"
     "  parameter COEF_WIDTH  = 16;\n"
     "  parameter DATA_UNSIGN = 4;\n"
     "  parameter DATA_WIDTH  = 18;\n"
     "  parameter COEF_SETS   = 5;\n"
     "  parameter SYSTOLIC    = 7;\n"
     "  parameter INP_REG     = 8;\n"
     "  parameter DIE_SIZE    = 15;\n"
     "  parameter FPGA_FAMILY = 25;\n"},
    {V::EnumeratedQlon4, false,
     "\n"
     "// This is an automatically generated file\n"
     "  parameter TAPS        = 9;\n"
     "  parameter COEF_TYPE   = 1;\n"
     "  parameter COEF_SYMM   = 2;\n"
     "  parameter COEF_UNSIGN   = 3;\n"
     "  parameter COEF_WIDTH  = 16;\n"
     "  parameter DATA_UNSIGN   = 4;\n"
     "  parameter DATA_WIDTH  = 18;\n"
     "  parameter COEF_SETS   = 5;\n"
     "  parameter SYSTOLIC    = 7;\n"
     "  parameter INP_REG     = 8;\n"
     "  parameter FPGA_FAMILY = 25;\n"
     "  parameter DIE_SIZE    = 15;\n"
     "  parameter COEF_AUTO   = 22;\n"
     "  parameter TEST_TYPE   = 23;\n"
     "  parameter TEST_AMPL   = 24;\n"
     "  parameter TEST_NEG_AMPL = 26;\n"},
    {V::Folded, true,
     "\n"
     "-- This is an automatically generated file\n"
     "-- VHDL\n"
     "package coreparameters_tgi is\n"
     "  constant TAPS       : integer := 9;\n"
     "  constant SAMPLE_RATE: integer := 3000000;\n"
     "  constant CLOCK_RATE : integer := 120000000;\n"
     "  constant PHY_TAPS   : integer := 1;\n"
     "  constant COEF_TYPE  : integer := 1;\n"
     "  constant COEF_UNSIGN: integer := 3;\n"
     "  constant COEF_WIDTH : integer := 16;\n"
     "  constant DATA_UNSIGN: integer := 4;\n"
     "  constant DATA_WIDTH : integer := 18;\n"
     "  constant COEF_SETS  : integer := 5;\n"
     "  constant VALID_O    : integer := 6;\n"
     "  constant COEF_RAM   : integer := 10;\n"
     "  constant DATA_RAM   : integer := 11;\n"
     "  constant SAMPLEID   : integer := 13;\n"
     "  constant ID_WIDTH   : integer := 14;\n"
     "  constant DIE_SIZE   : integer := 15;\n"
     "  constant FPGA_FAMILY: integer := 25;\n"
     "  constant URAM_MAXDEPTH : integer := 64;\n"
     "  constant SIM_INP_RATE : integer := 21;\n"
     "      -- 0 - inp data is valid when Data FIFO sets RFD  \n"
     "      -- 1 - inp data average rate matches FIR thruput  \n"
     "  \n"
     "end coreparameters_tgi;\n"},
    {V::Interpolated, true,
     "\n"
     "-- This is an automatically generated file\n"
     "package coreparameters_tgi is\n"
     "  constant TAPS       : integer := 9;\n"
     "  constant INTRP_FACTOR : integer := 2;\n"
     "  constant PHY_TAPS   : integer := 5;\n"
     "  constant COEF_TYPE  : integer := 1;\n"
     "  constant COEF_UNSIGN: integer := 3;\n"
     "  constant COEF_WIDTH : integer := 16;\n"
     "  constant DATA_UNSIGN: integer := 4;\n"
     "  constant DATA_WIDTH : integer := 18;\n"
     "  constant COEF_SETS  : integer := 5;\n"
     "  constant COEF_RAM   : integer := 10;\n"
     "  constant DATA_RAM   : integer := 11;\n"
     "  constant FPGA_FAMILY: integer := 25;\n"
     "  constant URAM_MAXDEPTH: integer := 64;\n"
     "  constant DIE_SIZE   : integer := 15;\n"
     "  \n"
     "end coreparameters_tgi;\n"},
    {V::Decimated, true,
     "\n"
     "-- This is an automatically generated file\n"
     "package coreparameters_tgi is\n"
     "  constant TAPS       : integer := 9;\n"
     "  constant DECM_FACTOR: integer := 4;\n"
     "  constant PHY_TAPS   : integer := 3;\n"
     "  constant COEF_TYPE  : integer := 1;\n"
     "  constant COEF_UNSIGN: integer := 3;\n"
     "  constant COEF_WIDTH : integer := 16;\n"
     "  constant DATA_UNSIGN: integer := 4;\n"
     "  constant DATA_WIDTH : integer := 18;\n"
     "  constant COEF_SETS  : integer := 5;\n"
     "  constant COEF_RAM   : integer := 10;\n"
     "  constant DATA_RAM   : integer := 11;\n"
     "  constant FPGA_FAMILY: integer := 25;\n"
     "  constant URAM_MAXDEPTH: integer := 64;\n"
     "  constant DIE_SIZE   : integer := 15;\n"
     "  \n"
     "end coreparameters_tgi;\n"},
    {V::Enumerated, true,
     "\n"
     "-- This is an automatically generated file\n"
     "package coreparameters_tgi is\n"
     "  constant TAPS       : integer := 9;\n"
     "  constant COEF_TYPE  : integer := 1;\n"
     "  constant COEF_SYMM  : integer := 2;\n"
     "  constant COEF_UNSIGN  : integer := 3;\n"
     "  constant COEF_WIDTH : integer := 16;\n"
     "  constant DATA_UNSIGN  : integer := 4;\n"
     "  constant DATA_WIDTH : integer := 18;\n"
     "  constant COEF_SETS  : integer := 5;\n"
     "  constant SYSTOLIC   : integer := 7;\n"
     "  constant INP_REG    : integer := 8;\n"
     "  constant FPGA_FAMILY: integer := 25;\n"
     "  \n"
     "  -- Test signal \n"
     "  constant DIE_SIZE   : integer := 15;\n"
     "end coreparameters_tgi;\n"},
    {V::EnumeratedQlon4, true,
     "\n"
     "-- This is an automatically generated file\n"
     "package coreparameters_tgi is\n"
     "  constant TAPS       : integer := 9;\n"
     "  constant COEF_TYPE  : integer := 1;\n"
     "  constant COEF_SYMM  : integer := 2;\n"
     "  constant COEF_UNSIGN  : integer := 3;\n"
     "  constant COEF_WIDTH : integer := 16;\n"
     "  constant DATA_UNSIGN  : integer := 4;\n"
     "  constant DATA_WIDTH : integer := 18;\n"
     "  constant COEF_SETS  : integer := 5;\n"
     "  constant SYSTOLIC   : integer := 7;\n"
     "  constant INP_REG    : integer := 8;\n"
     "  constant FPGA_FAMILY: integer := 25;\n"
     "  constant DIE_SIZE   : integer := 15;\n"
     "  constant COEF_AUTO   : integer := 22;\n"
     "  constant TEST_TYPE   : integer := 23;\n"
     "  constant TEST_AMPL   : integer := 24;\n"
     "  constant TEST_NEG_AMPL: integer := 26;\n"
     "  \n"
     "end coreparameters_tgi;\n"},
};

// Used only to label failures; "?" covers values outside the five variants.
const char* VariantName(V variant)
{
    switch (variant) {
    case V::Folded: return "folded";
    case V::Interpolated: return "interpolated";
    case V::Decimated: return "decimated";
    case V::Enumerated: return "enumerated";
    case V::EnumeratedQlon4: return "enumerated (newer families)";
    }
    return "?";
}

TEST_F(ParameterFilesTest, EveryVariantWritesItsLinesByteForByteAsAStimulusFile)
{
    for (const ExpectedFile& expected : kExpected) {
        SCOPED_TRACE(std::string(VariantName(expected.variant)) + (expected.vhdl ? " VHDL" : " Verilog"));
        Options().SetValue("HDL", expected.vhdl ? "VHDL" : "VERILOG");
        TheOutputFileTable.Reset();

        ASSERT_EQ(WriteParameterFiles(DistinctRecord(expected.vhdl ? "vhdl" : "verilog"), expected.variant), 0);

        ASSERT_EQ(TheOutputFileTable.count, 1);
        const OutputFileEntry& entry = TheOutputFileTable.entries[0];
        // The directory follows the HDL option and the extension follows the record's LANG; here
        // both agree.
        const char* path = expected.vhdl ? "rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd"
                                         : "rtl\\vlog\\test\\user\\coreparameters_tgi.v";
        EXPECT_EQ(entry.path, path);
        EXPECT_EQ(entry.kind, OutputStimulus);
        EXPECT_EQ(entry.text, expected.text);

        const fs::path onDisk = Work() / (expected.vhdl ? "rtl/vhdl/test/user/coreparameters_tgi.vhd"
                                                        : "rtl/vlog/test/user/coreparameters_tgi.v");
        EXPECT_EQ(ReadWholeFile(onDisk), expected.text);
        // Removing the file lets the next case of the same language be read from its own write,
        // not one left behind.
        fs::remove(onDisk);
    }
}

// Only LANG exactly "vhdl" gives the package and ".vhd". "VHDL", "verilog" and "" give ".v" with
// no package. The directory stays vhdl because the fixture's HDL option is VHDL.
TEST_F(ParameterFilesTest, OnlyTheExactLanguageTextVhdlSelectsThePackage)
{
    struct Case {
        const char* lang;
        const char* path;
    } const cases[] = {
        {"vhdl", "rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd"},
        {"VHDL", "rtl\\vhdl\\test\\user\\coreparameters_tgi.v"},
        {"verilog", "rtl\\vhdl\\test\\user\\coreparameters_tgi.v"},
        {"", "rtl\\vhdl\\test\\user\\coreparameters_tgi.v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::string text = Generate(Record(c.lang), V::Folded);
        EXPECT_EQ(TheOutputFileTable.entries[0].path, c.path);
        EXPECT_EQ(text.find("package") != std::string::npos, std::string(c.lang) == "vhdl");
    }
}

TEST_F(ParameterFilesTest, DefaultRecordGivesTheFoldedPackageOfTwentySevenLines)
{
    const std::string text = Generate(Record("vhdl"), V::Folded);

    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 27u);
    // The text begins with a newline, so the first line read is empty.
    EXPECT_EQ(lines.front(), "");
    EXPECT_EQ(lines.back(), "end coreparameters_tgi;");
    // R = 120000000 / 3000000 = 40, so the 9 taps fit on one physical tap.
    EXPECT_EQ(lines[7], "  constant PHY_TAPS   : integer := 1;");
    // Fields no exchange sets keep their default 0.
    EXPECT_EQ(lines[22], "  constant SIM_INP_RATE : integer := 0;");

    const std::string newer = Generate(Record("verilog"), V::EnumeratedQlon4);
    for (const char* line : {"  parameter COEF_AUTO   = 0;\n", "  parameter TEST_TYPE   = 0;\n",
                             "  parameter TEST_AMPL   = 0;\n", "  parameter TEST_NEG_AMPL = 0;\n"})
        EXPECT_NE(newer.find(line), std::string::npos) << line;
}

// The number after the PHY_TAPS name, as printed.
std::string PrintedPhysicalTaps(const std::string& text)
{
    // Takes the first "PHY_TAPS", the next ';', and the last space before it, so "  constant
    // PHY_TAPS   : integer := 1;" gives "1".
    const std::string::size_type name = text.find("PHY_TAPS");
    if (name == std::string::npos)
        return "(none)";
    const std::string::size_type end = text.find(';', name);
    const std::string::size_type start = text.rfind(' ', end) + 1;
    return text.substr(start, end - start);
}

TEST_F(ParameterFilesTest, PhysicalTapsStayDefinedForEveryRecord)
{
    struct Case {
        const char* what;
        V variant;
        uint32_t taps, clock, sample, l;
        int32_t m;
        // Folded divides taps by clock / sample rounded up, with sample 0 read as 1. A ratio of 0
        // gives the full 9, and 12000000 / 3000000 = 4 gives 3. Interpolated and decimated divide
        // by L or M, with 0 read as 1. L = 4294967295 acts as -1, giving 9 / -1 = -9. The
        // enumerated variants print no PHY_TAPS.
        const char* phyTaps;
    } const cases[] = {
        {"folded defaults", V::Folded, 9, 120000000, 3000000, 2, 2, "1"},
        {"folded clock below sample rate", V::Folded, 9, 2000000, 3000000, 2, 2, "9"},
        {"folded ratio 4", V::Folded, 9, 12000000, 3000000, 2, 2, "3"},
        {"folded sample rate 0 counts as 1", V::Folded, 9, 120000000, 0, 2, 2, "1"},
        {"folded clock and sample 0", V::Folded, 9, 0, 0, 2, 2, "9"},
        {"folded ratio beyond int", V::Folded, 9, 4294967295u, 1, 2, 2, "1"},
        {"folded taps near 32-bit limit", V::Folded, 4294967295u, 120000000, 3000000, 2, 2, "0"},
        {"folded largest signed taps", V::Folded, 2147483647u, 1, 1, 2, 2, "2147483647"},
        {"interpolating 9 / 2", V::Interpolated, 9, 1, 1, 2, 2, "5"},
        {"interpolating L 0 counts as 1", V::Interpolated, 9, 1, 1, 0, 2, "9"},
        {"interpolating L beyond int", V::Interpolated, 9, 1, 1, 4294967295u, 2, "-9"},
        {"decimating 8 / 4", V::Decimated, 8, 1, 1, 2, 4, "2"},
        {"decimating M 0 counts as 1", V::Decimated, 8, 1, 1, 2, 0, "8"},
        {"decimating quotient beyond int saturates", V::Decimated, 2147483648u, 1, 1, 2, -1, "2147483647"},
        {"enumerated prints none", V::Enumerated, 9, 1, 1, 0, 0, "(none)"},
        {"newer enumerated prints none", V::EnumeratedQlon4, 9, 1, 1, 0, 0, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both languages must print the same number for each record.
        for (const char* lang : {"vhdl", "verilog"}) {
            CoreParams r = Record(lang);
            r.TAPS = c.taps;
            r.CLOCK_RATE = c.clock;
            r.SAMPLE_RATE = c.sample;
            r.L = c.l;
            r.M = c.m;
            EXPECT_EQ(PrintedPhysicalTaps(Generate(r, c.variant)), c.phyTaps) << lang;
        }
    }
}

TEST_F(ParameterFilesTest, ValuesPrintAsSigned32BitIntegers)
{
    CoreParams r = Record("verilog");
    // Unsigned fields print as signed 32-bit values: 4294967295 prints as -1 and 2147483648 as
    // -2147483648.
    r.TAPS = 4294967295u;
    r.FPGA_FAMILY = 2147483648u;
    r.DIE_SIZE = -7;
    const std::string text = Generate(r, V::Enumerated);
    EXPECT_NE(text.find("  parameter TAPS        = -1;\n"), std::string::npos);
    EXPECT_NE(text.find("  parameter FPGA_FAMILY = -2147483648;\n"), std::string::npos);
    EXPECT_NE(text.find("  parameter DIE_SIZE    = -7;\n"), std::string::npos);
}

TEST_F(ParameterFilesTest, AFullTableGivesOneAndWritesNothing)
{
    for (int i = 0; i < OutputFileTable::Capacity; ++i)
        ASSERT_NE(OpenOutputFile("filler", "w"), 0);

    // Return value 1 signals refusal; the table is unchanged and no rtl directory is made.
    EXPECT_EQ(WriteParameterFiles(Record("vhdl"), V::Folded), 1);
    EXPECT_EQ(TheOutputFileTable.count, OutputFileTable::Capacity);
    EXPECT_FALSE(fs::exists(Work() / "rtl"));
}

// Every variant in both languages, also with values at the 32-bit limits,
// must be accepted by the real tools: GHDL analyses each package on its own
// (they share one name), Icarus compiles each parameter list inside a module
// of its own.
TEST_F(ParameterFilesTest, GhdlAndIcarusAcceptEveryVariant)
{
    auto extreme = [](const char* lang) {
        // Pushes the fields into the signed and unsigned limits and sets SAMPLE_RATE to 0, so the
        // files carry negative and extreme numbers.
        CoreParams r = DistinctRecord(lang);
        r.TAPS = 2147483648u;
        r.L = 4294967295u;
        r.M = INT32_MIN;
        r.CLOCK_RATE = 4294967295u;
        r.SAMPLE_RATE = 0;
        r.DIE_SIZE = INT32_MAX;
        r.FPGA_FAMILY = 4294967295u;
        r.URAM_MAXDEPTH = 2147483648u;
        return r;
    };
    const V variants[] = {V::Folded, V::Interpolated, V::Decimated, V::Enumerated, V::EnumeratedQlon4};
    std::vector<hdltools::VerilogBody> verilog;
    for (V variant : variants) {
        for (bool atLimits : {false, true}) {
            SCOPED_TRACE(std::string(VariantName(variant)) + (atLimits ? " at the limits" : ""));
            // The stem combines the variant number with an "x" for the extreme record, so no file
            // overwrites another.
            const std::string stem = "params_" + std::to_string(static_cast<int>(variant)) + (atLimits ? "x" : "");

            const fs::path vhdlFile = Work() / (stem + ".vhd");
            std::ofstream(vhdlFile) << Generate(atLimits ? extreme("vhdl") : DistinctRecord("vhdl"), variant);
            const hdltools::ToolResult analysed = hdltools::AnalyseVhdl({vhdlFile.string()});
            EXPECT_TRUE(analysed.ok) << analysed.log;

            const fs::path verilogFile = Work() / (stem + ".v");
            std::ofstream(verilogFile) << Generate(atLimits ? extreme("verilog") : DistinctRecord("verilog"), variant);
            // The Verilog bodies are gathered and compiled in a single call after the loop.
            verilog.push_back({verilogFile.string(), ""});
        }
    }
    const hdltools::ToolResult compiled = hdltools::CompileVerilog(verilog);
    EXPECT_TRUE(compiled.ok) << compiled.log;
}

}  // namespace
