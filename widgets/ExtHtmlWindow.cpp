#include "widgets/ExtHtmlWindow.h"

wxBEGIN_EVENT_TABLE(ExtHtmlWindow, wxHtmlWindow)
    EVT_MOTION(ExtHtmlWindow::OnMotion)
wxEND_EVENT_TABLE()

ExtHtmlWindow::ExtHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxValidator*,
                             const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style | wxBORDER_SUNKEN, name)
{
}

// Consumed: the text is read-only, so links and text never react to the pointer.
void ExtHtmlWindow::OnMotion(wxMouseEvent&) {}
