#include "widgets/WorkArea.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

wxRect WorkAreaOf(const wxWindow* window)
{
    return wxDisplay(window).GetClientArea();
}

wxRect WorkAreaAt(const wxPoint& point, const wxWindow* window)
{
    const int display = wxDisplay::GetFromPoint(point);
    if (display == wxNOT_FOUND)
        return WorkAreaOf(window);
    return wxDisplay(static_cast<unsigned>(display)).GetClientArea();
}

wxRect KeptOnArea(wxRect rect, const wxRect& area)
{
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    return rect;
}

namespace {

int FloorDiv(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

int CeilDiv(int value, int by) { return -FloorDiv(-value, by); }

// The window as the display server has it, in the server's pixels: the
// corner of the frame the window manager draws, and the margins that this
// frame and the toolkit's own parts of the window (a menu bar) leave around
// the client area. The toolkit counts scale of the server's pixels as one.
struct ServerFrame {
    wxPoint corner;
    int left = 0, top = 0, right = 0, bottom = 0;
    int scale = 1;
    wxSize placed;  // the frame's size as the server has it now
};

#ifdef GDK_WINDOWING_X11
Atom FrameExtentsAtom()
{
    return gdk_x11_get_xatom_by_name_for_display(gdk_display_get_default(), "_NET_FRAME_EXTENTS");
}

Atom WmStateAtom()
{
    return gdk_x11_get_xatom_by_name_for_display(gdk_display_get_default(), "_NET_WM_STATE");
}

Atom WorkAreaAtom()
{
    return gdk_x11_get_xatom_by_name_for_display(gdk_display_get_default(), "_NET_WORKAREA");
}

// The frame the window manager says it draws around the window (left,
// right, top, bottom), in the server's pixels; empty while it has said none.
std::vector<long> FrameExtentsOf(Display* display, Window window)
{
    std::vector<long> extents;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    if (XGetWindowProperty(display, window, FrameExtentsAtom(), 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 4)
            extents.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + 4);
        XFree(data);
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return extents;
}
#endif

#ifdef GDK_WINDOWING_X11
// The window's size as the server has it now; none where it is gone.
std::optional<wxSize> ServerSizeOf(Display* display, Window window)
{
    XWindowAttributes attributes;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    const bool known = XGetWindowAttributes(display, window, &attributes);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    if (!known)
        return std::nullopt;
    return wxSize(attributes.width, attributes.height);
}

// The window manager has the window maximised in either direction or on the
// whole screen (_NET_WM_STATE).
bool ServerMaximised(Display* display, Window window)
{
    bool held = false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdkDisplay);
    if (XGetWindowProperty(display, window, WmStateAtom(), 0, 32, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        const auto* states = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; type == XA_ATOM && format == 32 && i < count; ++i)
            for (const char* name :
                 {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"})
                held = held || states[i] == gdk_x11_get_xatom_by_name_for_display(gdkDisplay, name);
        XFree(data);
    }
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return held;
}
#endif

// True unless the server has given the window a size that the toolkit has
// not laid out yet: the window manager's answer is on its way (a restore
// from maximised, a resize by the user), and the window is judged by it
// once it has come. The window's own requests do not count: the toolkit
// counts them in the client size at once.
bool InStepWithServer(const wxTopLevelWindow* window)
{
#ifdef GDK_WINDOWING_X11
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow) || !gtk_widget_get_mapped(widget))
        return true;
    const std::optional<wxSize> size = ServerSizeOf(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow));
    const int s = std::max(1, gdk_window_get_scale_factor(gdkWindow));
    return !size || *size == wxSize(gtk_widget_get_allocated_width(widget) * s,
                                    gtk_widget_get_allocated_height(widget) * s);
#else
    (void)window;
    return true;
#endif
}

