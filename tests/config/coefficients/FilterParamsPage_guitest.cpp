// The coefficient page in a shown window: its summary and mark after the
// checker's counts, "Zero", the radix change, the parameter exchange, loading
// files, the generator's coefficient text and the module hook.
#include "base/FilePaths.h"
#include "base/FilterCodes.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/coefficients/FirMarkUp.h"
#include "config/filter/TapvanePage.h"
#include "config/run/ParameterExchange.h"
#include "framework/ControlBuilder.h"
#include "framework/MainWindow.h"
#include "framework/ShuttleStrings.h"
#include "framework/ValidationMark.h"
#include "hdlgen/CoefficientReader.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProcessState.h"
#include "support/UserInput.h"
#include "support/TempDirectory.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace CoefficientPageIds;

namespace {

const char* const ClickMessage = "Click on the warning icon(s) on the right to see errors.";

class CoefficientPageTest : public ProcessStateFixture {
protected:
    void SetUp() override
    {
        ProcessStateFixture::SetUp();
        if (!ExclamationMarkBitmap.IsOk())
            LoadProgramBitmaps();
        ControlEventsEnabled = true;
        filter_ = new TapvanePage;
        filter_->TAPS = 9;
        filter_->COEF_SETS = 1;
        filter_->COEF_SYMM = 0;
        filter_->COEF_TYPE = 0;
        filter_->COEF_WIDTH = 12;
        filter_->COEF_UNSIGN = false;
        frame_ = new wxFrame(nullptr, wxID_ANY, "coefficients", wxPoint(0, 0), wxSize(640, 900));
        ControlBuilder builder(frame_, BuilderCreate);
        builder.AddNotebook();
        page_ = new FilterParamsPage;
        page_->CreateControls(builder);
        builder.EndNotebook();
        frame_->Layout();
        frame_->Show();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        delete filter_;
        ProcessStateFixture::TearDown();
    }

    ValidationMark* Mark()
    {
        return dynamic_cast<ValidationMark*>(page_->FindWindow(ID_SUMMARY + ControlBuilder::MarkIdOffset));
    }
    wxString Summary() { return page_->SummaryText->GetLabel(); }
    wxString Text() { return page_->Editor->Text; }
    void SetText(const wxString& text)
    {
        page_->Editor->Text = text;
        page_->Editor->TextChanged();
        RunValidationPasses(*page_);
    }
    void Click(int id)
    {
        auto* button = dynamic_cast<wxButton*>(page_->FindWindow(id));
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // The user picks a radix: the choice changes and reports it.
    void ChooseRadix(int index)
    {
        ASSERT_NE(PickChoice(page_, ID_RADIX, index), nullptr);
    }
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir_.Path() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempDirectory dir_;
    TapvanePage* filter_ = nullptr;
    wxFrame* frame_ = nullptr;
    FilterParamsPage* page_ = nullptr;
};

TEST_F(CoefficientPageTest, FreshPageShowsTheDefaultTextWithoutMark)
{
    EXPECT_EQ(Text(), DefaultCoefficientPageText());
    EXPECT_EQ(page_->Editor->GetId(), ID_COEFFS);
    EXPECT_EQ(page_->Editor->GetName(), "SplitList");
    EXPECT_EQ(page_->Editor->MarkUpProvider, &TheFirMarkUp);
    ASSERT_NE(Mark(), nullptr);
    EXPECT_EQ(Mark()->GetState(), 0);
    EXPECT_EQ(Summary(), "1 set with 9 coefficients");
    EXPECT_TRUE(page_->IsValid());
    EXPECT_EQ(dynamic_cast<wxChoice*>(page_->FindWindow(ID_RADIX))->GetStringSelection(),
              "Decimal");
}

TEST_F(CoefficientPageTest, TypingAFaultyLineMarksItAndItsToolTipTellsWhy)
{
    ExtEditCtrl* editor = page_->Editor;
    EditModel& model = editor->Model();
    model.SetCaretPos(model.LineEndPos(0));
    for (const char c : {'x', 'y'}) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = c;
        key.m_uniChar = c;
        key.SetEventObject(editor);
        editor->ProcessWindowEvent(key);
    }
    EXPECT_EQ(editor->GetLine(0), "coefficient_set_1xy");
    const std::vector<ColourRun> runs = model.LineColourRuns(0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].colour, 2);
    EXPECT_EQ(runs[0].length, 16);
    EXPECT_EQ(runs[1].colour, 3);
    EXPECT_EQ(runs[1].start, 16);
    EXPECT_EQ(runs[1].length, 3);
    // The change command reached the page: its check ran on the new text.
    EXPECT_EQ(Mark()->GetShownMessage(), ClickMessage);
    EXPECT_EQ(Summary(), "Requires 1 set with 9 coefficients");

