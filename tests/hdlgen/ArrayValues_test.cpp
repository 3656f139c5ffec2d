// The values of the generated constant arrays, read back by the simulators:
// GHDL and Icarus Verilog load every array, print every element, and each
// element must be the value that the coefficient text model reads from its
// line, which must in turn be the value the text was made from.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "GeneratorTestSupport.h"
#include "support/HdlTools.h"
#include "base/FilterCodes.h"
#include "base/RadixText.h"
#include "hdlgen/CoefficientText.h"
#include "hdlgen/GenerateCore.h"

namespace {

// One array to generate and read back. id keys both its intended values and its printed elements.
// The next fields choose what GenerateCore builds and the array's shape of sets × perSet
// coefficients of width bits. text is the coefficient text the array is built from, and file stays
// empty until Generate finds the written array file.
struct ArrayCase {
    int id;
    FilterType arch;
    DeviceFamily family;
    bool vhdl;
    bool coefUnsigned;
    int radix;
    int width;
    int sets;
    int perSet;
    std::string text;
    std::string file;  // the generated array file (native path)
};

// (case, set, index) -> element bits
using Elements = std::map<std::tuple<int, int, int>, std::string>;

// The extremes of a width and the values around zero, within its range.
std::vector<int64_t> Extremes(int width, bool coefUnsigned)
{
    // Signed widths span -2^(width-1) to 2^(width-1)-1 and unsigned widths span 0 to 2^width-1.
    // The shifts stay in range because the test uses widths only up to 18.
    const int64_t low = coefUnsigned ? 0 : -(int64_t{1} << (width - 1));
    const int64_t high = coefUnsigned ? (int64_t{1} << width) - 1 : (int64_t{1} << (width - 1)) - 1;
    std::vector<int64_t> values;
    // Candidates outside the range are dropped and duplicates are kept. Width 3 unsigned (0 to 7)
    // gives 0, 7, 0, 1, 1, 6, while signed widths keep all seven; width 3 signed gives -4, 3, 0,
    // -1, 1, -3, 2.
    for (int64_t v : {low, high, int64_t{0}, int64_t{-1}, int64_t{1}, low + 1, high - 1}) {
        if (v >= low && v <= high)
            values.push_back(v);
    }
    return values;
}

// The value as a user may write it in the radix, in one of three forms.
std::string LineOf(int64_t value, int radix, int width, int form)
{
    // Binary and hexadecimal lines write the value's width-bit pattern, while decimal lines write
    // the value itself. The cast is exact for the widths used here.
    const auto pattern = static_cast<int32_t>(CoefficientPattern(value, width));
    std::string line;
    switch (radix) {
    case 10:
        line = std::to_string(value);
        return form == 0 ? line : (form == 1 ? line + ";" : " " + line);
    case 2:
        // The third argument of FormatRadixInteger is 1 for form 1 and the full width otherwise.
        // Form 2 adds a semicolon.
        line = FormatRadixInteger(pattern, 2, form == 1 ? 1 : width, 31);
        return form == 2 ? line + ";" : line;
    default:
        // Form 1 passes the width's hex digit count, which is (7 + 3) / 4 = 2 for width 7, and the
        // other forms pass 1. Form 2 is lower-cased and ends in a semicolon, so the test meets
        // upper- and lower-case digits.
        line = FormatRadixInteger(pattern, 16, form == 1 ? (width + 3) / 4 : 1, 31);
        if (form == 2) {
            for (char& c : line)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            line += ";";
        }
        return line;
    }
}

// A text of `sets` sets of `perSet` coefficients that runs through the extremes.
std::string TextOf(const ArrayCase& c, std::vector<int64_t>& intended)
{
    const std::vector<int64_t> values = Extremes(c.width, c.coefUnsigned);
    std::string text;
    for (int s = 0; s < c.sets; ++s) {
        text += "coefficient_set_" + std::to_string(s + 1) + "\n";
        for (int k = 0; k < c.perSet; ++k) {
            // n numbers the coefficient across all sets and cycles both the value (n %
            // values.size()) and the form (n % 3). Width 3 signed with 3 sets of 3 writes -4, 3, 0
            // | -1, 1, -3 | 2, -4, 3, in forms 0, 1, 2 within each set.
            const int n = s * c.perSet + k;
            // intended receives the values in text order, which is the order the test later walks
            // the model's elements in.
            intended.push_back(values[static_cast<std::size_t>(n) % values.size()]);
            text += LineOf(intended.back(), c.radix, c.width, n % 3) + "\n";
        }
    }
    return text;
}

// What the model reads from the text: element (set, index) -> bits.
std::map<std::pair<int, int>, std::string> ModelValues(const ArrayCase& c)
{
    std::map<std::pair<int, int>, std::string> values;
    CoefficientLineReader reader(c.radix, c.coefUnsigned);
    std::istringstream lines(c.text);
    for (std::string text; std::getline(lines, text);) {
        // The reader keeps its state across calls. Every line, set lines included, must pass
        // through it in order, or the set and index counts go wrong.
        const CoefficientLine& line = reader.Read(text);
        if (line.kind != CoefficientLine::Coefficient)
            continue;
        const StrictNumber strict = ReadStrictCoefficient(text, c.radix);
        std::string bits;
        // An invalid strict reading leaves bits empty, so the element still appears and then fails
        // against the intended bits.
        if (strict.valid)
            AppendPatternBits(bits, CoefficientPattern(strict.value, c.width), c.width);
        // line.set counts from 1, so the key uses set - 1 to match the 0-based set loops of the
        // simulators.
        values[{static_cast<int>(line.set - 1), static_cast<int>(line.index)}] = bits;
    }
    return values;
}

// Elements printed as "VALUE case set index bits".
Elements ParsePrinted(const std::string& log)
{
    Elements elements;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The marker is looked for anywhere in the line, because a simulator may put other text
        // before a printed message. at + 6 skips the six characters of "VALUE ".
        const std::size_t at = line.find("VALUE ");
        if (at == std::string::npos)
            continue;
        std::istringstream fields(line.substr(at + 6));
        int id = 0, set = 0, index = 0;
        std::string bits;
        // A line whose fields do not parse is dropped, and a repeated element keeps its last bits.
        if (fields >> id >> set >> index >> bits)
            elements[{id, set, index}] = bits;
    }
    return elements;
}

