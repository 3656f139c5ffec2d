/*
 * Feeds generated HDL to external tools. For many mixes of architecture, family, language, radix,
 * signedness and set count, it runs GenerateCore into a subdirectory of its own and collects the
 * VHDL and Verilog files that reached the disk. hdltools then analyses or compiles each language's
 * collection in one call. Verilog array files are paired with an array declaration, since the
 * harness test shows such a body fails to compile alone. One more test elaborates arrays with
 * generics, and the last shows that the harness reports tool errors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "support/HdlTools.h"
#include "hdlgen/GenerateCore.h"

namespace {

// Coefficient texts the coefficient page accepts for width 8 and 4 taps.
std::string CoefficientText(int radix, bool coefUnsigned, int sets)
{
    // Four values per set, indexed [radix][unsigned][i]. Some end in a semicolon, radix 2 includes
    // short digit strings, and radix 16 mixes letter case.
    const char* const values[3][2][4] = {
        {{"101", "11111111", "0", "10000000;"}, {"1", "01111111", "11", "0"}},         // radix 2
        {{"-128", "127", "-1;", "0"}, {"255", "0", "17;", "128"}},                     // radix 10
        {{"80", "7F", "ff;", "0"}, {"FF", "a", "00", "1c"}},                           // radix 16
    };
    // Any radix other than 2 or 10 selects the hexadecimal row.
    int r = radix == 2 ? 0 : (radix == 10 ? 1 : 2);
    std::string text;
    // Each set repeats the same four values under its own numbered header, so sets = 3 gives three
    // blocks.
    for (int s = 1; s <= sets; ++s) {
        text += "coefficient_set_" + std::to_string(s) + "\n";
        for (const char* v : values[r][coefUnsigned ? 1 : 0])
            text += std::string(v) + "\n";
    }
    return text;
}

class HdlValidityTest : public GeneratorTest {
protected:
    // Generates into a work directory of its own and collects the HDL files.
    void GenerateCase(int index, int sets, uint32_t perSet)
    {
        // A directory and unique name per case keep the files and entity names of all cases apart,
        // so they can be analysed together.
        Options().SetValue("WorkDirectory", WorkDir() + "/case" + std::to_string(index) + "/");
        Options().SetValue("UniqueName", "case" + std::to_string(index) + "_");
        TheOutputFileTable.Reset();
        GenerateCore();
        const std::string base = WorkDir() + "/case" + std::to_string(index) + "/";
        for (int i = 0; i < TheOutputFileTable.count; ++i) {
            const OutputFileEntry& e = TheOutputFileTable.entries[i];
            // Coefficient-input entries and .gen requests are not HDL and are skipped.
            if (e.kind == OutputCoefficientInput || e.path.find(".gen") != std::string::npos)
                continue;
            std::string path = base + e.path;
            for (char& c : path)
                if (c == '\\')
                    c = '/';
            if (!std::filesystem::is_regular_file(path))
                continue;  // memory HDL entries are made by the core generator, not here
            // A .vhd path goes to the VHDL list. The Verilog parameter file needs no declaration,
            // and every other Verilog file gets an array declaration of COEF_WIDTH by sets by
            // perSet.
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ".vhd") == 0) {
                vhdl_.push_back(path);
            } else if (e.path.find("coreparameters_tgi") != std::string::npos) {
                verilog_.push_back({path, ""});
            } else {
                verilog_.push_back({path, hdltools::CoefArrayDeclaration(TheCoreParams.COEF_WIDTH, sets,
                                                                         static_cast<int>(perSet))});
            }
            ++files_;
        }
    }

    std::vector<std::string> vhdl_;
    std::vector<hdltools::VerilogBody> verilog_;
    int files_ = 0;
};

TEST_F(HdlValidityTest, EveryGeneratedFileAnalysesAndCompiles)
{
    const struct {
        int arch;
        unsigned family;
    } architectures[] = {{1, 12}, {1, 19}, {2, 19}, {3, 12}, {4, 25}};
    // Numbers the cases in run order: 5 rows × 2 languages × 13 generations (3 radices × 2
    // signednesses × 2 set counts, plus one) gives 130 runs.
    int index = 0;
    for (const auto& a : architectures) {
        for (bool vhdl : {true, false}) {
            for (int radix : {2, 10, 16}) {
                for (bool coefUnsigned : {false, true}) {
                    for (int sets : {1, 3}) {
                        SetCoreDefaults();
                        SetLanguage(vhdl);
                        TheCoreParams.CFG_ARCH = a.arch;
                        TheCoreParams.FPGA_FAMILY = a.family;
                        TheCoreParams.RADIX = radix;
                        TheCoreParams.COEF_UNSIGN = coefUnsigned;
                        TheCoreParams.COEF_WIDTH = 8;
                        TheCoreParams.TAPS = 4;
                        TheCoreParams.COEF_SETS = sets;
                        TheCoreParams.COEF_RAM = 1;
                        TheCoreParams.DATA_RAM = 1;
                        CoefText() = CoefficientText(radix, coefUnsigned, sets);
                        GenerateCase(index++, sets, 4);
                    }
                }
            }
            // Reloadable coefficients, and a symmetric enumerated filter.
            SetCoreDefaults();
            SetLanguage(vhdl);
            TheCoreParams.CFG_ARCH = a.arch;
            TheCoreParams.FPGA_FAMILY = a.family;
            TheCoreParams.COEF_TYPE = 1;
            TheCoreParams.COEF_SYMM = 1;
            CoefText() = DefaultCoefficientText();
            GenerateCase(index++, 1, 9);  // the default text holds 9 coefficients
        }
    }
    // Guards against a run that collects almost nothing, which would let the tool checks pass
    // without testing much.
    ASSERT_GT(vhdl_.size(), 100u);
    ASSERT_GT(verilog_.size(), 100u);

    // Each language goes to its tool in a single call, so one log holds every failure.
    hdltools::ToolResult ghdl = hdltools::AnalyseVhdl(vhdl_);
    EXPECT_TRUE(ghdl.ok) << ghdl.log;
    hdltools::ToolResult iverilog = hdltools::CompileVerilog(verilog_);
    EXPECT_TRUE(iverilog.ok) << iverilog.log;
}

// With generics that match the text, every bit string has the element's
// width and every index lies in the array (radix 2 with short digits included).
TEST_F(HdlValidityTest, ArraysElaborateWithMatchingGenerics)
{
    int index = 0;
    for (int arch : {1, 2}) {
        for (int radix : {2, 10, 16}) {
            SetCoreDefaults();
            SetLanguage(true);
            TheCoreParams.CFG_ARCH = arch;
            TheCoreParams.RADIX = radix;
            TheCoreParams.COEF_WIDTH = 8;
            TheCoreParams.TAPS = 4;
            // Unsigned values are used only for radix 16. Three sets of four values match the
            // generics passed below.
            CoefText() = CoefficientText(radix, radix == 16, 3);
            vhdl_.clear();
            // index doubles as the case number, so the entity name case<index>_const_arr matches
            // the generated file. vhdl_ was cleared, so front() is this case's first VHDL file.
            GenerateCase(index, 3, 4);
            ASSERT_FALSE(vhdl_.empty());
            hdltools::ToolResult run = hdltools::ElaborateVhdl(
                {vhdl_.front()}, "case" + std::to_string(index) + "_const_arr",
                {"COEF_WIDTH=8", "TAPS=4", "COEF_SETS=3"});
            EXPECT_TRUE(run.ok) << run.log;
            ++index;
        }
    }
    // A width that does not match the text fails, so the check has teeth.
    hdltools::ToolResult mismatch =
        hdltools::ElaborateVhdl({vhdl_.front()}, "case5_const_arr", {"COEF_WIDTH=9", "TAPS=4", "COEF_SETS=3"});
    // vhdl_ still holds case 5, the last run (architecture 2, radix 16), whose values are 8 bits
    // wide, so width 9 must fail.
    EXPECT_FALSE(mismatch.ok);
}

// The harness must reject what the tools reject, or the test above proves nothing.
TEST_F(HdlValidityTest, HarnessReportsToolErrors)
{
    const std::string bad = WorkDir() + "/bad.vhd";
    // An entity whose closing name differs from its opening name must fail analysis.
    std::ofstream(bad) << "ENTITY broken IS\nEND ENTITY other;\n";
    EXPECT_FALSE(hdltools::AnalyseVhdl({bad}).ok);

    const std::string body = WorkDir() + "/body.v";
    std::ofstream(body) << "    assign coef_arr [0][0] = 8'b00000001;\n";
    // The same assignment compiles with a one-by-one 8-bit declaration and fails without one.
    EXPECT_TRUE(hdltools::CompileVerilog({{body, hdltools::CoefArrayDeclaration(8, 1, 1)}}).ok);
    EXPECT_FALSE(hdltools::CompileVerilog({{body, ""}}).ok);  // undeclared array
}

}  // namespace
