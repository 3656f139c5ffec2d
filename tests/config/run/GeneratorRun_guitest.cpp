// Generator runs of the built program: a script sets the pages, the run
// writes the outputs of the chosen architecture and the component file, shows
// no window and ends with exit code 0. The files equal those the generator
// writes from the same record inside this process, and the HDL tools accept them.
#include "support/ProgramRun.h"
#include "support/PythonPeer.h"

#include "base/OptionStore.h"
#include "config/run/Generator.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/GenerateCore.h"
#include "support/FixedCoefficientText.h"
#include "support/HdlTools.h"
#include "hdlgen/OutputFileTable.h"
#include "support/RunOutputs.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#ifdef TAPVANE_PROGRAM_DIR

using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

const std::string kGenerator = std::string(TAPVANE_PROGRAM_DIR) + "/TapvaneGenerator";

// The page parameters every case sets, as SET lines give them.
const std::pair<const char*, int> kCommon[] = {
    {"SYSTOLIC", 0}, {"SAMPLE_RATE", 3000000}, {"CLOCK_RATE", 120000000}, {"L", 2}, {"M", 3},
    {"COEF_TYPE", 0}, {"COEF_SYMM", 0}, {"TAPS", 16}, {"COEF_WIDTH", 10}, {"COEF_SETS", 1},
    {"DATA_WIDTH", 12}, {"ID_WIDTH", 8}, {"URAM_MAXDEPTH", 0}, {"RADIX", 10}};
const char* const kFlagsOn[] = {"VALID_O", "INP_REG"};
// The RAM flags stay off: the interpolated layout clears them.
const char* const kFlagsOff[] = {"COEF_UNSIGN", "DATA_UNSIGN", "SAMPLEID", "COEF_RAM", "DATA_RAM"};

// What the coefficient page holds after TO_GUI without a COEFFS entry.
const char kPlaceholderCoefficients[] = "0";

class GeneratorRunTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }

    // A script file of these lines; its path.
    std::string Script(const std::string& name, const std::vector<std::string>& lines)
    {
        const std::string path = dir.Path() + "/" + name;
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << "\n";
        return path;
    }
    // Every page parameter of the cases, the filter type, the lines given
    // (a later SET of a name replaces its value), and TO_GUI.
    std::string CaseScript(const std::string& name, int arch, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> lines = {"SET CFG_ARCH = " + std::to_string(arch)};
        for (const auto& [param, value] : kCommon)
            lines.push_back(std::string("SET ") + param + " = " + std::to_string(value));
        for (const char* flag : kFlagsOn)
            lines.push_back(std::string("SET ") + flag + " = true");
        for (const char* flag : kFlagsOff)
            lines.push_back(std::string("SET ") + flag + " = false");
        lines.insert(lines.end(), more.begin(), more.end());
        lines.push_back("TO_GUI");
        return Script(name, lines);
    }
    // Runs the generator into out/<name>/; the output folder.
    std::string Run(const std::string& name, std::vector<std::string> args)
    {
        return RunInto(dir.Path() + "/out/" + name + "/", args);
    }
    // Runs the generator with this work directory; the work directory. What
    // the run says on standard error goes to said when it is given.
    std::string RunInto(const std::string& out, std::vector<std::string> args, std::string* said = nullptr)
    {
        args.insert(args.begin(), {kGenerator, "-WorkDirectory", out});
        if (said)
            testing::internal::CaptureStderr();
        const RunResult r = RunProgram(args, "", std::chrono::seconds(30), false, dir.Path());
        if (said)
            *said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(r.exited) << out;
        EXPECT_EQ(r.exitCode, 0) << out;
        EXPECT_EQ(r.windowsMapped, 0) << out;
        return out;
    }

    TempDirectory dir;
};

// Page parameters a case sets beyond kCommon, as (name, value).
using Values = std::vector<std::pair<std::string, int>>;

// The SET lines of those values.
std::vector<std::string> SetLines(const Values& values)
{
    std::vector<std::string> lines;
    for (const auto& [param, value] : values)
        lines.push_back("SET " + param + " = " + std::to_string(value));
    return lines;
}

