// The whole program's window fits its pages when it is shown, also on the
// starts in which no rebuild of the filter page fits it (the filter type
// stays "None Selected"): a hosted start against a suite that answers every
// call with a fault, and a start whose script beside the program selects no
// type. Every control of the layout lies inside the window, at its full
// size, in the page's sizers, and the "OK"/"Cancel" row is whole. On a
// screen too small for the tallest layouts the window stays on the screen
// with its "OK"/"Cancel" row, and the page scrolls. The same holds on a
// desktop, the window manager's frame and a panel included, whichever window
// manager frames it and at a scale of 2; there the wheel turned over a
// page's choices scrolls the page and changes no value, the window follows a
// work area that a panel started later makes smaller, and a maximised and
// restored window keeps its place when its page is laid out anew.
#include "support/Desktop.h"
#include "support/ModalDriver.h"
#include "support/TgiLinkFixture.h"
#include "support/UserInput.h"

#include "app/TheFrame.h"
#include "base/FilterCodes.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/TapvanePage.h"
#include "framework/AboutDialog.h"
#include "framework/ExtMessageBox.h"
#include "framework/MainWindow.h"
#include "framework/PageWheel.h"
#include "PlayedRun.h"
#include "support/ProgramRun.h"
#include "support/PythonPeer.h"
#include "support/TempDirectory.h"
#include "widgets/ExtNotebook.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/stopwatch.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>

#include "support/X11Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

using namespace FilterPageIds;

namespace {

// The bound controls of the layout drawn for "None Selected", without the
// foot's "Family Integer :" and "Die Size :", which are drawn only while
// their options are empty (option Die also fills option FamilyInteger).
const std::vector<int> NoneSelectedRows = {ID_CFG_ARCH,    ID_COEF_TYPE,  ID_TAPS,
                                          ID_COEF_WIDTH,  ID_COEF_UNSIGN, ID_COEF_SETS,
                                          ID_DATA_WIDTH,  ID_DATA_UNSIGN, ID_TESTBENCH};

std::vector<int> With(std::vector<int> rows, std::initializer_list<int> more)
{
    rows.insert(rows.end(), more);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Lets the toolkit run until what it looks at has stayed the same for some
// looks and a while: windows the toolkit moves on its own, after a scroll
// or a window manager's answer, have come to rest.
template <class Look>
bool WaitUntilSteady(Look look, long boundMs = 20000)
{
    auto last = look();
    int looks = 0;
    wxStopWatch steady;
    return RunUntil(
        [&] {
            const auto now = look();
            if (now != last) {
                last = now;
                looks = 0;
                steady.Start();
                return false;
            }
            return ++looks >= 5 && steady.Time() >= 100;
        },
        boundMs);
}

// The mouse pointer, as the server has it, has come to the point.
bool MovePointer(wxUIActionSimulator& mouse, const wxPoint& point)
{
    mouse.MouseMove(point);
    return RunUntil([point] { return wxGetMousePosition() == point; }) && HandleServerInput();
}

// Every child of the window where the screen shows it: a scroll has moved
// them once they stay there.
std::vector<wxRect> ChildrenOnScreen(wxWindow* window)
{
    std::vector<wxRect> rects;
    for (wxWindow* child : window->GetChildren())
        rects.push_back(child->GetScreenRect());
    return rects;
}

// The window manager has said what frame it draws around the toolkit's
// window; where none runs there is none to wait for.
bool FrameKnown(WXWidget widget)
{
    if (!WindowManagerRunning())
        return true;
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(widget));
    return window && X11FrameOf(gdk_x11_display_get_xdisplay(gdk_display_get_default()),
                                gdk_x11_window_get_xid(window))
                         .framed;
}

// The window manager has the window maximised in both directions
// (_NET_WM_STATE), as the server says.
bool MaximisedInBothDirections(const wxTopLevelWindow* window)
{
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    if (!gdkWindow)
        return false;
    const std::vector<long> state =
        X11Property(display, gdk_x11_window_get_xid(gdkWindow), "_NET_WM_STATE", XA_ATOM);
    int found = 0;
    for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
        found += std::count(state.begin(), state.end(), static_cast<long>(XInternAtom(display, name, False)));
    return found == 2;
}

// The page scrolled to the line, its controls moved there.
void ScrollPageTo(wxScrolledWindow* page, int line)
{
    page->Scroll(0, line);
    EXPECT_TRUE(WaitUntilSteady([page] { return ChildrenOnScreen(page); }));
}

wxString Describe(wxWindow* window)
{
    return wxString::Format("%s %d \"%s\"", window->GetName(), window->GetId(), window->GetLabel());
}

// Every window a sizer lays out, its nested sizers' and group boxes' included.
void CollectSizerWindows(wxSizer* sizer, std::set<wxWindow*>& found)
{
    if (auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer))
        found.insert(box->GetStaticBox());
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsWindow())
            found.insert(item->GetWindow());
        else if (item->IsSizer())
            CollectSizerWindows(item->GetSizer(), found);
    }
}

