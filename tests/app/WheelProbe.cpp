// Test program: the whole program, with every module, and one more hook that
// plays a user once the window is up: the mouse wheel turned, through the
// server, over the filter type's choice, which does not have the focus; then
// the close box. It prints the choice's selection and the filter type before
// and after, for the test that runs it.
#include "app/ModuleHooks.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "config/filter/TapvanePage.h"
#include "support/Desktop.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

void Say(const wxString& line)
{
    std::printf("%s\n", line.utf8_str().data());
    std::fflush(stdout);
}

// Lets the toolkit run until the condition holds or 20 seconds are over.
bool WaitFor(const std::function<bool()>& condition)
{
    wxStopWatch clock;
    while (!condition()) {
        if (clock.Time() > 20000)
            return false;
        RunFor(10);
    }
    return true;
}

// The input sent through the server so far has been handled.
bool HandleServerInput()
{
    XSync(gdk_x11_display_get_xdisplay(gdk_display_get_default()), False);
    return WaitFor([] { return !gdk_events_pending() && !wxTheApp->HasPendingEvents(); });
}

void PlayUser(MainWindow* frame)
{
    TapvanePage* page = TheFilterPage;
    auto* choice = page ? dynamic_cast<wxChoice*>(page->FindWindow(FilterPageIds::ID_CFG_ARCH)) : nullptr;
    if (!choice) {
        Say("no filter type");
        return;
    }
    if (!WaitUntilSettled(frame))
        Say("window never settled");
    wxWindow* cancel = frame->FindWindow(wxID_CANCEL);
    cancel->SetFocus();
    if (!WaitFor([cancel] { return wxWindow::FindFocus() == cancel; }))
        Say("focus never moved");
    Say(wxString::Format("before: selection %d, filter type %d", choice->GetSelection(), page->CFG_ARCH));
    const wxPoint middle = choice->GetScreenRect().GetPosition() + choice->GetSize() / 2;
    wxUIActionSimulator user;
    user.MouseMove(middle);
    if (!WaitFor([middle] { return wxGetMousePosition() == middle; }))
        Say("pointer never came");
    HandleServerInput();
    for (const int notches : {2, -1}) {
        TurnWheel(notches);
        HandleServerInput();
    }
    Say(wxString::Format("after: selection %d, filter type %d", choice->GetSelection(), page->CFG_ARCH));
    PressCloseBox(frame);
}

void ScenarioHook(MainWindow* frame, int phase)
{
    if (phase == PhaseStartUp)
        frame->CallAfter([frame] { PlayUser(frame); });
}

}  // namespace

int main(int argc, char** argv)
{
    static std::vector<ModuleHook> hooks(FixedModuleHooks(), FixedModuleHooks() + FixedModuleHookCount());
    hooks.push_back(ScenarioHook);
    TheFrame::OverrideHooks(hooks.data(), static_cast<int>(hooks.size()));
    wxApp::SetInstance(new TheApp);
    return wxEntry(argc, argv);
}