// False where the window is not shown on an X server (not mapped yet, or
// another display system) or not framed yet by a window manager that frames
// windows: the toolkit's own idea is all there is then.
bool ServerFrameOf(const wxTopLevelWindow* window, ServerFrame& frame)
{
#ifdef GDK_WINDOWING_X11
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* outer = widget ? gtk_widget_get_window(widget) : nullptr;
    GtkWidget* client = window->m_wxwindow;
    if (!outer || !client || !GDK_IS_X11_WINDOW(outer) || !gtk_widget_get_mapped(widget))
        return false;
    GdkDisplay* gdkDisplay = gdk_window_get_display(outer);
    Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
    const Window xWindow = GDK_WINDOW_XID(outer);
    // The toolkit's parts of the window (a menu bar), from the last layout
    // of the window and its client area, which the toolkit lays out in one
    // pass; none before the first.
    GtkAllocation whole, inner;
    gtk_widget_get_allocation(widget, &whole);
    gtk_widget_get_allocation(client, &inner);
    const int inLeft = inner.x, inTop = inner.y;
    const int inRight = whole.width - inner.x - inner.width;
    const int inBottom = whole.height - inner.y - inner.height;
    if (inner.width <= 1 || inner.height <= 1 || std::min({inLeft, inTop, inRight, inBottom}) < 0)
        return false;
    const int s = std::max(1, gdk_window_get_scale_factor(outer));
    // The frame and the place, from the server. A window manager that
    // draws frames says so (_NET_FRAME_EXTENTS) once it has framed the
    // window; until then the toolkit's idea of the frame is the better one.
    int x = 0, y = 0;
    Window child = None;
    XWindowAttributes attributes;
    gdk_x11_display_error_trap_push(gdkDisplay);
    const bool placed =
        XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child) &&
        XGetWindowAttributes(display, xWindow, &attributes);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    std::vector<long> extents = FrameExtentsOf(display, xWindow);
    const bool framed = !extents.empty();
    if (!framed)
        extents.assign(4, 0);  // left, right, top, bottom
    const bool frames = gdk_x11_screen_supports_net_wm_hint(
        gdk_window_get_screen(outer), gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
    if (!placed || (frames && !framed))
        return false;
    frame.scale = s;
    frame.corner = wxPoint(x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]));
    frame.left = static_cast<int>(extents[0]) + inLeft * s;
    frame.right = static_cast<int>(extents[1]) + inRight * s;
    frame.top = static_cast<int>(extents[2]) + inTop * s;
    frame.bottom = static_cast<int>(extents[3]) + inBottom * s;
    frame.placed = wxSize(attributes.width + static_cast<int>(extents[0] + extents[1]),
                          attributes.height + static_cast<int>(extents[2] + extents[3]));
    return true;
#else
    (void)window;
    (void)frame;
    return false;
#endif
}

// Asks the window manager to put the frame's corner there. Not through the
// library, which asks only when the place differs from the one it believes
// the window has, and which believes what the window manager reported.
void MoveFrame(wxTopLevelWindow* window, const wxPoint& corner)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (widget && GTK_IS_WINDOW(widget))
        gtk_window_move(GTK_WINDOW(widget), corner.x, corner.y);
    else
        window->Move(corner);
}

// What the toolkit counts around a top-level window's client area (the
// frame as far as it knows it, a menu bar): its coming or changing asks for
// a refit.
wxSize FrameSize(const wxTopLevelWindow* window)
{
    return window->GetSize() - window->GetClientSize();
}

// One top-level window watched for its frame, its size and the work area,
// and the place it was last asked to take.
struct Watch : std::enable_shared_from_this<Watch> {
    wxTopLevelWindow* window = nullptr;
    std::function<void()> refit;
    wxSize frame;
    bool queued = false;
    bool refitWanted = false;
    std::optional<wxPoint> target;
    int moves = 0;
    int looks = 0;
    std::vector<long> extents;  // the frame the window manager last said it draws
    // Maximised as the server last said (_NET_WM_STATE), and the window's
    // size then, kept after the state has gone until the window has another
    // size: a window manager may take the state away before it gives the
    // window its size back, and a refit meanwhile would keep it that large.
    bool maximised = false;
    std::optional<wxSize> maximisedSize;
};

// Restored, and the window manager's answer still to come.
bool Restoring(const Watch& watch)
{
    return !watch.maximised && watch.maximisedSize;
}

// A window manager that moves the window elsewhere for good is asked this
// often before the window stays where it put it; one that never gives the
// size asked for is looked at this often.
constexpr int MovesAskedAtMost = 4;
constexpr int LooksAtMost = 30;

