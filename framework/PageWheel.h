// Hands the wheel turned over a page's control that does not have the focus
// to the page, which scrolls: the toolkit would give it to the control, and
// a choice passed over on the way down a page would change its value
// unseen. A control with the focus keeps the toolkit's behaviour.
#pragma once

// Installs the rule for every page of the program (once; later calls do
// nothing).
void HandWheelToPages();