    // A click on the line's message mark shows the message.
    wxString shown;
    bool modal = false;
    auto inspect = [&] {
        auto* tip = dynamic_cast<ExtEditToolTip*>(wxWindow::FindWindowById(ExtEditToolTip::WindowId));
        if (!tip)
            return;
        modal = tip->IsModal();
        for (wxWindow* child : tip->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                shown = text->GetLabel();
        tip->EndModal(wxID_CANCEL);
    };
    // Twice deferred: the tool tip's own modal loop runs them.
    editor->CallAfter([&] { editor->CallAfter(inspect); });
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.m_x = editor->GetClientSize().x - 7;
    down.m_y = model.LineHeight / 2;
    down.m_leftDown = true;
    down.SetEventObject(editor);
    editor->ProcessWindowEvent(down);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(shown.EndsWith("Bad number for coefficient set")) << shown;
}

TEST_F(CoefficientPageTest, ExpectedCountsFollowTheFilterPage)
{
    struct {
        int arch, symm, taps, sets;
        int expectedTaps, expectedSets;
    } const cases[] = {
        {FilterEnumerated, 1, 16, 1, 8, 1},
        {FilterEnumerated, 2, 15, 1, 8, 1},
        {FilterFolded, 1, 16, 1, 16, 1},
        {FilterEnumerated, 0, 16, 20, 16, 16},
        {FilterFolded, 0, 3000, 2, 2048, 2},
    };
    for (const auto& c : cases) {
        filter_->CFG_ARCH = c.arch;
        filter_->COEF_SYMM = c.symm;
        filter_->TAPS = c.taps;
        filter_->COEF_SETS = c.sets;
        page_->ComputeExpectedCounts();
        EXPECT_EQ(page_->ExpectedTaps, c.expectedTaps) << c.taps;
        EXPECT_EQ(page_->ExpectedSets, c.expectedSets) << c.sets;
    }
}

TEST_F(CoefficientPageTest, ZeroWritesTheExpectedShape)
{
    filter_->COEF_SETS = 2;
    filter_->TAPS = 4;
    Click(ID_ZERO);
    EXPECT_EQ(Text(), "coefficient_set_1\n0\n0\n0\n0\ncoefficient_set_2\n0\n0\n0\n0\n");
    EXPECT_EQ(Mark()->GetState(), 0);
    EXPECT_EQ(Summary(), "2 sets each with 4 coefficients");

    filter_->COEF_SETS = 20;
    filter_->TAPS = 3000;
    Click(ID_ZERO);
    EXPECT_EQ(page_->Editor->GetLineCount(), 16 * 2049 + 1);
    EXPECT_EQ(page_->Editor->GetLine(16 * 2049 - 2049), "coefficient_set_16");
    EXPECT_EQ(TheFirMarkUp.NextSetNumber - 1, 16);
    EXPECT_EQ(TheFirMarkUp.FirstSetCount, 2048);
    EXPECT_TRUE(TheFirMarkUp.AllValid);
}

TEST_F(CoefficientPageTest, RadixChangeConvertsCoefficientLinesOnly)
{
    filter_->COEF_WIDTH = 8;
    SetText("coefficient_set_1\n-1\n\n127\n300");
    ChooseRadix(2);
    EXPECT_EQ(page_->RADIX, 16);
    // 300 lies outside the decimal range: it stays, read as decimal.
    EXPECT_EQ(Text(), "coefficient_set_1\nFF\n\n7F\n300\n");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(4),
              "Kept as a base 10 number when the radix changed: coefficient must be less than 128 (base 10)");
    ChooseRadix(0);
    EXPECT_EQ(page_->RADIX, 10);
    EXPECT_EQ(Text(), "coefficient_set_1\n-1\n\n127\n300\n");
    ChooseRadix(1);
    EXPECT_EQ(Text(), "coefficient_set_1\n11111111\n\n1111111\n300\n");
}

