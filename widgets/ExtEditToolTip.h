// The message of one editor line in a small borderless window beside the
// line's mark; a click anywhere, Escape or the mouse leaving it closes it,
// and so does its window going out of use (hidden, iconified, shaded or
// deactivated).
// It is the toolkit's popup window, which the toolkit places itself: window
// managers (and compositors) leave such a window where it is put and never
// frame it, which they do not for a borderless dialog placed by screen
// coordinates.
#pragma once
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/weakref.h>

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
    // The object must live on the heap: the editor is its parent and may be
    // destroyed with it; ShowAt then returns without touching it again, and
    // its caller must not touch the editor either. So it is never called
    // from a handler of the editor's own events, which the toolkit would
    // return into for a window that is gone.
    // A request to close a window while it is open closes it first and is
    // carried out once ShowAt's caller is done.
    void ShowAt(wxWindow* editor, const wxString& text, int x, int y);
    // True from the show until the window is closed.
    bool IsModal() const { return open_; }
    // Closes the window: ShowAt returns once the current event is over.
    void EndModal(int code);

    void OnDismiss(wxEvent& event);

private:
    // Sees every event of the program while the window is shown: a click or
    // Escape anywhere closes it, other input to other windows is dropped, a
    // close request waits, and its window hidden, iconified or deactivated
    // closes it.
    int FilterEvent(wxEvent& event) override;
    // True when the event tells that the window the editor stands in no
    // longer shows the message's place.
    bool OwnerLeftItsPlace(const wxEvent& event) const;
    // Follows the state the window manager gives that window: shaded (rolled
    // up into its title bar), it no longer shows the message's place either,
    // but the toolkit says nothing of it.
    void WatchOwnerState();
    void StopWatchingOwnerState();
    void HoldCloseRequest(wxEvent& event);

    void OnMouseDismiss(wxMouseEvent& event);
    void OnButtonDismiss(wxCommandEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void ReleaseCapture();

    wxGUIEventLoop* loop_ = nullptr;
    bool open_ = false;
    bool filtering_ = false;
    // Set by the destructor while ShowAt runs: it must not touch the object.
    bool* destroyed_ = nullptr;
    // The top-level window of the editor.
    wxWeakRef<wxWindow> owner_;
    // Its toolkit widget, held while its state is followed, and the handler.
    void* watchedOwner_ = nullptr;
    unsigned long ownerStateHandler_ = 0;
    // A close request that came while the window was open.
    wxWeakRef<wxWindow> heldClose_;
    bool heldCloseForced_ = false;

    wxDECLARE_EVENT_TABLE();
};
