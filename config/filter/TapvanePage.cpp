// The filter page object: its parameter table, read-back, range checks and transfers.
#include "config/filter/TapvanePage.h"

#include "framework/ControlBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"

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
    {2201, "CFG_ARCH",      "Filter Type :",          P::Choice,   &T::FilterTypes,      0,         P::Integer,   1,    &T::CFG_ARCH,      nullptr},
    {2202, "SYSTOLIC",      "Structure :",            P::Choice,   &T::Structures,       0,         P::Integer,   1,    &T::SYSTOLIC,      nullptr},
    {2203, "SAMPLE_RATE",   "Sample Frequency :",     P::TextBox,  nullptr,              3000000,   P::Integer,   Mega, &T::SAMPLE_RATE,   nullptr},
    {2204, "CLOCK_RATE",    "Clock Frequency :",      P::TextBox,  nullptr,              120000000, P::Integer,   Mega, &T::CLOCK_RATE,    nullptr},
    {2205, "L",             "Interpolation Factor :", P::TextBox,  nullptr,              2,         P::Integer,   1,    &T::L,             nullptr},
    {2206, "M",             "Decimation Factor :",    P::TextBox,  nullptr,              2,         P::Integer,   1,    &T::M,             nullptr},
    {2207, "VALID_O",       "Initial Delay Flag",     P::CheckBox, nullptr,              1,         P::Flag,      1,    nullptr,           &T::VALID_O},
    {2208, "COEF_TYPE",     "Type :",                 P::Choice,   &T::CoefficientTypes, 0,         P::Integer,   1,    &T::COEF_TYPE,     nullptr},
    {2209, "COEF_SYMM",     "Symmetry :",             P::Choice,   &T::Symmetries,       0,         P::Integer,   1,    &T::COEF_SYMM,     nullptr},
    {2210, "TAPS",          "Number of Taps :",       P::TextBox,  nullptr,              16,        P::Integer,   1,    &T::TAPS,          nullptr},
    {2211, "COEF_WIDTH",    "Width :",                P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::COEF_WIDTH,    nullptr},
    {2212, "COEF_UNSIGN",   "Unsigned",               P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::COEF_UNSIGN},
    {2213, "COEF_SETS",     "Number of Sets :",       P::TextBox,  nullptr,              1,         P::Integer,   1,    &T::COEF_SETS,     nullptr},
    {2214, "COEF_RAM",      "RAM for Coefficients",   P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::COEF_RAM},
    {2215, "DATA_WIDTH",    "Width :",                P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::DATA_WIDTH,    nullptr},
    {2216, "DATA_UNSIGN",   "Unsigned",               P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::DATA_UNSIGN},
    {2217, "ID_WIDTH",      "Width of Id :",          P::TextBox,  nullptr,              12,        P::Integer,   1,    &T::ID_WIDTH,      nullptr},
    {2218, "SAMPLEID",      "Enable",                 P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::SAMPLEID},
    {2219, "URAM_MAXDEPTH", "Max micro RAM depth :",  P::Choice,   &T::MicroRamDepths,   0,         P::EntryText, 1,    &T::URAM_MAXDEPTH, nullptr},
    {2220, "DATA_RAM",      "RAM for Data",           P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::DATA_RAM},
    {2221, "INP_REG",       "Input Registers",        P::CheckBox, nullptr,              0,         P::Flag,      1,    nullptr,           &T::INP_REG},
    {2222, "testbench",     "Testbench :",            P::Choice,   &T::TestbenchChoices, 0,         P::Integer,   1,    &T::testbench,     nullptr},
    {2224, "FAMILY",        "Family Integer :",       P::TextBox,  nullptr,              19,        P::Integer,   1,    &T::FAMILY,        nullptr},
    {2226, "DIE_SIZE",      "Die Size :",             P::TextBox,  nullptr,              0,         P::Integer,   1,    &T::DIE_SIZE,      nullptr},
};
// clang-format on

const FilterParameter* FindFilterParameter(int id)
{
    for (const FilterParameter& p : FilterParameters)
        if (p.id == id)
            return &p;
    return nullptr;
}

namespace {

// Entries of the page's choices, in list order; the unused tail is null.
struct ChoiceEntries {
    wxArrayString TapvanePage::*list;
    const char* entries[9];
};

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
    int32_t TapvanePage::*value;
    int32_t low;
    int32_t high;
    const char* message;
};

const RangeCheck RangeChecks[] = {
    {2205, &T::L, 2, 512, "'Interpolation Factor' must be between 2 and 512"},
    {2206, &T::M, 2, 512, "'Decimation Factor' must be between 2 and 512"},
    {2210, &T::TAPS, 2, 1024, "'Number of Taps' must be between 2 and 1024"},
    {2211, &T::COEF_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {2213, &T::COEF_SETS, 1, 16, "'Number of Sets' must be between 1 and 16"},
    {2215, &T::DATA_WIDTH, 2, 18, "'Width' must be between 2 and 18"},
    {2217, &T::ID_WIDTH, 2, 18, "'Width of Id' must be between 2 and 18"},
    {2224, &T::FAMILY, 0, 30, "'Family Integer' must be between 0 and 30"},
    {2226, &T::DIE_SIZE, 0, 200, "'Die Size' must be between 0 and 200"},
};

// A text box takes the library's default width.
constexpr int DefaultTextWidth = -1;

}  // namespace

TapvanePage::TapvanePage()
{
    RegisterPage(this);
    TheFilterPage = this;
    for (const ChoiceEntries& l : Lists)
        for (const char* entry : l.entries)
            if (entry)
                (this->*l.list).Add(entry);
    RegisterParameters();
}

TapvanePage::~TapvanePage()
{
    if (TheFilterPage == this)
        TheFilterPage = nullptr;
}

void TapvanePage::RegisterParameters()
{
    for (const FilterParameter& p : FilterParameters) {
        if (p.flag)
            this->*p.flag = p.defaultValue != 0;
        else
            this->*p.number = p.defaultValue;
    }
}

void TapvanePage::BuildControl(ControlBuilder& builder, int id)
{
    const FilterParameter* p = FindFilterParameter(id);
    if (!p)
        return;
    builder.SetNextId(p->id);
    const wxString label = wxString::FromUTF8(p->label);
    switch (p->control) {
    case FilterParameter::Choice:
        builder.ChoiceInt(label, this->*p->number, this->*p->list);
        break;
    case FilterParameter::TextBox:
        builder.TextBoxInt(label, this->*p->number, DefaultTextWidth, p->scale);
        break;
    case FilterParameter::CheckBox:
        builder.CheckBoxBool(label, this->*p->flag);
        break;
    }
}

bool TapvanePage::Validate()
{
    for (const RangeCheck& c : RangeChecks) {
        const int32_t value = this->*c.value;
        SetValidationMark(value >= c.low && value <= c.high, c.id, wxString::FromUTF8(c.message));
    }
    return true;
}

void TapvanePage::TransferParams(Shuttle& shuttle)
{
    for (const FilterParameter& p : FilterParameters) {
        const wxString name = wxString::FromUTF8(p.name);
        switch (p.textForm) {
        case FilterParameter::Integer:
            shuttle.TransferInt(name, this->*p.number, p.defaultValue);
            break;
        case FilterParameter::Flag: {
            const bool def = p.defaultValue != 0;
            shuttle.TransferBool(name, this->*p.flag, def);
            break;
        }
        case FilterParameter::EntryText:
            shuttle.TransferStringChoice(name, this->*p.number, p.defaultValue, this->*p.list);
            break;
        }
    }
}
