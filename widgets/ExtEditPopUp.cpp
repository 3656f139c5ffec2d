/*
 * Builds the editor's right-click menu from a fixed table and, when asked, pops it up. The popup
 * blocks, and the menu handlers run while it is open. Cut, Paste, Delete and Select All go through
 * DoCommand, which acts on the editor's model, then updates the selection spans, repaints the
 * editor and notifies. Copy is handled on its own: it clears the selection afterwards and sends no
 * change notification.
 */
#include "widgets/ExtEditPopUp.h"

#include "widgets/ExtEditCtrl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

wxBEGIN_EVENT_TABLE(ExtEditPopUp, wxMenu)
    EVT_MENU(ExtEditPopUp::CmdCut, ExtEditPopUp::OnCut)
    EVT_MENU(ExtEditPopUp::CmdCopy, ExtEditPopUp::OnCopy)
    EVT_MENU(ExtEditPopUp::CmdPaste, ExtEditPopUp::OnPaste)
    EVT_MENU(ExtEditPopUp::CmdDelete, ExtEditPopUp::OnDelete)
    EVT_MENU(ExtEditPopUp::CmdSelectAll, ExtEditPopUp::OnSelectAll)
wxEND_EVENT_TABLE()

namespace {

// Whether the clipboard holds text that is not empty; false when it cannot be opened.
bool ClipboardHasText()
{
    // If the clipboard cannot be opened, Paste is shown disabled.
    if (!wxTheClipboard->Open())
        return false;
    bool hasText = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        // Clipboard text that cannot be read, or that is empty, counts as no text.
        hasText = wxTheClipboard->GetData(data) && !data.GetText().empty();
    }
    // The clipboard is closed only on the path where it was opened.
    wxTheClipboard->Close();
    return hasText;
}

}  // namespace

ExtEditPopUp::ExtEditPopUp(ExtEditCtrl* editor, bool show) : wxMenu(0), editor_(editor)
{
    // KeepInRange is called before the selection is read, as DoCommand does before it acts.
    editor_->Model().KeepInRange();
    const bool hasSelection = editor_->Model().HasSelection();
    const bool hasText = ClipboardHasText();
    // Never entries are shown but always disabled, and Separator entries carry no id or label.
    enum When { Never, Always, WithSelection, WithClipboardText, Separator };
    static const struct {
        int id;
        const char* label;
        When when;
    } items[] = {
        {CmdUndo, "Undo", Never},           {CmdRedo, "Redo", Never},
        {0, nullptr, Separator},            {CmdCut, "Cut", WithSelection},
        {CmdCopy, "Copy", WithSelection},   {CmdPaste, "Paste", WithClipboardText},
        {CmdDelete, "Delete", WithSelection}, {0, nullptr, Separator},
        {CmdSelectAll, "Select All", Always},
    };
    for (const auto& item : items) {
        if (item.when == Separator) {
            AppendSeparator();
            continue;
        }
        Append(item.id, wxString::FromUTF8(item.label), wxString());
        // For example, with a selection and an empty clipboard, Cut, Copy, Delete and Select All
        // are enabled, while Undo, Redo and Paste are greyed.
        const bool enabled = item.when == Always ||
                             (item.when == WithSelection && hasSelection) ||
                             (item.when == WithClipboardText && hasText);
        Enable(item.id, enabled);
    }
    // The handlers below run inside this call, while this menu object is still alive.
    if (show)
        editor_->PopupMenu(this);
}

void ExtEditPopUp::OnCut(wxCommandEvent& /*event*/)
{
    DoCommand(CmdCut);
}

void ExtEditPopUp::OnPaste(wxCommandEvent& /*event*/)
{
    DoCommand(CmdPaste);
}

void ExtEditPopUp::OnDelete(wxCommandEvent& /*event*/)
{
    DoCommand(CmdDelete);
}

void ExtEditPopUp::OnSelectAll(wxCommandEvent& /*event*/)
{
    DoCommand(CmdSelectAll);
}

void ExtEditPopUp::OnCopy(wxCommandEvent& /*event*/)
{
    // The menu's copy leaves no selection behind (the keyboard's keeps it).
    EditModel& model = editor_->Model();
    model.Copy();
    model.ClearSelection();
    model.UpdateSelectionSpans();
    editor_->Refresh();
}

// Commands not in the switch still get the refresh and notification steps.
void ExtEditPopUp::DoCommand(int command)
{
    EditModel& model = editor_->Model();
    model.KeepInRange();
    switch (command) {
    case CmdCut: model.Cut(); break;
    case CmdPaste: model.Paste(); break;
    case CmdDelete:
        // Only Delete refreshes the mark-up itself here.
        model.DeleteSelectionOrChar();
        model.RefreshMarkUp();
        break;
    case CmdSelectAll: model.SelectAll(); break;
    default: break;
    }
    model.UpdateSelectionSpans();
    editor_->Refresh(true);
    // The notification comes last, after the selection spans and the repaint request.
    model.NotifyIfChanged();
}
