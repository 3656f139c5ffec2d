// The control builder's three modes on one layout, its sizes, ids and limits.
#include "base/BoundValue.h"
#include "framework/ControlBuilder.h"
#include "framework/ValidationMark.h"
#include "support/Desktop.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ExtNotebook.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The explicit ids of the page layout below.
constexpr int TapsId = 2201;
constexpr int ClockId = 2202;

// Bound values of the layout: clock holds the shown number times 1000, so 2500 shows as 2.5, and
// type is an index into TypeList, where 1 is Interpolation.
struct Variables {
    int taps = 16;
    int clock = 2500;  // shown in thousands
    int type = 1;
    bool isSigned = true;
};

// Three entries, so only the indexes 0 to 2 select something in the choice.
wxArrayString TypeList()
{
    wxArrayString list;
    for (const char* entry : {"Single Rate", "Interpolation", "Decimation"})
        list.Add(entry);
    return list;
}

// One layout for every mode; automatic ids mix with explicit ones.
void PageLayout(ControlBuilder& b, Variables& v, wxWindow* page)
{
    // In create mode the panel made in SetUp becomes the notebook's only page and takes the
    // automatic id 3001.
    b.StartPage("Configuration", page);
    // The group box and the static text each take an automatic id (3002, 3003), and the More box
    // takes 3004, so the choice and check box land on 3005 and 3006.
    b.StartGroupBox("Filter", 0);
    b.AddStaticText("Filter settings", false);
    b.SetNextId(TapsId).TextBoxInt("Number of Taps : ", v.taps, 10, 1);
    // The mark is found at TapsId plus ControlBuilder::MarkIdOffset, which ties it to the text box
    // made just before.
    b.AddValidationMark(0);
    b.StartGrid(2, 0);
    // The last argument is the scale: 2500 / 1000 shows as 2.5, and reading 3.75 stores 3750.
    b.SetNextId(ClockId).TextBoxInt("Clock (MHz) : ", v.clock, 8, 1000);
    // The first EndSizer closes the grid and the second closes Filter; with one too few, More
    // would be nested inside Filter.
    b.EndSizer();
    b.EndSizer();
    b.StartGroupBox("More", 1);
    b.ChoiceInt("Filter Type", v.type, TypeList());
    b.CheckBoxBool("Signed", v.isSigned);
    b.EndSizer();
    b.EndPage();
}

// Builds the layout once in create mode in SetUp; each test then changes controls or variables and
// runs the same layout again in another mode on the same frame.
class BuilderTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "builder");
        // A fresh builder starts its automatic ids at 3000, so the notebook gets 3000.
        ControlBuilder b(frame, BuilderCreate);
        notebook = b.AddNotebook();
        page = new wxPanel();
        PageLayout(b, vars, page);
        b.EndNotebook();
    }
    // Deleting the frame destroys the notebook, the page and every control with it.
    void TearDown() override { delete frame; }

    // Null when no window has the id or it is not a text control, so tests assert on it before
    // they use it.
    wxTextCtrl* Text(int id) { return dynamic_cast<wxTextCtrl*>(frame->FindWindow(id)); }
    // The same calls as in SetUp, so that automatic ids count alike.
    void Run(int mode)
    {
        // A new builder starts again at 3000, so read and write find the notebook, boxes, choice
        // and check box by the same ids create gave them.
        ControlBuilder b(frame, mode);
        // Outside create mode AddNotebook returns the existing notebook and makes no other.
        EXPECT_EQ(b.AddNotebook(), notebook);
        PageLayout(b, vars, page);
        b.EndNotebook();
    }

    wxFrame* frame = nullptr;
    ExtNotebook* notebook = nullptr;
    wxPanel* page = nullptr;
    Variables vars;
};

TEST_F(BuilderTest, CreateModeShowsTheVariables)
{
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPage(0), page);
    EXPECT_EQ(notebook->GetPageText(0), "Configuration");
    EXPECT_EQ(notebook->GetId(), 3000);
    EXPECT_EQ(page->GetId(), 3001);
    EXPECT_EQ(page->GetName(), "panel");
    ASSERT_TRUE(Text(TapsId));
    EXPECT_EQ(Text(TapsId)->GetValue(), "16");
    EXPECT_EQ(Text(ClockId)->GetValue(), "2.5");
    EXPECT_TRUE(
        dynamic_cast<ValidationMark*>(frame->FindWindow(TapsId + ControlBuilder::MarkIdOffset)));
    auto* box = dynamic_cast<wxStaticBox*>(frame->FindWindow(3002));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetLabel(), "Filter");
    auto* choice = dynamic_cast<wxChoice*>(frame->FindWindow(3005));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->GetSelection(), 1);
    auto* check = dynamic_cast<wxCheckBox*>(frame->FindWindow(3006));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->GetValue());
}

