#include "widgets/WorkArea.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/timer.h>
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

// A rectangle of the server's pixels in the toolkit's, which counts scale of
// them as one: rounded outwards, so that it holds the server's rectangle to
// its last pixel.
wxRect InToolkitPixels(const wxPoint& corner, const wxSize& size, int scale)
{
    const wxPoint start(FloorDiv(corner.x, scale), FloorDiv(corner.y, scale));
    return wxRect(start, wxPoint(CeilDiv(corner.x + size.x, scale) - 1, CeilDiv(corner.y + size.y, scale) - 1));
}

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
// A top-level window's own window on an X server, and how many of the
// server's pixels the toolkit counts as one of its own.
struct XWindowRef {
    GdkWindow* gdk = nullptr;
    Display* display = nullptr;
    Window id = None;
    int scale = 1;
};

// None before the window has one on the server, and on other display systems.
std::optional<XWindowRef> XWindowOf(const wxTopLevelWindow* window)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow))
        return std::nullopt;
    return XWindowRef{gdkWindow, GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow),
                      std::max(1, gdk_window_get_scale_factor(gdkWindow))};
}

Atom AtomNamed(const char* name)
{
    return gdk_x11_get_xatom_by_name_for_display(gdk_display_get_default(), name);
}

// The 32-bit values of a window's property, at most count of them; empty
// while it is absent or of another type, and where the window is gone.
std::vector<long> PropertyOf(Display* display, Window window, Atom name, Atom type, long count)
{
    std::vector<long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long found = 0, after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    if (XGetWindowProperty(display, window, name, 0, count, False, type, &actualType, &format, &found, &after,
                           &data) == Success &&
        data) {
        if (actualType == type && format == 32)
            values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + found);
        XFree(data);
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return values;
}

// The frame the window manager says it draws around the window (left,
// right, top, bottom), in the server's pixels; empty while it has said none.
std::vector<long> FrameExtentsOf(Display* display, Window window)
{
    std::vector<long> extents = PropertyOf(display, window, AtomNamed("_NET_FRAME_EXTENTS"), XA_CARDINAL, 4);
    if (extents.size() != 4)
        extents.clear();
    return extents;
}