// The record a run of CaseScript gives, generated here into ref/<name>/.
std::string GenerateHere(const std::string& refDir, int arch, int family, bool vhdl, const std::string& unique,
                         const std::string& coefficients = kPlaceholderCoefficients, const Values& more = {})
{
    SetCoreDefaults();
    for (const CoreParamEntry& entry : CoreParamTable)
        if (entry.intField)
            *entry.intField = 0;  // names the pages do not carry arrive as 0
    for (const CoreParamEntry& entry : CoreParamTable) {
        for (const auto& [param, value] : kCommon)
            if (std::string(entry.name) == param)
                *entry.intField = value;
        for (const char* flag : kFlagsOn)
            if (std::string(entry.name) == flag)
                *entry.intField = 1;
        for (const auto& [param, value] : more)
            if (entry.name == param)
                *entry.intField = value;
    }
    TheCoreParams.CFG_ARCH = arch;
    TheCoreParams.FPGA_FAMILY = static_cast<uint32_t>(family);
    SetCoreText(TheCoreParams.LANG, vhdl ? "vhdl" : "verilog");
    // The record's name is the option less its last character; an empty one
    // arrives as the exchange's default.
    const std::string record = unique.substr(0, unique.size() - 1);
    SetCoreText(TheCoreParams.UNIQUE_NAME, record.empty() ? "Unknown Module" : record);
    Options().SetValue("WorkDirectory", refDir);
    Options().SetValue("UniqueName", unique);
    Options().SetValue("HDL", vhdl ? "VHDL" : "VERILOG");
    const FixedCoefficientText source(coefficients);
    TheOutputFileTable.Reset();
    GenerateCore();
    return refDir;
}

TEST_F(GeneratorRunTest, EveryArchitectureInBothLanguagesWritesWhatTheGeneratorWrites)
{
    const struct {
        int arch, family;
    } cases[] = {{1, 12}, {1, 19}, {2, 19}, {3, 12}, {4, 25}};
    std::vector<std::string> vhdlFiles;
    std::vector<hdltools::VerilogBody> verilogFiles;
    int index = 0;
    for (const auto& c : cases) {
        for (const bool vhdl : {true, false}) {
            const std::string name = "case" + std::to_string(index++);
            SCOPED_TRACE(name);
            const std::string script = CaseScript(name + ".txt", c.arch);
            const std::string out = Run(name, {"-UniqueName", "u_", "-FamilyInteger", std::to_string(c.family),
                                               "-HDL", vhdl ? "VHDL" : "VERILOG", "-Script", script});
            auto written = FilesBelow(out);
            const std::string cxf = written["u_TAPVANE.cxf"];
            written.erase("u_TAPVANE.cxf");
            const auto expected = FilesBelow(GenerateHere(dir.Path() + "/ref/" + name + "/", c.arch, c.family,
                                                          vhdl, "u_"));
            EXPECT_EQ(written, expected);
            ASSERT_FALSE(cxf.empty());
            EXPECT_THAT(cxf, Not(HasSubstr(".gen")));
            EXPECT_THAT(cxf, HasSubstr(vhdl ? "VHDLSource" : "verilogSource"));
            if (vhdl)
                EXPECT_THAT(cxf, Not(HasSubstr("isIncludeFile")));
            else
                EXPECT_THAT(cxf, HasSubstr("isIncludeFile"));
            for (const auto& [path, text] : written) {
                const std::string file = out + path;
                if (path.size() > 4 && path.compare(path.size() - 4, 4, ".vhd") == 0)
                    vhdlFiles.push_back(file);
                else if (path.size() > 2 && path.compare(path.size() - 2, 2, ".v") == 0)
                    verilogFiles.push_back(
                        {file, path.find("coreparameters") != std::string::npos
                                   ? ""
                                   : hdltools::CoefArrayDeclaration(10, 1, 1)});
            }
        }
    }
    ASSERT_GE(vhdlFiles.size(), 10u);
    ASSERT_GE(verilogFiles.size(), 10u);
    const hdltools::ToolResult ghdl = hdltools::AnalyseVhdl(vhdlFiles);
    EXPECT_TRUE(ghdl.ok) << ghdl.log;
    const hdltools::ToolResult iverilog = hdltools::CompileVerilog(verilogFiles);
    EXPECT_TRUE(iverilog.ok) << iverilog.log;
}