// A value inside the range of its radix converts and comes back as it was
// written; one outside keeps its text and its own range message, which names
// its radix while the page has another, through the switch and back. Every
// width's edges, signed and unsigned, every pair of radixes in both
// directions.
TEST_F(CoefficientPageTest, RadixSwitchConvertsValuesInsideAndKeepsValuesOutside)
{
    const int radixIndex[17] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    const auto written = [](long long value, int radix) {
        if (radix == 10)
            return std::to_string(value);
        std::string digits;
        do {
            digits.insert(digits.begin(), "0123456789ABCDEF"[value % radix]);
            value /= radix;
        } while (value > 0);
        return digits;
    };
    struct Width {
        int bits;
        bool unsign;
    };
    // Unsigned widths stop below 17: a radix 2 or 16 pattern with bit 17 set
    // reads as a negative value, so an unsigned 18-bit value from 2^17 up has
    // no pattern at all, and 2^17 (just outside 17 bits) reads as below the
    // range. That reading is not the switch's.
    const Width widths[] = {{2, false}, {3, false}, {8, false}, {14, false}, {18, false},
                            {2, true},  {3, true},  {8, true},  {14, true}};
    const std::pair<int, int> pairs[] = {{10, 2}, {2, 10}, {10, 16}, {16, 10}, {2, 16}, {16, 2}};
    const auto keptAs = [](int radix) {
        return wxString(radix == 2 ? "Kept as a binary number" : radix == 16 ? "Kept as a base 16 number"
                                                                             : "Kept as a base 10 number") +
               " when the radix changed: ";
    };
    for (const Width& width : widths) {
        filter_->COEF_WIDTH = width.bits;
        filter_->COEF_UNSIGN = width.unsign;
        const long long patterns = 1LL << width.bits;
        for (const auto& [from, to] : pairs) {
            // Values of the source radix: just inside and just outside its range.
            std::vector<std::pair<long long, bool>> values;
            if (from == 10 && !width.unsign)
                values = {{-patterns / 2, true}, {patterns / 2 - 1, true}, {-patterns / 2 - 1, false}, {patterns / 2, false}};
            else if (from == 10)
                values = {{0, true}, {patterns - 1, true}, {-1, false}, {patterns, false}};
            else
                values = {{0, true}, {patterns - 1, true}, {patterns, false}};
            for (const auto& [value, inside] : values) {
                const std::string text = written(value, from);
                SCOPED_TRACE(std::to_string(width.bits) + (width.unsign ? " unsigned, " : " signed, ") + text +
                             " from " + std::to_string(from) + " to " + std::to_string(to));
                ChooseRadix(radixIndex[from]);
                SetText("coefficient_set_1\n" + text + "\n");
                const wxString own = TheFirMarkUp.GetLineMessage(1);
                ASSERT_EQ(own.empty(), inside);

                ChooseRadix(radixIndex[to]);
                const std::string switched = page_->Editor->GetLine(1).utf8_string();
                EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), inside ? own : keptAs(from) + own + " (base 10)");
                if (inside) {
                    // The same coefficient: the same bits of the width.
                    EXPECT_EQ(std::stoll(switched, nullptr, to) & (patterns - 1), value & (patterns - 1)) << switched;
                } else {
                    EXPECT_EQ(switched, text);
                }

                ChooseRadix(radixIndex[from]);
                EXPECT_EQ(page_->Editor->GetLine(1), text);
                EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), own);
                EXPECT_EQ(TheFirMarkUp.AllValid, inside);
            }
        }
    }
}

