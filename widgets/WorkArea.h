// The work area of a display (its client area: the part that windows may
// cover) and keeping a window's rectangle, its frame included, on it.
#pragma once
#include <wx/gdicmn.h>

#include <functional>

class wxTopLevelWindow;
class wxWindow;

// The work area of the display the window stands on, or of the primary
// display while it stands on none.
wxRect WorkAreaOf(const wxWindow* window);
// The work area of the display that holds the screen point; where no display
// holds it, that of the window's display.
wxRect WorkAreaAt(const wxPoint& point, const wxWindow* window);
// The rectangle no larger than the area and moved onto it as little as
// needed: one that lies on the area already comes back as it was.
wxRect KeptOnArea(wxRect rect, const wxRect& area);

// The window with the frame the window manager draws around it (title bar
// and borders): where the display server has the frame, whatever the
// window manager has reported to the toolkit, and as large as the frame
// around the client size the window has or has asked for. Where the
// toolkit counts several of the server's pixels as one, the rectangle is
// rounded outwards, so that it holds the frame to the last pixel of the
// server. Before the window is shown on the server: the toolkit's own idea.
wxRect FrameRectOf(const wxTopLevelWindow* window);
// Gives the window the rectangle, frame included: the size through its
// client area, the place through the frame's corner. Where the window
// manager answers a move with another place (one may hold a window that is
// still too large for the screen at a place of its own choosing), the
// move is asked for again once the window manager has answered.
void SetFrameRect(wxTopLevelWindow* window, const wxRect& rect);

// True while the window manager holds the window maximised or on the whole
// screen, as it or the toolkit says: its frame and place are then the
// window manager's. The toolkit learns it later than the window's new size.
bool MaximisedOrFullScreen(const wxTopLevelWindow* window);

// Grows the window's client area to its sizer's minimum where it is
// smaller; true when it grew. A window that fits keeps its size.
bool GrowToContents(wxTopLevelWindow* window);

// Runs refit once the window manager has made the frame of a top-level
// window known or changed it (the toolkit counts a frame in the window's
// rectangle only from then on, and keeps the contents' size, so that a
// window fitted to the work area before would reach past it; a window
// manager may also say what its frame is only after it has placed the
// window); after a resize that leaves the window larger than the work area
// (a window manager that frames a window while it maps it may resize it
// after the refit); and whenever the work area of the display changes (a
// panel that comes or goes). A refit waits until the toolkit has taken the
// size the server has. Moves that SetFrameRect asked for are followed up
// here. A refit that cannot act now waits, queued by nothing, for the
// event that lets it act: while the window is maximised or full-screen,
// until it is restored; after it is restored, until the window manager has
// given it its size (some take the state away first, some give the size
// first), for a few sizes or two seconds at most; while it is iconified or
// withdrawn, until it is shown again. What the refit's own requests make the
// library report asks for no other refit.
void RefitWhenFramed(wxTopLevelWindow* window, std::function<void()> refit);

// True when the window's frame and place are its own to set now; false
// while they are the window manager's (see RefitWhenFramed), and the refit
// given to RefitWhenFramed then runs once they are its own again.
bool RefitCanActNow(wxTopLevelWindow* window);

// Keeps a dialog, its frame included, wholly on the work area of its
// display, now and whenever its frame or the work area changes: no larger
// than the area, moved onto it as little as needed.
void HoldOnWorkArea(wxTopLevelWindow* window);
