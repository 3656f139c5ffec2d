// The driver the dialog tests rely on: it runs its step only once the dialog
// has settled, whatever time that takes.
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/timer.h>

namespace {

const wxSize SmallSize(200, 100);
const wxSize LargeSize(300, 200);

// A dialog whose refit comes late: it is queued as the dialog is shown, and
// the queue is held back for a while, as on a busy machine (the toolkit's
// own events and timers still run).
class LateRefitDialog : public wxDialog {
public:
    static constexpr int LateMs = 1000;

    LateRefitDialog()
        : wxDialog(nullptr, wxID_ANY, "late refit", wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        Contents = new wxPanel(this);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(Contents, 1, wxEXPAND);
        SetSizer(column);
        SetClientSize(SmallSize);
        release_.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxTheApp->ResumeProcessingOfPendingEvents(); });
    }
    ~LateRefitDialog() override
    {
        if (release_.IsRunning())
            wxTheApp->ResumeProcessingOfPendingEvents();
    }

    int ShowModal() override
    {
        CallAfter([this] { SetClientSize(LargeSize); });
        wxTheApp->SuspendProcessingOfPendingEvents();
        release_.StartOnce(LateMs);
        return wxDialog::ShowModal();
    }

    wxPanel* Contents = nullptr;

private:
    wxTimer release_;
};

TEST(ModalDriverGui, StepWaitsForALateRefitAndItsLayout)
{
    LateRefitDialog dialog;
    wxSize client, contents;
    ModalDriver<LateRefitDialog> driver([&](LateRefitDialog& shown) {
        client = shown.GetClientSize();
        contents = shown.Contents->GetSize();
        shown.EndModal(wxID_OK);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(driver.StepRan());
    EXPECT_FALSE(driver.Forced());
    EXPECT_EQ(client, LargeSize);
    EXPECT_EQ(contents, LargeSize);
}

}  // namespace
