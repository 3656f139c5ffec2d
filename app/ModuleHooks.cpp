#include "app/ModuleHooks.h"

#include "config/coefficients/FilterParamsPage.h"
#include "config/link/TgiLink.h"
#include "config/link/TgiTestTable.h"
#include "config/run/FilterPageHook.h"
#include "config/run/StartupHook.h"
#include "framework/AboutDialog.h"
#include "framework/CommandLine.h"

#include <vector>

namespace {

// Every phase calls these in this order, so pages and commands come out in it:
// about/help, filter page, coefficient page, start-up run, test TGI client,
// command-line store, TGI link.
const std::vector<ModuleHook> hooks = {
    AboutModuleHook,
    FilterPageHook,
    CoefficientPageHook,
    StartupHook,
    TgiTestModuleHook,
    CommandLine::ModuleHook,
    TgiLinkModuleHook,
};

}  // namespace

const ModuleHook* FixedModuleHooks() { return hooks.data(); }
int FixedModuleHookCount() { return static_cast<int>(hooks.size()); }