// Texts kept that read as other values in the new radix: each keeps its
// message, naming the radix it is read in, through further switches; back in
// its own radix the message is the plain one. The generator reads the text
// as it stands and the findings quote the line's message.
TEST_F(CoefficientPageTest, KeptValuesStayMarkedThroughFurtherSwitches)
{
    struct {
        int width;
        int radix;  // choice index the text is written in
        const char* text;
        std::vector<int> switches;  // choice indexes, the last one the text's own
        const char* kept;           // the message while the page has another radix
        const char* own;            // the message back in the text's own radix
    } const cases[] = {
        // 64 would read as 0x64, 600 as decimal 600.
        {7, 0, "64", {2, 0}, "Kept as a base 10 number when the radix changed: coefficient must be less than 64 (base 10)",
         "coefficient must be less than 64"},
        {10, 2, "600", {0, 2}, "Kept as a base 16 number when the radix changed: coefficient must be less than 1024 (base 10)",
         "coefficient must be less than 1024"},
        {4, 1, "10000", {0, 2, 1}, "Kept as a binary number when the radix changed: coefficient must be less than 16 (base 10)",
         "coefficient must be less than 16"},
        {14, 0, "8192", {1, 2, 0},
         "Kept as a base 10 number when the radix changed: coefficient must be less than 8192 (base 10)",
         "coefficient must be less than 8192"},
        {8, 2, "100", {0, 1, 2}, "Kept as a base 16 number when the radix changed: coefficient must be less than 256 (base 10)",
         "coefficient must be less than 256"},
        {3, 0, "4", {2, 0}, "Kept as a base 10 number when the radix changed: coefficient must be less than 4 (base 10)",
         "coefficient must be less than 4"},
        {4, 0, "1000", {1, 0}, "Kept as a base 10 number when the radix changed: coefficient must be less than 8 (base 10)",
         "coefficient must be less than 8"},
        {4, 0, "-9", {2, 1, 0},
         "Kept as a base 10 number when the radix changed: coefficient must be greater than or equal to -8 (base 10)",
         "coefficient must be greater than or equal to -8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        filter_->COEF_WIDTH = c.width;
        filter_->TAPS = 1;
        ChooseRadix(c.radix);
        SetText(wxString("coefficient_set_1\n") + c.text + "\n");
        for (const int radix : c.switches) {
            const wxString message = radix == c.radix ? c.own : c.kept;
            ChooseRadix(radix);
            EXPECT_EQ(Text(), wxString("coefficient_set_1\n") + c.text + "\n") << radix;
            EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), message) << radix;
            // Marked, the kept value is not counted.
            EXPECT_EQ(page_->CheckFindings(),
                      "1 line marked, \"Line 1: " + message + "\"; \"Requires 1 set with 1 coefficients\"")
                << radix;
            std::vector<std::string> lines;
            ResetCoefficientReader();
            std::string_view line;
            while (NextCoefficientLine(line))
                lines.emplace_back(line);
            EXPECT_EQ(lines, (std::vector<std::string>{"coefficient_set_1", c.text})) << radix;
        }
        EXPECT_TRUE(page_->Held.Empty());
    }
}

// A kept line is read in its own radix only while it is the line the switch
// kept: editing it, or replacing the whole text, lets the page's radix read it.
// Lines inserted or removed elsewhere move it along.
TEST_F(CoefficientPageTest, KeptLineFollowsEditsAndGoesWithANewText)
{
    filter_->COEF_WIDTH = 8;
    const wxString kept = "coefficient_set_1\n1\n100\n";
    const wxString heldMessage =
        "Kept as a base 16 number when the radix changed: coefficient must be less than 256 (base 10)";
    const auto keepHexHundred = [&] {
        ChooseRadix(2);
        SetText(kept);
        ChooseRadix(0);
        ASSERT_EQ(Text(), "coefficient_set_1\n1\n100\n");
        ASSERT_EQ(TheFirMarkUp.GetLineMessage(2), heldMessage);
    };
    EditModel& model = page_->Editor->Model();
    const auto type = [&](int position, const wxString& typed) {
        model.SetCaretPos(position);
        for (const wxUniChar c : typed) {
            wxKeyEvent key(wxEVT_CHAR);
            key.m_keyCode = c == '\n' ? WXK_RETURN : static_cast<int>(c.GetValue());
            key.m_uniChar = c;
            key.SetEventObject(page_->Editor);
            page_->Editor->ProcessWindowEvent(key);
        }
    };

    // A line typed above it: it moves down and stays kept.
    keepHexHundred();
    type(model.LineStartPos(1), "5\n");
    EXPECT_EQ(Text(), "coefficient_set_1\n5\n1\n100\n");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(3), heldMessage);
    // Typed into: the user's text, in the page's radix.
    type(model.LineEndPos(3), "0");
    EXPECT_EQ(page_->Editor->GetLine(3), "1000");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(3), "coefficient must be less than 128");
    type(model.LineEndPos(3), "\b");
    EXPECT_EQ(page_->Editor->GetLine(3), "100");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(3), "");

    // The whole text replaced, even by the same text.
    keepHexHundred();
    ShuttleStrings store;
    store.SetValue("RADIX", "10");
    store.SetValue("COEFFS", kept);
    store.Loading = true;
    page_->TransferParams(store);
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "");

    // ... and by the parameter exchange, which writes the editor itself.
    keepHexHundred();
    ShuttleStrings record;
    record.SetValue("COEFFS", "coefficient_set_1\n2\n100\n");
    record.Loading = true;
    TransferCoreParams(record);
    EXPECT_EQ(Text(), "coefficient_set_1\n2\n100\n");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "");

    keepHexHundred();
    EXPECT_TRUE(page_->LoadCoefficientFile(WriteFile("kept.txt", kept.utf8_string())));
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "");

    keepHexHundred();
    Click(ID_ZERO);
    EXPECT_TRUE(page_->Held.Empty());

    // The width widened until the kept value fits its own radix: the
    // generator would still read it in the page's, so it stays marked.
    keepHexHundred();
    filter_->COEF_WIDTH = 10;
    RunValidationPasses(*page_);
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "Kept as a base 16 number when the radix changed");
    ChooseRadix(2);
    EXPECT_EQ(Text(), "coefficient_set_1\n1\n100\n");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "");
}

