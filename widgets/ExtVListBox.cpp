/*
 * Shows a vertical list of items whose heights and drawing come from virtual methods. ItemTops
 * caches the running sum of GetItemHeight and is rebuilt by UpdateItemPositions. HitTest, OnDraw,
 * GetItemRect and ScrollToItem all index or binary-search ItemTops. A vertical scroll unit is one
 * pixel. MoveCurrent moves Current past items of height 0, scrolls the new item into view and
 * calls OnSelected directly.
 */
#include "widgets/ExtVListBox.h"

#include <wx/dc.h>

#include <algorithm>

namespace {
// One click on a scroll bar arrow moves the view by this many pixels.
constexpr int LineScrollPixels = 20;
}  // namespace

wxBEGIN_EVENT_TABLE(ExtVListBox, wxScrolledWindow)
    EVT_SCROLLWIN(ExtVListBox::OnScroll)
    EVT_CHAR(ExtVListBox::OnChar)
    EVT_KILL_FOCUS(ExtVListBox::OnKillFocus)
    EVT_LISTBOX(wxID_ANY, ExtVListBox::OnSelected)
wxEND_EVENT_TABLE()

ExtVListBox::ExtVListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, int itemCount, long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style | wxVSCROLL | wxWANTS_CHARS, name)
{
    SetBackgroundColour(wxColour(255, 255, 255));
    Current = -1;
    // A negative count is clamped to 0.
    itemCount_ = std::max(0, itemCount);
    // During construction only this class's GetItemHeight, which returns 0, is reached, so every
    // top is 0 until the derived class rebuilds the tops.
    UpdateItemPositions();
}

int ExtVListBox::HitTest(int /*x*/, int y)
{
    // The first item whose span holds y; an item of height 0 holds nothing.
    auto it = std::upper_bound(ItemTops.begin(), ItemTops.end(), y);
    // For example, heights 10, 0 and 15 give tops {0, 10, 10, 25}. For y=12, upper_bound stops at
    // 25 (index 3), so i=2, and the empty item 1 is passed over. For y=25 it reaches the end, i=3
    // is not below the count, and the result is -1.
    const int i = static_cast<int>(it - ItemTops.begin()) - 1;
    if (i < 0 || i >= itemCount_)
        return -1;
    return i;
}

void ExtVListBox::OnSelected(wxCommandEvent& /*event*/) {}

void ExtVListBox::DrawItem(wxDC& /*dc*/, const wxRect& /*rect*/, int /*item*/) {}

int ExtVListBox::GetItemHeight(int /*item*/)
{
    return 0;
}

void ExtVListBox::DrawBackground(wxDC& /*dc*/, const wxRect& /*rect*/, int /*item*/) {}

void ExtVListBox::SetItemCount(int count)
{
    itemCount_ = std::max(0, count);
    UpdateItemPositions();
}

void ExtVListBox::UpdateItemPositions()
{
    ItemTops.clear();
    // There are count+1 entries, so ItemTops[i+1] is valid for every item.
    ItemTops.reserve(itemCount_ + 1);
    int top = 0;
    for (int i = 0; i < itemCount_; ++i) {
        ItemTops.push_back(top);
        top += GetItemHeight(i);
    }
    ItemTops.push_back(top);
    totalHeight_ = top;
    SetupScrollbars();
}

void ExtVListBox::SetupScrollbars()
{
    int w = 0, h = 0, vx = 0, vy = 0;
    GetClientSize(&w, &h);
    GetViewStart(&vx, &vy);
    // No horizontal scrolling; one unit is one pixel vertically.
    SetScrollbars(0, 1, std::max(0, w), totalHeight_, 0, std::max(0, vy), true);
    Refresh();
}

wxRect ExtVListBox::GetItemRect(int item)
{
    if (item < 0 || item >= itemCount_)
        return wxRect();
    // The rectangle is in content coordinates, not client coordinates.
    return wxRect(0, ItemTops[item], GetClientSize().x, ItemTops[item + 1] - ItemTops[item]);
}

