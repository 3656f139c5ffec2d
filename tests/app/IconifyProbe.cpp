// Test program: the whole program, with every module, and one more hook that
// plays a user once the window is up: the window iconified, then a panel
// started that makes the work area smaller; the program is idle once it has
// taken that change in; the window restored, its frame on the new work
// area; then the close box. It prints what it saw, one line per step, for
// the test that runs it.
#include "ProbeProgram.h"
#include "support/Desktop.h"
#include "support/X11Window.h"
#include "widgets/WorkArea.h"

#include <wx/app.h>

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

namespace {

std::string Text(const wxRect& r)
{
    return wxString::Format("%dx%d at %d,%d", r.width, r.height, r.x, r.y).ToStdString();
}

Window XWindowOf(const wxTopLevelWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return gdkWindow ? gdk_x11_window_get_xid(gdkWindow) : None;
}

// The window manager holds the window iconified (WM_STATE), as the server says.
bool Iconified(const wxTopLevelWindow* window)
{
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const std::vector<long> state = X11Property(display, XWindowOf(window), "WM_STATE", wmState);
    return !state.empty() && state[0] == IconicState;
}

// The panel goes with its own connection to the server, at the end.
Display* panelConnection = nullptr;

void PlayUser(MainWindow* frame)
{
    if (!WaitUntilSettled(frame))
        Say("window never settled");
    if (!WindowManagerRunning()) {
        Say("no window manager");
        PressCloseBox(frame);
        return;
    }
    Say(wxString::Format("shown %s on %s", Text(FramedRect(frame)), Text(ServerWorkArea())));
    frame->Iconize(true);
    if (!RunUntil([frame] { return Iconified(frame); }))
        Say("never iconified");
    else
        Say("iconified");
    if (!WaitUntilIdle())
        Say("not idle before the panel");

    // Taller than what the area leaves out at the top already (a panel of
    // an earlier test that a window manager still leaves out).
    const wxRect before = WorkAreaOf(frame);
    panelConnection = XOpenDisplay(nullptr);
    if (!panelConnection || MapPanel(panelConnection, ServerWorkArea().y + 48, true) == None) {
        Say("no panel");
        PressCloseBox(frame);
        return;
    }
    if (!RunUntil([frame, before] { return WorkAreaOf(frame) != before; }))
        Say("work area never changed");
    else
        Say("work area changed");
    if (!WaitUntilIdle())
        Say("not idle after the work area changed");
    else
        Say("idle");

    frame->Iconize(false);
    if (!RunUntil([frame] { return !Iconified(frame); }))
        Say("never restored");
    if (!WaitUntilSettled(frame))
        Say("window never settled after the restore");
    const wxRect area = ServerWorkArea();
    const bool onArea = RunUntil([frame, area] { return area.Contains(FramedRect(frame)); }, 10000);
    Say(wxString::Format("restored %s on %s: on the work area %d", Text(FramedRect(frame)), Text(area),
                         onArea ? 1 : 0));
    PressCloseBox(frame);
}

}  // namespace

int main(int argc, char** argv)
{
    const int code = RunPlayingUser(argc, argv, PlayUser);
    if (panelConnection)
        XCloseDisplay(panelConnection);
    return code;
}
