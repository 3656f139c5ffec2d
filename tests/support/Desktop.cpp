#include "support/Desktop.h"
#include "support/X11Window.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <vector>

namespace {

Display* ServerDisplay()
{
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

std::vector<long> Property(Window window, const char* name, Atom type)
{
    // A window gone meanwhile is no error of the test.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    std::vector<long> values = X11Property(ServerDisplay(), window, name, type);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return values;
}

Window XWindowOf(WXWidget handle)
{
    auto* widget = static_cast<GtkWidget*>(handle);
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdkWindow ? gdk_x11_window_get_xid(gdkWindow) : None;
}

Window XWindowOf(const wxWindow* window)
{
    return XWindowOf(window->GetHandle());
}

// True when the window is the other or lies inside it.
bool WithinWindow(Display* display, Window window, Window outer)
{
    while (window != None && window != PointerRoot) {
        if (window == outer)
            return true;
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        window = parent;
    }
    return false;
}

// True when the keys typed now reach the window: the server's keyboard
// focus lies in it, and the toolkit counts it the window with the focus.
bool HasKeyboardFocus(Display* display, Window xWindow, const wxWindow* window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == PointerRoot) {
        // The focus follows the pointer (a server without a window
        // manager): the keys go to the window under it.
        Window child = DefaultRootWindow(display);
        focus = None;
        while (child != None) {
            focus = child;
            Window root = None;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned mask = 0;
            if (!XQueryPointer(display, focus, &root, &child, &rootX, &rootY, &x, &y, &mask))
                break;
        }
    }
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    const bool toolkit = GTK_IS_WINDOW(widget) && gtk_window_has_toplevel_focus(GTK_WINDOW(widget));
    return WithinWindow(display, focus, xWindow) && toolkit;
}

const char* const KeyboardFocus = "the keyboard focus";

// How many of the server's pixels the toolkit counts as one of its own.
int ServerScale(const wxWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return gdkWindow ? gdk_window_get_scale_factor(gdkWindow) : 1;
}

// True when a size in the toolkit's pixels is the server's size: exactly at
// a scale of 1; at a larger scale as closely as the toolkit's pixels allow,
// a frame's two borders each rounded on their own.
bool SameSize(const wxSize& toolkit, const wxSize& server, int scale)
{
    const int slack = 2 * (scale - 1);
    return std::abs(toolkit.x * scale - server.x) <= slack && std::abs(toolkit.y * scale - server.y) <= slack;
}

// True when the toolkit has given the window the size the server has, and
// its contents have been laid out since.
bool LaidOut(const wxWindow* window, const wxSize& serverSize)
{
    GtkAllocation allocation;
    gtk_widget_get_allocation(static_cast<GtkWidget*>(window->GetHandle()), &allocation);
    if (!SameSize(wxSize(allocation.width, allocation.height), serverSize, ServerScale(window)))
        return false;
    const wxSizer* sizer = window->GetSizer();
    return !sizer || sizer->GetSize() == window->GetClientSize();
}

}  // namespace

bool WindowManagerRunning()
{
    return X11WindowManagerRunning(ServerDisplay());
}

wxRect ServerWorkArea()
{
    Display* display = ServerDisplay();
    const std::vector<long> area = Property(DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() >= 4)
        return wxRect(area[0], area[1], area[2], area[3]);
    const int screen = DefaultScreen(display);
    return wxRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
}

wxRect FramedRect(const wxTopLevelWindow* window)
{
    return FramedRect(window->GetHandle());
}

WXWidget ShownFileChooser()
{
    WXWidget shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        auto* widget = static_cast<GtkWidget*>(item->data);
        if (GTK_IS_FILE_CHOOSER_DIALOG(widget) && gtk_widget_get_visible(widget))
            shown = widget;
    }
    g_list_free(windows);
    return shown;
}

void CancelFileChooser(WXWidget dialog)
{
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
}