// A last set shorter than the first: the checker's entry about the end of
// the text shows on the last line that holds text, unless that line has a
// message of its own; the findings name the end of the text.
TEST_F(CoefficientPageTest, ShortLastSetIsMarkedOnTheLastLine)
{
    filter_->TAPS = 3;
    filter_->COEF_SETS = 2;
    const wxString sets = "coefficient_set_1\n1\n2\n3\ncoefficient_set_2\n1\n";
    const wxString shortBy1 = "2 coefficients in this set, but first set had 3";
    const wxString outOfRange = "coefficient must be less than 2048";
    struct {
        wxString text;
        int last;        // the last line that holds text
        wxString end;    // the checker's end entry
        wxString shown;  // on that line
        wxString findings;
    } const cases[] = {
        {sets + "2\n", 6, shortBy1, shortBy1, "1 line marked, \"At the end of the text: " + shortBy1 + "\""},
        {sets + "2", 6, shortBy1, shortBy1, "1 line marked, \"At the end of the text: " + shortBy1 + "\""},
        {sets + "2\n\n\n", 6, shortBy1, shortBy1, "1 line marked, \"At the end of the text: " + shortBy1 + "\""},
        {sets + "5000\n", 6, "1 coefficients in this set, but first set had 3", outOfRange,
         "1 line marked, \"Line 6: " + outOfRange + "\""},
        {"coefficient_set_1\nx\n2\n3\n4\ncoefficient_set_2\n1\n2\n", 7, shortBy1, shortBy1,
         "2 lines marked, the first \"Line 1: Expected a base 10 number or 'coefficient_set_'\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(c.text);
        const EditModel& model = page_->Editor->Model();
        // The checker's results stay: the end entry follows the text's pieces.
        ASSERT_EQ(TheFirMarkUp.Messages.size(), static_cast<size_t>(model.GetLineCount()) + 1);
        EXPECT_EQ(TheFirMarkUp.Messages.back(), c.end);
        EXPECT_EQ(model.GetLineMessage(c.last), c.shown);
        for (int line = c.last + 1; line < model.GetLineCount(); ++line)
            EXPECT_EQ(model.GetLineMessage(line), "") << line;
        EXPECT_EQ(Summary(), "Errors in the coefficients");
        EXPECT_EQ(page_->CheckFindings(), c.findings);
    }
}

// The five outcomes of the page's check: mark and summary.
TEST_F(CoefficientPageTest, SummaryAndMarkFollowTheCheckerAndTheExpectedShape)
{
    const wxString nineZeros = DefaultCoefficientPageText();
    struct {
        int taps, sets, type;
        wxString text;
        const char* mark;
        const char* summary;
        bool valid;
    } const cases[] = {
        {9, 1, 0, nineZeros, "", "1 set with 9 coefficients", true},
        {4, 2, 0, nineZeros, "You've provided 1 set with 9 coefficients",
         "Requires 2 sets each with 4 coefficients", false},
        {9, 1, 0, nineZeros + "x\n", ClickMessage, "Errors in the coefficients", false},
        {4, 1, 0, nineZeros + "x\n", ClickMessage, "Requires 1 set with 4 coefficients", false},
        {4, 1, 1, nineZeros + "x\n", "", "Reloadable mode - These values not used", true},
    };
    for (const auto& c : cases) {
        filter_->TAPS = c.taps;
        filter_->COEF_SETS = c.sets;
        filter_->COEF_TYPE = c.type;
        SetText(c.text);
        EXPECT_EQ(Mark()->GetShownMessage(), c.mark) << c.summary;
        EXPECT_EQ(Mark()->GetState(), *c.mark ? 1 : 0) << c.summary;
        EXPECT_EQ(Summary(), c.summary);
        EXPECT_EQ(page_->Editor->Greyed, c.type == 1) << c.summary;
        EXPECT_EQ(page_->IsValid(), c.valid) << c.summary;
    }
    // Two sets provided.
    filter_->TAPS = 1;
    filter_->COEF_SETS = 1;
    filter_->COEF_TYPE = 0;
    SetText("coefficient_set_1\n1\ncoefficient_set_2\n2\n");
    EXPECT_EQ(Mark()->GetShownMessage(), "You've provided 2 sets with 1 coefficients");
}

TEST_F(CoefficientPageTest, ExchangesRadixAndCoefficients)
{
    SetText("coefficient_set_1\n7\n");
    ShuttleStrings saved;
    saved.Loading = false;
    page_->TransferParams(saved);
    ASSERT_EQ(saved.Names().size(), 2u);
    EXPECT_EQ(saved.Names()[0], "RADIX");
    EXPECT_EQ(saved.Values()[0], "10");
    EXPECT_EQ(saved.Names()[1], "COEFFS");
    EXPECT_EQ(saved.Values()[1], "coefficient_set_1\n7\n");

    struct {
        const char* radix;  // null: no entry
        int expectedRadix;
        int expectedIndex;
    } const cases[] = {
        {"16", 16, 2},
        {"2", 2, 1},
        {"8", 2, 1},   // not a radix of the choice: the choice's stays
        {"", 2, 1},    // reads 0
        {nullptr, 10, 0},
    };
    for (const auto& c : cases) {
        ShuttleStrings store;
        if (c.radix)
            store.SetValue("RADIX", c.radix);
        store.SetValue("COEFFS", "coefficient_set_1\nA\n");
        store.Loading = true;
        page_->TransferParams(store);
        EXPECT_EQ(page_->RADIX, c.expectedRadix) << (c.radix ? c.radix : "none");
        EXPECT_EQ(page_->RadixIndex, c.expectedIndex) << (c.radix ? c.radix : "none");
        EXPECT_EQ(Text(), "coefficient_set_1\nA\n");
    }
    // The text is checked as soon as it is loaded, in the loaded radix.
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), "Expected a base 10 number or 'coefficient_set_'");

    ShuttleStrings empty;
    empty.Loading = true;
    page_->TransferParams(empty);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(page_->RADIX, 10);
    ControlBuilder write(frame_, BuilderWrite);
    page_->CreateControls(write);
    EXPECT_EQ(dynamic_cast<wxChoice*>(page_->FindWindow(ID_RADIX))->GetStringSelection(),
              "Decimal");
}

