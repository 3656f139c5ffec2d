// The message box on a display: its buttons and icon per style, and what
// Enter, Esc and the close box answer while the modal loop runs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "framework/ExtMessageBox.h"
#include "support/Desktop.h"
#include "support/ModalDriver.h"
#include "widgets/ProgramBitmaps.h"

namespace {

using Driver = ModalDriver<ExtMessageBox>;
using Step = Driver::Step;

// Runs the steps one after the other on the box once it has settled; an
// answer of -1 when it did not end by itself.
int Drive(const std::function<int()>& show, std::vector<Step> steps)
{
    Driver driver([&steps](ExtMessageBox& box) {
        for (const Step& step : steps)
            step(box);
    });
    const int answer = show();
    EXPECT_TRUE(driver.StepRan());
    return driver.Forced() ? -1 : answer;
}

int ShowAndDrive(const wxString& text, int style, std::vector<Step> steps)
{
    return Drive([&] { return ShowMessageBox(text, "Initialisation", style, nullptr, -1, -1); },
                 std::move(steps));
}

int ValidationWarningAndDrive(std::vector<Step> steps)
{
    return Drive(ShowValidationWarning, std::move(steps));
}

// Keys go to the box through the X server, as a user's would; the driver
// has waited until the box has the keyboard focus.
Step Press(int key)
{
    return [key](ExtMessageBox&) { wxUIActionSimulator().Char(key); };
}
// Presses the key, which the box has handled once the toolkit has given it
// the key's release: the box is still open after.
Step PressIgnored(int key)
{
    return [key](ExtMessageBox& box) {
        EXPECT_TRUE(TypeKey(&box, key)) << "the key never reached the box";
        EXPECT_TRUE(box.IsModal());
    };
}
const Step CloseBox = [](ExtMessageBox& box) { box.Close(); };
Step Click(int id)
{
    return [id](ExtMessageBox& box) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(box.FindWindow(id));
        box.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    };
}

// The box's text, wherever in the box it stands.
wxStaticText* TextOf(ExtMessageBox& box)
{
    return dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", &box));
}

class ExtMessageBoxGui : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadProgramBitmaps(); }
};

bool SamePicture(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    return ia.GetSize() == ib.GetSize() &&
           std::equal(ia.GetData(), ia.GetData() + ia.GetWidth() * ia.GetHeight() * 3,
                      ib.GetData());
}

struct LayoutCase {
    int style;
    std::vector<int> buttons;  // ids, left to right
    const wxBitmap* icon;
    int focused;  // 0: no button has the focus
};

TEST_F(ExtMessageBoxGui, ButtonsIconAndFocusFollowStyle)
{
    const LayoutCase cases[] = {
        {0x104, {wxID_OK}, &WarningIconBitmap, wxID_OK},
        {0x204, {wxID_OK}, &ErrorIconBitmap, wxID_OK},
        {0x200 | 0x400 | 0x4, {wxID_OK}, &QuestionIconBitmap, wxID_OK},
        {0x800 | 0x100 | 0x200 | 0x10, {wxID_CANCEL}, &InformationIconBitmap, 0},
        {0x2 | 0x4 | 0x10 | 0x20000000 | 0x40000000,
         {wxID_OK, MessageBoxHelpId, wxID_YES, wxID_NO, wxID_CANCEL, MessageBoxKeepGoingId},
         nullptr, wxID_YES},
        {0x2 | 0x8 | 0x80 | 0x400, {wxID_YES, wxID_NO}, &QuestionIconBitmap, wxID_NO},
        {0, {}, nullptr, 0},
    };
    const int allIds[] = {wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL, MessageBoxHelpId,
                          MessageBoxKeepGoingId};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(wxString::Format("style %#x", c.style).utf8_string());
        const Step inspect = [&c, &allIds](ExtMessageBox& box) {
            EXPECT_EQ(box.Style, c.style);
            EXPECT_GE(box.GetSize().x, 400);
            int lastX = -1;
            for (int id : c.buttons) {
                auto* button = dynamic_cast<wxButton*>(box.FindWindow(id));
                ASSERT_NE(button, nullptr) << id;
                EXPECT_GT(button->GetPosition().x, lastX) << id;
                lastX = button->GetPosition().x;
            }
            size_t buttonCount = 0;
            for (int id : allIds)
                buttonCount += box.FindWindow(id) != nullptr;
            EXPECT_EQ(buttonCount, c.buttons.size());

            wxBitmapButton* picture = nullptr;
            for (wxWindow* child : box.GetChildren()) {
                if (auto* b = dynamic_cast<wxBitmapButton*>(child))
                    picture = b;
            }
            if (c.icon) {
                ASSERT_NE(picture, nullptr);
                EXPECT_TRUE(SamePicture(picture->GetBitmap(), *c.icon));
            } else {
                EXPECT_EQ(picture, nullptr);
            }
            wxWindow* focus = wxWindow::FindFocus();
            if (c.focused != 0) {
                EXPECT_EQ(focus ? focus->GetId() : 0, c.focused);
            } else if (picture) {
                EXPECT_NE(focus, picture);
            }
        };
        EXPECT_EQ(ShowAndDrive("Could not set X to \"y\"", c.style, {inspect, CloseBox}),
                  wxID_CANCEL);
    }
}

