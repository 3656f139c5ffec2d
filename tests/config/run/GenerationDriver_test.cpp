// The generation driver without a window: memory requests to the suite's core
// generator, the component that lists a generation's files and its
// registration, each against a suite that records every call.
#include "support/TgiLinkFixture.h"

#include "config/run/GenerationDriver.h"
#include "config/run/Generator.h"
#include "framework/ExtMessageBox.h"
#include "hdlgen/OutputFileTable.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDirectory.h"
#include "tgi/Vlnv.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Records the two vendor operations the driver uses.
class RecordingSuite : public FakeSuite {
public:
    // Each entry is one vendor call rendered as text, in call order, so the tests' ElementsAre
    // checks both the count and the order of the calls.
    std::vector<std::string> vendor;

    // Builds "invoke(" plus the VLNV id, then ",name=value" for each parameter in list order, then
    // ")", and returns a default result. An example is
    // "invoke(Varrow:Blockwright:vzrgeno:1.0:,GENFILE=...,DESDIR=...)".
    InvokeResult vzrTGIExtinvokeGenerator(const Vlnv& vlnv, const TgiParamList& params) override
    {
        std::ostringstream call;
        call << "invoke(";
        WriteVlnvId(call, vlnv);
        for (const auto& [name, value] : params)
            call << "," << name << "=" << value;
        vendor.push_back(call.str() + ")");
        return {};
    }
    int vzrTGIExtaddFile(const std::string& name, const std::string& path, const std::string& set) override
    {
        // An empty file set leaves the record ending in ",)", which is how the component
        // registration appears in the tests.
        vendor.push_back("addFile(" + name + "," + path + "," + set + ")");
        return 0;
    }
};

class GenerationDriverTest : public TgiLinkTest {
protected:
    // The base fixture is set up before the table is reset and the suite is installed, and a
    // missing temporary folder stops the test before anything is written.
    void SetUp() override
    {
        TgiLinkTest::SetUp();
        ASSERT_FALSE(dir.Path().empty());
        // The trailing "/" lets the expected strings append a relative path directly, so the
        // request paths read work + "top.gen".
        work = dir.Path() + "/";
        TheOutputFileTable.Reset();
        suite = new RecordingSuite;
        TheTgiClient = suite;
    }
    void TearDown() override
    {
        // The output table is global, so it is reset again here to keep this test's entries out of
        // the next test.
        TheOutputFileTable.Reset();
        TgiLinkTest::TearDown();
    }

    void UseHdl(const std::string& hdl)
    {
        // With UniqueName "m_", the component file is m_TAPVANE.cxf, which is the file Component()
        // reads.
        UseArguments({"/opt/tapvane/Tapvane", "-WorkDirectory", work, "-UniqueName", "m_", "-HDL", hdl});
    }
    void Entry(const std::string& path, int kind = OutputHdlSource, int flag = 0)
    {
        // Fills the slot at count and then raises count, so the entries keep the order of the
        // calls; the paths use backslashes as the table holds them.
        OutputFileEntry& entry = TheOutputFileTable.entries[TheOutputFileTable.count++];
        entry = OutputFileEntry{path, "", kind, flag};
    }
    std::string Component() { return ReadWholeFile(work + "m_TAPVANE.cxf"); }

    TempDirectory dir;
    std::string work;
    RecordingSuite* suite = nullptr;
};

// Only entries ending in lowercase ".gen" are requested, and DESDIR is the work directory plus the
// entry's folder part; "top.gen" and "\lead.gen" have an empty folder part and get work alone.
// "upper.GEN" and the .vhd file are not requested.
TEST_F(GenerationDriverTest, EveryMemoryRequestGoesToTheCoreGeneratorWithItsFolder)
{
    UseHdl("VHDL");
    Entry("rtl\\vhdl\\core\\fold\\m_coef.gen");
    Entry("rtl\\vhdl\\core\\fold\\m_array.vhd");
    Entry("top.gen");
    Entry("\\lead.gen");
    Entry("rtl\\vhdl\\core\\upper.GEN");
    TheGenerator.RunSubGenerators();
    const std::string v = "invoke(Varrow:Blockwright:vzrgeno:1.0:,";
    EXPECT_THAT(suite->vendor,
                ElementsAre(v + "GENFILE=" + work + "rtl\\vhdl\\core\\fold\\m_coef.gen,DESDIR=" + work +
                                "rtl\\vhdl\\core\\fold)",
                            v + "GENFILE=" + work + "top.gen,DESDIR=" + work + ")",
                            v + "GENFILE=" + work + "\\lead.gen,DESDIR=" + work + ")"));
    // The request's folder is created on disk, with the backslashes turned into separators.
    EXPECT_TRUE(std::filesystem::is_directory(work + "rtl/vhdl/core/fold"));
}

