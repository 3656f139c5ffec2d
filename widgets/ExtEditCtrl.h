// The line-based coefficient editor: one list item per text line in a
// fixed-pitch font, with mark-up colours, caret, selection, clipboard, a
// right-click menu and a per-line message tool tip.
#pragma once
#include "widgets/EditModel.h"
#include "widgets/ExtVListBox.h"

#include <wx/font.h>
#include <wx/validate.h>

class ExtEditCtrl : public ExtVListBox, public EditModel {
public:
    // The button command id that tells the parent the text has changed.
    static constexpr int ChangedCommandId = 2100;

    ExtEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxS("SplitList"));

    void OnSelected(wxCommandEvent& event) override;
    void DrawItem(wxDC& dc, const wxRect& rect, int line) override;
    int GetItemHeight(int line) override;
    void DrawBackground(wxDC& dc, const wxRect& rect, int line) override;

    virtual bool IsEmpty() { return Empty; }
    virtual void DrawLineBackground(wxDC& dc, const wxRect& rect, int line);
    virtual void DrawLineText(wxDC& dc, const wxRect& rect, int line);

    // Shows the message of a line in a tool tip at a screen position.
    void ShowLineMessage(int line, int x, int y);

    // Event handlers (public so that tests can drive them directly).
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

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
    void DrawMessageMark(wxDC& dc, const wxRect& rect, int line);
    // Content coordinates of a mouse event.
    wxPoint ContentPoint(const wxMouseEvent& event) const;

    wxFont editorFont_;
    wxFont boldFont_;

    wxDECLARE_EVENT_TABLE();
};
