#include "framework/ExtMessageBox.h"

#include <cstdio>
#include <utility>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include "base/OptionStore.h"
#include "framework/ControlBuilder.h"
#include "widgets/ProgramBitmaps.h"
#include "widgets/WorkArea.h"

namespace {

constexpr int MinimumWidth = 400;

// Buttons in the order they stand in the row.
struct ButtonRow {
    int bits;
    int id;
    const char* label;
    bool takesFocus;  // MessageBoxNoDefault then moves the focus to "No"
};
constexpr ButtonRow Buttons[] = {
    {MessageBoxOk, wxID_OK, "OK", true},
    {MessageBoxHelp, MessageBoxHelpId, "Help", false},
    {MessageBoxYes | MessageBoxNo, wxID_YES, "Yes", true},
    {MessageBoxYes | MessageBoxNo, wxID_NO, "No", false},
    {MessageBoxCancel, wxID_CANCEL, "Cancel", false},
    {MessageBoxKeepGoing, MessageBoxKeepGoingId, "Keep Going", false},
};

// Icon tests in order; a later match replaces an earlier one.
const wxBitmap* IconFor(int style)
{
    const std::pair<int, const wxBitmap*> icons[] = {
        {MessageBoxError, &ErrorIconBitmap},
        {MessageBoxWarning, &WarningIconBitmap},
        {MessageBoxInformation, &InformationIconBitmap},
        {MessageBoxQuestion, &QuestionIconBitmap},
    };
    const wxBitmap* icon = nullptr;
    for (const auto& [bit, bitmap] : icons) {
        if (style & bit)
            icon = bitmap;
    }
    return icon;
}

const char* const ValidationWarningLines[] = {
    "There are validation warnings shown by the",
    "exclamation mark icons.  You will need to ",
    "correct these to save the configuration",
    "parameters. Otherwise the last valid saved",
    "configuration will be used.",
};

wxString ValidationWarningText()
{
    wxString text;
    for (const char* line : ValidationWarningLines)
        text += (text.empty() ? "" : "\n") + wxString(line);
    return text;
}

// Row flags of the layout: the message row stretches, the button row is centred.
constexpr long StretchRow = wxEXPAND;
constexpr long CentredRow = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL;

// Places the text as it is: '&' in outside text is no mnemonic.
void AddText(ControlBuilder& builder, const wxString& text)
{
    if (wxStaticText* label = builder.AddStaticText(text, true))
        label->SetLabelText(text);
}

int ShowDialog(const wxString& text, const wxString& caption, int style)
{
    ExtMessageBox box(text, caption, MessageBoxWindowStyle, nullptr, -1, -1);
    box.SetMinSize(wxSize(MinimumWidth, -1));
    box.LayoutMessage(text, style);
    return box.ShowModal();
}

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

wxBEGIN_EVENT_TABLE(ExtMessageBox, wxDialog)
    EVT_BUTTON(wxID_OK, ExtMessageBox::OnOk)
    EVT_BUTTON(wxID_CANCEL, ExtMessageBox::OnCancel)
    EVT_BUTTON(wxID_EXIT, ExtMessageBox::OnOk)
    // Every button of the box ends it with its own id.
    EVT_BUTTON(wxID_YES, ExtMessageBox::OnOk)
    EVT_BUTTON(wxID_NO, ExtMessageBox::OnOk)
    EVT_BUTTON(MessageBoxHelpId, ExtMessageBox::OnOk)
    EVT_BUTTON(MessageBoxKeepGoingId, ExtMessageBox::OnOk)
    EVT_CHAR_HOOK(ExtMessageBox::OnCharHook)
    EVT_CLOSE(ExtMessageBox::OnClose)
wxEND_EVENT_TABLE()

ExtMessageBox::ExtMessageBox(const wxString&, const wxString& caption, long windowStyle,
                             wxWindow* parent, int, int)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               parent ? windowStyle : windowStyle | wxDIALOG_NO_PARENT, "dialog")
{
}

void ExtMessageBox::LayoutMessage(const wxString& text, int style)
{
    Style = style;
    ControlBuilder builder(this, BuilderCreate);

    builder.StartRow(StretchRow, 0);
    const wxBitmap* icon = IconFor(style);
    if (icon && icon->IsOk()) {
        builder.AddBitmapButton(*icon);
        // A picture, not a control: Enter must reach the focused button.
        if (wxWindow* picture = builder.LastControl())
            picture->SetCanFocus(false);
    }
    AddText(builder, text);
    builder.EndSizer();

    builder.StartRow(CentredRow, 0);
    for (const ButtonRow& row : Buttons) {
        if (!(style & row.bits))
            continue;
        wxButton* button = builder.SetNextId(row.id).AddButton(row.label, CentredRow);
        if (button && row.takesFocus)
            button->SetFocus();
    }
    builder.EndSizer();
    if (style & MessageBoxNoDefault)
        if (wxWindow* no = FindWindow(wxID_NO))
            no->SetFocus();
    Fit();
}

