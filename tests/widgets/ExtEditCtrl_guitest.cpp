// The coefficient editor on a real display: typing, arrows, selection, the
// clipboard round trip, change commands, the mouse and what a line draws.
#include "ExtEditFixture.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

using ExtEditCtrlTest = ExtEditFixture;

TEST_F(ExtEditCtrlTest, StartsEmptyWithFixedPitchFont)
{
    EXPECT_TRUE(editor_->IsEmpty());
    EXPECT_EQ(editor_->GetItemCount(), 80);
    EXPECT_EQ(editor_->GetName(), wxString("SplitList"));
    EXPECT_EQ(editor_->GetFont().GetFamily(), wxFONTFAMILY_TELETYPE);
    EXPECT_GT(editor_->Model().CharWidth, 0);
    EXPECT_GT(editor_->Model().LineHeight, 0);
    EXPECT_TRUE(editor_->HasFlag(wxWANTS_CHARS));
    SetText("a\nb\n");
    EXPECT_FALSE(editor_->IsEmpty());
    EXPECT_EQ(editor_->GetItemCount(), 3);
    EXPECT_EQ(changes_, 0);  // the host's own write is not reported
}

TEST_F(ExtEditCtrlTest, TypingSendsOneChangePerCharacterAndMovesSendNone)
{
    SetText("");
    ClickAt(0, 0);
    Type("12");
    Char(WXK_RETURN);
    Type("3");
    EXPECT_EQ(editor_->Text, wxString("12\n3"));
    EXPECT_EQ(changes_, 4);
    Char(WXK_LEFT);
    Char(WXK_UP);
    Char(WXK_RIGHT, false, true);
    Char(WXK_HOME);
    Char(WXK_END, true);
    EXPECT_EQ(changes_, 4);
    EXPECT_EQ(editor_->Model().Caret, 5);
}

TEST_F(ExtEditCtrlTest, ShiftArrowsSelectAndTypingReplaces)
{
    SetText("abcdef");
    ClickAt(0, 0);
    for (int i = 0; i < 3; ++i)
        Char(WXK_RIGHT, false, true);
    EXPECT_EQ(editor_->Model().SelStart, 1);
    EXPECT_EQ(editor_->Model().SelEnd, 4);
    Char(WXK_LEFT, false, true);
    EXPECT_EQ(editor_->Model().SelEnd, 3);
    Type("Z");
    EXPECT_EQ(editor_->Text, wxString("Zcdef"));
    EXPECT_EQ(changes_, 1);
}

TEST_F(ExtEditCtrlTest, ClipboardRoundTrip)
{
    SetText("ab\ncd");
    ClickAt(0, 1);
    Char(WXK_CONTROL_A, true);
    Char(WXK_CONTROL_C, true);
    EXPECT_EQ(ClipboardText(), wxString("ab\r\ncd"));
    EXPECT_TRUE(editor_->Model().HasSelection());  // the keyboard's copy keeps it
    Char(WXK_END, true);
    Char(WXK_CONTROL_V, true);
    EXPECT_EQ(editor_->Text, wxString("ab\ncdab\ncd"));
    EXPECT_EQ(changes_, 1);

    // Text from elsewhere: other line ends, characters beyond Latin-1.
    SetClipboardText(wxString::FromUTF8("\xE2\x88\x92" "5\r\n\xD0\x96"));
    Char(WXK_CONTROL_V, true);
    EXPECT_EQ(editor_->Text, wxString::FromUTF8("ab\ncdab\ncd\xE2\x88\x92" "5\n\xD0\x96"));
    EXPECT_EQ(editor_->Model().Caret, editor_->Model().TextLength() + 1);
    EXPECT_EQ(editor_->Model().CaretLine, 3);
    Char(WXK_BACK);
    Char(WXK_LEFT, false, true);
    Char(WXK_CONTROL_X, true);
    EXPECT_EQ(ClipboardText(), wxString("\r\n"));
    EXPECT_EQ(editor_->Text, wxString::FromUTF8("ab\ncdab\ncd\xE2\x88\x92" "5"));
    EXPECT_EQ(changes_, 4);
}

TEST_F(ExtEditCtrlTest, RefusedMoveGoesOnToTheListBox)
{
    SetText("a\nb");
    ClickAt(0, 0);
    EXPECT_EQ(editor_->Current, 0);
    Char(WXK_RIGHT);
    Char(WXK_RIGHT);  // over the line end: the caret line changes, the current item not
    EXPECT_EQ(editor_->Model().CaretLine, 1);
    EXPECT_EQ(editor_->Current, 0);
    Char(WXK_DOWN);  // no line below the caret: the list box takes the key
    EXPECT_EQ(editor_->Current, 1);
    EXPECT_EQ(editor_->Model().Caret, 3);
    EXPECT_TRUE(Char(WXK_F5));  // neither wants it: the library's default handling
    EXPECT_FALSE(Char('q'));
}

