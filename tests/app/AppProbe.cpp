// Test program: the real application object and main loop, with one hook that
// prints every phase and ends the run the way the first argument says
// ("logged": a hidden run that reports a library error before it ends).
#include "app/TheApp.h"
#include "app/TheFrame.h"

#include <wx/app.h>
#include <wx/log.h>

#include <cstdio>
#include <cstring>

namespace {

const char* how = "";

void Press(MainWindow* frame, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    wxWindow* button = frame->FindWindow(id);
    event.SetEventObject(button ? button : frame);
    (button ? button : frame)->GetEventHandler()->ProcessEvent(event);
}

void ProbeHook(MainWindow* frame, int phase)
{
    std::printf("phase %d\n", phase);
    std::fflush(stdout);
    const bool logged = !std::strcmp(how, "logged");
    const bool hidden = !std::strcmp(how, "generator") || !std::strcmp(how, "validator") || logged;
    if (phase == PhaseModeSetup && hidden)
        frame->ShowFlag = false;
    if (phase != PhaseStartUp)
        return;
    if (hidden) {
        if (logged)
            wxLogError("library error %s", "text");
        frame->Destroy();
        return;
    }
    const int ids[][2] = {{'c', wxID_CANCEL}, {'o', wxID_OK}, {'e', wxID_EXIT}};
    if (!std::strcmp(how, "close")) {
        frame->CallAfter([frame] { frame->Close(); });
    } else if (!std::strcmp(how, "refused")) {
        frame->OkHook = [](MainWindow*) { return false; };
        frame->CallAfter([frame] {
            Press(frame, wxID_OK);
            std::printf("%s\n", wxTheApp->IsScheduledForDestruction(frame) ? "closing" : "kept open");
            Press(frame, wxID_CANCEL);
        });
    } else {
        for (const auto& entry : ids)
            if (how[0] == entry[0])
                frame->CallAfter([frame, id = entry[1]] { Press(frame, id); });
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        how = argv[1];
    static const ModuleHook hooks[] = {ProbeHook};
    TheFrame::OverrideHooks(hooks, 1);
    wxApp::SetInstance(new TheApp);
    return wxEntry(argc, argv);
}
