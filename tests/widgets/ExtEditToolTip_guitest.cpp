// The line tool tip: a click on the message mark shows the line's message in
// a modal window that a click or the mouse leaving it closes.
#include "ExtEditFixture.h"
#include "widgets/ExtEditToolTip.h"

#include <wx/app.h>
#include <wx/stattext.h>

#include <functional>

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
            if (beforeDismiss_)
                beforeDismiss_(tip);
            // A real leave: the pointer is outside.
            tip->WarpPointer(tip->GetClientSize().x + 50, tip->GetClientSize().y + 50);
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

    // Runs while the tool tip is up, before the dismissing event.
    std::function<void(ExtEditToolTip*)> beforeDismiss_;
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
    EXPECT_EQ(editor_->Model().Caret, -1);  // the click placed no caret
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

TEST_F(ExtEditToolTipTest, LeaveWhilePointerIsOverItDoesNotClose)
{
    // The toolkit reports a leave when the window appears under the pointer.
    XMarkUp provider;
    SetText("x", &provider);
    bool closedByFalseLeave = true;
    beforeDismiss_ = [&closedByFalseLeave](ExtEditToolTip* tip) {
        const wxSize size = tip->GetClientSize();
        tip->WarpPointer(size.x / 2, size.y / 2);
        wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
        tip->ProcessWindowEvent(leave);
        closedByFalseLeave = !tip->IsModal();
    };
    ClickMark(0, wxEVT_LEAVE_WINDOW);
    EXPECT_TRUE(wasModal_);
    EXPECT_FALSE(closedByFalseLeave);
    EXPECT_FALSE(stillModal_);
}

TEST_F(ExtEditToolTipTest, EndsWithoutCaptureWhenClosedOtherwise)
{
    // Losing the capture closes the tool tip (a click elsewhere could no longer
    // reach it); a close from outside leaves no capture behind.
    XMarkUp provider;
    SetText("x", &provider);
    const std::function<void(ExtEditToolTip*)> endings[] = {
        [](ExtEditToolTip* tip) {
            wxMouseCaptureLostEvent lost(tip->GetId());
            lost.SetEventObject(tip);
            tip->ProcessWindowEvent(lost);
        },
        [](ExtEditToolTip* tip) { tip->EndModal(wxID_CANCEL); },
    };
    for (const auto& ending : endings) {
        bool endedAtOnce = false;
        beforeDismiss_ = [&](ExtEditToolTip* tip) {
            ending(tip);
            endedAtOnce = !tip->IsModal();
        };
        ClickMark(0, wxEVT_MOTION);  // motion dismisses nothing
        EXPECT_TRUE(wasModal_);
        EXPECT_TRUE(endedAtOnce);
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(ExtEditToolTip::WindowId), nullptr);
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
