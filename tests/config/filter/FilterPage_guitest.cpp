// The filter page in its notebook: which controls each layout shows, ids kept
// over rebuilds, write and read passes, range checks, and the page in the program.
#include "app/TheFrame.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/TapvanePage.h"
#include "framework/CommandLine.h"
#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/ValidationMark.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProcessState.h"
#include "support/UserInput.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace FilterPageIds;

namespace {

// Options are set before a page is built, because the layouts read them: a family or die given
// hides that control.
void SetOption(const char* key, const char* value) { CommandLine::Get().SetValue(key, value); }

// The title of the group box around the window, "" outside any group; none
// when the page's sizers do not hold it.
std::optional<wxString> GroupOf(wxSizer* sizer, wxWindow* window, const wxString& group)
{
    // Depth-first search of the sizer tree. A nested static box sizer replaces the title with its
    // box's label, and a plain nested sizer keeps the enclosing one. The optional tells "not
    // found" (nullopt) apart from "found outside any group" ("").
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->GetWindow() == window)
            return group;
        wxSizer* inner = item->GetSizer();
        if (!inner)
            continue;
        wxString title = group;
        if (auto* box = dynamic_cast<wxStaticBoxSizer*>(inner))
            title = box->GetStaticBox()->GetLabel();
        if (auto found = GroupOf(inner, window, title))
            return found;
    }
    return std::nullopt;
}

// The group each control stands in on the layouts of the filter types (1)
// and on the layout that shows every control (5).
wxString ExpectedGroup(int variant, int id)
{
    // The architecture choice and the foot controls stand outside any group on every layout.
    if (id == ID_CFG_ARCH || id == ID_TESTBENCH || id == ID_FAMILY || id == ID_DIE_SIZE)
        return "";
    if (variant == 5) {
        // Relies on the order of the id constants: ids up to ID_VALID_O stand at the top, those up
        // to ID_COEF_RAM in Coefficients, and the rest in Input Data except ID_INP_REG.
        if (id <= ID_VALID_O)
            return "";
        if (id <= ID_COEF_RAM)
            return "Coefficients";
        return id == ID_INP_REG ? "What's This?" : "Input Data";
    }
    // Outside layout 5, the coefficient type and the ids from ID_TAPS to ID_COEF_SETS share the
    // Coefficients group.
    if (id == ID_COEF_TYPE || (id >= ID_TAPS && id <= ID_COEF_SETS))
        return "Coefficients";
    if (id == ID_DATA_WIDTH || id == ID_DATA_UNSIGN)
        return "Input Data";
    return "Implementation";
}

// A page built after the filter page, standing in for the coefficient page:
// numbered items of its own, and a window whose id a filter page pass can walk.
class LaterPage : public BasePage {
public:
    LaterPage() { RegisterPage(this); }
    // The create pass remembers where the builder's numbering stood; every later pass restarts
    // from there, so the same items get the same ids on each pass.
    void CreateControls(ControlBuilder& b) override
    {
        // Numbered from where its first layout started, as every page is.
        if (b.GetMode() == BuilderCreate)
            firstAutoId = b.NextAutomaticId();
        else
            b.SetNextAutomaticId(firstAutoId);
        b.StartPage("Coefficient Entry", this);
        b.StartGroupBox("Values", 1);
        wxStaticText* text = b.AddStaticText("---", false);
        // The summary is kept from the create pass and relabelled on write passes; the null check
        // covers a write pass that finds no such text.
        if (b.GetMode() == BuilderCreate)
            Summary = text;
        else if (b.GetMode() == BuilderWrite && text)
            text->SetLabel(SummaryText);
        // Given the same id as the filter page's family control, so a filter page pass that walks
        // ID_FAMILY can reach this window; the test on a rebuild that outgrew its page depends on
        // it.
        b.SetNextId(ID_FAMILY).TextBoxInt("Other :", value, 6, 1);
        b.EndSizer();
        b.EndPage();
    }
    wxStaticText* Summary = nullptr;
    int firstAutoId = -1;
    wxString SummaryText = "summary";
    int value = 5;
};

