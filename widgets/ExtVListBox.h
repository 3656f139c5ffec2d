// A scrolled window showing a vertical list of items whose heights and drawing
// come from a derived class, with a current item and pixel-exact scrolling.
#pragma once
#include <wx/scrolwin.h>

#include <vector>

class ExtVListBox : public wxScrolledWindow {
public:
    ExtVListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                int itemCount, long style, const wxString& name);

    virtual int HitTest(int x, int y);
    virtual void OnSelected(wxCommandEvent& event);
    // The derived class draws and measures the items. These versions are
    // what the constructor sees (virtual calls reach no derived class there):
    // items of height 0 drawn as nothing, until the derived class runs
    // UpdateItemPositions.
    virtual void DrawItem(wxDC& dc, const wxRect& rect, int item);
    virtual int GetItemHeight(int item);
    virtual void DrawBackground(wxDC& dc, const wxRect& rect, int item);

    void SetItemCount(int count);
    int GetItemCount() const { return itemCount_; }
    void UpdateItemPositions();
    void SetCurrent(int item);
    void ScrollToItem(int item);
    void RefreshItem(int item);
    wxRect GetItemRect(int item);
    void OnDraw(wxDC& dc) override;
    void MoveCurrent(int step);

    // Entry i is the top of item i in content pixels; the last is the total height.
    std::vector<int> ItemTops;
    int Current = -1;

protected:
    void SetupScrollbars();
    void OnScroll(wxScrollWinEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

private:
    int itemCount_ = 0;
    int totalHeight_ = 0;

    wxDECLARE_EVENT_TABLE();
};
