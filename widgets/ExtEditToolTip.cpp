#include "widgets/ExtEditToolTip.h"

#include "widgets/WorkArea.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

wxBEGIN_EVENT_TABLE(ExtEditToolTip, wxDialog)
    EVT_LEFT_DOWN(ExtEditToolTip::OnMouseDismiss)
    EVT_LEAVE_WINDOW(ExtEditToolTip::OnMouseDismiss)
    EVT_BUTTON(wxID_ANY, ExtEditToolTip::OnButtonDismiss)
    EVT_MOUSE_CAPTURE_LOST(ExtEditToolTip::OnCaptureLost)
wxEND_EVENT_TABLE()

ExtEditToolTip::ExtEditToolTip() = default;

void ExtEditToolTip::ShowAt(wxWindow* editor, const wxString& text, int x, int y)
{
    // No caption, no border, no system menu.
    Create(editor, WindowId, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxS("dialog"));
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
    // The mouse can be captured only once the window is shown: inside the
    // modal loop.
    CallAfter([this] {
        if (IsModal() && !HasCapture())
            CaptureMouse();
    });
    ShowModal();
    // However the modal loop ended, the capture must not outlive the window.
    if (HasCapture())
        ReleaseMouse();
}

void ExtEditToolTip::OnDismiss(wxEvent& /*event*/)
{
    if (HasCapture())
        ReleaseMouse();
    if (IsModal())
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
    // Without the capture a click elsewhere would no longer reach the tool
    // tip, which would then block the window until the pointer crossed it.
    OnDismiss(event);
}
