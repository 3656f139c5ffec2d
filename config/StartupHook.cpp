// The start-up module's hook.
#include "config/StartupHook.h"

#include "framework/MainWindow.h"
#include "framework/OptionStore.h"

#include <wx/app.h>

void StartupHook(MainWindow* frame, int phase)
{
    if (phase != PhaseStartUp)
        return;
    // A generator or validator run has no window to wait on: it ends here,
    // with the frame, and the main loop then finds no window left.
    if (IsGeneratorMode() || IsValidatorMode()) {
        frame->Destroy();
        wxWakeUpIdle();
    }
}
