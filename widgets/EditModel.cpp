/*
 * Holds the editor's text with its caret, selection and colours, and turns keys, clicks, wheel
 * turns and clipboard actions into edits of that text. Positions count from 1 (caret and selection
 * ends run from 1 to length + 1), while LineStarts holds 0-based indices: -1, then each line feed,
 * then the text length, so line k spans indices LineStarts[k] + 1 to LineStarts[k+1] - 1. Every
 * edit splits the lines again before the caret is placed, because placing reads LineStarts; the
 * mark-up colours are then rebuilt into MarkUpSpans, and the selection is laid over a copy of them
 * in DrawSpans. Handlers set Dirty, and HandleKey repaints and notifies only when it is set.
 */
#include "widgets/EditModel.h"

#include "widgets/MarkUp.h"

#include <algorithm>

namespace {

constexpr int SelectionColour = 1;
// Columns count from the line start at LineStarts[line] + 2; column 2 is the
// first character (the left margin takes two character widths).
constexpr int FirstColumn = 2;

}  // namespace

// For "HALT" the table is {-1, 4}: one line of four characters.
EditModel::EditModel() : Text(wxS("HALT"))
{
    // A line table for the initial text, so that nothing indexes an empty table
    // before the host's first TextChanged.
    LineStarts = {-1, TextLength()};
    splitText_ = Text;
}

// ---------------------------------------------------------------- host interface

void EditModel::TextChanged()
{
    SplitLines();
    Empty = LineStarts.size() < 2;
    RefreshMarkUp();
    ClearSelection();
    // The host knows the text it wrote: only later edits are notified.
    LastNotifiedText = Text;
    KeepInRange();
}

void EditModel::KeepInRange()
{
    // A text of the same length can still have its line feeds elsewhere.
    if (LineStarts.size() < 2 || Text != splitText_)
        SplitLines();
    // end is the position after the last character, the largest a caret or a selection end may
    // take.
    const int end = TextLength() + 1;
    if (Caret >= 1) {
        // A caret left beyond a shorter text goes to its end, and its line and
        // column follow the position.
        Caret = std::min(Caret, end);
        CaretLine = LineOfPos(Caret);
        // The column is the caret minus the line's table entry, so the first character stands in
        // column 2.
        CaretPixelX = (Caret - LineStarts[CaretLine]) * CharWidth;
    } else {
        Caret = -1;
        if (CaretLine >= 0)
            CaretLine = ClampLine(CaretLine);
    }
    // An empty selection is left as it stands.
    if (SelStart != SelEnd) {
        SelStart = std::clamp(SelStart, 1, end);
        SelEnd = std::clamp(SelEnd, 1, end);
        if (SelEnd < SelStart)
            std::swap(SelStart, SelEnd);
    }
}

wxString EditModel::GetLine(int line) const
{
    if (line < 0 || line >= GetLineCount())
        return wxString();
    const int first = LineStarts[line] + 1;
    const int length = LineStarts[line + 1] - first;
    if (first >= TextLength() || length <= 0)
        return wxString();
    return Text.Mid(first, length);
}

int EditModel::GetLineCount() const
{
    return std::max(0, static_cast<int>(LineStarts.size()) - 1);
}

wxString EditModel::GetLineMessage(int line) const
{
    if (!MarkUpProvider)
        return wxString();
    // When the last line that holds characters has no message of its own, it shows the provider's
    // message for line GetLineCount(), one past the last.
    const wxString own = MarkUpProvider->GetLineMessage(line);
    // Empty lines at the end, such as the one after a final line feed, hold
    // nothing a reader takes for the end of the text.
    if (own.empty() && line == endMessageLine_)
        return MarkUpProvider->GetLineMessage(GetLineCount());
    return own;
}

std::vector<ColourRun> EditModel::LineColourRuns(int line)
{
    std::vector<ColourRun> runs;
    if (line < 0 || line >= GetLineCount())
        return runs;
    // DrawSpans is rebuilt only when the selection has moved since the last build.
    UpdateSelectionSpans();
    // The walk takes the text index of the line's first character; spans are clipped to the line's
    // length and empty ones are dropped.
    DrawSpans.BeginLine(GetLine(line), LineStarts[line] + 1);
    const int length = static_cast<int>(DrawSpans.LineText.length());
    while (DrawSpans.NextSpan()) {
        const int start = std::min(DrawSpans.SpanStart, length);
        const int end = std::min(DrawSpans.SpanEnd, length);
        if (end > start)
            runs.push_back({start, end - start, DrawSpans.SpanColour()});
    }
    DrawSpans.LineText.clear();
    return runs;
}

