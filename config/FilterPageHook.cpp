// The filter page module's hook.
#include "config/FilterPageHook.h"

#include "config/TapvanePage.h"
#include "framework/CommandLine.h"
#include "framework/MainWindow.h"

void FilterPageHook(MainWindow* frame, int phase)
{
    if (phase != PhaseCreatePages || !frame || !frame->Builder)
        return;
    // The notebook owns the page once its layout has made its window.
    auto* page = new TapvanePage;
    // The option store's page comes next in the registry, before any later page.
    CommandLine::Get();
    page->CreateControls(*frame->Builder);
}
