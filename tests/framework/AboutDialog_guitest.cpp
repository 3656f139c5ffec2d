// The about and help box on a display: its two pages and layout, the ways it
// ends, and what it leaves behind.
#include "framework/AboutDialog.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

namespace {

using Driver = ModalDriver<AboutDialog>;

// A shown main window: the box must leave it as it was.
class AboutDialogGui : public testing::Test {
protected:
    void SetUp() override
    {
        main_ = new wxFrame(nullptr, wxID_ANY, "Tapvane", wxPoint(50, 50), wxSize(640, 580));
        wxTheApp->SetTopWindow(main_);
        main_->Show();
        windowsBefore_ = wxTopLevelWindows.GetCount();
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        delete main_;
    }

    // Runs a command with the step driving its box; true when the box ended
    // by itself after the step.
    bool Run(void (*command)(), Driver::Step step)
    {
        Driver driver(std::move(step));
        command();
        EXPECT_TRUE(driver.StepRan());
        return driver.StepRan() && !driver.Forced();
    }

    void ExpectMainWindowUnchanged()
    {
        EXPECT_TRUE(main_->IsShown());
        EXPECT_TRUE(main_->IsEnabled());
        EXPECT_EQ(main_->GetTitle(), "Tapvane");
        EXPECT_EQ(main_->GetSize(), wxSize(640, 580));
        // The box is gone, and nothing else was left.
        EXPECT_EQ(Driver::Open(), nullptr);
        EXPECT_EQ(wxTopLevelWindows.GetCount(), windowsBefore_);
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_EQ(dynamic_cast<AboutDialog*>(window), nullptr);
    }

    // The text a page shows, rendered by an HTML view of the library's own.
    wxString Rendered(const wxString& page)
    {
        wxHtmlWindow reference(main_);
        reference.SetPage(page);
        return reference.ToText();
    }

    wxFrame* main_ = nullptr;
    size_t windowsBefore_ = 0;
};

template <class T>
T* Named(wxWindow& dialog, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
}

struct PageCase {
    void (*command)();
    const char* title;
    int viewHeight;
    std::function<wxString()> page;
};

TEST_F(AboutDialogGui, AboutAndHelpShowTheirPageInTheSameLayout)
{
    const PageCase cases[] = {
        {ShowAbout, "About Tapvane Configurator", 220,
         [] { return AboutDialog::AboutHtml() + "</body></html>"; }},
        {ShowHelp, "Getting Help on this GUI", 370, [] { return AboutDialog::HelpHtml(); }},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.title);
        const wxString expectedText = Rendered(c.page());
        const bool ended = Run(c.command, [&](AboutDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), c.title);
            EXPECT_EQ(dialog.GetName(), "dialog");
            EXPECT_STREQ(dialog.GetClassInfo()->GetClassName(), L"AboutDialog");
            EXPECT_STREQ(dialog.GetClassInfo()->GetBaseClassName1(), L"wxDialog");
            // Owned by no window, although the main window is the top one.
            EXPECT_EQ(dialog.GetParent(), nullptr);
            EXPECT_TRUE(dialog.HasFlag(wxDIALOG_NO_PARENT));
            EXPECT_EQ(dialog.GetBackgroundColour(), wxColour(251, 251, 253));
            const long frameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
            EXPECT_EQ(dialog.GetWindowStyleFlag() & frameStyle, frameStyle);

            auto* banner = Named<wxStaticBitmap>(dialog, "staticBitmap");
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(banner->GetSize(), wxSize(291, 71));
            EXPECT_TRUE(banner->GetBitmap().IsOk());
            EXPECT_EQ(banner->GetBitmap().GetSize(), wxSize(291, 71));

            auto* view = Named<wxHtmlWindow>(dialog, "HtmlList");
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->GetSize(), wxSize(380, c.viewHeight));
            EXPECT_TRUE(view->HasFlag(wxBORDER_SUNKEN));
            EXPECT_EQ(view->ToText(), expectedText);

            auto* close = Named<wxButton>(dialog, "button");
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->GetId(), wxID_OK);
            EXPECT_EQ(close->GetLabel(), "Close");
            EXPECT_EQ(close->GetSize(), wxSize(100, 20));
            EXPECT_EQ(dialog.GetDefaultItem(), close);
            EXPECT_EQ(wxWindow::FindFocus(), close);
            // Banner, text and button stand in one column, in that order.
            EXPECT_LT(banner->GetRect().GetBottom(), view->GetRect().GetTop());
            EXPECT_LT(view->GetRect().GetBottom(), close->GetRect().GetTop());
            dialog.EndModal(wxID_OK);
        });
        EXPECT_TRUE(ended);
        ExpectMainWindowUnchanged();
    }
}

struct EndCase {
    const char* how;
    Driver::Step step;
};

TEST_F(AboutDialogGui, EnterCloseEscapeAndTheCloseBoxEndIt)
{
    // Keys and the click go through the X server, as a user's would; the
    // driver has waited until the box has the keyboard focus.
    const auto press = [](int key) {
        return [key](AboutDialog&) { wxUIActionSimulator().Char(key); };
    };
    const EndCase cases[] = {
        {"Enter", press(WXK_RETURN)},
        {"Close", [](AboutDialog& dialog) {
             wxWindow* close = dialog.FindWindow(wxID_OK);
             wxUIActionSimulator mouse;
             mouse.MouseMove(close->GetScreenRect().GetPosition() + wxPoint(50, 10));
             mouse.MouseClick();
         }},
        {"Escape", press(WXK_ESCAPE)},
        {"close box", [](AboutDialog& dialog) { dialog.Close(); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_TRUE(Run(ShowAbout, c.step));
        ExpectMainWindowUnchanged();
    }
}

TEST_F(AboutDialogGui, EachOpeningMakesAFreshBanner)
{
    wxBitmap first;
    wxBitmap second;
    ASSERT_TRUE(Run(ShowAbout, [&](AboutDialog& dialog) {
        first = Named<wxStaticBitmap>(dialog, "staticBitmap")->GetBitmap();
        dialog.EndModal(wxID_OK);
    }));
    ExpectMainWindowUnchanged();
    ASSERT_TRUE(Run(ShowHelp, [&](AboutDialog& dialog) {
        second = Named<wxStaticBitmap>(dialog, "staticBitmap")->GetBitmap();
        dialog.EndModal(wxID_OK);
    }));
    ExpectMainWindowUnchanged();
    ASSERT_TRUE(first.IsOk());
    ASSERT_TRUE(second.IsOk());
    EXPECT_FALSE(first.IsSameAs(second));
    EXPECT_EQ(first.GetSize(), second.GetSize());
}

}  // namespace
