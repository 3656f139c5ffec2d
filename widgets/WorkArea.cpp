#include "widgets/WorkArea.h"

#include <wx/display.h>

#include <algorithm>

wxRect WorkAreaOf(const wxWindow* window)
{
    return wxDisplay(window).GetClientArea();
}

wxRect WorkAreaAt(const wxPoint& point, const wxWindow* window)
{
    const int display = wxDisplay::GetFromPoint(point);
    if (display == wxNOT_FOUND)
        return WorkAreaOf(window);
    return wxDisplay(static_cast<unsigned>(display)).GetClientArea();
}

wxRect KeptOnArea(wxRect rect, const wxRect& area)
{
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    return rect;
}