// Builds one VHDL testbench for all the VHDL cases. Each array entity gets a 4-bit set select and
// a flat output of perSet × width bits, and one process steps through every set and prints every
// element as a VALUE line.
std::string VhdlTestbench(const std::vector<ArrayCase>& cases)
{
    std::ostringstream tb;
    tb << "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse std.textio.all;\n"
       << "entity array_values_tb is\nend entity;\narchitecture sim of array_values_tb is\n";
    for (const ArrayCase& c : cases) {
        tb << "  signal set_" << c.id << " : std_logic_vector(3 downto 0) := (others => '0');\n"
           << "  signal flat_" << c.id << " : std_logic_vector(" << c.perSet * c.width - 1 << " downto 0);\n";
    }
    tb << "begin\n";
    for (const ArrayCase& c : cases) {
        tb << "  dut_" << c.id << " : entity work.case" << c.id << "_const_arr generic map (COEF_WIDTH => "
           << c.width << ", TAPS => " << c.perSet << ", COEF_SETS => " << c.sets << ") port map (set => set_"
           << c.id << ", coef_flat => flat_" << c.id << ");\n";
    }
    tb << "  print : process\n    variable l : line;\n  begin\n";
    // Element k is read from the slice width × (perSet - k) - 1 downto width × (perSet - 1 - k).
    // With width 4, perSet 3 and k = 0 that is 11 downto 8, the top slice. The 1 ns wait lets a
    // new set select reach coef_flat before it is printed.
    for (const ArrayCase& c : cases) {
        // Slice i of coef_flat holds element TAPS - 1 - i of the selected set.
        tb << "    for s in 0 to " << c.sets - 1 << " loop\n"
           << "      set_" << c.id << " <= std_logic_vector(to_unsigned(s, 4));\n"
           << "      wait for 1 ns;\n"
           << "      for k in 0 to " << c.perSet - 1 << " loop\n"
           << "        write(l, string'(\"VALUE " << c.id << " \") & integer'image(s) & \" \" & integer'image(k)"
           << " & \" \" & to_string(flat_" << c.id << "(" << c.width << " * (" << c.perSet << " - k) - 1 downto "
           << c.width << " * (" << c.perSet << " - 1 - k))));\n"
           << "        writeline(output, l);\n      end loop;\n    end loop;\n";
    }
    tb << "    wait;\n  end process;\nend architecture;\n";
    return tb.str();
}