wxRect ScreenClientArea(wxWindow* window)
{
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

class MainWindowFitTest : public TgiLinkTest {
protected:
    void TearDown() override
    {
        Close();
        TheFrame::OverrideHooks(nullptr, 0);
        TgiLinkTest::TearDown();
    }

    // The program's own start: every module hook, phases 6 and 7, shown.
    void Start(const std::vector<std::string>& args)
    {
        UseArguments(args);
        TheFrame::OverrideHooks(nullptr, 0);
        frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
        frame->ShowAndStart();
        EXPECT_TRUE(WaitUntilSettled(frame));
        ASSERT_TRUE(frame->IsShown());
        ASSERT_NE(TheFilterPage, nullptr);
    }

    void Close()
    {
        delete frame;
        frame = nullptr;
    }

    // The program's path in its internal form, in a directory of its own.
    std::string ProgramIn(const TempDirectory& dir) const
    {
        std::string program = dir.Path() + "/Tapvane";
        std::replace(program.begin(), program.end(), '/', '\\');
        return program;
    }

    // The buttons and every control of the filter page lie inside the
    // window's client area; the page's controls inside the part of the page
    // that the notebook shows, none squeezed below its own minimum (the
    // toolkit draws such a control at the page's corner), every one laid out
    // by the page's sizers; the bound controls are exactly the given rows.
    void ExpectEverythingVisible(const std::vector<int>& rows)
    {
        const wxRect client = ScreenClientArea(frame);
        ASSERT_NO_FATAL_FAILURE(ExpectButtonsInside(client));
        EXPECT_EQ(frame->FindWindow(wxID_OK)->GetLabel(), "OK");
        EXPECT_EQ(frame->FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");

        BasePage* page = TheFilterPage;
        ASSERT_EQ(frame->Notebook->GetCurrentPage(), page);
        const wxRect shown =
            ScreenClientArea(page).Intersect(frame->Notebook->GetScreenRect()).Intersect(client);
        ASSERT_NE(page->GetSizer(), nullptr);
        std::set<wxWindow*> laidOut;
        CollectSizerWindows(page->GetSizer(), laidOut);
        std::vector<int> bound;
        for (wxWindow* child : page->GetChildren()) {
            SCOPED_TRACE(Describe(child));
            ExpectNotSqueezed(child);
            EXPECT_TRUE(shown.Contains(child->GetScreenRect()));
            EXPECT_EQ(laidOut.count(child), 1u);
            if (FindFilterParameter(child->GetId()) && child->GetName() != "staticText")
                bound.push_back(child->GetId());
        }
        std::sort(bound.begin(), bound.end());
        EXPECT_EQ(bound, rows);
    }

    // "OK" and "Cancel" are shown, wholly inside the rectangle of the screen.
    void ExpectButtonsInside(const wxRect& rect)
    {
        for (int id : {wxID_OK, wxID_CANCEL}) {
            wxWindow* button = frame->FindWindow(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(button->IsShownOnScreen()) << Describe(button);
            EXPECT_TRUE(rect.Contains(button->GetScreenRect())) << Describe(button);
        }
    }

    // At its full size: a control squeezed below its own minimum is drawn by
    // the toolkit at the page's corner.
    static void ExpectNotSqueezed(wxWindow* control)
    {
        const wxSize size = control->GetSize();
        const wxSize least = control->GetEffectiveMinSize();
        EXPECT_TRUE(size.x >= least.x && size.y >= least.y && size.x > 0 && size.y > 0)
            << size.x << "x" << size.y << " below " << least.x << "x" << least.y;
    }

    // The user picks a filter type in its choice; the page is laid out anew.
    void Pick(int filterType)
    {
        ASSERT_NE(PickChoice(TheFilterPage, ID_CFG_ARCH, filterType), nullptr);
        EXPECT_TRUE(WaitUntilSettled(frame));
    }

    // Grown just enough for its contents; the width the window was given
    // stays (its contents' width: a window manager's frame comes around it).
    void ExpectGrownToItsContents()
    {
        EXPECT_EQ(frame->GetClientSize().x, 640);
        EXPECT_EQ(frame->GetClientSize().y, frame->GetSizer()->GetMinSize().y);
    }

    TheFrame* frame = nullptr;
};

// The suite answers every call with a fault: no parameter comes back, the
// filter type is "None Selected", the layout built with the window stays.
// Hosted mode set option Die after the page was built, so "Die Size :" is
// still there (the next rebuild drops it). A rebuild for another type fits
// the window again.
TEST_F(MainWindowFitTest, HostedStartAgainstAFailingSuiteShowsTheWholeLayout)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.Running());
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    Start({ProgramIn(dir), "-url", peer.Endpoint("fault")});
    EXPECT_EQ(frame->Notebook->GetPageCount(), 2u);
    EXPECT_EQ(TheFilterPage->CFG_ARCH, FilterNone);
    EXPECT_EQ(TheFilterPage->LayoutVariant, FilterNone);
    ExpectEverythingVisible(With(NoneSelectedRows, {ID_FAMILY, ID_DIE_SIZE}));
    ExpectGrownToItsContents();

    // The user picks the folded filter, whose layout is the tallest.
    Pick(FilterFolded);
    ASSERT_EQ(TheFilterPage->LayoutVariant, FilterFolded);
    ExpectEverythingVisible(With(NoneSelectedRows, {ID_FAMILY, ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_COEF_RAM,
                                                    ID_ID_WIDTH, ID_SAMPLEID, ID_DATA_RAM}));
    // Leave is taken while the suite still answers.
    Close();
}

// A device named on the command line and a script that selects no filter
// type: beside the program ("init.txt", which runs before the page is
// validated, so nothing rebuilds it) and named by option Script (which
// runs last and rebuilds the page drawn for the default type).
TEST_F(MainWindowFitTest, StartWithAScriptThatSelectsNoFilterTypeShowsTheWholeLayout)
{
    for (const bool besideTheProgram : {true, false}) {
        SCOPED_TRACE(besideTheProgram ? "init.txt" : "option Script");
        TempDirectory dir;
        ASSERT_FALSE(dir.Path().empty());
        const std::string script = dir.Path() + (besideTheProgram ? "/init.txt" : "/select.txt");
        std::ofstream(script) << "SET CFG_ARCH = 0\nTO_GUI\n";
        std::vector<std::string> args = {ProgramIn(dir), "-Die", "BRX2000D"};
        if (!besideTheProgram)
            args.insert(args.end(), {"-Script", script});
        Start(args);
        EXPECT_EQ(frame->Notebook->GetPageCount(), 3u);
        EXPECT_EQ(TheFilterPage->CFG_ARCH, FilterNone);
        EXPECT_EQ(TheFilterPage->LayoutVariant, FilterNone);
        ExpectEverythingVisible(NoneSelectedRows);
        if (besideTheProgram)
            ExpectGrownToItsContents();
        Close();
        ResetProcessState();
    }
}

// ---------------------------------------------------------------- on a small screen

// The suite's screen holds every layout. These cases run there and, registered
// once more for each, on a 1366x768 laptop screen and on a 1024x768 one, which
// the tallest layouts (folded and decimated) overflow. TAPVANE_SCREEN names
// the screen such a run must find, so that it cannot pass on another one.
class MainWindowOnScreenTest : public MainWindowFitTest {
protected:
    void SetUp() override
    {
        MainWindowFitTest::SetUp();
        if (const char* expected = std::getenv("TAPVANE_SCREEN")) {
            // In the server's pixels: the toolkit counts its own at a scale.
            const wxDisplay display(0u);
            const wxRect screen = display.GetGeometry();
            const double scale = display.GetScaleFactor();
            ASSERT_EQ(wxString::Format("%ldx%ld", std::lround(screen.width * scale),
                                       std::lround(screen.height * scale)),
                      wxString(expected));
        }
    }

    // The program started with nothing but a script beside it that selects
    // the filter type, or without one and the user picks the type: the page
    // is laid out for it before the window is first shown, or afterwards.
    // StartLayout: the program's own start, nothing picked.
    static constexpr int StartLayout = -1;
    void StartWith(const TempDirectory& dir, int filterType, bool beforeTheFirstShow)
    {
        ASSERT_FALSE(dir.Path().empty());
        if (beforeTheFirstShow && filterType != StartLayout)
            std::ofstream(dir.Path() + "/init.txt") << "SET CFG_ARCH = " << filterType << "\nTO_GUI\n";
        ASSERT_NO_FATAL_FAILURE(Start({ProgramIn(dir)}));
        if (filterType == StartLayout)
            filterType = TheFilterPage->CFG_ARCH;
        else if (!beforeTheFirstShow)
            Pick(filterType);
        ASSERT_EQ(TheFilterPage->LayoutVariant, filterType);
    }

    // The window with the frame the window manager draws around it lies on
    // the work area that the X server gives, at 50,50 where it fits there;
    // "OK" and "Cancel" lie inside it, on the screen. A window manager has
    // the last word on the place of a window moved while it maps it (openbox
    // puts it a frame's border further left, or places it itself): there
    // the window stands no further right or down than asked.
    void ExpectOnTheScreen()
    {
        const wxRect area = ServerWorkArea();
        EXPECT_TRUE(FrameComesOnto(area));
        const wxRect window = FramedRect(frame);
        const int y = std::min(50, area.GetBottom() + 1 - window.height);
        if (WindowManagerRunning() && y != 50) {
            EXPECT_LE(window.x, 50) << Text(window) << " on " << Text(area);
            EXPECT_LE(window.y, y) << Text(window);
        } else {
            EXPECT_EQ(window.x, 50) << Text(window) << " on " << Text(area);
            EXPECT_EQ(window.y, y) << Text(window);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectButtonsInside(ScreenClientArea(frame).Intersect(area)));
    }

    // Scrolled from its top to its end half a page at a time, the page shows
    // every one of its controls whole at some point (none cut at the
    // bottom, none under a scroll bar; a group box taller than the part
    // shown, its top and its bottom), the rows at its end among them.
    void ExpectEveryRowReachable()
    {
        BasePage* page = TheFilterPage;
        ASSERT_EQ(frame->Notebook->GetCurrentPage(), page);
        std::set<wxWindow*> seen, topSeen, bottomSeen;
        wxWindow* lowest = nullptr;
        ScrollPageTo(page, 0);
        int vx = 0, vy = 0, last = -1;
        for (int step = 0; step < 100; ++step) {
            const wxRect shown = ScreenClientArea(page)
                                     .Intersect(frame->Notebook->GetScreenRect())
                                     .Intersect(ScreenClientArea(frame))
                                     .Intersect(wxDisplay(frame).GetClientArea());
            for (wxWindow* child : page->GetChildren()) {
                const wxRect rect = child->GetScreenRect();
                if (shown.Contains(rect))
                    seen.insert(child);
                const bool across = rect.x >= shown.x && rect.GetRight() <= shown.GetRight();
                if (across && rect.y >= shown.y && rect.y <= shown.GetBottom())
                    topSeen.insert(child);
                if (across && rect.GetBottom() >= shown.y && rect.GetBottom() <= shown.GetBottom())
                    bottomSeen.insert(child);
                if (!lowest || rect.GetBottom() > lowest->GetScreenRect().GetBottom())
                    lowest = child;
            }
            page->GetViewStart(&vx, &vy);
            if (vy == last)
                break;
            last = vy;
            // A row cut at the lower edge is whole after the step.
            const int lines = std::max(1, page->GetScrollPageSize(wxVERTICAL) / 2);
            ScrollPageTo(page, vy + lines);
        }
        for (wxWindow* child : page->GetChildren()) {
            SCOPED_TRACE(Describe(child));
            ExpectNotSqueezed(child);
            const bool tallBox =
                child->GetName() == "groupBox" && topSeen.count(child) && bottomSeen.count(child);
            EXPECT_TRUE(seen.count(child) || tallBox) << "never wholly shown";
        }
        ASSERT_NE(lowest, nullptr);
        EXPECT_EQ(seen.count(lowest), 1u) << "the last row: " << Describe(lowest);
        EXPECT_EQ(seen.count(page->FindWindow(ID_DIE_SIZE)), 1u);
    }

    // The window's frame on the area once the refit that follows the window
    // manager's answer is done: a busy machine may give that answer after
    // the window has looked settled.
    testing::AssertionResult FrameComesOnto(const wxRect& area)
    {
        if (RunUntil([&] { return area.Contains(FramedRect(frame)); }, 10000))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << Text(FramedRect(frame)) << " on " << Text(area);
    }

    static std::string Text(const wxRect& r)
    {
        return wxString::Format("%dx%d at %d,%d", r.width, r.height, r.x, r.y).ToStdString();
    }
};

TEST_F(MainWindowOnScreenTest, TallestLayoutsStayOnTheScreenAndScroll)
{
    const struct {
        int filterType;
        bool beforeTheFirstShow;
    } cases[] = {{StartLayout, true},     {FilterFolded, false}, {FilterDecimated, false},
                 {FilterFolded, true},    {FilterDecimated, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter type " << c.filterType << " (-1: the start)"
                                        << (c.beforeTheFirstShow ? ", laid out before the first show"
                                                                 : ", picked by the user"));
        TempDirectory dir;
        ASSERT_NO_FATAL_FAILURE(StartWith(dir, c.filterType, c.beforeTheFirstShow));
        ExpectOnTheScreen();
        ExpectEveryRowReachable();
        Close();
        ResetProcessState();
    }
}

// At any scale the toolkit works at, the window's frame ends on the work
// area to the last pixel of the server (at a scale of 2 a frame of 25
// pixels is no whole number of the toolkit's pixels), whether the tallest
// layouts are drawn before the first show or picked afterwards.
TEST_F(MainWindowOnScreenTest, FrameStaysOnTheWorkAreaToItsLastPixel)
{
    for (const bool beforeTheFirstShow : {true, false}) {
        SCOPED_TRACE(beforeTheFirstShow ? "laid out before the first show" : "picked by the user");
        TempDirectory dir;
        ASSERT_NO_FATAL_FAILURE(StartWith(dir, FilterFolded, beforeTheFirstShow));
        for (const int filterType : {FilterFolded, FilterDecimated}) {
            if (filterType != TheFilterPage->LayoutVariant) {
                ASSERT_NO_FATAL_FAILURE(Pick(filterType));
            }
            EXPECT_TRUE(FrameComesOnto(ServerWorkArea())) << "filter type " << filterType;
        }
        Close();
        ResetProcessState();
    }
}

// A panel started after the program takes room at the top of the screen:
// the window follows the smaller work area at once, its frame and its
// "OK"/"Cancel" row on it, every row still reachable, and its page is not
// laid out anew for it.
TEST_F(MainWindowOnScreenTest, WindowFollowsAWorkAreaThatAPanelStartedLaterMakesSmaller)
{
    if (!WindowManagerRunning())
        GTEST_SKIP() << "no window manager: no work area that could change";
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(StartWith(dir, FilterFolded, true));
    const wxWindow* const filterType = TheFilterPage->FindWindow(ID_CFG_ARCH);
    const wxRect before = ServerWorkArea();
    ASSERT_TRUE(before.Contains(FramedRect(frame)));

    // The panel goes with its own connection to the server.
    struct Connection {
        Display* display = XOpenDisplay(nullptr);
        ~Connection()
        {
            if (display)
                XCloseDisplay(display);
        }
    } panel;
    ASSERT_NE(panel.display, nullptr);
    const int height = 48;
    ASSERT_NE(MapPanel(panel.display, height, true), static_cast<Window>(None));
    const wxRect area = ServerWorkArea();
    ASSERT_EQ(area.y, before.y + height) << Text(area);

    EXPECT_TRUE(FrameComesOnto(area));
    EXPECT_TRUE(WaitUntilSettled(frame));
    EXPECT_TRUE(area.Contains(FramedRect(frame))) << Text(FramedRect(frame)) << " on " << Text(area);
    ExpectButtonsInside(ScreenClientArea(frame).Intersect(area));
    EXPECT_EQ(TheFilterPage->FindWindow(ID_CFG_ARCH), filterType) << "the page was laid out anew";
    ExpectEveryRowReachable();
    Close();
}

// Maximised and restored by the window manager, the window stands where it
// stood before; each filter type picked afterwards fits the window to its
// layout there, moved up only as far as a taller layout needs, never aside
// by the width of its frame.
TEST_F(MainWindowOnScreenTest, MaximisedAndRestoredWindowKeepsItsPlaceWhenItsPageIsLaidOutAnew)
{
    if (!WindowManagerRunning())
        GTEST_SKIP() << "no window manager to maximise the window";
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(StartWith(dir, StartLayout, true));
    const wxRect area = ServerWorkArea();
    const wxRect placed = FramedRect(frame);
    // Maximised: the window manager says so and the frame covers the area.
    frame->Maximize(true);
    ASSERT_TRUE(RunUntil([&] { return MaximisedInBothDirections(frame) && FramedRect(frame).width >= area.width; }));
    EXPECT_TRUE(WaitUntilSettled(frame));
    // Restored: no longer, and the frame on the area (on a screen as narrow
    // as the window, the window manager may give back a size that takes
    // the frame past it: the window is refitted).
    frame->Maximize(false);
    ASSERT_TRUE(RunUntil([&] { return !MaximisedInBothDirections(frame) && area.Contains(FramedRect(frame)); }))
        << Text(FramedRect(frame)) << " on " << Text(area);
    EXPECT_TRUE(WaitUntilSettled(frame));
    wxRect last = FramedRect(frame);
    EXPECT_EQ(last.GetPosition(), placed.GetPosition()) << Text(last) << " after " << Text(placed);
    for (const int filterType : {FilterDecimated, FilterEnumerated, FilterFolded, FilterInterpolated}) {
        SCOPED_TRACE(testing::Message() << "filter type " << filterType);
        ASSERT_NO_FATAL_FAILURE(Pick(filterType));
        const wxRect now = FramedRect(frame);
        EXPECT_TRUE(area.Contains(now)) << Text(now) << " on " << Text(area);
        EXPECT_EQ(now.x, last.x) << Text(now) << " after " << Text(last);
        EXPECT_EQ(now.y, std::min(last.y, area.GetBottom() + 1 - now.height))
            << Text(now) << " after " << Text(last);
        last = now;
    }
    Close();
}

// The wheel over a choice that does not have the focus scrolls the page, up
// or down as far as the page goes, and no value changes; over a choice that
// has the focus it is the toolkit's, which moves the selection.
TEST_F(MainWindowOnScreenTest, WheelOverTheChoicesScrollsThePageAndChangesNothing)
{
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(StartWith(dir, FilterFolded, false));
    BasePage* page = TheFilterPage;
    std::vector<wxChoice*> choices;
    for (wxWindow* child : page->GetChildren())
        if (auto* choice = dynamic_cast<wxChoice*>(child))
            choices.push_back(choice);
    ASSERT_GE(choices.size(), 2u);
    const auto selections = [&choices] {
        std::vector<int> picked;
        for (wxChoice* choice : choices)
            picked.push_back(choice->GetSelection());
        return picked;
    };
    const std::vector<int> before = selections();
    const auto variables = [] {
        const TapvanePage& p = *TheFilterPage;
        return std::vector<int>{p.CFG_ARCH, p.COEF_TYPE, p.testbench, p.LayoutVariant};
    };
    const std::vector<int> valuesBefore = variables();
    // The program installs the rule as it starts; this test starts no program.
    HandWheelToPages();
    // Nothing has the focus that the wheel could reach.
    frame->FindWindow(wxID_CANCEL)->SetFocus();

    wxUIActionSimulator mouse;
    bool scrolled = false;
    int vx = 0, vy = 0;
    for (wxChoice* choice : choices) {
        SCOPED_TRACE(Describe(choice));
        // The choice where the page shows it, the pointer over its middle;
        // the wheel turns towards the end the page can still scroll to.
        ScrollPageTo(page, 0);
        const wxRect shown = ScreenClientArea(page).Intersect(ServerWorkArea());
        if (!shown.Contains(choice->GetScreenRect()))
            ScrollPageTo(page, page->GetScrollRange(wxVERTICAL));
        ASSERT_TRUE(shown.Contains(choice->GetScreenRect()));
        page->GetViewStart(&vx, &vy);
        const int startY = vy;
        const int notches = startY == 0 ? 2 : -2;
        ASSERT_TRUE(MovePointer(mouse, choice->GetScreenRect().GetPosition() + choice->GetSize() / 2));
        TurnWheel(notches);
        ASSERT_TRUE(HandleServerInput());
        EXPECT_EQ(selections(), before);
        EXPECT_EQ(variables(), valuesBefore);
        page->GetViewStart(&vx, &vy);
        scrolled = scrolled || vy != startY;
    }
    // The page scrolls where the screen is too small for the folded layout.
    if (ScreenClientArea(page).height < page->GetVirtualSize().y) {
        EXPECT_TRUE(scrolled);
    }

    // With the focus, the toolkit's own behaviour: the selection moves.
    auto* testbench = dynamic_cast<wxChoice*>(page->FindWindow(ID_TESTBENCH));
    ASSERT_NE(testbench, nullptr);
    ASSERT_GT(testbench->GetCount(), 1u);
    ScrollPageTo(page, page->GetScrollRange(wxVERTICAL));
    testbench->SetSelection(0);
    testbench->SetFocus();
    ASSERT_TRUE(RunUntil([testbench] { return wxWindow::FindFocus() == testbench; }));
    ASSERT_TRUE(MovePointer(mouse, testbench->GetScreenRect().GetPosition() + testbench->GetSize() / 2));
    TurnWheel(1);
    ASSERT_TRUE(HandleServerInput());
    EXPECT_EQ(testbench->GetSelection(), 1);
    Close();
}

// The dialogs opened over the window lie wholly on the work area, their
// frames included: the coefficient page's "Load Values From..." file dialog
// (which the toolkit sizes for a large screen), the about box and a
// message box with a long text.
TEST_F(MainWindowOnScreenTest, DialogsStayOnTheWorkArea)
{
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(StartWith(dir, StartLayout, true));
    const auto onTheArea = [](wxTopLevelWindow& dialog) {
        EXPECT_TRUE(WaitUntilSettled(&dialog));
        const wxRect area = ServerWorkArea();
        const wxRect rect = FramedRect(&dialog);
        EXPECT_TRUE(area.Contains(rect)) << dialog.GetTitle() << ": " << Text(rect) << " on " << Text(area);
    };
    {
        // The library does not list the toolkit's own file dialog among its
        // windows: it is found through the toolkit, from inside its loop.
        bool inspected = false;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            WXWidget dialog = ShownFileChooser();
            if (!dialog)
                return;
            poll.Stop();
            // Placed once the window manager has framed it and it has come
            // to rest.
            EXPECT_TRUE(RunUntil([dialog] { return FrameKnown(dialog); }));
            EXPECT_TRUE(WaitUntilSteady([dialog] { return FramedRect(dialog); }));
            const wxRect area = ServerWorkArea();
            const wxRect rect = FramedRect(dialog);
            EXPECT_TRUE(area.Contains(rect)) << "Load Values From...: " << Text(rect) << " on " << Text(area);
            EXPECT_GT(rect.height, 100);
            inspected = true;
            CancelFileChooser(dialog);
        });
        poll.Start(50);
        wxCommandEvent load(wxEVT_BUTTON, 4201);
        TheCoefficientPage->GetEventHandler()->ProcessEvent(load);
        EXPECT_TRUE(inspected);
    }
    {
        ModalDriver<AboutDialog> driver([&](AboutDialog& dialog) {
            onTheArea(dialog);
            dialog.EndModal(wxID_OK);
        });
        ShowHelp();
        EXPECT_TRUE(driver.StepRan());
    }
    {
        ModalDriver<ExtMessageBox> driver([&](ExtMessageBox& box) {
            onTheArea(box);
            box.EndModal(wxID_OK);
        });
        wxString text;
        for (int i = 0; i < 60; ++i)
            text += wxString::Format("Line %d of a long message\n", i);
        ShowMessageBox(text, "Generation", MessageBoxOk | MessageBoxWarning);
        EXPECT_TRUE(driver.StepRan());
    }
    Close();
}

