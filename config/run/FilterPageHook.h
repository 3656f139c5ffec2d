// The filter page module: the page, its Test commands, the check on "OK" and
// the switch into hosted mode, driven through the module hook.
#pragma once

class MainWindow;

// Phase 1: "Do: Change GUI" and "Do: Set Lumdra Mode"; phase 3: the page;
// phase 6: device options, the OK hook, a first validation, hosted mode.
void FilterPageHook(MainWindow* frame, int phase);

// Creates the filter page as the notebook's first page, drawn for no filter type.
void CreateFilterPage(MainWindow* frame);
// The OK hook: true (after handing the parameters on) when every check of
// both pages passes; otherwise the validation warning, and false.
bool ValidateOnOk(MainWindow* frame);
// Hosted mode: no "CLI" page, no menu bar, a default device.
void EnterLumdraMode();

// What an accepted "OK" runs before the window closes: SendParameters, which
// sends the pages' parameters to the design suite; tests may put another in
// its place, and null runs nothing.
using AcceptedOkAction = void (*)();
extern AcceptedOkAction OnOkAccepted;
