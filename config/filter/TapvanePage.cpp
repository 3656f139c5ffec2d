// The filter page object: its parameter table, read-back, range checks and transfers.
#include "config/filter/TapvanePage.h"

#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"

using namespace FilterPageIds;

// Set by the constructor and cleared by the destructor only while it still points at the page
// being destroyed, so destroying an older page never nulls out a newer one.
TapvanePage* TheFilterPage = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(TapvanePage, BasePage);

// Every control event goes on to the page base's handlers.
wxBEGIN_EVENT_TABLE(TapvanePage, BasePage)
wxEND_EVENT_TABLE()

namespace {

using P = FilterParameter;
using T = TapvanePage;

// Frequencies are held in Hz and shown in MHz.
constexpr int Mega = 1000000;

}  // namespace

// clang-format off
const FilterParameter FilterParameters[FilterParameterCount] = {
    {ID_CFG_ARCH,      "CFG_ARCH",      "Filter Type :",          P::Choice,   &T::FilterTypes,      0,         P::Integer,   1,    &T::CFG_ARCH,      nullptr},
    {ID_SYSTOLIC,      "SYSTOLIC",      "Structure :",            P::Choice,   &T::Structures,       0,         P::Integer,   1,    &T::SYSTOLIC,      nullptr},
    {ID_SAMPLE_RATE,   "SAMPLE_RATE",   "Sample Frequency :",     P::TextBox,  nullptr,              3000000,   P::Integer,   Mega, &T::SAMPLE_RATE,   nullptr},
    {ID_CLOCK_RATE,    "CLOCK_RATE",    "Clock Frequency :",      P::TextBox,  nullptr,              120000000, P::Integer,   Mega, &T::CLOCK_RATE,    nullptr},
    {ID_L,             "L",             "Interpolation Factor :", P::TextBox,  nullptr,              2,         P::Integer,   1,    &T::L,             nullptr},
    {ID_M,             "M",             "Decimation Factor :",    P::TextBox,  nullptr,              2,         P::Integer,   1,    &T::M,             nullptr},
    {ID_VALID_O,       "VALID_O",       "Initial Delay Flag",     P::CheckBox, nullptr,              1,         P::Flag,      1,    nullptr,           &T::VALID_O},
    {ID_COEF_TYPE,     "COEF_TYPE",     "Type :",                 P::Choice,   &T::CoefficientTypes, 0,         P::Integer,   1,    &T::COEF_TYPE,     nullptr},
    {ID_COEF_SYMM,     "COEF_SYMM",     "Symmetry :",             P::Choice,   &T::Symmetries,       0,         P::Integer,   1,    &T::COEF_SYMM,     nullptr},
    {ID_TAPS,          "TAPS",          "Number of Taps :",       P::TextBox,  nullptr,              16,        P::Integer,   1,    &T::TAPS,          nullptr},
    {ID_COEF_WIDTH,    "COEF_WIDTH",    "Width :",                P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::COEF_WIDTH,    nullptr},
    {ID_COEF_UNSIGN,   "COEF_UNSIGN",   "Unsigned",               P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::COEF_UNSIGN},
    {ID_COEF_SETS,     "COEF_SETS",     "Number of Sets :",       P::TextBox,  nullptr,              1,         P::Integer,   1,    &T::COEF_SETS,     nullptr},
    {ID_COEF_RAM,      "COEF_RAM",      "RAM for Coefficients",   P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::COEF_RAM},
    {ID_DATA_WIDTH,    "DATA_WIDTH",    "Width :",                P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::DATA_WIDTH,    nullptr},
    {ID_DATA_UNSIGN,   "DATA_UNSIGN",   "Unsigned",               P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::DATA_UNSIGN},
    {ID_ID_WIDTH,      "ID_WIDTH",      "Width of Id :",          P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::ID_WIDTH,      nullptr},
    {ID_SAMPLEID,      "SAMPLEID",      "Enable",                 P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::SAMPLEID},
    {ID_URAM_MAXDEPTH, "URAM_MAXDEPTH", "Max micro RAM depth :",  P::Choice,   &T::MicroRamDepths,   0,         P::EntryText, 1,    &T::URAM_MAXDEPTH, nullptr},
    {ID_DATA_RAM,      "DATA_RAM",      "RAM for Data",           P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::DATA_RAM},
    {ID_INP_REG,       "INP_REG",       "Input Registers",        P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::INP_REG},
    {ID_TESTBENCH,     "testbench",     "Testbench :",            P::Choice,   &T::TestbenchChoices, 0,         P::Integer,   1,    &T::testbench,     nullptr},
    {ID_FAMILY,        "FAMILY",        "Family Integer :",       P::TextBox,  nullptr,              19,        P::Integer,   1,    &T::FAMILY,        nullptr},
    {ID_DIE_SIZE,      "DIE_SIZE",      "Die Size :",             P::TextBox,  nullptr,              0,         P::Integer,   1,    &T::DIE_SIZE,      nullptr},
};
// clang-format on

