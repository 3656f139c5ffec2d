// The line tool tip: a click on the message mark shows the line's message in
// a modal window that a click or the mouse leaving it closes.
#include "ExtEditFixture.h"
#include "widgets/ExtEditToolTip.h"

#include <wx/app.h>
#include <wx/stattext.h>

namespace {

class ExtEditToolTipTest : public ExtEditFixture {
protected:
    // Clicks the message mark of a line; while the tool tip is up, records
    // what it shows and closes it with the given event.
    void ClickMark(int line, wxEventType dismiss)
    {
        shown_ = wxString();
        wasModal_ = false;
        auto inspect = [this, dismiss] {
            auto* tip = dynamic_cast<ExtEditToolTip*>(wxWindow::FindWindowById(ExtEditToolTip::WindowId));
            if (!tip)
                return;
            wasModal_ = tip->IsModal();
            captured_ = tip->HasCapture();
            for (wxWindow* child : tip->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child))
                    shown_ = text->GetLabel();
            tipRect_ = tip->GetScreenRect();
            if (dismiss == wxEVT_BUTTON) {
                wxCommandEvent button(wxEVT_BUTTON, wxID_OK);
                tip->ProcessWindowEvent(button);
            } else {
                wxMouseEvent mouse(dismiss);
                tip->ProcessWindowEvent(mouse);
            }
            stillModal_ = tip->IsModal();
            if (stillModal_)
                tip->EndModal(wxID_CANCEL);
        };
        // Twice deferred: the tool tip captures the mouse once its modal loop runs.
        editor_->CallAfter([this, inspect] { editor_->CallAfter(inspect); });
        const int x = editor_->GetClientSize().x - 7;
        Mouse(wxEVT_LEFT_DOWN, x, LineY(line), true);
        clickScreen_ = editor_->ClientToScreen(wxPoint(x, LineY(line)));
        // Nothing of the deferred check may be left for a later test.
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessPendingEvents();
    }

    wxString shown_;
    bool wasModal_ = false;
    bool stillModal_ = false;
    bool captured_ = false;
    wxRect tipRect_;
    wxPoint clickScreen_;
};

TEST_F(ExtEditToolTipTest, ShowsTheLineMessageAndClosesOnClick)
{
    XMarkUp provider;
    SetText("x\n1\nx", &provider);
    ClickMark(2, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(wasModal_);
    EXPECT_TRUE(captured_);
    EXPECT_EQ(shown_, wxString("   Line 2: no x here"));
    EXPECT_FALSE(stillModal_);
    EXPECT_FALSE(editor_->HasCapture());
    EXPECT_EQ(wxWindow::FindFocus(), editor_);
    // The clicked point lies just inside the tool tip's left edge.
    EXPECT_EQ(tipRect_.x, clickScreen_.x - 4);
    EXPECT_EQ(wxWindow::FindWindowById(ExtEditToolTip::WindowId), nullptr);
    EXPECT_EQ(editor_->Caret, -1);  // the click placed no caret
}

TEST_F(ExtEditToolTipTest, ClosesWhenTheMouseLeavesOrOnAButton)
{
    XMarkUp provider;
    SetText("x", &provider);
    for (wxEventType dismiss : std::vector<wxEventType>{wxEVT_LEAVE_WINDOW, wxEVT_BUTTON}) {
        ClickMark(0, dismiss);
        EXPECT_EQ(shown_, wxString("   Line 0: no x here"));
        EXPECT_FALSE(stillModal_);
    }
}

TEST_F(ExtEditToolTipTest, LineWithoutMessageOpensNothing)
{
    XMarkUp provider;
    SetText("1\nx", &provider);
    ClickMark(0, wxEVT_LEFT_DOWN);
    EXPECT_FALSE(wasModal_);
    EXPECT_EQ(shown_, wxString());
    SetText("x");  // no provider: no messages at all
    ClickMark(0, wxEVT_LEFT_DOWN);
    EXPECT_FALSE(wasModal_);
}

}  // namespace
