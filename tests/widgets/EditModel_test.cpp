// The coefficient editor's text model without a window: line table, caret,
// selection, editing, keys, clipboard line ends and mark-up colours.
#include "widgets/MarkUp.h"
#include "widgets/EditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns a UTF-8 literal into a wxString, so expected texts with characters beyond ASCII compare
// character by character, not byte by byte.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// The model with a clipboard and a parent of its own.
class TestEditor : public EditModel {
public:
    // Sets Text and calls TextChanged, which leaves the caret at -1; only a caret other than -1 is
    // placed, so -1 gives the cases with no caret.
    explicit TestEditor(const char* text, int caret = -1)
    {
        Text = U(text);
        // Builds the line table for the new text before any key arrives and clears Empty.
        TextChanged();
        if (caret != -1)
            SetCaretPos(caret);
    }
    // Handed out by ReadClipboard and stored by WriteClipboard; the key cases fill it before the
    // keys and compare it after them.
    wxString clipboard;
    // When false, ReadClipboard reports no text; the key cases leave it true and give an empty
    // clipboard instead.
    bool clipboardHasText = true;
    // Counts SendChangeNotification calls; KeyCase and OneNotificationPerChangeAndNoneForMoves
    // check this against each change of the text.
    int notifications = 0;
    int clientHeight = 45;  // three lines of 15 pixels

protected:
    // PageDown's step comes from this height: at 45 it moves three lines, as position 1 to 7 in
    // PageDownMovesByVisibleLines shows.
    int ClientHeight() const override { return clientHeight; }
    void SendChangeNotification() override { ++notifications; }
    bool ReadClipboard(wxString& text) override
    {
        text = clipboard;
        return clipboardHasText;
    }
    // Keeps what copy and cut write; copy turns line feeds into CR LF, as ControlCCopiesWithCrLf
    // expects.
    void WriteClipboard(const wxString& text) override { clipboard = text; }
};

// One key press as HandleKey takes it: a key code, the three modifiers and a character; Uni sets
// only the character, with code 0.
struct Key {
    int code;
    bool control = false;
    bool shift = false;
    bool alt = false;
    wxChar unicode = 0;
};
// Shorthands for a plain key, Shift, Control, Control with Shift, and Alt.
Key K(int code) { return {code}; }
Key S(int code) { return {code, false, true}; }
Key C(int code) { return {code, true, false}; }
Key CS(int code) { return {code, true, true}; }
Key A(int code) { return {code, false, false, true}; }
Key Uni(wxChar c) { return {0, false, false, false, c}; }

// Codes the model takes for the named movement keys; the cases pass them as the key code with no
// character.
enum : int { End = 312, Home = 313, Left = 314, Up = 315, Right = 316, Down = 317, PageDown = 367 };
// A selection value no case expects, so that KeyCase can mark its selection as not to be checked;
// -1 already means no selection.
constexpr int Unchanged = -2;

// ---------------------------------------------------------------- line table

