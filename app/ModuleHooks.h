// The fixed list of module hooks that TheFrame::RunPhase calls, in order.
#pragma once
#include "app/TheFrame.h"

const ModuleHook* FixedModuleHooks();
int FixedModuleHookCount();
