// The filter page module's hook and callbacks.
#include "config/run/FilterPageHook.h"

#include "base/OptionStore.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvaneExtPage.h"
#include "config/run/ParameterExchange.h"
#include "framework/CommandLine.h"
#include "framework/ExtMessageBox.h"
#include "framework/MainWindow.h"
#include "framework/ValidationMark.h"

#include <wx/bookctrl.h>

AcceptedOkAction OnOkAccepted = SendParameters;

namespace {

// Runs the coefficient page's passes: ValidationErrorCount then counts its messages.
bool CoefficientsValid()
{
    return !TheCoefficientPage || TheCoefficientPage->IsValid();
}

// Shows the coefficient page ("Coefficient Entry"), the notebook's second.
void SelectCoefficientPage()
{
    if (!TheFilterPage)
        return;
    if (auto* notebook = dynamic_cast<wxBookCtrlBase*>(TheFilterPage->GetParent()))
        if (notebook->GetPageCount() > 1)
            notebook->SetSelection(1);
}

}  // namespace

void CreateFilterPage(MainWindow* frame)
{
    // The notebook owns the page once its layout has made its window.
    auto* page = new TapvaneExtPage;
    // The option store's page comes next in the registry, before any later page.
    CommandLine::Get();
    ApplyDieOption();
    ApplyFamilyOption();
    if (frame && frame->Builder)
        page->CreateControls(*frame->Builder);
}

bool ValidateOnOk(MainWindow*)
{
    bool failing = false;
    if (TheFilterPage) {
        RunValidationPasses(*TheFilterPage);
        failing = ValidationErrorCount != 0;
    }
    if (!failing)
        failing = !CoefficientsValid();
    if (failing) {
        // One message only: when it is the coefficients', show them.
        if (ValidationErrorCount == 1 && !CoefficientsValid())
            SelectCoefficientPage();
        ShowValidationWarning();
        return false;
    }
    if (OnOkAccepted)
        OnOkAccepted();
    return true;
}

void EnterLumdraMode()
{
    if (MainFrame) {
        MainFrame->RemoveNotebookPage(2);
        MainFrame->RemoveMenuBar();
    }
    if (Options().GetValue("Die").empty())
        Options().SetValue("Die", "BRX2000D");
    ValidateFilterPage();
}

void FilterPageHook(MainWindow* frame, int phase)
{
    if (!frame)
        return;
    switch (phase) {
    case PhaseTestMenu:
        frame->AddCommand("Do: Change GUI", RebuildForFilterType);
        frame->AddCommand("Do: Set Lumdra Mode", EnterLumdraMode);
        break;
    case PhaseCreatePages:
        CreateFilterPage(frame);
        break;
    case PhaseModeSetup:
        ApplyDieOption();
        ApplyFamilyOption();
        frame->OkHook = ValidateOnOk;
        ValidateFilterPage();
        if (!IsGeneratorMode() && HasTgiUrl())
            EnterLumdraMode();
        break;
    default:
        break;
    }
}
