// Pages: read-back of changed controls, the three validation passes and their
// marks, the page registry and the rebuild of all pages.
#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/ValidationMark.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The ids of the page's controls: values[i] at Value0Id + 2 * i.
enum { Value0Id = 2201, Value1Id = 2203, Value2Id = 2205, FlagId = 2210, UncheckedId = 2211 };

// A page with three checked text boxes; its checks are set by each test.
class CheckedPage : public BasePage {
public:
    CheckedPage() { registered = RegisterPage(this); }

    void CreateControls(ControlBuilder& b) override
    {
        b.StartPage("Checked", this);
        for (int i = 0; i < 3; ++i) {
            b.SetNextId(Value0Id + 2 * i).TextBoxInt("Value : ", values[i], 6, 1);
            b.AddValidationMark(0);
        }
        b.SetNextId(FlagId).CheckBoxBool("Flag", flag);
        b.SetNextId(UncheckedId).TextBoxInt("Unchecked : ", unchecked, 6, 1);
        b.EndPage();
    }
    void BuildControl(ControlBuilder& b, int id) override
    {
        ++reads;
        lastReadId = id;
        CreateControls(b);
    }
    bool Validate() override
    {
        ++validations;
        if (checks)
            checks(*this);
        return true;
    }

    int values[3] = {1, 2, 3};
    int unchecked = 0;
    bool flag = false;
    bool registered = false;
    int reads = 0;
    int lastReadId = 0;
    int validations = 0;
    std::function<void(CheckedPage&)> checks;
};

class PageTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadProgramBitmaps();
        ControlEventsEnabled = false;
        frame = new wxFrame(nullptr, wxID_ANY, "pages");
        ControlBuilder b(frame, BuilderCreate);
        notebook = b.AddNotebook();
        page = new CheckedPage;
        page->CreateControls(b);
        b.EndNotebook();
    }
    void TearDown() override
    {
        delete frame;
        ControlEventsEnabled = false;
    }
    ValidationMark* Mark(int id)
    {
        return dynamic_cast<ValidationMark*>(page->FindWindow(id + ControlBuilder::MarkIdOffset));
    }
    wxString Tip(int id)
    {
        wxToolTip* tip = Mark(id)->GetToolTip();
        return tip ? tip->GetTip() : wxString();
    }
    wxTextCtrl* Text(int id) { return dynamic_cast<wxTextCtrl*>(page->FindWindow(id)); }

    wxFrame* frame = nullptr;
    ExtNotebook* notebook = nullptr;
    CheckedPage* page = nullptr;
};

TEST_F(PageTest, FirstFailedCheckOfAControlIsShownAndEveryFailureCounts)
{
    page->checks = [](CheckedPage& p) {
        p.SetValidationMark(false, Value0Id, "first");
        p.SetValidationMark(false, Value0Id, "second");
        p.SetValidationMark(true, Value1Id, "passes");
    };
    RunValidationPasses(*page);
    EXPECT_EQ(page->validations, 3);
    EXPECT_EQ(ValidationPass, 2);
    EXPECT_EQ(ValidationErrorCount, 2);
    ASSERT_TRUE(Mark(Value0Id));
    EXPECT_EQ(Mark(Value0Id)->GetId(), 3200);
    EXPECT_EQ(Mark(Value0Id)->GetState(), 1);
    EXPECT_TRUE(Mark(Value0Id)->IsEnabled());
    EXPECT_EQ(Tip(Value0Id), "first");
    EXPECT_EQ(Mark(Value1Id)->GetState(), 0);
    EXPECT_FALSE(Mark(Value1Id)->IsEnabled());
}

TEST_F(PageTest, ACheckThatPassesAgainClearsItsMark)
{
    bool ok = false;
    page->checks = [&](CheckedPage& p) { p.SetValidationMark(ok, Value2Id, "too large"); };
    RunValidationPasses(*page);
    EXPECT_EQ(Tip(Value2Id), "too large");
    EXPECT_EQ(ValidationErrorCount, 1);
    ok = true;
    RunValidationPasses(*page);
    EXPECT_EQ(ValidationErrorCount, 0);
    EXPECT_EQ(Mark(Value2Id)->GetState(), 0);
    EXPECT_FALSE(Mark(Value2Id)->IsEnabled());
    EXPECT_EQ(Tip(Value2Id), "");
}

TEST_F(PageTest, UnchangedResultRepaintsNoMark)
{
    page->checks = [](CheckedPage& p) {
        p.SetValidationMark(false, Value0Id, "bad");
        p.SetValidationMark(true, Value1Id, "fine");
    };
    RunValidationPasses(*page);
    const int first = Mark(Value0Id)->GetRepaintCount();
    const int clear = Mark(Value1Id)->GetRepaintCount();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(clear, 1);  // "---" to empty: the first show pass always updates
    RunValidationPasses(*page);
    EXPECT_EQ(Mark(Value0Id)->GetRepaintCount(), first);
    EXPECT_EQ(Mark(Value1Id)->GetRepaintCount(), clear);
}

