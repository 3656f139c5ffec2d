// The program's own hook list gives the Help menu its two commands, and each
// opens its box from the menu.
#include "app/TheFrame.h"
#include "framework/AboutDialog.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

namespace {

TEST(AboutCommands, HelpMenuOpensHelpThenAbout)
{
    TheFrame::OverrideHooks(nullptr, 0);
    auto* frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
    frame->Show();

    const struct {
        const char* label;
        const char* title;
    } commands[] = {
        {"Help", "Getting Help on this GUI"},
        {"About", "About Tapvane Configurator"},
    };
    wxMenu* help = frame->HelpMenu;
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->GetMenuItemCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const wxMenuItem* item = help->FindItemByPosition(i);
        SCOPED_TRACE(commands[i].label);
        EXPECT_EQ(item->GetItemLabelText(), commands[i].label);

        wxString title;
        ModalDriver<AboutDialog> driver([&title](AboutDialog& dialog) {
            title = dialog.GetTitle();
            dialog.EndModal(wxID_OK);
        });
        wxCommandEvent choose(wxEVT_MENU, item->GetId());
        frame->GetEventHandler()->ProcessEvent(choose);
        EXPECT_TRUE(driver.StepRan());
        EXPECT_EQ(title, commands[i].title);
        EXPECT_TRUE(frame->IsEnabled());
    }
    // Phase 2 comes after the Test menu's phase: the two are the last commands.
    EXPECT_EQ(help->FindItemByPosition(1)->GetId(), help->FindItemByPosition(0)->GetId() + 1);
    EXPECT_EQ(help->FindItemByPosition(1)->GetId(), frame->NextCommandId - 1);
    delete frame;
}

}  // namespace
