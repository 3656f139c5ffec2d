// The filter page's validation entry points, its rebuild for a new filter
// type, and the device and family options that generation uses.
#pragma once

// The die code and family code that generation uses; set only by
// ApplyDieOption and ApplyFamilyOption.
extern int DieCode;
extern int FamilyCode;

// Lays the filter page out again for its CFG_ARCH and validates it. The
// window keeps its place, and a shown main window is fitted to it.
void RebuildForFilterType();
// The same, once the event being handled has been dealt with; nothing when
// the layout already follows the filter type by then.
void ScheduleRebuildForFilterType();
// Runs the filter page's validation passes (nothing without the page).
void ValidateFilterPage();
// DieCode and the page's DIE_SIZE from the device named by option Die; nothing
// while Die is empty.
void ApplyDieOption();
// FamilyCode from option FamilyInteger (12 without it; 24 counts as 19).
void ApplyFamilyOption();
