// What the probe programs share: the whole program, with every module, and
// one more hook that plays a user once the window is up, saying what it saw
// on standard output, a line per step, for the test that runs it.
#pragma once
#include "app/ModuleHooks.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"

#include <wx/app.h>
#include <wx/string.h>

#include <cstdio>
#include <vector>

// One line of what the probe saw.
inline void Say(const wxString& line)
{
    std::printf("%s\n", line.utf8_str().data());
    std::fflush(stdout);
}

// Runs the program on argv, as the process entry does, with play called once
// the start-up run is over. Queued on the program, not on the window, which
// play may close.
inline int RunPlayingUser(int argc, char** argv, void (*play)(MainWindow* frame))
{
    static void (*user)(MainWindow*) = nullptr;
    user = play;
    static std::vector<ModuleHook> hooks(FixedModuleHooks(), FixedModuleHooks() + FixedModuleHookCount());
    hooks.push_back([](MainWindow* frame, int phase) {
        if (phase == PhaseStartUp)
            wxTheApp->CallAfter([frame] { user(frame); });
    });
    TheFrame::OverrideHooks(hooks.data(), static_cast<int>(hooks.size()));
    wxApp::SetInstance(new TheApp);
    return wxEntry(argc, argv);
}