std::map<const wxTopLevelWindow*, std::weak_ptr<Watch>>& Watches()
{
    static std::map<const wxTopLevelWindow*, std::weak_ptr<Watch>> watches;
    return watches;
}

// The move asked for once more where the window manager has put the frame
// elsewhere; nothing once it stands there. A window manager may hold a
// window that is still larger than the screen at a place of its own: the
// move waits until the window has the size it has asked for.
void Pursue(Watch& watch)
{
    ServerFrame frame;
    if (!watch.target || !ServerFrameOf(watch.window, frame))
        return;
    const int s = frame.scale;
    const wxPoint corner(FloorDiv(frame.corner.x, s), FloorDiv(frame.corner.y, s));
    const wxSize placed(CeilDiv(frame.corner.x + frame.placed.x, s) - corner.x,
                        CeilDiv(frame.corner.y + frame.placed.y, s) - corner.y);
    if (corner == *watch.target || watch.moves >= MovesAskedAtMost || ++watch.looks > LooksAtMost) {
        // There, or the window manager holds it elsewhere for good.
        watch.target.reset();
        return;
    }
    if (placed != FrameRectOf(watch.window).GetSize())
        return;
    ++watch.moves;
    MoveFrame(watch.window, *watch.target);
}

// After the event that asked for it is over: the refit, or the move asked
// for once more.
void Queue(const std::shared_ptr<Watch>& watch)
{
    wxTopLevelWindow* window = watch->window;
    if (watch->queued || !window->IsShown())
        return;
    watch->queued = true;
    window->CallAfter([watch] {
        watch->queued = false;
        wxTopLevelWindow* window = watch->window;
        if (!window->IsShown() || window->IsBeingDeleted())
            return;
        if (MaximisedOrFullScreen(window) || Restoring(*watch)) {
            // Its frame and its place are the window manager's until it is
            // restored; then the refit comes.
            watch->target.reset();
            return;
        }
        if (watch->refitWanted) {
            // The toolkit's layout with the server's size queues it again.
            if (!InStepWithServer(window))
                return;
            watch->refitWanted = false;
            watch->refit();
            return;
        }
        Pursue(*watch);
    });
}

// The toolkit has laid the window out, in the size the server has or in
// one it asked for: a refit that waited for it runs. The library reports
// no size where the size is the one it asked for.
void OnAllocated(GtkWidget*, GdkRectangle*, gpointer data)
{
    const std::shared_ptr<Watch> watch = static_cast<Watch*>(data)->shared_from_this();
    if (watch->refitWanted)
        Queue(watch);
}

#ifdef GDK_WINDOWING_X11
// The window at that size of the server's, in the frame the window manager
// says it draws now, covers the work area: a maximised size. A window
// manager may give a maximised window its size before it takes the state
// away: a size given while the state stands need not be the maximised one.
bool CoversWorkArea(const Watch& watch, const wxSize& size)
{
    auto* widget = static_cast<GtkWidget*>(watch.window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow))
        return false;
    const int s = std::max(1, gdk_window_get_scale_factor(gdkWindow));
    std::vector<long> extents = FrameExtentsOf(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow));
    if (extents.empty())
        extents.assign(4, 0);
    const wxSize area = WorkAreaOf(watch.window).GetSize() * s;
    // The work area in the toolkit's pixels may leave some of the server's.
    return size.x + extents[0] + extents[1] > area.x - s && size.y + extents[2] + extents[3] > area.y - s;
}