TEST_F(GenerationDriverTest, VhdlComponentListsSourcesThenStimulusAndRegistersItself)
{
    UseHdl("VHDL");
    Entry("rtl\\vhdl\\core\\m_coef_mem.vhd");
    Entry("rtl\\vhdl\\core\\m_coef.gen");
    Entry("rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd");
    Entry("rtl\\vhdl\\core\\m_array.vhd");
    Entry("rtl\\vhdl\\core\\m_coef.txt", OutputCoefficientInput);
    EXPECT_TRUE(TheGenerator.BuildComponent());

    const int kinds[] = {OutputHdlSource, OutputCoreGenRequest, OutputStimulus, OutputHdlSource,
                         OutputCoefficientInput};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TheOutputFileTable.entries[i].kind, kinds[i]) << i;

    const std::string cxf = Component();
    ASSERT_FALSE(cxf.empty());
    const std::string inOrder[] = {"m_TAPVANE", "HDL", "HDL_FILESET", "Simulation", "STIMULUS_FILESET",
                                   "HDL_FILESET", "m_coef_mem.vhd", "m_array.vhd", "STIMULUS_FILESET",
                                   "coreparameters_tgi.vhd"};
    // Each search starts just after the previous match, so the names must appear in this order; a
    // missing or out-of-order name fails at that name.
    std::size_t at = 0;
    for (const std::string& text : inOrder) {
        at = cxf.find(text, at);
        ASSERT_NE(at, std::string::npos) << text;
        at += text.size();
    }
    EXPECT_THAT(cxf, HasSubstr("VHDLSource"));
    EXPECT_THAT(cxf, HasSubstr("TAPVANE_LIB"));
    // Memory requests and coefficient inputs are left out of the component, and a VHDL run marks
    // no file as an include file and has no other file set.
    EXPECT_THAT(cxf, Not(HasSubstr(".gen")));
    EXPECT_THAT(cxf, Not(HasSubstr("m_coef.txt")));
    EXPECT_THAT(cxf, Not(HasSubstr("isIncludeFile")));
    EXPECT_THAT(cxf, Not(HasSubstr("OTHER_FILESET")));
    // The component registers itself exactly once, through a single addFile with an empty set,
    // after one getComponentVLNV call.
    EXPECT_THAT(suite->vendor, ElementsAre("addFile(CXF," + work + "m_TAPVANE.cxf,)"));
    EXPECT_EQ(suite->CallsOf("getComponentVLNV").size(), 1u);
}

TEST_F(GenerationDriverTest, VerilogStimulusIsAnIncludeFileAndFlaggedFilesHaveNoLibrary)
{
    UseHdl("VERILOG");
    Entry("rtl\\vlog\\core\\m_array.v", OutputHdlSource, 1);
    Entry("rtl\\vlog\\test\\user\\coreparameters_tgi.v");
    // This file sits under the vhdl tree in a Verilog run, and it keeps its HDL-source kind.
    Entry("rtl\\vhdl\\test\\user\\stays_hdl.v");
    TheGenerator.BuildComponent();
    EXPECT_EQ(TheOutputFileTable.entries[1].kind, OutputStimulus);
    EXPECT_EQ(TheOutputFileTable.entries[2].kind, OutputHdlSource);
    const std::string cxf = Component();
    EXPECT_THAT(cxf, HasSubstr("verilogSource"));
    EXPECT_THAT(cxf, Not(HasSubstr("VHDLSource")));
    const std::size_t stimulus = cxf.find("coreparameters_tgi.v");
    ASSERT_NE(stimulus, std::string::npos);
    EXPECT_NE(cxf.find("isIncludeFile", stimulus), std::string::npos);
    // The first isIncludeFile is the one after the stimulus file, so no earlier file carries the
    // mark.
    EXPECT_EQ(cxf.find("isIncludeFile"), cxf.find("isIncludeFile", stimulus));
    // The flagged file's block ends before any logical name appears.
    const std::size_t flagged = cxf.find("m_array.v");
    ASSERT_NE(flagged, std::string::npos);
    // From the flagged file onward, the first TAPVANE_LIB comes after stays_hdl.v, so the flagged
    // file's block carries no library.
    EXPECT_GT(cxf.find("TAPVANE_LIB", flagged), cxf.find("stays_hdl.v"));
}

TEST_F(GenerationDriverTest, WithoutAClientNothingIsRequestedAndTheComponentIsStillWritten)
{
    UseHdl("VHDL");
    // With the client released, RunSubGenerators must pass over the .gen entry without a suite,
    // and BuildComponent must still return true.
    ReleaseTgiClient();
    Entry("rtl\\vhdl\\core\\m_coef.gen");
    Entry("rtl\\vhdl\\core\\m_array.vhd");
    TheGenerator.RunSubGenerators();
    EXPECT_TRUE(TheGenerator.BuildComponent());
    EXPECT_THAT(Component(), HasSubstr("m_array.vhd"));
}

TEST_F(GenerationDriverTest, AnEmptyTableGivesAComponentWithoutViews)
{
    UseHdl("VHDL");
    TheGenerator.RunSubGenerators();
    TheGenerator.BuildComponent();
    const std::string cxf = Component();
    ASSERT_FALSE(cxf.empty());
    // An empty table has no file sets, yet the component is still written and registered.
    EXPECT_THAT(cxf, Not(HasSubstr("HDL_FILESET")));
    EXPECT_THAT(suite->vendor, ElementsAre("addFile(CXF," + work + "m_TAPVANE.cxf,)"));
}

