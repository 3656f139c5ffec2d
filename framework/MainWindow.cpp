#include "framework/MainWindow.h"

#include "widgets/ExtNotebook.h"
#include "widgets/WorkArea.h"

#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

MainWindow* MainFrame = nullptr;

namespace {

// Pending paint and size events only: the user's input waits for the main loop.
void ProcessLayoutEvents()
{
    wxEventLoopGuarantor loop;
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
        active->YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace

void MainWindow::HoldLeastSize()
{
    wxSizer* sizer = GetSizer();
    if (!Notebook || !sizer)
        return;
    if (leastClient_ == wxSize())
        Bind(wxEVT_SIZE, &MainWindow::OnSizeAgainstLeast, this);
    const wxSize notebookMin = Notebook->GetMinSize();
    Notebook->SetMinSize(Notebook->LeastSize());
    leastClient_ = sizer->GetMinSize();
    Notebook->SetMinSize(notebookMin);
    KeepLeastSize();
}

void MainWindow::KeepLeastSize()
{
    // The frame as the server has it, rounded outwards where the toolkit
    // counts several of the server's pixels as one: the least size must
    // leave the whole frame on the work area, to its last pixel.
    leastAround_ = GetSize() - GetClientSize();
    leastFrame_ = FrameRectOf(this).GetSize() - GetClientSize();
    heldClient_ = leastClient_;
    heldClient_.DecTo(WorkAreaOf(this).GetSize() - leastFrame_);
    SetMinSize(heldClient_ + leastAround_);
}

bool MainWindow::BelowLeastSize() const
{
    const wxSize client = GetClientSize();
    return heldClient_ != wxSize() && (client.x < heldClient_.x || client.y < heldClient_.y);
}

// A window manager may give the window less than its least size for a
// moment (openbox with a panel does, before it applies the least size);
// where no window manager runs, another program may. The window asks for
// its least size again, and the size that follows lays it out.
void MainWindow::OnSizeAgainstLeast(wxSizeEvent& event)
{
    event.Skip();
    if (GetSize() - GetClientSize() != leastAround_ ||
        FrameRectOf(this).GetSize() - GetClientSize() != leastFrame_)
        KeepLeastSize();
    if (BelowLeastSize()) {
        wxSize client = GetClientSize();
        client.IncTo(heldClient_);
        SetClientSize(client);
    }
}

bool MainWindow::Layout()
{
    // Laid out in less than its least size, the notebook and the buttons
    // would be squeezed below the toolkit's own least sizes.
    if (BelowLeastSize())
        return false;
    return wxFrame::Layout();
}

MainWindow::MainWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, title, pos, size, style, name);
}

bool MainWindow::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style, const wxString& name)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, name))
        return false;
    RefitWhenFramed(this, [this] { KeepOnWorkArea(); });
    return true;
}

void MainWindow::GrowToFitContents()
{
    // The notebook keeps the size its pages needed when it was last asked;
    // they may have been laid out anew since.
    if (Notebook)
        Notebook->InvalidateBestSize();
    if (GrowToContents(this))
        Layout();
    KeepOnWorkArea();
}

// The client size then moves by one pixel so that the notebook and its
// pages lay themselves out anew. It grows: a width one pixel below the
// fitted one squeezes controls under their minimum, which GTK refuses with a
// critical warning; only a window as wide as the work area narrows instead.
// The nudge starts from the client size asked for, not from what the window
// reports after the pending events: under a window manager those may still
// carry the answer to an earlier request (the window would keep that size),
// or make the frame known (which the client size leaves out).
void MainWindow::RefitToContents()
{
    if (!IsShown())
        return;
    Fit();
    KeepOnWorkArea();
    Layout();
    wxSize client = GetClientSize();
    const bool fullWidth = FrameRectOf(this).width >= WorkAreaOf(this).width;
    ProcessLayoutEvents();
    client.x += fullWidth ? -1 : 1;
    SetClientSize(client);
    KeepOnWorkArea();
}

void MainWindow::KeepOnWorkArea()
{
    if (!RefitCanActNow(this))
        return;
    const wxRect area = WorkAreaOf(this);
    const wxRect now = FrameRectOf(this);
    wxRect rect = now;
    if (wxSizer* sizer = GetSizer()) {
        // Where the area leaves the contents too little height, the page
        // scrolls, and its scroll bar stands beside its controls.
        const wxSize frame = now.GetSize() - GetClientSize();
        const wxSize need = sizer->GetMinSize();
        if (std::min(rect.height, area.height) - frame.y < need.y)
            rect.width = std::max(
                rect.width, need.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + frame.x);
    }
    rect = KeptOnArea(rect, area);
    if (rect == now)
        return;
    SetFrameRect(this, rect);
    Layout();
}
