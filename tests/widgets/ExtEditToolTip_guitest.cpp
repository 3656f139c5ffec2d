// The line tool tip: a click on the message mark shows the line's message in
// a modal window that a click or the mouse leaving it closes.
#include "ExtEditFixture.h"
#include "support/Desktop.h"
#include "support/ModalDriver.h"
#include "widgets/ExtEditToolTip.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "support/X11Window.h"

#include <algorithm>
#include <cstring>

#include <functional>
#include <map>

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
        const int x = editor_->GetClientSize().x - 7;
        clickScreen_ = editor_->ClientToScreen(wxPoint(x, LineY(line)));
        Mouse(wxEVT_LEFT_DOWN, x, LineY(line), true);
        // The message opens once the click's event is over; queued after it,
        // the check runs in the message's own loop, which holds the capture.
        editor_->CallAfter(inspect);
        // Nothing of the deferred check may be left for a later test.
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

TEST_F(ExtEditToolTipTest, WhatHappensToItsWindowMeanwhileClosesIt)
{
    // A close request waits until the message is closed and the editor's
    // event is over; a new text, and its window deactivated, iconified or
    // hidden, close it at once.
    XMarkUp provider;
    int closes = 0;
    frame_->Bind(wxEVT_CLOSE_WINDOW, [&closes](wxCloseEvent& close) {
        ++closes;  // not skipped: the fixture's window stays
        if (close.CanVeto())
            close.Veto();
    });
    struct Case {
        const char* name;
        std::function<void(wxFrame*, ExtEditCtrl*)> act;
        int closesAfter;
    };
    const Case cases[] = {
        {"close request", [](wxFrame* frame, ExtEditCtrl*) { frame->Close(); }, 1},
        {"forced close", [](wxFrame* frame, ExtEditCtrl*) { frame->Close(true); }, 1},
        {"new text",
         [](wxFrame*, ExtEditCtrl* editor) {
             editor->Text = wxS("1\n2");
             editor->TextChanged();
         },
         0},
        {"deactivated",
         [](wxFrame* frame, ExtEditCtrl*) {
             wxActivateEvent off(wxEVT_ACTIVATE, false, frame->GetId());
             off.SetEventObject(frame);
             frame->ProcessWindowEvent(off);
         },
         0},
        {"iconified",
         [](wxFrame* frame, ExtEditCtrl*) {
             wxIconizeEvent iconized(frame->GetId(), true);
             iconized.SetEventObject(frame);
             frame->ProcessWindowEvent(iconized);
         },
         0},
        {"hidden", [](wxFrame* frame, ExtEditCtrl*) { frame->Hide(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame_->Show();
        SetText("x", &provider);
        closes = 0;
        int closesWhileOpen = -1;
        bool endedAtOnce = false;
        beforeDismiss_ = [&](ExtEditToolTip* tip) {
            c.act(frame_, editor_);
            closesWhileOpen = closes;
            endedAtOnce = !tip->IsModal();
        };
        ClickMark(0, wxEVT_MOTION);  // motion dismisses nothing
        EXPECT_TRUE(wasModal_);
        EXPECT_TRUE(endedAtOnce);
        EXPECT_EQ(closesWhileOpen, 0);
        EXPECT_EQ(closes, c.closesAfter);
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(ExtEditToolTip::WindowId), nullptr);
    }
}

// Closes every line message that opens, from inside its loop, and counts them.
class MessageCloser : private wxTimer {
public:
    MessageCloser() { Start(20); }
    int Closed() const { return closed_; }

private:
    void Notify() override
    {
        if (ExtEditToolTip* tip = ModalDriver<ExtEditToolTip>::Open()) {
            ++closed_;
            tip->EndModal(wxID_CANCEL);
        }
    }
    int closed_ = 0;
};

TEST_F(ExtEditToolTipTest, DoubleClickOnAMarkOpensItsMessageOnce)
{
    XMarkUp provider;
    SetText("x", &provider);
    MessageCloser closer;
    const int x = editor_->GetClientSize().x - 7;
    Mouse(wxEVT_LEFT_DOWN, x, LineY(0), true);
    Mouse(wxEVT_LEFT_UP, x, LineY(0));
    Mouse(wxEVT_LEFT_DCLICK, x, LineY(0), true);
    EXPECT_TRUE(RunUntil([&closer] { return closer.Closed() > 0; }));
    EXPECT_TRUE(RunUntil([] { return !wxTheApp->HasPendingEvents(); }));
    EXPECT_EQ(closer.Closed(), 1);
}

TEST_F(ExtEditToolTipTest, NewTextBeforeTheMessageOpensOpensNone)
{
    // The click's message would speak of a line of a text that is gone.
    XMarkUp provider;
    SetText("x", &provider);
    MessageCloser closer;
    Mouse(wxEVT_LEFT_DOWN, editor_->GetClientSize().x - 7, LineY(0), true);
    SetText("x\nx", &provider);
    EXPECT_TRUE(RunUntil([] { return !wxTheApp->HasPendingEvents(); }));
    EXPECT_EQ(closer.Closed(), 0);
}

TEST_F(ExtEditToolTipTest, EditorDestroyedWhileOpenEndsItSafely)
{
    // A click on a mark opens the message; while it is open, the editor
    // goes: its parent destroyed at once, or its frame deleted at an idle
    // time that the message's loop serves. The message, its loop, capture
    // and filter end with the editor, and nothing touches the editor after
    // it has gone: the message opens once the click's event is over, so no
    // handler of the editor's returns into a window that is gone.
    XMarkUp provider;
    for (const bool wholeFrame : {false, true}) {
        SCOPED_TRACE(wholeFrame ? "frame deleted" : "parent destroyed");
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("doomed"), wxPoint(0, 0), wxSize(420, 320));
        auto* parent = new wxPanel(frame);
        auto* editor = new ExtEditCtrl(parent, EditorId, wxPoint(0, 0), wxSize(360, 240), 32);
        frame->Show();
        // Settled first: a window manager that activates the window only
        // after the message has opened would close it again.
        EXPECT_TRUE(WaitUntilSettled(frame, true));
        editor->MarkUpProvider = &provider;
        editor->Text = wxS("1\nx");
        editor->TextChanged();
        const wxWeakRef<wxWindow> frameAlive(frame), editorAlive(editor);
        bool stepRan = false, clicking = false, openInTheClick = false;
        {
            ModalDriver<ExtEditToolTip> driver([&](ExtEditToolTip&) {
                stepRan = true;
                openInTheClick = clicking;
                if (wholeFrame) {
                    frame->Destroy();
                    EXPECT_TRUE(RunUntil([&frameAlive] { return !frameAlive; }));
                } else {
                    parent->Destroy();
                }
            });
            wxMouseEvent click(wxEVT_LEFT_DOWN);
            click.m_x = editor->GetClientSize().x - 7;
            click.m_y = LineY(1);
            click.m_leftDown = true;
            click.SetEventObject(editor);
            clicking = true;
            editor->ProcessWindowEvent(click);
            clicking = false;
            EXPECT_TRUE(RunUntil([&editorAlive] { return !editorAlive; }));
            EXPECT_FALSE(driver.Forced());
        }
        EXPECT_TRUE(stepRan);
        EXPECT_FALSE(openInTheClick) << "the editor went inside its own click handler";
        if (frameAlive)
            frameAlive->Destroy();
        EXPECT_TRUE(RunUntil([&frameAlive] { return !frameAlive; }));
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(ExtEditToolTip::WindowId), nullptr);
    }
    // No filter is left behind: an editor takes a key again.
    SetText("1");
    EXPECT_FALSE(Char('2'));
    EXPECT_EQ(editor_->Text, wxString("21"));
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

TEST_F(ExtEditToolTipTest, MessageWiderThanTheScreenIsWrappedOntoIt)
{
    const wxRect area = wxDisplay(frame_).GetClientArea();
    // Some times as wide as the screen, whatever the font.
    wxString message;
    while (static_cast<int>(message.length()) < area.width / 2)
        message += wxS("word ");
    wxRect tip;
    wxString shown;
    {
        ModalDriver<ExtEditToolTip> driver([&](ExtEditToolTip& t) {
            tip = t.GetScreenRect();
            for (wxWindow* child : t.GetChildren())
                if (auto* label = dynamic_cast<wxStaticText*>(child))
                    shown = label->GetLabel();
            t.EndModal(wxID_CANCEL);
        });
        auto* toolTip = new ExtEditToolTip;
        toolTip->ShowAt(editor_, message, area.x + area.width / 2, area.y + area.height / 2);
        toolTip->Destroy();
        EXPECT_TRUE(driver.StepRan());
    }
    EXPECT_TRUE(area.Contains(tip)) << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
    EXPECT_GT(tip.height, 0);
    // Every word is still there, some at the start of a new line.
    EXPECT_NE(shown.Find('\n'), wxNOT_FOUND);
    wxString joined = shown;
    joined.Replace(wxS("\n"), wxS(" "));
    EXPECT_EQ(joined.Trim(), wxString(message).Trim());
}

// ---------------------------------------------------------------- as a user meets it

// Perceived brightness (0 to 255) of a colour. Two colours whose brightness
// differs by 125 or more are a readable text and background pair.
int Brightness(unsigned char r, unsigned char g, unsigned char b)
{
    return (299 * r + 587 * g + 114 * b) / 1000;
}
int Brightness(const wxColour& colour)
{
    return Brightness(colour.Red(), colour.Green(), colour.Blue());
}
constexpr int ReadableDifference = 125;

// The tool tip as it is on the screen.
wxImage ScreenImage(const wxRect& rect)
{
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

class ToolTipOnScreenTest : public ExtEditToolTipTest {
protected:
    // A text of some lines with one faulty line, scrolled to its top.
    void SetLines(int count, int faultyLine)
    {
        wxString text;
        for (int i = 0; i < count; ++i)
            text += i == faultyLine ? wxS("x\n") : wxS("1\n");
        text.RemoveLast();
        SetText(text.utf8_str(), &provider_);
        editor_->Scroll(0, 0);
        frame_->Raise();
        EXPECT_TRUE(WaitUntilSettled(frame_));
    }
    // Clicks the point of the editor through the X server, the pointer coming
    // from the text as a user's would, each move seen by the toolkit before
    // the next; true when the step ran on the tool tip that the click opened,
    // which is closed again on return.
    bool RealClick(wxPoint point, ModalDriver<ExtEditToolTip>::Step step)
    {
        ModalDriver<ExtEditToolTip> driver(std::move(step));
        wxUIActionSimulator mouse;
        const auto moveTo = [&mouse](wxPoint screen) {
            mouse.MouseMove(screen);
            EXPECT_TRUE(RunUntil([screen] { return wxGetMousePosition() == screen; }));
        };
        for (int x = editor_->GetClientSize().x / 2; x < point.x; x += 20)
            moveTo(editor_->ClientToScreen(wxPoint(x, point.y)));
        moveTo(editor_->ClientToScreen(point));
        // Every event of the moves handled before the click.
        RunUntil([] { return !wxTheApp->HasPendingEvents(); });
        mouse.MouseClick();
        const bool opened =
            RunUntil([&driver] { return driver.StepRan() || driver.Forced(); }, 2 * SettleBoundMs);
        EXPECT_TRUE(opened) << "the click opened no message";
        EXPECT_TRUE(RunUntil([] { return !wxWindow::FindWindowById(ExtEditToolTip::WindowId); }));
        EXPECT_FALSE(driver.Forced());
        return driver.StepRan();
    }
    // The middle of the message mark of a line, in window coordinates.
    wxPoint MarkPoint(int line) const
    {
        return wxPoint(editor_->GetClientSize().x - 7, LineY(line));
    }

    XMarkUp provider_;
};

TEST_F(ToolTipOnScreenTest, MarkOfAScrollingTextOpensItsMessageOnARealClick)
{
    // The column of the marks must not lie under the scroll bar.
    SetLines(60, 3);
    ASSERT_GT(editor_->GetScrollRange(wxVERTICAL), editor_->GetClientSize().y);
    wxString shown;
    const bool opened = RealClick(MarkPoint(3), [&shown](ExtEditToolTip& tip) {
        for (wxWindow* child : tip.GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                shown = text->GetLabel();
        tip.EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, wxString("   Line 3: no x here"));
    int vx = 0, vy = 0;
    editor_->GetViewStart(&vx, &vy);
    EXPECT_EQ(vy, 0);  // the view stayed where it was
    EXPECT_EQ(editor_->Model().Caret, -1);
}

TEST_F(ToolTipOnScreenTest, ItsWindowShadedClosesItAndOtherStatesDoNot)
{
    // Rolled up into its title bar, the window no longer shows the line: the
    // message closes. The window manager also sets other states (as it maps
    // a window, for one): they leave it open. Shading goes through the
    // window manager where one runs; other states, and shading where none
    // runs, are set as a window manager sets them.
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    const Window window =
        gdk_x11_window_get_xid(gtk_widget_get_window(static_cast<GtkWidget*>(frame_->GetHandle())));
    const auto setState = [display, window](const char* state, bool on) {
        if (WindowManagerRunning() && !std::strcmp(state, "_NET_WM_STATE_SHADED")) {
            RequestWindowState(display, window, state, on);
            return;
        }
        const long atom = static_cast<long>(XInternAtom(display, state, False));
        std::vector<long> states = X11Property(display, window, "_NET_WM_STATE", XA_ATOM);
        states.erase(std::remove(states.begin(), states.end(), atom), states.end());
        if (on)
            states.push_back(atom);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
        XFlush(display);
    };
    const auto shaded = [display, window] {
        return X11WindowHasState(display, window, "_NET_WM_STATE_SHADED");
    };
    // The toolkit has the server's notes of property changes in their
    // order: once it has seen the change of a mark made after the state's,
    // it has seen the state's too.
    const Atom mark = XInternAtom(display, "_TAPVANE_TEST_MARK", False);
    bool markSeen = false;
    auto* widget = static_cast<GtkWidget*>(frame_->GetHandle());
    const gulong markHandler = g_signal_connect(
        widget, "property-notify-event",
        G_CALLBACK(+[](GtkWidget*, GdkEventProperty* event, gpointer seen) -> gboolean {
            if (event->atom == gdk_atom_intern_static_string("_TAPVANE_TEST_MARK"))
                *static_cast<bool*>(seen) = true;
            return FALSE;
        }),
        &markSeen);
    for (const bool shade : {false, true}) {
        const char* state = shade ? "_NET_WM_STATE_SHADED" : "_NET_WM_STATE_ABOVE";
        SCOPED_TRACE(state);
        SetLines(3, 0);
        bool seen = false, closed = false;
        const bool opened = RealClick(MarkPoint(0), [&](ExtEditToolTip& tip) {
            setState(state, true);
            if (shade) {
                closed = RunUntil([&tip] { return !tip.IsModal(); });
                // Metacity drops a request that comes while the pointer is
                // held (and closes the message as it takes the focus away):
                // asked again, it shades.
                if (!RunUntil(shaded, 3000))
                    setState(state, true);
                seen = RunUntil(shaded);
            } else {
                const long one = 1;
                XChangeProperty(display, window, mark, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&one), 1);
                XFlush(display);
                seen = RunUntil([&markSeen] { return markSeen; });
                closed = !tip.IsModal();
                tip.EndModal(wxID_CANCEL);
            }
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(seen);
        EXPECT_EQ(closed, shade);
        setState(state, false);
        if (shade) {
            EXPECT_TRUE(RunUntil([&shaded] { return !shaded(); }));
        }
    }
    g_signal_handler_disconnect(widget, markHandler);
    XDeleteProperty(display, window, mark);
    XFlush(display);
}

TEST_F(ToolTipOnScreenTest, MessageTextIsReadableOnTheToolTipBackground)
{
    // The colours the tool tip asks for, and what the screen shows.
    SetLines(3, 0);
    wxColour background, foreground;
    wxImage image;
    const bool opened = RealClick(MarkPoint(0), [&](ExtEditToolTip& tip) {
        background = tip.GetBackgroundColour();
        for (wxWindow* child : tip.GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                foreground = text->GetForegroundColour();
        image = ScreenImage(tip.GetScreenRect());
        tip.EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(opened);
    ASSERT_TRUE(image.IsOk());
    EXPECT_GE(std::abs(Brightness(foreground) - Brightness(background)), ReadableDifference)
        << "text " << foreground.GetAsString().utf8_str() << " on "
        << background.GetAsString().utf8_str();

    // On the screen: the most frequent colour is the painted background; the
    // message draws a fair number of pixels that stand out clearly from it.
    std::map<unsigned long, int> frequency;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++frequency[image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y)];
    unsigned long painted = 0;
    int most = 0;
    for (const auto& [rgb, n] : frequency)
        if (n > most) {
            most = n;
            painted = rgb;
        }
    const int paintedBrightness = Brightness(painted >> 16, (painted >> 8) & 255, painted & 255);
    int standingOut = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            standingOut += std::abs(Brightness(image.GetRed(x, y), image.GetGreen(x, y),
                                               image.GetBlue(x, y)) -
                                    paintedBrightness) >= ReadableDifference;
    EXPECT_GT(standingOut, 50);
}

TEST_F(ToolTipOnScreenTest, MessageAtTheEdgeOfTheScreenIsShownWhole)
{
    // The message runs to the right of the mark, which lies at the right end
    // of its line: with the editor at the right edge of the screen, the tool
    // tip is moved left onto it; with the mark just above the lower edge,
    // also up. The clicked point stays inside it. A window manager may keep
    // a window from reaching below the screen (metacity does): the corner is
    // tried by opening the tool tip at such a point directly.
    const wxRect area = wxDisplay(frame_).GetClientArea();
    for (const bool atTheBottom : {false, true}) {
        SCOPED_TRACE(atTheBottom ? "lower right corner" : "right edge");
        SetLines(60, 5);
        const wxPoint mark = MarkPoint(5);
        // Moves the editor's right edge onto the screen's.
        const wxPoint editorOrigin = editor_->ClientToScreen(wxPoint(0, 0));
        const wxPoint wanted(area.GetRight() + 1 - editor_->GetClientSize().x, area.y + 100);
        frame_->Move(frame_->GetPosition() + (wanted - editorOrigin));
        EXPECT_TRUE(WaitUntilSettled(frame_));
        wxPoint click = editor_->ClientToScreen(mark);
        ASSERT_TRUE(area.Contains(click));

        wxString shown;
        wxRect tip, text;
        const auto inspect = [&](ExtEditToolTip& t) {
            tip = t.GetScreenRect();
            for (wxWindow* child : t.GetChildren())
                if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                    shown = label->GetLabel();
                    text = label->GetScreenRect();
                }
            t.EndModal(wxID_CANCEL);
        };
        if (atTheBottom) {
            click.y = area.GetBottom() - 3;
            ModalDriver<ExtEditToolTip> driver(inspect);
            auto* toolTip = new ExtEditToolTip;
            toolTip->ShowAt(editor_, wxS("   Line 5: no x here"), click.x, click.y);
            toolTip->Destroy();
            ASSERT_TRUE(driver.StepRan());
        } else {
            ASSERT_TRUE(RealClick(mark, inspect));
        }
        EXPECT_EQ(shown, wxString("   Line 5: no x here"));
        // Where it would have stood, it crosses the edge.
        ASSERT_GT(click.x - 4 + tip.width, area.GetRight() + 1);
        EXPECT_TRUE(area.Contains(tip)) << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
        EXPECT_TRUE(tip.Contains(text));
        EXPECT_EQ(tip.GetRight(), area.GetRight());
        EXPECT_EQ(tip.y, atTheBottom ? area.GetBottom() + 1 - tip.height : click.y - tip.height / 2);
        EXPECT_TRUE(tip.Contains(click));
    }
}

}  // namespace