// ---------------------------------------------------------------- lines, mark-up

void EditModel::SplitLines()
{
    LineStarts.clear();
    LineStarts.push_back(-1);
    int index = 0;
    for (auto it = Text.begin(); it != Text.end(); ++it, ++index)
        if (*it == wxS('\n'))
            LineStarts.push_back(index);
    // The final entry is the text length, so the last line ends there whether or not a line feed
    // comes before it.
    LineStarts.push_back(index);
    splitText_ = Text;
    endMessageLine_ = GetLineCount() - 1;
    for (int line = endMessageLine_; line >= 0; --line)
        if (LineStarts[line + 1] - LineStarts[line] > 1) {
            endMessageLine_ = line;
            break;
        }
    LinesChanged(GetLineCount());
}

wxString EditModel::ApplyMarkUp(const wxString& text) const
{
    if (!MarkUpProvider)
        return text;
    // Both passes see the unchanged text; the second answer counts.
    MarkUpProvider->MarkUpText(0, text);
    // Only the answer of pass 1 is kept.
    return MarkUpProvider->MarkUpText(1, text);
}

void EditModel::RefreshMarkUp()
{
    const wxString m = ApplyMarkUp(Text);
    DrawSpans.Clear();
    // The first entry, (-1, 0), gives colour 0 from index 0 until the first code.
    DrawSpans.Add(-1, 0);
    // removed is one more than the code characters dropped so far, so i - removed is the
    // plain-text index just before the code's colour starts.
    int removed = 1;
    const int length = static_cast<int>(m.length());
    // A code's colour starts at the character that follows it once every code
    // is taken out; a code character not followed by a digit 0..4 is text.
    int i = 0;
    // i + 1 < length keeps the character after a code inside m.
    for (auto it = m.begin(); i + 1 < length; ++it, ++i) {
        if (*it != MarkUpCodeChar)
            continue;
        auto next = it + 1;
        const wxChar digit = *next;
        if (digit >= wxS('0') && digit <= wxS('4')) {
            // Example: codes at indices 0 and 5 of m give the boundaries 0 - 1 = -1 and 5 - 3 = 2,
            // so the second colour starts at plain index 3, after the three characters between the
            // codes.
            DrawSpans.Add(i - removed, static_cast<int>(digit - wxS('0')));
            removed += 2;
        }
    }
    // A sentinel far beyond the text closes the last span, as ColouredLine's walk needs.
    DrawSpans.Add(length + 10000, 0);
    // MarkUpSpans keeps the colours without the selection; resetting the cache makes the next
    // UpdateSelectionSpans copy them again.
    MarkUpSpans = DrawSpans;
    cachedSelStart_ = cachedSelEnd_ = -1;
}

void EditModel::UpdateSelectionSpans()
{
    if (SelStart == cachedSelStart_ && SelEnd == cachedSelEnd_)
        return;
    DrawSpans = MarkUpSpans;
    cachedSelStart_ = SelStart;
    cachedSelEnd_ = SelEnd;
    // The selected characters are positions SelStart to SelEnd - 1, that is text indices SelStart
    // - 1 to SelEnd - 2; SelStart 2 and SelEnd 4 colour indices 1 and 2.
    if (SelStart >= 1 && SelStart < SelEnd)
        DrawSpans.OverlaySelection(SelStart - 1, SelEnd - 2);
}

void EditModel::NotifyIfChanged()
{
    // Only a text that differs from the last one sent, or from the one the host wrote, is
    // notified.
    if (Text == LastNotifiedText)
        return;
    LastNotifiedText = Text;
    SendChangeNotification();
}

// ---------------------------------------------------------------- caret

int EditModel::ClampLine(int line) const
{
    return std::clamp(line, 0, std::max(0, GetLineCount() - 1));
}

int EditModel::ClampPos(int p) const
{
    // Position 1 is before the first character, and length + 1 is after the last.
    return std::clamp(p, 1, TextLength() + 1);
}

int EditModel::LineOfPos(int p) const
{
    // The last line whose table entry lies at or before p - 2.
    auto it = std::upper_bound(LineStarts.begin(), LineStarts.end(), p - 2);
    return ClampLine(static_cast<int>(it - LineStarts.begin()) - 1);
}