TEST_F(BuilderTest, ReadModeFindsEveryControlAgainAndReadsIt)
{
    // ChangeValue sets the text without a text event, so only the read pass below moves it into
    // the variables.
    Text(TapsId)->ChangeValue("64");
    Text(ClockId)->ChangeValue("3.75");
    dynamic_cast<wxChoice*>(frame->FindWindow(3005))->SetSelection(2);
    dynamic_cast<wxCheckBox*>(frame->FindWindow(3006))->SetValue(false);
    Run(BuilderRead);
    EXPECT_EQ(vars.taps, 64);
    EXPECT_EQ(vars.clock, 3750);
    EXPECT_EQ(vars.type, 2);
    EXPECT_FALSE(vars.isSigned);

    // 1.0009 times 1000 is 1000.9, yet 1000 is stored: the part below the scale is dropped, not
    // rounded up.
    Text(ClockId)->ChangeValue("1.0009");
    Run(BuilderRead);
    EXPECT_EQ(vars.clock, 1000);
}

TEST_F(BuilderTest, WriteModeShowsChangedVariablesAndCreatesNothing)
{
    // Counted before the write pass, to show that it finds the controls instead of adding them.
    const size_t children = page->GetChildren().size();
    // The aggregate order is taps, clock, type, isSigned; 8200 / 1000 shows as 8.2.
    vars = {120, 8200, 0, false};
    Run(BuilderWrite);
    EXPECT_EQ(Text(TapsId)->GetValue(), "120");
    EXPECT_EQ(Text(ClockId)->GetValue(), "8.2");
    EXPECT_EQ(dynamic_cast<wxChoice*>(frame->FindWindow(3005))->GetSelection(), 0);
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(frame->FindWindow(3006))->GetValue());
    EXPECT_EQ(page->GetChildren().size(), children);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
}

TEST_F(BuilderTest, PageLaidOutAgainKeepsItsWindowAndItsTab)
{
    // As a page is redrawn for another variant: its children go, and a
    // create-mode pass on the notebook lays it out again in the same window.
    frame->SetSize(500, 700);
    frame->Show();
    // Keeps the page panel and its tab but leaves no control on it to find.
    page->DestroyChildren();
    {
        // This builder starts on the notebook, not the frame, and StartPage returns the existing
        // panel instead of making one.
        ControlBuilder b(notebook, BuilderCreate);
        EXPECT_EQ(b.StartPage("Configuration", page), page);
        b.SetNextId(TapsId).TextBoxInt("Number of Taps : ", vars.taps, 10, 1);
        b.EndPage();
        // After EndPage the builder's parent is the notebook it started on again.
        EXPECT_EQ(b.GetParent(), notebook);
    }
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPage(0), page);
    ASSERT_TRUE(Text(TapsId));
    EXPECT_EQ(Text(TapsId)->GetParent(), page);
    EXPECT_EQ(Text(TapsId)->GetContainingSizer(), page->GetSizer());
    frame->Layout();
    // The notebook gives its page its size once the toolkit has laid it out.
    RunUntil([this] { return page->GetSize().y > 400; });
    EXPECT_GT(page->GetSize().y, 400);
}

TEST_F(BuilderTest, ChoiceIndexOutsideTheListSelectsNothing)
{
    // 3 is one past the last of the three entries; -1 and 1000000 are far outside.
    for (int bad : {3, -1, 1000000}) {
        vars.type = bad;
        Run(BuilderWrite);
        auto* choice = dynamic_cast<wxChoice*>(frame->FindWindow(3005));
        EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << bad;
        // Reading a choice with nothing selected stores -1, whatever out-of-range value was
        // written.
        Run(BuilderRead);
        EXPECT_EQ(vars.type, -1);
    }
}

TEST_F(BuilderTest, WrittenTextBoxReportsAChangeButCheckBoxDoesNot)
{
    int textEvents = 0, checkEvents = 0;
    page->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++textEvents; });
    page->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { ++checkEvents; });
    vars.isSigned = false;
    vars.taps = 3;
    // Both values differ from what SetUp showed (16 and a ticked box), so both controls really
    // change.
    Run(BuilderWrite);
    EXPECT_GT(textEvents, 0);
    // Setting a check box from code sends no wxEVT_CHECKBOX, unlike the text box's write.
    EXPECT_EQ(checkEvents, 0);
}

