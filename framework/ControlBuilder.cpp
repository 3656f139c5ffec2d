#include "framework/ControlBuilder.h"

#include "base/BoundValue.h"
#include "framework/BasePage.h"
#include "framework/ValidationMark.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ExtNotebook.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr long AlignHorizontal = wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL;
constexpr long AlignVertical = wxALIGN_BOTTOM | wxALIGN_CENTER_VERTICAL;

// The layouts were written for a library that ignored alignment along a box
// sizer's own direction and alignment combined with expansion; the current one
// rejects both. Dropping those bits keeps the layout as it looked.
long AcceptedFlags(wxSizer* sizer, long flags)
{
    if (flags & wxEXPAND)
        flags &= ~(AlignHorizontal | AlignVertical);
    if (auto* box = dynamic_cast<wxBoxSizer*>(sizer))
        flags &= ~(box->GetOrientation() == wxVERTICAL ? AlignVertical : AlignHorizontal);
    return flags;
}

// Pixels a page moves per step of its scroll bar.
constexpr int PageScrollStep = 10;

wxBoxSizer* NewBoxSizer(int orientation, int minWidth, int minHeight)
{
    auto* sizer = new wxBoxSizer(orientation);
    sizer->SetMinSize(wxSize(minWidth, minHeight));
    return sizer;
}

}  // namespace

ControlBuilder& ControlBuilder::Begin(wxWindow* parent, int mode)
{
    last_ = nullptr;
    std::fill(std::begin(stack_), std::end(stack_), nullptr);
    depth_ = -1;
    refusedLevels_ = 0;
    LabelIds = false;
    mode_ = mode;
    nextProportion_ = -1;
    border_ = 5;
    explicitId_ = -1;
    currentId_ = -1;
    nextAutoId_ = FirstAutomaticId;
    sizer_ = nullptr;
    parent_ = root_ = parent;
    outerRoot_ = nullptr;
    if (mode_ == BuilderCreate && parent) {
        wxSizer* sizer = parent->GetSizer();
        if (!sizer) {
            sizer = new wxBoxSizer(wxVERTICAL);
            parent->SetSizer(sizer);
        }
        sizer->SetMinSize(wxSize(250, 100));
        Push(sizer);
    }
    return *this;
}

ControlBuilder& ControlBuilder::Retarget(wxWindow* window)
{
    if (!window)
        return *this;
    parent_ = window;
    if (mode_ != BuilderCreate)
        return *this;
    // The window's own sizer only: the library does not let a sizer manage
    // windows that are not children of the window it belongs to.
    wxSizer* sizer = window->GetSizer();
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        window->SetSizer(sizer);
    }
    sizer->SetMinSize(wxSize(250, 100));
    if (!Push(sizer))
        ++refusedLevels_;
    return *this;
}

ControlBuilder& ControlBuilder::SetNextId(int id)
{
    explicitId_ = id > 0 ? id : -1;
    return *this;
}

ControlBuilder& ControlBuilder::SetNextProportion(int proportion)
{
    nextProportion_ = proportion >= 0 ? proportion : -1;
    return *this;
}

ControlBuilder& ControlBuilder::SetNextAutomaticId(int id)
{
    nextAutoId_ = id > 0 ? id : -1;
    return *this;
}

int ControlBuilder::NextId()
{
    if (explicitId_ > 0) {
        currentId_ = explicitId_;
        explicitId_ = -1;
    } else if (nextAutoId_ > 0) {
        currentId_ = nextAutoId_++;
    } else {
        currentId_ = wxID_ANY;
    }
    return currentId_;
}

bool ControlBuilder::Push(wxSizer* sizer)
{
    if (depth_ + 1 >= StackSize)
        return false;
    stack_[++depth_] = sizer;
    sizer_ = sizer;
    return true;
}

void ControlBuilder::Pop()
{
    // Never below the parent's own sizer.
    if (depth_ <= 0)
        return;
    stack_[depth_--] = nullptr;
    sizer_ = stack_[depth_];
}

wxWindow* ControlBuilder::Find(int id) const { return root_ ? root_->FindWindow(id) : nullptr; }

// A page laid out again can number more items than at its creation, so its
// automatic ids may be those of a page made after it: between StartPage and
// EndPage, read and write passes look only below the page's own window.
void ControlBuilder::EnterPageLookup(wxWindow* page)
{
    if (!page || outerRoot_)
        return;
    outerRoot_ = root_;
    root_ = page;
}

void ControlBuilder::LeavePageLookup()
{
    if (!outerRoot_)
        return;
    root_ = outerRoot_;
    outerRoot_ = nullptr;
}

