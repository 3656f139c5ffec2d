#include "framework/PageWheel.h"

#include "framework/BasePage.h"

#include <wx/control.h>
#include <wx/eventfilter.h>

#include <cstdlib>

namespace {

class PageWheel : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MOUSEWHEEL)
            return Event_Skip;
        // Controls only: a window that scrolls itself (the coefficient
        // editor, the option grid) keeps its wheel.
        auto* control = dynamic_cast<wxControl*>(event.GetEventObject());
        if (!control)
            return Event_Skip;
        BasePage* page = PageOf(control);
        if (!page)
            return Event_Skip;
        const wxWindow* focus = wxWindow::FindFocus();
        if (focus && (focus == control || control->IsDescendant(const_cast<wxWindow*>(focus))))
            return Event_Skip;
        ScrollPage(page, static_cast<wxMouseEvent&>(event));
        return Event_Processed;
    }

private:
    // The toolkit scrolls a page by the wheel turned over the page itself;
    // turned over a control, the page scrolls line by line as the library's
    // own scrolled windows do: lines per notch as the event says.
    static void ScrollPage(BasePage* page, const wxMouseEvent& wheel)
    {
        if (wheel.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || wheel.GetWheelDelta() == 0)
            return;
        const int notches = wheel.GetWheelRotation() / wheel.GetWheelDelta();
        const int lines = notches * wheel.GetLinesPerAction();
        wxScrollWinEvent scroll(lines > 0 ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN, 0,
                                wxVERTICAL);
        scroll.SetEventObject(page);
        for (int i = 0; i < std::abs(lines); ++i)
            page->GetEventHandler()->ProcessEvent(scroll);
    }

    static BasePage* PageOf(wxWindow* window)
    {
        for (wxWindow* w = window->GetParent(); w && !w->IsTopLevel(); w = w->GetParent())
            if (auto* page = dynamic_cast<BasePage*>(w))
                return page;
        return nullptr;
    }
};

}  // namespace

void HandWheelToPages()
{
    static PageWheel* installed = nullptr;
    if (installed)
        return;
    // Lives as long as the program: the toolkit keeps a pointer to it.
    installed = new PageWheel;
    wxEvtHandler::AddFilter(installed);
}
