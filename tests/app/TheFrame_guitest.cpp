// The main window in-process: its layout, phases, command table and buttons.
#include "app/TheFrame.h"
#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"
#include "widgets/ExtNotebook.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One record per hook call: the phase and whether MainFrame was already set when the hook ran.
// PhasesRunInOrderAndMainFrameIsSetOnlyAfterTheBuild expects it unset for the build phases and set
// for the two that ShowAndStart runs.
struct Seen {
    int phase;
    bool mainFrameSet;
};
// Appended by RecordingHook in call order and cleared in SetUp, so each test sees only the calls
// made for its own frames.
std::vector<Seen> seen;
// Each command function pushes its own number (0, 1 and 2 for Command0 to Command2, 3 for
// RemoveMenusCommand), so a test can check which commands ran and in what order.
std::vector<int> called;
// RecordingHook reads these knobs while the frame is being built, so a test must set them before
// Make. SetUp resets all of them except phase4Accepted, which the hook overwrites whenever its
// phase runs.
bool keepHidden = false;
// The number of extra "Do: More" commands the Test-menu phase adds after its two. Each AddCommand
// result is kept in extraAccepted.
int extraCommands = 0;
std::vector<bool> extraAccepted;
bool phase4Accepted = true;
bool removeMenusCommand = false;
// Whether phase 3 adds the sample page, and the size of a window below its
// button (none when 0 by 0).
bool samplePage = true;
wxSize samplePageNeeds;
// The first command id, and the first one past the command table.
constexpr int FirstId = TheFrame::FirstCommandId;
constexpr int EndId = FirstId + TheFrame::CommandCapacity;

void Command0() { called.push_back(0); }
void Command1() { called.push_back(1); }
void Command2() { called.push_back(2); }
// The hosted-mode switch, as the Test menu runs it.
void RemoveMenusCommand()
{
    called.push_back(3);
    // This runs from inside a menu event of the very bar it removes.
    // MenuCommandThatRemovesTheMenuBarDoesNotDestroyItsOwnMenu checks that the bar survives until
    // the next idle.
    MainFrame->RemoveMenuBar();
}

class SamplePage : public BasePage {
public:
    void CreateControls(ControlBuilder& b) override
    {
        b.StartPage("Configuration", this);
        b.SetNextId(wxID_EXIT).AddButton("Exit");
        if (samplePageNeeds != wxSize()) {
            auto* large = new wxWindow(b.GetParent(), wxID_ANY);
            large->SetMinSize(samplePageNeeds);
            // This window is the page's last child, and its minimum size is what the size tests
            // read back through the sizers.
            b.AddWindow(large, CellExpandAll);
        }
        b.EndPage();
    }
};

// Installed by SetUp as the only hook, so none of the program's module hooks run. It records every
// call and uses some phases to probe AddCommand and the window's building and showing.
void RecordingHook(MainWindow* frame, int phase)
{
    seen.push_back({phase, MainFrame != nullptr});
    switch (phase) {
    case PhaseFileNames:
        // The tests expect this to be refused. With the File menu left empty, the first accepted
        // command gets FirstId.
        phase4Accepted = frame->AddCommand("no menu yet", Command0);
        break;
    case PhaseTestMenu:
        frame->AddCommand("Do: First", Command0);
        frame->AddCommand("Do: Second", Command1);
        // Each result is kept, so the overflow test can see exactly where the table stops
        // accepting commands.
        for (int i = 0; i < extraCommands; ++i)
            extraAccepted.push_back(frame->AddCommand("Do: More", Command2));
        break;
    case PhaseHelpMenu:
        frame->AddCommand("Help", Command2);
        if (removeMenusCommand)
            frame->AddCommand("Do: Set Lumdra Mode", RemoveMenusCommand);
        break;
    case PhaseCreatePages:
        // The frame's Builder is valid only during this phase: WindowMenusNotebookAndButtons
        // checks that it is null once the build is over.
        if (samplePage)
            (new SamplePage)->CreateControls(*frame->Builder);
        break;
    case PhaseModeSetup:
        if (keepHidden)
            frame->ShowFlag = false;
        break;
    default:
        break;
    }
}