class FilterPageWindow : public ProcessStateFixture {
protected:
    void SetUp() override
    {
        ProcessStateFixture::SetUp();
        LoadProgramBitmaps();
        // Control events stay off while pages are built; tests turn them on only where a typed
        // edit must reach its variable.
        ControlEventsEnabled = false;
        boxes.emplace(wxID_OK);
        // Cleared so each test starts with neither option, whatever an earlier test set.
        SetOption("FamilyInteger", "");
        SetOption("Die", "");
    }
    void TearDown() override
    {
        // Deleting the frame also deletes the notebook and the pages in it; a null frame deletes
        // nothing.
        delete frame;
        ControlEventsEnabled = false;
        SetOption("FamilyInteger", "");
        SetOption("Die", "");
        boxes.reset();
        ProcessStateFixture::TearDown();
    }

    // The page laid out by a create-mode builder for the variant, first in
    // its notebook; optionally with another page made after it.
    void Create(int variant, const char* family, const char* die, bool withLaterPage = false)
    {
        SetOption("FamilyInteger", family);
        SetOption("Die", die);
        frame = new wxFrame(nullptr, wxID_ANY, "filter page", wxDefaultPosition, wxSize(900, 1000));
        // The filter page is created first so it is the notebook's first page. The later page
        // follows on the same builder, so its automatic ids come after the filter page's.
        ControlBuilder b(frame, BuilderCreate);
        notebook = b.AddNotebook();
        page = new TapvanePage;
        page->LayoutVariant = variant;
        page->CreateControls(b);
        if (withLaterPage) {
            later = new LaterPage;
            later->CreateControls(b);
        }
        b.EndNotebook();
    }

    // As the page is redrawn for another filter type: a create-mode pass on
    // the notebook with the next automatic id unset.
    void Rebuild(int variant)
    {
        page->LayoutVariant = variant;
        // Events are saved and turned off for the rebuild, so controls being refilled do not write
        // back into the variables, and restored afterwards.
        const bool events = ControlEventsEnabled;
        ControlEventsEnabled = false;
        page->DestroyChildren();
        ControlBuilder b(notebook, BuilderCreate);
        // With the next automatic id unset, the page must number its items from its own first id;
        // the test on rebuild numbering checks that it does.
        b.SetNextAutomaticId(-1);
        page->CreateControls(b);
        ControlEventsEnabled = events;
    }

    void Read(int id)
    {
        // A read pass for the one control, copying its text or selection into its variable; "8.2"
        // read from the sample rate gives 8200000.
        ControlBuilder b(page, BuilderRead);
        page->BuildControl(b, id);
    }

    template <class T>
    T* Control(int id)
    {
        return dynamic_cast<T*>(page->FindWindow(id));
    }
    ValidationMark* Mark(int id)
    {
        // A control's validation mark carries the control's id plus MarkIdOffset.
        return dynamic_cast<ValidationMark*>(page->FindWindow(id + ControlBuilder::MarkIdOffset));
    }

    // Every parameter's value, as saving gives it.
    wxArrayString Values()
    {
        ShuttleStrings store;
        // Every parameter is passed through a string store, so comparing two results shows whether
        // any variable changed.
        page->TransferParams(store);
        return store.Values();
    }

    wxFrame* frame = nullptr;
    ExtNotebook* notebook = nullptr;
    TapvanePage* page = nullptr;
    LaterPage* later = nullptr;
    // Answers every box with OK; installed in SetUp, after the fixture's reset.
    std::optional<MessageBoxRecorder> boxes;
};

// The controls every layout of a filter type shows, in layouts 0 to 5.
const std::vector<int> Shared = {ID_CFG_ARCH,    ID_COEF_TYPE, ID_TAPS,       ID_COEF_WIDTH,
                                 ID_COEF_UNSIGN, ID_COEF_SETS, ID_DATA_WIDTH, ID_DATA_UNSIGN};

struct LayoutCase {
    int variant;
    const char* family;
    const char* die;
    std::vector<int> beyondShared;
    // True for layouts that show no filter controls at all, so the shared ones are not expected
    // either.
    bool none;
};

class FilterPageLayouts : public FilterPageWindow,
                          public testing::WithParamInterface<LayoutCase> {};