TEST_F(ExtEditCtrlTest, ClicksAndDrags)
{
    SetText("abc\ndefgh\nij");
    ClickAt(1, 2);
    EXPECT_EQ(editor_->Model().Caret, 7);
    Mouse(wxEVT_LEFT_DOWN, 5, LineY(0), true);  // left margin: nothing changes
    EXPECT_EQ(editor_->Model().Caret, 7);
    EXPECT_FALSE(editor_->Model().Dragging);
    Mouse(wxEVT_LEFT_DOWN, ColumnX(1), LineY(0), true);
    EXPECT_TRUE(editor_->Model().Dragging);
    Mouse(wxEVT_MOTION, ColumnX(3), LineY(1), true);
    EXPECT_EQ(editor_->Model().SelStart, 2);
    EXPECT_EQ(editor_->Model().SelEnd, 8);
    EXPECT_EQ(editor_->Model().Caret, 2);
    Mouse(wxEVT_MOTION, 15, LineY(2), true);  // left of the first character
    EXPECT_EQ(editor_->Model().SelEnd, 11);
    Mouse(wxEVT_MOTION, ColumnX(1), LineY(0), false);  // button up: dragging ends
    EXPECT_FALSE(editor_->Model().Dragging);
    Mouse(wxEVT_MOTION, ColumnX(0), LineY(2), true);
    EXPECT_EQ(editor_->Model().SelEnd, 11);
    Mouse(wxEVT_LEFT_DOWN, ColumnX(0), LineY(2), true, true);  // shift click
    EXPECT_EQ(editor_->Model().SelStart, 2);
    EXPECT_EQ(editor_->Model().SelEnd, 11);
    Mouse(wxEVT_LEFT_DCLICK, ColumnX(40), LineY(0), true);  // beyond the line end
    EXPECT_EQ(editor_->Model().Caret, 4);
    EXPECT_FALSE(editor_->Model().HasSelection());
    Mouse(wxEVT_LEFT_DOWN, ColumnX(0), LineY(9), true);  // below the last line
    EXPECT_EQ(editor_->Model().Caret, 4);
    EXPECT_EQ(changes_, 0);
}

TEST_F(ExtEditCtrlTest, ClickInScrolledView)
{
    wxString text;
    for (int i = 0; i < 100; ++i)
        text += wxString::Format("%d\n", i);
    SetText(text.utf8_str());
    editor_->Scroll(0, 20 * editor_->Model().LineHeight);
    ClickAt(1, 0);
    EXPECT_EQ(editor_->Model().CaretLine, 21);
    EXPECT_EQ(editor_->GetLine(editor_->Model().CaretLine), wxString("21"));
}

TEST_F(ExtEditCtrlTest, WheelNotchAwayMovesCaretDown)
{
    SetText("a\nb\nc");
    ClickAt(0, 0);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    editor_->ProcessWindowEvent(wheel);
    EXPECT_EQ(editor_->Model().CaretLine, 1);
}

TEST_F(ExtEditCtrlTest, HostShortensTextBeyondCaretThenPaints)
{
    SetText("0123456789\n0123456789\n0123456789");
    ClickAt(2, 8);
    Char(WXK_LEFT, false, true);
    SetText("1");
    editor_->Refresh();
    editor_->Update();
    Type("2");
    EXPECT_EQ(editor_->Text, wxString("12"));
    EXPECT_EQ(editor_->GetLineCount(), 1);
}

// ---------------------------------------------------------------- drawing

class LineImage {
public:
    LineImage(ExtEditCtrl* editor, int line)
        : width_(editor->GetClientSize().x), height_(editor->Model().LineHeight)
    {
        wxBitmap bitmap(width_, height_);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            editor->DrawItem(dc, wxRect(0, 0, width_, height_), line);
        }
        image_ = bitmap.ConvertToImage();
    }
    // How many pixels of the columns [x0, x1) match.
    template <typename Test>
    int Count(int x0, int x1, Test test) const
    {
        int n = 0;
        for (int x = std::max(0, x0); x < std::min(x1, width_); ++x)
            for (int y = 0; y < height_; ++y)
                n += test(image_.GetRed(x, y), image_.GetGreen(x, y), image_.GetBlue(x, y));
        return n;
    }
    int width() const { return width_; }
    long Rgb(int x, int y) const
    {
        return image_.GetRed(x, y) << 16 | image_.GetGreen(x, y) << 8 | image_.GetBlue(x, y);
    }

private:
    int width_;
    int height_;
    wxImage image_;
};

bool Red(int r, int g, int b) { return r > 200 && g < 90 && b < 90; }
bool Dark(int r, int g, int b) { return r < 80 && g < 80 && b < 80; }
bool NotWhite(int r, int g, int b) { return r != 255 || g != 255 || b != 255; }
bool SelectionBackground(int r, int g, int b) { return r == 50 && g == 50 && b == 50; }
bool GreyedBackground(int r, int g, int b) { return r == 224 && g == 224 && b == 224; }