int EditModel::EndColumn(int line) const
{
    return LineStarts[line + 1] - LineStarts[line] + 1;
}

void EditModel::SetCaretPos(int p)
{
    Caret = ClampPos(p);
    CaretLine = LineOfPos(Caret);
    // Vertical moves return to PreferredColumn, so the caret gets its column back after crossing
    // shorter lines.
    PreferredColumn = Caret - LineStarts[CaretLine];
    CaretPixelX = PreferredColumn * CharWidth;
    Dirty = true;
    ShowLine(CaretLine);
}

int EditModel::PosFromPixel()
{
    CaretLine = ClampLine(CaretLine);
    // Left of the first character is the line's start, right of its end the end.
    const int column = std::clamp(CaretPixelX / CharWidth, FirstColumn, EndColumn(CaretLine));
    CaretPixelX = column * CharWidth;
    return LineStarts[CaretLine] + column;
}

void EditModel::PlaceCaret(bool extend)
{
    // The position is found before the caret moves, so that ExtendSelection still sees the old
    // caret as the anchor.
    const int p = PosFromPixel();
    TakeFocus();
    if (extend)
        ExtendSelection(p);
    else
        ClearSelection();
    Caret = p;
    MakeLineCurrent(CaretLine);
    ShowLine(CaretLine);
    UpdateSelectionSpans();
    RepaintAll(true);
}

void EditModel::MoveCaretTo(int p, bool extend)
{
    // Positions outside 1 to length + 1 are ignored, so Left at the first position does nothing.
    if (p < 1 || p > TextLength() + 1)
        return;
    if (extend)
        ExtendSelection(p);
    else
        ClearSelection();
    SetCaretPos(p);
}

void EditModel::MoveCaretLines(int n, bool extend)
{
    const int target = CaretLine + n;
    // A move that would leave the lines does nothing; MovePageLines clamps its target first, so
    // paging stops at the first or last line.
    if (target < 0 || target >= GetLineCount())
        return;
    CaretLine = target;
    // The column comes back from PreferredColumn, and PosFromPixel clamps it to the target line.
    CaretPixelX = PreferredColumn * CharWidth;
    PlaceCaret(extend);
    Dirty = true;
}

void EditModel::MovePageLines(int n, bool extend)
{
    const int target = ClampLine(CaretLine + n);
    MoveCaretLines(target - CaretLine, extend);
}

int EditModel::PageLines() const
{
    // Zero until a line height is known, so paging then moves nothing.
    return LineHeight > 0 ? ClientHeight() / LineHeight : 0;
}

int EditModel::LineEdgePos(int direction)
{
    const int line = ClampLine(CaretLine);
    if (direction < 0) {
        CaretPixelX = 0;
        return LineStartPos(line);
    }
    CaretPixelX = EndColumn(line) * CharWidth;
    return LineEndPos(line);
}

// ---------------------------------------------------------------- selection

void EditModel::ExtendSelection(int p)
{
    // Without a caret the selection starts where it is extended to.
    const int caret = Caret >= 1 ? Caret : p;
    const int oldStart = SelStart;
    const int oldEnd = SelEnd;
    // Without a selection it spans the caret and p; with one, the end at the caret follows p, and
    // the ends are swapped when p crosses the other one.
    if (!HasSelection()) {
        SelStart = std::min(p, caret);
        SelEnd = std::max(p, caret);
    } else {
        if (caret == SelStart)
            SelStart = p;
        else
            SelEnd = p;
        if (SelEnd < SelStart)
            std::swap(SelStart, SelEnd);
    }
    // Dirty only when an end has moved.
    Dirty = SelStart != oldStart || SelEnd != oldEnd;
}

bool EditModel::SetSelection(int start, int end)
{
    const bool changed = start != SelStart || end != SelEnd;
    SelStart = start;
    SelEnd = end;
    Dirty = changed;
    return changed;
}

void EditModel::SelectToMouse(int x, int line)
{
    KeepInRange();
    if (line < 0 || line >= GetLineCount())
        return;
    const int column = std::clamp(x / CharWidth, FirstColumn, EndColumn(line));
    const int p = LineStarts[line] + column;
    const int caret = Caret >= 1 ? Caret : p;
    // The caret is the anchor; a repaint follows only when the selection changed.
    if (SetSelection(std::min(p, caret), std::max(p, caret))) {
        UpdateSelectionSpans();
        RepaintAll(true);
    }
}