template <class Control>
Control* ControlBuilder::Existing(int id)
{
    if (mode_ == BuilderCreate)
        return nullptr;
    auto* control = dynamic_cast<Control*>(Find(id));
    last_ = control;
    return control;
}

bool ControlBuilder::MayNest(bool hasWindow)
{
    if (hasWindow && depth_ + 1 < StackSize)
        return true;
    ++refusedLevels_;
    return false;
}

void ControlBuilder::AddControlCell(wxWindow* control, int defaultProportion, long flags)
{
    const int proportion = nextProportion_ >= 0 ? nextProportion_ : defaultProportion;
    nextProportion_ = -1;
    if (sizer_ && control)
        sizer_->Add(control, proportion, AcceptedFlags(sizer_, flags), border_);
    last_ = control;
}

void ControlBuilder::AddSizerCell(wxSizer* sizer, int proportion, long flags, int border)
{
    // An explicit proportion goes to the next cell, a sizer's as well (a
    // stretched grid), and only to that one.
    if (nextProportion_ >= 0)
        proportion = nextProportion_;
    nextProportion_ = -1;
    if (sizer_)
        sizer_->Add(sizer, proportion, AcceptedFlags(sizer_, flags), border);
    Push(sizer);
}

ControlBuilder& ControlBuilder::StartRow(long flags, int proportion)
{
    if (mode_ != BuilderCreate || !MayNest())
        return *this;
    AddSizerCell(new wxBoxSizer(wxHORIZONTAL), proportion, flags | CellAllSides, 0);
    return *this;
}

ControlBuilder& ControlBuilder::StartColumn(long, int proportion)
{
    if (mode_ != BuilderCreate || !MayNest())
        return *this;
    AddSizerCell(new wxBoxSizer(wxVERTICAL), proportion, CellExpandAll, 0);
    return *this;
}

ControlBuilder& ControlBuilder::StartGrid(int columns, long flags)
{
    if (mode_ != BuilderCreate || !MayNest())
        return *this;
    AddSizerCell(new wxFlexGridSizer(std::max(columns, 1), 0, 0), 0, flags | CellAllSides, 0);
    return *this;
}