class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        called.clear();
        extraAccepted.clear();
        keepHidden = false;
        extraCommands = 0;
        removeMenusCommand = false;
        samplePage = true;
        samplePageNeeds = wxSize();
        // The array is static, so the pointer handed to OverrideHooks stays valid after SetUp
        // returns.
        static const ModuleHook hooks[] = {RecordingHook};
        TheFrame::OverrideHooks(hooks, 1);
    }
    void TearDown() override
    {
        // A frame that Close or a button has scheduled for destruction is left to the idle
        // processing below. Only a frame that is still live is deleted here.
        if (frame && !wxTheApp->IsScheduledForDestruction(frame))
            delete frame;
        // Runs pending destructions, including a menu bar that RemoveMenuBar detached, before the
        // hooks are reset for the next test.
        wxTheApp->ProcessIdle();
        TheFrame::OverrideHooks(nullptr, 0);
    }
    void Make() { frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580)); }
    // Sends a button event to the window with that id, with that window as its source, the way a
    // click would arrive. A window with the id must exist under the frame.
    void Button(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        wxWindow* source = frame->FindWindow(id);
        event.SetEventObject(source);
        source->GetEventHandler()->ProcessEvent(event);
    }
    // The tests take being scheduled for destruction as the window closing.
    bool Closing() { return wxTheApp->IsScheduledForDestruction(frame); }
    std::vector<int> Phases()
    {
        std::vector<int> phases;
        for (const Seen& s : seen)
            phases.push_back(s.phase);
        return phases;
    }

    // Owned by the test. It is set to null after each delete so that TearDown does not delete it a
    // second time.
    TheFrame* frame = nullptr;
};

