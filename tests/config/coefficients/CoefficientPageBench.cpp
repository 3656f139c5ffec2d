// One keystroke on the coefficient page, end to end: the editor's edit, the
// checker's run, the change command and the page's three validation passes,
// with the largest text the page expects. Prints figures; never fails on a time.
//   CoefficientPageBench [sets [lines-per-set [repeats]]]   (default 16 1024 200)
#include "config/coefficients/FilterParamsPage.h"
#include "config/coefficients/FirMarkUp.h"
#include "config/filter/TapvanePage.h"
#include "framework/ControlBuilder.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ProgramBitmaps.h"

#include "support/BenchGui.h"

#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int sets = benchgui::CountArgument(argc, argv, 1, 16);
    const int perSet = benchgui::CountArgument(argc, argv, 2, 1024);
    const int repeats = benchgui::CountArgument(argc, argv, 3, 200);
    if (!benchgui::Start(argc, argv))
        return 2;
    LoadProgramBitmaps();
    ControlEventsEnabled = true;
    auto* filter = new TapvanePage;
    filter->COEF_SETS = sets;
    filter->TAPS = perSet;
    filter->COEF_WIDTH = 18;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxPoint(0, 0), wxSize(640, 700));
        ControlBuilder builder(frame, BuilderCreate);
        builder.AddNotebook();
        auto* page = new FilterParamsPage;
        page->CreateControls(builder);
        builder.EndNotebook();
        frame->Layout();
        frame->Show();
        for (int i = 0; i < 20 && !page->Editor->IsShownOnScreen(); ++i)
            wxTheApp->Yield(true);
        ExtEditCtrl* editor = page->Editor;

        wxString text;
        for (int s = 1; s <= sets; ++s) {
            text << wxS("coefficient_set_") << s << wxS("\n");
            for (int i = 0; i < perSet; ++i)
                text << ((i * 7919) % 65536 - 32768) << wxS("\n");
        }
        const auto loadStart = std::chrono::steady_clock::now();
        editor->Text = text;
        editor->TextChanged();
        RunValidationPasses(*page);
        const std::chrono::duration<double, std::milli> load = std::chrono::steady_clock::now() - loadStart;

        // Type at the end of a line in the middle of the text: every keystroke
        // changes the text, so the checker really runs once per keystroke.
        const int middle = editor->GetLineCount() / 2;
        editor->Model().SetCaretPos(editor->Model().LineEndPos(middle));
        const double typing = benchgui::MillisecondsPer(repeats, [&](int i) { benchgui::Key(editor, '0' + i % 10); });
        const double deleting = benchgui::MillisecondsPer(repeats, [&](int) { benchgui::Key(editor, WXK_BACK); });
        const double checking = benchgui::MillisecondsPer(repeats, [&](int i) {
            // A different text each time, so no run is skipped.
            TheFirMarkUp.MarkUpText(1, i % 2 ? text : text + wxS("0\n"));
        });
        const double passes = benchgui::MillisecondsPer(repeats, [&](int) { RunValidationPasses(*page); });

        std::printf("coefficient page benchmark: %d sets of %d lines, %d lines, %zu characters, %d repeats\n",
                    sets, perSet, editor->GetLineCount(), editor->Text.length(), repeats);
        std::printf("  load (text, check, passes)       %8.3f ms\n", load.count());
        std::printf("  keystroke end to end: type       %8.3f ms\n", typing);
        std::printf("  keystroke end to end: backspace  %8.3f ms\n", deleting);
        std::printf("  one checker run                  %8.3f ms\n", checking);
        std::printf("  three validation passes          %8.3f ms\n", passes);
        std::printf("  all lines valid afterwards: %s\n", TheFirMarkUp.AllValid ? "yes" : "no");
        std::printf("  target: under 5 ms per keystroke\n");
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    delete filter;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