wxRect FramedRect(WXWidget window)
{
    // A window gone meanwhile is no error of the test.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    const X11Frame frame = X11FrameOf(ServerDisplay(), XWindowOf(window));
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

void RunFor(long ms)
{
    wxStopWatch clock;
    while (clock.Time() < ms) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    wxTheApp->Yield(true);
}

wxString MissingState(const wxWindow* window, bool focus)
{
    // A window gone meanwhile is no error of the test: it lacks being shown.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    Display* display = ServerDisplay();
    const Window xWindow = XWindowOf(window);
    XWindowAttributes attributes;
    wxString missing;
    if (!window->IsShownOnScreen() || xWindow == None ||
        !XGetWindowAttributes(display, xWindow, &attributes) || attributes.map_state != IsViewable) {
        missing = "shown on the screen";
    } else {
        // A window manager frames each window but a popup, which it leaves
        // alone (override-redirect).
        const bool framed = !WindowManagerRunning() || attributes.override_redirect ||
                            !Property(xWindow, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty();
        if (!framed)
            missing = "framed by the window manager";
        else if (!SameSize(window->GetSize(), FramedRect(window->GetHandle()).GetSize(), ServerScale(window)))
            missing = "its frame and size known to the toolkit";
        else if (!LaidOut(window, wxSize(attributes.width, attributes.height)))
            missing = "its contents laid out at its size";
        else if (wxTheApp->HasPendingEvents())
            missing = "its refit done (calls still queued)";
        else if (focus && !attributes.override_redirect && !HasKeyboardFocus(display, xWindow, window))
            missing = KeyboardFocus;
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return missing;
}

bool SettleWatch::Look(wxWindow* window)
{
    constexpr int SteadyLooks = 3;
    constexpr long SteadyMs = 150;
    missing_ = MissingState(window, focus_);
    if (missing_ == KeyboardFocus && !focusAsked_) {
        // Nobody gives a window the focus on a server without a window
        // manager, and one may keep it elsewhere: asked for as a user's
        // click on the window would.
        window->Raise();
        focusAsked_ = true;
    }
    const wxRect now = missing_.empty() ? FramedRect(window->GetHandle()) : wxRect();
    if (!missing_.empty() || now != last_) {
        last_ = now;
        steadyLooks_ = 0;
        steady_.Start();
    } else {
        ++steadyLooks_;
    }
    if (missing_.empty() && (steadyLooks_ < SteadyLooks || steady_.Time() < SteadyMs))
        missing_ = "the same place and size for a while";
    return missing_.empty();
}

bool WaitUntilSettled(wxWindow* window, bool focus, wxString* missing)
{
    SettleWatch watch(focus);
    const bool settled = RunUntil([&] { return watch.Look(window); });
    if (missing)
        *missing = watch.Missing();
    return settled;
}

bool RunUntil(const std::function<bool()>& condition, long boundMs)
{
    wxStopWatch clock;
    while (!condition()) {
        if (clock.Time() > boundMs)
            return false;
        RunFor(20);
    }
    return true;
}

bool WaitUntilIdle(long boundMs)
{
    XSync(ServerDisplay(), False);
    int looks = 0;
    return RunUntil(
        [&looks] {
            looks = !gdk_events_pending() && !wxTheApp->HasPendingEvents() ? looks + 1 : 0;
            return looks >= 5;
        },
        boundMs);
}

bool TypeKey(wxWindow* window, int key)
{
    // The toolkit hands a key to the top-level window first, whichever
    // control (if any) takes it then.
    bool released = false;
    const auto seen = +[](GtkWidget*, GdkEventKey*, gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return FALSE;
    };
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    const gulong handler = g_signal_connect(widget, "key-release-event", G_CALLBACK(seen), &released);
    wxUIActionSimulator().Char(key);
    const bool handled = RunUntil([&released] { return released; });
    g_signal_handler_disconnect(widget, handler);
    return handled;
}

void TurnWheel(int notches)
{
    Display* display = ServerDisplay();
    const unsigned button = notches > 0 ? 5 : 4;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
        XFlush(display);
        RunFor(30);
    }
}

bool HandleServerInput()
{
    XSync(ServerDisplay(), False);
    return RunUntil([] { return !gdk_events_pending() && !wxTheApp->HasPendingEvents(); });
}

void PressCloseBox(const wxTopLevelWindow* window)
{
    PressCloseBoxOf(ServerDisplay(), XWindowOf(window));
}
