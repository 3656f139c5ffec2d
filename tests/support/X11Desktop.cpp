// Test tool: the parts of a desktop the window tests need besides a window
// manager, spoken directly to the X server.
//   x11_desktop wait-wm SECONDS   waits until a window manager is up (the root
//                                 window names its check window, which names
//                                 itself); exit 1 when none came in time
//   x11_desktop panel HEIGHT      a panel: a dock window that reserves HEIGHT
//                                 pixels at the lower edge of the screen; says
//                                 "ready" once the work area leaves them out,
//                                 then stays until it is killed
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "support/X11Window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A window manager that says it is there: the check window it names on the
// root window names itself too (a stale property left by one that ended
// does not count).
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool WindowManagerUp(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const std::vector<long> check = X11Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty())
        return false;
    const std::vector<long> self =
        X11Property(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.empty() && self[0] == check[0];
}

int WaitForWindowManager(Display* display, double seconds)
{
    if (X11WaitFor(seconds, [display] { return WindowManagerUp(display); }))
        return 0;
    std::fprintf(stderr, "x11_desktop: no window manager after %g s\n", seconds);
    return 1;
}

int Panel(Display* display, int height)
{
    if (MapPanel(display, height, false) == None) {
        std::fprintf(stderr, "x11_desktop: the work area never left the panel out\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_desktop wait-wm SECONDS | panel HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_desktop: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    int result = 2;
    if (!std::strcmp(argv[1], "wait-wm"))
        result = WaitForWindowManager(display, std::atof(argv[2]));
    else if (!std::strcmp(argv[1], "panel"))
        result = Panel(display, std::atoi(argv[2]));
    else
        std::fprintf(stderr, "x11_desktop: unknown command %s\n", argv[1]);
    XCloseDisplay(display);
    return result;
}
