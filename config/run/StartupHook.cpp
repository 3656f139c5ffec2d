// The start-up module's commands and the start-up run.
#include "config/run/StartupHook.h"

#include "base/OptionStore.h"
#include "config/filter/FilterValidation.h"
#include "config/run/FilterPageHook.h"
#include "config/run/GenerationDriver.h"
#include "config/run/ParameterExchange.h"
#include "config/run/ScriptInterpreter.h"
#include "framework/BasePage.h"
#include "framework/MainWindow.h"
#include "framework/PageRegistry.h"
#include "framework/WxText.h"

#include <wx/app.h>

#include <string>

namespace {

struct TestCommand {
    const char* label;
    CommandCallback callback;
};

const TestCommand TestCommands[] = {
    {"Do: List Params", ListParams},
    {"Do: Generate Vhdl", GenerateVhdlByHand},
    {"Do: Generte Verilog", GenerateVerilogByHand},
    {"Do: Execute Script 1", ExecuteScript1},
    {"Do: Execute Script 2", ExecuteScript2},
    {"Do: Script from File", ScriptFromFile},
};

void AddTestCommands(MainWindow* frame)
{
    for (const TestCommand& command : TestCommands)
        frame->AddCommand(wxString::FromUTF8(command.label), command.callback);
}

// The pages written from their variables and the filter page checked, twice:
// the first check usually lays the page out for its filter type.
void RebuildAndValidate()
{
    {
        const ControlEventsOff eventsOff;
        RebuildAllPages();
        ValidateFilterPage();
        RebuildAllPages();
        ValidateFilterPage();
    }
    // From here on the user's changes are read back, whatever the state before.
    ControlEventsEnabled = true;
}

void StartUp(MainWindow* frame)
{
    LoadPageDefaults();
    if (HasTgiUrl()) {
        SetConfiguringTitle(frame);
        FetchParameters();
    }
    ExecuteScript2();
    // Optional: only one that is there and cannot be read is said.
    RunScriptFileSaying(Options().GetValue("ExePath") + "init.txt", false);
    ApplyDieOption();
    ApplyFamilyOption();
    RebuildAndValidate();
    RunScriptOption();

    // Unattended runs end here, with the window: the main loop then finds no
    // window left and the program exits with 0, whatever the suite answered.
    bool ending = false;
    if (IsGeneratorMode()) {
        GenerateAll();
        if (HasTgiUrl())
            SendParameters();
        ending = true;
    }
    if (IsValidatorMode()) {
        RunValidator();
        ending = true;
    }
    if (ending) {
        frame->Destroy();
        wxWakeUpIdle();
    }
}

// The instance's name in a unique name: after its first "_", before its last.
std::string ConfiguredInstanceName(const std::string& uniqueName)
{
    const std::size_t first = uniqueName.find('_');
    if (first == std::string::npos)
        return std::string();
    const std::string rest = uniqueName.substr(first + 1);
    const std::size_t last = rest.rfind('_');
    if (last == std::string::npos || last == 0)
        return std::string();
    return rest.substr(0, last);
}

}  // namespace

void SetConfiguringTitle(MainWindow* frame)
{
    const OptionStore& options = Options();
    const std::string name = ConfiguredInstanceName(options.GetValue("UniqueName"));
    if (name.empty() || !frame)
        return;
    frame->SetTitle(ToWxString("Configuring " + name + " (" + options.GetValue("VLNV_N") + " " +
                               options.GetValue("VLNV_Ver") + ")"));
}

void StartupHook(MainWindow* frame, int phase)
{
    if (phase == PhaseTestMenu)
        AddTestCommands(frame);
    else if (phase == PhaseStartUp)
        StartUp(frame);
}
