// What the tests ask of an X window directly on the server.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/types.h>

#include <chrono>
#include <thread>
#include <vector>

// The 32-bit values (CARDINAL, WINDOW, ATOM) of a window property; empty
// when the property is absent or of another type.
inline std::vector<long> X11Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        if (actualType == type && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        XFree(data);
    }
    return values;
}

// Asks a top-level window to close, as its close box does (what a window
// manager sends it when the box is pressed).
inline void SendCloseRequest(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Lets the condition be tried every 20 ms until it holds; false when it did
// not within the seconds given.
template <class Condition>
bool X11WaitFor(double seconds, Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The work area of the first desktop (_NET_WORKAREA: x, y, width, height);
// empty where no window manager has set one.
inline std::vector<long> X11WorkArea(Display* display)
{
    std::vector<long> area = X11Property(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() > 4)
        area.resize(4);
    return area.size() == 4 ? area : std::vector<long>();
}

// A panel: a dock window along the top or bottom edge of the screen that
// reserves that many pixels of its height, mapped until the work area
// leaves them out (a window manager that has only just said it is there may
// not manage the panel yet, and one that is busy takes a while). None when
// the work area never left them out; the panel goes with the connection.
inline Window MapPanel(Display* display, int height, bool atTop, double seconds = 20)
{
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screenHeight = DisplayHeight(display, screen);
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0,
                                             atTop ? 0 : screenHeight - height, width, height, 0, 0,
                                             0x303030);
    // Placed by the program (openbox and icewm put a dock that says nothing
    // of its place in the middle or at the top of the screen).
    XSizeHints place{};
    place.flags = USPosition | PPosition | USSize | PSize;
    place.x = 0;
    place.y = atTop ? 0 : screenHeight - height;
    place.width = width;
    place.height = height;
    XSetWMNormalHints(display, panel, &place);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom; then the start and end of each edge's span.
    long strut[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    strut[atTop ? 2 : 3] = height;
    strut[atTop ? 9 : 11] = width - 1;
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    const auto leftOut = [&] {
        const std::vector<long> area = X11WorkArea(display);
        return area.size() == 4 &&
               (atTop ? area[1] >= height : area[1] + area[3] <= screenHeight - height);
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (bool first = true; std::chrono::steady_clock::now() < end; first = false) {
        if (!first) {
            XUnmapWindow(display, panel);
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        XMapWindow(display, panel);
        XFlush(display);
        if (X11WaitFor(2, leftOut))
            return panel;
    }
    XDestroyWindow(display, panel);
    XFlush(display);
    return None;
}

// Where a top-level window lies on the screen with the frame the window
// manager draws around it (_NET_FRAME_EXTENTS), in the server's pixels; the
// window alone where it has no frame.
struct X11Frame {
    int x = 0, y = 0, width = 0, height = 0;
    bool framed = false;  // the window manager has said what its frame is
    bool viewable = false;
    bool operator==(const X11Frame& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height && framed == o.framed &&
               viewable == o.viewable;
    }
    bool operator!=(const X11Frame& o) const { return !(*this == o); }
};

inline X11Frame X11FrameOf(Display* display, Window window)
{
    X11Frame frame;
    XWindowAttributes attributes;
    if (window == None || !XGetWindowAttributes(display, window, &attributes))
        return frame;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &frame.x, &frame.y, &child);
    frame.width = attributes.width;
    frame.height = attributes.height;
    frame.viewable = attributes.map_state == IsViewable;
    const std::vector<long> extents = X11Property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        // left, right, top, bottom
        frame.framed = true;
        frame.x -= static_cast<int>(extents[0]);
        frame.y -= static_cast<int>(extents[2]);
        frame.width += static_cast<int>(extents[0] + extents[1]);
        frame.height += static_cast<int>(extents[2] + extents[3]);
    }
    return frame;
}

// True when a window manager says it is there (_NET_SUPPORTING_WM_CHECK).
inline bool X11WindowManagerRunning(Display* display)
{
    const std::vector<long> check =
        X11Property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check[0] != None;
}

// Presses the window's close box: asks the window manager to close it, as a
// pager or task bar does (the manager then closes it as its close box
// does), or, where none runs, sends the window the close request itself.
inline void PressCloseBoxOf(Display* display, Window window)
{
    if (!X11WindowManagerRunning(display)) {
        SendCloseRequest(display, window);
        return;
    }
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager: a direct user action
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

// Asks the window manager to give a top-level window a state or take it away
// (_NET_WM_STATE, such as "_NET_WM_STATE_SHADED"), as its window menu does.
inline void RequestWindowState(Display* display, Window window, const char* state, bool on)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.data.l[0] = on ? 1 : 0;  // add, remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, state, False));
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

// True when the window manager has given the window the state (_NET_WM_STATE).
inline bool X11WindowHasState(Display* display, Window window, const char* state)
{
    const std::vector<long> states = X11Property(display, window, "_NET_WM_STATE", XA_ATOM);
    const long wanted = static_cast<long>(XInternAtom(display, state, False));
    for (long s : states)
        if (s == wanted)
            return true;
    return false;
}

// The shown top-level window of the process (_NET_WM_PID), framed by a
// window manager or not; None while it has none.
inline Window X11ShownWindowOf(Display* display, pid_t pid, Window under = None, int depth = 0)
{
    if (under == None)
        under = DefaultRootWindow(display);
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (depth > 3 || !XQueryTree(display, under, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::vector<long> owner = X11Property(display, children[i], "_NET_WM_PID", XA_CARDINAL);
        if (!owner.empty() && owner[0] == pid && !attributes.override_redirect)
            found = children[i];
        else
            found = X11ShownWindowOf(display, pid, children[i], depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}