TEST_F(ExtMessageBoxGui, ShowsOutsideTextAsItIs)
{
    const wxString text = "Could not set N to \"a&b %s\"";
    const Step inspect = [&text](ExtMessageBox& box) {
        wxStaticText* label = TextOf(box);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabelText(), text);
    };
    EXPECT_EQ(ShowAndDrive(text, 0x104, {inspect, Click(wxID_OK)}), wxID_OK);
}

TEST_F(ExtMessageBoxGui, WidensForLongText)
{
    const Step inspect = [](ExtMessageBox& box) { EXPECT_GT(box.GetSize().x, 600); };
    EXPECT_EQ(ShowAndDrive(wxString('W', 80), 0x104, {inspect, Click(wxID_OK)}), wxID_OK);
}

struct AnswerCase {
    const char* what;
    int style;
    std::vector<Step> steps;
    int expected;
};

TEST_F(ExtMessageBoxGui, KeysButtonsAndCloseBoxAnswer)
{
    const AnswerCase cases[] = {
        {"OK button", 0x104, {Click(wxID_OK)}, wxID_OK},
        {"Enter on OK", 0x104, {Press(WXK_RETURN)}, wxID_OK},
        {"Esc without Cancel presses OK", 0x104, {Press(WXK_ESCAPE)}, wxID_OK},
        {"close box", 0x104, {CloseBox}, wxID_CANCEL},
        {"Esc with Cancel and No", 0x10 | 0x8 | 0x4, {Press(WXK_ESCAPE)}, wxID_CANCEL},
        {"Esc with Yes/No", 0x2 | 0x8, {Press(WXK_ESCAPE)}, wxID_NO},
        {"Enter on Yes", 0x2 | 0x8 | 0x4, {Press(WXK_RETURN)}, wxID_YES},
        {"Enter on No when No is the default", 0x2 | 0x8 | 0x80, {Press(WXK_RETURN)}, wxID_NO},
        {"Yes button when No is the default", 0x2 | 0x8 | 0x80, {Click(wxID_YES)}, wxID_YES},
        {"Cancel button", 0x14, {Click(wxID_CANCEL)}, wxID_CANCEL},
        {"Keep Going", 0x40000000, {Click(MessageBoxKeepGoingId)}, MessageBoxKeepGoingId},
        {"Help", 0x20000004, {Click(MessageBoxHelpId)}, MessageBoxHelpId},
        {"Esc in a box without buttons, then close box", 0x100, {PressIgnored(WXK_ESCAPE), CloseBox},
         wxID_CANCEL},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShowAndDrive("Could not set X to \"y\"", c.style, c.steps), c.expected);
    }
}

