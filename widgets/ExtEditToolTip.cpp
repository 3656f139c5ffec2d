#include "widgets/ExtEditToolTip.h"

#include "widgets/WorkArea.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(ExtEditToolTip, wxPopupWindow)
    EVT_LEFT_DOWN(ExtEditToolTip::OnMouseDismiss)
    EVT_LEAVE_WINDOW(ExtEditToolTip::OnMouseDismiss)
    EVT_BUTTON(wxID_ANY, ExtEditToolTip::OnButtonDismiss)
    EVT_MOUSE_CAPTURE_LOST(ExtEditToolTip::OnCaptureLost)
wxEND_EVENT_TABLE()

ExtEditToolTip::ExtEditToolTip() = default;

namespace {

// Closes the window once the current event is over; queued on the window,
// so that a window gone by then takes the request with it.
void CloseLater(wxWindow* window, bool force)
{
    if (window && !window->IsBeingDeleted())
        window->CallAfter([window, force] { window->Close(force); });
}

// True when the window manager has rolled the window up into its title bar
// (_NET_WM_STATE_SHADED).
bool Shaded(GdkWindow* window)
{
    GdkAtom type = GDK_NONE;
    gint format = 0, length = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(window, gdk_atom_intern_static_string("_NET_WM_STATE"),
                          gdk_atom_intern_static_string("ATOM"), 0, 64, FALSE, &type, &format,
                          &length, &data))
        return false;
    const GdkAtom shaded = gdk_atom_intern_static_string("_NET_WM_STATE_SHADED");
    const auto* states = reinterpret_cast<const GdkAtom*>(data);
    const int count = format == 32 ? length / static_cast<int>(sizeof(GdkAtom)) : 0;
    const bool found = std::find(states, states + count, shaded) != states + count;
    g_free(data);
    return found;
}

// A property of the editor's top-level window changed. Only its shading
// counts: the window manager also sets the state as it maps the window.
gboolean OwnerPropertyChanged(GtkWidget*, GdkEventProperty* event, gpointer tip)
{
    if (event->state == GDK_PROPERTY_NEW_VALUE &&
        event->atom == gdk_atom_intern_static_string("_NET_WM_STATE") && Shaded(event->window))
        static_cast<ExtEditToolTip*>(tip)->EndModal(wxID_CANCEL);
    return FALSE;
}

}  // namespace

ExtEditToolTip::~ExtEditToolTip()
{
    // Destroyed whatever way ShowAt was left, or with the editor while it
    // ran: no filter, no capture and no loop may outlive the window, and a
    // close request it held still goes on.
    if (destroyed_) {
        *destroyed_ = true;
        if (loop_ && loop_->IsRunning())
            loop_->ScheduleExit();
    }
    if (filtering_)
        wxEvtHandler::RemoveFilter(this);
    StopWatchingOwnerState();
    ReleaseCapture();
    CloseLater(heldClose_.get(), heldCloseForced_);
}

