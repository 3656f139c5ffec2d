/*
 * Puts each process-wide object back to its start state by running a fixed table of reset
 * functions in table order, each entry naming the object it restores.
 */
#include "support/ProcessState.h"

#include "base/OptionStore.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/coefficients/FirMarkUp.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvaneExtPage.h"
#include "config/filter/TapvanePage.h"
#include "config/link/TgiLink.h"
#include "config/link/TgiTestTable.h"
#include "config/run/FilterPageHook.h"
#include "config/run/GenerationDriver.h"
#include "config/run/ParameterExchange.h"
#include "config/run/ScriptInterpreter.h"
#include "framework/BasePage.h"
#include "framework/ExtMessageBox.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/ValidationMark.h"
#include "hdlgen/CoefficientReader.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"

namespace {

// A plain function pointer, so each entry's lambda must capture nothing.
struct Reset {
    const char* object;
    void (*reset)();
};

// Order matters where objects depend on each other, and the message box handler is restored last,
// after every other reset.
const Reset Resets[] = {
    // The link owns the client; it lets go of it first.
    {"TGI link and client", ResetTgiLink},
    {"TGI test table", ResetTgiTestTable},
    {"option store created hook", [] { SetOptionStoreCreatedHook(nullptr); }},
    {"options", ResetOptions},
    {"parameter record", SetCoreDefaults},
    {"output file table",
     [] {
         TheOutputFileTable = OutputFileTable();
         ResetCoefficientReader();
     }},
    {"page registry", ClearPageRegistry},
    // The pages themselves belong to their windows: forgotten, not deleted.
    {"filter page",
     [] {
         TheFilterPage = nullptr;
         FilterPageFirstAutoId = -1;
     }},
    {"script store and generation commands",
     [] {
         ScriptShuttle = ShuttleStrings();
         // The script generation hooks go back to the real generators, undoing any substitute a
         // test put in.
         ScriptGenerateVhdl = GenerateVhdl;
         ScriptGenerateVerilog = GenerateVerilog;
     }},
    {"die and family codes", [] { DieCode = FamilyCode = 0; }},
    {"accepted OK action", [] { OnOkAccepted = SendParameters; }},
    {"coefficient page and checker",
     [] {
         TheCoefficientPage = nullptr;
         CoefficientPageFirstAutoId = -1;
         // Hooks tied to the coefficient page are cleared along with its pointer, so nothing from
         // an earlier test's page stays reachable.
         SetCoefficientTextSource(nullptr);
         AfterFilterPageChecks = nullptr;
         TheFirMarkUp = FirMarkUp();
     }},
    {"control events", [] { ControlEventsEnabled = false; }},
    {"validation counters",
     [] {
         ValidationPass = 0;
         ValidationErrorCount = 0;
     }},
    {"message box handler", [] { SetMessageBoxHandler(nullptr); }},
};

}  // namespace

void ResetProcessState()
{
    // Runs every entry in table order; the fixture calls this both before and after each test.
    for (const Reset& entry : Resets)
        entry.reset();
}
