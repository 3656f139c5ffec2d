#include "framework/BasePage.h"

#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/ValidationMark.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

bool ControlEventsEnabled = false;

namespace {
int controlChangeDepth = 0;

// True while the program handles a key of the keyboard.
bool HandlingKey()
{
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return false;
    const GdkEventType type = event->type;
    gdk_event_free(event);
    return type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE;
}
}  // namespace

bool HandlingControlChange() { return controlChangeDepth > 0; }

wxIMPLEMENT_DYNAMIC_CLASS(BasePage, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(BasePage, wxScrolledWindow)
    EVT_CHOICE(wxID_ANY, BasePage::OnControlChanged)
    EVT_RADIOBUTTON(wxID_ANY, BasePage::OnControlChanged)
    EVT_TEXT(wxID_ANY, BasePage::OnControlChanged)
    EVT_CHECKBOX(wxID_ANY, BasePage::OnControlChanged)
wxEND_EVENT_TABLE()

BasePage::BasePage() = default;

BasePage::~BasePage()
{
    // Removed, not just counted down, so that no walk of the registry meets a
    // page that is gone.
    UnregisterPage(this);
}

wxSize BasePage::DoGetBestSize() const
{
    // The library's scrolled window asks only for its minimum in the
    // direction it scrolls; and a shown scroll bar must not widen the page.
    if (wxSizer* sizer = GetSizer())
        return sizer->GetMinSize();
    return wxScrolledWindow::DoGetBestSize();
}

bool BasePage::Layout()
{
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return wxScrolledWindow::Layout();
    // The library lays a page out in its scrolled size, which may still be
    // that of an older, smaller layout, and across in the width it is given:
    // either would squeeze the controls below their minimum, and GTK refuses
    // that. The page grows its scrolled size to the layout's instead (the
    // scroll bars follow, and the layout comes back here).
    const wxSize need = sizer->GetMinSize();
    wxSize size = GetVirtualSize();
    if (size.x < need.x || size.y < need.y) {
        size.IncTo(need);
        SetVirtualSize(size);
        return true;
    }
    sizer->SetDimension(CalcScrolledPosition(wxPoint(0, 0)), size);
    return true;
}

bool BasePage::ShouldScrollToChildOnFocus(wxWindow* child)
{
    if (!child || HandlingKey())
        return wxScrolledWindow::ShouldScrollToChildOnFocus(child);
    // Only the part of the control that the page shows is under the pointer.
    wxRect shown = child->GetScreenRect();
    shown.Intersect(wxRect(ClientToScreen(wxPoint(0, 0)), GetClientSize()));
    if (shown.Contains(wxGetMousePosition()))
        return false;
    return wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}

void BasePage::CreateControls(ControlBuilder&) {}
void BasePage::BuildControl(ControlBuilder&, int) {}
bool BasePage::Validate() { return true; }
void BasePage::TransferParams(Shuttle&) {}

void BasePage::OnControlChanged(wxCommandEvent& event)
{
    if (!ControlEventsEnabled)
        return;
    const int id = event.GetId();
    struct ChangeScope {
        ChangeScope() { ++controlChangeDepth; }
        ~ChangeScope() { --controlChangeDepth; }
    } scope;
    ControlBuilder builder(this, BuilderRead);
    BuildControl(builder, id);
    RunValidationPasses(*this);
}

void RunValidationPasses(BasePage& page)
{
    for (int pass = 0; pass <= 2; ++pass) {
        ValidationPass = pass;
        page.Validate();
    }
}

void BasePage::SetValidationMark(bool ok, int id, const wxString& message)
{
    auto* mark = dynamic_cast<ValidationMark*>(FindWindow(id + ControlBuilder::MarkIdOffset));
    if (!mark)
        return;
    switch (ValidationPass) {
    case 0:
        mark->Clear();
        break;
    case 1:
        mark->SetMessage(ok ? wxString() : message);
        break;
    case 2:
        mark->Show();
        break;
    default:
        break;
    }
}

void BasePage::SetValidationMark2(bool ok, int id1, int id2, const wxString& message)
{
    for (int id : {id1, id2})
        SetValidationMark(ok, id, message);
}

void BasePage::SetValidationMark3(bool ok, int id1, int id2, int id3, const wxString& message)
{
    for (int id : {id1, id2, id3})
        SetValidationMark(ok, id, message);
}

void BasePage::EnableControl(bool enable, int id)
{
    if (wxWindow* window = FindWindow(id))
        window->Enable(enable);
}

void BasePage::SetCheckBox(bool value, int id)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(id)))
        box->SetValue(value);
}
