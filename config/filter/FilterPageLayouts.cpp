// The six layouts of the filter page, one per filter type, drawn from shared
// blocks; the same calls create, read or write the controls.
#include "config/filter/TapvanePage.h"

#include "base/FilterCodes.h"
#include "framework/CommandLine.h"
#include "framework/ControlBuilder.h"

#include <wx/sizer.h>

#include <initializer_list>

int FilterPageFirstAutoId = -1;

namespace {

// A cell left empty in a grid.
constexpr int Blank = 0;
constexpr int MicroRamId = 2219;
constexpr int FamilyId = 2224;
constexpr int DieSizeId = 2226;

// One pass over the page's layout with one builder.
class FilterPageLayout {
public:
    FilterPageLayout(TapvanePage& page, ControlBuilder& builder) : page_(page), b_(builder) {}

    void Draw(int variant)
    {
        switch (variant) {
        case FilterNone:
            Shared();
            Foot();
            break;
        case FilterEnumerated:
            Shared();
            Group("Implementation", 3, {2202, 2209, 2207, 2221});
            Foot();
            break;
        case FilterFolded:
            Shared();
            Group("Implementation", 5, {2203, 2204, 2217, 2218, MicroRamId, 2214, 2220});
            Foot();
            break;
        case FilterInterpolated:
            Shared();
            Group("Implementation", 5, {2205, Blank, Blank, MicroRamId, 2214});
            Foot();
            break;
        case FilterDecimated:
            Shared();
            Group("Implementation", 5, {2206, Blank, Blank, MicroRamId, 2214, 2220});
            Foot();
            break;
        case AllControls:
            Spacer();
            Grid(3, {2201, 2202});
            Grid(5, {2203, 2204, 2205, Blank, Blank, 2206, Blank, Blank, 2207});
            b_.StartGroupBox("Coefficients", 0);
            Grid(3, {2208, 2209});
            Grid(5, {2210, Blank, Blank, 2211, 2212, 2213, 2214});
            b_.EndSizer();
            Group("Input Data", 5, {2215, 2216, 2217, 2218, MicroRamId, 2220});
            Group("What's This?", 2, {2221});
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
        Grid(3, {2201});
        b_.StartGroupBox("Coefficients", 0);
        Grid(3, {2208});
        Grid(5, {2210, Blank, Blank, 2211, 2212, 2213});
        b_.EndSizer();
        Group("Input Data", 5, {2215, 2216});
    }

    void Foot()
    {
        Spacer();
        const wxString family = CommandLine::Get().GetValue("FamilyInteger");
        const wxString die = CommandLine::Get().GetValue("Die");
        OpenGrid(3);
        Rows({2222});
        // These labels carry ids of their own, so the page can reach them.
        b_.LabelIds = true;
        if (family.empty())
            Row(FamilyId);
        b_.LabelIds = false;
        b_.LabelIds = true;
        if (die.empty())
            Row(DieSizeId);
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
        if (id == MicroRamId && !MicroRamAllowed())
            return;
        const FilterParameter* p = FindFilterParameter(id);
        if (!p)
            return;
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