// The folded filter's memories follow the family: the old family's without
// options, and for family 19 the listing holds both memories before the array.
TEST_F(GeneratorRunTest, FoldedMemoriesFollowTheFamilyOption)
{
    const std::string script = CaseScript("folded.txt", 2);
    const std::string plain = Run("plain", {"-UniqueName", "u_", "-HDL", "VHDL", "-Script", script});
    EXPECT_THAT(ReadWholeFile(plain + "u_TAPVANE.cxf"), HasSubstr("_br_lsram"));

    const std::string q2 = Run("q2", {"-UniqueName", "u_", "-HDL", "VHDL", "-FamilyInteger", "19", "-Script", script});
    const std::string cxf = ReadWholeFile(q2 + "u_TAPVANE.cxf");
    const std::string inOrder[] = {"HDL_FILESET", "u_fold_coef_mem", "u_fold_data_mem", "u_coef.vhd",
                                   "STIMULUS_FILESET", "coreparameters_tgi.vhd"};
    std::size_t at = cxf.find("<fileSets>");
    for (const std::string& text : inOrder) {
        at = cxf.find(text, at);
        ASSERT_NE(at, std::string::npos) << text << "\n" << cxf;
    }
    EXPECT_TRUE(fs::exists(q2 + "rtl/vhdl/core/fold/coef_mem.gen"));

    // Family 24 is family 19, and "vhdl" in lower case is Verilog.
    const std::string late = Run("late", {"-UniqueName", "u_", "-HDL", "vhdl", "-FamilyInteger", "24", "-Script", script});
    const std::string q2v = Run("q2v", {"-UniqueName", "u_", "-HDL", "VERILOG", "-FamilyInteger", "19", "-Script", script});
    EXPECT_EQ(FilesBelow(late), FilesBelow(q2v));
    EXPECT_TRUE(fs::exists(late + "rtl/vlog/test/user/coreparameters_tgi.v"));
}

// The record's module name is the option less one trailing "_", whole; the
// file names keep the option as given.
TEST_F(GeneratorRunTest, UniqueNameReachesTheMemoryNamesWhole)
{
    const std::string script = CaseScript("folded.txt", 2);
    const std::string sixty(60, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"a__", "DESIGN:a__fold_coef_mem"}, {"a", "DESIGN:a_fold_coef_mem"},
        {"_", "DESIGN:Unknown Module_fold_coef_mem"}, {sixty + "_", "DESIGN:" + sixty + "_fold_coef_mem"}};
    int index = 0;
    for (const auto& [option, design] : cases) {
        SCOPED_TRACE(option);
        const std::string out = Run("u" + std::to_string(index++),
                                    {"-UniqueName", option, "-FamilyInteger", "19", "-HDL", "VHDL", "-Script", script});
        EXPECT_THAT(ReadWholeFile(out + "rtl/vhdl/core/fold/coef_mem.gen"), HasSubstr(design + "_z4_lsram\n"));
        EXPECT_TRUE(fs::exists(out + option + "TAPVANE.cxf"));
    }
}

// Every path below the directory (folders end in "/") with the files' bytes.
std::map<std::string, std::string> TreeBelow(const std::string& dir)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string path = fs::relative(entry.path(), dir).string();
        if (entry.is_directory())
            tree[path + "/"];
        else
            tree[path] = entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "(other)";
    }
    return tree;
}

// A module name with anything but letters, digits and "_" would take files
// out of the work directory or into names no tool accepts: the run writes
// nothing anywhere, says which character is at fault, and still ends with 0.
// Names of letters, digits and "_" write what they always wrote.
TEST_F(GeneratorRunTest, ModuleNameOfOtherCharactersWritesNothingAnywhere)
{
    const std::string script = CaseScript("folded.txt", 2);
    fs::create_directory(dir.Path() + "/out");
    const std::string tail = ": a module name takes letters, digits and \"_\" only; nothing was generated";
    const std::pair<std::string, std::string> bad[] = {
        {"../up_", "\".\""}, {"sub/x_", "\"/\""}, {"a\\b_", "\"\\\""},
        {"a b_", "\" \""},   {"a&b_", "\"&\""},   {"a\x01" "b_", "U+0001"},
    };
    int index = 0;
    for (const auto& [name, character] : bad) {
        SCOPED_TRACE(name);
        const auto before = TreeBelow(dir.Path());
        std::string said;
        const std::string out = RunInto(dir.Path() + "/out/bad" + std::to_string(index++) + "/",
                                        {"-UniqueName", name, "-FamilyInteger", "19", "-HDL", "VHDL", "-Script", script},
                                        &said);
        EXPECT_EQ(TreeBelow(dir.Path()), before);
        EXPECT_THAT(LinesWith(said, "UniqueName"),
                    testing::ElementsAre("Option UniqueName holds " + character + tail));
    }

    const std::string good[] = {"top_fir0_", "_", "a__", std::string(59, 'g') + "_"};
    for (const std::string& name : good) {
        SCOPED_TRACE(name);
        std::string said;
        const std::string out = RunInto(dir.Path() + "/out/good" + std::to_string(index++) + "/",
                                        {"-UniqueName", name, "-FamilyInteger", "19", "-HDL", "VHDL", "-Script", script},
                                        &said);
        EXPECT_THAT(LinesWith(said, "UniqueName"), testing::IsEmpty());
        auto written = FilesBelow(out);
        EXPECT_THAT(written[name + "TAPVANE.cxf"], HasSubstr("<name>" + name + "TAPVANE</name>"));
        written.erase(name + "TAPVANE.cxf");
        EXPECT_EQ(written, FilesBelow(GenerateHere(dir.Path() + "/ref/" + std::to_string(index) + "/", 2, 19,
                                                   true, name)));
    }
}