TEST_F(CoefficientPageTest, LoadsFilesAsText)
{
    struct {
        const char* name;
        std::string bytes;
        wxString text;  // empty: only checked to fail
    } const cases[] = {
        {"crlf.txt", "coefficient_set_1\r\n1\r\n2\r3\r\nx\r\n", "coefficient_set_1\n1\n2\n3\nx\n"},
        {"latin1.txt", "coefficient_set_1\n\xE9\n", wxString::FromUTF8("coefficient_set_1\n\xC3\xA9\n")},
        {"utf16.txt", std::string("\xFF\xFE" "c\0o\0" "e\0f\0f\0\n\0" "5\0", 16), "coeff\n5"},
        {"binary.bin", std::string("\x00\x01\xFF\n\x7F\x80\x1B", 7), ""},
    };
    for (const auto& c : cases) {
        const std::string path = WriteFile(c.name, c.bytes);
        EXPECT_TRUE(page_->LoadCoefficientFile(path)) << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(Text(), c.text) << c.name;
        }
        EXPECT_FALSE(Text().empty()) << c.name;
        EXPECT_FALSE(TheFirMarkUp.AllValid) << c.name;
        EXPECT_EQ(Mark()->GetShownMessage(), ClickMessage) << c.name;
    }
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), "Expected a base 10 number or 'coefficient_set_'");
}

