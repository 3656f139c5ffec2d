// The editor's right-click menu: which commands are enabled, and what each does.
#include "ExtEditFixture.h"
#include "widgets/ExtEditPopUp.h"

namespace {

using ExtEditPopUpTest = ExtEditFixture;

// One row: whether the first character is selected, what text the clipboard holds, and the ids of
// the items expected to be enabled.
struct EnableCase {
    bool selection;
    const char* clipboard;  // nullptr: the clipboard holds no text
    std::vector<int> enabled;
};

TEST_F(ExtEditPopUpTest, ItemsAndTheirEnabling)
{
    // Select All (9) is always enabled, Paste (7) only with non-empty clipboard text, and Cut,
    // Copy and Delete (5, 6, 8) only with a selection; Undo and Redo (3, 4) stay disabled in every
    // row.
    const EnableCase cases[] = {
        {false, "abc", {7, 9}},
        {false, "", {9}},
        {false, nullptr, {9}},
        {true, "abc", {5, 6, 7, 8, 9}},
        {true, "", {5, 6, 8, 9}},
    };
    // Indexed by id minus 3: ids 3 to 9 run from Undo to Select All, so id 7 reads "Paste".
    const char* const labels[] = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    for (const EnableCase& c : cases) {
        // Each row starts from fresh text with the caret before "a"; shift+right then selects just
        // "a".
        SetText("abc");
        ClickAt(0, 0);
        if (c.selection)
            Char(WXK_RIGHT, false, true);
        if (c.clipboard) {
            SetClipboardText(wxString::FromUTF8(c.clipboard));
        } else if (wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        ExtEditPopUp menu(editor_, false);
        // Nine positions: the seven commands and the separators at positions 2 and 7.
        ASSERT_EQ(menu.GetMenuItemCount(), 9u);
        EXPECT_TRUE(menu.FindItemByPosition(2)->IsSeparator());
        EXPECT_TRUE(menu.FindItemByPosition(7)->IsSeparator());
        for (int id = 3; id <= 9; ++id) {
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(menu.IsEnabled(id), expected)
                << "id " << id << " selection " << c.selection << " clipboard "
                << (c.clipboard ? c.clipboard : "(none)");
            EXPECT_EQ(menu.GetLabelText(id), wxString(labels[id - 3]));
        }
    }
}

class PopUpCommandTest : public ExtEditFixture {
protected:
    // Sends the menu command straight to a new menu on the editor, without showing it.
    void Command(int id)
    {
        ExtEditPopUp menu(editor_, false);
        wxCommandEvent command(wxEVT_MENU, id);
        menu.ProcessEvent(command);
    }
};

TEST_F(PopUpCommandTest, CopyLeavesNoSelection)
{
    SetText("ab\ncd");
    ClickAt(0, 1);
    Char(WXK_DOWN, false, true);
    Command(ExtEditPopUp::CmdCopy);
    EXPECT_EQ(ClipboardText(), wxString("b\r\nc"));
    EXPECT_FALSE(editor_->Model().HasSelection());
    EXPECT_EQ(editor_->Text, wxString("ab\ncd"));
    // Copying leaves the text alone, so the parent counts no change command.
    EXPECT_EQ(changes_, 0);
}

TEST_F(PopUpCommandTest, CutPasteDeleteAndSelectAll)
{
    XMarkUp provider;
    SetText("12\nx3\n45", &provider);
    ClickAt(1, 0);
    Char(WXK_RIGHT, false, true);  // the "x"
    Command(ExtEditPopUp::CmdCut);
    EXPECT_EQ(editor_->Text, wxString("12\n3\n45"));
    EXPECT_EQ(ClipboardText(), wxString("x"));
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(editor_->Model().GetLineMessage(1), wxString());  // the colours follow at once

    Char(WXK_END);
    Command(ExtEditPopUp::CmdPaste);
    EXPECT_EQ(editor_->Text, wxString("12\n3x\n45"));
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(editor_->Model().GetLineMessage(1), wxString("no x here"));

    Char(WXK_LEFT, false, true);
    Command(ExtEditPopUp::CmdDelete);
    EXPECT_EQ(editor_->Text, wxString("12\n3\n45"));
    EXPECT_EQ(changes_, 3);
    EXPECT_EQ(editor_->Model().GetLineMessage(1), wxString());
    const auto runs = editor_->Model().LineColourRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].colour, 0);

    Command(ExtEditPopUp::CmdSelectAll);
    // Select All spans position 1 to TextLength() + 1 and, changing no text, sends no change
    // command.
    EXPECT_EQ(editor_->Model().SelStart, 1);
    EXPECT_EQ(editor_->Model().SelEnd, editor_->Model().TextLength() + 1);
    EXPECT_EQ(changes_, 3);
}

}  // namespace
