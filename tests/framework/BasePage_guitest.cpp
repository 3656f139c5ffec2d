// Pages: read-back of changed controls, the three validation passes and their
// marks, the page registry, the rebuild of all pages, and scrolling a focused
// control into view.
#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/ValidationMark.h"
#include "support/Desktop.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The ids of the page's controls: values[i] at Value0Id + 2 * i.
enum { Value0Id = 2201, Value1Id = 2203, Value2Id = 2205, FlagId = 2210, UncheckedId = 2211 };

// A page with three checked text boxes; its checks are set by each test.
class CheckedPage : public BasePage {
public:
    // Registering in the constructor puts every CheckedPage into the page registry;
    // RebuildAllPagesWritesVariablesIntoControls checks this flag before relying on the rebuild
    // reaching the page.
    CheckedPage() { registered = RegisterPage(this); }

    // Each value text box is followed by its validation mark, found later at the box's id plus
    // ControlBuilder::MarkIdOffset; the flag check box and the UncheckedId text box get no mark,
    // so checks aimed at them have nowhere to show.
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
    // Read-back of one changed control: the counters record the call, and rerunning CreateControls
    // with the builder handed in is what copies the control's text into values[] or flag, as the
    // read-back test shows with 300.
    void BuildControl(ControlBuilder& b, int id) override
    {
        ++reads;
        lastReadId = id;
        CreateControls(b);
    }
    // Returns true whatever the checks do; failures show only through the marks and
    // ValidationErrorCount, which the tests read instead.
    bool Validate() override
    {
        ++validations;
        if (checks)
            checks(*this);
        return true;
    }

    // Starting values differ from anything a test types, so 250 left unread is visible as
    // values[0] still being 1.
    int values[3] = {1, 2, 3};
    int unchecked = 0;
    bool flag = false;
    bool registered = false;
    int reads = 0;
    int lastReadId = 0;
    int validations = 0;
    // Empty until a test sets it, so a validation pass then only counts.
    std::function<void(CheckedPage&)> checks;
};

class PageTest : public testing::Test {
protected:
    // Events stay off while the controls are built, so creating them does not count as read-backs;
    // the tests that expect reads of 0 depend on this.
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
    // Deleting the frame destroys the page, which the registry forgets (see the registry test), so
    // the next test's page registers anew; events are switched off again because some tests switch
    // them on.
    void TearDown() override
    {
        delete frame;
        ControlEventsEnabled = false;
    }
    // Null for ids without a mark, such as FlagId or UncheckedId; Tip dereferences it, so call Tip
    // only with marked ids.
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

// Three validation calls end with ValidationPass at 2, so the passes count 0, 1, 2; both failures
// of Value0Id count, but the tip keeps the first text, and 2201 + MarkIdOffset gives the mark id
// 3200.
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

// A mark that failed once is reset fully by a later pass: state 0, disabled and without a tip, and
// the error count drops to 0.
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

// Each mark repaints once in the first run; a second run with the same results must leave both
// repaint counts unchanged.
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

// The triple check counts 3 and the pair counts only Value1Id, giving 4; Value1Id keeps the
// earlier text because the first failure of a control is the one shown.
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

// With events off, SetValue changes only the box; once on, the same call reads the value back and
// revalidates at once, so 300 fails the "< 100" check.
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
    // wxCheckBox::SetValue sends no event, so the click event is built and processed by hand to
    // reach the read-back.
    wxCommandEvent click(wxEVT_CHECKBOX, FlagId);
    click.SetEventObject(box);
    click.SetInt(1);
    box->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(page->flag);
    EXPECT_EQ(page->lastReadId, FlagId);
}

// Unknown ids and controls of the wrong kind must be ignored: the last two calls pass if nothing
// fails.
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