TEST_F(PageTest, MultiControlChecksMarkEachControlAndCountEach)
{
    page->checks = [](CheckedPage& p) {
        p.SetValidationMark3(false, Value0Id, Value1Id, Value2Id, "sum too large");
        p.SetValidationMark2(false, UncheckedId, Value1Id, "no mark on the first");
    };
    RunValidationPasses(*page);
    // UncheckedId has no mark: that check has no effect there.
    EXPECT_EQ(ValidationErrorCount, 4);
    for (int id : {Value0Id, Value1Id, Value2Id})
        EXPECT_EQ(Tip(id), "sum too large") << id;
}

TEST_F(PageTest, ControlChangesAreReadBackOnlyWhileEventsAreEnabled)
{
    page->checks = [](CheckedPage& p) {
        p.SetValidationMark(p.values[0] < 100, Value0Id, "at most 99");
    };
    Text(Value0Id)->SetValue("250");
    EXPECT_EQ(page->values[0], 1);
    EXPECT_EQ(page->reads, 0);

    ControlEventsEnabled = true;
    Text(Value0Id)->SetValue("300");
    EXPECT_EQ(page->values[0], 300);
    EXPECT_EQ(page->lastReadId, Value0Id);
    EXPECT_EQ(Tip(Value0Id), "at most 99");
    EXPECT_EQ(ValidationErrorCount, 1);

    auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(FlagId));
    box->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, FlagId);
    click.SetEventObject(box);
    click.SetInt(1);
    box->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(page->flag);
    EXPECT_EQ(page->lastReadId, FlagId);
}

TEST_F(PageTest, EnableControlAndSetCheckBoxFindControlsById)
{
    page->EnableControl(false, Value1Id);
    EXPECT_FALSE(Text(Value1Id)->IsEnabled());
    page->EnableControl(true, Value1Id);
    EXPECT_TRUE(Text(Value1Id)->IsEnabled());
    page->SetCheckBox(true, FlagId);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(page->FindWindow(FlagId))->GetValue());
    page->SetCheckBox(true, Value0Id);  // not a check box: nothing
    page->EnableControl(false, 9999);
}

TEST_F(PageTest, RebuildAllPagesWritesVariablesIntoControls)
{
    ASSERT_TRUE(page->registered);
    page->values[1] = 77;
    page->flag = true;
    const size_t children = page->GetChildren().size();
    ControlEventsEnabled = true;
    RebuildAllPages();
    // The rewrite's own change reports were not read back, and events are on again.
    EXPECT_EQ(page->reads, 0);
    EXPECT_TRUE(ControlEventsEnabled);
    EXPECT_EQ(Text(Value1Id)->GetValue(), "77");
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(page->FindWindow(FlagId))->GetValue());
    EXPECT_EQ(page->GetChildren().size(), children);
}

TEST(PageRegistry, KeepsOrderRefusesWhenFullAndForgetsDestroyedPages)
{
    const int before = PageCount();
    std::vector<std::unique_ptr<BasePage>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(std::make_unique<BasePage>());
        EXPECT_TRUE(RegisterPage(pages.back().get()));
    }
    EXPECT_FALSE(RegisterPage(pages[0].get()));  // already there
    EXPECT_EQ(PageCount(), before + 3);
    pages.erase(pages.begin() + 1);  // the middle page goes away
    ASSERT_EQ(PageCount(), before + 2);
    EXPECT_EQ(PageAt(before), pages[0].get());
    EXPECT_EQ(PageAt(before + 1), pages[1].get());
    EXPECT_EQ(PageAt(-1), nullptr);
    EXPECT_EQ(PageAt(PageCount()), nullptr);

    while (PageCount() < PageRegistryCapacity) {
        pages.push_back(std::make_unique<BasePage>());
        ASSERT_TRUE(RegisterPage(pages.back().get()));
    }
    BasePage extra;
    EXPECT_FALSE(RegisterPage(&extra));
    EXPECT_EQ(PageCount(), PageRegistryCapacity);
    pages.clear();
    EXPECT_EQ(PageCount(), before);
}

TEST(BasePageClass, IsCreatableByName)
{
    wxObject* object = wxCreateDynamicObject("BasePage");
    ASSERT_TRUE(object);
    EXPECT_TRUE(dynamic_cast<BasePage*>(object));
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxPanel)));
    delete object;
}

}  // namespace