void EditModel::SelectAll()
{
    Caret = 1;
    SelStart = 1;
    SelEnd = TextLength() + 1;
    // SetCaretPos also shows the first line.
    SetCaretPos(1);
    Dirty = true;
}

// ---------------------------------------------------------------- editing

void EditModel::InsertText(const wxString& s)
{
    // Typing over a selection replaces it.
    if (HasSelection())
        DeleteSelectionOrChar();
    // No caret yet, or one beyond a shorter text: the nearest valid place.
    const int at = ClampPos(Caret);
    // at - 1 turns the position into a text index.
    Text.insert(at - 1, s);
    // Lines are split before SetCaretPos, whose line lookup reads the new table.
    SplitLines();
    SetCaretPos(at + static_cast<int>(s.length()));
    RefreshMarkUp();
    NotifyIfChanged();
}

void EditModel::InsertChar(int code)
{
    // Return becomes a line feed; any other code keeps only its low byte, a Latin-1 character.
    const wxChar c = code == WXK_RETURN ? wxS('\n') : static_cast<wxChar>(code & 0xFF);
    InsertText(wxString(c));
    // Leaves an empty selection at the new caret.
    SelStart = SelEnd = Caret;
}

void EditModel::DeleteSelectionOrChar()
{
    if (Caret < 1)
        return;
    const int end = TextLength() + 1;
    Caret = std::min(Caret, end);
    // Without a selection the character after the caret goes; at the text's end SelEnd is clamped
    // back to end and nothing is erased.
    if (!HasSelection()) {
        SelStart = Caret;
        SelEnd = Caret + 1;
    }
    SelStart = std::clamp(SelStart, 1, end);
    SelEnd = std::clamp(SelEnd, SelStart, end);
    Text.erase(SelStart - 1, SelEnd - SelStart);
    SelEnd = SelStart;
    Caret = SelStart;
    SplitLines();
    SetCaretPos(Caret);
}

void EditModel::InsertTab()
{
    if (CaretLine < 0 || CaretLine >= GetLineCount() || Caret < 1)
        return;
    const int column = Caret - LineStartPos(CaretLine);
    // k is the column modulo 4, made non-negative; the 4 - k spaces, one to four, bring the column
    // to the next multiple of four, so column 6 gets 2.
    const int k = ((column % 4) + 4) % 4;
    InsertText(wxString(wxS(' '), 4 - k));
}

void EditModel::Copy()
{
    if (!HasSelection())
        return;
    const int end = TextLength() + 1;
    const int start = std::clamp(std::min(SelStart, SelEnd), 1, end);
    const int stop = std::clamp(std::max(SelStart, SelEnd), 1, end);
    wxString selected = Text.Mid(start - 1, stop - start);
    // Line feeds become CR LF on the clipboard; Paste turns them back.
    selected.Replace(wxS("\n"), wxS("\r\n"));
    WriteClipboard(selected);
    Dirty = true;
}

void EditModel::Cut()
{
    if (HasSelection()) {
        Copy();
        DeleteSelectionOrChar();
    }
    // Colours are rebuilt even when nothing was cut.
    RefreshMarkUp();
}

void EditModel::Paste()
{
    wxString text;
    if (!ReadClipboard(text))
        return;
    // CR LF goes first, so that each pair becomes one line feed and not two.
    text.Replace(wxS("\r\n"), wxS("\n"));
    text.Replace(wxS("\r"), wxS("\n"));
    if (!text.empty())
        InsertText(text);
}

// ---------------------------------------------------------------- keys and mouse

void EditModel::DoMove(Move move, bool control, bool extend)
{
    switch (move) {
    case Move::LineEnd:
        if (control)
            MovePageLines(static_cast<int>(LineStarts.size()), extend);
        MoveCaretTo(LineEdgePos(+1), extend);
        break;
    case Move::LineStart:
        if (control)
            MovePageLines(-CaretLine, extend);
        MoveCaretTo(LineEdgePos(-1), extend);
        break;
    case Move::Left: MoveCaretTo(Caret - 1, extend); break;
    case Move::Right: MoveCaretTo(Caret + 1, extend); break;
    case Move::Up: MoveCaretLines(-1, extend); break;
    case Move::Down: MoveCaretLines(1, extend); break;
    case Move::PageUp: MovePageLines(-PageLines(), extend); break;
    case Move::PageDown: MovePageLines(PageLines(), extend); break;
    }
}