// Events are on before the rebuild to show that it turns them off for its own writes and back on
// afterwards.
TEST_F(PageTest, RebuildAllPagesWritesVariablesIntoControls)
{
    ASSERT_TRUE(page->registered);
    page->values[1] = 77;
    page->flag = true;
    // The child count is compared afterwards to show the rebuild rewrites the existing controls
    // instead of adding new ones.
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

// A page of many text boxes, in a window smaller than its layout, on the
// screen, scrolled so that one text box stands half below its lower edge.
class PageOnScreenTest : public testing::Test {
protected:
    static constexpr int Rows = 24;
    static constexpr int Row0Id = 2301;
    static constexpr int TargetRow = 12;

    class TallPage : public BasePage {
    public:
        void CreateControls(ControlBuilder& b) override
        {
            b.StartPage("Tall", this);
            for (int i = 0; i < Rows; ++i)
                b.SetNextId(Row0Id + i).TextBoxInt("Value : ", values[i], 6, 1);
            b.EndPage();
        }
        int values[Rows] = {};
    };

    // The 400 by 360 frame is far smaller than 24 rows, so the page scrolls; WaitUntilSettled lets
    // the window manager place and size it before positions are read.
    void SetUp() override
    {
        LoadProgramBitmaps();
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxPoint(0, 0), wxSize(400, 360));
        ControlBuilder b(frame, BuilderCreate);
        b.AddNotebook();
        page = new TallPage;
        page->CreateControls(b);
        b.EndNotebook();
        frame->Show();
        ASSERT_TRUE(WaitUntilSettled(frame, true));
        int unitX = 0, unitY = 0;
        page->GetScrollPixelsPerUnit(&unitX, &unitY);
        ASSERT_GT(unitY, 0);
        wxWindow* target = Row(TargetRow);
        const int top = page->CalcUnscrolledPosition(target->GetPosition()).y;
        // Ceiling division in scroll units gives the smallest view start that brings the target's
        // middle up to the lower edge, e.g. top 500, height 20, client 300, unit 10: (500 + 10 -
        // 300 + 9) / 10 = 21, showing pixels 210 to 510, the box's upper 10 pixels.
        halfShown = (top + target->GetSize().y / 2 - page->GetClientSize().y + unitY - 1) / unitY;
        ASSERT_GT(halfShown, 0);
        page->Scroll(0, halfShown);
        ASSERT_TRUE(WaitUntilSettled(frame, true));
        const wxRect shown = Shown(target);
        ASSERT_FALSE(shown.IsEmpty());
        ASSERT_LT(shown.height, target->GetSize().y);
        ASSERT_EQ(ViewStart(), halfShown);
    }
    // Destroy is deferred, so pending events and an idle pass are run to delete the frame before
    // the next test starts.
    void TearDown() override
    {
        frame->Destroy();
        RunUntil([] { return !wxTheApp->HasPendingEvents(); });
        wxTheApp->ProcessIdle();
    }
    wxWindow* Row(int i) const { return page->FindWindow(Row0Id + i); }
    // The part of a control that the page shows, on the screen.
    wxRect Shown(const wxWindow* control) const
    {
        // Screen rectangle of the control clipped to the page's client area; empty when the
        // control is scrolled wholly out of view.
        return control->GetScreenRect().Intersect(
            wxRect(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize()));
    }
    int ViewStart() const
    {
        int x = 0, y = 0;
        page->GetViewStart(&x, &y);
        return y;
    }
    // Moves the pointer through the server onto the middle of the shown part
    // of a control and waits until it is there.
    void PointAt(const wxWindow* control) const
    {
        const wxRect shown = Shown(control);
        const wxPoint point(shown.x + shown.width / 2, shown.y + shown.height / 2);
        wxUIActionSimulator().MouseMove(point);
        // The move goes through the display server, so the test waits until the pointer is
        // reported at the point before clicking.
        EXPECT_TRUE(RunUntil([point] { return wxGetMousePosition() == point; }));
    }

    wxFrame* frame = nullptr;
    TallPage* page = nullptr;
    int halfShown = 0;
};

// Focus by click must not scroll: the view start and the shown part are compared with their values
// before the click.
TEST_F(PageOnScreenTest, AClickedControlStaysUnderThePointer)
{
    // The page would move the text box from under the pointer: it keeps still.
    wxWindow* target = Row(TargetRow);
    const wxRect shown = Shown(target);
    PointAt(target);
    wxUIActionSimulator().MouseClick();
    EXPECT_TRUE(RunUntil([target] { return wxWindow::FindFocus() == target; }));
    EXPECT_TRUE(RunUntil([] { return !wxTheApp->HasPendingEvents(); }));
    EXPECT_EQ(ViewStart(), halfShown);
    EXPECT_EQ(Shown(target), shown);
}

// Focus by keyboard must scroll the whole box into view even though the pointer rests on it; a
// larger view start shows the page moved down.
TEST_F(PageOnScreenTest, TabScrollsTheNextControlIntoViewWhereverThePointerRests)
{
    // The pointer rests on the shown half of the text box that Tab moves to.
    wxWindow* target = Row(TargetRow);
    PointAt(target);
    wxWindow* previous = Row(TargetRow - 1);
    previous->SetFocus();
    ASSERT_TRUE(RunUntil([previous] { return wxWindow::FindFocus() == previous; }));
    ASSERT_EQ(ViewStart(), halfShown);
    EXPECT_TRUE(TypeKey(frame, WXK_TAB));
    EXPECT_TRUE(RunUntil([target] { return wxWindow::FindFocus() == target; }));
    EXPECT_TRUE(RunUntil([this, target] { return Shown(target) == target->GetScreenRect(); }));
    EXPECT_GT(ViewStart(), halfShown);
}

// before counts pages registered elsewhere, so each count is relative to it; removing the middle
// page keeps the other two in their order, and indexes outside 0 to PageCount() - 1 give null.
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

    // Filling to PageRegistryCapacity shows the registry refuses one more page and keeps its count
    // at the capacity.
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

// wxCreateDynamicObject finds only classes registered with the dynamic class macros, so this
// checks that BasePage is registered and derives from wxPanel.
TEST(BasePageClass, IsCreatableByName)
{
    wxObject* object = wxCreateDynamicObject("BasePage");
    ASSERT_TRUE(object);
    EXPECT_TRUE(dynamic_cast<BasePage*>(object));
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxPanel)));
    delete object;
}

}  // namespace
