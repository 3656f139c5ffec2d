// The virtual list box on a real display: item geometry, hit testing, drawing
// of the visible items only, keys and scrolling.
#include "widgets/ExtVListBox.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

// Items of 10 pixels, except those given a height of their own.
class TestList : public ExtVListBox {
public:
    // The list starts out 200 by 100 pixels at the frame's corner, holding count items.
    TestList(wxWindow* parent, int count, std::vector<int> heights)
        : ExtVListBox(parent, wxID_ANY, wxPoint(0, 0), wxSize(200, 100), count, 0, wxS("list")),
          heights_(std::move(heights))
    {
        // The base constructor runs before heights_ is filled and before this override is in
        // effect, so item tops are worked out again here, once GetItemHeight can answer with the
        // given heights.
        UpdateItemPositions();
    }
    int GetItemHeight(int item) override
    {
        // Items past the given vector are 10 pixels high: with Make(4, {10, 0, 20, 5}), item 3 is
        // 5 pixels high and item 4 would be 10.
        return item < static_cast<int>(heights_.size()) ? heights_[item] : 10;
    }
    void DrawItem(wxDC&, const wxRect& rect, int item) override
    {
        // Draw calls are only recorded, in the order they come, so the tests can check which items
        // were drawn and at what rectangles.
        drawn.push_back(item);
        rects.push_back(rect);
    }
    void DrawBackground(wxDC&, const wxRect&, int) override {}
    // Records the item index carried by each selection event; a key that leaves the current item
    // unchanged adds nothing here.
    void OnSelected(wxCommandEvent& event) override { selected.push_back(event.GetInt()); }

    std::vector<int> drawn;
    std::vector<wxRect> rects;
    std::vector<int> selected;

private:
    std::vector<int> heights_;
};

class ExtVListBoxTest : public testing::Test {
protected:
    void Make(int count, std::vector<int> heights = {})
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, wxS("list"), wxPoint(0, 0), wxSize(300, 200));
        list_ = new TestList(frame_, count, std::move(heights));
        frame_->Show();
    }
    void TearDown() override
    {
        if (frame_) {
            frame_->Destroy();
            wxTheApp->ProcessIdle();  // deletes the frame now: no event loop runs here
        }
    }
    void Key(int code)
    {
        // Sent straight to the list's own handlers, so the list needs neither focus nor a running
        // event loop.
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.SetEventObject(list_);
        list_->ProcessWindowEvent(key);
    }
    int ViewY() const
    {
        int vx = 0, vy = 0;
        list_->GetViewStart(&vx, &vy);
        return vy;
    }
    int ClientHeight() const { return list_->GetClientSize().y; }

    wxFrame* frame_ = nullptr;
    TestList* list_ = nullptr;
};