TEST_F(FrameTest, WindowMenusNotebookAndButtons)
{
    Make();
    EXPECT_EQ(frame->GetTitle(), "Tapvane");
    EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
    EXPECT_EQ(frame->GetSize(), wxSize(640, 580));
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    const char* titles[] = {"&File", "&Test", "&Help"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
    // The File menu stays empty because the only command offered before the menus exist is
    // refused.
    EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 0u);
    const struct {
        int menu;
        int id;
        const char* label;
    } items[] = {{1, FirstId, "Do: First"},
                 {1, FirstId + 1, "Do: Second"},
                 {2, FirstId + 2, "Help"}};
    EXPECT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 2u);
    EXPECT_EQ(bar->GetMenu(2)->GetMenuItemCount(), 1u);
    for (const auto& item : items) {
        wxMenuItem* found = bar->GetMenu(item.menu)->FindItem(item.id);
        ASSERT_TRUE(found) << item.id;
        EXPECT_EQ(found->GetItemLabel(), item.label);
        EXPECT_FALSE(found->IsCheckable());
    }

    ASSERT_TRUE(frame->Notebook);
    EXPECT_EQ(frame->Notebook->GetId(), 3000);
    ASSERT_EQ(frame->Notebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->Notebook->GetPageText(0), "Configuration");
    auto* ok = dynamic_cast<wxButton*>(frame->FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(frame->FindWindow(wxID_CANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_TRUE(ControlEventsEnabled);
    EXPECT_EQ(frame->Builder, nullptr);
    // MainFrame is already set once the constructor returns, even though the window has not been
    // shown.
    EXPECT_EQ(MainFrame, frame);
}

TEST_F(FrameTest, PhasesRunInOrderAndMainFrameIsSetOnlyAfterTheBuild)
{
    Make();
    // Construction runs phases 4, 0, 1, 2 and 3; ShowAndStart adds 6 and 7; the destructor adds 5
    // last.
    EXPECT_EQ(Phases(), (std::vector<int>{4, 0, 1, 2, 3}));
    for (const Seen& s : seen)
        EXPECT_FALSE(s.mainFrameSet) << s.phase;
    frame->ShowAndStart();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Phases(), (std::vector<int>{4, 0, 1, 2, 3, 6, 7}));
    // The sixth and seventh records are phases 6 and 7, the only ones that run after MainFrame is
    // set.
    EXPECT_TRUE(seen[5].mainFrameSet && seen[6].mainFrameSet);
    delete frame;
    frame = nullptr;
    EXPECT_EQ(Phases(), (std::vector<int>{4, 0, 1, 2, 3, 6, 7, 5}));
    EXPECT_EQ(MainFrame, nullptr);
}

// Shown, a window that fits its contents keeps its size; one that does not
// grows just enough, and only where it falls short. (A page alone needs more
// than 580 pixels with this toolkit's tabs and buttons.)
TEST_F(FrameTest, ShownWindowGrowsOnlyToFitItsContents)
{
    const struct {
        bool page;
        wxSize needs;  // of the window on the page; none when 0 by 0
    } cases[] = {{false, wxSize()}, {true, wxSize(10, 700)}, {true, wxSize(900, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.needs.x << "x" << c.needs.y);
        samplePage = c.page;
        samplePageNeeds = c.needs;
        Make();
        const wxSize before = frame->GetClientSize();
        frame->ShowAndStart();
        // Lets the shown window take its final size before it is measured.
        wxYield();
        const wxSize need = frame->GetSizer()->GetMinSize();
        // Each side becomes the larger of its size before showing and the sizer's minimum. For
        // example, a 700-pixel-tall window raises only the height, and the width keeps its value
        // from before.
        EXPECT_EQ(frame->GetClientSize(),
                  wxSize(std::max(before.x, need.x), std::max(before.y, need.y)));
        if (!c.page)
            EXPECT_EQ(frame->GetSize(), wxSize(640, 580));
        else
            EXPECT_TRUE(need.x > before.x || need.y > before.y);
        EXPECT_GE(need.x, c.needs.x);
        EXPECT_GE(need.y, c.needs.y);
        delete frame;
        frame = nullptr;
    }
}

// A window whose contents need more room than the work area of its display
// is shown no larger than that area and on it. A page taller than the window
// can show scrolls, its scroll bar beside its controls, and its end can be
// scrolled into view.
TEST_F(FrameTest, ShownWindowLargerThanItsDisplayStaysOnItsWorkArea)
{
    const int display = wxDisplay::GetFromPoint(wxPoint(50, 50));
    ASSERT_NE(display, wxNOT_FOUND);
    // The work area of the display under the point the window is made at.
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    const struct {
        wxSize needs;
        wxRect shown;  // the window
    } cases[] = {{wxSize(700, area.height + 400), wxRect(50, area.y, -1, area.height)},
                 {wxSize(area.width + 400, 10), wxRect(area.x, 50, area.width, -1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needs.x << "x" << c.needs.y);
        samplePageNeeds = c.needs;
        Make();
        frame->ShowAndStart();
        wxYield();
        const wxRect window = frame->GetRect();
        EXPECT_TRUE(area.Contains(window));
        EXPECT_EQ(window.GetPosition(), c.shown.GetPosition());
        EXPECT_EQ(c.shown.width < 0 ? window.width : c.shown.width, window.width);
        EXPECT_EQ(c.shown.height < 0 ? window.height : c.shown.height, window.height);
        if (c.needs.y > area.height) {
            wxWindow* page = frame->Notebook->GetPage(0);
            EXPECT_GE(page->GetClientSize().x, page->GetSizer()->GetMinSize().x);
            // Scrolls the page to its end directly, as its scroll bar would.
            wxScrollWinEvent scroll(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
            scroll.SetEventObject(page);
            page->ProcessWindowEvent(scroll);
            wxYield();
            const wxRect shown(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize());
            wxWindow* large = page->GetChildren().back();
            EXPECT_EQ(large->GetSize().y, c.needs.y);
            // After scrolling, the large window's bottom-left corner must lie inside the page's
            // visible client rectangle.
            EXPECT_TRUE(shown.Contains(large->GetScreenRect().GetBottomLeft()));
        }
        delete frame;
        frame = nullptr;
    }
}

// Kept on the work area, a window partly off it moves onto it as little as
// needed, and one wider than the area gets its width; one that lies on it
// keeps its size and place.
TEST_F(FrameTest, WindowKeptOnTheWorkAreaMovesOnlyAsFarAsNeeded)
{
    samplePage = false;
    Make();
    const wxRect area = wxDisplay(frame).GetClientArea();
    // Worked cases: a window starting 100 pixels left of the area's right edge moves left until
    // its right edge is GetRight, the area's last pixel column, so x = GetRight + 1 - 640. A
    // window 20 pixels shorter than the area at y = 50 moves up to area.y + 20, so its bottom
    // meets the area's bottom. A window above and left of the area moves to the area's corner.
    const struct {
        wxRect before, after;
    } cases[] = {
        {{50, 50, 640, 580}, {50, 50, 640, 580}},
        {{50, 50, 640, area.height - 20}, {50, area.y + 20, 640, area.height - 20}},
        {{area.GetRight() - 100, 50, 640, 580}, {area.GetRight() + 1 - 640, 50, 640, 580}},
        {{area.x - 300, area.y - 200, 640, 580}, {area.x, area.y, 640, 580}},
        {{50, 50, area.width + 300, 580}, {area.x, 50, area.width, 580}},
    };
    for (const auto& c : cases) {
        frame->SetSize(c.before);
        ASSERT_EQ(frame->GetRect(), c.before);
        // Called on a window that is not shown, so only the rectangle arithmetic is tested.
        frame->KeepOnWorkArea();
        EXPECT_EQ(frame->GetRect(), c.after);
    }
}

TEST_F(FrameTest, ModeSetupCanKeepTheWindowHidden)
{
    keepHidden = true;
    Make();
    frame->ShowAndStart();
    EXPECT_FALSE(frame->IsShown());
    // Even when the window is kept hidden, the start-up phase is still the last hook call.
    EXPECT_EQ(seen.back().phase, PhaseStartUp);
}

TEST_F(FrameTest, CommandsDispatchByIdAndTheTableNeverOverflows)
{
    extraCommands = 70;
    Make();
    EXPECT_FALSE(phase4Accepted);
    // 2 before, 58 more fit, the rest and the Help command are refused.
    ASSERT_EQ(extraAccepted.size(), 70u);
    for (size_t i = 0; i < extraAccepted.size(); ++i)
        EXPECT_EQ(extraAccepted[i], i < 58) << i;
    // Two Test commands plus 58 extras fill the table, so NextCommandId stops at EndId. Refused
    // commands add no menu item, which leaves Help empty.
    EXPECT_EQ(frame->NextCommandId, EndId);
    EXPECT_EQ(frame->GetMenuBar()->GetMenu(1)->GetMenuItemCount(), 60u);
    EXPECT_EQ(frame->GetMenuBar()->GetMenu(2)->GetMenuItemCount(), 0u);

    // FirstId + 1 runs Command1 and FirstId runs Command0. EndId - 1 is the last accepted extra,
    // so it runs Command2. EndId and EndId + 6 lie past the table and run nothing, which gives 1,
    // 0, 2.
    for (int id : {FirstId + 1, FirstId, EndId - 1, EndId, EndId + 6}) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(called, (std::vector<int>{1, 0, 2}));
}

TEST_F(FrameTest, CancelAndCloseBoxDestroyTheWindow)
{
    Make();
    // Cancel only schedules destruction. The idle processing then deletes the frame, and its
    // destructor makes PhaseDestroy the last phase seen.
    Button(wxID_CANCEL);
    EXPECT_TRUE(Closing());
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Phases().back(), PhaseDestroy);
    frame = nullptr;

    Make();
    // TearDown finds this frame scheduled and leaves it to the idle processing.
    EXPECT_TRUE(frame->Close(false));  // never vetoed
    EXPECT_TRUE(Closing());
}

TEST_F(FrameTest, OkAndExitAskTheOkHook)
{
    Make();
    // While the hook answers false, neither OK nor the page's Exit button closes the window. Once
    // it answers true, Exit does.
    frame->OkHook = [](MainWindow*) { return false; };
    Button(wxID_OK);
    EXPECT_FALSE(Closing());
    Button(wxID_EXIT);  // the page's button with the library's Exit id
    EXPECT_FALSE(Closing());
    frame->OkHook = [](MainWindow*) { return true; };
    Button(wxID_EXIT);
    EXPECT_TRUE(Closing());
}

TEST_F(FrameTest, OkWithoutHookCloses)
{
    Make();
    Button(wxID_OK);
    EXPECT_TRUE(Closing());
}

TEST_F(FrameTest, RemovedPageAndMenuBar)
{
    Make();
    wxWindow* page = frame->Notebook->GetPage(0);
    frame->RemoveNotebookPage(5);  // no such page: nothing
    frame->RemoveNotebookPage(0);
    EXPECT_EQ(frame->Notebook->GetPageCount(), 0u);
    EXPECT_EQ(page->GetParent(), frame->Notebook);  // the page object lives on
    // Removing the bar clears both the frame's own bar and its MenuBar member. Calling it again
    // with no bar left is allowed, and AddCommand then refuses.
    frame->RemoveMenuBar();
    EXPECT_EQ(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->MenuBar, nullptr);
    frame->RemoveMenuBar();
    EXPECT_FALSE(frame->AddCommand("late", Command0));
}

TEST_F(FrameTest, MenuCommandThatRemovesTheMenuBarDoesNotDestroyItsOwnMenu)
{
    removeMenusCommand = true;
    Make();
    wxMenuBar* bar = frame->GetMenuBar();
    bool destroyed = false;
    // Records when the bar is actually destroyed, so the test can tell removal apart from
    // destruction.
    bar->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { destroyed = true; });
    wxMenu* help = bar->GetMenu(2);
    // The way the toolkit delivers a chosen item: through its own menu.
    help->SendEvent(1237);
    // The command ran and the frame no longer has a bar, but the bar is destroyed only at the next
    // idle, after the event from its own menu has finished.
    EXPECT_EQ(called, (std::vector<int>{3}));
    EXPECT_EQ(frame->GetMenuBar(), nullptr);
    EXPECT_FALSE(destroyed);
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(destroyed);
}

// No expectations: the test passes if deleting the frame and then idle processing both complete
// with a removed bar still pending.
TEST_F(FrameTest, RemovedMenuBarIsDeletedOnceWhenTheWindowGoesFirst)
{
    Make();
    frame->RemoveMenuBar();
    delete frame;
    frame = nullptr;
    wxTheApp->ProcessIdle();
}

}  // namespace