// A coefficient text that the coefficient page's own check refuses is
// generated as it stands, as it always was, and said once on standard error.
// A script line holds one line of text, which is enough to be faulty.
TEST_F(GeneratorRunTest, FaultyCoefficientTextIsSaidAndGeneratedAsItStands)
{
    const std::string requires16 = "\"Requires 1 set with 16 coefficients\"";
    const std::pair<std::string, std::string> cases[] = {
        // 10 bits, signed: 600 is out of range.
        {"600", "1 line marked, \"Line 0: coefficient must be less than 512\"; " + requires16},
        {"abc", "1 line marked, \"Line 0: Expected a base 10 number or 'coefficient_set_'\"; " + requires16},
        {kPlaceholderCoefficients, requires16 + ", \"You've provided 0 sets with 1 coefficients\""},
    };
    int index = 0;
    for (const auto& [text, findings] : cases) {
        SCOPED_TRACE(text);
        const std::string script = CaseScript("faulty.txt", 2, {"SET COEFFS = " + text});
        std::string said;
        const std::string out = RunInto(dir.Path() + "/out/faulty" + std::to_string(index) + "/",
                                        {"-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VHDL", "-Script", script},
                                        &said);
        EXPECT_THAT(LinesWith(said, "coefficient text"),
                    testing::ElementsAre("The coefficient text does not pass its check (" + findings +
                                         "); generated as it stands"));
        auto written = FilesBelow(out);
        EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
        EXPECT_EQ(written, FilesBelow(GenerateHere(dir.Path() + "/ref/faulty" + std::to_string(index) + "/", 2, 19,
                                                   true, "u_", text)));
        ++index;
    }
}

// A value that the filter page's check refuses is said on standard error,
// one line for each with the page's own message, as the window marks it, and
// generated as it stands, as it always was; the run ends with 0. A design
// that passes says only what its coefficient text gives.
TEST_F(GeneratorRunTest, RefusedValuesAreSaidOneLineEachAndGeneratedAsTheyStand)
{
    const std::string refuses = "The \"Configuration\" page refuses ";
    const std::string asItStands = "; generated as it stands";
    const std::string slowClock = "(\"Folded filter type requires clock freqeuncy at least double sample frequency\")";
    const struct {
        const char* what;
        int arch;
        Values values;
        std::vector<std::string> refused;
        int coefficients;  // asked for by the coefficient page
    } cases[] = {
        {"enumerated, 1000 taps of 40 bits", 1, {{"TAPS", 1000}, {"COEF_WIDTH", 40}},
         {"TAPS = 1000 (\"'Number of Taps' must be between 2 and 240\")",
          "COEF_WIDTH = 40 (\"'Width' must be between 2 and 18\")",
          "COEF_SYMM = 0 (\"Number of taps exceeds 72 in not-symmetric mode on This Device\")",
          "DIE_SIZE = 0 (\"Number of taps exceeds 144 on This Device\")"},
         1000},
        // The folded layout's own controls, which this run never draws.
        {"folded, clock too slow", 2, {{"CLOCK_RATE", 5000000}},
         {"SAMPLE_RATE = 3000000 " + slowClock, "CLOCK_RATE = 5000000 " + slowClock}, 16},
        {"folded, passing", 2, {}, {}, 16},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(index++);
        std::string said;
        const std::string out = RunInto(dir.Path() + "/out/refused" + n + "/",
                                        {"-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VHDL", "-Script",
                                         CaseScript("refused" + n + ".txt", c.arch, SetLines(c.values))},
                                        &said);
        std::vector<std::string> expected;
        for (const std::string& line : c.refused)
            expected.push_back(refuses + line + asItStands);
        expected.push_back("The coefficient text does not pass its check (\"Requires 1 set with " +
                           std::to_string(c.coefficients) +
                           " coefficients\", \"You've provided 0 sets with 1 coefficients\")" + asItStands);
        EXPECT_THAT(LinesWith(said, asItStands), testing::ElementsAreArray(expected));
        auto written = FilesBelow(out);
        EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
        EXPECT_EQ(written, FilesBelow(GenerateHere(dir.Path() + "/ref/refused" + n + "/", c.arch, 19, true, "u_",
                                                   kPlaceholderCoefficients, c.values)));
        if (c.arch == 1) {
            EXPECT_THAT(written["rtl/vhdl/test/user/coreparameters_tgi.vhd"],
                        HasSubstr("constant TAPS       : integer := 1000;"));
            EXPECT_THAT(written["rtl/vhdl/core/enum_Qlon4/u_coef.vhd"],
                        HasSubstr("coef_arr(    0) <= \"" + std::string(40, '0') + "\";"));
        }
    }
}