// The whole program, iconified while a panel makes the work area smaller:
// the program takes the change in and is idle then (a refit that cannot act
// while the window is iconified waits for it to be shown again); restored,
// its frame stands on the new work area; the close box then ends it with 1.
// Where no window manager runs, nothing iconifies: the probe only closes.
TEST(IconifiedProgram, StaysIdleThroughAWorkAreaChangeAndFitsItWhenRestored)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    const auto [run, said] = RunInFolder({ICONIFY_PROBE}, dir, std::chrono::seconds(60));
    SCOPED_TRACE(said);
    ASSERT_TRUE(run.exited) << "the program never ended";
    EXPECT_EQ(run.exitCode, 1);
    if (said.find("no window manager") == std::string::npos) {
        for (const char* step : {"iconified\n", "work area changed\n", "idle\n", "on the work area 1\n"})
            EXPECT_NE(said.find(step), std::string::npos) << step;
    }
    ExpectNoneSaid(said, {"never", "not idle", "no panel", "Gtk-", "Gdk-", "GLib", "CRITICAL", "WARNING", "assert",
                          "Sanitizer", "runtime error"});
}

// ---------------------------------------------------------------- made small by hand

// Asks for the window's size as a user's drag does: through the server,
// from a connection of its own, so that the window manager may refuse it.
// Where none runs nobody drags a window: the program asks for the size
// itself (the toolkit follows a size that another program gives its window
// on a bare server, but does not ask again for a size it asked for before).
void ResizeByHand(wxTopLevelWindow* window, const wxSize& size)
{
    if (!WindowManagerRunning()) {
        window->SetSize(size);
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    ASSERT_NE(gdkWindow, nullptr);
    XResizeWindow(display, gdk_x11_window_get_xid(gdkWindow), static_cast<unsigned>(size.x),
                  static_cast<unsigned>(size.y));
    XSync(display, False);
    XCloseDisplay(display);
}

// Every tab of the notebook is drawn whole inside it: none scrolled away.
void ExpectEveryTabWhole(wxNotebook* notebook)
{
    auto* widget = GTK_NOTEBOOK(notebook->GetHandle());
    const int width = gtk_widget_get_allocated_width(GTK_WIDGET(widget));
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        auto* page = static_cast<GtkWidget*>(notebook->GetPage(i)->GetHandle());
        GtkWidget* tab = gtk_notebook_get_tab_label(widget, page);
        ASSERT_NE(tab, nullptr);
        int x = 0, y = 0;
        EXPECT_TRUE(gtk_widget_get_mapped(tab) && gtk_widget_get_child_visible(tab)) << "tab " << i << " not shown";
        EXPECT_TRUE(gtk_widget_translate_coordinates(tab, GTK_WIDGET(widget), 0, 0, &x, &y));
        EXPECT_TRUE(x >= 0 && x + gtk_widget_get_allocated_width(tab) <= width) << "tab " << i << " cut";
    }
}

