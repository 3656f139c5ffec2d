// The filter page's checks, its rebuild for a new filter type, the check on
// "OK" and hosted mode, on real windows.
#include "app/TheFrame.h"
#include "base/OptionStore.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvaneExtPage.h"
#include "config/run/FilterPageHook.h"
#include "config/run/Generator.h"
#include "config/run/ScriptInterpreter.h"
#include "framework/CommandLine.h"
#include "framework/ControlBuilder.h"
#include "framework/ExtMessageBox.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/ValidationMark.h"
#include "support/ProcessState.h"
#include "support/UserInput.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtNotebook.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace FilterPageIds;

namespace {

const ModuleHook filterHooks[] = {FilterPageHook, CoefficientPageHook, CommandLine::ModuleHook};

class FilterPageTest : public ProcessStateFixture {
protected:
    void TearDown() override
    {
        delete frame;
        TheFrame::OverrideHooks(nullptr, 0);
        ProcessStateFixture::TearDown();
    }

    static void ParseOptions(const std::vector<std::string>& args)
    {
        Options().Clear();
        Options().ParseArguments(args);
    }

    // The window with the filter page and the option store's page, up to
    // phase 6 (device options, OK hook, first validation, hosted mode).
    void Open(const std::vector<std::string>& args = {"Tapvane"}, bool show = false)
    {
        ParseOptions(args);
        ExecuteScript2();
        TheFrame::OverrideHooks(filterHooks, 3);
        frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
        frame->RunPhase(PhaseModeSetup);
        if (show)
            frame->Show();
        page = dynamic_cast<TapvaneExtPage*>(TheFilterPage);
        ASSERT_NE(page, nullptr);
    }

    // The filter page for a filter type, validated once (rebuilt for it).
    void Select(int filterType)
    {
        page->CFG_ARCH = filterType;
        ValidateFilterPage();
        ASSERT_EQ(page->LayoutVariant, filterType);
    }

    ValidationMark* MarkOf(int id) const
    {
        return dynamic_cast<ValidationMark*>(page->FindWindow(id + ControlBuilder::MarkIdOffset));
    }
    // What the mark beside the control shows; "absent" when it has none.
    std::string Shown(int id) const
    {
        const ValidationMark* mark = MarkOf(id);
        return mark ? std::string(mark->GetShownMessage().utf8_str()) : "absent";
    }
    // One set of that many zeros in the coefficient editor.
    static void SetCoefficients(int count)
    {
        wxString text = "coefficient_set_1\n";
        for (int i = 0; i < count; ++i)
            text += "0\n";
        TheCoefficientPage->Editor->Text = text;
        TheCoefficientPage->Editor->TextChanged();
    }
    bool Enabled(int id) const
    {
        wxWindow* control = page->FindWindow(id);
        return control && control->IsEnabled();
    }