// Both ways of drawing a line: straight into the toolkit's buffer, and through
// the editor's own line bitmap where the window is not double-buffered.
class ExtEditDrawTest : public ExtEditFixture, public testing::WithParamInterface<bool> {};

TEST_P(ExtEditDrawTest, DrawsMarkUpColoursSelectionAndMessageMark)
{
    editor_->SetDoubleBuffered(GetParam());
    ASSERT_EQ(editor_->IsDoubleBuffered(), GetParam());
    XMarkUp provider;
    SetText("12\nax1\n3", &provider);
    const int w = editor_->Model().CharWidth;
    auto column = [w](int c) { return std::make_pair(17 + c * w + 1, 17 + (c + 1) * w - 1); };

    LineImage plain(editor_, 0);
    EXPECT_GT(plain.Count(column(0).first, column(0).second, Dark), 0);
    EXPECT_EQ(plain.Count(column(0).first, column(1).second, Red), 0);
    EXPECT_EQ(plain.Count(plain.width() - 15, plain.width(), NotWhite), 0);  // no message, no mark

    LineImage marked(editor_, 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(marked.Count(column(c).first, column(c).second, Red), 0) << "column " << c;
    EXPECT_GT(marked.Count(marked.width() - 15, marked.width(), NotWhite), 0);  // the mark

    editor_->Model().SelStart = 2;
    editor_->Model().SelEnd = 3;
    editor_->Model().UpdateSelectionSpans();
    LineImage selected(editor_, 0);
    EXPECT_EQ(selected.Count(column(0).first, column(0).second, SelectionBackground), 0);
    EXPECT_GT(selected.Count(column(1).first, column(1).second, SelectionBackground), 0);

    editor_->Greyed = true;
    LineImage greyed(editor_, 2);
    EXPECT_GT(greyed.Count(column(5).first, column(5).second, GreyedBackground), 0);
    EXPECT_EQ(greyed.Count(column(5).first, column(5).second, NotWhite),
              greyed.Count(column(5).first, column(5).second, GreyedBackground));
}

INSTANTIATE_TEST_SUITE_P(Buffering, ExtEditDrawTest, testing::Bool());

TEST_F(ExtEditCtrlTest, NulCharacterIsDrawnAndHidesNothing)
{
    // A line read from a binary file: the NUL is seen in one cell, and the
    // characters after it stay where the caret counts them. Here as a line
    // of its own and inside a selection.
    const wxString nul(wxUniChar(0));
    editor_->Text = wxS("a") + nul + wxS("bc\na bc\n") + nul + nul + wxS("d");
    editor_->TextChanged();
    ASSERT_EQ(editor_->GetLine(0).length(), 4u);  // the text itself is unchanged
    const int w = editor_->Model().CharWidth;
    auto cell = [w](int c) { return std::make_pair(17 + c * w, 17 + (c + 1) * w); };

    const LineImage withNul(editor_, 0);
    const LineImage withBlank(editor_, 1);
    EXPECT_GT(withNul.Count(cell(1).first, cell(1).second, Dark), 0);  // the NUL is seen
    EXPECT_EQ(withBlank.Count(cell(1).first, cell(1).second, Dark), 0);
    // Everywhere else the line is drawn as if the NUL were a blank.
    for (int x = 0; x < withNul.width(); ++x) {
        if (x == cell(1).first)
            x = cell(1).second;
        for (int y = 0; y < editor_->Model().LineHeight; ++y)
            ASSERT_EQ(withNul.Rgb(x, y), withBlank.Rgb(x, y)) << "at " << x << "," << y;
    }
    EXPECT_GT(withNul.Count(cell(3).first, cell(3).second, Dark), 0);  // the "c" is there

    // Two NULs at the start of a selected line: two boxes in the selection's
    // colours, then the "d" in cell 2.
    editor_->Model().SelStart = 11;
    editor_->Model().SelEnd = 14;
    editor_->Model().UpdateSelectionSpans();
    const LineImage selected(editor_, 2);
    auto light = [](int r, int g, int b) { return r == 200 && g == 200 && b == 200; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(selected.Count(cell(c).first, cell(c).second, SelectionBackground), 0) << c;
        EXPECT_GT(selected.Count(cell(c).first, cell(c).second, light), 0) << c;
    }
    EXPECT_EQ(selected.Count(cell(3).first, selected.width() - 15, light), 0);
}

TEST_F(ExtEditCtrlTest, EmptyEditorShowsNoInstructionsOnEveryItem)
{
    LineImage before(editor_, 50);
    EXPECT_GT(before.Count(4, 100, Dark), 0);
    SetText("1");
    LineImage after(editor_, 50);  // beyond the last line: background only
    EXPECT_EQ(after.Count(17, 100, Dark), 0);
}

}  // namespace
