// The program's own pictures: process-wide bitmaps made from compiled-in XPM data.
#pragma once

class wxBitmap;
class wxIconBundle;

// Each is empty until LoadProgramBitmaps has run (after the image handlers are registered).
extern wxBitmap ExclamationMarkBitmap;   // 20x20, the validation mark beside a faulty control
extern wxBitmap ErrorIconBitmap;         // 41x43, message box, error style
extern wxBitmap WarningIconBitmap;       // 44x43, message box, exclamation style
extern wxBitmap QuestionIconBitmap;      // 41x43, message box, question style
extern wxBitmap InformationIconBitmap;   // 43x41, message box, information style
extern wxBitmap LineMessageBitmap;       // 13x13, end of an editor line that has a message

// Creates every bitmap above from its XPM data. Calling it again recreates them.
void LoadProgramBitmaps();
// Empties them again, while the GUI library still runs (at exit).
void UnloadProgramBitmaps();

// The main window's icons: 20x20 and 16x16, in that order.
const char* const* MainIconXpm20();
const char* const* MainIconXpm16();
// The about and help dialog's banner, 291x71: made into an image each time the
// dialog is built, so it is not among the bitmaps above.
const char* const* AboutBannerXpm();
