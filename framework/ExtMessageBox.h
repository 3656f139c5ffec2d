#pragma once
// ExtMessageBox: the program's own modal message box, with its own icons,
// buttons chosen by style bits and fixed answers to Esc and the close box.
#include <functional>
#include <wx/dialog.h>

class ControlBuilder;
class wxCloseEvent;
class WrappedText;

// Window style of a ShowMessageBox box.
constexpr long MessageBoxWindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                       wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE;
// The validation warning: the same without the close box.
constexpr long ValidationBoxWindowStyle = MessageBoxWindowStyle & ~wxCLOSE_BOX;
static_assert(MessageBoxWindowStyle == 0x20091840 && ValidationBoxWindowStyle == 0x20090840,
              "the boxes' window styles");

// Style bits of a box: its buttons and its icon. Callers, scripts and the
// server pass them as numbers, so the values are pinned; Help and Keep Going
// are the program's own bits.
enum MessageBoxStyle : int {
    MessageBoxYes = wxYES,
    MessageBoxOk = wxOK,
    MessageBoxNo = wxNO,
    MessageBoxCancel = wxCANCEL,
    MessageBoxNoDefault = wxNO_DEFAULT,  // "No", not "Yes", is focused and answers Enter
    MessageBoxWarning = wxICON_WARNING,
    MessageBoxError = wxICON_ERROR,
    MessageBoxQuestion = wxICON_QUESTION,
    MessageBoxInformation = wxICON_INFORMATION,
    MessageBoxHelp = 0x20000000,
    MessageBoxKeepGoing = 0x40000000,
};
static_assert(MessageBoxYes == 0x2 && MessageBoxOk == 0x4 && MessageBoxNo == 0x8 &&
                  MessageBoxCancel == 0x10,
              "message box button bits");
static_assert(MessageBoxNoDefault == 0x80, "the bit that makes No the default");
static_assert(MessageBoxWarning == 0x100 && MessageBoxError == 0x200 &&
                  MessageBoxQuestion == 0x400 && MessageBoxInformation == 0x800,
              "message box icon bits");

// Button ids beyond the library's OK (5100), Cancel (5101), Yes (5103), No (5104).
constexpr int MessageBoxHelpId = 1100;
constexpr int MessageBoxKeepGoingId = 1101;

class ExtMessageBox : public wxDialog {
public:
    // Style bits the layout was built from; Esc answers after them.
    int Style = 0;

    // An empty box titled caption. The text, x and y are not used; without a
    // parent the box is owned by no window.
    ExtMessageBox(const wxString& text, const wxString& caption, long windowStyle,
                  wxWindow* parent = nullptr, int x = -1, int y = -1);

    // Icon, text and buttons after the style bits (Yes or No gives both;
    // Yes is focused unless MessageBoxNoDefault asks for No).
    void LayoutMessage(const wxString& text, int style);
    // The fixed warning shown when OK is pressed while checks fail; its one
    // "OK" button answers the Cancel id.
    void LayoutValidationWarning();

    // Shown wholly on the work area of its display, frame included.
    int ShowModal() override;

private:
    void PlaceText(ControlBuilder& builder, const wxString& text);
    // Fits the box to its text on the work area: narrowed to the area, the
    // text wrapped at the width it is given.
    void FitToText();
    // The text at this width: as tall as it needs, or, where the work area
    // has no room for that beside the rest of the box, as tall as it leaves
    // (the text scrolls then, and false comes back).
    bool GiveTextWidth(int width);
    // The box's least height is what its contents need inside the frame
    // the window manager draws: it refuses less.
    void HoldHeight();
    void OnSize(wxSizeEvent& event);
    void Finish(int id);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    WrappedText* text_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// Shows text in a modal box and returns the id that ended it (5100 OK, 5101
// Cancel or close box). parent, x and y are accepted and not used. In a
// generator or validator run, and in a process without a GUI application
// (unless a handler is set), nothing is shown: the message goes to standard
// error and the box's default button answers.
int ShowMessageBox(const wxString& text, const wxString& caption, int style,
                   wxWindow* parent = nullptr, int x = -1, int y = -1);

// The validation warning box, captioned "Validation", shown modally; it
// answers 5101 however it ends. Like ShowMessageBox it shows nothing in an
// unattended run and goes through the handler below when one is set (with
// the warning's text, its caption and the style MessageBoxCancel).
int ShowValidationWarning();

// The warning box (OK, warning icon) in an attended run; nothing in a
// generator or validator run, or where no box can be shown.
void ShowWarningWhenAttended(const wxString& text, const wxString& caption);
// A problem a person must hear of: the text on standard error, and the
// warning box too in an attended run.
void SayProblem(const wxString& text, const wxString& caption);

// How ShowMessageBox and ShowValidationWarning present a box in an attended run. Tests install their
// own; an empty handler restores the real dialog. Returns the previous one.
using MessageBoxHandler =
    std::function<int(const wxString& text, const wxString& caption, int style)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The id a box of this style answers without a user: its focused button
// (Yes over OK, No with MessageBoxNoDefault), else Cancel, else the close
// box's Cancel id.
int DefaultMessageBoxResult(int style);
