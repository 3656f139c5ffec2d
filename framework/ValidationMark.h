// The "!" beside a control that fails a check, with the message as its tool tip.
#pragma once
#include <wx/control.h>

// The current pass of RunValidationPasses: 0 clear, 1 set, 2 show.
extern int ValidationPass;
// Failed checks found by the last set pass.
extern int ValidationErrorCount;

class ValidationMark : public wxControl {
public:
    // Created enabled, state 0, at the control's id + 999.
    ValidationMark(wxWindow* parent, wxWindowID id, int state);

    void Clear();
    void SetMessage(const wxString& message);
    void Show();
    // The window's own show/hide, still reachable beside the pass step above.
    bool Show(bool show) override { return wxControl::Show(show); }

    int GetState() const { return state_; }
    const wxString& GetShownMessage() const { return shown_; }
    // How many times Show changed the mark (each change repaints it).
    int GetRepaintCount() const { return repaints_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    wxSize DoGetBestSize() const override;

    int state_;
    wxString shown_ = "---";
    wxString pending_;
    int repaints_ = 0;

    wxDECLARE_EVENT_TABLE();
};