TEST_P(FilterPageLayouts, ShowExactlyTheirControlsWithMarks)
{
    const LayoutCase& c = GetParam();
    Create(c.variant, c.family, c.die);
    std::set<int> expected;
    if (!c.none) {
        expected.insert(Shared.begin(), Shared.end());
        expected.insert(c.beyondShared.begin(), c.beyondShared.end());
    }
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPage(0), page);
    EXPECT_EQ(notebook->GetPageText(0), "Configuration");
    for (const FilterParameter& p : FilterParameters) {
        wxWindow* control = page->FindWindow(p.id);
        if (!expected.count(p.id)) {
            EXPECT_EQ(control, nullptr) << p.id;
            EXPECT_EQ(Mark(p.id), nullptr) << p.id;
            continue;
        }
        // A shown control is a direct child of the page, of the class its parameter names, with a
        // mark and in the expected group.
        ASSERT_NE(control, nullptr) << p.id;
        EXPECT_EQ(control->GetParent(), page);
        switch (p.control) {
        case FilterParameter::Choice:
            EXPECT_TRUE(dynamic_cast<wxChoice*>(control)) << p.id;
            break;
        case FilterParameter::TextBox:
            EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(control)) << p.id;
            break;
        case FilterParameter::CheckBox:
            EXPECT_TRUE(dynamic_cast<wxCheckBox*>(control)) << p.id;
            EXPECT_EQ(control->GetLabel(), wxString::FromUTF8(p.label));
            break;
        }
        EXPECT_NE(Mark(p.id), nullptr) << p.id;
        EXPECT_EQ(GroupOf(page->GetSizer(), control, ""), ExpectedGroup(c.variant, p.id)) << p.id;
    }
    // The foot's labels carry ids of their own.
    for (int id : {ID_FAMILY, ID_DIE_SIZE}) {
        // Each foot label has its control's id plus one, and appears only when its control does.
        auto* label = Control<wxStaticText>(id + 1);
        EXPECT_EQ(label != nullptr, expected.count(id) == 1) << id;
        if (label) {
            EXPECT_EQ(label->GetLabel(), wxString::FromUTF8(FindFilterParameter(id)->label));
        }
    }
    if (expected.count(ID_SAMPLE_RATE)) {
        // The rates are shown as scaled text, not as the stored numbers.
        EXPECT_EQ(Control<wxTextCtrl>(ID_SAMPLE_RATE)->GetValue(), "3");
        EXPECT_EQ(Control<wxTextCtrl>(ID_CLOCK_RATE)->GetValue(), "120");
    }
    if (!c.none) {
        EXPECT_EQ(Control<wxTextCtrl>(ID_TAPS)->GetValue(), "16");
    }
}

// What layout 5 shows with neither option: everything but ID_URAM_MAXDEPTH.
const std::vector<int> AllButMicroRam = {ID_SYSTOLIC,  ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_L,
                                         ID_M,         ID_VALID_O,     ID_COEF_SYMM,  ID_COEF_RAM,
                                         ID_ID_WIDTH,  ID_SAMPLEID,    ID_DATA_RAM,   ID_INP_REG,
                                         ID_TESTBENCH, ID_FAMILY,      ID_DIE_SIZE};

// Family "19" adds ID_URAM_MAXDEPTH on layout 2, and family "24" or "25" adds it on layouts 3 and
// 4. Giving any family hides ID_FAMILY, and giving die "BRX2000" hides ID_DIE_SIZE. Layouts 6 and
// -1 show nothing.
INSTANTIATE_TEST_SUITE_P(
    Variants, FilterPageLayouts,
    testing::Values(
        LayoutCase{0, "", "", {ID_TESTBENCH, ID_FAMILY, ID_DIE_SIZE}, false},
        LayoutCase{1, "12", "BRX2000",
                   {ID_SYSTOLIC, ID_COEF_SYMM, ID_VALID_O, ID_INP_REG, ID_TESTBENCH}, false},
        LayoutCase{2, "19", "",
                   {ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_ID_WIDTH, ID_SAMPLEID, ID_URAM_MAXDEPTH,
                    ID_COEF_RAM, ID_DATA_RAM, ID_TESTBENCH, ID_DIE_SIZE},
                   false},
        // A blank before the family code is not the code.
        LayoutCase{2, " 19", "",
                   {ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_ID_WIDTH, ID_SAMPLEID, ID_COEF_RAM,
                    ID_DATA_RAM, ID_TESTBENCH, ID_DIE_SIZE},
                   false},
        LayoutCase{3, "24", "",
                   {ID_L, ID_URAM_MAXDEPTH, ID_COEF_RAM, ID_TESTBENCH, ID_DIE_SIZE}, false},
        LayoutCase{4, "25", "BRX2000",
                   {ID_M, ID_URAM_MAXDEPTH, ID_COEF_RAM, ID_DATA_RAM, ID_TESTBENCH}, false},
        LayoutCase{5, "", "", AllButMicroRam, false},
        LayoutCase{5, "19", "",
                   {ID_SYSTOLIC, ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_L, ID_M, ID_VALID_O,
                    ID_COEF_SYMM, ID_COEF_RAM, ID_ID_WIDTH, ID_SAMPLEID, ID_URAM_MAXDEPTH,
                    ID_DATA_RAM, ID_INP_REG, ID_TESTBENCH, ID_DIE_SIZE},
                   false},
        LayoutCase{6, "19", "BRX2000", {}, true},
        LayoutCase{-1, "", "", {}, true}));

