// Test program: the whole program, with every module, and one more hook that
// plays a user once the window is up: the window made lower than its page
// where the screen leaves the page room to show it all, then the mouse wheel
// turned, through the server, two notches down and one up over the filter
// type's choice, which does not have the focus; then the close box. It
// prints the choice's selection and the filter type before and after, and
// the page's first row before and after each turn, for the test that runs it.
#include "config/filter/TapvanePage.h"
#include "ProbeProgram.h"
#include "support/Desktop.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <vector>

namespace {

// The first row the page shows, in its scroll units.
int FirstRow(const wxScrolledWindow* page)
{
    int x = 0, y = 0;
    page->GetViewStart(&x, &y);
    return y;
}

// The page holds more than it shows.
bool PageScrolls(const wxWindow* page)
{
    return page->GetClientSize().y < page->GetVirtualSize().y;
}

// Where the page has room for all it holds, the window made so low that it
// shows half of it: the wheel has something to scroll.
bool LetPageScroll(MainWindow* frame, wxWindow* page)
{
    if (PageScrolls(page))
        return true;
    const wxSize size = frame->GetSize();
    frame->SetSize(size.x, size.y - page->GetClientSize().y + page->GetVirtualSize().y / 2);
    return RunUntil([page] { return PageScrolls(page); }) && WaitUntilSettled(frame);
}

void PlayUser(MainWindow* frame)
{
    TapvanePage* page = TheFilterPage;
    auto* choice = page ? dynamic_cast<wxChoice*>(page->FindWindow(FilterPageIds::ID_CFG_ARCH)) : nullptr;
    if (!choice) {
        Say("no filter type");
        return;
    }
    if (!WaitUntilSettled(frame))
        Say("window never settled");
    if (!LetPageScroll(frame, page))
        Say("page never scrolls");
    wxWindow* cancel = frame->FindWindow(wxID_CANCEL);
    cancel->SetFocus();
    if (!RunUntil([cancel] { return wxWindow::FindFocus() == cancel; }))
        Say("focus never moved");
    const wxRect shown(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize());
    if (!shown.Contains(choice->GetScreenRect()))
        Say("choice never shown");
    Say(wxString::Format("before: selection %d, filter type %d", choice->GetSelection(), page->CFG_ARCH));
    const wxPoint middle = choice->GetScreenRect().GetPosition() + choice->GetSize() / 2;
    wxUIActionSimulator user;
    user.MouseMove(middle);
    if (!RunUntil([middle] { return wxGetMousePosition() == middle; }) || !HandleServerInput())
        Say("pointer never came");
    wxString rows = wxString::Format("page rows: %d", FirstRow(page));
    for (const int notches : {2, -1}) {
        TurnWheel(notches);
        if (!HandleServerInput())
            Say("wheel never handled");
        rows += wxString::Format(" %d", FirstRow(page));
    }
    Say(rows);
    Say(wxString::Format("after: selection %d, filter type %d", choice->GetSelection(), page->CFG_ARCH));
    PressCloseBox(frame);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunPlayingUser(argc, argv, PlayUser);
}
