// Test program: the whole program, with every module, and one more hook that
// plays a user of the coefficient page once the window is up: a faulty line,
// a real click on its mark, a click elsewhere, a key typed, and the close
// box. It prints what it saw, one line per step, for the test that runs it.
#include "app/ModuleHooks.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "config/coefficients/FilterParamsPage.h"
#include "support/Desktop.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/ExtNotebook.h"

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

void Say(const wxString& line)
{
    std::printf("%s\n", line.utf8_str().data());
    std::fflush(stdout);
}

ExtEditToolTip* ShownToolTip(ExtEditCtrl* editor)
{
    for (wxWindow* child : editor->GetChildren())
        if (auto* tip = dynamic_cast<ExtEditToolTip*>(child))
            if (tip->IsShown())
                return tip;
    return nullptr;
}

// Lets the toolkit run until the condition holds or two seconds are over.
bool WaitFor(const std::function<bool()>& condition)
{
    wxStopWatch clock;
    while (!condition()) {
        if (clock.Time() > 2000)
            return false;
        RunFor(20);
    }
    return true;
}

// Every step runs from the main loop; the line message runs a loop of its
// own, inside which the steps that inspect and close it run.
void PlayUser(MainWindow* frame)
{
    FilterParamsPage* page = TheCoefficientPage;
    ExtEditCtrl* editor = page ? page->Editor : nullptr;
    if (!editor) {
        Say("no editor");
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
    const wxPoint mark = editor->ClientToScreen(wxPoint(editor->GetClientSize().x - 7, line * height + height / 2));
    Say(wxString::Format("mark %d,%d", mark.x, mark.y));

    wxUIActionSimulator user;
    user.MouseMove(editor->ClientToScreen(wxPoint(editor->GetClientSize().x / 2, line * height + height / 2)));
    RunFor(100);
    user.MouseMove(mark);
    RunFor(200);
    // The click opens the message inside the editor's mouse event; what
    // follows runs within the message's own loop.
    static bool seen = false;
    editor->CallAfter([editor, frame, mark] {
        ExtEditToolTip* tip = nullptr;
        WaitFor([&] { return (tip = ShownToolTip(editor)) != nullptr; });
        seen = true;
        if (!tip) {
            Say("no message");
            return;
        }
        RunFor(100);
        const wxRect rect = tip->GetScreenRect();
        wxString text;
        for (wxWindow* child : tip->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                text = label->GetLabel();
        const wxRect area = ServerWorkArea();
        Say("message " + text);
        Say(wxString::Format("beside the mark %d, whole %d, on the work area %d",
                             rect.Contains(mark), rect.width > 20 && rect.height > 5,
                             area.Contains(rect)));
        // A click elsewhere: on the page's summary, away from the message.
        wxUIActionSimulator other;
        const wxRect pageRect = frame->Notebook->GetScreenRect();
        other.MouseMove(wxPoint(pageRect.x + 20, pageRect.y + pageRect.height / 3));
        RunFor(50);
        other.MouseClick();
    });
    user.MouseClick();
    // Back in the main loop once the message has been seen and has closed.
    if (!WaitFor([] { return seen; }) || !WaitFor([editor] { return ShownToolTip(editor) == nullptr; })) {
        Say("still open");
        return;
    }
    Say("closed");
    RunFor(100);
    // Typing reaches the editor: it has the focus back.
    editor->SetFocus();
    RunFor(100);
    const wxString before = editor->Text;
    user.Char('7');
    Say(WaitFor([editor, before] { return editor->Text != before; }) ? "typed" : "typing lost");
    // The close box ends the program; its exit code tells.
    PressCloseBox(frame);
}

void ScenarioHook(MainWindow* frame, int phase)
{
    if (phase == PhaseStartUp)
        frame->CallAfter([frame] { PlayUser(frame); });
}

}  // namespace

int main(int argc, char** argv)
{
    static std::vector<ModuleHook> hooks(FixedModuleHooks(), FixedModuleHooks() + FixedModuleHookCount());
    hooks.push_back(ScenarioHook);
    TheFrame::OverrideHooks(hooks.data(), static_cast<int>(hooks.size()));
    wxApp::SetInstance(new TheApp);
    return wxEntry(argc, argv);
}