TEST_F(ExtMessageBoxGui, ValidationWarningAnswersCancelWhateverEndsIt)
{
    const Step inspect = [](ExtMessageBox& box) {
        EXPECT_EQ(box.GetTitle(), "Validation");
        EXPECT_FALSE(box.HasFlag(wxCLOSE_BOX));
        auto* ok = dynamic_cast<wxButton*>(box.FindWindow(wxID_CANCEL));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "OK");
        EXPECT_EQ(wxWindow::FindFocus(), ok);
        EXPECT_EQ(box.FindWindow(wxID_OK), nullptr);
        for (wxWindow* child : box.GetChildren())
            EXPECT_EQ(dynamic_cast<wxBitmapButton*>(child), nullptr);
        wxStaticText* label = TextOf(box);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel(), "There are validation warnings shown by the\n"
                                     "exclamation mark icons.  You will need to \n"
                                     "correct these to save the configuration\n"
                                     "parameters. Otherwise the last valid saved\n"
                                     "configuration will be used.");
    };
    EXPECT_EQ(ValidationWarningAndDrive({inspect, Click(wxID_CANCEL)}), wxID_CANCEL);
    EXPECT_EQ(ValidationWarningAndDrive({Press(WXK_ESCAPE)}), wxID_CANCEL);
    EXPECT_EQ(ValidationWarningAndDrive({Press(WXK_RETURN)}), wxID_CANCEL);
    EXPECT_EQ(ValidationWarningAndDrive({CloseBox}), wxID_CANCEL);
}

TEST_F(ExtMessageBoxGui, HasNoParentWindow)
{
    const Step inspect = [](ExtMessageBox& box) {
        EXPECT_EQ(box.GetParent(), nullptr);
        EXPECT_TRUE(box.HasFlag(wxDIALOG_NO_PARENT));
        EXPECT_TRUE(box.HasFlag(wxCLOSE_BOX));
        EXPECT_TRUE(box.HasFlag(wxRESIZE_BORDER));
        EXPECT_EQ(box.GetName(), "dialog");
    };
    EXPECT_EQ(ShowAndDrive("x", 0x104, {inspect, Click(wxID_OK)}), wxID_OK);
}

// ---------------------------------------------------------------- texts larger than the screen

wxRect ScreenClientArea(const wxWindow* window)
{
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

// The part of the window the screen shows: its rectangle within the client
// area of every window around it, up to its top-level window, and within
// the work area.
wxRect ShownPart(const wxWindow* window)
{
    wxRect shown = window->GetScreenRect();
    for (const wxWindow* around = window->GetParent(); around; around = around->GetParent()) {
        shown.Intersect(ScreenClientArea(around));
        if (around->IsTopLevel())
            break;
    }
    return shown.Intersect(ServerWorkArea());
}

// The toolkit draws every line of the label's text inside the label: the
// text as the toolkit has wrapped it at the label's width is no taller and
// no wider than the label.
void ExpectEveryLineInside(wxStaticText* label)
{
    auto* widget = static_cast<GtkWidget*>(label->GetHandle());
    int width = 0, height = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(widget)), &width, &height);
    EXPECT_LE(height, gtk_widget_get_allocated_height(widget)) << "lines cut off at the bottom";
    EXPECT_LE(width, gtk_widget_get_allocated_width(widget)) << "lines cut off at the side";
}

// The window around the label that scrolls it, if any, below the box.
wxScrolledWindow* ScrollerOf(wxWindow* label, wxWindow* box)
{
    for (wxWindow* around = label->GetParent(); around && around != box; around = around->GetParent())
        if (auto* scroller = dynamic_cast<wxScrolledWindow*>(around))
            return scroller;
    return nullptr;
}

bool ScrolledTo(wxScrolledWindow* scroller, int line)
{
    scroller->Scroll(0, line);
    wxPoint last(-1, -1);
    int looks = 0;
    return RunUntil([&] {
        const wxPoint now = scroller->GetChildren().front()->GetScreenPosition();
        looks = now == last ? looks + 1 : 0;
        last = now;
        return looks >= 5;
    });
}

