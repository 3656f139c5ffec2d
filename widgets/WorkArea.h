// The work area of a display (its client area: the part that windows may
// cover) and keeping a window's rectangle on it.
#pragma once
#include <wx/gdicmn.h>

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
