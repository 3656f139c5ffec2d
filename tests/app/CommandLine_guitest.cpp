// The "CLI" page: every option of the store in the grid, one row each.
#include "app/TheFrame.h"
#include "base/OptionStore.h"
#include "framework/CommandLine.h"
#include "framework/ControlBuilder.h"
#include "framework/WxText.h"
#include "support/ProcessState.h"
#include "widgets/ExtNotebook.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>

#include <string>

namespace {

// Checks that the grid mirrors the store in its order: one row per entry, each row labelled with
// its index padded to three characters (row 7 reads "  7"), with the key in column 0 and the value
// in column 1. A failed row-count ASSERT leaves only this helper, not the calling test.
void ExpectGridShowsStore(wxGrid* grid)
{
    const auto& entries = Options().Entries();
    ASSERT_EQ(grid->GetNumberRows(), static_cast<int>(entries.size()));
    for (int i = 0; i < grid->GetNumberRows(); ++i) {
        EXPECT_EQ(grid->GetRowLabelValue(i), wxString::Format("%3i", i));
        EXPECT_EQ(grid->GetCellValue(i, 0), ToWxString(entries[i].key)) << i;
        EXPECT_EQ(grid->GetCellValue(i, 1), ToWxString(entries[i].value)) << i;
    }
}

using CommandLinePageTest = ProcessStateFixture;

TEST_F(CommandLinePageTest, GridShowsEveryOption)
{
    static const ModuleHook hooks[] = {CommandLine::ModuleHook};
    // With only the command-line module's hook, the notebook gets exactly one page, which the
    // page-count check below relies on.
    TheFrame::OverrideHooks(hooks, 1);
    // The value is set before the frame exists. It is given as UTF-8 bytes, so the GetValue check
    // later shows that non-ASCII text comes back unchanged.
    CommandLine::Get().SetValue("CliPageTest", wxString::FromUTF8("\xc3\xa4 value"));
    TheFrame* frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));

    CommandLine& page = CommandLine::Get();
    wxGrid* grid = page.Grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetId(), 2201);
    ASSERT_EQ(frame->Notebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->Notebook->GetPage(0), &page);
    EXPECT_EQ(frame->Notebook->GetPageText(0), "CLI");
    EXPECT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(grid->GetColLabelValue(0), "Key");
    EXPECT_EQ(grid->GetColLabelValue(1), "Value");
    EXPECT_EQ(grid->GetColSize(1), 150);
    ExpectGridShowsStore(grid);
    EXPECT_EQ(page.GetValue("CliPageTest"), wxString::FromUTF8("\xc3\xa4 value"));
    EXPECT_NE(frame->TestMenu->FindItem("Log: Command Line"), wxNOT_FOUND);

    // The store grows at run time; FillGrid brings the grid up to it.
    page.SetValue("CliPageTestLater", "1");
    // One existing key changes and two keys are new. FillGrid must pick up the new rows and the
    // changed value alike, which the second ExpectGridShowsStore call checks.
    page.SetValue("CliPageTest", "changed");
    page.SetValue("PHY_MAX_SOME_RATHER_LONG_DEVICE_NAME_2000", "9");
    page.FillGrid();
    ExpectGridShowsStore(grid);
    // Long keys are shown whole; the values keep their width.
    wxClientDC dc(grid);
    dc.SetFont(grid->GetDefaultCellFont());
    // Column 0 must widen past the rendered width of the longest key in the cell font, while
    // column 1 keeps its fixed 150.
    EXPECT_GT(grid->GetColSize(0), dc.GetTextExtent("PHY_MAX_SOME_RATHER_LONG_DEVICE_NAME_2000").x);
    EXPECT_EQ(grid->GetColSize(1), 150);
    // After a refill the grid cursor is back at the top-left cell.
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), 0);

    // A later layout of the page (a rebuild) keeps the grid as it is.
    grid->SetCellValue(0, 1, "user edit");
    {
        // The builder sits in its own scope, so it is destroyed before the checks. The rebuild
        // must neither replace the grid nor overwrite the user's cell edit.
        ControlBuilder builder(frame, BuilderWrite);
        page.CreateControls(builder);
    }
    EXPECT_EQ(page.Grid, grid);
    EXPECT_EQ(grid->GetCellValue(0, 1), "user edit");
    EXPECT_EQ(page.GetValue("Exe"), ToWxString(Options().GetValue("Exe")));

    delete frame;
    // Clearing the override lets later tests build the frame with the program's default hook list.
    TheFrame::OverrideHooks(nullptr, 0);
}

}  // namespace