TEST_F(FilterPageWindow, VariantWithoutLayoutKeepsPageAndVariables)
{
    Create(0, "", "");
    page->TAPS = 77;
    page->CFG_ARCH = 6;
    const wxArrayString before = Values();
    Rebuild(6);
    EXPECT_EQ(notebook->GetPage(0), page);
    EXPECT_EQ(page->GetId(), FilterPageFirstAutoId);
    // The write pass finds no filter controls, yet the page stays in the notebook with its id, and
    // every variable keeps its value for when a layout shows it again.
    RebuildAllPages();
    for (const FilterParameter& p : FilterParameters)
        EXPECT_EQ(page->FindWindow(p.id), nullptr) << p.id;
    EXPECT_EQ(Values(), before);
    Rebuild(0);
    EXPECT_EQ(Control<wxTextCtrl>(ID_TAPS)->GetValue(), "77");
}

// Every window the page numbers itself, in creation order.
std::vector<std::pair<int, wxString>> NumberedItems(wxWindow* page)
{
    // Only windows numbered from the page's first automatic id are taken, marks left out. Labels
    // are paired with ids so a shift in numbering shows.
    std::vector<std::pair<int, wxString>> items;
    for (wxWindow* child : page->GetChildren())
        if (child->GetId() >= FilterPageFirstAutoId)
            if (!dynamic_cast<ValidationMark*>(child))
                items.push_back({child->GetId(), child->GetLabel()});
    return items;
}

TEST_F(FilterPageWindow, RebuildsNumberItemsAsTheFirstCreation)
{
    Create(0, "", "", true);
    const int pageId = page->GetId();
    EXPECT_EQ(pageId, FilterPageFirstAutoId);
    const auto created = NumberedItems(page);
    ASSERT_GE(created.size(), 3u);

    // Two rebuilds for the same type must number alike, and both must start where the first
    // creation did.
    Rebuild(2);
    const auto first = NumberedItems(page);
    Rebuild(2);
    const auto second = NumberedItems(page);
    EXPECT_EQ(first, second);
    EXPECT_EQ(page->GetId(), pageId);
    EXPECT_EQ(FilterPageFirstAutoId, pageId);
    // The shared head and groups keep the ids they had at the creation.
    ASSERT_GE(first.size(), 3u);
    // Layouts 0 and 2 differ after the third item, so only the head and the first group are
    // compared with the creation.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(first[i], created[i]) << i;
    EXPECT_EQ(first[1].second, "Coefficients");
    EXPECT_EQ(first[3].second, "Implementation");
}

