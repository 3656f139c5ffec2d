// A read-only HTML text area: always sunken, and mouse motion changes nothing.
#pragma once
#include <wx/html/htmlwin.h>

class wxValidator;

class ExtHtmlWindow : public wxHtmlWindow {
public:
    // The validator is not used; a sunken border is always added to the style.
    ExtHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style, const wxValidator* validator, const wxString& name);

    void OnMotion(wxMouseEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
