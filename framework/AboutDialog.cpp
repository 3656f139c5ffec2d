/*
 * Builds a modal box with a banner bitmap, an HTML text and a Close button, in about mode (program
 * version, toolkit version, build date and build id) or help mode. The constructor centres the
 * dialog at its first size, builds the contents through a ControlBuilder in create mode, then fits
 * it. ShowAboutDialog makes a parentless dialog on the stack and runs it modally. AboutModuleHook
 * adds the two commands that call it, and ShowModal passes the dialog to HoldOnWorkArea before
 * entering the library's modal loop.
 */
#include "framework/AboutDialog.h"

#include "framework/ControlBuilder.h"
#include "framework/MainWindow.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ProgramBitmaps.h"
#include "widgets/WorkArea.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/statbmp.h>
#include <wx/version.h>

// The build system passes the version values; a reproducible build also passes
// its fixed date, else the date is the one this file was compiled on.
#ifndef TAPVANE_VERSION
#error "TAPVANE_VERSION must be defined by the build"
#endif
#ifndef TAPVANE_BUILD
#error "TAPVANE_BUILD must be defined by the build"
#endif
#ifndef TAPVANE_BUILD_DATE
// __DATE__ is the date this file was compiled, so the shown date changes only when this file is
// rebuilt.
#define TAPVANE_BUILD_DATE __DATE__
#endif

namespace {

constexpr long AboutWindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
// Pins the combined style to one fixed value, so a changed flag here or in the library's flag
// values stops the build.
static_assert(AboutWindowStyle == 0x20001840, "the about box's window style");
// With wxID_OK the dialog's default button handling ends ShowModal, so no event table entry is
// needed.
constexpr int CloseButtonId = wxID_OK;

const wxColour DialogBackground(251, 251, 253);

}  // namespace

wxIMPLEMENT_CLASS(AboutDialog, wxDialog);

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog(wxWindow* parent, bool helpMode)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("About Tapvane Configurator"),
               wxDefaultPosition, wxSize(400, 230),
               parent ? AboutWindowStyle : AboutWindowStyle | wxDIALOG_NO_PARENT, "dialog")
{
    // Centred at the first size; fitting keeps the top-left corner.
    Centre(wxBOTH);
    {
        // The builder lives only in this block, so anything it does when destroyed has run before
        // Fit measures the dialog.
        ControlBuilder builder(this, BuilderCreate);
        BuildContents(builder, helpMode);
    }
    Fit();
}

void AboutDialog::BuildContents(ControlBuilder& builder, bool helpMode)
{
    wxWindow* parent = builder.GetParent();
    wxString text;
    if (helpMode) {
        text = HelpHtml();
        SetTitle("Getting Help on this GUI");
    } else {
        // AboutHtml leaves the page open; the closing tags are added only here.
        text = AboutHtml() + "</body></html>";
    }
    // The positions below derive from h: help gives an HTML height of 550-180=370 and Close at y
    // 490; about gives 220 and y 340. The column sizer then places the controls.
    const int h = helpMode ? 550 : 400;
    SetBackgroundColour(DialogBackground);

    // Made anew for every dialog: the banner is not among the start-up bitmaps.
    const wxBitmap bannerBitmap{wxImage(AboutBannerXpm())};
    banner_ = new wxStaticBitmap(parent, wxID_ANY, bannerBitmap, wxPoint(143, 10),
                                 wxSize(291, 71), 0, "staticBitmap");

    auto* html = new ExtHtmlWindow(parent, wxID_ANY, wxPoint(10, 110), wxSize(380, h - 180), 0,
                                   nullptr, "HtmlList");
    html->SetPage(text);

    auto* close = new wxButton(parent, CloseButtonId, wxGetTranslation("Close"),
                               wxPoint(150, h - 60), wxSize(100, 20), 0, wxDefaultValidator,
                               "button");
    // Enter presses Close, and Close has the focus when the box opens.
    close->SetDefault();
    close->SetFocus();

    builder.StartColumn(0, 1);
    builder.SetNextProportion(0).AddWindow(banner_, CellAllSides);
    // Only the HTML window has proportion 1, so it alone takes the extra height when the resizable
    // box grows.
    builder.SetNextProportion(1).AddWindow(html, CellExpandAll);
    builder.SetNextProportion(0).AddWindow(close, CellCentredAll);
    builder.EndSizer();
}

wxString AboutDialog::AboutHtml()
{
    return wxString("<html><body bgcolor=\"#ffffff\"><center><h3>Tapvane Configurator ")
           + TAPVANE_VERSION + "</h3></center>"
           + "<center><h3>Program Details</h3></center><center>"
           + wxVERSION_STRING + "<br>\n"
           + wxGetTranslation("Program build date:") + " " + TAPVANE_BUILD_DATE + "<br>\n"
           + "Build: " + TAPVANE_BUILD + "</center>"
           + "<br><br>\n\n";
}

wxString AboutDialog::HelpHtml()
{
    return wxString("<html><body bgcolor=\"#ffffff\">")
           + "<h2><font color=blue>Help</font></h2>" + "\n" + "<ul>" + "\n" + "<li>"
           + "Errors in configuration are shown with a \"!\" icon. Click on the icon to get "
             "more information about the problem "
           + "</ul>";
}

void ShowAboutDialog(bool helpMode)
{
    // No parent, so the constructor adds wxDIALOG_NO_PARENT; the dialog is destroyed when
    // ShowModal returns.
    AboutDialog dialog(nullptr, helpMode);
    dialog.ShowModal();
}

void ShowHelp() { ShowAboutDialog(true); }
void ShowAbout() { ShowAboutDialog(false); }

void AboutModuleHook(MainWindow* frame, int phase)
{
    // The hook is called for every phase, and every phase other than the Help menu is ignored.
    if (phase != PhaseHelpMenu)
        return;
    frame->AddCommand("Help", ShowHelp);
    frame->AddCommand("About", ShowAbout);
}

int AboutDialog::ShowModal()
{
    HoldOnWorkArea(this);
    return wxDialog::ShowModal();
}
