#include "framework/MainWindow.h"

#include "widgets/ExtNotebook.h"
#include "widgets/WorkArea.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

MainWindow* MainFrame = nullptr;

void MainWindow::GrowToFitContents()
{
    if (wxSizer* sizer = GetSizer()) {
        // The notebook keeps the size its pages needed when it was last
        // asked; they may have been laid out anew since.
        if (Notebook)
            Notebook->InvalidateBestSize();
        const wxSize need = sizer->GetMinSize();
        const wxSize have = GetClientSize();
        if (have.x < need.x || have.y < need.y) {
            SetClientSize(wxSize(std::max(have.x, need.x), std::max(have.y, need.y)));
            Layout();
        }
    }
    KeepOnWorkArea();
}

void MainWindow::KeepOnWorkArea()
{
    const wxRect area = WorkAreaOf(this);
    const wxRect now = GetRect();
    wxRect rect = now;
    if (rect.height > area.height) {
        // A page that scrolls has its scroll bar beside its controls.
        if (wxSizer* sizer = GetSizer()) {
            const int need = sizer->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
            rect.width += std::max(0, need - GetClientSize().x);
        }
    }
    rect = KeptOnArea(rect, area);
    if (rect == now)
        return;
    SetSize(rect);
    Layout();
}
