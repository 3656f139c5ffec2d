// The main window: menus, the notebook of pages and the "OK"/"Cancel" row; it
// drives every module through the fixed list of module hooks, phase by phase.
#pragma once

#include "framework/MainWindow.h"

class wxMenu;
class wxMenuBar;

class TheFrame : public MainWindow {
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
    bool AddCommand(const wxString& label, CommandCallback callback) override;
    void RemoveNotebookPage(int index) override;
    void RemoveMenuBar() override;

    // Replaces the fixed hook list (tests); null restores it.
    static void OverrideHooks(const ModuleHook* hooks, int count);

    int NextCommandId = FirstCommandId;
    wxMenuBar* MenuBar = nullptr;
    wxMenu* CurrentMenu = nullptr;
    wxMenu* FileMenu = nullptr;
    wxMenu* TestMenu = nullptr;
    wxMenu* HelpMenu = nullptr;

private:
    void BuildWindow();
    void AppendCommandItem(const wxString& label);
    void OnCommand(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    CommandCallback CommandTable[CommandCapacity] = {};

    wxDECLARE_EVENT_TABLE();
};