TEST_F(ExtVListBoxTest, ItemTopsAndHitTest)
{
    Make(4, {10, 0, 20, 5});
    // ItemTops holds one entry more than there are items, the last being the total height: 0, then
    // 0+10, 10+0, 10+20, 30+5.
    EXPECT_EQ(list_->ItemTops, (std::vector<int>{0, 10, 10, 30, 35}));
    const struct {
        int y;
        int item;
    } cases[] = {{0, 0}, {9, 0}, {10, 2}, {29, 2}, {30, 3}, {34, 3}, {35, -1}, {500, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list_->HitTest(0, c.y), c.item) << "y " << c.y;
    EXPECT_EQ(list_->GetItemRect(2), wxRect(0, 10, list_->GetClientSize().x, 20));
    // Shrinking the count keeps the tops of the remaining items and the total they end at.
    list_->SetItemCount(2);
    EXPECT_EQ(list_->ItemTops, (std::vector<int>{0, 10, 10}));
}

TEST_F(ExtVListBoxTest, KeysWithoutCurrentItem)
{
    const struct {
        int key;
        int current;
    } cases[] = {{WXK_END, 9}, {WXK_HOME, 0}, {WXK_DOWN, 0}, {WXK_UP, -1}};
    for (const auto& c : cases) {
        Make(10);
        Key(c.key);
        EXPECT_EQ(list_->Current, c.current) << "key " << c.key;
        // The fixture is torn down by hand for each case, and frame_ is cleared so the final
        // TearDown does not destroy the same frame twice.
        TearDown();
        frame_ = nullptr;
    }
}

TEST_F(ExtVListBoxTest, StepsOverItemsOfHeightZero)
{
    // Only items 0 and 3 have height, so only they can become current.
    Make(5, {10, 0, 0, 10, 0});
    Key(WXK_DOWN);
    EXPECT_EQ(list_->Current, 0);
    Key(WXK_DOWN);
    EXPECT_EQ(list_->Current, 3);
    Key(WXK_DOWN);  // only an item of height 0 below: no change
    EXPECT_EQ(list_->Current, 3);
    Key(WXK_END);   // the last item has height 0: the step runs out of range
    EXPECT_EQ(list_->Current, 3);
    Key(WXK_UP);
    EXPECT_EQ(list_->Current, 0);
    EXPECT_EQ(list_->selected, (std::vector<int>{0, 3, 0}));
}

TEST_F(ExtVListBoxTest, PageKeysMoveNeitherViewNorCurrent)
{
    Make(100);
    // The view is moved and an item made current first, so the page keys have a position they
    // could disturb.
    list_->Scroll(0, 50);
    Key(WXK_DOWN);
    const int current = list_->Current;
    const int view = ViewY();
    for (int key : {WXK_PAGEUP, WXK_PAGEDOWN, WXK_SCROLL}) {
        Key(key);
        EXPECT_EQ(list_->Current, current);
        EXPECT_EQ(ViewY(), view);
    }
}

TEST_F(ExtVListBoxTest, ScrollArrowsMoveTwentyPixels)
{
    Make(100);
    list_->Scroll(0, 35);
    wxScrollWinEvent down(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    down.SetEventObject(list_);
    list_->ProcessWindowEvent(down);
    // One line down adds 20 pixels: 35 to 55. Two lines up give 15, and a third stops at 0 rather
    // than at -5.
    EXPECT_EQ(ViewY(), 55);
    wxScrollWinEvent up(wxEVT_SCROLLWIN_LINEUP, 0, wxVERTICAL);
    up.SetEventObject(list_);
    list_->ProcessWindowEvent(up);
    list_->ProcessWindowEvent(up);
    EXPECT_EQ(ViewY(), 15);
    list_->ProcessWindowEvent(up);
    EXPECT_EQ(ViewY(), 0);
}

TEST_F(ExtVListBoxTest, ScrollToItemShowsTheWholeItem)
{
    Make(100);
    list_->Scroll(0, 35);
    list_->ScrollToItem(2);  // top 20, above the view
    EXPECT_EQ(ViewY(), 20);
    const int h = ClientHeight();
    // With the view at 20 and a client height h of 100, this is item 15, spanning 150..160. It
    // must scroll to 160 - 100 = 60, which puts its bottom at the window's bottom. Item 14
    // (140..150) then lies inside 60..160 and moves nothing.
    const int below = (20 + h) / 10 + 3;  // its bottom lies below the window
    const int bottom = (below + 1) * 10;
    list_->ScrollToItem(below);
    EXPECT_EQ(ViewY(), bottom - h);
    list_->ScrollToItem(below - 1);  // already visible
    EXPECT_EQ(ViewY(), bottom - h);
}

TEST_F(ExtVListBoxTest, DrawsOnlyTheVisibleItems)
{
    Make(1000);
    list_->Scroll(0, 35);
    // OnDraw is called directly with a bitmap DC, so the result does not depend on a paint event
    // reaching the window.
    wxBitmap bitmap(200, 100);
    wxMemoryDC dc(bitmap);
    list_->OnDraw(dc);
    const int h = ClientHeight();
    ASSERT_FALSE(list_->drawn.empty());
    EXPECT_EQ(list_->drawn.front(), 3);             // 30..40 holds the view's top
    EXPECT_EQ(list_->drawn.back(), (35 + h) / 10);  // the one holding its bottom
    // Item rectangles are in unscrolled coordinates: item 3 is drawn at y 30 though the view
    // starts at 35.
    EXPECT_EQ(list_->rects.front(), wxRect(0, 30, list_->GetClientSize().x, 10));
}

}  // namespace