struct WholeTextCase {
    const char* what;
    wxString text;
    int style;
    bool scrolls;  // taller than any work area the tests run on
};

// Four problems of a generation into folders that cannot be made.
wxString FourLongPaths()
{
    wxString text;
    for (const char* file : {"u_TAPVANE.vhd", "u_TAPVANE_tb.vhd", "u_TAPVANE.xml", "u_TAPVANE.cxf"}) {
        const wxString folder = "/home/designer/projects/filters/fir_low_pass_decimating_by_four/"
                                "generated_outputs_for_the_second_revision_of_the_board";
        text += (text.empty() ? "" : "\n") + wxString::Format("Could not write \"%s/%s\": the folder \"%s\" "
                                                             "could not be created",
                                                             folder, file, folder);
    }
    return text;
}

// Narrowed as a user narrows it, to a little above its least width.
const Step Narrow = [](ExtMessageBox& box) {
    box.SetSize(wxSize(450, box.GetSize().y));
    EXPECT_TRUE(RunUntil([&box] { return box.GetSize().x == 450; }));
    EXPECT_TRUE(WaitUntilSettled(&box));
};

// A box whose text is wider than the work area is as narrow as the area
// and wraps its text at the width it has; it is as tall as the wrapped
// text needs, so that every line stands in it, and the buttons below. A
// text taller than the work area scrolls, and the buttons stay in the box.
// Narrowed by hand, the box wraps the text anew and grows to show it.
TEST_F(ExtMessageBoxGui, ShowsItsWholeTextOnTheWorkArea)
{
    wxString tall;
    for (int i = 1; i <= 90; ++i)
        tall += wxString::Format("Line %d of a message longer than any screen is tall\n", i);
    tall += "The last line";
    const WholeTextCase cases[] = {
        {"four long paths", FourLongPaths(), MessageBoxOk | MessageBoxWarning, false},
        {"the question on a faulty coefficient text",
         "The coefficient text does not pass its check:\n1 line marked, \"Line 2: Kept as a base 10 number "
         "when the radix changed: coefficient must be less than 8192\"; \"Requires 1 set with 4 coefficients\""
         "\n\nGenerate anyway?",
         MessageBoxYes | MessageBoxNo | MessageBoxNoDefault | MessageBoxQuestion, false},
        {"a text taller than the screen", tall, MessageBoxOk | MessageBoxCancel | MessageBoxError, true},
    };
    for (const WholeTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Step inspect = [&c](ExtMessageBox& box) {
            const wxRect area = ServerWorkArea();
            EXPECT_TRUE(area.Contains(FramedRect(&box)));
            wxStaticText* label = TextOf(box);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetLabelText(), c.text);
            ExpectEveryLineInside(label);
            const wxRect whole = label->GetScreenRect();
            wxScrolledWindow* scroller = ScrollerOf(label, &box);
            if (!c.scrolls) {
                EXPECT_EQ(ShownPart(label), whole) << "the text is not shown whole";
            } else {
                ASSERT_NE(scroller, nullptr) << "the text does not scroll";
                ASSERT_TRUE(ScrolledTo(scroller, 0));
                EXPECT_EQ(ShownPart(label).GetTop(), label->GetScreenRect().GetTop()) << "its first line";
                ASSERT_TRUE(ScrolledTo(scroller, scroller->GetScrollRange(wxVERTICAL)));
                EXPECT_EQ(ShownPart(label).GetBottom(), label->GetScreenRect().GetBottom()) << "its last line";
            }
            for (wxWindow* child : box.GetChildren()) {
                if (auto* button = dynamic_cast<wxButton*>(child)) {
                    EXPECT_TRUE(button->IsShownOnScreen()) << button->GetLabel();
                    EXPECT_EQ(ShownPart(button), button->GetScreenRect()) << button->GetLabel();
                }
            }
        };
        EXPECT_EQ(ShowAndDrive(c.text, c.style, {inspect, Narrow, inspect, CloseBox}), wxID_CANCEL);
    }
}

}  // namespace