// The bundled example, run as the set-up script runs it, passes the filter
// page's check: standard error holds only its coefficient text's line.
TEST_F(GeneratorRunTest, BundledExampleSaysOnlyItsCoefficientText)
{
    std::string said;
    RunInto(dir.Path() + "/out/example/",
            {"-UniqueName", "example_fir_", "-FamilyInteger", "19", "-HDL", "VHDL", "-Script",
             std::string(TAPVANE_SOURCE) + "/examples/folded_fir.txt"},
            &said);
    EXPECT_THAT(LinesWith(said, "; generated as it stands"),
                testing::ElementsAre("The coefficient text does not pass its check (\"Requires 1 set with 32 "
                                     "coefficients\", \"You've provided 0 sets with 1 coefficients\"); generated "
                                     "as it stands"));
}

// Each output that cannot be written is named once on standard error, by its
// native path and the system's reason; the others are written as ever, and
// the run ends with 0.
void ExpectEachMissingOutputNamedOnce(const std::string& out, const std::vector<std::string>& outputs,
                                      const std::string& said, const std::string& reason, int missingAtLeast)
{
    int missing = 0;
    for (const std::string& output : outputs) {
        const std::string path = out + output;
        const auto lines = LinesWith(said, "\"" + path + "\"");
        std::error_code tooLong;
        if (fs::exists(path, tooLong)) {
            EXPECT_THAT(lines, testing::IsEmpty()) << path;
        } else {
            ++missing;
            EXPECT_THAT(lines, testing::ElementsAre("Could not write \"" + path + "\": " + reason));
        }
    }
    EXPECT_GE(missing, missingAtLeast);
    EXPECT_EQ(LinesWith(said, "Could not write").size(), static_cast<std::size_t>(missing)) << said;
}

// The outputs of a folded VHDL generation for family 19 named name: those
// generated here named "u_", the files that carry the name renamed.
std::vector<std::string> FoldedOutputs(const std::string& refDir, const std::string& name)
{
    std::vector<std::string> outputs = {name + "TAPVANE.cxf"};
    for (const auto& [path, text] : FilesBelow(GenerateHere(refDir, 2, 19, true, "u_"))) {
        const std::size_t file = path.rfind('/') + 1;
        outputs.push_back(path.compare(file, 2, "u_") == 0 ? path.substr(0, file) + name + path.substr(file + 2)
                                                             : path);
    }
    return outputs;
}

