// How a window held on the work area follows the window manager's answers,
// on a bare server where the test plays the window manager itself: from a
// connection of its own it writes the window's state and frame and gives the
// window its sizes, in the order a real one may choose.
#include "support/Desktop.h"
#include "widgets/WorkArea.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cmath>
#include <vector>

#include "support/X11Window.h"

namespace {

// The window manager's side of the conversation, on its own connection.
class PlayedWindowManager {
public:
    PlayedWindowManager() : display_(XOpenDisplay(nullptr)) {}
    ~PlayedWindowManager()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    PlayedWindowManager(const PlayedWindowManager&) = delete;
    PlayedWindowManager& operator=(const PlayedWindowManager&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // The frame it says it draws: left, right, top, bottom.
    void SetFrame(Window window, const std::vector<long>& extents)
    {
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(extents.data()),
                        static_cast<int>(extents.size()));
        XSync(display_, False);
    }

    void SetMaximised(Window window, bool maximised)
    {
        const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
        if (!maximised) {
            XDeleteProperty(display_, window, state);
        } else {
            const Atom states[] = {XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                                   XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
            XChangeProperty(display_, window, state, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(states), 2);
        }
        XSync(display_, False);
    }

    void Configure(Window window, const wxRect& rect)
    {
        XMoveResizeWindow(display_, window, rect.x, rect.y, static_cast<unsigned>(rect.width),
                          static_cast<unsigned>(rect.height));
        XSync(display_, False);
    }

    // Iconified, as a window manager does it: unmapped, its state iconic.
    void Iconify(Window window)
    {
        SetWmState(window, IconicState);
        XUnmapWindow(display_, window);
        XSync(display_, False);
    }

    void Restore(Window window)
    {
        SetWmState(window, NormalState);
        XMapWindow(display_, window);
        XSync(display_, False);
    }

    bool Viewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }

    // The window's client area as the server has it, in screen coordinates.
    wxRect ClientRect(Window window)
    {
        XWindowAttributes attributes;
        int x = 0, y = 0;
        Window child = None;
        if (!XGetWindowAttributes(display_, window, &attributes) ||
            !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
            return wxRect();
        return wxRect(x, y, attributes.width, attributes.height);
    }

    // The window with the frame the played window manager says it draws.
    wxRect FramedRect(Window window)
    {
        const X11Frame frame = X11FrameOf(display_, window);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }

private:
    void SetWmState(Window window, long state)
    {
        const Atom wmState = XInternAtom(display_, "WM_STATE", False);
        const long values[] = {state, static_cast<long>(None)};
        XChangeProperty(display_, window, wmState, wmState, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values), 2);
    }

    Display* display_;
};

Window XWindowOf(const wxTopLevelWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return gdkWindow ? gdk_x11_window_get_xid(gdkWindow) : None;
}

// The window's client size in the server's pixels.
wxSize ServerClientSize(const wxTopLevelWindow* window)
{
    return window->GetClientSize() * static_cast<int>(std::lround(window->GetContentScaleFactor()));
}

std::string Text(const wxRect& r)
{
    return wxString::Format("%dx%d at %d,%d", r.width, r.height, r.x, r.y).ToStdString();
}

}  // namespace

// A small window held on the work area, shown on a bare server where the
// test plays the window manager.
class WorkAreaTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (WindowManagerRunning())
            GTEST_SKIP() << "the test plays the window manager itself";
        ASSERT_TRUE(manager.Connected());
    }

    void TearDown() override { Close(); }

    // Shown and framed as it is shown (the toolkit takes the frame of the
    // last window for the next one's until it is told), then settled.
    void ShowFramed(const std::vector<long>& extents)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Held", wxPoint(20, 40), wxDefaultSize);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 150)), 1, wxEXPAND);
        frame->SetSizerAndFit(sizer);
        HoldOnWorkArea(frame);
        frame->Show();
        window = XWindowOf(frame);
        ASSERT_NE(window, None);
        manager.SetFrame(window, extents);
        wxString missing;
        ASSERT_TRUE(WaitUntilSettled(frame, false, &missing)) << missing;
    }

    void Close()
    {
        if (!frame)
            return;
        frame->Destroy();
        frame = nullptr;
        EXPECT_TRUE(RunUntil([] { return wxTopLevelWindows.empty(); }));
    }

    PlayedWindowManager manager;
    wxFrame* frame = nullptr;
    Window window = None;
};