// A file is UTF-8 only when it is strictly valid UTF-8, else Latin-1; a
// UTF-16 or UTF-32 byte-order mark counts only when the file decodes to
// Unicode characters. The generator then reads the very text the editor shows.
TEST_F(CoefficientPageTest, FilesThatAreNotStrictUtf8AreReadAsLatin1)
{
    struct {
        const char* name;
        std::string bytes;
        std::string text;  // UTF-8
    } const cases[] = {
        {"beyond.txt", "coefficient_set_1\nA\xF4\x90\x80\x80" "B\n",
         "coefficient_set_1\nA\xC3\xB4\xC2\x90\xC2\x80\xC2\x80" "B\n"},
        {"surrogate.txt", "coefficient_set_1\n\xED\xA0\x80\n", "coefficient_set_1\n\xC3\xAD\xC2\xA0\xC2\x80\n"},
        {"overlong2.txt", "coefficient_set_1\n\xC0\xAF\n", "coefficient_set_1\n\xC3\x80\xC2\xAF\n"},
        {"overlong3.txt", "coefficient_set_1\n1\xE0\x80\xAF\n", "coefficient_set_1\n1\xC3\xA0\xC2\x80\xC2\xAF\n"},
        {"utf8bom.txt", "\xEF\xBB\xBF" "coefficient_set_1\n\xC3\xA9\n", "coefficient_set_1\n\xC3\xA9\n"},
        {"utf32big.txt", std::string("\xFF\xFE\0\0" "7\0\0\0" "\n\0\0\0" "\0\0\x11\0", 16),
         std::string("\xC3\xBF\xC3\xBE\0\0" "7\0\0\0" "\n\0\0\0" "\0\0\x11\0", 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.bytes);
        ASSERT_TRUE(page_->LoadCoefficientFile(path));
        EXPECT_EQ(Text().utf8_string(), c.text);
        EXPECT_FALSE(TheFirMarkUp.AllValid);
        EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), "Expected a base 10 number or 'coefficient_set_'");
        std::string generatorText;
        ResetCoefficientReader();
        std::string_view line;
        while (NextCoefficientLine(line))
            generatorText.append(line).append("\n");
        std::string shown;
        for (const wxString& piece : wxSplit(Text(), '\n', 0))
            if (!piece.empty())
                shown += piece.utf8_string() + "\n";
        EXPECT_EQ(generatorText, shown);
    }
}

// Text that reaches the editor by another way than a file may still hold a
// code point that has no UTF-8 form: the checker marks its line faulty and
// raises no library assertion (which fails the test).
TEST_F(CoefficientPageTest, CheckerTakesCharactersWithoutUtf8Form)
{
    wxString text = "coefficient_set_1\n1";
    text += wxUniChar(0x110000);
    text += "\n2\ncoefficient_set_";
    text += wxUniChar(0x110000);
    text += "\n";
    TheFirMarkUp.MarkUpText(0, text);
    TheFirMarkUp.MarkUpText(1, text);
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), "Expected a base 10 number or 'coefficient_set_'");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(3), "Bad number for coefficient set");
}

