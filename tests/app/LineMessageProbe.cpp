// Test program: the whole program, with every module, and one more hook that
// plays a user of the coefficient page once the window is up: a faulty line
// and a real click on its mark; while the message is open, what the scenario
// named by the first argument does (a click elsewhere, a close request, an
// iconify, shading, ...); then, where the program still runs, the close box.
// It prints what it saw, one line per step, for the test that runs it.
//   line_message_probe SCENARIO [program options...]
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvanePage.h"
#include "ProbeProgram.h"
#include "support/Desktop.h"
#include "support/X11Window.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/ExtNotebook.h"

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string scenario;

ExtEditToolTip* ShownToolTip(ExtEditCtrl* editor)
{
    for (wxWindow* child : editor->GetChildren())
        if (auto* tip = dynamic_cast<ExtEditToolTip*>(child))
            if (tip->IsShown() && tip->IsModal())
                return tip;
    return nullptr;
}

// Runs the step once, from inside the message's own loop, as soon as the
// message is open: a timer, which every loop of the toolkit serves.
class WhileOpen : private wxTimer {
public:
    WhileOpen(ExtEditCtrl* editor, std::function<void(ExtEditToolTip*)> step)
        : editor_(editor), step_(std::move(step))
    {
        Start(20);
    }
    bool Ran() const { return ran_; }

private:
    void Notify() override
    {
        if (ran_)
            return;
        if (ExtEditToolTip* tip = ShownToolTip(editor_)) {
            ran_ = true;
            Stop();
            step_(tip);
        }
    }

    ExtEditCtrl* editor_;
    std::function<void(ExtEditToolTip*)> step_;
    bool ran_ = false;
};

Window XWindowOf(const wxWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return gdkWindow ? gdk_x11_window_get_xid(gdkWindow) : None;
}