    TheFrame* frame = nullptr;
    TapvaneExtPage* page = nullptr;
};

TEST_F(FilterPageTest, FoldedWithinCapacityAndFrequencyRatio)
{
    Open();
    Select(2);
    page->SAMPLE_RATE = 3000000;
    page->CLOCK_RATE = 120000000;
    page->TAPS = 16;
    ValidateFilterPage();
    for (int id : {ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_TAPS})
        EXPECT_EQ(Shown(id), "") << id;

    page->CLOCK_RATE = 5000000;
    ValidateFilterPage();
    for (int id : {ID_SAMPLE_RATE, ID_CLOCK_RATE})
        EXPECT_EQ(Shown(id),
                  "Folded filter type requires clock freqeuncy at least double sample frequency");
    EXPECT_EQ(Shown(ID_TAPS), "");
}

TEST_F(FilterPageTest, EnumeratedCapacityOnAnUnnamedDevice)
{
    Open();
    Select(1);
    page->COEF_SYMM = 0;
    page->TAPS = 73;
    SetCoefficients(73);
    ValidateFilterPage();
    for (int id : {ID_TAPS, ID_DIE_SIZE, ID_COEF_SYMM})
        EXPECT_EQ(Shown(id), "Number of taps exceeds 72 in not-symmetric mode on This Device") << id;
    EXPECT_EQ(ValidationErrorCount, 3);

    page->TAPS = 145;
    ValidateFilterPage();
    EXPECT_EQ(Shown(ID_TAPS), "Number of taps exceeds 144 on This Device");
    EXPECT_EQ(Shown(ID_DIE_SIZE), "Number of taps exceeds 144 on This Device");
    EXPECT_EQ(Shown(ID_COEF_SYMM),
              "Number of taps exceeds 72 in not-symmetric mode on This Device");

    page->TAPS = 1500;  // the range check comes before the enumerated limit
    ValidateFilterPage();
    EXPECT_EQ(Shown(ID_TAPS), "'Number of Taps' must be between 2 and 1024");
}

TEST_F(FilterPageTest, EnumeratedUnsignedAntiSymmetric)
{
    Open();
    Select(1);
    page->COEF_UNSIGN = true;
    page->COEF_SYMM = 2;
    ValidateFilterPage();
    const std::string message = "Unsigned coefficients aren\xe2\x80\x99t compatible with Anti-symmetric filter";
    EXPECT_EQ(Shown(ID_COEF_UNSIGN), message);
    EXPECT_EQ(Shown(ID_COEF_SYMM), message);
}

TEST_F(FilterPageTest, DecimatedOnA64BlockDevice)
{
    Open({"Tapvane", "-Die", "BRX2000D", "-FamilyInteger", "12"});
    EXPECT_EQ(CurrentMathBlocks(), 64);
    page->COEF_RAM = page->DATA_RAM = true;
    page->M = 2;
    page->TAPS = 200;
    Select(4);
    EXPECT_EQ(Shown(ID_TAPS), "Number of taps exceeds 126 (63 x 2) on BRX2000D");
    EXPECT_EQ(Shown(ID_M), "Number of taps exceeds 126 (63 x 2) on BRX2000D");
    EXPECT_FALSE(page->COEF_RAM);
    EXPECT_FALSE(page->DATA_RAM);
    for (int id : {ID_COEF_RAM, ID_DATA_RAM}) {
        auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(id));
        ASSERT_NE(box, nullptr) << id;
        EXPECT_FALSE(box->GetValue()) << id;
        EXPECT_FALSE(box->IsEnabled()) << id;
    }
    EXPECT_EQ(Shown(ID_DIE_SIZE), "absent");  // Die given: no "Die Size :"
    EXPECT_EQ(Shown(ID_FAMILY), "absent");    // FamilyInteger given

    page->M = 4;
    page->TAPS = 200;
    ValidateFilterPage();
    EXPECT_EQ(Shown(ID_TAPS), "");
    EXPECT_TRUE(Enabled(ID_COEF_RAM));
    EXPECT_TRUE(Enabled(ID_DATA_RAM));
}

TEST_F(FilterPageTest, InterpolatedWithoutFactorSkipsTheDivisionCheck)
{
    Open();
    page->L = 0;
    page->TAPS = 16;
    page->DATA_RAM = true;
    Select(3);
    EXPECT_EQ(Shown(ID_L), "'Interpolation Factor' must be between 2 and 512");
    EXPECT_EQ(Shown(ID_TAPS), "Number of taps exceeds 0 (72 x 0) on This Device");
    EXPECT_FALSE(page->DATA_RAM);
    EXPECT_FALSE(Enabled(ID_COEF_RAM));

    page->L = 3;
    page->TAPS = 16;
    ValidateFilterPage();
    EXPECT_EQ(Shown(ID_L), "Interpolation Factor must divide Number of Taps");
    EXPECT_TRUE(Enabled(ID_COEF_RAM));
}

