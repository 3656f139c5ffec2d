#include "app/TheFrame.h"

#include "app/ModuleHooks.h"
#include "app/TheApp.h"
#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <wx/app.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace {
const ModuleHook* hookOverride = nullptr;
int hookOverrideCount = 0;
}  // namespace

// "OK", "Cancel" and Exit are the library's standard ids; a page control
// carrying one of them acts as the frame's button, so the numbers are fixed.
static_assert(wxID_OK == 5100 && wxID_CANCEL == 5101 && wxID_EXIT == 5006,
              "the OK, Cancel and Exit button ids");

wxBEGIN_EVENT_TABLE(TheFrame, wxFrame)
    EVT_BUTTON(wxID_CANCEL, TheFrame::OnButton)
    EVT_BUTTON(wxID_EXIT, TheFrame::OnButton)
    EVT_BUTTON(wxID_OK, TheFrame::OnButton)
    EVT_CLOSE(TheFrame::OnClose)
wxEND_EVENT_TABLE()

TheFrame::TheFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : MainWindow(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame")
{
    OkHook = nullptr;
    ShowFlag = false;
    // The 16x16 image set last is the icon in effect.
    SetIcon(wxIcon(MainIconXpm20()));
    SetIcon(wxIcon(MainIconXpm16()));
    BuildWindow();
    MainFrame = this;
}

TheFrame::~TheFrame()
{
    RunPhase(PhaseDestroy);
    if (MainFrame == this)
        MainFrame = nullptr;
}

void TheFrame::OverrideHooks(const ModuleHook* hooks, int count)
{
    hookOverride = hooks;
    hookOverrideCount = hooks ? count : 0;
}

void TheFrame::RunPhase(int phase)
{
    Phase = phase;
    const ModuleHook* hooks = hookOverride ? hookOverride : FixedModuleHooks();
    const int count = hookOverride ? hookOverrideCount : FixedModuleHookCount();
    for (int i = 0; i < count; ++i)
        if (hooks[i])
            hooks[i](this, Phase);
}

void TheFrame::BuildWindow()
{
    ControlBuilder builder(this, BuilderCreate);
    Builder = &builder;
    NextCommandId = FirstCommandId;

    MenuBar = new wxMenuBar;
    RunPhase(PhaseFileNames);

    // One table of the menus, each followed by its phase.
    struct MenuStep {
        wxMenu* TheFrame::*menu;
        const char* title;
        int phase;
    };
    static const MenuStep menus[] = {
        {&TheFrame::FileMenu, "&File", PhaseFileMenu},
        {&TheFrame::TestMenu, "&Test", PhaseTestMenu},
        {&TheFrame::HelpMenu, "&Help", PhaseHelpMenu},
    };
    for (const MenuStep& step : menus) {
        this->*step.menu = new wxMenu;
        CurrentMenu = this->*step.menu;
        MenuBar->Append(CurrentMenu, step.title);
        RunPhase(step.phase);
    }

    SetThemeEnabled(true);
    MenuBar->SetThemeEnabled(true);
    SetMenuBar(MenuBar);

    builder.StartColumn(0, 1);
    Notebook = builder.AddNotebook();
    RunPhase(PhaseCreatePages);
    builder.EndNotebook();

    builder.StartRow(wxALIGN_RIGHT, 0);
    builder.SetNextId(wxID_OK).AddButton("OK", wxALIGN_CENTER);
    builder.SetNextId(wxID_CANCEL).AddButton("Cancel", wxALIGN_CENTER);
    builder.EndSizer().EndSizer();

    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Layout();
    ControlEventsEnabled = true;
    Builder = nullptr;
}

void TheFrame::ShowAndStart()
{
    ShowFlag = true;
    RunPhase(PhaseModeSetup);
    if (ShowFlag) {
        HoldLeastSize();
        // Only a rebuild fits the window to its pages; the layout drawn
        // while it was built must fit as well.
        GrowToFitContents();
        Show(true);
        Raise();
    }
    RunPhase(PhaseStartUp);
}

bool TheFrame::AddCommand(const wxString& label, CommandCallback callback)
{
    const int index = NextCommandId - FirstCommandId;
    if (!CurrentMenu || !callback || index < 0 || index >= CommandCapacity)
        return false;
    CommandTable[index] = callback;
    AppendCommandItem(label);
    return true;
}

void TheFrame::AppendCommandItem(const wxString& label)
{
    CurrentMenu->Append(NextCommandId, label, wxEmptyString, wxITEM_NORMAL);
    Bind(wxEVT_MENU, &TheFrame::OnCommand, this, NextCommandId);
    ++NextCommandId;
}

void TheFrame::OnCommand(wxCommandEvent& event)
{
    const int index = event.GetId() - FirstCommandId;
    if (index >= 0 && index < NextCommandId - FirstCommandId && CommandTable[index])
        CommandTable[index]();
}

void TheFrame::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == wxID_CANCEL) {
        SetAppExitCode(1);
        Destroy();
        return;
    }
    if (OkHook && !OkHook(this))
        return;
    Destroy();
}

void TheFrame::OnClose(wxCloseEvent&)
{
    SetAppExitCode(1);
    Destroy();
}

void TheFrame::RemoveNotebookPage(int index)
{
    if (!Notebook || index < 0 || static_cast<size_t>(index) >= Notebook->GetPageCount())
        return;
    Notebook->RemovePage(index);
    // The row of tabs is shorter now.
    HoldLeastSize();
}

void TheFrame::RemoveMenuBar()
{
    if (!MenuBar)
        return;
    SetMenuBar(nullptr);
    // Detached for good: deleted rather than left behind, but only once the
    // current event is over, since the Test command that switches to hosted
    // mode runs inside the event of one of this bar's own items.
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(MenuBar);
    else
        delete MenuBar;
    MenuBar = nullptr;
    CurrentMenu = FileMenu = TestMenu = HelpMenu = nullptr;
}
