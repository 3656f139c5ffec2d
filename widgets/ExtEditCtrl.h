// The line-based coefficient editor: one list item per text line in a
// fixed-pitch font, with mark-up colours, caret, selection, clipboard, a
// right-click menu and a per-line message tool tip.
#pragma once
#include "widgets/EditModel.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/ExtVListBox.h"

#include <wx/font.h>
#include <wx/validate.h>
#include <wx/weakref.h>

class ExtEditCtrl : public ExtVListBox {
    // The model with the window's side of its hooks. Declared first: the
    // public fields below are bound to it.
    class WindowModel : public EditModel {
    public:
        explicit WindowModel(ExtEditCtrl& window) : window_(window) {}

    protected:
        void LinesChanged(int count) override;
        void ShowLine(int line) override;
        void MakeLineCurrent(int line) override;
        int ClientHeight() const override;
        void TakeFocus() override;
        void RepaintAll(bool erase) override;
        void SendChangeNotification() override;
        bool ReadClipboard(wxString& text) override;
        void WriteClipboard(const wxString& text) override;

    private:
        ExtEditCtrl& window_;
    };

    WindowModel model_;

public:
    // The button command id that tells the parent the text has changed.
    static constexpr int ChangedCommandId = 2100;

    ExtEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxS("SplitList"));

    // The text model behind the window (caret, selection, editing).
    EditModel& Model() { return model_; }
    const EditModel& Model() const { return model_; }

    // What hosts use of the model, on the control itself: they write Text,
    // then call TextChanged.
    wxString& Text;
    bool& Greyed;
    MarkUp*& MarkUpProvider;  // not owned; must outlive the editor
    // Also closes a line message that is open.
    void TextChanged();
    wxString GetLine(int line) const { return model_.GetLine(line); }
    int GetLineCount() const { return model_.GetLineCount(); }

    void OnSelected(wxCommandEvent& event) override;
    void DrawItem(wxDC& dc, const wxRect& rect, int line) override;
    int GetItemHeight(int line) override;
    void DrawBackground(wxDC& dc, const wxRect& rect, int line) override;

    virtual bool IsEmpty() { return model_.Empty; }
    virtual void DrawLineBackground(wxDC& dc, const wxRect& rect, int line);
    virtual void DrawLineText(wxDC& dc, const wxRect& rect, int line);

    // Shows the message of a line in a tool tip at a screen position and
    // returns once it has closed; the editor may be gone by then. Not for a
    // handler of the editor's own events: a click on a mark queues it.
    void ShowLineMessage(int line, int x, int y);

private:
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    void DrawMessageMark(wxDC& dc, const wxRect& rect, int line);
    // Content coordinates of a mouse event.
    wxPoint ContentPoint(const wxMouseEvent& event) const;

    wxFont editorFont_;
    wxFont boldFont_;
    void ShowQueuedMessage();

    // The line message while it is open.
    wxWeakRef<ExtEditToolTip> message_;
    // The line and screen point of a click on a mark whose message is still
    // to open; line -1 for none.
    struct QueuedMessage {
        int line = -1;
        wxPoint at;
    };
    QueuedMessage queuedMessage_;

    wxDECLARE_EVENT_TABLE();
};