TEST_F(FilterPageTest, NoFilterTypeMarksTheChoiceOnly)
{
    Open();
    page->CLOCK_RATE = 1;  // its control is not on layout 0
    SetCoefficients(16);
    Select(0);
    EXPECT_EQ(Shown(ID_CFG_ARCH), "You must select a filter type");
    EXPECT_EQ(Shown(ID_CLOCK_RATE), "absent");
    EXPECT_EQ(ValidationErrorCount, 1);
}

TEST_F(FilterPageTest, CapacityProductIsExactIn64Bits)
{
    Open({"Tapvane", "-Die", "QLZ7"});
    TheGenerator.ExecuteScriptLine("PHY_MAX QLZ7 = -2147483648");
    page->SAMPLE_RATE = 3000000;
    page->CLOCK_RATE = 120000000;
    Select(2);
    EXPECT_EQ(Shown(ID_TAPS), "Number of taps exceeds -85899345920 (-2147483648 x 40) on QLZ7");
}

TEST_F(FilterPageTest, EnablingFollowsTypeSymmetryAndSampleId)
{
    Open();
    Select(5);  // every control on one layout
    struct Case {
        int coefType, symmetry;
        bool sampleId;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}, Case{0, 2, true}}) {
        page->COEF_TYPE = c.coefType;
        page->COEF_SYMM = c.symmetry;
        page->SAMPLEID = c.sampleId;
        ValidateFilterPage();
        EXPECT_EQ(Enabled(ID_COEF_SETS), c.coefType == 0);
        EXPECT_EQ(Enabled(ID_SYSTOLIC), c.symmetry == 0);
        EXPECT_EQ(Enabled(ID_ID_WIDTH), c.sampleId);
    }
}

TEST_F(FilterPageTest, ValidationThatRebuildsCountsAsOneThatDoesNot)
{
    Open();
    page->TAPS = 300;  // over 240 and over 2 x 72; also over 72 not symmetric
    SetCoefficients(300);
    page->CFG_ARCH = 1;
    ValidateFilterPage();  // rebuilds in its first pass
    ASSERT_EQ(page->LayoutVariant, 1);
    const int afterRebuild = ValidationErrorCount;
    EXPECT_EQ(ValidationPass, 2);
    ValidateFilterPage();
    EXPECT_EQ(ValidationErrorCount, afterRebuild);
    EXPECT_EQ(afterRebuild, 6);  // ID_TAPS three times, ID_DIE_SIZE twice, ID_COEF_SYMM once
}

TEST_F(FilterPageTest, ChoosingAnotherFilterTypeRebuildsAfterTheHandler)
{
    Open({"Tapvane"}, true);
    Select(1);
    wxChoice* choice = PickChoice(page, ID_CFG_ARCH, 2);
    ASSERT_NE(choice, nullptr);
    // Read back and validated, but the choice still stands until its
    // handler is over.
    EXPECT_EQ(page->CFG_ARCH, 2);
    EXPECT_EQ(page->LayoutVariant, 1);
    EXPECT_EQ(page->FindWindow(ID_CFG_ARCH), choice);
    choice->SetName("before the rebuild");
    wxTheApp->ProcessPendingEvents();
    ASSERT_NE(page->FindWindow(ID_CFG_ARCH), nullptr);
    EXPECT_EQ(page->FindWindow(ID_CFG_ARCH)->GetName(), "choice");
    EXPECT_EQ(page->LayoutVariant, 2);
    EXPECT_NE(page->FindWindow(ID_SAMPLE_RATE), nullptr);
    EXPECT_TRUE(ControlEventsEnabled);
}