// Restored from maximised, the window takes back the size and place it had
// as the window manager gives them. A window manager that takes the state
// away before it gives the size back leaves the window at the maximised size
// meanwhile, with the frame it draws around a restored window: a refit then
// would ask for the whole work area and keep the window that large. The
// refit waits for the size; it still runs once it has come.
TEST_F(WorkAreaTest, RestoredWindowTakesTheWindowManagersSizeBeforeAnyRefit)
{
    const std::vector<long> restoredFrame = {2, 2, 20, 4};
    for (const bool stateFirst : {true, false}) {
        SCOPED_TRACE(stateFirst ? "the state taken away before the size comes"
                                : "the size given back before the state goes");
        ASSERT_NO_FATAL_FAILURE(ShowFramed(restoredFrame));
        const wxRect placed = manager.ClientRect(window);
        const wxRect screen = ServerWorkArea();
        ASSERT_TRUE(screen.Contains(placed)) << Text(placed);

        // Maximised: no frame, the whole screen.
        manager.SetMaximised(window, true);
        manager.SetFrame(window, {0, 0, 0, 0});
        manager.Configure(window, screen);
        ASSERT_TRUE(RunUntil([&] { return frame->IsMaximized() && ServerClientSize(frame) == screen.GetSize(); }));
        ASSERT_TRUE(WaitUntilSettled(frame));
        EXPECT_EQ(manager.ClientRect(window), screen);

        // Restored.
        if (!stateFirst)
            manager.Configure(window, placed);
        manager.SetFrame(window, restoredFrame);
        manager.SetMaximised(window, false);
        ASSERT_TRUE(RunUntil([&] { return !frame->IsMaximized(); }));
        ASSERT_TRUE(WaitUntilSettled(frame));
        if (stateFirst) {
            EXPECT_EQ(manager.ClientRect(window), screen)
                << "asked for another size before the window manager's answer came: "
                << Text(manager.ClientRect(window));
            manager.Configure(window, placed);
            ASSERT_TRUE(RunUntil([&] { return ServerClientSize(frame) == placed.GetSize(); }));
            ASSERT_TRUE(WaitUntilSettled(frame));
        }
        EXPECT_EQ(manager.ClientRect(window), placed) << Text(manager.ClientRect(window));

        // The refit still runs: a title bar that would reach above the screen
        // has the frame's corner asked for at the screen's top, where, with
        // nobody to draw the frame, the window itself goes.
        manager.SetFrame(window, {2, 2, placed.y + 10, 4});
        EXPECT_TRUE(RunUntil([&] { return manager.ClientRect(window).y == screen.y; }))
            << Text(manager.ClientRect(window));
        Close();
    }
}

// A size the window manager gives on its own, or late, that leaves the frame
// one of the server's pixels below the work area, has the window refitted.
// At a scale of 2 a frame of 29 pixels is no whole number of the toolkit's
// pixels, which counts it as 14: judged by the toolkit alone, the window
// would fit.
TEST_F(WorkAreaTest, SizeThatTakesTheFramePastTheWorkAreaIsRefitted)
{
    ASSERT_NO_FATAL_FAILURE(ShowFramed({2, 2, 25, 4}));
    const wxRect area = ServerWorkArea();
    const wxRect placed = manager.ClientRect(window);
    manager.Configure(window, wxRect(placed.x, area.y + 25, placed.width, area.height - 29 + 1));
    EXPECT_TRUE(RunUntil([&] { return area.Contains(manager.FramedRect(window)); }))
        << Text(manager.FramedRect(window)) << " on " << Text(area);
    EXPECT_GE(manager.FramedRect(window).height, area.height - frame->GetContentScaleFactor())
        << "as tall as the area holds";
}