// The window manager has the window maximised in either direction, or on
// the whole screen (_NET_WM_STATE): its size is then the window manager's.
bool MaximisedInEitherDirection(Display* display, Window window)
{
    const std::vector<long> states = PropertyOf(display, window, AtomNamed("_NET_WM_STATE"), XA_ATOM, 32);
    for (const char* name :
         {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"})
        if (std::find(states.begin(), states.end(), static_cast<long>(AtomNamed(name))) != states.end())
            return true;
    return false;
}

// The window's size and whether it is shown (mapped, not iconified nor
// withdrawn), as the server has them now; none where it is gone.
struct ServerState {
    wxSize size;
    bool viewable = false;
};

std::optional<ServerState> ServerStateOf(Display* display, Window window)
{
    XWindowAttributes attributes;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    const bool known = XGetWindowAttributes(display, window, &attributes);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    if (!known)
        return std::nullopt;
    return ServerState{wxSize(attributes.width, attributes.height), attributes.map_state == IsViewable};
}

std::optional<wxSize> ServerSizeOf(Display* display, Window window)
{
    const std::optional<ServerState> state = ServerStateOf(display, window);
    return state ? std::optional<wxSize>(state->size) : std::nullopt;
}
#endif

// False while the window is iconified or withdrawn on the server (or gone):
// the window manager then keeps its frame and place to itself, and a request
// for another size or place may never be answered.
bool ShownOnServer(const wxTopLevelWindow* window)
{
#ifdef GDK_WINDOWING_X11
    if (const std::optional<XWindowRef> x = XWindowOf(window)) {
        const std::optional<ServerState> state = ServerStateOf(x->display, x->id);
        return state && state->viewable;
    }
#endif
    return window->IsShown() && !window->IsIconized();
}

// True unless the server has given the window a size that the toolkit has
// not laid out yet: the window manager's answer is on its way (a restore
// from maximised, a resize by the user), and the window is judged by it
// once it has come. The window's own requests do not count: the toolkit
// counts them in the client size at once.
bool InStepWithServer(const wxTopLevelWindow* window)
{
#ifdef GDK_WINDOWING_X11
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    const std::optional<XWindowRef> x = XWindowOf(window);
    if (!x || !gtk_widget_get_mapped(widget))
        return true;
    const std::optional<wxSize> size = ServerSizeOf(x->display, x->id);
    return !size || *size == wxSize(gtk_widget_get_allocated_width(widget) * x->scale,
                                    gtk_widget_get_allocated_height(widget) * x->scale);
#else
    (void)window;
    return true;
#endif
}

// False where the window is not shown on an X server (not mapped yet, or
// another display system) or not framed yet by a window manager that frames
// windows: the toolkit's own idea is all there is then.
//
// Read by hand rather than through gdk_window_get_frame_extents(), which
// divides the server's pixels by the scale and drops the rest (at a scale of
// 2 a frame of 29 pixels would end a pixel short), gives the outer
// rectangle only, and, where the window manager has not said its frame yet,
// walks up to the window's parent instead of saying so.
bool ServerFrameOf(const wxTopLevelWindow* window, ServerFrame& frame)
{
#ifdef GDK_WINDOWING_X11
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GtkWidget* client = window->m_wxwindow;
    const std::optional<XWindowRef> x = XWindowOf(window);
    if (!x || !client || !gtk_widget_get_mapped(widget))
        return false;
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
    const int s = x->scale;
    // The frame and the place, from the server. A window manager that
    // draws frames says so (_NET_FRAME_EXTENTS) once it has framed the
    // window; until then the toolkit's idea of the frame is the better one.
    int cornerX = 0, cornerY = 0;
    Window child = None;
    XWindowAttributes attributes;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    const bool placed = XTranslateCoordinates(x->display, x->id, DefaultRootWindow(x->display), 0, 0, &cornerX,
                                              &cornerY, &child) &&
                        XGetWindowAttributes(x->display, x->id, &attributes);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    std::vector<long> extents = FrameExtentsOf(x->display, x->id);
    const bool framed = !extents.empty();
    if (!framed)
        extents.assign(4, 0);  // left, right, top, bottom
    const bool frames = gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(x->gdk),
                                                            gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
    if (!placed || (frames && !framed))
        return false;
    frame.scale = s;
    frame.corner = wxPoint(cornerX - static_cast<int>(extents[0]), cornerY - static_cast<int>(extents[2]));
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
// frame as far as it knows it, a menu bar).
wxSize ToolkitFrameOf(const wxTopLevelWindow* window)
{
    return window->GetSize() - window->GetClientSize();
}

// One top-level window watched for its frame, its size and the work area,
// and the place it was last asked to take.
struct Watch : std::enable_shared_from_this<Watch> {
    wxTopLevelWindow* window = nullptr;
    std::function<void()> refit;
    bool queued = false;
    bool refitWanted = false;
    // The refit runs: what its own requests make the library report asks
    // for no other.
    bool refitting = false;
    std::optional<wxPoint> target;
    int moves = 0;
    int looks = 0;
    // The frame as last noticed: what the toolkit counts around the client
    // area, and what the window manager says it draws.
    wxSize toolkitFrame;
    std::vector<long> extents;
    // Maximised as the server last said (_NET_WM_STATE); the first size
    // that covered the work area since; and the size the window last had
    // while it was not. A window manager may take the state away before it
    // gives the window its size back (a refit meanwhile would keep it that
    // large), or give the size first: restoring lasts from the state's end
    // until the first size other than the maximised one, a few sizes, or a
    // while, whichever comes first.
    bool maximised = false;
    std::optional<wxSize> maximisedSize;
    std::optional<wxSize> sizeBefore;
    bool restoring = false;
    int sizesWhileRestoring = 0;
    std::unique_ptr<wxTimer> restoreBound;
    // The server has mapped the window at least once: where it is not
    // shown there now, the window manager has iconified or withdrawn it.
    bool mappedOnce = false;
};

// A window manager that moves the window elsewhere for good is asked this
// often before the window stays where it put it; one that never gives the
// size asked for is looked at this often; one that gives a restored window
// no other size than the maximised one is waited for this many sizes or
// this long.
constexpr int MovesAskedAtMost = 4;
constexpr int LooksAtMost = 30;
constexpr int SizesWhileRestoringAtMost = 3;
constexpr int RestoreWaitMs = 2000;

std::map<const wxTopLevelWindow*, std::weak_ptr<Watch>>& Watches()
{
    static std::map<const wxTopLevelWindow*, std::weak_ptr<Watch>> watches;
    return watches;
}

// True when the frame has come or changed since it was last noticed, as
// the toolkit counts it or as the window manager says it draws it (some
// write that anew with every change of the window's size: only another
// frame counts).
bool FrameChanged(Watch& watch)
{
    const wxSize toolkitFrame = ToolkitFrameOf(watch.window);
    std::vector<long> extents;
#ifdef GDK_WINDOWING_X11
    if (const std::optional<XWindowRef> x = XWindowOf(watch.window))
        extents = FrameExtentsOf(x->display, x->id);
#endif
    const bool changed = toolkitFrame != watch.toolkitFrame || extents != watch.extents;
    watch.toolkitFrame = toolkitFrame;
    watch.extents = std::move(extents);
    return changed;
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
    const wxRect placed = InToolkitPixels(frame.corner, frame.placed, frame.scale);
    if (placed.GetPosition() == *watch.target || watch.moves >= MovesAskedAtMost || ++watch.looks > LooksAtMost) {
        // There, or the window manager holds it elsewhere for good.
        watch.target.reset();
        return;
    }
    if (placed.GetSize() != FrameRectOf(watch.window).GetSize())
        return;
    ++watch.moves;
    MoveFrame(watch.window, *watch.target);
}

// After the event that asked for it is over: the refit, or the move asked
// for once more. Where neither can act now, nothing is queued again: the
// event that lets it act (the window shown again, restored, given its
// size) queues it.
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
        if (MaximisedOrFullScreen(window) || watch->restoring || !ShownOnServer(window)) {
            // Its frame and its place are the window manager's until it is
            // restored or shown again; then the refit comes.
            watch->target.reset();
            return;
        }
        if (watch->refitWanted) {
            // The toolkit's layout with the server's size queues it again.
            if (!InStepWithServer(window))
                return;
            watch->refitWanted = false;
            // The refit decides where the window goes now: a move asked
            // for before (the window manager may have placed the window
            // itself since) is no longer wanted.
            watch->target.reset();
            watch->refitting = true;
            watch->refit();
            watch->refitting = false;
            return;
        }
        Pursue(*watch);
    });
}

