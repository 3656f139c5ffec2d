// The application object: starts the program, runs the main loop, gives the exit code.
#pragma once
#include <wx/app.h>

class TheApp : public wxApp {
public:
    TheApp();
    ~TheApp() override;

    // Initialise, exit code 0; never the library's own option parsing.
    bool OnInit() override;
    // The main loop; returns ExitCode.
    int OnRun() override;

    void Initialise();
    void CreateMainFrame();

    // 0 after a normal end, 1 after "Cancel" or the close box.
    int ExitCode = 0;
};

// The running application object; null when the running application is not a
// TheApp (test programs), so callers must tolerate null.
TheApp* GetTheApp();
// Sets the running TheApp's exit code; nothing without one.
void SetAppExitCode(int code);