TEST_F(FilterPageWindow, WritePassShowsEveryVariableAndReadsBackUnchanged)
{
    Create(0, "", "");
    Rebuild(5);
    page->CFG_ARCH = 3;
    page->SYSTOLIC = 1;
    page->SAMPLE_RATE = 123456789;
    page->CLOCK_RATE = 8200000;
    page->L = 4;
    page->M = 6;
    page->VALID_O = false;
    page->COEF_TYPE = 1;
    page->COEF_SYMM = 2;
    page->TAPS = 40;
    page->COEF_WIDTH = 16;
    page->COEF_UNSIGN = true;
    page->COEF_SETS = 3;
    page->COEF_RAM = true;
    page->DATA_WIDTH = 14;
    page->DATA_UNSIGN = true;
    page->ID_WIDTH = 5;
    page->SAMPLEID = true;
    page->DATA_RAM = true;
    page->INP_REG = true;
    page->testbench = 1;
    page->FAMILY = 25;
    page->DIE_SIZE = 42;
    // A write pass onto layout 5, which shows every control except ID_URAM_MAXDEPTH.
    RebuildAllPages();

    for (const FilterParameter& p : FilterParameters) {
        if (p.id == ID_URAM_MAXDEPTH)
            continue;
        wxWindow* control = page->FindWindow(p.id);
        ASSERT_NE(control, nullptr) << p.id;
        if (auto* choice = dynamic_cast<wxChoice*>(control)) {
            EXPECT_EQ(choice->GetSelection(), page->*p.number) << p.id;
        } else if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
            EXPECT_EQ(box->GetValue(), page->*p.flag) << p.id;
        } else if (p.scale == 1) {
            EXPECT_EQ(dynamic_cast<wxTextCtrl*>(control)->GetValue(),
                      wxString::Format("%i", page->*p.number))
                << p.id;
        }
    }
    EXPECT_EQ(Control<wxTextCtrl>(ID_SAMPLE_RATE)->GetValue(), "123.456789");
    EXPECT_EQ(Control<wxTextCtrl>(ID_CLOCK_RATE)->GetValue(), "8.2");

    // Reading every control back leaves every variable as it was.
    const wxArrayString before = Values();
    // A read of every control, even one whose id is not on the layout, must give back what the
    // write pass showed.
    for (const FilterParameter& p : FilterParameters)
        Read(p.id);
    EXPECT_EQ(Values(), before);

    Control<wxTextCtrl>(ID_SAMPLE_RATE)->ChangeValue("8.2");
    Read(ID_SAMPLE_RATE);
    EXPECT_EQ(page->SAMPLE_RATE, 8200000);
}

TEST_F(FilterPageWindow, TypedEditReachesItsVariableAndIsChecked)
{
    Create(0, "", "");
    // With events on, SetValue raises the text event, so the typed value reaches TAPS at once and
    // is checked.
    ControlEventsEnabled = true;
    Control<wxTextCtrl>(ID_TAPS)->SetValue("77");
    EXPECT_EQ(page->TAPS, 77);
    EXPECT_EQ(Mark(ID_TAPS)->GetState(), 0);
    Control<wxTextCtrl>(ID_TAPS)->SetValue("1");
    // Out of range (below 2), the value still reaches the variable; only the mark shows the fault.
    EXPECT_EQ(page->TAPS, 1);
    EXPECT_EQ(Mark(ID_TAPS)->GetShownMessage(), "'Number of Taps' must be between 2 and 1024");
    PickChoice(page, ID_CFG_ARCH, 2);
    EXPECT_EQ(page->CFG_ARCH, 2);
    // The layout stays as it was until the page is rebuilt for the new type.
    EXPECT_EQ(page->LayoutVariant, 0);
}

TEST_F(FilterPageWindow, BuildControlWithoutAParameterChangesNothing)
{
    Create(0, "", "");
    // ChangeValue raises no text event, so these values stay in the controls until a read pass.
    Control<wxTextCtrl>(ID_FAMILY)->ChangeValue("5");
    Control<wxTextCtrl>(ID_TAPS)->ChangeValue("99");
    const wxArrayString before = Values();
    const size_t children = page->GetChildren().size();
    // The two gaps in the range of ids and its two neighbours carry no parameter.
    for (int id : {ID_TESTBENCH + 1, ID_FAMILY + 1, ID_CFG_ARCH - 1, ID_DIE_SIZE + 1}) {
        Read(id);
        auto* panel = new wxPanel(frame);
        ControlBuilder b(panel, BuilderCreate);
        page->BuildControl(b, id);
        EXPECT_TRUE(panel->GetChildren().empty()) << id;
        EXPECT_EQ(b.NextAutomaticId(), ControlBuilder::FirstAutomaticId) << id;
        panel->Destroy();
    }
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(page->GetChildren().size(), children);
    // The family value was in its control all along; only its own read brings it in.
    Read(ID_FAMILY);
    EXPECT_EQ(page->FAMILY, 5);
}

struct RangeCase {
    int id;
    // Pointer to the page member the check applies to.
    int32_t TapvanePage::*value;
    int low;
    int high;
    const char* message;
};