void EndRestoring(Watch& watch)
{
    watch.restoring = false;
    watch.sizesWhileRestoring = 0;
    watch.maximisedSize.reset();
    if (watch.restoreBound)
        watch.restoreBound->Stop();
}

// The state has gone, the window manager's size for the restored window
// still to come: bounded in sizes and in time.
void StartRestoring(const std::shared_ptr<Watch>& watch)
{
    watch->restoring = true;
    watch->sizesWhileRestoring = 0;
    if (!watch->restoreBound) {
        watch->restoreBound = std::make_unique<wxTimer>();
        const std::weak_ptr<Watch> weak = watch;
        watch->restoreBound->Bind(wxEVT_TIMER, [weak](wxTimerEvent&) {
            if (const std::shared_ptr<Watch> watch = weak.lock()) {
                EndRestoring(*watch);
                if (watch->refitWanted)
                    Queue(watch);
            }
        });
    }
    watch->restoreBound->StartOnce(RestoreWaitMs);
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
// says it draws now, covers the work area: a maximised size, or that of a
// window larger than the area.
bool CoversWorkArea(const Watch& watch, const wxSize& size)
{
    const std::optional<XWindowRef> x = XWindowOf(watch.window);
    if (!x)
        return false;
    const int s = x->scale;
    std::vector<long> extents = FrameExtentsOf(x->display, x->id);
    if (extents.empty())
        extents.assign(4, 0);
    const wxSize area = WorkAreaOf(watch.window).GetSize() * s;
    // The work area in the toolkit's pixels may leave some of the server's.
    return size.x + extents[0] + extents[1] > area.x - s && size.y + extents[2] + extents[3] > area.y - s;
}

// A size the server has given the window.
void OnServerSize(const std::shared_ptr<Watch>& watch, const wxSize& size)
{
    bool restored = false;
    if (watch->maximised) {
        // The first size that covers the area, unless it is the one the
        // window had (a window manager may report that again as it
        // maximises); a later one may be the restored size, given before
        // the state goes.
        if (!watch->maximisedSize && size != watch->sizeBefore && CoversWorkArea(*watch, size))
            watch->maximisedSize = size;
    } else if (watch->restoring) {
        if (size != watch->maximisedSize || ++watch->sizesWhileRestoring >= SizesWhileRestoringAtMost) {
            // The restored size has come: the refit that waited runs.
            EndRestoring(*watch);
            watch->sizeBefore = size;
            restored = true;
        }
    } else {
        watch->sizeBefore = size;
    }
    if (restored || watch->target)
        Queue(watch);
}

// The window manager has maximised the window or taken the state away.
void OnServerState(const std::shared_ptr<Watch>& watch, Display* display, Window own)
{
    const bool maximised = MaximisedInEitherDirection(display, own);
    const std::optional<wxSize> size = ServerSizeOf(display, own);
    if (maximised && !watch->maximised) {
        EndRestoring(*watch);
        // The maximised size, where the window manager has given it before
        // the state; otherwise it comes.
        if (size && size != watch->sizeBefore && CoversWorkArea(*watch, *size))
            watch->maximisedSize = size;
    } else if (!maximised && watch->maximised) {
        // Restored, and given its size already where it has another than
        // the maximised one or has the one it had before.
        if (size && watch->maximisedSize && *size == *watch->maximisedSize && size != watch->sizeBefore) {
            StartRestoring(watch);
        } else {
            EndRestoring(*watch);
            if (size)
                watch->sizeBefore = size;
        }
    }
    watch->maximised = maximised;
    if (watch->refitWanted && !watch->restoring)
        Queue(watch);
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
    if (event->type != PropertyNotify && event->type != ConfigureNotify && event->type != MapNotify)
        return GDK_FILTER_CONTINUE;
    // Installed with the watch and taken away before it goes.
    const std::shared_ptr<Watch> watch = static_cast<Watch*>(data)->shared_from_this();
    const std::optional<XWindowRef> x = XWindowOf(watch->window);
    const Window own = x ? x->id : None;
    if (event->type == MapNotify) {
        // Shown (again, restored from an icon): a refit that waited runs.
        if (own != None && event->xmap.window == own) {
            watch->mappedOnce = true;
            if (watch->refitWanted)
                Queue(watch);
        }
        return GDK_FILTER_CONTINUE;
    }
    if (event->type == ConfigureNotify) {
        if (own != None && event->xconfigure.window == own)
            OnServerSize(watch, wxSize(event->xconfigure.width, event->xconfigure.height));
        return GDK_FILTER_CONTINUE;
    }
    const Window window = event->xproperty.window;
    const Atom name = event->xproperty.atom;
    if (own != None && window == own && name == AtomNamed("_NET_WM_STATE")) {
        OnServerState(watch, event->xproperty.display, own);
        return GDK_FILTER_CONTINUE;
    }
    bool changed = false;
    if (name == AtomNamed("_NET_WORKAREA"))
        changed = window == DefaultRootWindow(event->xproperty.display);
    else if (own != None && window == own && name == AtomNamed("_NET_FRAME_EXTENTS"))
        changed = FrameChanged(*watch);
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
    if (const std::optional<XWindowRef> x = XWindowOf(window))
        return MaximisedInEitherDirection(x->display, x->id);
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
    return InToolkitPixels(frame.corner,
                           wxSize(frame.left + client.x * s + frame.right, frame.top + client.y * s + frame.bottom),
                           s);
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
    const bool move = rect.GetPosition() != now.GetPosition();
    if (move)
        MoveFrame(window, rect.GetPosition());
    // Where the window stands already, an earlier move is not followed up.
    const auto found = Watches().find(window);
    if (found != Watches().end())
        if (std::shared_ptr<Watch> watch = found->second.lock()) {
            watch->target = move ? std::optional<wxPoint>(rect.GetPosition()) : std::nullopt;
            watch->moves = 0;
            watch->looks = 0;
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
    watch->refit = std::move(refit);
    FrameChanged(*watch);
    Watches()[window] = watch;
    // The frame arrives with a size or a move event, whichever the window
    // manager's answer gives first; the refit waits until that event is over.
    const auto check = [watch](wxEvent& event) {
        event.Skip();
        const bool framed = FrameChanged(*watch);
        if (watch->refitting)
            return;
        wxTopLevelWindow* window = watch->window;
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

bool RefitCanActNow(wxTopLevelWindow* window)
{
    const auto found = Watches().find(window);
    const std::shared_ptr<Watch> watch = found != Watches().end() ? found->second.lock() : nullptr;
    const bool waits = MaximisedOrFullScreen(window) ||
                       (watch && (watch->restoring || (watch->mappedOnce && !ShownOnServer(window))));
    if (waits && watch)
        watch->refitWanted = true;
    return !waits;
}

void HoldOnWorkArea(wxTopLevelWindow* window)
{
    const auto keep = [window] {
        if (!RefitCanActNow(window))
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
