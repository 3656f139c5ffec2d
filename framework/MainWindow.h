// What every module may use of the main window: the phase numbers, the hook
// types and the few operations a module performs on the window. The program's
// TheFrame implements it; modules never see the program's own headers.
#pragma once
#include <wx/frame.h>

class ControlBuilder;
class ExtNotebook;
class MainWindow;

// Phases, in the order they run: 4, 0, 1, 2, 3 while the window is built,
// 6 before it is shown, 7 after, 5 from the destructor.
enum FramePhase {
    PhaseFileMenu = 0,
    PhaseTestMenu = 1,
    PhaseHelpMenu = 2,
    PhaseCreatePages = 3,
    PhaseFileNames = 4,
    PhaseDestroy = 5,
    PhaseModeSetup = 6,
    PhaseStartUp = 7,
};

// A module's contribution: acts on the phases it knows, ignores the others.
using ModuleHook = void (*)(MainWindow* frame, int phase);
// A menu command.
using CommandCallback = void (*)();
// Asked on "OK": true lets the window close.
using OkHookFunction = bool (*)(MainWindow* frame);

// The main window as modules see it. Showing, fitting, resizing, redrawing,
// the title and destroying are the frame's own operations.
class MainWindow : public wxFrame {
public:
    MainWindow() = default;
    MainWindow(wxWindow* parent, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);
    // The frame's window, which keeps itself on the work area once the
    // window manager has framed it.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    // Appends a command to the menu being filled (Test in phase 1, Help in
    // phase 2); false when refused (nothing stored, no item).
    virtual bool AddCommand(const wxString& label, CommandCallback callback) = 0;
    // Takes a page out of the notebook without destroying it.
    virtual void RemoveNotebookPage(int index) = 0;
    // Detaches the menu bar; the window shows no menus afterwards.
    virtual void RemoveMenuBar() = 0;

    // Grows a window whose client area is smaller than its contents' minimum
    // until every control fits, then keeps it on the work area; a window
    // that fits already keeps its size. A sizer squeezes what does not fit
    // below the controls' own minimum, and the toolkit then draws such a
    // control away from its place.
    void GrowToFitContents();
    // Fits a shown window to a layout drawn anew: the size its contents
    // need, on the work area of its display.
    void RefitToContents();
    // Keeps the window, its frame (title bar and borders) included, wholly
    // on the work area of its display: no larger than that area (the pages
    // then scroll what it cannot show) and moved up or left as far as
    // needed. A window on the area keeps size and place. The frame and the
    // place are those the display server has, whatever the window manager
    // has reported. The window manager makes the frame known only once it
    // has mapped the window, so this runs again whenever the frame becomes
    // known or changes, and whenever the work area changes. While the window
    // manager holds the window (maximised, iconified) it waits until the
    // window is its own again.
    void KeepOnWorkArea();

    // The phase being run, -1 before the first.
    int Phase = -1;
    // The notebook of pages.
    ExtNotebook* Notebook = nullptr;
    // Valid only while the window is built (phases 4, 0, 1, 2 and 3).
    ControlBuilder* Builder = nullptr;
    // Set before phase 6; a hook clears it to keep the window hidden.
    bool ShowFlag = false;
    // Consulted by "OK" (and the Exit id); installed in phase 6.
    OkHookFunction OkHook = nullptr;

    // Holds the window's least size: its menu, the whole row of tabs, a
    // little of the page and the buttons, never more than the work area.
    // The window manager refuses less, and the page scrolls above it.
    // Taken now, and kept whenever the frame around the contents changes
    // (the window manager makes its frame known, the menu bar goes).
    void HoldLeastSize();
    // Lays the window out, except while it is smaller than its least size
    // (the size that follows lays it out then).
    bool Layout() override;

private:
    void KeepLeastSize();
    bool BelowLeastSize() const;
    void OnSizeAgainstLeast(wxSizeEvent& event);

    // The least client size the contents need, the one held (no more than
    // the work area leaves inside the frame), and what the window had
    // around its client area (frame, menu bar) when it was last set: as the
    // library counts it, and on the server.
    wxSize leastClient_;
    wxSize heldClient_;
    wxSize leastAround_;
    wxSize leastFrame_;
};

// The one main window; set once its constructor has run phases 4, 0, 1, 2
// and 3, null again once it is destroyed.
extern MainWindow* MainFrame;