const RangeCase Ranges[] = {
    {ID_L, &TapvanePage::L, 2, 512, "'Interpolation Factor' must be between 2 and 512"},
    {ID_M, &TapvanePage::M, 2, 512, "'Decimation Factor' must be between 2 and 512"},
    {ID_TAPS, &TapvanePage::TAPS, 2, 1024, "'Number of Taps' must be between 2 and 1024"},
    {ID_COEF_WIDTH, &TapvanePage::COEF_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {ID_COEF_SETS, &TapvanePage::COEF_SETS, 1, 16, "'Number of Sets' must be between 1 and 16"},
    {ID_DATA_WIDTH, &TapvanePage::DATA_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {ID_ID_WIDTH, &TapvanePage::ID_WIDTH, 2, 18, "'Width of Id' must be between 2 and 18"},
    {ID_FAMILY, &TapvanePage::FAMILY, 0, 30, "'Family Integer' must be between 0 and 30"},
    {ID_DIE_SIZE, &TapvanePage::DIE_SIZE, 0, 200, "'Die Size' must be between 0 and 200"},
};

TEST_F(FilterPageWindow, RangeChecksMarkValuesOutsideTheirBounds)
{
    Create(0, "", "");
    Rebuild(5);
    for (bool above : {false, true}) {
        for (const RangeCase& r : Ranges)
            page->*r.value = above ? r.high + 1 : r.low - 1;
        RunValidationPasses(*page);
        EXPECT_EQ(ValidationErrorCount, 9);
        for (const RangeCase& r : Ranges) {
            EXPECT_EQ(Mark(r.id)->GetState(), 1) << r.id;
            EXPECT_EQ(Mark(r.id)->GetShownMessage(), r.message) << r.id;
        }
    }
    for (bool atHigh : {false, true}) {
        // The bounds themselves are inside: low and high both pass.
        for (const RangeCase& r : Ranges)
            page->*r.value = atHigh ? r.high : r.low;
        RunValidationPasses(*page);
        EXPECT_EQ(ValidationErrorCount, 0);
        for (const RangeCase& r : Ranges)
            EXPECT_EQ(Mark(r.id)->GetState(), 0) << r.id;
    }

    // A check whose control is not on the layout has no effect.
    Rebuild(0);
    page->L = 0;
    page->M = 9999;
    // On layout 0 only the taps control is shown, so of the three bad values only TAPS counts.
    page->TAPS = 1;
    RunValidationPasses(*page);
    EXPECT_EQ(ValidationErrorCount, 1);
}

TEST_F(FilterPageWindow, ChoiceIndexOutsideItsListShowsNoSelection)
{
    Create(0, "19", "");
    // Both indexes lie past the end of their lists; ID_URAM_MAXDEPTH is on layout 2 only because
    // family "19" is given.
    page->CFG_ARCH = 7;
    page->URAM_MAXDEPTH = 20;
    Rebuild(2);
    EXPECT_EQ(Control<wxChoice>(ID_CFG_ARCH)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Control<wxChoice>(ID_URAM_MAXDEPTH)->GetSelection(), wxNOT_FOUND);
    page->SYSTOLIC = -3;
    Rebuild(5);
    EXPECT_EQ(Control<wxChoice>(ID_SYSTOLIC)->GetSelection(), wxNOT_FOUND);
    page->COEF_SYMM = 3;
    RebuildAllPages();
    EXPECT_EQ(Control<wxChoice>(ID_COEF_SYMM)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Control<wxChoice>(ID_CFG_ARCH)->GetSelection(), wxNOT_FOUND);
    // Writing an index the list cannot show leaves the variable as it was.
    EXPECT_EQ(page->CFG_ARCH, 7);
    EXPECT_EQ(page->URAM_MAXDEPTH, 20);
    EXPECT_EQ(page->SYSTOLIC, -3);
    EXPECT_EQ(page->COEF_SYMM, 3);
}

TEST_F(FilterPageWindow, ControlWhoseOptionWasSetLaterIsReadButNotWritten)
{
    Create(0, "", "");
    // Die is given after the die-size control was built. A write pass leaves that control at "0"
    // instead of 42, while a control without the option, the taps, is still written.
    SetOption("Die", "BRX2000");
    page->DIE_SIZE = 42;
    page->TAPS = 20;
    RebuildAllPages();
    EXPECT_EQ(Control<wxTextCtrl>(ID_DIE_SIZE)->GetValue(), "0");
    EXPECT_EQ(Control<wxTextCtrl>(ID_TAPS)->GetValue(), "20");
    ControlEventsEnabled = true;
    // A typed edit in that control is still read into its variable.
    Control<wxTextCtrl>(ID_DIE_SIZE)->SetValue("17");
    EXPECT_EQ(page->DIE_SIZE, 17);
    Rebuild(0);
    // Once rebuilt with the die given, the control is gone, but the variable keeps what was read.
    EXPECT_EQ(Control<wxTextCtrl>(ID_DIE_SIZE), nullptr);
    EXPECT_EQ(page->DIE_SIZE, 17);
}

TEST_F(FilterPageWindow, WritePassStaysOnThePageAfterARebuildOutgrewIt)
{
    // Made with both options, so the first layout numbers few items; the
    // rebuilt one numbers one more, the id of the page made after it.
    Create(0, "19", "BRX2000", true);
    Rebuild(5);
    wxWindow* sameId = page->FindWindow(later->GetId());
    ASSERT_NE(sameId, nullptr);
    EXPECT_NE(sameId, later);

    // The option goes away after the layout: the write pass now walks a
    // control the filter page does not have, but the later page does.
    SetOption("FamilyInteger", "");
    page->FAMILY = 23;
    page->TAPS = 33;
    {
        ControlBuilder b(notebook, BuilderWrite);
        page->CreateControls(b);
    }
    auto* other = dynamic_cast<wxTextCtrl*>(later->FindWindow(ID_FAMILY));
    ASSERT_NE(other, nullptr);
    // The later page's own value stays: the filter page's 23 did not reach the other page's
    // control.
    EXPECT_EQ(other->GetValue(), "5");
    EXPECT_EQ(Control<wxTextCtrl>(ID_TAPS)->GetValue(), "33");

    // Each page's own pass finds its own items.
    later->SummaryText = "written";
    RebuildAllPages();
    // The summary still belongs to the later page, and the filter page's family stays 23, not read
    // from the other page.
    EXPECT_EQ(later->Summary->GetLabel(), "written");
    EXPECT_EQ(later->Summary->GetParent(), later);
    EXPECT_EQ(page->FAMILY, 23);
}

TEST_F(FilterPageWindow, ProgramShowsTheFilterPageFirst)
{
    // A leftover option page of an earlier test (no window) would take the
    // registry place the program gives it after the filter page.
    CommandLine& stale = CommandLine::Get();
    // Only a command-line page without a parent window is destroyed; one already placed in a
    // window is kept.
    if (!stale.GetParent())
        stale.Destroy();
    TheFrame::OverrideHooks(nullptr, 0);
    auto* main = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
    frame = main;
    ASSERT_NE(TheFilterPage, nullptr);
    // The notebook holds the filter page, then the coefficient page, then the command-line page.
    ASSERT_GE(main->Notebook->GetPageCount(), 3u);
    EXPECT_EQ(main->Notebook->GetPage(0), TheFilterPage);
    EXPECT_EQ(main->Notebook->GetPageText(0), "Configuration");
    EXPECT_EQ(main->Notebook->GetPageText(1), "Coefficient Entry");
    EXPECT_EQ(main->Notebook->GetPageText(2), "CLI");
    EXPECT_EQ(TheFilterPage->LayoutVariant, 0);
    EXPECT_EQ(TheFilterPage->GetId(), FilterPageFirstAutoId);
    EXPECT_NE(TheFilterPage->FindWindow(ID_TESTBENCH), nullptr);
    EXPECT_EQ(TheFilterPage->FindWindow(ID_SAMPLE_RATE), nullptr);
    // The registry order differs from the notebook's: the command-line page comes second and the
    // coefficient page third.
    ASSERT_GE(PageCount(), 3);
    EXPECT_EQ(PageAt(0), TheFilterPage);
    EXPECT_EQ(PageAt(1), &CommandLine::Get());
    EXPECT_EQ(PageAt(2), TheCoefficientPage);
    delete frame;
    frame = nullptr;
    // Deleting the frame also resets the global filter page pointer to null.
    EXPECT_EQ(TheFilterPage, nullptr);
}

}  // namespace
