// The main window: menus, the notebook of pages and the "OK"/"Cancel" row; it
// drives every module through the fixed list of module hooks, phase by phase.
#pragma once
#include <wx/frame.h>

class wxMenu;
class wxMenuBar;
class ControlBuilder;
class ExtNotebook;
class TheFrame;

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
using ModuleHook = void (*)(TheFrame* frame, int phase);
// A menu command.
using CommandCallback = void (*)();
// Asked on "OK": true lets the window close.
using OkHookFunction = bool (*)(TheFrame* frame);

class TheFrame : public wxFrame {
public:
    static constexpr int FirstCommandId = 1234;
    static constexpr int CommandCapacity = 60;

    // Builds the whole window and runs phases 4, 0, 1, 2 and 3.
    TheFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    // Runs phase 5.
    ~TheFrame() override;

    // Calls every hook of the list, in order, with this frame and the phase.
    void RunPhase(int phase);
    // Phase 6, show and raise unless a hook cleared ShowFlag, then phase 7.
    void ShowAndStart();
    // Appends a command to the menu being filled (Test in phase 1, Help in phase 2).
    // Refused (false: nothing stored, no item) once the table holds 60 commands.
    bool AddCommand(const wxString& label, CommandCallback callback);
    // Takes a page out of the notebook without destroying it.
    void RemoveNotebookPage(int index);
    // Detaches the menu bar; the window shows no menus afterwards.
    void RemoveMenuBar();

    // Replaces the fixed hook list (tests); null restores it.
    static void OverrideHooks(const ModuleHook* hooks, int count);

    int Phase = -1;
    int NextCommandId = FirstCommandId;
    wxMenuBar* MenuBar = nullptr;
    wxMenu* CurrentMenu = nullptr;
    wxMenu* FileMenu = nullptr;
    wxMenu* TestMenu = nullptr;
    wxMenu* HelpMenu = nullptr;
    ExtNotebook* Notebook = nullptr;
    // Valid only while the window is built (phases 4, 0, 1, 2 and 3).
    ControlBuilder* Builder = nullptr;
    // Set before phase 6; a hook clears it to keep the window hidden.
    bool ShowFlag = false;
    OkHookFunction OkHook = nullptr;

private:
    void BuildWindow();
    void AppendCommandItem(const wxString& label);
    void OnCommand(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    CommandCallback CommandTable[CommandCapacity] = {};

    wxDECLARE_EVENT_TABLE();
};

// The one main window; set once its constructor has run phases 4, 0, 1, 2 and 3.
extern TheFrame* MainFrame;
