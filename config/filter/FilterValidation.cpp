#include "config/filter/FilterValidation.h"

#include "base/FilterCodes.h"
#include "base/NumberText.h"
#include "base/OptionStore.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/TapvanePage.h"
#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"
#include "framework/MainWindow.h"

#include <wx/sizer.h>
#include <wx/wupdlock.h>

int DieCode = 0;
int FamilyCode = 0;

namespace {

// A generator or validator run never shows its window, which it destroys at
// the end: controls drawn for a new layout would only be destroyed unseen.
// The page's variables, not its controls, carry the parameters, and the
// controls are only ever written from them during such a run.
bool LayoutNeverSeen()
{
    return IsUnattendedRun() && !(MainFrame && MainFrame->IsShown());
}

}  // namespace

void RebuildForFilterType()
{
    TapvanePage* page = TheFilterPage;
    // A page not laid out yet has no controls to replace.
    if (!page || !page->GetParent())
        return;
    page->LayoutVariant = page->CFG_ARCH;
    if (LayoutNeverSeen()) {
        // The layout keeps its controls; the checks run as after a rebuild.
        RunValidationPasses(*page);
        return;
    }
    {
        const ControlEventsOff eventsOff;
        {
            wxWindowUpdateLocker frozen(page);
            page->DestroyChildren();
            wxWindow* notebook = page->GetParent();
            // The builder gives a window without a sizer one of its own; the
            // notebook lays its pages out itself and must not keep it.
            const bool notebookHadSizer = notebook->GetSizer() != nullptr;
            ControlBuilder builder(notebook, BuilderCreate);
            builder.SetNextAutomaticId(-1);
            page->CreateControls(builder);
            if (!notebookHadSizer)
                notebook->SetSizer(nullptr);
        }
        if (MainFrame)
            MainFrame->RefitToContents();
    }
    RunValidationPasses(*page);
}

void ScheduleRebuildForFilterType()
{
    if (!TheFilterPage)
        return;
    // Queued on the page: a page destroyed meanwhile takes the call with it.
    TheFilterPage->CallAfter([] {
        if (TheFilterPage && TheFilterPage->LayoutVariant != TheFilterPage->CFG_ARCH)
            RebuildForFilterType();
    });
}

void ValidateFilterPage()
{
    if (TheFilterPage)
        RunValidationPasses(*TheFilterPage);
}

void ApplyDieOption()
{
    if (Options().GetValue("Die").empty())
        return;
    DieCode = CurrentDieSize();
    if (TheFilterPage)
        TheFilterPage->DIE_SIZE = DieCode;
}

void ApplyFamilyOption()
{
    FamilyCode = FamilyBrontal;
    const std::string family = Options().GetValue("FamilyInteger");
    if (family.empty())
        return;
    FamilyCode = LeadingInt32(family, NumberOverflow::Saturate);
    if (FamilyCode == FamilyQuellon2Late)
        FamilyCode = FamilyQuellon2;
}