bool EditModel::HandleMoveKey(int code, bool control, bool extend)
{
    static const struct {
        int code;
        Move move;
    } moveKeys[] = {
        {WXK_END, Move::LineEnd},   {WXK_HOME, Move::LineStart},
        {WXK_LEFT, Move::Left},     {WXK_RIGHT, Move::Right},
        {WXK_UP, Move::Up},         {WXK_DOWN, Move::Down},
        {WXK_PAGEUP, Move::PageUp}, {WXK_PAGEDOWN, Move::PageDown},
    };
    for (const auto& key : moveKeys) {
        if (key.code == code) {
            DoMove(key.move, control, extend);
            return true;
        }
    }
    return false;
}

void EditModel::InsertTyped(int code, wxChar unicode)
{
    if (code == 0) {
        // A character beyond Latin-1 arrives without a key code.
        if (unicode != 0) {
            InsertText(wxString(unicode));
            SelStart = SelEnd = Caret;
        }
        return;
    }
    InsertChar(code);
}

void EditModel::Backspace()
{
    if (HasSelection()) {
        // The caret may stand at the selection's start (Select All puts it at
        // the text's start): the selection goes all the same.
        if (Caret < 1)
            Caret = SelStart;
    } else if (Caret > 1) {
        // Stepping back one and deleting forward removes the character before the old caret.
        Caret -= 1;
    } else {
        return;
    }
    DeleteSelectionOrChar();
    RefreshMarkUp();
}

namespace {

// Keys at and above 128 that are characters. Latin-1 characters come with
// their own codes; the library's named keys start at 300 and none of them
// is a character, except the numeric keypad digits with Shift.
bool IsCharacterCode(int code)
{
    return code < WXK_START;
}

bool IsKeypadDigit(int code)
{
    return code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9;
}

}  // namespace

bool EditModel::HandleKey(int code, wxChar unicode, bool control, bool shift, bool alt)
{
    // Each handler sets Dirty when something changes; returning false tells the host that the key
    // did nothing.
    Dirty = false;
    KeepInRange();
    if (alt) {
        // no action
    } else if (control && shift) {
        if (code == WXK_END || code == WXK_HOME)
            HandleMoveKey(code, true, true);
    } else if (shift) {
        if (HandleMoveKey(code, false, true)) {
        } else if (code == WXK_DELETE || code == WXK_BACK || code == WXK_TAB ||
                   code == WXK_ESCAPE) {
        } else if (IsKeypadDigit(code)) {
            InsertChar(wxS('0') + (code - WXK_NUMPAD0));
        } else if (IsCharacterCode(code)) {
            InsertTyped(code, unicode);
        }
    } else if (HandleMoveKey(code, control, false)) {
    } else if (code == WXK_DELETE) {
        DeleteSelectionOrChar();
        RefreshMarkUp();
    } else if (code == WXK_BACK) {
        Backspace();
    } else if (code == WXK_TAB) {
        InsertTab();
    } else if (code == WXK_ESCAPE) {
    } else if (control) {
        // A control letter may arrive as a code below 26: code 1 becomes 65, 'A'.
        const int letter = code < 26 ? code + 64 : code;
        if (letter == 'A')
            SelectAll();
        else if (letter == 'C')
            Copy();
        else if (letter == 'V')
            Paste();
        else if (letter == 'X')
            Cut();
    } else if (IsCharacterCode(code)) {
        InsertTyped(code, unicode);
    }
    if (!Dirty)
        return false;
    UpdateSelectionSpans();
    RepaintAll(true);
    NotifyIfChanged();
    return true;
}

void EditModel::ClickText(int x, int line, bool shift)
{
    KeepInRange();
    if (line < 0 || line >= GetLineCount())
        return;
    Dragging = true;
    if (shift) {
        SelectToMouse(x, line);
        return;
    }
    CaretLine = line;
    CaretPixelX = x;
    PlaceCaret(false);
    // Later vertical moves keep the column that was clicked.
    PreferredColumn = Caret - LineStarts[line];
}

void EditModel::TurnWheel(int rotation, int delta, bool shift)
{
    // Events with a zero or negative delta are dropped, which also keeps the division below from
    // dividing by zero.
    if (delta <= 0)
        return;
    KeepInRange();
    // Example: rotation -240 with delta 120 moves up 2 lines; the selection grows only with Shift
    // and an actual move.
    const int lines = rotation / delta;
    MoveCaretLines(lines, shift && lines != 0);
}