// Made small by hand, the window keeps its menu, every tab, a little of the
// page and the "OK"/"Cancel" row: the window manager refuses less, and the
// toolkit never lays a control out below its least size (it would say so).
// The page scrolls.
TEST_F(MainWindowOnScreenTest, ShrunkByHandKeepsItsMenuTabsButtonsAndSomeOfThePage)
{
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(StartWith(dir, StartLayout, true));
    const wxSize least = frame->GetMinSize();
    for (const wxSize size : {wxSize(465, 300), wxSize(465, 200), wxSize(300, 120)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        ResizeByHand(frame, size);
        EXPECT_TRUE(HandleServerInput());
        wxString missing;
        EXPECT_TRUE(WaitUntilSettled(frame, false, &missing)) << missing;
        EXPECT_TRUE(FrameComesOnto(ServerWorkArea()));
        // In the toolkit's pixels.
        const wxRect area = wxDisplay(frame).GetClientArea();
        ASSERT_NO_FATAL_FAILURE(ExpectButtonsInside(ScreenClientArea(frame).Intersect(area)));
        EXPECT_TRUE(frame->GetMenuBar() && frame->GetMenuBar()->IsShownOnScreen());
        // Where the work area is narrower than the row of tabs, the window
        // takes its whole width and the tabs scroll.
        if (FramedRect(frame).width < ServerWorkArea().width)
            ExpectEveryTabWhole(frame->Notebook);
        BasePage* page = TheFilterPage;
        ASSERT_EQ(frame->Notebook->GetCurrentPage(), page);
        const wxRect shown = ScreenClientArea(page).Intersect(ScreenClientArea(frame));
        EXPECT_GE(shown.height, page->FindWindow(ID_CFG_ARCH)->GetSize().y) << "too little of the page";
        EXPECT_GE(frame->GetSize().x, least.x);
        EXPECT_GE(frame->GetSize().y, least.y);
    }
    Close();
}

}  // namespace
