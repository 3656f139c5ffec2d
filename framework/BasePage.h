// Base of every notebook page: layout, per-control read-back, checks and
// parameter transfer, plus the validation marks beside its controls. A page
// scrolls what a window smaller than its layout cannot show.
#pragma once
#include <wx/scrolwin.h>

class ControlBuilder;
class Shuttle;

// Pages read back and validate a changed control only while this is set.
// Code that rewrites controls clears it first, with ControlEventsOff.
extern bool ControlEventsEnabled;

// Clears ControlEventsEnabled for its lifetime and then puts back what it was.
class ControlEventsOff {
public:
    ControlEventsOff() : saved_(ControlEventsEnabled) { ControlEventsEnabled = false; }
    ~ControlEventsOff() { ControlEventsEnabled = saved_; }
    ControlEventsOff(const ControlEventsOff&) = delete;
    ControlEventsOff& operator=(const ControlEventsOff&) = delete;

private:
    const bool saved_;
};

class BasePage : public wxScrolledWindow {
public:
    // An object without a window; ControlBuilder::StartPage creates it in the notebook.
    BasePage();
    // Leaves the page registry.
    ~BasePage() override;

    // The variant for which the layout was last built.
    int LayoutVariant = 0;

    // The page layout, in whichever mode the builder is in.
    virtual void CreateControls(ControlBuilder& builder);
    // The builder step of the one control with this id.
    virtual void BuildControl(ControlBuilder& builder, int id);
    // The page's checks, each reported through SetValidationMark. Takes the
    // place of the library's own validator check, which pages do not use;
    // returns true.
    bool Validate() override;
    // Every parameter of the page, by name, through the shuttle.
    virtual void TransferParams(Shuttle& shuttle);

    // One check: ok false marks the control (its mark has the id + 999). A
    // page may list its checks instead; the two and three control forms
    // come here for each control.
    virtual void SetValidationMark(bool ok, int id, const wxString& message);
    void SetValidationMark2(bool ok, int id1, int id2, const wxString& message);
    void SetValidationMark3(bool ok, int id1, int id2, int id3, const wxString& message);
    void EnableControl(bool enable, int id);
    void SetCheckBox(bool value, int id);

    void OnControlChanged(wxCommandEvent& event);

    // Lays the controls out in the room they need at least; what the page's
    // window cannot show, it scrolls.
    bool Layout() override;

protected:
    // The whole layout, whether the page scrolls or not: the main window
    // fits itself to its pages and leaves them to scroll only where its
    // display is too small.
    wxSize DoGetBestSize() const override;
    // A control that takes the focus is scrolled into view, but not one that
    // takes it under the pointer (a click, or the coefficient editor as the
    // mouse enters it): the page would move what the user points at from
    // under the pointer. The keyboard's moves (Tab) still scroll.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;

private:
    wxDECLARE_DYNAMIC_CLASS(BasePage);
    wxDECLARE_EVENT_TABLE();
};

// True while a page reads back and validates a control that reported a
// change: work that would destroy that control must wait until the handler
// has returned.
bool HandlingControlChange();

// Runs the page's checks three times: clear, set, show.
void RunValidationPasses(BasePage& page);