// Each test starts on an empty frame; a create-mode builder gives the frame its top sizer.
class BuilderOnPanel : public testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "builder"); }
    void TearDown() override { delete frame; }
    wxFrame* frame = nullptr;
};

TEST_F(BuilderOnPanel, ChoiceWidthFollowsTheLongestEntry)
{
    ControlBuilder b(frame, BuilderCreate);
    wxArrayString shortList, longList;
    shortList.Add("Brontal");
    shortList.Add("Quellon2");
    longList.Add("a");
    longList.Add(wxString('x', 20));
    wxArrayString tinyList;
    tinyList.Add("a");
    // 6 * L + 28 with L at least 12, or wider when the entries need it: a
    // choice never cuts its longest entry.
    EXPECT_EQ(b.AddChoice("", "a", tinyList)->GetMinSize().x, 100);
    // The one-entry list gives L = 12 at least, so 6 * 12 + 28 = 100 exactly; Quellon2 has 8
    // letters and stays at that floor unless its drawn text is wider.
    wxChoice* fitted = b.AddChoice("", "Quellon2", shortList);
    EXPECT_GE(fitted->GetMinSize().x, 100);
    EXPECT_GE(fitted->GetMinSize().x, fitted->GetBestSize().x);
    // Twenty x's give 6 * 20 + 28 = 148; a value that is not in the list leaves nothing selected.
    wxChoice* wide = b.AddChoice("", "none of them", longList);
    EXPECT_GE(wide->GetMinSize().x, 148);
    EXPECT_GE(wide->GetMinSize().x, wide->GetBestSize().x);
    EXPECT_EQ(wide->GetSelection(), wxNOT_FOUND);
}

TEST_F(BuilderOnPanel, TextBoxWidthAndLabelWidths)
{
    ControlBuilder b(frame, BuilderCreate);
    int value = 2500;
    wxTextCtrl* text = b.TextBoxInt("Number of Taps : ", value, 10, 1);
    EXPECT_EQ(text->GetSize().x, 50);
    b.AddLabel("Unsigned");
    b.AddLabel("L :");
    int labelled = 0, plain = 0;
    // Labels are direct children of the frame; the two with a colon are held to 100, while
    // Unsigned is not.
    for (wxWindow* child : frame->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label && label->GetLabel() == "L :") {
            EXPECT_EQ(label->GetMinSize().x, 100);
        } else if (label && label->GetLabel() == "Number of Taps : ") {
            // At least 100, and never narrower than its text.
            EXPECT_GE(label->GetMinSize().x, 100);
            EXPECT_GE(label->GetMinSize().x, label->GetBestSize().x);
            ++labelled;
        } else if (label && label->GetLabel() == "Unsigned") {
            EXPECT_NE(label->GetMinSize().x, 100);
            ++plain;
        }
    }
    EXPECT_EQ(labelled, 1);
    EXPECT_EQ(plain, 1);
}

TEST_F(BuilderOnPanel, LabelIdsGiveLabelsTheNextIdInEveryMode)
{
    int a = 1, b2 = 2;
    const int boxId = 2224;
    auto layout = [&](ControlBuilder& b) {
        b.LabelIds = true;
        // The Taps box gets 2224 and its label 2225; the counter still spends 3000, so Other's box
        // is 3001, its label 3002 and the button 3003.
        b.SetNextId(boxId).TextBoxInt("Taps : ", a, 5, 1);
        // The label of an explicit id also advances the automatic counter.
        b.TextBoxInt("Other", b2, 5, 1);
        b.LabelIds = false;
        return b.AddButton("after");
    };
    ControlBuilder create(frame, BuilderCreate);
    wxButton* created = layout(create);
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(frame->FindWindow(boxId)));
    auto* label = dynamic_cast<wxStaticText*>(frame->FindWindow(boxId + 1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetLabel(), "Taps : ");
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(frame->FindWindow(3001)));
    EXPECT_TRUE(dynamic_cast<wxStaticText*>(frame->FindWindow(3002)));
    EXPECT_EQ(created->GetId(), 3003);
    ControlBuilder read(frame, BuilderRead);
    // Read mode repeats the same id sequence and returns the existing button.
    EXPECT_EQ(layout(read), created);
}