ControlBuilder& ControlBuilder::StartGroupBox(const wxString& title, int proportion)
{
    const int id = NextId();
    if (mode_ != BuilderCreate) {
        last_ = Find(id);
        return *this;
    }
    if (!MayNest(parent_ != nullptr))
        return *this;
    auto* box = new wxStaticBox(parent_, id, title, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    AddSizerCell(new wxStaticBoxSizer(box, wxVERTICAL), proportion, CellExpandAll, border_);
    last_ = box;
    return *this;
}

ControlBuilder& ControlBuilder::EndSizer()
{
    if (mode_ != BuilderCreate)
        return *this;
    if (refusedLevels_ > 0)
        --refusedLevels_;
    else
        Pop();
    return *this;
}

wxWindow* ControlBuilder::StartPage(const wxString& title, wxWindow* page)
{
    const int id = NextId();
    if (mode_ != BuilderCreate) {
        last_ = page ? page : Find(id);
        EnterPageLookup(last_);
        return last_;
    }
    if (!parent_)
        return nullptr;
    if (!page)
        page = new wxScrolledWindow();
    if (!page->GetHandle()) {
        // The page object has no window yet: create it in the notebook.
        const wxSize size(-1, 200);
        if (auto* basePage = dynamic_cast<BasePage*>(page)) {
            // The main window keeps the width of its pages and gives up
            // height where its display is too small; a window narrower than
            // its page (while it is refitted, or made so by the user) leaves
            // the page to scroll across as well.
            basePage->Create(parent_, id, wxDefaultPosition, size,
                             wxTAB_TRAVERSAL | wxVSCROLL | wxHSCROLL, "panel");
            basePage->SetScrollRate(PageScrollStep, PageScrollStep);
        } else if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(page))
            scrolled->Create(parent_, id, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
        else if (auto* panel = dynamic_cast<wxPanel*>(page))
            panel->Create(parent_, id, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
        else
            page->Create(parent_, id, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(parent_))
            book->AddPage(page, title, false);
    }
    wxBoxSizer* sizer = NewBoxSizer(wxVERTICAL, 250, 500);
    page->SetSizer(sizer);
    if (!Push(sizer)) {
        // Too deep: the page still gets its sizer; EndPage goes back to the top one.
        ++refusedLevels_;
        sizer_ = sizer;
    }
    parent_ = page;
    last_ = page;
    return page;
}

void ControlBuilder::EndPage()
{
    if (mode_ != BuilderCreate) {
        LeavePageLookup();
        return;
    }
    if (refusedLevels_ > 0) {
        --refusedLevels_;
        sizer_ = depth_ >= 0 ? stack_[depth_] : nullptr;
    } else {
        Pop();
    }
    // A page that scrolls takes the size of its layout from its best size
    // whenever it is sized: laid out anew, it must not keep the old one's,
    // which would squeeze the new controls below their minimum.
    if (auto* page = dynamic_cast<wxScrolledWindow*>(parent_))
        page->InvalidateBestSize();
    if (parent_ && parent_->GetParent())
        parent_ = parent_->GetParent();
}

ExtNotebook* ControlBuilder::AddNotebook()
{
    const int id = NextId();
    if (!Creating())
        return Existing<ExtNotebook>(id);
    auto* notebook = new ExtNotebook(parent_, id);
    AddControlCell(notebook, 1, CellExpandTop);
    parent_ = notebook;
    return notebook;
}

void ControlBuilder::EndNotebook()
{
    if (mode_ == BuilderCreate && parent_ && parent_->GetParent())
        parent_ = parent_->GetParent();
}

ControlBuilder& ControlBuilder::AddLabelWithFlags(const wxString& text, long style)
{
    if (text.empty())
        return *this;
    int id = wxID_ANY;
    if (LabelIds) {
        id = currentId_ + 1;
        if (nextAutoId_ > 0)
            ++nextAutoId_;
    }
    if (!Creating())
        return *this;
    auto* label =
        new wxStaticText(parent_, id, text, wxDefaultPosition, wxDefaultSize, style, "staticText");
    // At least 100 wide; a wider text keeps its whole width, since this
    // toolkit's fonts run wider than the ones the layouts were drawn for.
    if (text.Contains(":"))
        label->SetMinSize(wxSize(std::max(100, label->GetBestSize().x), -1));
    // Labels always take proportion 0 and leave an explicit proportion to their control.
    if (sizer_)
        sizer_->Add(label, 0, AcceptedFlags(sizer_, style | CellCentredVerticallyAll), border_);
    return *this;
}

ControlBuilder& ControlBuilder::AddLabel(const wxString& text) { return AddLabelWithFlags(text, 0); }

wxStaticText* ControlBuilder::AddStaticText(const wxString& text, bool centred)
{
    const int id = NextId();
    if (!Creating())
        return Existing<wxStaticText>(id);
    auto* label =
        new wxStaticText(parent_, id, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    if (centred)
        AddControlCell(label, 1, CellCentredAll);
    else
        AddControlCell(label, 0, CellCentredVerticallyAll);
    return label;
}

void ControlBuilder::AddMessage(const wxString& text, bool centred) { AddStaticText(text, centred); }

wxButton* ControlBuilder::AddButton(const wxString& label, long flags)
{
    const int id = NextId();
    if (!Creating())
        return Existing<wxButton>(id);
    auto* button = new wxButton(parent_, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    AddControlCell(button, 0, flags | CellAllSides);
    return button;
}

ControlBuilder* ControlBuilder::AddBitmapButton(const wxBitmap& bitmap)
{
    const int id = NextId();
    if (!Creating())
        return nullptr;
    auto* button = new wxBitmapButton(parent_, id, bitmap, wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW, wxDefaultValidator, "button");
    button->SetWindowStyle(0);
    AddControlCell(button, 0, CellCentredAll);
    return this;
}

wxCheckBox* ControlBuilder::AddCheckBox(const wxString& label, const wxString& initialText)
{
    const int id = NextId();
    if (!Creating())
        return Existing<wxCheckBox>(id);
    auto* box = new wxCheckBox(parent_, id, label, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "check");
    box->SetValue(initialText == "true");
    AddControlCell(box, 0, CellExpandAll);
    return box;
}

int ControlBuilder::TakeLabelledId(const wxString& label)
{
    const int id = NextId();
    AddLabelWithFlags(label, CellAlignRight);
    return id;
}

wxTextCtrl* ControlBuilder::AddTextBox(const wxString& label, const wxString& text, int width)
{
    const int id = TakeLabelledId(label);
    if (!Creating())
        return Existing<wxTextCtrl>(id);
    const wxSize size = width > 0 ? wxSize(5 * width, -1) : wxDefaultSize;
    auto* box = new wxTextCtrl(parent_, id, text, wxDefaultPosition, size, 0, wxDefaultValidator,
                               "text");
    AddControlCell(box, 0, CellExpandAll);
    return box;
}

wxChoice* ControlBuilder::AddChoice(const wxString& label, const wxString& selectedText,
                                    const wxArrayString& list)
{
    const int id = TakeLabelledId(label);
    if (!Creating())
        return Existing<wxChoice>(id);
    auto* choice = new wxChoice(parent_, id, wxDefaultPosition, wxDefaultSize, list, 0,
                                wxDefaultValidator, "choice");
    size_t longest = 12;
    for (const wxString& entry : list)
        longest = std::max(longest, entry.length());
    // The same for the choice: never narrower than its longest entry needs.
    choice->SetMinSize(
        wxSize(std::max(static_cast<int>(6 * longest + 28), choice->GetBestSize().x), -1));
    const int selected = list.Index(selectedText, true);
    if (selected != wxNOT_FOUND)
        choice->SetSelection(selected);
    AddControlCell(choice, 0, CellExpandAll);
    return choice;
}

wxGrid* ControlBuilder::AddGrid(wxGrid*& grid)
{
    const int id = NextId();
    if (!Creating()) {
        last_ = grid;
        return grid;
    }
    grid = new wxGrid(parent_, id, wxDefaultPosition, wxSize(100, 220), 0, "grid");
    AddControlCell(grid, 1, CellExpandAll);
    return grid;
}

wxWindow* ControlBuilder::AddWindow(wxWindow* window, long flags)
{
    if (mode_ == BuilderCreate)
        AddControlCell(window, 1, flags);
    return window;
}

ExtHtmlWindow* ControlBuilder::AddHtmlList(int sizeKind, const wxString& text)
{
    // Creation only: a read or write pass must not add windows to a finished layout.
    if (!Creating())
        return nullptr;
    static const wxSize sizes[] = {wxSize(200, 90), wxSize(400, 90), wxSize(400, 250)};
    const wxSize size = sizes[std::clamp(sizeKind, 0, 2)];
    auto* html =
        new ExtHtmlWindow(parent_, wxID_ANY, wxDefaultPosition, size, 0, nullptr, "HtmlList");
    html->SetPage(text);
    html->SetMinSize(size);
    AddControlCell(html, 1, CellExpandAll);
    return html;
}

void ControlBuilder::AddValidationMark(int state)
{
    if (!Creating())
        return;
    auto* mark = new ValidationMark(parent_, currentId_ + MarkIdOffset, state);
    AddControlCell(mark, 0, CellCentredAll);
}

wxCheckBox* ControlBuilder::CheckBoxBool(const wxString& label, bool& variable)
{
    BoundValue value = BoundValue::Flag(&variable);
    return CheckBoxBound(label, value);
}

wxTextCtrl* ControlBuilder::TextBoxInt(const wxString& label, int& variable, int width, int scale)
{
    BoundValue value = BoundValue::Int(&variable, scale);
    return TextBoxBound(label, value, width);
}

wxChoice* ControlBuilder::ChoiceInt(const wxString& label, int& variable, const wxArrayString& list)
{
    BoundValue value = BoundValue::Int(&variable, 1);
    return ChoiceBound(label, value, list);
}

wxCheckBox* ControlBuilder::CheckBoxBound(const wxString& label, BoundValue& value)
{
    if (mode_ == BuilderCreate)
        return AddCheckBox(label, wxString::FromUTF8(value.ToText()));
    wxCheckBox* box = AddCheckBox(label, wxString());
    if (box && mode_ == BuilderRead)
        value.FromBool(box->GetValue());
    else if (box && mode_ == BuilderWrite)
        box->SetValue(value.ToBool());
    return box;
}

wxTextCtrl* ControlBuilder::TextBoxBound(const wxString& label, BoundValue& value, int width)
{
    if (mode_ == BuilderCreate)
        return AddTextBox(label, wxString::FromUTF8(value.ToText()), width);
    wxTextCtrl* box = AddTextBox(label, wxString(), width);
    if (box && mode_ == BuilderRead)
        value.FromText(box->GetValue().utf8_string());
    else if (box && mode_ == BuilderWrite)
        box->SetValue(wxString::FromUTF8(value.ToText()));
    return box;
}

wxChoice* ControlBuilder::ChoiceBound(const wxString& label, BoundValue& value,
                                      const wxArrayString& list)
{
    // An index outside the list (from a store, a script or a server) selects nothing.
    const int index = value.ToInt();
    const bool valid = index >= 0 && static_cast<size_t>(index) < list.size();
    if (mode_ == BuilderCreate) {
        wxChoice* choice = AddChoice(label, valid ? list[index] : wxString(), list);
        if (choice)
            choice->SetSelection(valid ? index : wxNOT_FOUND);
        return choice;
    }
    wxChoice* choice = AddChoice(label, wxString(), list);
    if (!choice)
        return nullptr;
    if (mode_ == BuilderRead) {
        value.FromInt(choice->GetSelection());
    } else if (mode_ == BuilderWrite) {
        const bool inControl = index >= 0 && static_cast<unsigned>(index) < choice->GetCount();
        choice->SetSelection(inControl ? index : wxNOT_FOUND);
    }
    return choice;
}
