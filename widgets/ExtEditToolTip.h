// A borderless modal window that shows the message of one editor line; a
// left click anywhere or the mouse leaving it closes it.
#pragma once
#include <wx/dialog.h>

class ExtEditToolTip : public wxDialog {
public:
    static constexpr int WindowId = 4545;

    ExtEditToolTip();

    // Creates the window beside the screen point (x, y), so that the point lies
    // just inside its left edge at half its height, and shows it modally. It
    // stays wholly on the display that holds the point: moved left or up
    // where it would cross the display's edge.
    void ShowAt(wxWindow* editor, const wxString& text, int x, int y);

    void OnDismiss(wxEvent& event);

private:
    void OnMouseDismiss(wxMouseEvent& event);
    void OnButtonDismiss(wxCommandEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxDECLARE_EVENT_TABLE();
};