TEST_F(BuilderOnPanel, LaterPassesRestartNumberingWhereTheFirstLayoutStarted)
{
    auto layout = [](ControlBuilder& b) {
        b.StartGroupBox("Group", 0);
        b.AddStaticText("text", false);
        b.EndSizer();
        return b.AddButton("button");
    };
    ControlBuilder create(frame, BuilderCreate);
    create.AddButton("before");
    // NextAutomaticId only reports the counter: the group box after it still takes 3001, the text
    // 3002 and the button 3003.
    const int first = create.NextAutomaticId();
    EXPECT_EQ(first, 3001);
    wxButton* created = layout(create);
    EXPECT_EQ(created->GetId(), 3003);

    ControlBuilder read(frame, BuilderRead);
    // Setting the counter to where create began makes the read pass meet the same ids.
    EXPECT_EQ(read.SetNextAutomaticId(first).NextAutomaticId(), first);
    EXPECT_EQ(layout(read), created);

    // Unset: no automatic id is handed out until it is set again.
    read.SetNextAutomaticId(-1);
    EXPECT_EQ(read.NextAutomaticId(), -1);
    // With the counter unset, NextId falls back to wxID_ANY and leaves the counter at -1.
    EXPECT_EQ(read.NextId(), wxID_ANY);
    EXPECT_EQ(read.NextAutomaticId(), -1);
}

TEST_F(BuilderOnPanel, NestingBeyondTheStackIsRefusedAndStaysBalanced)
{
    ControlBuilder b(frame, BuilderCreate);
    wxSizer* top = frame->GetSizer();
    ASSERT_TRUE(top);
    // Forty rows go past the builder's nesting stack; the refused starts add no sizer, and the
    // deep button still lands in one.
    for (int i = 0; i < 40; ++i)
        b.StartRow(0, 0);
    wxButton* deep = b.AddButton("deep");
    ASSERT_TRUE(deep->GetContainingSizer());
    b.StartGroupBox("deeper", 0);  // refused too, but still takes its id
    b.EndSizer();
    for (int i = 0; i < 40; ++i)
        b.EndSizer();
    for (int i = 0; i < 5; ++i)
        b.EndSizer();  // more ends than starts: stays at the window's own sizer
    wxButton* after = b.AddButton("after");
    EXPECT_EQ(after->GetContainingSizer(), top);
    // deep took 3000 and the refused group box 3001, so the next id is 3002.
    EXPECT_EQ(after->GetId(), 3002);
}

TEST_F(BuilderOnPanel, FlagsTheLibraryRejectsAreDropped)
{
    // Alignment along a box sizer's own direction and alignment with expansion
    // would raise library assertions, which fail this test.
    ControlBuilder b(frame, BuilderCreate);
    b.StartColumn(0, 1);
    b.AddStaticText("vertically centred in a column", false);
    b.AddValidationMark(0);
    b.StartRow(wxALIGN_RIGHT, 0);
    b.AddButton("OK", wxALIGN_CENTER);
    b.AddStaticText("centred", true);
    b.AddLabelWithFlags("Label : ", CellAlignRight);
    b.AddWindow(new wxPanel(frame), wxALIGN_BOTTOM | wxEXPAND);
    b.EndSizer();
    b.StartGrid(2, wxALIGN_CENTER_VERTICAL);
    b.AddLabelWithFlags("Grid : ", CellAlignRight);
    b.AddWindow(new wxPanel(frame), wxEXPAND | wxALIGN_CENTER);
    b.EndSizer();
    b.EndSizer();
    // Layout runs the sizers with every flag in place, so a rejected flag would show up here at
    // the latest.
    frame->Layout();
    SUCCEED();
}

TEST_F(BuilderOnPanel, HtmlListIsMadeInCreateModeOnly)
{
    ControlBuilder create(frame, BuilderCreate);
    ExtHtmlWindow* html = create.AddHtmlList(1, "<b>text</b>");
    ASSERT_TRUE(html);
    EXPECT_EQ(html->GetMinSize(), wxSize(400, 90));
    EXPECT_EQ(html->GetName(), "HtmlList");
    EXPECT_TRUE(html->HasFlag(wxBORDER_SUNKEN));
    EXPECT_EQ(create.AddHtmlList(7, "")->GetMinSize(), wxSize(400, 250));
    const size_t children = frame->GetChildren().size();
    ControlBuilder read(frame, BuilderRead);
    // Read mode makes no HTML window and returns null, so the child count stays as it was.
    EXPECT_EQ(read.AddHtmlList(0, "x"), nullptr);
    EXPECT_EQ(frame->GetChildren().size(), children);
}

