// The filter page "Configuration": the FIR core's parameters as variables of
// the page, shown in controls and moved by name through shuttles.
#pragma once
#include "framework/BasePage.h"

#include <wx/arrstr.h>

#include <cstdint>
#include <utility>
#include <vector>

class ControlBuilder;
class Shuttle;

// The page's control ids, fixed, each named after the parameter its control
// carries. 2223 is unused; the foot's labels take the id after their control's
// (ID_FAMILY + 1, ID_DIE_SIZE + 1). A control's validation mark has its id
// plus ControlBuilder::MarkIdOffset. A namespace of their own keeps them
// apart from the coefficient page's.
namespace FilterPageIds {
enum {
    ID_CFG_ARCH = 2201,
    ID_SYSTOLIC = 2202,
    ID_SAMPLE_RATE = 2203,
    ID_CLOCK_RATE = 2204,
    ID_L = 2205,
    ID_M = 2206,
    ID_VALID_O = 2207,
    ID_COEF_TYPE = 2208,
    ID_COEF_SYMM = 2209,
    ID_TAPS = 2210,
    ID_COEF_WIDTH = 2211,
    ID_COEF_UNSIGN = 2212,
    ID_COEF_SETS = 2213,
    ID_COEF_RAM = 2214,
    ID_DATA_WIDTH = 2215,
    ID_DATA_UNSIGN = 2216,
    ID_ID_WIDTH = 2217,
    ID_SAMPLEID = 2218,
    ID_URAM_MAXDEPTH = 2219,
    ID_DATA_RAM = 2220,
    ID_INP_REG = 2221,
    ID_TESTBENCH = 2222,
    ID_FAMILY = 2224,
    ID_DIE_SIZE = 2226,
};
}  // namespace FilterPageIds

class TapvanePage : public BasePage {
public:
    // Registers the page (first in the registry) and sets TheFilterPage; no window yet.
    TapvanePage();
    ~TapvanePage() override;

    // Every variable to its default of FilterParameters.
    void RegisterParameters();

    // The layout of LayoutVariant; nothing for a variant outside 0 to 5.
    void CreateControls(ControlBuilder& builder) override;
    // The one builder call of a parameter's control; nothing for an id not in the table.
    void BuildControl(ControlBuilder& builder, int id) override;
    // The range checks of the single values.
    bool Validate() override;
    // Every parameter, in table order, with its default.
    void TransferParams(Shuttle& shuttle) override;

    // The marks, or, while CheckListing is set, that list: each failed
    // check's control and message, in the order the checks run, with no
    // mark changed.
    void SetValidationMark(bool ok, int id, const wxString& message) override;
    std::vector<std::pair<int, wxString>>* CheckListing = nullptr;
    // The parameter controls the layout of a variant holds, top to bottom,
    // after the options as they stand; nothing is drawn.
    std::vector<int> LayoutParameterIds(int variant);

    // Choice entries; filled by the constructor, never changed afterwards.
    wxArrayString FilterTypes;
    wxArrayString Structures;
    wxArrayString CoefficientTypes;
    wxArrayString Symmetries;
    wxArrayString MicroRamDepths;
    wxArrayString TestbenchChoices;

    // The parameters, named as the generator and the design suite name them.
    // Choices hold the index of their entry; check boxes are flags.
    int32_t CFG_ARCH;
    int32_t SYSTOLIC;
    int32_t SAMPLE_RATE;
    int32_t CLOCK_RATE;
    int32_t L;
    int32_t M;
    bool VALID_O;
    int32_t COEF_TYPE;
    int32_t COEF_SYMM;
    int32_t TAPS;
    int32_t COEF_WIDTH;
    bool COEF_UNSIGN;
    int32_t COEF_SETS;
    bool COEF_RAM;
    int32_t DATA_WIDTH;
    bool DATA_UNSIGN;
    int32_t ID_WIDTH;
    bool SAMPLEID;
    int32_t URAM_MAXDEPTH;
    bool DATA_RAM;
    bool INP_REG;
    int32_t testbench;
    int32_t FAMILY;
    int32_t DIE_SIZE;

private:
    wxDECLARE_DYNAMIC_CLASS(TapvanePage);
    wxDECLARE_EVENT_TABLE();
};

// The one filter page; null while there is none.
extern TapvanePage* TheFilterPage;

// The builder's next automatic id when the filter page was first laid out;
// every later pass numbers the page's unnamed items from here again.
extern int FilterPageFirstAutoId;

// One named parameter of the filter page.
struct FilterParameter {
    enum Control { Choice, TextBox, CheckBox };
    // How the value travels through a shuttle.
    enum TextForm { Integer, Flag, EntryText };

    int id;
    const char* name;
    const char* label;
    Control control;
    // The entries of a choice; null otherwise.
    wxArrayString TapvanePage::*list;
    // Flags: 1 true, 0 false.
    int32_t defaultValue;
    TextForm textForm;
    // A text box shows the value divided by this.
    int scale;
    // Exactly one of the two, after the control kind.
    int32_t TapvanePage::*number;
    bool TapvanePage::*flag;
};

constexpr int FilterParameterCount = 24;
// The filter page's parameters, in the order they are declared and transferred.
extern const FilterParameter FilterParameters[FilterParameterCount];
// The row of that control id, or null.
const FilterParameter* FindFilterParameter(int id);
