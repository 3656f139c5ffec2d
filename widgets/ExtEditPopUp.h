// The coefficient editor's right-click menu: clipboard commands and Select All.
#pragma once
#include <wx/menu.h>

class ExtEditCtrl;

class ExtEditPopUp : public wxMenu {
public:
    enum Command { CmdUndo = 3, CmdRedo, CmdCut, CmdCopy, CmdPaste, CmdDelete, CmdSelectAll };

    // Builds the menu and, when show is set, pops it up over the editor at the
    // mouse position; returns when the menu has closed.
    explicit ExtEditPopUp(ExtEditCtrl* editor, bool show = true);

private:
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void DoCommand(int command);

    ExtEditCtrl* editor_;

    wxDECLARE_EVENT_TABLE();
};
