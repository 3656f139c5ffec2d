#include "framework/ExtMessageBox.h"

#include <cstdio>
#include <utility>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "base/OptionStore.h"
#include "framework/ControlBuilder.h"
#include "widgets/ProgramBitmaps.h"
#include "widgets/WorkArea.h"
#include "widgets/WrappedText.h"

#include <algorithm>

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
    PlaceText(builder, text);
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
    FitToText();
}

void ExtMessageBox::LayoutValidationWarning()
{
    Style = MessageBoxCancel;  // so Esc answers Cancel
    ControlBuilder builder(this, BuilderCreate);

    builder.StartRow(StretchRow, 0);
    PlaceText(builder, ValidationWarningText());
    builder.EndSizer();

    // Its one button says "OK" and answers Cancel.
    builder.StartRow(CentredRow, 1);
    if (wxButton* ok = builder.SetNextId(wxID_CANCEL).AddButton("OK", CentredRow))
        ok->SetFocus();
    builder.EndSizer();
    FitToText();
}

// The text stands in the cell of a centred static text, in a window that
// wraps it at the width the box gives it and scrolls what the box cannot
// show.
void ExtMessageBox::PlaceText(ControlBuilder& builder, const wxString& text)
{
    text_ = new WrappedText(this, builder.NextId(), text);
    builder.AddWindow(text_, CellCentredAll);
    Bind(wxEVT_SIZE, &ExtMessageBox::OnSize, this);
}

void ExtMessageBox::FitToText()
{
    // As wide as the text's longest line, and the scroll bar where the text
    // is taller than the work area, as far as the area allows: only then is
    // the text wrapped.
    const wxSize natural = text_->UnwrappedSize();
    text_->SetMinSize(natural);
    const int frameWidth = FrameRectOf(this).width - GetClientSize().x;
    const int room = WorkAreaOf(this).width - frameWidth - (GetSizer()->GetMinSize().x - natural.x);
    const int width = std::max(1, std::min(natural.x, room));
    if (!GiveTextWidth(width))
        GiveTextWidth(std::max(width, std::min(natural.x + text_->ScrollBarWidth(), room)));
    HoldHeight();
    Fit();
}

bool ExtMessageBox::GiveTextWidth(int width)
{
    const int need = text_->HeightAt(width);
    text_->SetMinSize(wxSize(width, need));
    const int frameHeight = FrameRectOf(this).height - GetClientSize().y;
    const int over = GetSizer()->GetMinSize().y + frameHeight - WorkAreaOf(this).height;
    if (over <= 0)
        return true;
    text_->SetMinSize(wxSize(width, std::max(text_->LeastHeight(), need - over)));
    return false;
}

void ExtMessageBox::HoldHeight()
{
    const int least = GetSizer()->GetMinSize().y + GetSize().y - GetClientSize().y;
    if (GetMinSize().y != least)
        SetMinSize(wxSize(GetMinSize().x, least));
}

// Narrowed (to the work area, or by hand), the box wraps its text at the
// width it now has and grows to the height that needs; widened, it keeps
// its height.
void ExtMessageBox::OnSize(wxSizeEvent& event)
{
    // The text has the box's width less the rest of its row (icon, borders).
    const int width =
        GetClientSize().x - (text_->GetContainingSizer()->GetMinSize().x - text_->GetMinSize().x);
    // While the toolkit shows the box it takes its size away for a moment.
    if (width <= 0)
        return;
    if (width != text_->GetMinSize().x)
        GiveTextWidth(width);
    // The frame that the window manager has made known is the frame's, not
    // the contents': the least height follows it.
    HoldHeight();
    // Lower than its contents, the box is laid out at the height it asks
    // for; laid out now, its buttons would be squeezed below their own
    // least height (the toolkit takes a frame made known at the first show
    // from the box's height).
    if (!MaximisedOrFullScreen(this) && GrowToContents(this)) {
        const wxRect now = FrameRectOf(this);
        const wxRect kept = KeptOnArea(now, WorkAreaOf(this));
        if (kept != now)
            SetFrameRect(this, kept);
        return;
    }
    event.Skip();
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
