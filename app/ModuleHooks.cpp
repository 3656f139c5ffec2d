#include "app/ModuleHooks.h"

#include "config/FilterPageHook.h"
#include "config/FilterParamsPage.h"
#include "config/StartupHook.h"
#include "config/TgiLink.h"
#include "config/TgiTestTable.h"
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
