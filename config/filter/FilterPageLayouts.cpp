// The six layouts of the filter page, one per filter type, drawn from shared
// blocks; the same calls create, read or write the controls.
#include "config/filter/TapvanePage.h"

#include "base/FilterCodes.h"
#include "framework/CommandLine.h"
#include "framework/ControlBuilder.h"

#include <wx/sizer.h>

#include <initializer_list>
#include <vector>

using namespace FilterPageIds;

int FilterPageFirstAutoId = -1;

namespace {

// A cell left empty in a grid.
constexpr int Blank = 0;

// One pass over the page's layout with one builder.
class FilterPageLayout {
public:
    // rows, when given, collects the id of each parameter row drawn.
    FilterPageLayout(TapvanePage& page, ControlBuilder& builder, std::vector<int>* rows = nullptr)
        : page_(page), b_(builder), rows_(rows)
    {
    }

    void Draw(int variant)
    {
        switch (variant) {
        case FilterNone:
            Shared();
            Foot();
            break;
        case FilterEnumerated:
            Shared();
            Group("Implementation", 3, {ID_SYSTOLIC, ID_COEF_SYMM, ID_VALID_O, ID_INP_REG});
            Foot();
            break;
        case FilterFolded:
            Shared();
            Group("Implementation", 5,
                  {ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_ID_WIDTH, ID_SAMPLEID, ID_URAM_MAXDEPTH,
                   ID_COEF_RAM, ID_DATA_RAM});
            Foot();
            break;
        case FilterInterpolated:
            Shared();
            Group("Implementation", 5, {ID_L, Blank, Blank, ID_URAM_MAXDEPTH, ID_COEF_RAM});
            Foot();
            break;
        case FilterDecimated:
            Shared();
            Group("Implementation", 5,
                  {ID_M, Blank, Blank, ID_URAM_MAXDEPTH, ID_COEF_RAM, ID_DATA_RAM});
            Foot();
            break;
        case AllControls:
            Spacer();
            Grid(3, {ID_CFG_ARCH, ID_SYSTOLIC});
            Grid(5, {ID_SAMPLE_RATE, ID_CLOCK_RATE, ID_L, Blank, Blank, ID_M, Blank, Blank,
                     ID_VALID_O});
            b_.StartGroupBox("Coefficients", 0);
            Grid(3, {ID_COEF_TYPE, ID_COEF_SYMM});
            Grid(5,
                 {ID_TAPS, Blank, Blank, ID_COEF_WIDTH, ID_COEF_UNSIGN, ID_COEF_SETS, ID_COEF_RAM});
            b_.EndSizer();
            Group("Input Data", 5,
                  {ID_DATA_WIDTH, ID_DATA_UNSIGN, ID_ID_WIDTH, ID_SAMPLEID, ID_URAM_MAXDEPTH,
                   ID_DATA_RAM});
            Group("What's This?", 2, {ID_INP_REG});
            Foot();
            break;
        default:
            // No layout: an empty column; the page keeps its variables.
            break;
        }
    }

private:
    // The variant with every control, which no filter type selects.
    static constexpr int AllControls = 5;

    // Head, Coefficients and Input Data, which every filter type shows.
    void Shared()
    {
        Spacer();
        Grid(3, {ID_CFG_ARCH});
        b_.StartGroupBox("Coefficients", 0);
        Grid(3, {ID_COEF_TYPE});
        Grid(5, {ID_TAPS, Blank, Blank, ID_COEF_WIDTH, ID_COEF_UNSIGN, ID_COEF_SETS});
        b_.EndSizer();
        Group("Input Data", 5, {ID_DATA_WIDTH, ID_DATA_UNSIGN});
    }

    void Foot()
    {
        Spacer();
        const wxString family = CommandLine::Get().GetValue("FamilyInteger");
        const wxString die = CommandLine::Get().GetValue("Die");
        OpenGrid(3);
        Rows({ID_TESTBENCH});
        // These labels carry ids of their own, so the page can reach them.
        b_.LabelIds = true;
        if (family.empty())
            Row(ID_FAMILY);
        b_.LabelIds = false;
        b_.LabelIds = true;
        if (die.empty())
            Row(ID_DIE_SIZE);
        b_.LabelIds = false;
        b_.EndSizer();
    }

    void Group(const char* title, int columns, std::initializer_list<int> rows)
    {
        b_.StartGroupBox(title, 0);
        Grid(columns, rows);
        b_.EndSizer();
    }

    void Grid(int columns, std::initializer_list<int> rows)
    {
        OpenGrid(columns);
        Rows(rows);
        b_.EndSizer();
    }

    // A grid stretched to the available width.
    void OpenGrid(int columns)
    {
        b_.SetNextProportion(1);
        b_.StartGrid(columns, wxEXPAND);
    }

    void Rows(std::initializer_list<int> rows)
    {
        for (int id : rows) {
            if (id == Blank)
                AddBlank();
            else
                Row(id);
        }
    }

    // The control of the parameter and its mark; a frequency also shows its
    // unit and fills the grid's row of five.
    void Row(int id)
    {
        if (id == ID_URAM_MAXDEPTH && !MicroRamAllowed())
            return;
        const FilterParameter* p = FindFilterParameter(id);
        if (!p)
            return;
        if (rows_)
            rows_->push_back(id);
        page_.BuildControl(b_, id);
        if (p->control == FilterParameter::TextBox && p->scale != 1) {
            b_.StartRow(0, 0);
            b_.AddLabel("MHz");
            b_.AddValidationMark(0);
            b_.EndSizer();
            AddBlank();
            AddBlank();
        } else {
            b_.AddValidationMark(0);
        }
    }

    void AddBlank() { b_.AddLabel(" "); }
    void Spacer() { b_.AddMessage(wxString(), false); }

    // Only the families with micro RAM choose its depth; the option must
    // name one of them exactly.
    static bool MicroRamAllowed()
    {
        const wxString family = CommandLine::Get().GetValue("FamilyInteger");
        for (int code : {FamilyQuellon2, FamilyQuellon2Late, FamilyZerka4})
            if (family == wxString::Format("%i", code))
                return true;
        return false;
    }

    TapvanePage& page_;
    ControlBuilder& b_;
    std::vector<int>* rows_;
};

}  // namespace

void TapvanePage::CreateControls(ControlBuilder& builder)
{
    // Every pass after the first numbers the unnamed items as the first did,
    // so write passes find them and a rebuilt layout reuses their ids.
    if (builder.GetMode() == BuilderCreate && builder.NextAutomaticId() != -1)
        FilterPageFirstAutoId = builder.NextAutomaticId();
    else
        builder.SetNextAutomaticId(FilterPageFirstAutoId);

    builder.StartPage("Configuration", this);
    builder.StartColumn(0, 1);
    FilterPageLayout(*this, builder).Draw(LayoutVariant);
    builder.EndSizer();
    builder.EndPage();
}

std::vector<int> TapvanePage::LayoutParameterIds(int variant)
{
    // A write pass without a window finds no control, so it changes nothing.
    ControlBuilder walk(nullptr, BuilderWrite);
    std::vector<int> rows;
    FilterPageLayout(*this, walk, &rows).Draw(variant);
    return rows;
}
