// The work area of a display (its client area: the part that windows may
// cover) and keeping a window's rectangle on it.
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

// Grows the window's client area to its sizer's minimum where it is
// smaller; true when it grew. A window that fits keeps its size.
bool GrowToContents(wxTopLevelWindow* window);
// Gives the window the rectangle. Where only the size changes the place is
// not asked for again: a window manager may report it with its frame or
// without, and would move the window by the difference.
void SetWindowRect(wxTopLevelWindow* window, const wxRect& rect);

// Runs refit after the event in which the window manager has made the frame
// of a top-level window (title bar and borders) known or changed it: the
// toolkit counts a frame in the window's rectangle only from then on, and
// keeps the contents' size, so that a window fitted to the work area before
// would reach past it. It also runs after a resize that leaves the window
// larger than the work area: a window manager that frames a window while it
// maps it may resize it after the refit. Nothing runs for a maximised or
// full-screen window.
void RefitWhenFramed(wxTopLevelWindow* window, std::function<void()> refit);

// Keeps a dialog, its frame included, wholly on the work area of its
// display, now and whenever its frame becomes known: no larger than the
// area, moved onto it as little as needed.
void HoldOnWorkArea(wxTopLevelWindow* window);
