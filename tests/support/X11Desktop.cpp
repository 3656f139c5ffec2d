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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

std::vector<long> Property(Display* display, Window window, const char* name, Atom type)
{
    return X11Property(display, window, name, type);
}

// A window manager that says it is there: the check window it names on the
// root window names itself too (a stale property left by one that ended
// does not count).
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool WindowManagerUp(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const std::vector<long> check = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty())
        return false;
    const std::vector<long> self =
        Property(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.empty() && self[0] == check[0];
}

template <class Condition>
bool WaitFor(double seconds, Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int WaitForWindowManager(Display* display, double seconds)
{
    if (WaitFor(seconds, [display] { return WindowManagerUp(display); }))
        return 0;
    std::fprintf(stderr, "x11_desktop: no window manager after %g s\n", seconds);
    return 1;
}

int Panel(Display* display, int height)
{
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screenHeight = DisplayHeight(display, screen);
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0,
                                             screenHeight - height, width, height, 0, 0, 0x303030);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom; then the start and end of each edge's span.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    const auto leftOut = [&] {
        const std::vector<long> area =
            Property(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
        return area.size() >= 4 && area[1] + area[3] <= screenHeight - height;
    };
    // A window manager that has only just said it is there may not manage
    // the panel yet: it is mapped again until the work area leaves it out.
    bool reserved = false;
    for (int attempt = 0; attempt < 10 && !reserved; ++attempt) {
        if (attempt > 0) {
            XUnmapWindow(display, panel);
            XFlush(display);
            WaitFor(0.2, [] { return false; });
        }
        XMapWindow(display, panel);
        XFlush(display);
        reserved = WaitFor(2, leftOut);
    }
    if (!reserved) {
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