TEST_F(GeneratorRunTest, OutputsThatCannotBeWrittenAreNamedWithTheTrueReason)
{
    const std::string script = CaseScript("folded.txt", 2);
    const std::vector<std::string> args = {"-FamilyInteger", "19", "-HDL", "VHDL", "-Script", script};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), args.begin(), args.end());
        return more;
    };

    // Below a regular file no folder can be made: the file that stands in
    // the way is named once, and every output is missing because of it.
    std::ofstream(dir.Path() + "/plain") << "kept";
    std::string said;
    const std::string below = RunInto(dir.Path() + "/plain/work/", with({"-UniqueName", "u_"}), &said);
    const std::vector<std::string> outputs = FoldedOutputs(dir.Path() + "/ref/u/", "u_");
    ASSERT_GE(outputs.size(), 5u);  // the array, the package, two requests, the component
    const std::string folder = dir.Path() + "/plain";
    EXPECT_THAT(LinesWith(said, "Could not create"),
                testing::ElementsAre("Could not create the folder \"" + folder + "\": File exists"));
    ExpectEachMissingOutputNamedOnce(below, outputs, said, "the folder \"" + folder + "\" could not be created",
                                     static_cast<int>(outputs.size()));
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/plain"), "kept");

    // A name too long for the file system: the files that carry it are
    // missing, the others are written.
    const std::string longName = std::string(250, 'n') + "_";
    const std::string tooLong = RunInto(dir.Path() + "/long/", with({"-UniqueName", longName}), &said);
    ExpectEachMissingOutputNamedOnce(tooLong, FoldedOutputs(dir.Path() + "/ref/long/", longName), said,
                                     "File name too long", 2);
    EXPECT_TRUE(fs::exists(tooLong + "rtl/vhdl/test/user/coreparameters_tgi.vhd"));
}

// A small file system of its own, unmounted at the end.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& at, unsigned long flags = 0) : at_(at)
    {
        fs::create_directory(at_);
        mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", flags, "size=64k") == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Fills it to the last byte.
    void Fill() const
    {
        std::ofstream filler(at_ + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i)
            filler.flush();
    }

private:
    std::string at_;
    bool mounted_ = false;
};

