// The start-up module's Test commands, the seams it fills, and the title of
// a hosted window.
#include "TgiLinkFixture.h"

#include "config/FilterPageHook.h"
#include "config/GenerationDriver.h"
#include "config/ParameterExchange.h"
#include "config/ScriptInterpreter.h"
#include "config/StartupHook.h"
#include "framework/MainWindow.h"

#include <gmock/gmock.h>

namespace {

// Records the commands a hook adds.
class CommandRecorder : public MainWindow {
public:
    // Keeps each label with its callback in the order the hook adds them, and returns true.
    bool AddCommand(const wxString& label, CommandCallback callback) override
    {
        commands.push_back({label.utf8_string(), callback});
        return true;
    }
    void RemoveNotebookPage(int) override {}
    void RemoveMenuBar() override {}
    std::vector<std::pair<std::string, CommandCallback>> commands;
};

// The hook's start-up phases are run against the recorder, which stands in for the real frame.
TEST(StartupHookTest, TestMenuCommandsAndTheRoadsSeams)
{
    auto* frame = new CommandRecorder;
    frame->Create(nullptr, wxID_ANY, "Tapvane");
    StartupHook(frame, PhaseTestMenu);
    const std::pair<std::string, CommandCallback> expected[] = {
        {"Do: List Params", ListParams},         {"Do: Generate Vhdl", GenerateVhdl},
        {"Do: Generte Verilog", GenerateVerilog}, {"Do: Execute Script 1", ExecuteScript1},
        {"Do: Execute Script 2", ExecuteScript2}, {"Do: Script from File", ScriptFromFile}};
    // The six labels and callbacks are compared exactly and in order.
    EXPECT_THAT(frame->commands, testing::ElementsAreArray(expected));
    // Besides adding commands, the test-menu phase fills the script and OK-accepted seams with the
    // same functions as the menu commands.
    EXPECT_EQ(ScriptGenerateVhdl, GenerateVhdl);
    EXPECT_EQ(ScriptGenerateVerilog, GenerateVerilog);
    EXPECT_EQ(OnOkAccepted, SendParameters);
    // The other phases add nothing: the count stays six.
    for (int phase : {PhaseFileMenu, PhaseHelpMenu, PhaseCreatePages, PhaseFileNames, PhaseModeSetup})
        StartupHook(frame, phase);
    EXPECT_EQ(frame->commands.size(), 6u);
    frame->Destroy();
    // Destroy only schedules the deletion; the yield lets it run before the test ends.
    wxYield();
}

TEST_F(TgiLinkTest, ConfiguringTitleNamesTheInstanceBetweenItsFirstAndLastUnderscore)
{
    // The instance name is the text between the first and last underscore of the unique name, so
    // "a_b_c_d" gives "b_c". When there is only one underscore, no underscore, or nothing between
    // the two, the title stays "Tapvane".
    const std::pair<std::string, std::string> cases[] = {
        {"top_fir0_", "Configuring fir0 (Fir 3.1)"}, {"a_b_c_d", "Configuring b_c (Fir 3.1)"},
        {"fir_", "Tapvane"}, {"a_b", "Tapvane"}, {"a__", "Tapvane"}, {"plain", "Tapvane"}};
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name);
        // Both the arguments and the name and version options are set before the title is built
        // from them.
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

}  // namespace
