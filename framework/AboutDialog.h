// The modal about and help box: the banner, an HTML text and "Close".
#pragma once
#include <wx/dialog.h>

class ControlBuilder;
class MainWindow;
class wxStaticBitmap;

class AboutDialog : public wxDialog {
public:
    // Laid out and fitted, centred on the screen; helpMode shows the help text
    // instead of the program details. Without a parent no window owns it.
    AboutDialog(wxWindow* parent, bool helpMode);

    // The about page without its closing tags: title, version and build values.
    static wxString AboutHtml();
    // The whole help page.
    static wxString HelpHtml();

    // Shown wholly on the work area of its display, frame included.
    int ShowModal() override;

private:
    void BuildContents(ControlBuilder& builder, bool helpMode);

    // Kept for the layout.
    wxStaticBitmap* banner_ = nullptr;

    wxDECLARE_CLASS(AboutDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the box modally until it is closed.
void ShowAboutDialog(bool helpMode);
// The Help menu's two commands.
void ShowHelp();
void ShowAbout();

// Phase 2 (the Help menu): adds "Help" and "About".
void AboutModuleHook(MainWindow* frame, int phase);
