// The parameter exchange between pages, record and design suite.
#include "config/run/ParameterExchange.h"

#include "base/FilterCodes.h"
#include "base/OptionStore.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/FilterValidation.h"
#include "config/link/ShuttleTgi.h"
#include "framework/BasePage.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/WxText.h"
#include "hdlgen/CoefficientReader.h"
#include "hdlgen/CoreParams.h"
#include "widgets/ExtEditCtrl.h"

namespace {

// The editor whose text is COEFFS; null before the coefficient page has its window.
ExtEditCtrl* CoefficientEditor()
{
    return TheCoefficientPage ? TheCoefficientPage->Editor : nullptr;
}

// COEFFS is the editor's text. Loading replaces it only by a text the
// shuttle really holds: the transfer default would otherwise overwrite the
// user's coefficients with a placeholder that the next exchange sends back.
void TransferCoefficients(Shuttle& shuttle)
{
    ExtEditCtrl* editor = CoefficientEditor();
    if (!shuttle.Loading) {
        wxString text = editor ? editor->Text : ToWxString(DefaultCoefficientText());
        shuttle.TransferString(wxS("COEFFS"), text, wxS("Unknown Coeffs"));
        return;
    }
    const wxString missing = wxS("Unknown Coeffs");
    wxString text;
    shuttle.TransferString(wxS("COEFFS"), text, missing);
    if (!editor)
        return;
    // The default came back: keep the editor's text unless the shuttle really holds that text.
    if (text == missing && !(shuttle.Exchange(wxS("COEFFS")) && !shuttle.Value.empty()))
        return;
    if (editor->Text != text)
        TheCoefficientPage->SetText(text);
}

// Every registered page, in registry order, through the shuttle.
void TransferAllPages(Shuttle& shuttle)
{
    for (int i = 0; i < PageCount(); ++i)
        if (BasePage* page = PageAt(i))
            page->TransferParams(shuttle);
}

wxString IntText(int value) { return wxString::Format("%i", value); }

}  // namespace

void TransferCoreParams(Shuttle& shuttle)
{
    NormaliseCoreParams();
    for (const CoreParamEntry& entry : CoreParamTable) {
        const wxString name = wxString::FromUTF8(entry.name);
        if (name == wxS("COEFFS")) {
            TransferCoefficients(shuttle);
        } else if (entry.textField) {
            // Each text moves within its field's own size.
            const wxString def = name == wxS("LANG") ? wxS("Unknown Language") : wxS("Unknown Module");
            shuttle.TransferCharBuffer(name, entry.textField, static_cast<int>(entry.textSize), def);
        } else if (entry.kind == CoreParamFlag) {
            shuttle.TransferIntBool(name, *entry.intField, 0);
        } else {
            shuttle.TransferInt(name, *entry.intField, 0);
        }
    }
}

void LoadPageDefaults()
{
    SetCoreDefaults();
    ShuttleStrings shuttle;
    shuttle.Loading = false;
    TransferCoreParams(shuttle);
    shuttle.Loading = true;
    TransferAllPages(shuttle);
}

void SendParameters()
{
    ShuttleTgi shuttle;
    shuttle.Loading = false;
    TransferAllPages(shuttle);
    ApplyDieOption();
    ApplyFamilyOption();
    if (FamilyCode == FamilyQuellon2Late)
        FamilyCode = FamilyQuellon2;
    shuttle.SetValue(wxS("FPGA_FAMILY"), IntText(FamilyCode));
    shuttle.Loading = true;
    shuttle.SendToTgi();
}

void FetchParameters()
{
    ShuttleTgi shuttle;
    shuttle.FetchFromTgi();
    shuttle.Loading = true;
    TransferAllPages(shuttle);
}

void LoadCoreParams()
{
    ShuttleTgi shuttle;
    shuttle.FetchFromTgi();
    shuttle.Loading = true;
    ApplyDieOption();
    ApplyFamilyOption();
    shuttle.SetValue(wxS("UNIQUE_NAME"), ToWxString(StripTrailingUnderscore(Options().GetValue("UniqueName"))));
    shuttle.SetValue(wxS("DIE_SIZE"), IntText(DieCode));
    shuttle.SetValue(wxS("FPGA_FAMILY"), IntText(FamilyCode));
    // The language has two readers: the record's LANG (what the writers put
    // in the files) and option HDL (the "vlog" folders of the file table).
    // Forced from the option here, the two always agree.
    shuttle.SetValue(wxS("LANG"), IsVhdl() ? wxS("vhdl") : wxS("verilog"));
    shuttle.SetValue(wxS("STAND_ALONE"), wxS("0"));
    TransferCoreParams(shuttle);
}

std::string StripTrailingUnderscore(const std::string& text)
{
    if (!text.empty() && text.back() == '_')
        return text.substr(0, text.size() - 1);
    return text;
}

void ListParams()
{
    ShuttleStrings shuttle;
    shuttle.Loading = false;
    TransferCoreParams(shuttle);
    shuttle.Dump();
}
