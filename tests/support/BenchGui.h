#pragma once
// What the display benchmarks share: their size arguments and a started GUI
// library without a main loop.
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets: is there a display?\n");
        return false;
    }
    wxTheApp->CallOnInit();
    return true;
}

}  // namespace benchgui