// A module name with anything but letters, digits and "_" could take files
// out of the work directory: the generation asks and writes nothing, and the
// person learns which character is at fault, on standard error and in the
// warning box; a generator run has no box. A fitting name generates.
TEST_F(GenerationDriverTest, ForeignCharacterInTheModuleNameStopsTheGeneration)
{
    const std::string tail = ": a module name takes letters, digits and \"_\" only; nothing was generated";
    const struct {
        std::string name, character;
    } cases[] = {
        {"../up_", "\".\""},  {"sub/x_", "\"/\""},     {"a\\b_", "\"\\\""},
        {"a b_", "\" \""},    {"a&b_", "\"&\""},       {"a\x01_", "U+0001"},
        {"a\x7F_", "U+007F"}, {"caf\xC3\xA9_", "U+00E9"}, {"a\xFF_", "byte 0xFF"},
        {"a\xC3", "byte 0xC3"},
    };
    // A program path containing "Generator" counts as a generator run, which writes to standard
    // error but shows no box.
    for (const char* program : {"/opt/tapvane/Tapvane", "/opt/tapvane/TapvaneGenerator"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.name);
            UseArguments({program, "-WorkDirectory", work, "-UniqueName", c.name});
            // The recorder collects the boxes shown while it is in scope, so each case starts with
            // none.
            const MessageBoxRecorder shown;
            testing::internal::CaptureStderr();
            GenerateVhdl();
            const std::string said = testing::internal::GetCapturedStderr();
            const std::string text = "Option UniqueName holds " + c.character + tail;
            EXPECT_EQ(said, text + "\n");
            if (std::string(program).find("Generator") == std::string::npos)
                EXPECT_THAT(shown.Lines(), ElementsAre("Generation|" + text + "|" +
                                                       std::to_string(MessageBoxOk | MessageBoxWarning)));
            else
                EXPECT_TRUE(shown.boxes.empty());
            // A refused name stops the run before any suite call, any vendor call or any file, so
            // the work directory stays empty.
            EXPECT_TRUE(suite->calls.empty());
            EXPECT_TRUE(suite->vendor.empty());
            EXPECT_TRUE(std::filesystem::is_empty(work));
        }
    }

    // The same fixture with a fitting name shows that the refusal depends only on the name.
    UseArguments({"/opt/tapvane/Tapvane", "-WorkDirectory", work, "-UniqueName", "m_"});
    testing::internal::CaptureStderr();
    GenerateVhdl();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(suite->calls.empty());
    EXPECT_THAT(suite->vendor, testing::Contains("addFile(CXF," + work + "m_TAPVANE.cxf,)"));
    EXPECT_TRUE(std::filesystem::exists(work + "m_TAPVANE.cxf"));
}

// Outputs that cannot be written: each is said on standard error as it
// happens; an attended run then lists them all in one warning box, a
// generator run shows none. The generation says false.
TEST_F(GenerationDriverTest, UnwrittenOutputsAreListedInOneBoxWhenSomeoneIsThere)
{
    // A regular file named "plain" stands where the work directory's parent folder must be, so
    // creating the folder fails with "File exists" and every output below it is unwritten.
    std::ofstream(dir.Path() + "/plain") << "kept";
    const std::string below = dir.Path() + "/plain/";
    const std::vector<std::string> said = {
        "Could not create the folder \"" + dir.Path() + "/plain\": File exists",
        "Could not write \"" + below + "m_TAPVANE.cxf\": the folder \"" + dir.Path() +
            "/plain\" could not be created",
    };
    for (const char* program : {"/opt/tapvane/Tapvane", "/opt/tapvane/TapvaneGenerator"}) {
        SCOPED_TRACE(program);
        UseArguments({program, "-WorkDirectory", below, "-UniqueName", "m_"});
        const MessageBoxRecorder shown;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(GenerateAll());
        // The folder failure is said first, then each unwritten output, each on its own line.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said[0] + "\n" + said[1] + "\n");
        if (std::string(program).find("Generator") == std::string::npos)
            EXPECT_THAT(shown.Lines(), ElementsAre("Generation|" + said[0] + "\n" + said[1] + "|" +
                                                   std::to_string(MessageBoxOk | MessageBoxWarning)));
        else
            EXPECT_TRUE(shown.boxes.empty());
    }

    // Every output written: nothing said, nothing shown, true.
    UseArguments({"/opt/tapvane/Tapvane", "-WorkDirectory", work, "-UniqueName", "m_"});
    SetMessageBoxHandler([](const wxString&, const wxString&, int) {
        ADD_FAILURE() << "a box for a generation that wrote everything";
        return wxID_OK;
    });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(GenerateAll());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    SetMessageBoxHandler({});
}

}  // namespace
