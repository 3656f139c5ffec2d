#pragma once
// What a user does to a control, as the control itself reports it.
#include <wx/choice.h>
#include <wx/window.h>

// Selects entry index of the choice with this id below parent and sends the
// choice's change event, as a user's pick does; the choice, or null when
// there is none.
inline wxChoice* PickChoice(wxWindow* parent, int id, int index)
{
    auto* choice = parent ? dynamic_cast<wxChoice*>(parent->FindWindow(id)) : nullptr;
    if (!choice)
        return nullptr;
    choice->SetSelection(index);
    wxCommandEvent picked(wxEVT_CHOICE, id);
    picked.SetEventObject(choice);
    picked.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(picked);
    return choice;
}
