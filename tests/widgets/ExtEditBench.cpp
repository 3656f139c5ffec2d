// Editor responsiveness with the largest coefficient text: types, moves and
// scrolls in a shown editor and prints the time per keystroke and per redraw.
// Prints figures only; it never fails on a time.
//   ExtEditBench [sets [lines-per-set [repeats]]]   (default 16 1024 200)
#include "widgets/MarkUp.h"
#include "widgets/ExtEditCtrl.h"

#include "support/BenchGui.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The id the coefficient page gives its editor.
constexpr int EditorId = 4206;

// Stands in for the coefficient checker: one linear pass that colours every
// line that is neither a set header nor a decimal number, with a message.
class BenchMarkUp : public MarkUp {
public:
    wxString GetLineMessage(int line) override
    {
        return line >= 0 && line < static_cast<int>(messages_.size()) ? messages_[line] : wxString();
    }
    wxString MarkUpText(int pass, const wxString& text) override
    {
        if (pass == 0)
            return wxString();
        messages_.clear();
        wxString result;
        result.reserve(text.length() + 64);
        size_t start = 0;
        while (start <= text.length()) {
            size_t end = text.find('\n', start);
            if (end == wxString::npos)
                end = text.length();
            const wxString line = text.substr(start, end - start);
            bool good = line.StartsWith(wxS("coefficient_set_")) || line.empty();
            if (!good) {
                long value = 0;
                good = line.ToLong(&value);
            }
            messages_.push_back(good ? wxString() : wxString(wxS("not a number")));
            if (good)
                result += line;
            else
                result << MarkUpCodeChar << wxS("3") << line << MarkUpCodeChar << wxS("0");
            if (end < text.length())
                result += wxS("\n");
            start = end + 1;
        }
        return result;
    }

private:
    std::vector<wxString> messages_;
};

// A full repaint through the display: request it and let the loop paint.
void Redraw(ExtEditCtrl* editor)
{
    editor->Refresh(false);
    editor->Update();
    wxTheApp->Yield(true);
}

// Draws the visible lines into a bitmap: the paint work without the display's share.
void DrawVisible(ExtEditCtrl* editor, wxBitmap& bitmap)
{
    wxMemoryDC dc(bitmap);
    int vx = 0, vy = 0;
    editor->GetViewStart(&vx, &vy);
    dc.SetDeviceOrigin(0, -vy);
    editor->OnDraw(dc);
}

// Counts the lines that paints draw, to show that a redraw really painted.
class CountingEditor : public ExtEditCtrl {
public:
    using ExtEditCtrl::ExtEditCtrl;
    void DrawItem(wxDC& dc, const wxRect& rect, int line) override
    {
        ++linesDrawn;
        ExtEditCtrl::DrawItem(dc, rect, line);
    }
    long linesDrawn = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const int sets = benchgui::CountArgument(argc, argv, 1, 16);
    const int perSet = benchgui::CountArgument(argc, argv, 2, 1024);
    const int repeats = benchgui::CountArgument(argc, argv, 3, 200);
    if (!benchgui::Start(argc, argv))
        return 2;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxPoint(0, 0), wxSize(640, 580));
        auto* editor = new CountingEditor(frame, EditorId);
        BenchMarkUp provider;
        editor->MarkUpProvider = &provider;
        frame->Show();
        for (int i = 0; i < 20 && !editor->IsShownOnScreen(); ++i)
            wxTheApp->Yield(true);

        wxString text;
        for (int s = 1; s <= sets; ++s) {
            text << wxS("coefficient_set_") << s << wxS("\n");
            for (int i = 0; i < perSet; ++i)
                text << ((i * 7919) % 65536 - 32768) << wxS("\n");
        }
        const auto loadStart = std::chrono::steady_clock::now();
        editor->Text = text;
        editor->TextChanged();
        const std::chrono::duration<double, std::milli> load = std::chrono::steady_clock::now() - loadStart;
        Redraw(editor);

        // Work in the middle of the text.
        const int middle = editor->GetLineCount() / 2;
        editor->Model().SetCaretPos(editor->Model().LineStarts[middle] + 2);

        const double typing = benchgui::MillisecondsPer(repeats, [&](int i) { benchgui::Key(editor, '0' + i % 10); });
        const double deleting = benchgui::MillisecondsPer(repeats, [&](int) { benchgui::Key(editor, WXK_BACK); });
        const double moving = benchgui::MillisecondsPer(repeats, [&](int i) {
            benchgui::Key(editor, i % 2 ? WXK_DOWN : WXK_RIGHT, i % 4 == 3);
        });
        const double paging = benchgui::MillisecondsPer(repeats, [&](int i) {
            benchgui::Key(editor, i % 2 ? WXK_PAGEUP : WXK_PAGEDOWN);
        });
        const long drawnBefore = editor->linesDrawn;
        const double redraw = benchgui::MillisecondsPer(repeats, [&](int) { Redraw(editor); });
        const double linesPerRedraw = double(editor->linesDrawn - drawnBefore) / repeats;
        wxBitmap bitmap(editor->GetClientSize().x, editor->GetClientSize().y);
        const double drawOnly = benchgui::MillisecondsPer(repeats, [&](int) { DrawVisible(editor, bitmap); });
        const double scrolling = benchgui::MillisecondsPer(repeats, [&](int i) {
            wxScrollWinEvent scroll(i % 8 < 4 ? wxEVT_SCROLLWIN_LINEDOWN : wxEVT_SCROLLWIN_LINEUP, 0,
                                    wxVERTICAL);
            scroll.SetEventObject(editor);
            editor->ProcessWindowEvent(scroll);
            Redraw(editor);
        });

        std::printf("editor benchmark: %d sets of %d lines, %d lines, %zu characters, %d repeats\n",
                    sets, perSet, editor->GetLineCount(), editor->Text.length(), repeats);
        std::printf("  load (split and mark-up)      %8.3f ms\n", load.count());
        std::printf("  keystroke: type a character   %8.3f ms\n", typing);
        std::printf("  keystroke: backspace          %8.3f ms\n", deleting);
        std::printf("  keystroke: arrow moves        %8.3f ms\n", moving);
        std::printf("  keystroke: page moves         %8.3f ms\n", paging);
        std::printf("  redraw of the window          %8.3f ms (%.1f lines drawn each)\n", redraw,
                    linesPerRedraw);
        std::printf("  drawing of the visible lines  %8.3f ms\n", drawOnly);
        std::printf("  scroll arrow and redraw       %8.3f ms\n", scrolling);
        std::printf("  target: under 5 ms per keystroke and per redraw\n");
        frame->Destroy();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
