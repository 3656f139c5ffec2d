// The start-up module's Test commands, the seams it fills, the title of a
// hosted window, and an interactive start of the whole program's hooks.
#include "support/TgiLinkFixture.h"

#include "app/TheFrame.h"
#include "base/FilterCodes.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvanePage.h"
#include "config/run/FilterPageHook.h"
#include "config/run/GenerationDriver.h"
#include "config/run/ParameterExchange.h"
#include "config/run/ScriptInterpreter.h"
#include "config/run/StartupHook.h"
#include "framework/MainWindow.h"
#include "support/TempDirectory.h"
#include "widgets/ExtNotebook.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

using namespace FilterPageIds;

namespace {

// Records the commands a hook adds.
class CommandRecorder : public MainWindow {
public:
    bool AddCommand(const wxString& label, CommandCallback callback) override
    {
        commands.push_back({label.utf8_string(), callback});
        return true;
    }
    void RemoveNotebookPage(int) override {}
    void RemoveMenuBar() override {}
    std::vector<std::pair<std::string, CommandCallback>> commands;
};

TEST(StartupHookTest, TestMenuCommandsAndTheRoadsSeams)
{
    auto* frame = new CommandRecorder;
    frame->Create(nullptr, wxID_ANY, "Tapvane");
    StartupHook(frame, PhaseTestMenu);
    const std::pair<std::string, CommandCallback> expected[] = {
        {"Do: List Params", ListParams},         {"Do: Generate Vhdl", GenerateVhdlByHand},
        {"Do: Generte Verilog", GenerateVerilogByHand}, {"Do: Execute Script 1", ExecuteScript1},
        {"Do: Execute Script 2", ExecuteScript2}, {"Do: Script from File", ScriptFromFile}};
    EXPECT_THAT(frame->commands, testing::ElementsAreArray(expected));
    EXPECT_EQ(ScriptGenerateVhdl, GenerateVhdl);
    EXPECT_EQ(ScriptGenerateVerilog, GenerateVerilog);
    EXPECT_EQ(OnOkAccepted, SendParameters);
    for (int phase : {PhaseFileMenu, PhaseHelpMenu, PhaseCreatePages, PhaseFileNames, PhaseModeSetup})
        StartupHook(frame, phase);
    EXPECT_EQ(frame->commands.size(), 6u);
    frame->Destroy();
    wxYield();
}

TEST_F(TgiLinkTest, ConfiguringTitleNamesTheInstanceBetweenItsFirstAndLastUnderscore)
{
    const std::pair<std::string, std::string> cases[] = {
        {"top_fir0_", "Configuring fir0 (Fir 3.1)"}, {"a_b_c_d", "Configuring b_c (Fir 3.1)"},
        {"fir_", "Tapvane"}, {"a_b", "Tapvane"}, {"a__", "Tapvane"}, {"plain", "Tapvane"}};
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name);
        UseArguments({"/opt/tapvane/Tapvane", "-UniqueName", name});
        Options().SetValue("VLNV_N", "Fir");
        Options().SetValue("VLNV_Ver", "3.1");
        auto* frame = new CommandRecorder;
        frame->Create(nullptr, wxID_ANY, "Tapvane");
        SetConfiguringTitle(frame);
        EXPECT_EQ(frame->GetTitle().utf8_string(), title);
        frame->Destroy();
    }
    wxYield();
}

// A stand-alone interactive start keeps its title and shows the filter page
// drawn for the default filter type, the enumerated one. "init.txt" beside
// the program gives the device named by option Die a new die size after the
// built-in table did: that die code becomes the page's DIE_SIZE too.
TEST_F(TgiLinkTest, InteractiveStartDrawsTheEnumeratedLayoutWithInitsDieSize)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    std::ofstream(dir.Path() + "/init.txt") << "DIE_SIZE QLC5M = 28\n";
    std::string program = dir.Path() + "/Tapvane";
    std::replace(program.begin(), program.end(), '/', '\\');  // the internal form
    UseArguments({program, "-Die", "QLC5M"});
    TheFrame::OverrideHooks(nullptr, 0);
    auto* frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
    frame->ShowAndStart();

    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Tapvane");
    ASSERT_NE(TheFilterPage, nullptr);
    EXPECT_EQ(frame->Notebook->GetSelection(), 0);
    EXPECT_EQ(frame->Notebook->GetCurrentPage(), TheFilterPage);
    EXPECT_EQ(TheFilterPage->CFG_ARCH, FilterEnumerated);
    EXPECT_EQ(TheFilterPage->LayoutVariant, FilterEnumerated);
    // The enumerated layout's own control is drawn, the folded one's is not.
    wxWindow* enumeratedOnly = TheFilterPage->FindWindow(ID_COEF_SYMM);
    EXPECT_TRUE(enumeratedOnly && enumeratedOnly->IsShownOnScreen());
    EXPECT_EQ(TheFilterPage->FindWindow(ID_SAMPLE_RATE), nullptr);

    EXPECT_EQ(DieCode, 28);
    EXPECT_EQ(TheFilterPage->DIE_SIZE, 28);
    delete frame;
}

}  // namespace