void ExtVListBox::OnDraw(wxDC& dc)
{
    int w = 0, h = 0, vx = 0, vy = 0;
    GetClientSize(&w, &h);
    GetViewStart(&vx, &vy);
    // Only the items that overlap the visible part are drawn.
    auto first = std::upper_bound(ItemTops.begin(), ItemTops.end(), vy);
    // Drawing starts at the item whose span holds the view top, and at 0 when the view top lies
    // above every top.
    int i = std::max(0, static_cast<int>(first - ItemTops.begin()) - 1);
    for (; i < itemCount_; ++i) {
        // The item starting exactly at the visible bottom (vy+h) is still drawn.
        if (ItemTops[i] > vy + h)
            break;
        if (ItemTops[i + 1] < vy)
            continue;
        const wxRect rect(0, ItemTops[i], w, ItemTops[i + 1] - ItemTops[i]);
        DrawBackground(dc, rect, i);
        DrawItem(dc, rect, i);
    }
}

void ExtVListBox::RefreshItem(int item)
{
    if (item < 0 || item >= itemCount_)
        return;
    wxRect rect = GetItemRect(item);
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    // Because a unit is one pixel, subtracting the view start turns content coordinates into
    // client coordinates.
    rect.Offset(0, -vy);
    RefreshRect(rect, false);
}

void ExtVListBox::SetCurrent(int item)
{
    // A repeated item repaints nothing. An old value of -1 is ignored by RefreshItem.
    if (item == Current)
        return;
    const int old = Current;
    Current = item;
    RefreshItem(old);
    RefreshItem(item);
}

void ExtVListBox::ScrollToItem(int item)
{
    if (item < 0 || item >= static_cast<int>(ItemTops.size()))
        return;
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const int top = ItemTops[item];
    // An item above the view is aligned to the view's top. One below it is aligned to the view's
    // bottom. For example, with tops {0, 10, 25}, a client height of 8 and vy=0, item 1 ends at
    // 25, so the view scrolls to 17.
    if (top < vy) {
        Scroll(0, top);
        return;
    }
    if (item + 1 < static_cast<int>(ItemTops.size())) {
        const int h = GetClientSize().y;
        const int bottom = ItemTops[item + 1];
        if (vy + h < bottom)
            Scroll(0, bottom - h);
    }
}

void ExtVListBox::OnScroll(wxScrollWinEvent& event)
{
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const wxEventType type = event.GetEventType();
    // Only arrow clicks are handled here. Other scroll events get the default handling.
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        Scroll(vx, vy + LineScrollPixels);
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        Scroll(vx, std::max(0, vy - LineScrollPixels));
    else
        event.Skip();
}

void ExtVListBox::OnChar(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    // End steps from Current to the last item. For example, Current 2 with a count of 5 gives a
    // step of 2, landing on item 4. Home steps to item 0. From -1 it steps by 1.
    case WXK_END: MoveCurrent(itemCount_ - Current - 1); break;
    case WXK_HOME: MoveCurrent(-Current); break;
    case WXK_UP: MoveCurrent(-1); break;
    case WXK_DOWN: MoveCurrent(1); break;
    case WXK_SCROLL:
    case WXK_PAGEUP:
    // These keys are consumed without moving.
    case WXK_PAGEDOWN: break;
    default: event.Skip(); break;
    }
}

void ExtVListBox::MoveCurrent(int step)
{
    // The same step is repeated past items of height 0. So Home or End landing on an empty item
    // moves on beyond the end and changes nothing.
    int i = Current;
    for (;;) {
        i += step;
        // Running off either end leaves Current as it was and sends no selection.
        if (i < 0 || i >= itemCount_)
            return;
        if (GetItemHeight(i) != 0)
            break;
        // A step of 0 on an item of height 0 would never end.
        if (step == 0)
            return;
    }
    SetCurrent(i);
    ScrollToItem(i);
    // The item is carried in the event's int. The event is passed to OnSelected directly, not
    // through the event table.
    wxCommandEvent selected(wxEVT_LISTBOX, 0);
    selected.SetInt(i);
    OnSelected(selected);
}

void ExtVListBox::OnKillFocus(wxFocusEvent& /*event*/) {}