const FilterParameter* FindFilterParameter(int id)
{
    // A linear scan of the 24 rows that returns the first match; ids in the table are distinct. An
    // id with no row, such as the unused 2223 or a foot label's ID_FAMILY + 1 = 2225, gives null.
    for (const FilterParameter& p : FilterParameters)
        if (p.id == id)
            return &p;
    return nullptr;
}

namespace {

// Entries of the page's choices, in list order; the unused tail is null.
struct ChoiceEntries {
    // The page's list that the entries are added to.
    wxArrayString TapvanePage::*list;
    // Nine slots fit the longest list, MicroRamDepths. Shorter lists leave their remaining slots
    // null, and the constructor skips those.
    const char* entries[9];
};

// The position of an entry is the index its parameter stores. For example, COEF_SYMM 2 is
// "Anti-symmetric" and URAM_MAXDEPTH 0 is "0". Reordering entries changes what stored values mean.
const ChoiceEntries Lists[] = {
    {&T::FilterTypes,
     {"None Selected", "Single-Rate Fully Enumerated", "Single-Rate Folded",
      "Multi-Rate Interpolated", "Multi-Rate Decimated"}},
    {&T::Structures, {"Transposed", "Systolic"}},
    {&T::CoefficientTypes, {"Constant", "Reloadable"}},
    {&T::Symmetries, {"Not-symmetric", "Symmetric", "Anti-symmetric"}},
    {&T::MicroRamDepths, {"0", "4", "8", "16", "32", "64", "128", "256", "512"}},
    {&T::TestbenchChoices, {"None", "User"}},
};

// One range check: the control is marked unless low <= value <= high.
struct RangeCheck {
    int id;
    // The page variable read for the check, as a pointer to member so one table serves any page
    // object.
    int32_t TapvanePage::*value;
    // Both bounds are inclusive.
    int32_t low;
    int32_t high;
    const char* message;
};

// The checks run in this order, so marks are set, and CheckListing is filled, in this order.
// Sample rate, clock rate, the choices and the flags have no range here. Every table default lies
// inside its range (L and M 2, TAPS 16, FAMILY 19, DIE_SIZE 0), so a freshly constructed page
// passes them all.
const RangeCheck RangeChecks[] = {
    {ID_L, &T::L, 2, 512, "'Interpolation Factor' must be between 2 and 512"},
    {ID_M, &T::M, 2, 512, "'Decimation Factor' must be between 2 and 512"},
    {ID_TAPS, &T::TAPS, 2, 1024, "'Number of Taps' must be between 2 and 1024"},
    {ID_COEF_WIDTH, &T::COEF_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {ID_COEF_SETS, &T::COEF_SETS, 1, 16, "'Number of Sets' must be between 1 and 16"},
    {ID_DATA_WIDTH, &T::DATA_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {ID_ID_WIDTH, &T::ID_WIDTH, 2, 18, "'Width of Id' must be between 2 and 18"},
    {ID_FAMILY, &T::FAMILY, 0, 30, "'Family Integer' must be between 0 and 30"},
    {ID_DIE_SIZE, &T::DIE_SIZE, 0, 200, "'Die Size' must be between 0 and 200"},
};

// A text box takes the library's default width.
constexpr int DefaultTextWidth = -1;

}  // namespace

TapvanePage::TapvanePage()
{
    RegisterPage(this);
    TheFilterPage = this;
    // Each list's non-null entries are appended in order. FilterTypes gets 5 entries and
    // MicroRamDepths 9.
    for (const ChoiceEntries& l : Lists)
        for (const char* entry : l.entries)
            if (entry)
                (this->*l.list).Add(entry);
    // The variables are uninitialised until this call gives each its table default.
    RegisterParameters();
}

TapvanePage::~TapvanePage()
{
    if (TheFilterPage == this)
        TheFilterPage = nullptr;
}

void TapvanePage::RegisterParameters()
{
    // Each row sets exactly one pointer, either flag or number, so the test on flag picks the
    // variable to write.
    for (const FilterParameter& p : FilterParameters) {
        // A flag's default of 0 or 1 becomes false or true; VALID_O's 1 gives true.
        if (p.flag)
            this->*p.flag = p.defaultValue != 0;
        else
            this->*p.number = p.defaultValue;
    }
}

void TapvanePage::BuildControl(ControlBuilder& builder, int id)
{
    const FilterParameter* p = FindFilterParameter(id);
    // Returning before SetNextId leaves the builder's id state as it was for an id with no row.
    if (!p)
        return;
    // The control takes the table's fixed id rather than an automatic one, which
    // FindFilterParameter and the range checks rely on.
    builder.SetNextId(p->id);
    const wxString label = wxString::FromUTF8(p->label);
    switch (p->control) {
    case FilterParameter::Choice:
        builder.ChoiceInt(label, this->*p->number, this->*p->list);
        break;
    case FilterParameter::TextBox:
        // The value is divided by scale for display. SAMPLE_RATE's default of 3000000 Hz shows as
        // 3 with scale Mega, and CLOCK_RATE's 120000000 as 120.
        builder.TextBoxInt(label, this->*p->number, DefaultTextWidth, p->scale);
        break;
    case FilterParameter::CheckBox:
        builder.CheckBoxBool(label, this->*p->flag);
        break;
    }
}

bool TapvanePage::Validate()
{
    // Every check runs even after one fails, so one pass marks every out-of-range control at once.
    for (const RangeCheck& c : RangeChecks) {
        const int32_t value = this->*c.value;
        // For example, COEF_WIDTH 18 passes and 19 fails with its message; a passing check is
        // still passed on with ok true.
        SetValidationMark(value >= c.low && value <= c.high, c.id, wxString::FromUTF8(c.message));
    }
    // The result is true whatever the marks say.
    return true;
}

void TapvanePage::SetValidationMark(bool ok, int id, const wxString& message)
{
    // With no listing set, each call, passing or failing, goes to the base page's marks.
    if (!CheckListing) {
        BasePage::SetValidationMark(ok, id, message);
        return;
    }
    // While listing, only failures are recorded, in call order, as their id and message. A pass
    // adds nothing and leaves any existing mark as it is.
    if (!ok)
        CheckListing->emplace_back(id, message);
}

void TapvanePage::TransferParams(Shuttle& shuttle)
{
    // All 24 rows are transferred in table order under the names a script uses, each with its
    // table default passed along.
    for (const FilterParameter& p : FilterParameters) {
        const wxString name = wxString::FromUTF8(p.name);
        switch (p.textForm) {
        case FilterParameter::Integer:
            shuttle.TransferInt(name, this->*p.number, p.defaultValue);
            break;
        case FilterParameter::Flag: {
            // Flag defaults of 1 or 0 become true or false.
            const bool def = p.defaultValue != 0;
            shuttle.TransferBool(name, this->*p.flag, def);
            break;
        }
        case FilterParameter::EntryText:
            // URAM_MAXDEPTH is the only EntryText row; its index is passed with the entry list of
            // its choice.
            shuttle.TransferStringChoice(name, this->*p.number, p.defaultValue, this->*p.list);
            break;
        }
    }
}
