// The program's own hook list on an interactive start: the menus, and every
// command with its id, menu and label in the order the hooks add them.
#include "app/TheFrame.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

namespace {

TEST(CommandTable, InteractiveStartHasEveryCommandAtItsId)
{
    // A null list with count 0 drops any earlier override, so the frame uses the program's own
    // hooks.
    TheFrame::OverrideHooks(nullptr, 0);
    auto* frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
    // The frame is shown and started as on an interactive start; the menus are checked after that.
    frame->ShowAndStart();
    ASSERT_TRUE(frame->IsShown());

    enum Menu { File, Test, Help };
    // The commands take consecutive ids from FirstCommandId, in the order the hooks add them.
    const int FirstId = TheFrame::FirstCommandId;
    const struct {
        Menu menu;
        int id;
        const char* label;
    } commands[] = {
        {Test, FirstId, "Do: Change GUI"},
        {Test, FirstId + 1, "Do: Set Lumdra Mode"},
        {Test, FirstId + 2, "Do: Load Test Coefficients"},
        {Test, FirstId + 3, "Do: List Params"},
        {Test, FirstId + 4, "Do: Generate Vhdl"},
        {Test, FirstId + 5, "Do: Generte Verilog"},
        {Test, FirstId + 6, "Do: Execute Script 1"},
        {Test, FirstId + 7, "Do: Execute Script 2"},
        {Test, FirstId + 8, "Do: Script from File"},
        {Test, FirstId + 9, "Log: Tgi Data"},
        {Test, FirstId + 10, "Log: Command Line"},
        {Help, FirstId + 11, "Help"},
        {Help, FirstId + 12, "About"},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const char* const titles[] = {"&File", "&Test", "&Help"};
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    // Holds one counter per menu, indexed by the Menu enum (File 0, Test 1, Help 2). Each command
    // must be the next item of its menu, so the table's order is each menu's order.
    size_t position[3] = {};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.id);
        wxMenu* menu = bar->GetMenu(command.menu);
        EXPECT_EQ(bar->GetMenuLabel(command.menu), titles[command.menu]);
        // Stops FindItemByPosition from reading past the menu's last item.
        ASSERT_LT(position[command.menu], menu->GetMenuItemCount());
        const wxMenuItem* item = menu->FindItemByPosition(position[command.menu]++);
        EXPECT_EQ(item->GetId(), command.id);
        EXPECT_EQ(item->GetItemLabel(), command.label);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(item->GetHelp().empty());
    }
    // Nothing beyond the table: the File menu stays empty.
    for (int menu : {File, Test, Help})
        EXPECT_EQ(bar->GetMenu(menu)->GetMenuItemCount(), position[menu]) << titles[menu];
    // After the thirteen commands, the frame's next free id must equal this fixed value, so a
    // command added by any hook would change it.
    EXPECT_EQ(frame->NextCommandId, 1247);
    delete frame;
}

}  // namespace