// The frame a window manager draws and the work area are properties, of the
// window and of the root window, which change without any event of the
// toolkit's: a window manager may say what its frame is after it has
// placed the window, and a panel that comes or goes changes the work area.
// And the window manager's answer to a move or resize reaches the server
// before the toolkit, which reports no change where the size is the one it
// asked for: a move waiting for that answer looks at the server's.
GdkFilterReturn OnServerEvent(GdkXEvent* xEvent, GdkEvent*, gpointer data)
{
    const auto* event = static_cast<const XEvent*>(xEvent);
    if (event->type != PropertyNotify && event->type != ConfigureNotify)
        return GDK_FILTER_CONTINUE;
    // Installed with the watch and taken away before it goes.
    const std::shared_ptr<Watch> watch = static_cast<Watch*>(data)->shared_from_this();
    auto* widget = static_cast<GtkWidget*>(watch->window->GetHandle());
    GdkWindow* ownWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    const Window own = ownWindow && GDK_IS_X11_WINDOW(ownWindow) ? GDK_WINDOW_XID(ownWindow) : None;
    if (event->type == ConfigureNotify) {
        if (own == None || event->xconfigure.window != own)
            return GDK_FILTER_CONTINUE;
        const wxSize size(event->xconfigure.width, event->xconfigure.height);
        bool restored = false;
        if (watch->maximised) {
            if (CoversWorkArea(*watch, size))
                watch->maximisedSize = size;
        } else if (Restoring(*watch) && size != *watch->maximisedSize) {
            // The restored size has come: the refit that waited runs.
            watch->maximisedSize.reset();
            restored = true;
        }
        if (restored || watch->target)
            Queue(watch);
        return GDK_FILTER_CONTINUE;
    }
    const Window window = event->xproperty.window;
    const Atom name = event->xproperty.atom;
    bool changed = false;
    if (name == WmStateAtom() && own != None && window == own) {
        Display* display = event->xproperty.display;
        const bool maximised = ServerMaximised(display, own);
        if (maximised && !watch->maximised) {
            // The maximised size, where the window manager has given it
            // before the state; otherwise it comes.
            watch->maximisedSize = ServerSizeOf(display, own);
            if (watch->maximisedSize && !CoversWorkArea(*watch, *watch->maximisedSize))
                watch->maximisedSize.reset();
        } else if (!maximised && watch->maximised && ServerSizeOf(display, own) != watch->maximisedSize) {
            // Restored, and given its size already.
            watch->maximisedSize.reset();
        }
        watch->maximised = maximised;
        if (watch->refitWanted && !Restoring(*watch))
            Queue(watch);
        return GDK_FILTER_CONTINUE;
    }
    if (name == WorkAreaAtom()) {
        changed = window == DefaultRootWindow(event->xproperty.display);
    } else if (name == FrameExtentsAtom() && own != None && window == own) {
        // Some window managers write the property anew with every change
        // of the window's size: only another frame asks for a refit.
        const std::vector<long> extents = FrameExtentsOf(event->xproperty.display, window);
        changed = extents != watch->extents;
        watch->extents = extents;
    }
    if (changed) {
        watch->refitWanted = true;
        Queue(watch);
    }
    return GDK_FILTER_CONTINUE;
}

bool OnX11()
{
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display);
}
#endif

}  // namespace

bool MaximisedOrFullScreen(const wxTopLevelWindow* window)
{
    if (window->IsMaximized() || window->IsFullScreen())
        return true;
#ifdef GDK_WINDOWING_X11
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (gdkWindow && GDK_IS_X11_WINDOW(gdkWindow))
        return ServerMaximised(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow));
#endif
    return false;
}

wxRect FrameRectOf(const wxTopLevelWindow* window)
{
    ServerFrame frame;
    if (!ServerFrameOf(window, frame))
        return window->GetRect();
    const int s = frame.scale;
    const wxSize client = window->GetClientSize();
    const int right = frame.corner.x + frame.left + client.x * s + frame.right;
    const int bottom = frame.corner.y + frame.top + client.y * s + frame.bottom;
    return wxRect(wxPoint(FloorDiv(frame.corner.x, s), FloorDiv(frame.corner.y, s)),
                  wxPoint(CeilDiv(right, s) - 1, CeilDiv(bottom, s) - 1));
}

void SetFrameRect(wxTopLevelWindow* window, const wxRect& rect)
{
    ServerFrame frame;
    if (!ServerFrameOf(window, frame)) {
        // Not shown yet: where only the size changes the place is not
        // asked for again, as the window manager may report it with its
        // frame or without.
        if (rect.GetPosition() == window->GetPosition())
            window->SetSize(rect.GetSize());
        else
            window->SetSize(rect);
        return;
    }
    const wxRect now = FrameRectOf(window);
    if (rect.GetSize() != now.GetSize()) {
        // The largest client area whose frame the rectangle holds.
        const int s = frame.scale;
        window->SetClientSize(std::max(1, FloorDiv(rect.width * s - frame.left - frame.right, s)),
                              std::max(1, FloorDiv(rect.height * s - frame.top - frame.bottom, s)));
    }
    if (rect.GetPosition() != now.GetPosition()) {
        MoveFrame(window, rect.GetPosition());
        const auto found = Watches().find(window);
        if (found != Watches().end())
            if (std::shared_ptr<Watch> watch = found->second.lock()) {
                watch->target = rect.GetPosition();
                watch->moves = 0;
                watch->looks = 0;
            }
    }
}