TEST_F(FilterPageTest, ChangeGuiRebuildsTheSameTypeAndMovesTheWidthByOne)
{
    Open({"Tapvane"}, true);
    Select(1);
    // Marked, since a new control may take the old one's address.
    page->FindWindow(ID_CFG_ARCH)->SetName("before the rebuild");
    const wxMenuItem* item = frame->TestMenu->FindItem(frame->TestMenu->FindItem("Do: Change GUI"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetId(), TheFrame::FirstCommandId);
    wxCommandEvent command(wxEVT_MENU, item->GetId());
    frame->GetEventHandler()->ProcessEvent(command);
    ASSERT_NE(page->FindWindow(ID_CFG_ARCH), nullptr);
    EXPECT_EQ(page->FindWindow(ID_CFG_ARCH)->GetName(), "choice");
    EXPECT_EQ(page->LayoutVariant, 1);
    // Fitted, then one pixel wider than the fitted width.
    const int moved = frame->GetSize().x;
    frame->Fit();
    const int fitted = frame->GetSize().x;
    EXPECT_EQ(moved, fitted + 1);
    EXPECT_NE(frame->TestMenu->FindItem("Do: Set Lumdra Mode"), wxNOT_FOUND);
}

TEST_F(FilterPageTest, OkClosesAndHandsOnOnlyWhenEveryCheckPasses)
{
    static int accepted;
    accepted = 0;
    // Each box shown: the notebook page selected at that moment.
    std::vector<int> boxes;
    SetMessageBoxHandler([&](const wxString&, const wxString& caption, int) {
        EXPECT_EQ(caption, "Validation");
        boxes.push_back(frame->Notebook->GetSelection());
        return wxID_CANCEL;
    });
    OnOkAccepted = [] { ++accepted; };
    Open();
    ASSERT_EQ(frame->OkHook, &ValidateOnOk);
    Select(1);
    page->TAPS = 16;
    SetCoefficients(16);
    frame->Notebook->SetSelection(0);
    EXPECT_TRUE(frame->OkHook(frame));
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(boxes.empty());

    struct Case {
        int taps, width;   // the filter page's
        int coefficients;  // in the editor
        int selected;      // notebook page when the box shows
    };
    const Case cases[] = {
        {16, 12, 9, 1},     // one coefficient warning only: its page first
        {250, 12, 250, 0},  // filter warnings, coefficients fine
        {16, 20, 16, 0},    // one filter warning, coefficients fine
        // The filter page's passes count the coefficient page's mark too (its
        // last check), so a filter warning beside invalid coefficients makes
        // two, and the filter page stays.
        {16, 20, 9, 0},
    };
    for (const Case& c : cases) {
        boxes.clear();
        frame->Notebook->SetSelection(0);
        page->TAPS = c.taps;
        page->COEF_WIDTH = c.width;
        SetCoefficients(c.coefficients);
        EXPECT_FALSE(frame->OkHook(frame)) << c.taps << " " << c.width;
        EXPECT_EQ(boxes, std::vector<int>{c.selected}) << c.taps << " " << c.width;
    }
    EXPECT_EQ(accepted, 1);

    // A press of "OK" itself: the window stays open.
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    frame->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(FilterPageTest, ToGuiLoadsEveryPageWithoutReadingControlsBack)
{
    Open();
    Select(1);
    page->TAPS = 99;
    page->VALID_O = false;
    for (const char* line : {"SET TAPS = 32", "SET SAMPLE_RATE = 123456789", "SET CFG_ARCH = 2", "TO_GUI"})
        TheGenerator.ExecuteScriptLine(line);
    EXPECT_EQ(page->TAPS, 32);
    EXPECT_EQ(page->SAMPLE_RATE, 123456789);  // the MHz text was not read back
    EXPECT_TRUE(page->VALID_O);
    EXPECT_EQ(page->CLOCK_RATE, 120000000);
    EXPECT_EQ(page->LayoutVariant, 2);  // validated: the layout follows at once
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(page->FindWindow(ID_TAPS))->GetValue(), "32");
    EXPECT_EQ(TheCoefficientPage->Editor->Text, "0");
    EXPECT_EQ(TheCoefficientPage->RADIX, 10);
    EXPECT_TRUE(ControlEventsEnabled);
}

TEST_F(FilterPageTest, DeviceAndFamilyOptions)
{
    Open({"Tapvane", "-Die", "QLX025", "-FamilyInteger", "24"});
    EXPECT_EQ(DieCode, 15);
    EXPECT_EQ(page->DIE_SIZE, 15);
    EXPECT_EQ(FamilyCode, 19);

    struct Case {
        const char* family;
        int code;
    } cases[] = {{"", 12}, {"19", 19}, {"25x", 25}, {"abc", 0}, {"24", 19}};
    for (const Case& c : cases) {
        Options().SetValue("FamilyInteger", c.family);
        ApplyFamilyOption();
        EXPECT_EQ(FamilyCode, c.code) << c.family;
    }
    // An empty Die leaves the die code and the page alone.
    Options().SetValue("Die", "");
    page->DIE_SIZE = 3;
    ApplyDieOption();
    EXPECT_EQ(DieCode, 15);
    EXPECT_EQ(page->DIE_SIZE, 3);
}

TEST_F(FilterPageTest, HostedModeWithoutMenusAndWithADefaultDevice)
{
    Open({"Tapvane", "-url", "http://127.0.0.1:9"});
    EXPECT_EQ(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(Options().GetValue("Die"), "BRX2000D");
    ASSERT_EQ(frame->Notebook->GetPageCount(), 2u);
    EXPECT_EQ(frame->Notebook->GetPageText(0), "Configuration");
    EXPECT_EQ(frame->Notebook->GetPageText(1), "Coefficient Entry");
    EXPECT_EQ(DieCode, 0);  // the die code follows at the next exchange
}

TEST_F(FilterPageTest, GeneratorRunStaysOutOfHostedMode)
{
    Open({"Tapvane", "-url", "http://127.0.0.1:9", "-GeneratorPhase", "Generator", "-Die", "QLA050"});
    EXPECT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(Options().GetValue("Die"), "QLA050");
}

// The hidden window of a generator run is never seen: a new filter type
// moves the layout variant and runs the checks without drawing controls,
// while a shown window is redrawn.
TEST_F(FilterPageTest, GeneratorRunFollowsTheFilterTypeWithoutRedrawing)
{
    Open({"Tapvane", "-GeneratorPhase", "Generator"});
    wxWindow* kept = page->FindWindow(ID_CFG_ARCH);
    ASSERT_NE(kept, nullptr);
    page->CFG_ARCH = 2;
    page->TAPS = 2;
    ValidateFilterPage();
    EXPECT_EQ(page->LayoutVariant, 2);
    EXPECT_EQ(page->FindWindow(ID_CFG_ARCH), kept);
    EXPECT_EQ(page->FindWindow(ID_SAMPLE_RATE), nullptr);  // the folded layout's own control
    EXPECT_EQ(Shown(ID_TAPS), "'Number of Taps' must be greater than 3");

    frame->Show();
    page->CFG_ARCH = 3;
    ValidateFilterPage();
    EXPECT_EQ(page->LayoutVariant, 3);
    EXPECT_NE(page->FindWindow(ID_L), nullptr);
}


// A design on the filter page: its filter type and the values that differ
// from the parameters' defaults.
struct Design {
    const char* what;
    int filterType;
    std::vector<std::pair<std::string, int>> values;
    // What the page refuses, "NAME = value: message", top to bottom.
    std::vector<std::string> refused;
};

const std::string kTaps240 = "'Number of Taps' must be between 2 and 240";
const std::string kSlowClock = "Folded filter type requires clock freqeuncy at least double sample frequency";
const std::string kUnsignedAnti = "Unsigned coefficients aren\xe2\x80\x99t compatible with Anti-symmetric filter";
const Design kDesigns[] = {
    {"enumerated, too many taps, too wide", 1, {{"TAPS", 1000}, {"COEF_WIDTH", 40}},
     {"TAPS = 1000: " + kTaps240, "COEF_WIDTH = 40: 'Width' must be between 2 and 18",
      "COEF_SYMM = 0: Number of taps exceeds 72 in not-symmetric mode on This Device",
      "DIE_SIZE = 0: Number of taps exceeds 144 on This Device"}},
    {"enumerated, unsigned anti-symmetric", 1, {{"COEF_UNSIGN", 1}, {"COEF_SYMM", 2}},
     {"COEF_UNSIGN = true: " + kUnsignedAnti, "COEF_SYMM = 2: " + kUnsignedAnti}},
    {"folded, slow clock, narrow id", 2, {{"CLOCK_RATE", 5000000}, {"ID_WIDTH", 1}},
     {"SAMPLE_RATE = 3000000: " + kSlowClock, "CLOCK_RATE = 5000000: " + kSlowClock,
      "ID_WIDTH = 1: 'Width of Id' must be between 2 and 18"}},
    {"interpolated, factor not dividing", 3, {{"L", 3}},
     {"TAPS = 16: Interpolation Factor must divide Number of Taps",
      "L = 3: Interpolation Factor must divide Number of Taps"}},
    {"decimated, factor 1", 4, {{"M", 1}}, {"M = 1: 'Decimation Factor' must be between 2 and 512"}},
    {"no filter type", 0, {{"TAPS", 1}}, {"CFG_ARCH = 0: You must select a filter type",
                                           "TAPS = 1: 'Number of Taps' must be between 2 and 1024"}},
    {"folded, passing", 2, {}, {}},
};

// The page's parameters at their defaults, then the design's values.
void Load(TapvanePage& page, const Design& design)
{
    page.RegisterParameters();
    page.CFG_ARCH = design.filterType;
    for (const auto& [name, value] : design.values)
        for (const FilterParameter& p : FilterParameters)
            if (name == p.name) {
                if (p.number)
                    page.*p.number = value;
                else
                    page.*p.flag = value != 0;
            }
}

std::vector<std::string> Listed(const std::vector<RefusedValue>& refused)
{
    std::vector<std::string> lines;
    for (const RefusedValue& r : refused)
        lines.push_back((r.name + " = " + r.value + ": " + r.message).utf8_string());
    return lines;
}

// What a generation says the page refuses is what the marks of the filter
// type's layout show, control by control, top to bottom, also on the page of
// a generator run, whose layout is never drawn. Listing marks nothing.
TEST_F(FilterPageTest, RefusedValuesAreWhatTheLayoutsMarksShow)
{
    Open({"Tapvane"}, true);
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.what);
        Load(*page, d);
        ValidateFilterPage();
        ASSERT_EQ(page->LayoutVariant, d.filterType);
        std::vector<std::string> marked;
        for (const FilterParameter& p : FilterParameters)
            if (const ValidationMark* mark = MarkOf(p.id); mark && mark->GetState() == 1)
                marked.push_back(p.name + (": " + Shown(p.id)));
        std::vector<std::string> expected;
        for (const std::string& line : d.refused)
            expected.push_back(line.substr(0, line.find(' ')) + line.substr(line.find(": ")));
        std::sort(expected.begin(), expected.end());
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, expected);
        const int count = ValidationErrorCount;
        EXPECT_EQ(Listed(RefusedFilterValues()), d.refused);
        EXPECT_EQ(ValidationErrorCount, count);
    }
    delete frame;
    frame = nullptr;

    Open({"Tapvane", "-GeneratorPhase", "Generator"});
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.what);
        Load(*page, d);
        ValidateFilterPage();
        std::vector<std::string> shown;
        for (const FilterParameter& p : FilterParameters)
            shown.push_back(Shown(p.id));
        EXPECT_EQ(Listed(RefusedFilterValues()), d.refused);
        for (const FilterParameter& p : FilterParameters)
            EXPECT_EQ(Shown(p.id), shown[&p - FilterParameters]) << p.name;
    }
}

}  // namespace