Display* XDisplay()
{
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

// Asks the window manager to show another virtual desktop, as a pager does.
void SwitchDesktop(long desktop)
{
    Display* display = XDisplay();
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = DefaultRootWindow(display);
    event.xclient.format = 32;
    event.xclient.message_type = XInternAtom(display, "_NET_CURRENT_DESKTOP", False);
    event.xclient.data.l[0] = desktop;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

long CurrentDesktop()
{
    const std::vector<long> value =
        X11Property(XDisplay(), DefaultRootWindow(XDisplay()), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    return value.empty() ? -1 : value[0];
}

// What the scenario does while the message is open; said on standard output.
void ActWhileOpen(const std::string& what, MainWindow* frame, ExtEditToolTip* tip)
{
    if (what == "click") {
        const wxRect rect = tip->GetScreenRect();
        wxString text;
        for (wxWindow* child : tip->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                text = label->GetLabel();
        Say("message " + text);
        const wxPoint mark = rect.GetPosition() + wxPoint(4, rect.height / 2);
        Say(wxString::Format("beside the mark %d, whole %d, on the work area %d", rect.Contains(mark),
                             rect.width > 20 && rect.height > 5, ServerWorkArea().Contains(rect)));
        // A click elsewhere: on the page's summary, away from the message.
        wxUIActionSimulator other;
        const wxRect pageRect = frame->Notebook->GetScreenRect();
        const wxPoint away(pageRect.x + 20, pageRect.y + pageRect.height / 3);
        other.MouseMove(away);
        RunUntil([away] { return wxGetMousePosition() == away; });
        other.MouseClick();
    } else if (what == "close-box") {
        PressCloseBox(frame);
    } else if (what == "delete-window") {
        // The request itself, as a window manager passes it on.
        SendCloseRequest(XDisplay(), XWindowOf(frame));
    } else if (what == "quit") {
        frame->Close(true);
    } else if (what == "iconify") {
        frame->Iconize(true);
    } else if (what == "desktop") {
        SwitchDesktop(1);
    } else if (what == "shade") {
        RequestWindowState(XDisplay(), XWindowOf(frame), "_NET_WM_STATE_SHADED", true);
    } else if (what == "rebuild") {
        // A filter-type change whose rebuild is already queued.
        TheFilterPage->CFG_ARCH = TheFilterPage->CFG_ARCH == 2 ? 4 : 2;
        ScheduleRebuildForFilterType();
    } else if (what == "exchange") {
        TheCoefficientPage->SetText(wxS("coefficient_set_1\n5\n6\n"));
    }
}

// Every step runs from the main loop; the line message runs a loop of its
// own, inside which the scenario acts.
void PlayUser(MainWindow* frame)
{
    FilterParamsPage* page = TheCoefficientPage;
    ExtEditCtrl* editor = page ? page->Editor : nullptr;
    if (!editor) {
        Say("no editor");
        return;
    }
    const bool managed = WindowManagerRunning();
    if ((scenario == "iconify" || scenario == "desktop" || scenario == "shade") && !managed) {
        // Nobody iconifies or shades a window or switches desktops on a bare
        // server.
        Say("no window manager");
        PressCloseBox(frame);
        return;
    }
    frame->Notebook->SetSelection(1);  // "Coefficient Entry"
    editor->Text = wxS("coefficient_set_1\n1\n99999999\n2\n");
    editor->TextChanged();
    RunValidationPasses(*page);
    if (!WaitUntilSettled(frame))
        Say("window never settled");
    const int line = 2;
    const int height = editor->Model().LineHeight;
    const int lineY = line * height + height / 2;
    // Where the window is too small for the page, the user first scrolls it
    // until the line's mark shows near the page's lower edge: the rest of
    // the editor stays below that edge.
    const wxRect pageShown(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize());
    const int hidden = editor->ClientToScreen(wxPoint(0, lineY)).y + 2 * height - pageShown.GetBottom();
    if (hidden > 0) {
        int unitX = 0, unitY = 0, startX = 0, startY = 0;
        page->GetScrollPixelsPerUnit(&unitX, &unitY);
        page->GetViewStart(&startX, &startY);
        page->Scroll(startX, startY + (hidden + std::max(unitY, 1) - 1) / std::max(unitY, 1));
        if (!WaitUntilSettled(frame))
            Say("window never settled");
    }
    const wxRect editorRect = editor->GetScreenRect();
    Say(wxString::Format("page scrolled %d, editor wholly shown %d", hidden > 0,
                         pageShown.Contains(editorRect)));
    const wxPoint mark = editor->ClientToScreen(wxPoint(editor->GetClientSize().x - 7, lineY));

    // The pointer comes from the text, as a user's does, and stands on the
    // mark before the click. The page keeps still meanwhile: where it has to
    // scroll, the editor takes the focus as the pointer enters it, and the
    // page must not move the mark from under the pointer then.
    const wxPoint editorAt = editor->GetScreenPosition();
    wxUIActionSimulator user;
    const wxPoint text = editor->ClientToScreen(wxPoint(editor->GetClientSize().x / 2, lineY));
    user.MouseMove(text);
    RunUntil([text] { return wxGetMousePosition() == text; });
    user.MouseMove(mark);
    RunUntil([mark] { return wxGetMousePosition() == mark; });

    const int variant = TheFilterPage ? TheFilterPage->LayoutVariant : -1;
    // A close request may take the window while the message is open.
    const wxWeakRef<wxWindow> window(frame);
    WhileOpen act(editor, [frame, editor, editorAt](ExtEditToolTip* tip) {
        if (editor->GetScreenPosition() != editorAt)
            Say("the page moved under the pointer");
        ActWhileOpen(scenario, frame, tip);
    });
    user.MouseClick();
    // Back in the main loop once the message has been seen and has closed;
    // a close request ends the program meanwhile.
    if (!RunUntil([&act] { return act.Ran(); })) {
        Say("no message");
        // The click may have hit another control, even one that ends the
        // program.
        if (window)
            PressCloseBox(frame);
        return;
    }
    if (scenario == "close-box" || scenario == "delete-window" || scenario == "quit") {
        // The close goes on once the message is closed: the window goes, and
        // the program ends with the close box's code.
        Say(RunUntil([&window] { return !window || wxTheApp->IsScheduledForDestruction(window.get()); })
                ? "window gone"
                : "window stayed");
        return;
    }
    if (scenario == "rebuild") {
        Say(RunUntil([variant] { return TheFilterPage && TheFilterPage->LayoutVariant != variant; })
                ? "rebuilt"
                : "not rebuilt");
        // The rebuild may leave the message open: a click elsewhere ends it.
        if (ExtEditToolTip* tip = ShownToolTip(editor))
            tip->EndModal(wxID_CANCEL);
    }
    if (!RunUntil([editor] { return ShownToolTip(editor) == nullptr; })) {
        Say("still open");
        return;
    }
    Say("closed");
    if (scenario == "exchange")
        Say(editor->Text == wxS("coefficient_set_1\n5\n6\n") ? "new text" : "old text");
    if (scenario == "iconify") {
        // The message may have closed as the window lost the focus, before
        // the window manager said the window is iconified. Metacity drops a
        // request that comes while the pointer is held (it takes the focus
        // first, which closes the message): asked again, it iconifies.
        if (!RunUntil([frame] { return frame->IsIconized(); }, 3000)) {
            Say("asked again");
            frame->Iconize(true);
        }
        Say(RunUntil([frame] { return frame->IsIconized(); }) ? "iconified" : "not iconified");
        frame->Iconize(false);
        RunUntil([frame] { return !frame->IsIconized() && frame->IsShownOnScreen(); });
    }
    if (scenario == "shade") {
        // The window manager may say that it has shaded the window only after
        // the message has closed. Metacity drops a request that comes while
        // the pointer is held, as it does an iconify: asked again, it shades.
        // Unrolled again, the window takes input.
        const auto shaded = [frame] {
            return X11WindowHasState(XDisplay(), XWindowOf(frame), "_NET_WM_STATE_SHADED");
        };
        // Under load metacity may unroll it again at once: shaded once is
        // what counts.
        bool seen = RunUntil(shaded, 3000);
        if (!seen) {
            Say("asked again");
            RequestWindowState(XDisplay(), XWindowOf(frame), "_NET_WM_STATE_SHADED", true);
            seen = RunUntil(shaded);
        }
        Say(seen ? "shaded" : "not shaded");
        RequestWindowState(XDisplay(), XWindowOf(frame), "_NET_WM_STATE_SHADED", false);
        RunUntil([&shaded] { return !shaded(); });
        WaitUntilSettled(frame);
    }
    if (scenario == "desktop") {
        SwitchDesktop(0);
        RunUntil([] { return CurrentDesktop() == 0; });
        WaitUntilSettled(frame);
    }
    if (scenario == "click" || scenario == "exchange") {
        // Typing reaches the editor: it has the focus back.
        editor->SetFocus();
        RunUntil([editor] { return wxWindow::FindFocus() == editor; });
        const wxString before = editor->Text;
        user.Char('7');
        Say(RunUntil([editor, before] { return editor->Text != before; }) ? "typed" : "typing lost");
    }
    // The close box ends the program; its exit code tells.
    PressCloseBox(frame);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: line_message_probe SCENARIO [options...]\n");
        return 2;
    }
    scenario = argv[1];
    // The program sees its own options only.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    return RunPlayingUser(count, args.data(), PlayUser);
}
