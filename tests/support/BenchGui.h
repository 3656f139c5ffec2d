#pragma once
// What the display benchmarks share: their size arguments, a started GUI
// library without a main loop, a timer and typed keys.
#include "widgets/ClassicScrollBars.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/init.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace benchgui {

// Argument `index` as a count of at least 1, or `fallback` when absent.
inline int CountArgument(int argc, char** argv, int index, int fallback)
{
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

// Starts the GUI library on the display; false (with a message) without one.
// The caller ends it with wxEntryCleanup.
inline bool Start(int& argc, char** argv)
{
    struct BenchApp : wxApp {
        bool OnInit() override { return true; }
    };
    // As the program does: marks beside the scroll bar, not under it.
    UseClassicScrollBars();
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets: is there a display?\n");
        return false;
    }
    wxTheApp->CallOnInit();
    return true;
}

// Mean wall time of one step, in milliseconds, over `repeats` steps.
inline double MillisecondsPer(int repeats, const std::function<void(int)>& step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        step(i);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repeats;
}

// Types one key into `target` as the toolkit would deliver it.
inline void Key(wxWindow* target, int code, bool shift = false)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = code;
    key.m_uniChar = code < 256 ? code : 0;
    key.SetShiftDown(shift);
    key.SetEventObject(target);
    target->ProcessWindowEvent(key);
}

}  // namespace benchgui
