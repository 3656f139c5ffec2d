#include "widgets/WorkArea.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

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

namespace {

// What the window manager draws around a top-level window's client area, as
// far as the toolkit knows it (a menu bar counts too: its coming or going
// needs the same refit).
wxSize FrameSize(const wxTopLevelWindow* window)
{
    return window->GetSize() - window->GetClientSize();
}

}  // namespace

bool GrowToContents(wxTopLevelWindow* window)
{
    wxSizer* sizer = window->GetSizer();
    if (!sizer)
        return false;
    const wxSize need = sizer->GetMinSize();
    const wxSize have = window->GetClientSize();
    if (have.x >= need.x && have.y >= need.y)
        return false;
    window->SetClientSize(wxSize(std::max(have.x, need.x), std::max(have.y, need.y)));
    return true;
}

void SetWindowRect(wxTopLevelWindow* window, const wxRect& rect)
{
    if (rect.GetPosition() == window->GetPosition())
        window->SetSize(rect.GetSize());
    else
        window->SetSize(rect);
}

void RefitWhenFramed(wxTopLevelWindow* window, std::function<void()> refit)
{
    struct Watch {
        wxSize frame;
        bool queued = false;
        std::function<void()> refit;
    };
    auto watch = std::make_shared<Watch>();
    watch->frame = FrameSize(window);
    watch->refit = std::move(refit);
    // The frame arrives with a size or a move event, whichever the window
    // manager's answer gives first; the refit waits until that event is over.
    const auto check = [window, watch](wxEvent& event) {
        event.Skip();
        const wxSize frame = FrameSize(window);
        const bool framed = frame != watch->frame;
        watch->frame = frame;
        const wxRect area = WorkAreaOf(window);
        const wxSize size = window->GetSize();
        const bool tooLarge =
            event.GetEventType() == wxEVT_SIZE && (size.x > area.width || size.y > area.height);
        if (!framed && !tooLarge)
            return;
        if (watch->queued || !window->IsShown() || window->IsMaximized() || window->IsFullScreen())
            return;
        watch->queued = true;
        window->CallAfter([window, watch] {
            watch->queued = false;
            if (window->IsShown() && !window->IsBeingDeleted())
                watch->refit();
        });
    };
    window->Bind(wxEVT_SIZE, check);
    window->Bind(wxEVT_MOVE, check);
}

void HoldOnWorkArea(wxTopLevelWindow* window)
{
    const auto keep = [window] {
        if (window->IsMaximized() || window->IsFullScreen())
            return;
        // A frame made known at the first show may have been taken from the
        // contents (the toolkit keeps the whole size then): they get their
        // size back first.
        GrowToContents(window);
        const wxRect now = window->GetRect();
        const wxRect kept = KeptOnArea(now, WorkAreaOf(window));
        if (kept != now)
            SetWindowRect(window, kept);
    };
    keep();
    RefitWhenFramed(window, keep);
}