TEST_F(GeneratorRunTest, OutputsOnAFullFileSystemAreNamedOnce)
{
    const SmallFileSystem full(dir.Path() + "/full");
    if (!full.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    full.Fill();
    std::string said;
    const std::string out = RunInto(dir.Path() + "/full/work/",
                                    {"-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VHDL", "-Script",
                                     CaseScript("folded.txt", 2)},
                                    &said);
    const std::vector<std::string> outputs = FoldedOutputs(dir.Path() + "/ref/", "u_");
    ExpectEachMissingOutputNamedOnce(out, outputs, said, "No space left on device", static_cast<int>(outputs.size()));
}

// A work directory that cannot be made inside a read-only folder: that folder
// level is named once with the system's reason, then every output it left
// unwritten. An ordinary user meets a folder without write rights; root, who
// is not stopped by rights, a file system mounted read-only.
TEST_F(GeneratorRunTest, UncreatableWorkDirectoryIsNamedWithItsReason)
{
    const std::string readOnly = dir.Path() + "/ro";
    std::unique_ptr<SmallFileSystem> mounted;
    std::string reason = "Permission denied";
    if (geteuid() != 0) {
        fs::create_directory(readOnly);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    } else {
        mounted = std::make_unique<SmallFileSystem>(readOnly, MS_RDONLY);
        if (!mounted->Mounted())
            GTEST_SKIP() << "no read-only file system can be mounted here";
        reason = "Read-only file system";
    }
    std::string said;
    const std::string out = RunInto(readOnly + "/work/",
                                    {"-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VHDL", "-Script",
                                     CaseScript("folded.txt", 2)},
                                    &said);
    EXPECT_THAT(LinesWith(said, "Could not create"),
                testing::ElementsAre("Could not create the folder \"" + readOnly + "/work\": " + reason));
    const std::vector<std::string> outputs = FoldedOutputs(dir.Path() + "/ref/", "u_");
    ExpectEachMissingOutputNamedOnce(out, outputs, said,
                                     "the folder \"" + readOnly + "/work\" could not be created",
                                     static_cast<int>(outputs.size()));
}

// "init.txt" beside the program runs before the option Script, and the
// device it names gives the die code; a missing script or "init.txt" is skipped.
TEST_F(GeneratorRunTest, InitScriptThenScriptOptionAndMissingScriptsSkipped)
{
    const std::string bin = dir.Path() + "/bin";
    fs::create_directory(bin);
    fs::create_symlink(fs::canonical(kGenerator), bin + "/TapvaneGenerator");
    const std::string lines = "DIE_SIZE QX40 = 28\nSET TAPS = 20\nSET CFG_ARCH = 2\nTO_GUI\n";
    std::ofstream(bin + "/init.txt") << lines;
    const std::string script = Script("late.txt", {"SET TAPS = 24", "TO_GUI"});
    const std::string out = dir.Path() + "/out/init/";
    RunResult r = RunProgram({bin + "/TapvaneGenerator", "-WorkDirectory", out, "-UniqueName", "u_", "-Die", "QX40",
                              "-Script", script},
                             "", std::chrono::seconds(30), false, dir.Path());
    EXPECT_EQ(r.exitCode, 0);
    const std::string parameters = ReadWholeFile(out + "rtl/vlog/test/user/coreparameters_tgi.v");
    EXPECT_THAT(parameters, HasSubstr("parameter DIE_SIZE    = 28;"));
    EXPECT_THAT(parameters, HasSubstr("parameter TAPS        = 24;"));

    // No "init.txt" beside the program (nothing said), and a Script that does
    // not exist or is a folder: said, and the run goes on.
    const std::pair<std::string, std::string> unread[] = {{dir.Path() + "/none.txt", "No such file or directory"},
                                                          {bin, "Is a directory"}};
    for (const auto& [path, reason] : unread) {
        SCOPED_TRACE(path);
        std::string said;
        const std::string missing = RunInto(dir.Path() + "/out/missing/", {"-UniqueName", "u_", "-Script", path}, &said);
        EXPECT_THAT(LinesWith(said, "script"),
                    testing::ElementsAre("Could not read the script \"" + path + "\": " + reason + "; it was not run"));
        EXPECT_TRUE(fs::exists(missing + "u_TAPVANE.cxf"));
    }

    // An "init.txt" that is there and cannot be read is said too.
    fs::remove(bin + "/init.txt");
    fs::create_directory(bin + "/init.txt");
    testing::internal::CaptureStderr();
    r = RunProgram({bin + "/TapvaneGenerator", "-WorkDirectory", out, "-UniqueName", "u_"}, "",
                   std::chrono::seconds(30), false, dir.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(LinesWith(said, "script"),
                testing::ElementsAre("Could not read the script \"" + bin + "/init.txt\": Is a directory; it was not run"));
}

// A program that is both generator and validator generates, then validates.
TEST_F(GeneratorRunTest, GeneratorAndValidatorTogether)
{
    const std::string out = dir.Path() + "/out/both/";
    const RunResult r = RunProgram({std::string(TAPVANE_PROGRAM_DIR) + "/TapvaneValidator", "-GeneratorPhase",
                                    "Generator", "-WorkDirectory", out, "-UniqueName", "u_"},
                                   "", std::chrono::seconds(30), false, dir.Path());
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.windowsMapped, 0);
    EXPECT_TRUE(fs::exists(out + "u_TAPVANE.cxf"));
}

const char kSuite[] = R"({"designID": "D", "instanceName": "I", "instanceID": "ci-1",
  "componentID": "co-1", "instanceVLNV": ["Varrow", "lib", "Fir", "3.1"],
  "componentVLNV": ["Varrow", "lib", "Fir", "3.1"],
  "parameters": [["m0", "CFG_ARCH", "2"], ["m1", "FPGA_FAMILY", "12"], ["m2", "COEF_WIDTH", "10"],
                 ["m3", "ELSEWHERE", "x"]]})";

// The operation of each request, with the arguments of the ones that say
// where a file goes.
std::vector<std::string> Operations(const std::vector<std::string>& calls)
{
    std::vector<std::string> ops;
    for (const std::string& call : calls) {
        const std::string op = call.substr(0, call.find('\t'));
        ops.push_back(op == "vzrTGIExtaddFile" || op == "setValue" ? call : op);
    }
    return ops;
}

