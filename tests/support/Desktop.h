// What the X server says of the desktop a window test runs on, read from the
// server itself rather than from the toolkit: whether a window manager runs,
// the work area it leaves, and a top-level window's rectangle with the frame
// the window manager draws around it; whether a window has settled there, so
// that a test may look at it. Also real input through the server.
#pragma once
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/stopwatch.h>
#include <wx/string.h>

#include <functional>

class wxTopLevelWindow;
class wxWindow;

// True when a window manager says it is there (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning();
// The work area of the first desktop (_NET_WORKAREA); the whole screen
// where no window manager has set one.
wxRect ServerWorkArea();
// The window with its frame (_NET_FRAME_EXTENTS) in screen coordinates; the
// window alone where it has no frame.
wxRect FramedRect(const wxTopLevelWindow* window);
wxRect FramedRect(WXWidget window);
// The toolkit's own file dialog while it is shown (the library does not
// list it among its windows), or null; and its cancellation, as its "Cancel"
// button gives it.
WXWidget ShownFileChooser();
void CancelFileChooser(WXWidget dialog);
// What a shown window still lacks before a test may look at it or give it
// input, in words; empty once it has it all: shown on the screen; framed
// where a window manager frames it (_NET_FRAME_EXTENTS); that frame and the
// server's size known to the toolkit; its contents laid out at that size;
// no call still queued (a refit that a frame asks for is queued); and, when
// focus is asked for, the keyboard focus inside it (a popup, which takes
// none, needs no frame and no focus).
wxString MissingState(const wxWindow* window, bool focus);

// Follows a window from one look to the next, between which the toolkit
// runs, until it has settled: every state asked for, and the same
// rectangle on the server for some looks and a while.
class SettleWatch {
public:
    explicit SettleWatch(bool focus = false) : focus_(focus) {}
    // One look; true once the window has settled. Where only the focus
    // is missing, it is asked for once, as a user's click would.
    bool Look(wxWindow* window);
    // What the window lacked at the last look.
    const wxString& Missing() const { return missing_; }

private:
    bool focus_;
    bool focusAsked_ = false;
    wxString missing_ = "a look";
    wxRect last_;
    int steadyLooks_ = 0;
    wxStopWatch steady_;
};

// How long a test waits for a window's state before it gives up: only a
// state that never comes takes it.
constexpr long SettleBoundMs = 20000;

// Lets the toolkit run until the window has settled (SettleWatch); false
// when it has not within SettleBoundMs, what it lacked then in *missing.
bool WaitUntilSettled(wxWindow* window, bool focus = false, wxString* missing = nullptr);
// Lets the toolkit run until the condition holds; false when it did not
// within the bound.
bool RunUntil(const std::function<bool()>& condition, long boundMs = SettleBoundMs);
// Lets the toolkit run for a while.
void RunFor(long ms);
// Lets the toolkit run until nothing is left to do for some looks in a
// row: no event of the server's or the toolkit's, no call queued. False
// when that never held within the bound (a call that queues itself again,
// as a refit that cannot act might, never lets it hold).
bool WaitUntilIdle(long boundMs = SettleBoundMs);
// Types the key through the server, as a user's keyboard does, and lets
// the toolkit run until the window has had the key's release: its press
// has been handled by then. False when the release never came.
bool TypeKey(wxWindow* window, int key);
// Turns the mouse wheel by the given notches at the pointer (positive: down),
// through the server, as a user's wheel does.
void TurnWheel(int notches);
// Lets the toolkit run until the input sent through the server so far has
// arrived and been handled: the server has made its events once it has
// answered, and the toolkit then has them all. False when that took longer
// than the bound.
bool HandleServerInput();
// Asks the window manager to close the window as its close box does, or,
// where none runs, sends the window the close request itself.
void PressCloseBox(const wxTopLevelWindow* window);