// Builds one top-level module per Verilog case. Each module declares coef_arr and textually
// includes the generated file so that its assignments drive that array. It then waits 1 time unit
// for them to settle and displays every element in binary as a VALUE line.
std::string VerilogTestbench(const std::vector<ArrayCase>& cases)
{
    std::ostringstream tb;
    for (const ArrayCase& c : cases) {
        tb << "module array_values_" << c.id << ";\n"
           << "  " << hdltools::CoefArrayDeclaration(c.width, c.sets, c.perSet) << "\n"
           << "`include \"" << c.file << "\"\n"
           << "  integer s, k;\n"
           << "  initial begin\n    #1;\n"
           << "    for (s = 0; s < " << c.sets << "; s = s + 1)\n"
           << "      for (k = 0; k < " << c.perSet << "; k = k + 1)\n"
           << "        $display(\"VALUE " << c.id << " %0d %0d %b\", s, k, coef_arr[s][k]);\n"
           << "  end\nendmodule\n";
    }
    return tb.str();
}

class ArrayValuesTest : public GeneratorTest {
protected:
    // Generates the case's array file; the module name keeps the cases'
    // files apart in one work directory (few files: a big tree is slow to remove).
    void Generate(ArrayCase& c)
    {
        const std::string name = "case" + std::to_string(c.id) + "_";
        const std::string base = WorkDir() + "/";
        Options().SetValue("WorkDirectory", base);
        Options().SetValue("UniqueName", name);
        SetCoreDefaults();
        SetLanguage(c.vhdl);
        TheCoreParams.CFG_ARCH = c.arch;
        TheCoreParams.FPGA_FAMILY = c.family;
        TheCoreParams.RADIX = c.radix;
        TheCoreParams.COEF_UNSIGN = c.coefUnsigned;
        TheCoreParams.COEF_WIDTH = c.width;
        TheCoreParams.TAPS = c.perSet;
        TheCoreParams.COEF_SETS = c.sets;
        CoefText() = c.text;
        // Resetting the output table leaves only this case's files to search below.
        TheOutputFileTable.Reset();
        GenerateCore();
        const std::string suffix = name + (c.vhdl ? "coef.vhd" : "coef.v");
        for (int i = 0; i < TheOutputFileTable.count; ++i) {
            std::string path = TheOutputFileTable.entries[i].path;
            // Only a path that ends in the case's prefix plus coef.vhd or coef.v is taken. If no
            // path matches, file stays empty and the test stops on it.
            if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            // Backslashes become slashes so that the simulators can open the path.
            for (char& ch : path)
                if (ch == '\\')
                    ch = '/';
            c.file = base + path;
        }
    }
};

