// The coefficient editor's text, line table, caret, selection, editing and key
// handling, free of windows; ExtEditCtrl adds the window through the hooks.
#pragma once
#include "widgets/ColouredLine.h"

#include <wx/string.h>
#include <vector>

class MarkUp;

// One run of equally coloured characters of a line, as it is drawn.
struct ColourRun {
    int start;   // relative to the line
    int length;
    int colour;  // palette index 0..4
};

class EditModel {
public:
    EditModel();
    virtual ~EditModel() = default;
    EditModel(const EditModel&) = delete;
    EditModel& operator=(const EditModel&) = delete;

    // Text positions count from 1: position p lies before the character with
    // index p - 1. LineStarts holds -1, the index of every line feed, and the
    // text length; line i starts at position LineStarts[i] + 2.
    ColouredLine MarkUpSpans;
    ColouredLine DrawSpans;
    wxString Text;  // the host writes it, then calls TextChanged
    wxString LastNotifiedText;
    std::vector<int> LineStarts;
    bool Empty = true;
    bool Dirty = false;
    bool Greyed = false;
    int CaretLine = -1;
    int PreferredColumn = 0;
    int CaretPixelX = 0;
    int SelStart = -1;
    int SelEnd = -1;
    int Caret = -1;
    int CharWidth = 8;
    int LineHeight = 15;
    bool Dragging = false;
    MarkUp* MarkUpProvider = nullptr;  // not owned; must outlive the editor

    // Host interface.
    void TextChanged();
    wxString GetLine(int line) const;
    int GetLineCount() const;
    // The provider's message of a line. The provider's entry after the last
    // line (about the text's end) shows on the last line with any character
    // (else the last line), when that line has no message of its own.
    wxString GetLineMessage(int line) const;
    // What line `line` shows: its runs of colours (selection included).
    std::vector<ColourRun> LineColourRuns(int line);

    // Line table, mark-up and notification.
    void SplitLines();
    // The text with the provider's colour codes (pass 0, then pass 1).
    wxString ApplyMarkUp(const wxString& text) const;
    void RefreshMarkUp();
    void UpdateSelectionSpans();
    void NotifyIfChanged();

    // Caret.
    void SetCaretPos(int p);
    int PosFromPixel();
    void PlaceCaret(bool extend);
    void MoveCaretTo(int p, bool extend);
    void MoveCaretLines(int n, bool extend);
    void MovePageLines(int n, bool extend);
    int PageLines() const;
    int LineEdgePos(int direction);

    // Selection.
    bool HasSelection() const { return SelStart != SelEnd; }
    void ClearSelection() { SelStart = SelEnd = -1; }
    void ExtendSelection(int p);
    bool SetSelection(int start, int end);
    void SelectToMouse(int x, int line);
    void SelectAll();

    // Editing and the clipboard.
    void InsertText(const wxString& s);
    void InsertChar(int code);
    void DeleteSelectionOrChar();
    void InsertTab();
    void Copy();
    void Cut();
    void Paste();

    // A key: code as the GUI library gives it (Unicode character for keys
    // beyond Latin-1). Returns whether the key changed anything; a key that
    // did not is for the list box to handle.
    bool HandleKey(int code, wxChar unicode, bool control, bool shift, bool alt);
    // A left click at content x in the text area of a line.
    void ClickText(int x, int line, bool shift);
    // A turn of the mouse wheel.
    void TurnWheel(int rotation, int delta, bool shift);

    // Line helpers: position of the start and end of a valid line, the line
    // number limited to the table, and a position limited to the text.
    int LineStartPos(int line) const { return LineStarts[line] + 2; }
    int LineEndPos(int line) const { return LineStarts[line + 1] + 1; }
    int ClampLine(int line) const;
    int ClampPos(int p) const;
    int TextLength() const { return static_cast<int>(Text.length()); }
    // Brings the line table up to the text (when a host wrote it without
    // TextChanged) and every position, selection end and caret line into it.
    void KeepInRange();

protected:
    // What the window adds. The defaults do nothing, for use without a window.
    virtual void LinesChanged(int count) { (void)count; }
    virtual void ShowLine(int line) { (void)line; }
    virtual void MakeLineCurrent(int line) { (void)line; }
    virtual int ClientHeight() const { return 0; }
    virtual void TakeFocus() {}
    virtual void RepaintAll(bool erase) { (void)erase; }
    virtual void SendChangeNotification() {}
    virtual bool ReadClipboard(wxString& text) { (void)text; return false; }
    virtual void WriteClipboard(const wxString& text) { (void)text; }

private:
    enum class Move { LineEnd, LineStart, Left, Right, Up, Down, PageUp, PageDown };
    void DoMove(Move move, bool control, bool extend);
    bool HandleMoveKey(int code, bool control, bool extend);
    void InsertTyped(int code, wxChar unicode);
    void Backspace();
    int LineOfPos(int p) const;
    int EndColumn(int line) const;

    wxString splitText_;  // the text LineStarts was made from
    int endMessageLine_ = 0;  // where the text's end shows its message
    int cachedSelStart_ = -1;
    int cachedSelEnd_ = -1;
};
