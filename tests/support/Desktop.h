// What the X server says of the desktop a window test runs on, read from the
// server itself rather than from the toolkit: whether a window manager runs,
// the work area it leaves, and a top-level window's rectangle with the frame
// the window manager draws around it. Also real input through the server.
#pragma once
#include <wx/defs.h>
#include <wx/gdicmn.h>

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
// Lets the toolkit run until the window is shown, framed (where a window
// manager runs) and has kept its place and size for a while; false when it
// never settled.
bool WaitUntilSettled(const wxTopLevelWindow* window);
// Lets the toolkit run for a while.
void RunFor(long ms);
// Turns the mouse wheel by the given notches at the pointer (positive: down),
// through the server, as a user's wheel does.
void TurnWheel(int notches);
// Asks the window manager to close the window as its close box does, or,
// where none runs, sends the window the close request itself.
void PressCloseBox(const wxTopLevelWindow* window);