TEST_F(ArrayValuesTest, SimulatorsReadTheModelsValues)
{
    const struct {
        FilterType arch;
        DeviceFamily family;
    } architectures[] = {{FilterEnumerated, FamilyBrontal},
                         {FilterEnumerated, FamilyQuellon2},
                         {FilterFolded, FamilyQuellon2},
                         {FilterInterpolated, FamilyQuellon2},
                         {FilterDecimated, FamilyZerka4}};
    std::vector<ArrayCase> vhdl;
    std::vector<ArrayCase> verilog;
    // intended is keyed by case id and filled by TextOf in text order.
    std::map<int, std::vector<int64_t>> intended;
    int id = 0;
    for (const auto& a : architectures) {
        for (bool inVhdl : {true, false}) {
            for (bool coefUnsigned : {false, true}) {
                for (int radix : {2, 10, 16}) {
                    for (int width = 2; width <= 18; ++width) {
                        // One set at even widths, several at odd ones.
                        const int sets = width % 2 == 0 ? 1 : 3;
                        // Even widths get one set of 7 coefficients and odd widths get 3 sets of
                        // 3. In all, 5 architectures × 2 languages × 2 signednesses × 3 radixes ×
                        // 17 widths make 1020 cases, and id counts across both languages.
                        ArrayCase c{id, a.arch, a.family, inVhdl, coefUnsigned, radix, width, sets,
                                    sets == 1 ? 7 : 3, "", ""};
                        c.text = TextOf(c, intended[id]);
                        Generate(c);
                        ASSERT_FALSE(c.file.empty()) << "case " << id;
                        (inVhdl ? vhdl : verilog).push_back(c);
                        ++id;
                    }
                }
            }
        }
    }

    std::vector<std::string> vhdlFiles;
    for (const ArrayCase& c : vhdl)
        vhdlFiles.push_back(c.file);
    // The testbench goes last, after the array files whose entities it instantiates.
    vhdlFiles.push_back(WorkDir() + "/array_values_tb.vhd");
    std::ofstream(vhdlFiles.back()) << VhdlTestbench(vhdl);
    const std::string verilogTop = WorkDir() + "/array_values_tb.v";
    // The Verilog top needs no further files on its list, because each generated file is pulled in
    // by its include.
    std::ofstream(verilogTop) << VerilogTestbench(verilog);

    const hdltools::ToolResult ghdl = hdltools::SimulateVhdl(vhdlFiles, "array_values_tb");
    ASSERT_TRUE(ghdl.ok) << ghdl.log.substr(0, 4000);
    const hdltools::ToolResult iverilog = hdltools::SimulateVerilog({verilogTop});
    ASSERT_TRUE(iverilog.ok) << iverilog.log.substr(0, 4000);

    // Each case list is checked against its own simulator's log. Pointers keep the pairs from
    // copying the lists and the logs.
    for (const auto& [cases, log] : {std::make_pair(&vhdl, &ghdl.log), std::make_pair(&verilog, &iverilog.log)}) {
        const Elements printed = ParsePrinted(*log);
        std::size_t expectedCount = 0;
        for (const ArrayCase& c : *cases) {
            SCOPED_TRACE("case " + std::to_string(c.id) + (c.vhdl ? " VHDL" : " Verilog") + " architecture " +
                         std::to_string(c.arch) + " radix " + std::to_string(c.radix) + " width " +
                         std::to_string(c.width) + (c.coefUnsigned ? " unsigned" : " signed"));
            const auto model = ModelValues(c);
            // The model must find exactly sets × perSet coefficients: 9 for odd widths and 7 for
            // even ones.
            ASSERT_EQ(model.size(), static_cast<std::size_t>(c.sets * c.perSet));
            int n = 0;
            // The map iterates by set, then by index, which is the order TextOf wrote the lines
            // in. So n steps through intended in step with the elements.
            for (const auto& [element, bits] : model) {
                // The model reads the value the text was made from ...
                std::string made;
                AppendPatternBits(made, CoefficientPattern(intended[c.id][n++], c.width), c.width);
                EXPECT_EQ(bits, made);
                // ... and the simulator holds it in the element.
                const auto found = printed.find({c.id, element.first, element.second});
                ASSERT_NE(found, printed.end()) << "element " << element.first << "," << element.second;
                EXPECT_EQ(found->second, bits) << "element " << element.first << "," << element.second;
            }
            expectedCount += model.size();
        }
        // The count check catches printed elements that no model element accounts for.
        EXPECT_EQ(printed.size(), expectedCount);
    }
}

}  // namespace