// A hosted generator run: the suite's parameters fetched at start, then the
// road (send, read back, one request per memory, the component registered),
// the parameters sent once more, and leave taken.
TEST_F(GeneratorRunTest, HostedRunTalksToTheSuiteInTheRoadsOrder)
{
    PythonPeer peer(kSuite);
    ASSERT_TRUE(peer.Running());
    const std::string out = Run("hosted", {"-url", peer.Endpoint("suite"), "-DesignName", "D", "-InstanceName", "I",
                                           "-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VERILOG"});
    const std::vector<std::string> ops = Operations(peer.Calls());
    const std::vector<std::string> lookup = {"getComponentInstanceID", "getComponentInstanceComponentID",
                                             "getComponentModelParameterIDs"};
    std::vector<std::string> fetch = lookup;
    for (int i = 0; i < 4; ++i)
        fetch.insert(fetch.end(), {"getValueAttribute", "getValue"});
    // The page's CFG_ARCH came from the suite; FPGA_FAMILY is the option's.
    std::vector<std::string> send = lookup;
    const char* const sent[] = {"setValue\tm0\t2", "setValue\tm1\t19", "setValue\tm2\t10", nullptr};
    for (const char* set : sent) {
        send.push_back("getValueAttribute");
        if (set)
            send.push_back(set);
    }
    std::vector<std::string> expected = {"init", "getComponentInstanceID", "getComponentInstanceVLNV"};
    for (const auto* part : {&fetch, &send, &fetch})
        expected.insert(expected.end(), part->begin(), part->end());
    expected.insert(expected.end(), {"vzrTGIExtinvokeGenerator", "vzrTGIExtinvokeGenerator",
                                     "getComponentInstanceID", "getComponentInstanceComponentID",
                                     "getComponentVLNV",
                                     "vzrTGIExtaddFile\tCXF\t" + out + "u_TAPVANE.cxf\t"});
    expected.insert(expected.end(), send.begin(), send.end());
    expected.push_back("end");
    EXPECT_EQ(ops, expected);

    // The suite lists no TAPS: the record's is 0. Without COEFFS the
    // coefficient editor's text is generated, not a placeholder.
    EXPECT_THAT(ReadWholeFile(out + "rtl/vlog/test/user/coreparameters_tgi.v"),
                testing::ContainsRegex("parameter TAPS *= 0;"));
    const std::string array = ReadWholeFile(out + "rtl/vlog/core/fold/u_coef.v");
    EXPECT_FALSE(array.empty());
    EXPECT_THAT(array, Not(HasSubstr("Unknown")));
}

// A hosted run generates the coefficient text the suite holds; when the
// coefficient page's check refuses it, the run says so as any other does.
TEST_F(GeneratorRunTest, HostedRunSaysAFaultyCoefficientTextOfTheSuite)
{
    PythonPeer peer(R"({"designID": "D", "instanceName": "I", "instanceID": "ci-1",
      "componentID": "co-1", "instanceVLNV": ["Varrow", "lib", "Fir", "3.1"],
      "componentVLNV": ["Varrow", "lib", "Fir", "3.1"],
      "parameters": [["m0", "CFG_ARCH", "1"], ["m1", "TAPS", "4"], ["m2", "COEF_WIDTH", "14"],
                     ["m3", "RADIX", "10"], ["m4", "COEFFS", "coefficient_set_1\n1\n8192\n3\n4\n"]]})");
    ASSERT_TRUE(peer.Running());
    std::string said;
    const std::string out = RunInto(dir.Path() + "/out/hosted/",
                                    {"-url", peer.Endpoint("suite"), "-DesignName", "D", "-InstanceName", "I",
                                     "-UniqueName", "u_", "-FamilyInteger", "19", "-HDL", "VHDL"},
                                    &said);
    EXPECT_THAT(LinesWith(said, "coefficient text"),
                testing::ElementsAre("The coefficient text does not pass its check (1 line marked, \"Line 2: "
                                     "coefficient must be less than 8192\"; \"Requires 1 set with 4 coefficients\"); "
                                     "generated as it stands"));
    // Written as it always was: 8192 in the bits of -8192, under its own comment.
    EXPECT_THAT(ReadWholeFile(out + "rtl/vhdl/core/enum_Qlon4/u_coef.vhd"),
                HasSubstr("<= \"10000000000000\";    -- 8192"));
}

// A suite that answers with faults, and one that is not there: the run
// still writes what the record it got gives and ends by itself with 0.
TEST_F(GeneratorRunTest, HostedRunEndsByItselfWhenTheSuiteFailsOrIsAbsent)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.Running());
    // Port 9 (discard) has no listener on a test machine.
    const std::string endpoints[] = {peer.Endpoint("fault"), "http://127.0.0.1:9/"};
    int index = 0;
    for (const std::string& url : endpoints) {
        SCOPED_TRACE(url);
        const std::string out = Run("down" + std::to_string(index++), {"-url", url, "-UniqueName", "u_"});
        EXPECT_TRUE(fs::exists(out + "u_TAPVANE.cxf"));
    }
}

}  // namespace

#endif
