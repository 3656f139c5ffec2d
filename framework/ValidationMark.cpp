/*
 * Drives the warning mark through the passes. Clear resets the shared error count and this mark's
 * pending message. SetMessage counts each non-empty failure and keeps the first one as pending.
 * Show moves pending to shown and repaints only when the two differ. Painting draws the bitmap
 * only in state 1.
 */
#include "framework/ValidationMark.h"

#include "widgets/ProgramBitmaps.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>

int ValidationPass = 0;
int ValidationErrorCount = 0;

wxBEGIN_EVENT_TABLE(ValidationMark, wxControl)
    EVT_PAINT(ValidationMark::OnPaint)
    EVT_LEFT_DOWN(ValidationMark::OnLeftDown)
wxEND_EVENT_TABLE()

ValidationMark::ValidationMark(wxWindow* parent, wxWindowID id, int state)
    : wxControl(parent, id, wxDefaultPosition, wxSize(20, 20), wxBORDER_NONE, wxDefaultValidator,
                "control"),
      state_(state)
{
    SetMinSize(wxSize(20, 20));
}

wxSize ValidationMark::DoGetBestSize() const { return wxSize(20, 20); }

void ValidationMark::Clear()
{
    // Every mark resets the count: after the clear pass it is 0.
    ValidationErrorCount = 0;
    pending_.clear();
}

void ValidationMark::SetMessage(const wxString& message)
{
    if (message.empty())
        return;
    ++ValidationErrorCount;
    // The first failed check of this control is the one shown.
    if (pending_.empty())
        pending_ = message;
}

void ValidationMark::Show()
{
    // shown_ starts as "---", so a first Show with an empty pending message still applies state 0,
    // the tool tip and the disabled state.
    if (pending_ == shown_)
        return;
    shown_ = pending_;
    state_ = shown_.empty() ? 0 : 1;
    SetToolTip(shown_);
    Enable(state_ == 1);
    ++repaints_;
    Refresh(true);
}

void ValidationMark::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (state_ == 1 && ExclamationMarkBitmap.IsOk())
        dc.DrawBitmap(ExclamationMarkBitmap, 0, 0, true);
}

void ValidationMark::OnLeftDown(wxMouseEvent&)
{
    // Offer the message again.
    SetToolTip(shown_);
    Refresh(true);
}