bool GrowToContents(wxTopLevelWindow* window)
{
    wxSizer* sizer = window->GetSizer();
    if (!sizer)
        return false;
    const wxSize need = sizer->GetMinSize();
    const wxSize have = window->GetClientSize();
    if (have.x >= need.x && have.y >= need.y)
        return false;
    window->SetClientSize(wxSize(std::max(have.x, need.x), std::max(have.y, need.y)));
    return true;
}

void RefitWhenFramed(wxTopLevelWindow* window, std::function<void()> refit)
{
    auto watch = std::make_shared<Watch>();
    watch->window = window;
    watch->frame = FrameSize(window);
    watch->refit = std::move(refit);
    Watches()[window] = watch;
    // The frame arrives with a size or a move event, whichever the window
    // manager's answer gives first; the refit waits until that event is over.
    const auto check = [watch](wxEvent& event) {
        event.Skip();
        wxTopLevelWindow* window = watch->window;
        const wxSize frame = FrameSize(window);
        const bool framed = frame != watch->frame;
        watch->frame = frame;
        // Judged by the frame on the server: the toolkit rounds a frame that
        // is no whole number of its pixels down, and a size asked for before
        // the frame was known may come late.
        const wxRect area = WorkAreaOf(window);
        const wxSize size = FrameRectOf(window).GetSize();
        const bool tooLarge =
            event.GetEventType() == wxEVT_SIZE && (size.x > area.width || size.y > area.height);
        if (framed || tooLarge)
            watch->refitWanted = true;
        if (watch->refitWanted || watch->target)
            Queue(watch);
    };
    window->Bind(wxEVT_SIZE, check);
    window->Bind(wxEVT_MOVE, check);
#ifdef GDK_WINDOWING_X11
    if (OnX11()) {
        // The root window tells of its properties only where asked to.
        GdkWindow* root = gdk_get_default_root_window();
        gdk_window_set_events(root, static_cast<GdkEventMask>(gdk_window_get_events(root) |
                                                              GDK_PROPERTY_CHANGE_MASK));
        gdk_window_add_filter(nullptr, OnServerEvent, watch.get());
    }
#endif
    if (auto* widget = static_cast<GtkWidget*>(window->GetHandle()))
        g_signal_connect(widget, "size-allocate", G_CALLBACK(OnAllocated), watch.get());
    window->Bind(wxEVT_DESTROY, [watch](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != watch->window)
            return;
        if (auto* widget = static_cast<GtkWidget*>(watch->window->GetHandle()))
            g_signal_handlers_disconnect_by_data(widget, watch.get());
#ifdef GDK_WINDOWING_X11
        if (OnX11())
            gdk_window_remove_filter(nullptr, OnServerEvent, watch.get());
#endif
        Watches().erase(watch->window);
    });
}

void HoldOnWorkArea(wxTopLevelWindow* window)
{
    const auto keep = [window] {
        if (MaximisedOrFullScreen(window))
            return;
        // A frame made known at the first show may have been taken from the
        // contents (the toolkit keeps the whole size then): they get their
        // size back, as far as the area holds them, in one request.
        const wxRect now = FrameRectOf(window);
        wxRect rect = now;
        if (wxSizer* sizer = window->GetSizer()) {
            const wxSize need = sizer->GetMinSize();
            const wxSize have = window->GetClientSize();
            rect.width += std::max(0, need.x - have.x);
            rect.height += std::max(0, need.y - have.y);
        }
        rect = KeptOnArea(rect, WorkAreaOf(window));
        if (rect != now)
            SetFrameRect(window, rect);
    };
    keep();
    RefitWhenFramed(window, keep);
}
