#include "support/Desktop.h"
#include "support/X11Window.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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

Window XWindowOf(const wxTopLevelWindow* window)
{
    return XWindowOf(window->GetHandle());
}

}  // namespace

bool WindowManagerRunning()
{
    const std::vector<long> check =
        Property(DefaultRootWindow(ServerDisplay()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check[0] != None;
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
    const Window xWindow = XWindowOf(window);
    if (xWindow == None)
        return wxRect();
    Display* display = ServerDisplay();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xWindow, &attributes))
        return wxRect();
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    wxRect rect(x, y, attributes.width, attributes.height);
    const std::vector<long> frame = Property(xWindow, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (frame.size() == 4) {
        // left, right, top, bottom
        rect.x -= frame[0];
        rect.y -= frame[2];
        rect.width += frame[0] + frame[1];
        rect.height += frame[2] + frame[3];
    }
    return rect;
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

bool WaitUntilSettled(const wxTopLevelWindow* window)
{
    const bool managed = WindowManagerRunning();
    wxStopWatch clock;
    wxRect last;
    long steadySince = 0;
    while (clock.Time() < 3000) {
        RunFor(20);
        const Window xWindow = XWindowOf(window);
        const bool framed = !managed || !Property(xWindow, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty();
        const wxRect now = FramedRect(window);
        if (!window->IsShownOnScreen() || !framed || now != last) {
            last = now;
            steadySince = clock.Time();
        } else if (clock.Time() - steadySince >= 150) {
            return true;
        }
    }
    return false;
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

void PressCloseBox(const wxTopLevelWindow* window)
{
    Display* display = ServerDisplay();
    const Window xWindow = XWindowOf(window);
    if (!WindowManagerRunning()) {
        SendCloseRequest(display, xWindow);
        return;
    }
    // What a pager or a task bar asks; the window manager then closes the
    // window as its close box does.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = xWindow;
    event.xclient.format = 32;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager: a direct user action
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}