void ExtMessageBox::LayoutValidationWarning()
{
    Style = MessageBoxCancel;  // so Esc answers Cancel
    ControlBuilder builder(this, BuilderCreate);

    builder.StartRow(StretchRow, 0);
    builder.AddMessage(ValidationWarningText(), true);
    builder.EndSizer();

    // Its one button says "OK" and answers Cancel.
    builder.StartRow(CentredRow, 1);
    if (wxButton* ok = builder.SetNextId(wxID_CANCEL).AddButton("OK", CentredRow))
        ok->SetFocus();
    builder.EndSizer();
    Fit();
}

void ExtMessageBox::Finish(int id)
{
    if (IsModal()) {
        EndModal(id);
    } else {
        SetReturnCode(id);
        Hide();
    }
}

void ExtMessageBox::OnOk(wxCommandEvent& event)
{
    Finish(event.GetId());
}

void ExtMessageBox::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}

void ExtMessageBox::OnCharHook(wxKeyEvent& event)
{
    int answer = 0;
    if (event.GetKeyCode() == WXK_ESCAPE) {
        if (Style & (MessageBoxYes | MessageBoxNo))
            answer = wxID_NO;
        if (Style & MessageBoxCancel)
            answer = wxID_CANCEL;
    }
    if (answer == 0) {
        // The dialog's own handling: Esc presses Cancel, else OK, if present.
        event.Skip();
        return;
    }
    wxCommandEvent press(wxEVT_BUTTON, answer);
    press.SetEventObject(this);
    ProcessWindowEvent(press);
}

void ExtMessageBox::OnClose(wxCloseEvent& event)
{
    // The close box answers Cancel, whatever buttons the box has.
    if (IsModal() || event.CanVeto())
        Finish(wxID_CANCEL);
    else
        event.Skip();
}

int DefaultMessageBoxResult(int style)
{
    if (style & (MessageBoxYes | MessageBoxNo))
        return style & MessageBoxNoDefault ? wxID_NO : wxID_YES;
    if (style & MessageBoxOk)
        return wxID_OK;
    return wxID_CANCEL;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

namespace {

// True while a GUI application runs; without one a dialog cannot be made.
bool HaveGui()
{
    return wxTheApp != nullptr && wxTheApp->IsGUI();
}

// Someone can answer a box: the run is attended, and the box can be shown
// (a test's handler, or a GUI to make the dialog in).
bool SomeoneCanAnswer()
{
    return !IsUnattendedRun() && (Handler() || HaveGui());
}

// Shows a box through the test handler or the real dialog; when nobody can
// answer it: report and take the default answer.
int Present(const wxString& text, const wxString& caption, int style,
            const std::function<int()>& showDialog)
{
    if (!SomeoneCanAnswer()) {
        const wxString line = caption + ": " + text + "\n";
        std::fputs(line.utf8_str().data(), stderr);
        return DefaultMessageBoxResult(style);
    }
    if (Handler())
        return Handler()(text, caption, style);
    return showDialog();
}

}  // namespace

int ShowMessageBox(const wxString& text, const wxString& caption, int style, wxWindow*, int,
                   int)
{
    return Present(text, caption, style, [&] { return ShowDialog(text, caption, style); });
}

int ShowValidationWarning()
{
    return Present(ValidationWarningText(), "Validation", MessageBoxCancel, [] {
        ExtMessageBox box(wxString(), "Validation", ValidationBoxWindowStyle, nullptr, -1, -1);
        box.LayoutValidationWarning();
        return box.ShowModal();
    });
}

void ShowWarningWhenAttended(const wxString& text, const wxString& caption)
{
    if (SomeoneCanAnswer())
        ShowMessageBox(text, caption, MessageBoxOk | MessageBoxWarning);
}

void SayProblem(const wxString& text, const wxString& caption)
{
    std::fputs((text + "\n").utf8_str().data(), stderr);
    ShowWarningWhenAttended(text, caption);
}

int ExtMessageBox::ShowModal()
{
    HoldOnWorkArea(this);
    return wxDialog::ShowModal();
}
