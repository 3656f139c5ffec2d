// The message of one editor line in a small borderless window beside the
// line's mark; a click anywhere, Escape or the mouse leaving it closes it.
// It is the toolkit's popup window, which the toolkit places itself: window
// managers (and compositors) leave such a window where it is put and never
// frame it, which they do not for a borderless dialog placed by screen
// coordinates.
#pragma once
#include <wx/eventfilter.h>
#include <wx/popupwin.h>

class wxGUIEventLoop;

class ExtEditToolTip : public wxPopupWindow, private wxEventFilter {
public:
    static constexpr int WindowId = 4545;

    ExtEditToolTip();
    ~ExtEditToolTip() override;

    // Creates the window beside the screen point (x, y), so that the point lies
    // just inside its left edge at half its height, shows it and returns once
    // it has been closed; until then the rest of the program takes no input.
    // It stays wholly on the display that holds the point: moved left or up
    // where it would cross the display's edge, wrapped where wider.
    void ShowAt(wxWindow* editor, const wxString& text, int x, int y);
    // True from the show until the window is closed.
    bool IsModal() const { return open_; }
    // Closes the window: ShowAt returns once the current event is over.
    void EndModal(int code);

    void OnDismiss(wxEvent& event);

private:
    // Sees every event of the program while the window is shown: a click or
    // Escape anywhere closes it, other input to other windows is dropped.
    int FilterEvent(wxEvent& event) override;

    void OnMouseDismiss(wxMouseEvent& event);
    void OnButtonDismiss(wxCommandEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void ReleaseCapture();

    wxGUIEventLoop* loop_ = nullptr;
    bool open_ = false;
    bool filtering_ = false;

    wxDECLARE_EVENT_TABLE();
};