void ExtEditToolTip::ShowAt(wxWindow* editor, const wxString& text, int x, int y)
{
    // No caption, no border.
    Create(editor, wxBORDER_NONE);
    SetId(WindowId);
    SetName(wxS("dialog"));
    // The tool-tip background takes the tool-tip text colour with it: the
    // normal text colour may be as dark as that background (it is in the
    // default GTK theme).
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(0, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(this, wxID_ANY, text);
    label->SetForegroundColour(GetForegroundColour());
    row->Add(label, 0, wxALL, 1);
    column->Add(row, 1, wxEXPAND | wxALL, 1);
    SetSizer(column);
    Fit();

    // Wholly on the display that holds the clicked point: a message wider
    // than its work area is wrapped, and one that would cross its edge is
    // moved left or up as far as needed.
    const wxRect area = WorkAreaAt(wxPoint(x, y), editor);
    if (GetSize().x > area.width) {
        label->Wrap(area.width - (GetSize().x - label->GetSize().x));
        Fit();
    }
    const wxSize size = GetSize();
    Move(KeptOnArea(wxRect(wxPoint(x - 4, y - size.y / 2), size), area).GetPosition());

    owner_ = wxGetTopLevelParent(editor);

    bool destroyed = false;
    destroyed_ = &destroyed;
    wxGUIEventLoop loop;
    loop_ = &loop;
    open_ = true;
    wxEvtHandler::AddFilter(this);
    filtering_ = true;
    WatchOwnerState();
    Show();
    // The window is the server's at once (no window manager maps it): the
    // pointer can be taken now, so that a click outside the program closes
    // it too.
    Update();
    CaptureMouse();
    // Closed already while the window was shown (the capture was lost).
    if (open_)
        loop.Run();
    if (destroyed)
        return;
    destroyed_ = nullptr;
    loop_ = nullptr;
    open_ = false;
    wxEvtHandler::RemoveFilter(this);
    filtering_ = false;
    StopWatchingOwnerState();
    ReleaseCapture();
    Hide();
    // Only once the caller is done with the editor: the close may destroy it.
    CloseLater(heldClose_.get(), heldCloseForced_);
    heldClose_ = nullptr;
}

void ExtEditToolTip::EndModal(int /*code*/)
{
    open_ = false;
    if (loop_ && loop_->IsRunning())
        loop_->ScheduleExit();
    ReleaseCapture();
}

void ExtEditToolTip::ReleaseCapture()
{
    if (HasCapture())
        ReleaseMouse();
}

void ExtEditToolTip::OnDismiss(wxEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}

int ExtEditToolTip::FilterEvent(wxEvent& event)
{
    if (!IsModal())
        return Event_Skip;
    const wxEventType type = event.GetEventType();
    // The toolkit's input always names its window; an event that names none
    // was made in the program and is left to whoever it is sent to.
    auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
    const bool mine = !target || target == this || target->GetParent() == this;
    if (type == wxEVT_CLOSE_WINDOW && !mine) {
        HoldCloseRequest(event);
        return Event_Processed;
    }
    if (OwnerLeftItsPlace(event)) {
        EndModal(wxID_CANCEL);
        return Event_Skip;
    }
    if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK) {
        if (static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE)
            EndModal(wxID_CANCEL);
        return Event_Processed;
    }
    if (type == wxEVT_KEY_UP || type == wxEVT_CHAR)
        return Event_Processed;
    if (mine)
        return Event_Skip;
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN ||
        type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK) {
        EndModal(wxID_CANCEL);
        return Event_Processed;
    }
    // Until it is closed the rest of the program takes no input, as under a
    // modal window.
    if (event.IsKindOf(wxCLASSINFO(wxMouseEvent)))
        return Event_Processed;
    return Event_Skip;
}

bool ExtEditToolTip::OwnerLeftItsPlace(const wxEvent& event) const
{
    if (!owner_ || event.GetEventObject() != owner_.get())
        return false;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ICONIZE)
        return static_cast<const wxIconizeEvent&>(event).IsIconized();
    if (type == wxEVT_SHOW)
        return !static_cast<const wxShowEvent&>(event).IsShown();
    if (type == wxEVT_ACTIVATE)
        return !static_cast<const wxActivateEvent&>(event).GetActive();
    return false;
}

void ExtEditToolTip::WatchOwnerState()
{
    auto* widget = owner_ ? static_cast<GtkWidget*>(owner_->GetHandle()) : nullptr;
    if (!widget)
        return;
    // Held, so that the handler can be taken off again even where the
    // window goes first.
    watchedOwner_ = g_object_ref(widget);
    ownerStateHandler_ =
        g_signal_connect(widget, "property-notify-event", G_CALLBACK(OwnerPropertyChanged), this);
}

void ExtEditToolTip::StopWatchingOwnerState()
{
    if (!watchedOwner_)
        return;
    if (g_signal_handler_is_connected(watchedOwner_, ownerStateHandler_))
        g_signal_handler_disconnect(watchedOwner_, ownerStateHandler_);
    g_object_unref(watchedOwner_);
    watchedOwner_ = nullptr;
}

void ExtEditToolTip::HoldCloseRequest(wxEvent& event)
{
    // Carried out once the window is closed and its caller is done with the
    // editor: now it would destroy the editor, and this window with it,
    // while both are still in use.
    auto& close = static_cast<wxCloseEvent&>(event);
    heldClose_ = dynamic_cast<wxWindow*>(close.GetEventObject());
    heldCloseForced_ = heldCloseForced_ || !close.CanVeto();
    if (close.CanVeto())
        close.Veto();
    EndModal(wxID_CANCEL);
}

void ExtEditToolTip::OnMouseDismiss(wxMouseEvent& event)
{
    // The toolkit also reports a leave while the window is mapped and moved
    // under the pointer; only a pointer that is really outside closes it.
    if (event.GetEventType() == wxEVT_LEAVE_WINDOW &&
        GetScreenRect().Contains(wxGetMousePosition()))
        return;
    OnDismiss(event);
}

void ExtEditToolTip::OnButtonDismiss(wxCommandEvent& event)
{
    OnDismiss(event);
}

void ExtEditToolTip::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // Without the capture a click outside the program would no longer reach
    // the tool tip.
    OnDismiss(event);
}
