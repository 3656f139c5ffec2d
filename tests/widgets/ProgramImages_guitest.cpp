// The program's images and the two container windows.
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ExtNotebook.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/image.h>

namespace {

TEST(ProgramBitmaps, EachHasItsSizeAndATransparentBackground)
{
    // The bitmaps are globals and are filled only by this call.
    LoadProgramBitmaps();
    const struct {
        const wxBitmap* bitmap;
        const char* name;
        int width;
        int height;
    } table[] = {
        {&ExclamationMarkBitmap, "exclamation mark", 20, 20},
        {&ErrorIconBitmap, "error", 41, 43},
        {&WarningIconBitmap, "warning", 44, 43},
        {&QuestionIconBitmap, "question", 41, 43},
        {&InformationIconBitmap, "information", 43, 41},
        {&LineMessageBitmap, "line message", 13, 13},
    };
    for (const auto& entry : table) {
        ASSERT_TRUE(entry.bitmap->IsOk()) << entry.name;
        EXPECT_EQ(entry.bitmap->GetWidth(), entry.width) << entry.name;
        EXPECT_EQ(entry.bitmap->GetHeight(), entry.height) << entry.name;
        const wxImage image = entry.bitmap->ConvertToImage();
        // Either a mask or an alpha channel counts as transparency support.
        EXPECT_TRUE(image.HasMask() || image.HasAlpha()) << entry.name;
        // The corner is background: transparent.
        EXPECT_TRUE(image.IsTransparent(0, 0)) << entry.name;
    }
    // After unloading, the globals are no longer valid bitmaps. They are loaded again so that
    // later tests in the same process still find them.
    UnloadProgramBitmaps();
    EXPECT_FALSE(ExclamationMarkBitmap.IsOk());
    LoadProgramBitmaps();
}

TEST(ProgramBitmaps, WindowIconsAndAboutBannerHaveTheirSizes)
{
    const struct {
        const char* const* xpm;
        wxSize size;
    } table[] = {
        {MainIconXpm20(), wxSize(20, 20)},
        {MainIconXpm16(), wxSize(16, 16)},
        {AboutBannerXpm(), wxSize(291, 71)},
    };
    for (const auto& entry : table) {
        // The image is built straight from the XPM data, so these images need no
        // LoadProgramBitmaps.
        const wxImage image(entry.xpm);
        EXPECT_EQ(image.GetSize(), entry.size);
        EXPECT_TRUE(image.IsTransparent(0, 0)) << entry.size.x;
    }
}

class ContainerTest : public testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "containers"); }
    // Deleting the frame also deletes the child windows the tests create on it, which the tests
    // never delete themselves.
    void TearDown() override { delete frame; }
    wxFrame* frame = nullptr;
};

TEST_F(ContainerTest, NotebookAddsItsFixedStyles)
{
    auto* notebook = new ExtNotebook(frame, 3000);
    EXPECT_TRUE(notebook->HasFlag(wxCLIP_CHILDREN));
    EXPECT_TRUE(notebook->HasFlag(wxNB_NOPAGETHEME));
    // The name comes from the notebook itself, since the constructor was given none.
    EXPECT_EQ(notebook->GetName(), "notebook");
}

TEST_F(ContainerTest, HtmlWindowIsAlwaysSunken)
{
    auto* html = new ExtHtmlWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 90), 0,
                                   nullptr, "HtmlList");
    // A style of 0 is passed, so the sunken border is added by ExtHtmlWindow itself.
    EXPECT_TRUE(html->HasFlag(wxBORDER_SUNKEN));
    EXPECT_EQ(html->GetName(), "HtmlList");
}

// The library's HTML window turns the pointer into a hand over a link once it
// has seen the mouse move; ours keeps the ordinary pointer.
TEST_F(ContainerTest, PointerOverALinkStaysTheArrow)
{
    // The large font makes the link cover the point (20, 20) where the pointer is placed.
    const wxString link = "<a href=\"x\"><font size=\"7\">link link link link</font></a>";
    auto* plain = new wxHtmlWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 120));
    auto* ours = new ExtHtmlWindow(frame, wxID_ANY, wxPoint(0, 130), wxSize(300, 120), 0, nullptr,
                                   "HtmlList");
    frame->SetSize(400, 300);
    frame->Show();
    for (wxHtmlWindow* html : {plain, static_cast<wxHtmlWindow*>(ours)}) {
        html->SetPage(link);
        html->Update();
    }
    // Lets the shown windows lay out and paint before the pointer is moved.
    wxTheApp->Yield();
    auto hover = [](wxHtmlWindow* html) {
        // The real pointer is moved as well, and OnInternalIdle then gives the window the chance
        // to apply a cursor change.
        html->WarpPointer(20, 20);
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(20, 20));
        motion.SetEventObject(html);
        html->GetEventHandler()->ProcessEvent(motion);
        html->OnInternalIdle();
        return html->GetCursor();
    };
    const wxCursor plainCursor = hover(plain);
    // The library's own window is the control: if it did not switch to the hand, the pointer was
    // not over the link, and the check on ours would prove nothing.
    if (!plainCursor.IsOk())
        GTEST_SKIP() << "the pointer could not be placed over the link";
    // No cursor set at all means the window keeps the ordinary arrow.
    EXPECT_FALSE(hover(ours).IsOk());
}

}  // namespace