TEST_F(CoefficientPageTest, UnreadableFileKeepsTheText)
{
    MessageBoxRecorder shown;
    SetText("coefficient_set_1\n42\n");
    const std::string big = WriteFile("big.txt", std::string(16 * 1024 * 1024 + 1, '0'));
    const std::string exact = WriteFile("exact.txt", std::string(16 * 1024 * 1024, '0'));
    // A name that is not UTF-8 is shown as its Latin-1 reading, not lost.
    const std::pair<std::string, wxString> cases[] = {
        {dir_.Path() + "/missing.txt", wxString::FromUTF8(dir_.Path() + "/missing.txt")},
        {dir_.Path(), wxString::FromUTF8(dir_.Path())},
        {big, wxString::FromUTF8(big)},
        {dir_.Path() + "/caf\xe9.txt", wxString::FromUTF8(dir_.Path()) + wxString(L"/caf\u00e9.txt")},
    };
    for (const auto& [path, shownPath] : cases) {
        shown.boxes.clear();
        EXPECT_FALSE(page_->LoadCoefficientFile(path)) << path;
        EXPECT_EQ(Text(), "coefficient_set_1\n42\n") << path;
        ASSERT_EQ(shown.boxes.size(), 1u) << path;
        EXPECT_EQ(shown.boxes[0].text, "Could not read \"" + shownPath + "\"") << path;
        EXPECT_EQ(shown.boxes[0].caption, "Load Values From...");
    }
    shown.boxes.clear();
    EXPECT_TRUE(page_->LoadCoefficientFile(exact));
    EXPECT_TRUE(shown.boxes.empty());
    EXPECT_EQ(Text().length(), 16u * 1024 * 1024);
}

// The message names the file as the file system was asked for it, not in
// the internal form with its backslashes (the form the data-file names
// beside the program have).
TEST_F(CoefficientPageTest, UnreadableFileIsNamedByItsNativePath)
{
    MessageBoxRecorder shown;
    std::string internal = dir_.Path() + "/TestCoeffs.Txt";
    std::replace(internal.begin(), internal.end(), '/', '\\');
    EXPECT_FALSE(page_->LoadCoefficientFile(internal));
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].text, "Could not read \"" + wxString::FromUTF8(dir_.Path()) + "/TestCoeffs.Txt\"");
}

TEST_F(CoefficientPageTest, GeneratorReadsTheEditorText)
{
    SetText("coefficient_set_1\n\n3\n-4\n");
    ResetCoefficientReader();
    std::vector<std::string> lines;
    std::string_view line;
    while (NextCoefficientLine(line))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"coefficient_set_1", "3", "-4"}));
}

// Records what a module hook asks of the main window.
class RecordingWindow : public MainWindow {
public:
    RecordingWindow() : MainWindow(nullptr, wxID_ANY, "hooks") {}
    bool AddCommand(const wxString& label, CommandCallback callback) override
    {
        labels.push_back(label);
        callbacks.push_back(callback);
        return true;
    }
    void RemoveNotebookPage(int) override {}
    void RemoveMenuBar() override {}
    std::vector<wxString> labels;
    std::vector<CommandCallback> callbacks;
};

class CoefficientPageHookTest : public ProcessStateFixture {};

TEST_F(CoefficientPageHookTest, AddsTheCommandThePageAndThePaths)
{
    TempDirectory dir;
    SetBasePath("\\opt\\tapvane\\bin\\Tapvane");
    auto* window = new RecordingWindow;
    ControlBuilder builder(window, BuilderCreate);
    window->Builder = &builder;
    ExtNotebook* notebook = builder.AddNotebook();
    CoefficientPageHook(window, PhaseFileNames);
    EXPECT_EQ(TestCoefficientsPath, "\\opt\\tapvane\\bin\\TestCoeffs.Txt");
    EXPECT_EQ(CoefficientFilePath, "\\opt\\tapvane\\bin\\Coeffs.Txt");
    CoefficientPageHook(window, PhaseTestMenu);
    ASSERT_EQ(window->labels.size(), 1u);
    EXPECT_EQ(window->labels[0], "Do: Load Test Coefficients");
    EXPECT_EQ(TheCoefficientPage, nullptr);
    CoefficientPageHook(window, PhaseCreatePages);
    ASSERT_NE(TheCoefficientPage, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPage(0), TheCoefficientPage);
    EXPECT_EQ(notebook->GetPageText(0), "Coefficient Entry");
    EXPECT_EQ(TheCoefficientPage->Editor->Text, DefaultCoefficientPageText());
    CoefficientPageHook(window, PhaseStartUp);
    EXPECT_EQ(window->labels.size(), 1u);

    // The test command loads the test coefficients.
    TestCoefficientsPath = dir.Path() + "/TestCoeffs.Txt";
    std::ofstream(TestCoefficientsPath) << "coefficient_set_1\n12\n";
    window->callbacks[0]();
    EXPECT_EQ(TheCoefficientPage->Editor->Text, "coefficient_set_1\n12\n");

    window->Builder = nullptr;
    window->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(TheCoefficientPage, nullptr);
}

}  // namespace