struct SplitCase {
    const char* text;
    // Entry 0 is -1, and each later entry is the zero-based index of a line feed, with the text's
    // length last; line i lies strictly between entries i and i+1, so "ab\nc" gives -1, 2, 4, with
    // "ab" at 0..1 and "c" at 3.
    std::vector<int> lineStarts;
    std::vector<const char*> lines;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, LineStartsAndLines)
{
    const SplitCase& c = GetParam();
    TestEditor editor(c.text);
    EXPECT_EQ(editor.LineStarts, c.lineStarts);
    ASSERT_EQ(editor.GetLineCount(), static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(editor.GetLine(static_cast<int>(i)), U(c.lines[i])) << "line " << i;
    // Any call to TextChanged clears Empty, even for an empty text.
    EXPECT_FALSE(editor.Empty);
}

// In the last text each multibyte UTF-8 sequence is one character, so its line feed sits at index
// 2, not at byte 5.
INSTANTIATE_TEST_SUITE_P(Texts, SplitLinesTest,
    testing::Values(SplitCase{"ab\nc", {-1, 2, 4}, {"ab", "c"}},
                    SplitCase{"", {-1, 0}, {""}},
                    SplitCase{"\n", {-1, 0, 1}, {"", ""}},
                    SplitCase{"ab\n", {-1, 2, 3}, {"ab", ""}},
                    SplitCase{"\xD0\x96\xE2\x82\xAC\nx", {-1, 2, 4}, {"\xD0\x96\xE2\x82\xAC", "x"}}));

// Line indices outside 0..count-1 come back as an empty string.
TEST(EditModel, LineOutsideTheTableIsEmpty)
{
    TestEditor editor("ab\nc");
    EXPECT_EQ(editor.GetLine(-1), wxString());
    EXPECT_EQ(editor.GetLine(2), wxString());
}

// Without a call to TextChanged the model keeps its default text, with Empty set and -1 for the
// caret, its line and both selection ends.
TEST(EditModel, StartsEmptyUntilTheFirstTextChange)
{
    EditModel model;
    EXPECT_TRUE(model.Empty);
    EXPECT_EQ(model.Text, wxString("HALT"));
    EXPECT_EQ(model.Caret, -1);
    EXPECT_EQ(model.CaretLine, -1);
    EXPECT_EQ(model.SelStart, -1);
    EXPECT_EQ(model.SelEnd, -1);
}

// ---------------------------------------------------------------- caret placement

struct CaretCase {
    const char* text;
    int p;
    int caret;
    int line;
    // The offset within the line plus 2, as the cases show: a line's first position is column 2,
    // and CaretPixelX is column times CharWidth.
    int column;
};

class SetCaretPosTest : public testing::TestWithParam<CaretCase> {};

TEST_P(SetCaretPosTest, PositionLineAndColumn)
{
    const CaretCase& c = GetParam();
    TestEditor editor(c.text);
    editor.SetCaretPos(c.p);
    EXPECT_EQ(editor.Caret, c.caret);
    EXPECT_EQ(editor.CaretLine, c.line);
    EXPECT_EQ(editor.PreferredColumn, c.column);
    EXPECT_EQ(editor.CaretPixelX, c.column * editor.CharWidth);
}

INSTANTIATE_TEST_SUITE_P(Positions, SetCaretPosTest,
    testing::Values(CaretCase{"ab\nc", 1, 1, 0, 2},
                    CaretCase{"ab\nc", 3, 3, 0, 4},   // end of line 0
                    CaretCase{"ab\nc", 4, 4, 1, 2},   // start of line 1
                    CaretCase{"ab\nc", 5, 5, 1, 3},   // end of the text
                    CaretCase{"ab\n", 4, 4, 1, 2},    // the empty last line
                    CaretCase{"ab\nc", 0, 1, 0, 2},   // before the text: its start
                    CaretCase{"ab\nc", -7, 1, 0, 2},
                    CaretCase{"ab\nc", 99, 5, 1, 3},  // beyond the text: its end
                    CaretCase{"", 1, 1, 0, 2}));

// ---------------------------------------------------------------- keys

struct KeyCase {
    const char* name;
    const char* text;
    int caret;  // -1: no caret yet
    std::vector<Key> keys;
    const char* expectText;
    int expectCaret;
    // Unchanged skips the selection check; -1 expects no selection.
    int expectSelStart = Unchanged;
    int expectSelEnd = Unchanged;
    // Expected notifications over all the keys together.
    int notifications = 0;
    // HandleKey's result for the last key only; false means the key was passed on.
    bool lastHandled = true;
    // When not null, written into the clipboard before the keys.
    const char* clipboardBefore = nullptr;
    // When not null, compared with the clipboard after the keys.
    const char* clipboardAfter = nullptr;
};

// Lets gtest name a failing case by its name instead of dumping the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, TextCaretSelectionAndNotifications)
{
    const KeyCase& c = GetParam();
    TestEditor editor(c.text, c.caret);
    if (c.clipboardBefore)
        editor.clipboard = U(c.clipboardBefore);
    bool handled = false;
    // Only the last key's result is kept, to compare with lastHandled.
    for (const Key& key : c.keys)
        handled = editor.HandleKey(key.code, key.unicode, key.control, key.shift, key.alt);
    EXPECT_EQ(editor.Text, U(c.expectText));
    EXPECT_EQ(editor.Caret, c.expectCaret);
    if (c.expectSelStart != Unchanged) {
        EXPECT_EQ(editor.SelStart, c.expectSelStart);
        EXPECT_EQ(editor.SelEnd, c.expectSelEnd);
    }
    EXPECT_EQ(editor.notifications, c.notifications);
    EXPECT_EQ(handled, c.lastHandled);
    if (c.clipboardAfter) {
        EXPECT_EQ(editor.clipboard, U(c.clipboardAfter));
    }
    // Whatever happened, every position stays inside the text and the table.
    const int end = editor.TextLength() + 1;
    // The caret is -1 or lies in 1..length+1, where the end position is one past the last
    // character.
    EXPECT_TRUE(editor.Caret == -1 || (editor.Caret >= 1 && editor.Caret <= end));
    // CaretLine is -1 or a line index below GetLineCount.
    EXPECT_TRUE(editor.CaretLine >= -1 && editor.CaretLine < editor.GetLineCount());
    if (editor.HasSelection()) {
        EXPECT_GE(editor.SelStart, 1);
        EXPECT_LE(editor.SelEnd, end);
    }
}

const char* const Three = "abc\nde\nfghij";  // positions 1..4, 5..7, 8..13

INSTANTIATE_TEST_SUITE_P(Keys, KeyTest, testing::Values(
    KeyCase{"TypeIntoEmptyText", "", 1, {K('x'), K('y')}, "xy", 3, 3, 3, 2},
    KeyCase{"TypingReplacesSelection", "abcd", 1, {S(Right), S(Right), K('X')}, "Xcd", 2, 2, 2, 1},
    KeyCase{"EnterInsertsLineFeed", "ab", 2, {K(13)}, "a\nb", 3, Unchanged, Unchanged, 1},
    KeyCase{"ShiftEnterInsertsLineFeed", "ab", 2, {S(13)}, "a\nb", 3, Unchanged, Unchanged, 1},
    KeyCase{"TabAtLineStartInsertsFourBlanks", "x\nab", 3, {K(9)}, "x\n    ab", 7, Unchanged, Unchanged, 1},
    KeyCase{"TabInColumnTwoInsertsTwoBlanks", "abcd", 3, {K(9)}, "ab  cd", 5, Unchanged, Unchanged, 1},
    KeyCase{"BackspaceAtTextStartIsPassedOn", "ab", 1, {K(8)}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"BackspaceDeletesCharBeforeCaret", "abc", 3, {K(8)}, "ac", 2, Unchanged, Unchanged, 1},
    KeyCase{"BackspaceAcrossLineEnd", "ab\ncd", 4, {K(8)}, "abcd", 3, Unchanged, Unchanged, 1},
    KeyCase{"DeleteAtTextEndRemovesNothing", "ab", 3, {K(127)}, "ab", 3, Unchanged, Unchanged, 0},
    KeyCase{"DeleteRemovesCharAfterCaret", "abc", 2, {K(127)}, "ac", 2, Unchanged, Unchanged, 1},
    KeyCase{"DeleteRemovesSelection", "abcd", 1, {S(Right), S(Right), K(127)}, "cd", 1, 1, 1, 1},
    KeyCase{"UpToShorterLineThenBackToColumn", "abcdef\nab\nabcdef", 16, {K(Up), K(Up)}, "abcdef\nab\nabcdef", 6},
    KeyCase{"UpToShorterLineStopsAtItsEnd", "abcdef\nab\nabcdef", 16, {K(Up)}, "abcdef\nab\nabcdef", 10},
    KeyCase{"ShiftRightThriceThenShiftLeft", "abcdef", 1, {S(Right), S(Right), S(Right), S(Left)}, "abcdef", 3, 1, 3},
    KeyCase{"ShiftLeftThenRightShrinksFromTheStart", "abcdef", 4, {S(Left), S(Left), S(Right)}, "abcdef", 3, 3, 4},
    KeyCase{"ControlASelectsAll", "ab\ncd", 2, {C(1)}, "ab\ncd", 1, 1, 6},
    KeyCase{"ControlCCopiesWithCrLf", "ab\ncd", 2, {C(1), C(3)}, "ab\ncd", 1, 1, 6, 0, true, nullptr, "ab\r\ncd"},
    KeyCase{"ControlWithLetterCodeCopies", "ab\ncd", 2, {C(1), C('C')}, "ab\ncd", 1, 1, 6, 0, true, nullptr, "ab\r\ncd"},
    KeyCase{"CopyWithoutSelectionLeavesClipboard", "ab", 2, {C(3)}, "ab", 2, Unchanged, Unchanged, 0, false, "keep", "keep"},
    KeyCase{"PasteTurnsLineEndsIntoLineFeeds", "ab", 2, {C(22)}, "ax\ny\nzb", 7, Unchanged, Unchanged, 1, true, "x\r\ny\rz"},
    KeyCase{"PasteOfEmptyClipboardChangesNothing", "ab", 2, {C(22)}, "ab", 2, Unchanged, Unchanged, 0, false, ""},
    KeyCase{"PasteBeyondLatin1", "ab", 2, {C(22), K(Left), K(127)}, "a\xE2\x88\x92" "b", 3, Unchanged, Unchanged, 2, true, "\xE2\x88\x92\xE2\x82\xAC"},
    KeyCase{"PasteReplacesSelection", "abcd", 1, {S(Right), S(Right), C(22)}, "Zcd", 2, Unchanged, Unchanged, 1, true, "Z"},
    KeyCase{"CutCopiesAndDeletes", "abcd", 1, {S(Right), S(Right), C(24)}, "cd", 1, Unchanged, Unchanged, 1, true, nullptr, "ab"},
    KeyCase{"EndThenShiftHome", "abc\nde", 2, {K(End), S(Home)}, "abc\nde", 1, 1, 4},
    KeyCase{"ControlEndGoesToTextEnd", Three, 2, {C(End)}, Three, 13},
    KeyCase{"ControlHomeGoesToTextStart", Three, 10, {C(Home)}, Three, 1, -1, -1},
    KeyCase{"ControlShiftHomeSelectsToStart", Three, 10, {CS(Home)}, Three, 1, 1, 10},
    KeyCase{"ControlShiftEndSelectsToEnd", Three, 2, {CS(End)}, Three, 13, 2, 13},
    KeyCase{"LeftCrossesLineEnd", Three, 5, {K(Left)}, Three, 4},
    KeyCase{"RightCrossesLineEnd", Three, 4, {K(Right)}, Three, 5},
    KeyCase{"LeftAtTextStartIsPassedOn", "ab", 1, {K(Left)}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"DownOnLastLineIsPassedOn", "ab", 2, {K(Down)}, "ab", 2, Unchanged, Unchanged, 0, false},
    KeyCase{"PageDownMovesByVisibleLines", "a\nb\nc\nd\ne\nf", 1, {K(PageDown)}, "a\nb\nc\nd\ne\nf", 7},
    KeyCase{"PageDownStopsAtLastLine", "a\nb\nc", 1, {K(PageDown), K(PageDown)}, "a\nb\nc", 5},
    KeyCase{"EscapeDoesNothing", "ab", 1, {K(27)}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"AltDoesNothing", "ab", 1, {A('x')}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"ControlWithOtherLetterDoesNothing", "ab", 1, {C(2)}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"Latin1LettersInsert", "", 1, {K(193), S(0xE9)}, "\xC3\x81\xC3\xA9", 3, Unchanged, Unchanged, 2},
    KeyCase{"ControlWithLatin1DoesNothing", "", 1, {C(0xE9)}, "", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"NamedKeysInsertNothing", "ab", 1, {K(340), K(324), K(417), K(400), K(385)}, "ab", 1, Unchanged, Unchanged, 0, false},
    KeyCase{"ShiftKeypadDigitInsertsDigit", "", 1, {S(327)}, "3", 2, Unchanged, Unchanged, 1},
    KeyCase{"CharacterBeyondLatin1", "ab", 2, {Uni(0x416)}, "a\xD0\x96" "b", 3, 3, 3, 1},
    KeyCase{"SelectAllThenBackspaceDeletesAll", "ab\ncd", 3, {C(1), K(8)}, "", 1, Unchanged, Unchanged, 1},
    KeyCase{"NoCaretBackspaceDoesNothing", "ab\ncd", -1, {K(8)}, "ab\ncd", -1, Unchanged, Unchanged, 0, false},
    KeyCase{"NoCaretDeleteDoesNothing", "ab\ncd", -1, {K(127)}, "ab\ncd", -1, Unchanged, Unchanged, 0, false},
    KeyCase{"NoCaretTabDoesNothing", "ab\ncd", -1, {K(9)}, "ab\ncd", -1, Unchanged, Unchanged, 0, false},
    KeyCase{"NoCaretTypingInsertsAtStart", "ab\ncd", -1, {K('x')}, "xab\ncd", 2, Unchanged, Unchanged, 1},
    KeyCase{"NoCaretPasteInsertsAtStart", "ab", -1, {C(22)}, "zab", 2, Unchanged, Unchanged, 1, true, "z"},
    KeyCase{"NoCaretDownGoesToFirstLineStart", "ab\ncd", -1, {K(Down)}, "ab\ncd", 1},
    KeyCase{"NoCaretUpIsPassedOn", "ab\ncd", -1, {K(Up)}, "ab\ncd", -1, Unchanged, Unchanged, 0, false},
    KeyCase{"NoCaretEndGoesToFirstLineEnd", "ab\ncd", -1, {K(End)}, "ab\ncd", 3},
    KeyCase{"NoCaretShiftHomeSelectsNothing", "ab\ncd", -1, {S(Home)}, "ab\ncd", 1, 1, 1},
    KeyCase{"NoCaretShiftDownSelectsNothing", "ab\ncd", -1, {S(Down)}, "ab\ncd", 1, 1, 1},
    KeyCase{"EmptyTextKeys", "", -1, {K(Down), K(End), K(127), K(8), S(Home), C(1), C(3)}, "", 1, 1, 1, 0, false, "keep", "keep"}
), [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(EditModel, OneNotificationPerChangeAndNoneForMoves)
{
    TestEditor editor("ab\ncd", 1);
    const Key keys[] = {K(Right), K(Down), K(End), S(Left), K('x'), K(Left), K(127), K(Home)};
    // Expected count after each key: zero through the moves and the shifted Left, one after the
    // typed "x", two after Delete; Left and Home add nothing.
    const int expected[] = {0, 0, 0, 0, 1, 1, 2, 2};
    for (size_t i = 0; i < std::size(keys); ++i) {
        editor.HandleKey(keys[i].code, 0, keys[i].control, keys[i].shift, keys[i].alt);
        EXPECT_EQ(editor.notifications, expected[i]) << "after key " << i;
    }
    // The host's own writes are not reported back to it.
    editor.Text = U("other");
    // TextChanged from the host sends no notification, and neither does the next move, so the
    // count stays 2.
    editor.TextChanged();
    editor.HandleKey(Right, 0, false, false, false);
    EXPECT_EQ(editor.notifications, 2);
}

// ---------------------------------------------------------------- mouse and wheel

struct ClickCase {
    const char* name;
    int caretBefore;
    // Pixels from the line's left edge; x over CharWidth gives the column, so 24 / 8 = 3 is offset
    // 1, the second character.
    int x;
    int line;
    bool shift;
    int expectCaret;
    int expectSelStart;
    int expectSelEnd;
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClickTest : public testing::TestWithParam<ClickCase> {};

// "abc\nde\nfghij" with 8-pixel characters: columns start at x = 16.
TEST_P(ClickTest, CaretAndSelection)
{
    const ClickCase& c = GetParam();
    TestEditor editor(Three, c.caretBefore);
    editor.ClickText(c.x, c.line, c.shift);
    EXPECT_EQ(editor.Caret, c.expectCaret);
    EXPECT_EQ(editor.SelStart, c.expectSelStart);
    EXPECT_EQ(editor.SelEnd, c.expectSelEnd);
    // A click on any line in the table starts dragging, shifted or not; only a line beyond the
    // table leaves it off.
    EXPECT_EQ(editor.Dragging, c.line < editor.GetLineCount());
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickTest, testing::Values(
    ClickCase{"OnSecondCharacter", 1, 24, 0, false, 2, -1, -1},
    ClickCase{"LeftOfFirstCharacter", 1, 0, 1, false, 5, -1, -1},
    ClickCase{"RightOfLineEnd", 1, 400, 1, false, 7, -1, -1},
    ClickCase{"OnLastLine", 1, 32, 2, false, 10, -1, -1},
    ClickCase{"ShiftSelectsFromCaret", 2, 40, 2, true, 2, 2, 11},
    ClickCase{"ShiftSelectsBackwards", 11, 16, 0, true, 11, 1, 11},
    ClickCase{"ShiftBeforeAnyCaret", -1, 40, 2, true, -1, 11, 11},
    ClickCase{"LineBeyondTable", 2, 24, 7, false, 2, -1, -1}
), [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// The click sets the column that Up and Down aim for, so passing through shorter lines clamps the
// caret to their ends without losing the column, and coming back down regains position 12.
TEST(EditModel, ClickKeepsColumnForVerticalMoves)
{
    TestEditor editor(Three, 1);
    editor.ClickText(48, 2, false);  // column 6: before "j"
    EXPECT_EQ(editor.Caret, 12);
    editor.HandleKey(Up, 0, false, false, false);
    EXPECT_EQ(editor.Caret, 7);  // end of "de"
    editor.HandleKey(Up, 0, false, false, false);
    EXPECT_EQ(editor.Caret, 4);  // end of "abc"
    editor.HandleKey(Down, 0, false, false, false);
    editor.HandleKey(Down, 0, false, false, false);
    EXPECT_EQ(editor.Caret, 12);
}

// SelectToMouse spans the caret and the point under the mouse in either order, never moves the
// caret, and ignores a line outside the table.
TEST(EditModel, DragSelectsFromCaretWithoutMovingIt)
{
    TestEditor editor(Three, 1);
    editor.ClickText(24, 0, false);
    editor.SelectToMouse(32, 2);
    EXPECT_EQ(editor.Caret, 2);
    EXPECT_EQ(editor.SelStart, 2);
    EXPECT_EQ(editor.SelEnd, 10);
    editor.SelectToMouse(0, 0);  // left of the first character: the line start
    EXPECT_EQ(editor.SelStart, 1);
    EXPECT_EQ(editor.SelEnd, 2);
    editor.SelectToMouse(24, 9);  // no such line
    EXPECT_EQ(editor.SelStart, 1);
    EXPECT_EQ(editor.SelEnd, 2);
}

// The wheel moves the caret one line per whole notch of delta, positive toward later lines; with
// Shift the move selects from the old caret, and without it any selection is dropped.
TEST(EditModel, WheelMovesTheCaretByNotches)
{
    TestEditor editor("a\nb\nc\nd", 1);
    editor.TurnWheel(120, 120, false);  // away from the user: down
    EXPECT_EQ(editor.CaretLine, 1);
    editor.TurnWheel(240, 120, true);
    EXPECT_EQ(editor.CaretLine, 3);
    EXPECT_EQ(editor.SelStart, 3);
    EXPECT_EQ(editor.SelEnd, 7);
    editor.TurnWheel(-120, 120, false);
    EXPECT_EQ(editor.CaretLine, 2);
    EXPECT_FALSE(editor.HasSelection());
    editor.TurnWheel(60, 120, false);  // less than a notch
    editor.TurnWheel(120, 0, false);   // no delta
    EXPECT_EQ(editor.CaretLine, 2);
}

// ---------------------------------------------------------------- host replaces the text

TEST(EditModel, HostShortensTextUnderCaretAndSelection)
{
    // The selection covers the whole text, so after the host writes a shorter text it would reach
    // past the end.
    TestEditor editor("abcdef\nghijkl", 1);
    editor.HandleKey(End, 0, true, true, false);  // select everything, caret at the end
    ASSERT_EQ(editor.Caret, 14);
    editor.Text = U("xy");
    // TextChanged drops the selection and clamps the caret to the new end, 3 for "xy", so the
    // typing and Backspace that follow act there.
    editor.TextChanged();
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.Caret, 3);
    EXPECT_EQ(editor.CaretLine, 0);
    editor.HandleKey('z', 0, false, false, false);
    EXPECT_EQ(editor.Text, U("xyz"));
    EXPECT_EQ(editor.Caret, 4);
    editor.HandleKey(8, 0, false, false, false);
    EXPECT_EQ(editor.Text, U("xy"));
}

// Text assigned without TextChanged: the next key still sees the new text, so after Up the table
// has one line and the caret sits at 2, the end of "q"; Delete on an empty text then leaves the
// caret at 1.
TEST(EditModel, HostWritesTextWithoutTextChanged)
{
    TestEditor editor("a\nb\nc\nd\ne", 9);
    ASSERT_EQ(editor.CaretLine, 4);
    editor.Text = U("q");
    editor.HandleKey(Up, 0, false, false, false);
    EXPECT_EQ(editor.GetLineCount(), 1);
    EXPECT_EQ(editor.Caret, 2);
    editor.Text = U("");
    editor.HandleKey(127, 0, false, false, false);
    EXPECT_EQ(editor.Caret, 1);
    EXPECT_EQ(editor.Text, U(""));
}

// The new text has the old one's length, yet the next key still sees its lines: Down from 1
// reaches 3, then 5 on the empty last line, and Up then End reach 4, the end of "b".
TEST(EditModel, HostWritesTextOfTheSameLengthWithoutTextChanged)
{
    TestEditor editor("abcd", 1);
    editor.Text = U("a\nb\n");
    editor.HandleKey(Down, 0, false, false, false);
    EXPECT_EQ(editor.GetLineCount(), 3);
    EXPECT_EQ(editor.GetLine(1), U("b"));
    EXPECT_EQ(editor.CaretLine, 1);
    EXPECT_EQ(editor.Caret, 3);
    editor.HandleKey(Down, 0, false, false, false);
    EXPECT_EQ(editor.CaretLine, 2);
    EXPECT_EQ(editor.Caret, 5);
    editor.HandleKey(Up, 0, false, false, false);
    editor.HandleKey(End, 0, false, false, false);
    EXPECT_EQ(editor.Caret, 4);
}

// ---------------------------------------------------------------- mark-up colours

// Marks up by a fixed answer for pass 1 and counts the calls.
class FixedMarkUp : public MarkUp {
public:
    explicit FixedMarkUp(const char* answer) : answer_(U(answer)) {}
    wxString GetLineMessage(int line) override { return line == 1 ? U("bad line") : wxString(); }
    // Records each pass; pass 0 yields nothing and pass 1 yields the fixed mark-up.
    wxString MarkUpText(int pass, const wxString& text) override
    {
        passes.push_back(pass);
        // The first call compares the text with itself; every later call must see the text the
        // first one saw.
        EXPECT_EQ(text, seen.empty() ? text : seen);
        seen = text;
        return pass == 0 ? wxString() : answer_;
    }
    std::vector<int> passes;
    wxString seen;

private:
    wxString answer_;
};

// Colour of each character of a line, as the drawing takes it.
std::vector<int> LineColours(EditModel& model, int line)
{
    std::vector<int> colours;
    // Where the next run must begin, so a gap or an overlap between runs fails the tiling check.
    int next = 0;
    for (const ColourRun& run : model.LineColourRuns(line)) {
        EXPECT_EQ(run.start, next) << "runs must tile the line";
        next = run.start + run.length;
        colours.insert(colours.end(), run.length, run.colour);
    }
    // The runs together cover exactly the line's characters, without its line feed.
    EXPECT_EQ(next, static_cast<int>(model.GetLine(line).length()));
    return colours;
}

#define AC "\xC2\xAC"  // the colour code character in UTF-8

struct MarkUpCase {
    const char* name;
    const char* text;
    // What pass 1 returns: the text with colour codes, each the code character and a digit that
    // colours what follows, across line ends too.
    const char* markedUp;
    // Set directly on SelStart and SelEnd, -1 for none; the selected characters show colour 1 in
    // place of their mark-up colour.
    int selStart;
    int selEnd;
    std::vector<std::vector<int>> colours;  // per line
};

void PrintTo(const MarkUpCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkUpColoursTest : public testing::TestWithParam<MarkUpCase> {};

TEST_P(MarkUpColoursTest, ColourOfEveryCharacter)
{
    const MarkUpCase& c = GetParam();
    FixedMarkUp provider(c.markedUp);
    EditModel model;
    model.MarkUpProvider = &provider;
    model.Text = U(c.text);
    model.TextChanged();
    // TextChanged runs pass 0 and then pass 1, once each.
    EXPECT_EQ(provider.passes, (std::vector<int>{0, 1}));
    model.SelStart = c.selStart;
    model.SelEnd = c.selEnd;
    ASSERT_EQ(model.GetLineCount(), static_cast<int>(c.colours.size()));
    for (int line = 0; line < model.GetLineCount(); ++line)
        EXPECT_EQ(LineColours(model, line), c.colours[line]) << "line " << line;
}

// Worked: for "1234" marked "1" AC "323" AC "04", "1" keeps colour 0, code 3 colours "23" and code
// 0 colours "4", giving 0,3,3,0; in SelectionAcrossLines positions 2..5 cover "b", the line feed
// and "c", so those show 1, while "d" keeps colour 3 carried over the line feed.
INSTANTIATE_TEST_SUITE_P(Spans, MarkUpColoursTest, testing::Values(
    MarkUpCase{"CodesColourFollowingCharacters", "1234", "1" AC "323" AC "04", -1, -1, {{0, 3, 3, 0}}},
    MarkUpCase{"CodeFirst", "12", AC "412", -1, -1, {{4, 4}}},
    MarkUpCase{"AdjacentCodesLastWins", "12", "1" AC "3" AC "22", -1, -1, {{0, 2}}},
    MarkUpCase{"NoDigitIsText", AC "9x", AC "9" AC "2x", -1, -1, {{0, 0, 2}}},
    MarkUpCase{"TrailingCodeCharIsText", "1" AC, "1" AC, -1, -1, {{0, 0}}},
    MarkUpCase{"ColoursCrossLines", "ab\ncd\nef", "a" AC "3b\ncd\ne" AC "0f", -1, -1, {{0, 3}, {3, 3}, {3, 0}}},
    MarkUpCase{"SelectionOverMarkUp", "1234", "1" AC "323" AC "04", 2, 4, {{0, 1, 1, 0}}},
    MarkUpCase{"SelectionEndsJustBeforeChange", "123456", "123" AC "3456", 1, 4, {{1, 1, 1, 3, 3, 3}}},
    MarkUpCase{"SelectionEndsOneBeforeChange", "123456", "123" AC "3456", 1, 3, {{1, 1, 0, 3, 3, 3}}},
    MarkUpCase{"SelectionInsideColouredRun", "123456", "1" AC "323456", 3, 5, {{0, 3, 1, 1, 3, 3}}},
    MarkUpCase{"SelectionAcrossLines", "ab\ncd", "a" AC "3b\ncd", 2, 5, {{0, 1}, {1, 3}}},
    MarkUpCase{"SelectionOfWholeText", "ab\ncd", "ab\ncd", 1, 6, {{1, 1}, {1, 1}}}
), [](const testing::TestParamInfo<MarkUpCase>& info) { return std::string(info.param.name); });

// With no provider every character gets colour 0 and every line an empty message.
TEST(EditModel, WithoutProviderTextIsUncolouredAndHasNoMessages)
{
    EditModel model;
    model.Text = U("ab\ncd");
    model.TextChanged();
    EXPECT_EQ(LineColours(model, 1), (std::vector<int>{0, 0}));
    EXPECT_EQ(model.GetLineMessage(1), wxString());
}

TEST(EditModel, EditsRefreshTheMarkUp)
{
    FixedMarkUp provider(AC "312");
    TestEditor editor("", 1);
    editor.MarkUpProvider = &provider;
    editor.HandleKey('1', 0, false, false, false);
    EXPECT_EQ(provider.seen, U("1"));
    EXPECT_EQ(editor.GetLineMessage(1), U("bad line"));
}

// A provider with one message per piece of the text between line feeds and
// one more entry after them, about the text's end.
class EndMessageMarkUp : public MarkUp {
public:
    explicit EndMessageMarkUp(std::vector<const char*> messages) : messages_(std::move(messages)) {}
    // Lines outside the vector's range come back with an empty message.
    wxString GetLineMessage(int line) override
    {
        return line >= 0 && line < static_cast<int>(messages_.size()) ? U(messages_[line]) : wxString();
    }

private:
    std::vector<const char*> messages_;
};

struct EndMessageCase {
    const char* name;
    const char* text;
    std::vector<const char*> provided;  // per piece, then the end's
    std::vector<const char*> shown;     // per line of the editor
};

void PrintTo(const EndMessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndMessageTest : public testing::TestWithParam<EndMessageCase> {};

// The model moves the provider's end entry onto the last line that holds text, unless that line
// has a message of its own; other lines keep theirs.
TEST_P(EndMessageTest, ShowsOnTheLastLineThatHoldsText)
{
    const EndMessageCase& c = GetParam();
    EndMessageMarkUp provider(c.provided);
    EditModel model;
    model.MarkUpProvider = &provider;
    model.Text = U(c.text);
    model.TextChanged();
    ASSERT_EQ(model.GetLineCount(), static_cast<int>(c.shown.size()));
    for (int line = 0; line < model.GetLineCount(); ++line)
        EXPECT_EQ(model.GetLineMessage(line), U(c.shown[line])) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(Texts, EndMessageTest, testing::Values(
    EndMessageCase{"FinalLineFeed", "a\nb\nc\n", {"", "", "", "", "end"}, {"", "", "end", ""}},
    EndMessageCase{"NoFinalLineFeed", "a\nb\nc", {"", "", "", "end"}, {"", "", "end"}},
    EndMessageCase{"EmptyLinesAtTheEnd", "a\nb\n\n\n", {"", "", "", "", "", "end"}, {"", "end", "", "", ""}},
    EndMessageCase{"LastLineHasItsOwn", "a\nb\n", {"", "own", "", "end"}, {"", "own", ""}},
    EndMessageCase{"OthersKeepTheirs", "a\nb\nc\n", {"first", "", "", "", "end"}, {"first", "", "end", ""}},
    EndMessageCase{"NoEndMessage", "a\nb\n", {"", "", "", ""}, {"", "", ""}},
    EndMessageCase{"NoTextAtAll", "\n\n", {"", "", "", "end"}, {"", "", "end"}}
), [](const testing::TestParamInfo<EndMessageCase>& info) { return std::string(info.param.name); });

}  // namespace