// The window manager gives a restored window its size before it takes the
// state away, and that size takes the frame past the work area (the window
// was larger than the screen when it was maximised as it was mapped): the
// wait for the restored size ends with the state, and the window is
// refitted onto the area.
TEST_F(WorkAreaTest, RestoredSizeGivenBeforeTheStateGoesEndsTheWaitWhereItCoversTheArea)
{
    const std::vector<long> restoredFrame = {5, 5, 29, 5};
    ASSERT_NO_FATAL_FAILURE(ShowFramed(restoredFrame));
    const wxRect screen = ServerWorkArea();

    manager.SetMaximised(window, true);
    manager.SetFrame(window, {0, 0, 24, 0});
    manager.Configure(window, wxRect(screen.x, screen.y + 24, screen.width, screen.height - 24));
    ASSERT_TRUE(RunUntil([&] { return frame->IsMaximized(); }));
    ASSERT_TRUE(WaitUntilSettled(frame));

    // Restored as xfwm4 restores it: the size first, the state after.
    manager.SetFrame(window, restoredFrame);
    manager.Configure(window, wxRect(screen.x + 5, screen.y + 29, screen.width, screen.height));
    manager.SetMaximised(window, false);
    EXPECT_TRUE(RunUntil([&] { return screen.Contains(manager.FramedRect(window)); }))
        << Text(manager.FramedRect(window)) << " on " << Text(screen);
}

// Iconified (the window manager unmaps the window), the window's frame
// changes: the refit waits for the window to be shown again and queues
// nothing meanwhile; shown again, it is refitted.
TEST_F(WorkAreaTest, RefitWaitsWhileTheWindowIsIconified)
{
    ASSERT_NO_FATAL_FAILURE(ShowFramed({2, 2, 20, 4}));
    const wxRect screen = ServerWorkArea();
    const wxRect placed = manager.ClientRect(window);
    manager.Iconify(window);
    ASSERT_TRUE(RunUntil([&] { return !manager.Viewable(window); }));
    // A title bar that reaches above the screen.
    manager.SetFrame(window, {2, 2, placed.y + 10, 4});
    EXPECT_TRUE(WaitUntilIdle(5000)) << "a refit keeps being queued while the window is iconified";
    EXPECT_EQ(manager.ClientRect(window), placed);

    manager.Restore(window);
    EXPECT_TRUE(RunUntil([&] { return manager.ClientRect(window).y == screen.y; }))
        << Text(manager.ClientRect(window));
}

// Restored, the window is given no other size than the maximised one (the
// window manager takes the state away and says nothing more): the wait for
// the restored size ends all the same, and the window, whose frame now
// reaches past the work area, asks for the size that brings it onto the area.
TEST_F(WorkAreaTest, RestoredWindowThatKeepsTheMaximisedSizeIsRefittedAllTheSame)
{
    const std::vector<long> restoredFrame = {2, 2, 20, 4};
    ASSERT_NO_FATAL_FAILURE(ShowFramed(restoredFrame));
    const wxRect screen = ServerWorkArea();
    manager.SetMaximised(window, true);
    manager.SetFrame(window, {0, 0, 0, 0});
    manager.Configure(window, screen);
    ASSERT_TRUE(RunUntil([&] { return frame->IsMaximized() && ServerClientSize(frame) == screen.GetSize(); }));
    ASSERT_TRUE(WaitUntilSettled(frame));

    manager.SetFrame(window, restoredFrame);
    manager.SetMaximised(window, false);
    const auto fits = [&] {
        const wxSize client = ServerClientSize(frame);
        return client.x <= screen.width - 4 && client.y <= screen.height - 24;
    };
    EXPECT_TRUE(RunUntil(fits)) << "never refitted";
}
