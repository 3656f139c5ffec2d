/*
 * Runs GenerateCore on the shared parameter record and checks the output file table it fills. It
 * checks which entries each architecture and family produce and in what order, and which of them
 * reach the disk. It also checks the exact array text in both languages and the width and depth
 * lines of memory requests. Zero, extreme or blocked outputs must neither fault nor hang. Each
 * test starts from the fixture's defaults and varies only some fields. Generate clears the table
 * before every run, so entries never pile up across the cases of one test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "GeneratorTestSupport.h"
#include "hdlgen/GenerateCore.h"

namespace {

// One table entry reduced to its internal path and kind. The == and << operators let whole vectors
// compare in one EXPECT_EQ and print on failure.
struct Entry {
    std::string path;
    int kind;
};

bool operator==(const Entry& a, const Entry& b) { return a.path == b.path && a.kind == b.kind; }

std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << "{" << e.path << ", " << e.kind << "}"; }

// Copies the first count entries of TheOutputFileTable, keeping table order.
std::vector<Entry> Entries()
{
    std::vector<Entry> entries;
    for (int i = 0; i < TheOutputFileTable.count; ++i)
        entries.push_back({TheOutputFileTable.entries[i].path, TheOutputFileTable.entries[i].kind});
    return entries;
}

// Two coefficient sets: the first has a semicolon-ended value and an empty line among its values,
// and the second has a CRLF-ended header. The array tests compare what this text produces with
// fixed expected files.
const char* const TwoSets = "coefficient_set_1\n5\n-3;\n\n200\ncoefficient_set_2\r\n1\n0\n-1\n";

class GenerateCoreTest : public GeneratorTest {
protected:
    // Runs a generation of a fresh table.
    static void Generate()
    {
        // The reset comes first because the table keeps earlier entries. A return of 0 is expected
        // even when nothing is generated.
        TheOutputFileTable.Reset();
        EXPECT_EQ(GenerateCore(), 0);
    }

    // Entry paths are internal, with backslashes. DiskPath maps them below the work directory
    // before the file is read or tested.
    std::string EntryFile(int index) const { return ReadWholeFile(DiskPath(TheOutputFileTable.entries[index].path)); }
    bool OnDisk(int index) const { return std::filesystem::is_regular_file(DiskPath(TheOutputFileTable.entries[index].path)); }
};

TEST_F(GenerateCoreTest, UnknownArchitectureGeneratesNothing)
{
    // Architectures 0, 5 and -1 yield no entries. The empty work directory shows that no file was
    // written either.
    for (int arch : {0, 5, -1}) {
        TheCoreParams.CFG_ARCH = arch;
        Generate();
        EXPECT_EQ(TheOutputFileTable.count, 0) << arch;
    }
    EXPECT_TRUE(std::filesystem::is_empty(WorkDir()));
}

TEST_F(GenerateCoreTest, RepairsSampleRateAndInterpolationFactor)
{
    TheCoreParams.CFG_ARCH = 3;
    // After generation SAMPLE_RATE 0 reads back as 1 and L 0 as 2, while M 0 is left as it is.
    // Architecture 3 still produces three entries.
    TheCoreParams.SAMPLE_RATE = 0;
    TheCoreParams.L = 0;
    TheCoreParams.M = 0;
    Generate();
    EXPECT_EQ(TheCoreParams.SAMPLE_RATE, 1u);
    EXPECT_EQ(TheCoreParams.L, 2u);
    EXPECT_EQ(TheCoreParams.M, 0);
    EXPECT_EQ(TheOutputFileTable.count, 3);
}

TEST_F(GenerateCoreTest, TableEntriesInOrderForEveryArchitecture)
{
    // Every case ends with the coefficient-input entry (empty path), the coefficient array file
    // and the stimulus parameter file. Any memory entries come before them, a .gen request each.
    const std::string fold = "rtl\\vhdl\\core\\fold\\";
    const std::string decm = "rtl\\vhdl\\core\\decm\\";
    const Entry input{"", OutputCoefficientInput};
    const Entry params{"rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd", OutputStimulus};
    // Families 19 and 25 add an lsram HDL entry after each .gen request, and family 7 does not.
    // Architecture 1 uses the enum_Qlon4 folder for families 19 and 25 and enum for 0 and 12.
    const struct {
        int arch;
        unsigned family;
        std::vector<Entry> entries;
        std::vector<int> unwritten;  // memory HDL entries, never closed
    } cases[] = {
        {2, 19,
         {{fold + "coef_mem.gen", 0}, {fold + "some_module_name_fold_coef_mem_z4_lsram.vhd", 0},
          {fold + "data_mem.gen", 0}, {fold + "some_module_name_fold_data_mem_z4_lsram.vhd", 0}, input,
          {fold + "some_module_name_coef.vhd", 0}, params},
         {1, 3}},
        {3, 19,
         {{decm + "coef.gen", 0}, {decm + "some_module_name_polyi_coef_z4_lsram.vhd", 0}, input,
          {"rtl\\vhdl\\core\\interpol\\some_module_name_coef.vhd", 0}, params},
         {1}},
        {4, 25,
         {{decm + "dly.gen", 0}, {decm + "some_module_name_decm_dly_z4_lsram.vhd", 0}, {decm + "coef.gen", 0},
          {decm + "some_module_name_decm_coef_z4_lsram.vhd", 0}, input, {decm + "some_module_name_coef.vhd", 0},
          params},
         {1, 3}},
        {4, 7, {{decm + "dly.gen", 0}, {decm + "coef.gen", 0}, input, {decm + "some_module_name_coef.vhd", 0}, params},
         {}},
        {1, 12, {input, {"rtl\\vhdl\\core\\enum\\some_module_name_coef.vhd", 0}, params}, {}},
        {1, 0, {input, {"rtl\\vhdl\\core\\enum\\some_module_name_coef.vhd", 0}, params}, {}},
        {1, 19, {input, {"rtl\\vhdl\\core\\enum_Qlon4\\some_module_name_coef.vhd", 0}, params}, {}},
        {1, 25, {input, {"rtl\\vhdl\\core\\enum_Qlon4\\some_module_name_coef.vhd", 0}, params}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("architecture " + std::to_string(c.arch) + " family " + std::to_string(c.family));
        SetCoreDefaults();
        SetCoreText(TheCoreParams.UNIQUE_NAME, "some_module_name");
        SetLanguage(true);
        TheCoreParams.CFG_ARCH = c.arch;
        TheCoreParams.FPGA_FAMILY = c.family;
        TheCoreParams.COEF_RAM = 1;
        TheCoreParams.DATA_RAM = 1;
        Generate();
        EXPECT_EQ(Entries(), c.entries);
        for (int i = 0; i < TheOutputFileTable.count; ++i) {
            // The coefficient-input entry and the listed memory HDL entries must be absent from
            // disk. Every other entry, .gen requests included, must be a regular file.
            bool unwritten = TheOutputFileTable.entries[i].kind == OutputCoefficientInput;
            for (int u : c.unwritten)
                unwritten = unwritten || u == i;
            EXPECT_EQ(OnDisk(i), !unwritten) << i;
        }
    }
}

// With only the language switched, the defaults (architecture 1, family 19) give the enum_Qlon4
// folder, rtl\vlog paths and .v suffixes.
TEST_F(GenerateCoreTest, DefaultRecordInVerilog)
{
    SetLanguage(false);
    Generate();
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"", OutputCoefficientInput},
                                             {"rtl\\vlog\\core\\enum_Qlon4\\some_module_name_coef.v", 0},
                                             {"rtl\\vlog\\test\\user\\coreparameters_tgi.v", OutputStimulus}}));
}

// Every architecture writes the same array text for the same coefficients
// (the enumerated ones with d = TAPS when not symmetric).
TEST_F(GenerateCoreTest, ArrayFilesAreByteExactInBothLanguages)
{
    CoefText() = TwoSets;
    const struct {
        int arch;
        unsigned family;
    } architectures[] = {{1, 12}, {1, 19}, {2, 19}, {3, 19}, {4, 19}};
    for (bool vhdl : {true, false}) {
        for (const auto& a : architectures) {
            SCOPED_TRACE(std::to_string(a.arch) + (vhdl ? " vhdl" : " verilog"));
            SetLanguage(vhdl);
            TheCoreParams.CFG_ARCH = a.arch;
            TheCoreParams.FPGA_FAMILY = a.family;
            TheCoreParams.TAPS = 3;
            TheCoreParams.COEF_SETS = 2;
            Generate();
            // In every case shown, the array file sits just before the parameter file, so count -
            // 2 finds it for any architecture.
            int array = TheOutputFileTable.count - 2;
            EXPECT_EQ(EntryFile(array), Expected(vhdl ? "two_sets.vhd" : "two_sets.v"));
        }
    }
}

// With COEF_TYPE 1, architectures 2 to 4 write an empty entity in VHDL and an empty file in
// Verilog, while architecture 1 still writes the full array. The file exists in every case.
TEST_F(GenerateCoreTest, ReloadableCoefficients)
{
    const struct {
        int arch;
        bool vhdl;
        const char* text;  // null: the full array
    } cases[] = {
        {2, true, "ENTITY some_module_name_const_arr IS\nEND ENTITY some_module_name_const_arr;\n"},
        {2, false, ""},
        {3, true, "ENTITY some_module_name_const_arr IS\nEND ENTITY some_module_name_const_arr;\n"},
        {3, false, ""},
        {4, true, "ENTITY some_module_name_const_arr IS\nEND ENTITY some_module_name_const_arr;\n"},
        {4, false, ""},
        {1, true, nullptr},
        {1, false, nullptr},
    };
    CoefText() = TwoSets;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.arch) + (c.vhdl ? " vhdl" : " verilog"));
        SetLanguage(c.vhdl);
        TheCoreParams.CFG_ARCH = c.arch;
        TheCoreParams.COEF_TYPE = 1;
        TheCoreParams.TAPS = 3;
        Generate();
        int array = TheOutputFileTable.count - 2;
        EXPECT_TRUE(OnDisk(array));
        EXPECT_EQ(EntryFile(array), c.text ? c.text : Expected(c.vhdl ? "two_sets.vhd" : "two_sets.v"));
    }
}

// A symmetric filter keeps half of each set, rounded up: 9 taps give a stride of 5 and 8 taps give
// 4, while COEF_SYMM 0 keeps 9. The index of the second set's first element shows the stride.
TEST_F(GenerateCoreTest, SymmetricEnumeratedFilterHalvesTheSetStride)
{
    const struct {
        int symm;
        unsigned taps;
        const char* secondSet;
    } cases[] = {{1, 9, "coef_arr(    5)"}, {2, 9, "coef_arr(    5)"}, {1, 8, "coef_arr(    4)"},
                 {0, 9, "coef_arr(    9)"}};
    CoefText() = "coefficient_set_1\n1\ncoefficient_set_2\n2\n";
    for (const auto& c : cases) {
        TheCoreParams.COEF_SYMM = c.symm;
        TheCoreParams.TAPS = c.taps;
        SetLanguage(true);
        Generate();
        // Entry 1 is the array file under the default architecture 1. Its in-memory text is
        // searched, not the disk copy.
        const std::string& text = TheOutputFileTable.entries[1].text;
        EXPECT_NE(text.find(std::string("-- coefficient_set_2\n    ") + c.secondSet), std::string::npos)
            << c.symm << " " << c.taps;
    }
}

// Family 12 requests state width and depth in plain lines.
TEST_F(GenerateCoreTest, MemoryRequestsCarryTheirWidthsAndDepths)
{
    // Expected WWIDTH and WDEPTH of each .gen request in table order, from the defaults COEF_WIDTH
    // 7, DATA_WIDTH 12 and TAPS 9. For example, architecture 3 asks for depth 2 with one set and 4
    // with two.
    const struct {
        int arch;
        unsigned sets;
        int coefType, sampleId;
        std::vector<std::pair<int, int>> widthDepth;  // per request, in order
    } cases[] = {
        {2, 1, 0, 0, {{7, 9}, {12, 9}}},
        {2, 2, 0, 1, {{7, 32}, {24, 9}}},
        {2, 1, 1, 0, {{7, 32}, {12, 9}}},
        {3, 1, 0, 0, {{7, 2}}},
        {3, 2, 0, 0, {{7, 4}}},
        {4, 1, 0, 0, {{12, 1}, {7, 2}}},
        {4, 1, 1, 0, {{12, 1}, {7, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.arch) + " sets " + std::to_string(c.sets));
        SetCoreDefaults();
        SetLanguage(true);
        TheCoreParams.FPGA_FAMILY = 12;
        TheCoreParams.CFG_ARCH = c.arch;
        TheCoreParams.COEF_SETS = c.sets;
        TheCoreParams.COEF_TYPE = c.coefType;
        TheCoreParams.SAMPLEID = c.sampleId;
        TheCoreParams.COEF_RAM = 1;
        TheCoreParams.DATA_RAM = 1;
        Generate();
        size_t request = 0;
        for (int i = 0; i < TheOutputFileTable.count; ++i) {
            const OutputFileEntry& e = TheOutputFileTable.entries[i];
            // Only entries ending in .gen are requests. Other entries are skipped without using up
            // an expected row.
            if (e.path.size() < 4 || e.path.compare(e.path.size() - 4, 4, ".gen") != 0)
                continue;
            ASSERT_LT(request, c.widthDepth.size());
            auto [width, depth] = c.widthDepth[request++];
            // Each value must stand on its own line, so an expected 12 cannot match a 120.
            EXPECT_NE(e.text.find("\n WWIDTH:" + std::to_string(width) + "\n"), std::string::npos) << e.path;
            EXPECT_NE(e.text.find("\n WDEPTH:" + std::to_string(depth) + "\n"), std::string::npos) << e.path;
        }
        EXPECT_EQ(request, c.widthDepth.size());
    }
}

// Mixes zero and maximum TAPS, zero and INT_MIN M, maximum L, and a zero SAMPLE_RATE against the
// maximum CLOCK_RATE. Each run must still end with at least the three trailing entries.
TEST_F(GenerateCoreTest, ExtremeValuesGenerateWithoutFault)
{
    const struct {
        int arch;
        unsigned taps;
        int m;
        unsigned l;
    } cases[] = {{4, 9, 0, 2}, {4, 9, -2147483647 - 1, 2}, {2, 4294967295u, 2, 2}, {3, 4294967295u, 2, 4294967295u},
                 {1, 4294967295u, 2, 2}, {2, 0, 2, 2}};
    CoefText() = "coefficient_set_1\n1\n2\n";
    for (const auto& c : cases) {
        SetCoreDefaults();
        TheCoreParams.CFG_ARCH = c.arch;
        TheCoreParams.TAPS = c.taps;
        TheCoreParams.M = c.m;
        TheCoreParams.L = c.l;
        TheCoreParams.COEF_SETS = 2;
        TheCoreParams.COEF_RAM = 1;
        TheCoreParams.DATA_RAM = 1;
        TheCoreParams.CLOCK_RATE = 4294967295u;
        TheCoreParams.SAMPLE_RATE = 0;
        Generate();
        EXPECT_GE(TheOutputFileTable.count, 3) << c.arch;
    }
}

// A named pipe where the array file goes (nobody reads it) must not freeze
// the generation: that file is skipped and the parameter file is still written.
TEST_F(GenerateCoreTest, PipeInPlaceOfAnOutputIsSkippedWithoutWaiting)
{
    TheCoreParams.CFG_ARCH = 2;
    const std::string array = DiskPath("rtl\\vhdl\\core\\fold\\some_module_name_coef.vhd");
    std::filesystem::create_directories(std::filesystem::path(array).parent_path());
    // mkfifo puts a FIFO at the path where architecture 2 writes its array file.
    ASSERT_EQ(mkfifo(array.c_str(), 0600), 0);
    // EXPECT_EXIT runs the block in a child process. If an open on the FIFO blocks, alarm(5) ends
    // the child by signal and the exit-code check fails. _Exit skips exit handlers and destructors
    // in the child.
    EXPECT_EXIT(
        {
            alarm(5);
            Generate();
            const int params = TheOutputFileTable.count - 1;
            std::_Exit(OnDisk(params) && TheOutputFileTable.count >= 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The FIFO is still there, so generation skipped it instead of replacing it.
    EXPECT_TRUE(std::filesystem::is_fifo(array));
}

}  // namespace