TEST_F(BuilderOnPanel, ExplicitIdsOfZeroOrLessCountAsNone)
{
    ControlBuilder b(frame, BuilderCreate);
    // Zero and negative ids fall back to the automatic counter: 3000, then 3001.
    EXPECT_EQ(b.SetNextId(0).AddButton("a")->GetId(), 3000);
    EXPECT_EQ(b.SetNextId(-4).AddButton("b")->GetId(), 3001);
    // A positive id such as wxID_OK is used as given and spends no automatic id, so c gets 3002.
    EXPECT_EQ(b.SetNextId(wxID_OK).AddButton("OK")->GetId(), wxID_OK);
    EXPECT_EQ(b.AddButton("c")->GetId(), 3002);
}

TEST_F(BuilderOnPanel, BitmapButtonIsBorderlessAndKeepsTheNumbering)
{
    const wxBitmap bitmap(wxSize(13, 13));
    ControlBuilder create(frame, BuilderCreate);
    // Create mode returns the builder itself; read mode returns null below.
    EXPECT_EQ(create.AddBitmapButton(bitmap), &create);
    auto* button = dynamic_cast<wxBitmapButton*>(frame->FindWindow(3000));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetWindowStyleFlag(), 0);
    EXPECT_EQ(button->GetName(), "button");
    ControlBuilder read(frame, BuilderRead);
    EXPECT_EQ(read.AddBitmapButton(bitmap), nullptr);
    // Read mode made no button but still spent 3000, so later ids stay in step with create mode.
    EXPECT_EQ(read.NextId(), 3001);
}

TEST_F(BuilderOnPanel, GridIsStoredInItsVariableAndFoundAgain)
{
    const int gridId = 2201;
    wxGrid* grid = nullptr;
    ControlBuilder create(frame, BuilderCreate);
    // AddGrid stores the new grid in the variable passed by reference and also returns it.
    EXPECT_EQ(create.SetNextId(gridId).AddGrid(grid), grid);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetId(), gridId);
    EXPECT_EQ(grid->GetName(), "grid");
    EXPECT_EQ(grid->GetSize(), wxSize(100, 220));
    EXPECT_EQ(grid->GetContainingSizer()->GetItem(grid)->GetProportion(), 1);
    wxGrid* before = grid;
    ControlBuilder write(frame, BuilderWrite);
    // Write mode finds the grid by its id and leaves the variable on the same object.
    EXPECT_EQ(write.SetNextId(gridId).AddGrid(grid), before);
    EXPECT_EQ(grid, before);
}

TEST_F(BuilderOnPanel, ExplicitProportionAppliesToTheNextCellOnly)
{
    ControlBuilder b(frame, BuilderCreate);
    int value = 0;
    // Applies only to the next cell, the labelled text box; the button after it gets the default
    // of 0.
    b.SetNextProportion(3);
    wxTextCtrl* text = b.TextBoxInt("Labelled : ", value, 4, 1);
    wxButton* next = b.AddButton("next");
    wxSizer* sizer = frame->GetSizer();
    EXPECT_EQ(sizer->GetItem(text)->GetProportion(), 3);
    EXPECT_EQ(sizer->GetItem(next)->GetProportion(), 0);

    // A stretched grid: the grid takes the proportion, not its first control.
    b.SetNextProportion(1);
    b.StartGrid(3, wxEXPAND);
    wxButton* inside = b.AddButton("inside");
    b.EndSizer();
    // The grid sizer is itself an item of the frame's sizer, and that item carries the proportion.
    wxSizerItem* gridCell = sizer->GetItem(inside->GetContainingSizer());
    ASSERT_TRUE(gridCell);
    EXPECT_EQ(gridCell->GetProportion(), 1);
    EXPECT_EQ(inside->GetContainingSizer()->GetItem(inside)->GetProportion(), 0);
}

TEST_F(BuilderOnPanel, RetargetCreatesIntoAnotherWindow)
{
    ControlBuilder b(frame, BuilderCreate);
    auto* panel = new wxPanel(frame);
    b.AddWindow(panel, wxEXPAND);
    // Retarget sends later controls into the panel and its own sizer, whose minimum here is 250 by
    // 100.
    b.Retarget(panel);
    wxButton* inside = b.AddButton("inside");
    EXPECT_EQ(inside->GetParent(), panel);
    EXPECT_EQ(inside->GetContainingSizer(), panel->GetSizer());
    EXPECT_EQ(panel->GetSizer()->GetMinSize(), wxSize(250, 100));
}

}  // namespace
