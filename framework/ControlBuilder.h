// Lays a window out from one sequence of calls, and in read and write modes walks
// the same sequence to move values between the controls and their variables.
#pragma once
#include <wx/string.h>

class wxArrayString;
class wxBitmap;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxGrid;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class BoundValue;
class ExtHtmlWindow;
class ExtNotebook;

enum ControlBuilderMode { BuilderCreate = 0, BuilderRead = 1, BuilderWrite = 2 };

// Sizer flag combinations the layouts use.
enum : long {
    CellAllSides = wxALL,
    CellExpandAll = wxEXPAND | wxALL,
    CellCentredAll = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL,
    CellCentredVerticallyAll = wxALIGN_CENTER_VERTICAL | wxALL,
    CellExpandTop = wxEXPAND | wxTOP,
    CellAlignRight = wxALIGN_RIGHT,
};
// The layouts were written with these numbers; the library's names must give them.
static_assert(CellAllSides == 0xF0 && CellExpandAll == 0x20F0 && CellCentredAll == 0x9F0 &&
                  CellCentredVerticallyAll == 0x8F0 && CellExpandTop == 0x2040 &&
                  CellAlignRight == 0x200,
              "sizer flags of the layouts");

class ControlBuilder {
public:
    static constexpr int StackSize = 20;
    static constexpr int FirstAutomaticId = 3000;
    static constexpr int MarkIdOffset = 999;

    ControlBuilder() = default;
    ControlBuilder(wxWindow* parent, int mode) { Begin(parent, mode); }
    ControlBuilder(const ControlBuilder&) = delete;
    ControlBuilder& operator=(const ControlBuilder&) = delete;

    // State and structure.
    ControlBuilder& Begin(wxWindow* parent, int mode);
    ControlBuilder& Retarget(wxWindow* window);
    ControlBuilder& SetNextId(int id);
    ControlBuilder& SetNextProportion(int proportion);
    wxWindow* GetParent() const { return parent_; }
    int GetMode() const { return mode_; }
    wxWindow* LastControl() const { return last_; }
    int CurrentId() const { return currentId_; }
    // The explicit next id when set (then cleared), else the next automatic id
    // (wxID_ANY while that is unset).
    int NextId();
    // The id the next automatically numbered item gets; -1 while unset. A page
    // laid out again restarts its numbering where its first layout started, so
    // that every pass finds the ids of the first creation.
    int NextAutomaticId() const { return nextAutoId_; }
    // Values of 0 or less leave the counter unset.
    ControlBuilder& SetNextAutomaticId(int id);
    // Labelled controls' labels take the id control id + 1 while this is set.
    bool LabelIds = false;

    // Sizers: a layout nests at most StackSize - 1 levels below the parent's
    // sizer; deeper levels are refused (their controls go into the current sizer).
    ControlBuilder& StartRow(long flags, int proportion);
    ControlBuilder& StartColumn(long flags, int proportion);
    ControlBuilder& StartGrid(int columns, long flags);
    ControlBuilder& StartGroupBox(const wxString& title, int proportion);
    ControlBuilder& EndSizer();

    // Pages and the notebook.
    wxWindow* StartPage(const wxString& title, wxWindow* page = nullptr);
    void EndPage();
    ExtNotebook* AddNotebook();
    void EndNotebook();

    // Controls.
    ControlBuilder& AddLabelWithFlags(const wxString& text, long style);
    ControlBuilder& AddLabel(const wxString& text);
    wxStaticText* AddStaticText(const wxString& text, bool centred);
    void AddMessage(const wxString& text, bool centred);
    wxButton* AddButton(const wxString& label, long flags = 0);
    ControlBuilder* AddBitmapButton(const wxBitmap& bitmap);
    wxCheckBox* AddCheckBox(const wxString& label, const wxString& initialText);
    wxTextCtrl* AddTextBox(const wxString& label, const wxString& text, int width);
    wxChoice* AddChoice(const wxString& label, const wxString& selectedText,
                        const wxArrayString& list);
    wxGrid* AddGrid(wxGrid*& grid);
    wxWindow* AddWindow(wxWindow* window, long flags);
    ExtHtmlWindow* AddHtmlList(int sizeKind, const wxString& text);
    void AddValidationMark(int state);

    // Bound controls: create, read (control to variable) or write (variable to control).
    wxCheckBox* CheckBoxBool(const wxString& label, bool& variable);
    wxTextCtrl* TextBoxInt(const wxString& label, int& variable, int width, int scale = 1);
    wxChoice* ChoiceInt(const wxString& label, int& variable, const wxArrayString& list);
    wxCheckBox* CheckBoxBound(const wxString& label, BoundValue& value);
    wxTextCtrl* TextBoxBound(const wxString& label, BoundValue& value, int width);
    wxChoice* ChoiceBound(const wxString& label, BoundValue& value, const wxArrayString& list);

private:
    int TakeLabelledId(const wxString& label);
    wxWindow* Find(int id) const;
    void EnterPageLookup(wxWindow* page);
    void LeavePageLookup();
    // Whether this pass creates controls: create mode with a parent window.
    bool Creating() const { return mode_ == BuilderCreate && parent_; }
    // What a pass that creates nothing gives: in read and write passes the
    // control of this id made at creation, which becomes the last control;
    // null in create mode (no parent).
    template <class Control>
    Control* Existing(int id);
    // Whether one more sizer level may open: within StackSize, and with a
    // window for it where it needs one. A refused level is counted, so that
    // its EndSizer closes nothing.
    bool MayNest(bool hasWindow = true);
    void AddControlCell(wxWindow* control, int defaultProportion, long flags);
    void AddSizerCell(wxSizer* sizer, int proportion, long flags, int border);
    bool Push(wxSizer* sizer);
    void Pop();

    wxWindow* last_ = nullptr;
    wxSizer* stack_[StackSize] = {};
    int depth_ = -1;
    int refusedLevels_ = 0;
    wxWindow* root_ = nullptr;
    // The root outside the page being read or written; null outside a page.
    wxWindow* outerRoot_ = nullptr;
    int mode_ = BuilderCreate;
    int nextProportion_ = -1;
    int border_ = 5;
    int currentId_ = -1;
    int nextAutoId_ = FirstAutomaticId;
    int explicitId_ = -1;
    wxSizer* sizer_ = nullptr;
    wxWindow* parent_ = nullptr;
};
