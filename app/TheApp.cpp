#include "app/TheApp.h"

#include "app/TheFrame.h"
#include "base/FilePaths.h"
#include "base/OptionStore.h"
#include "config/link/TgiLink.h"
#include "framework/PageWheel.h"
#include "widgets/ClassicScrollBars.h"
#include "widgets/ProgramBitmaps.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tooltip.h>

#include <dlfcn.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A library assertion is reported on standard error and never opens a dialog:
// nobody may be there to answer it.
void AssertToStandardError(const wxString& file, int line, const wxString& func,
                           const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "wx assertion %s:%d %s: %s %s\n", file.utf8_str().data(), line,
                 func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
}

// The toolkit's text library sets up its fonts in a thread of its own, started
// when its font map is first asked for; left to itself that happens while the
// first page is built, which then waits for it. Asked for before the frame is
// built, the set-up runs beside the program's own start. Not before the
// toolkit has started: the toolkit's start changes the environment, which no
// other thread may read meanwhile. The function is looked up among the
// libraries already loaded: nothing is linked for it, and without it nothing
// changes but the wait.
void StartFontSetUp()
{
    using FontMapGetter = void* (*)();
    if (auto getDefaultFontMap = reinterpret_cast<FontMapGetter>(
            dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default")))
        getDefaultFontMap();
}

}  // namespace

// Runs before the toolkit starts: the library creates the application object
// before it starts the toolkit.
TheApp::TheApp()
{
    wxSetAssertHandler(AssertToStandardError);
    UseClassicScrollBars();
}

TheApp::~TheApp() = default;

// Not the library's own initialisation: its parser would reject our options.
bool TheApp::OnInit()
{
    // Library error messages go to standard error as well: the library's own
    // target shows them in a modal box, which would stop a generator run that
    // nobody watches.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The toolkit has set the user's locale by now; numbers are always read
    // and written in the "C" form.
    std::setlocale(LC_NUMERIC, "C");
    StartFontSetUp();
    // The wheel turned over a page's controls scrolls the page, from the
    // first page on.
    HandWheelToPages();
    Initialise();
    // ExitCode is not reset here: it is 0 from construction on, and a
    // "Cancel" or close box used during the start-up run (which may show
    // modal boxes) must still end the program with 1.
    return true;
}

void TheApp::Initialise()
{
    SetVendorName(wxGetTranslation("Varrow"));

    // The option store and the base path see the program's own path in internal form.
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    if (args.empty())
        args.emplace_back();
    args[0] = ResolveProgramPath(args[0]);
    SetBasePath(args[0]);
    SetProgramArguments(args);
    // In place before the frame is built: whichever module first uses the
    // option store, its creation fetches the VLNV from the suite in TGI mode.
    SetOptionStoreCreatedHook(FetchTgiVlnv);

    wxInitAllImageHandlers();
    LoadProgramBitmaps();
    wxToolTip::SetDelay(100);
    CreateMainFrame();
}

void TheApp::CreateMainFrame()
{
    auto* frame = new TheFrame(wxGetTranslation("Tapvane"), wxPoint(50, 50), wxSize(640, 580));
    frame->Hide();
    SetTopWindow(frame);
    frame->ShowAndStart();
}

int TheApp::OnRun()
{
    // A generator or validator run has destroyed the frame before the loop
    // starts; idle handling deletes it, and the loop ends once no window is left.
    wxWakeUpIdle();
    wxApp::OnRun();
    UnloadProgramBitmaps();
    return ExitCode;
}

TheApp* GetTheApp() { return dynamic_cast<TheApp*>(wxApp::GetInstance()); }

void SetAppExitCode(int code)
{
    if (TheApp* app = GetTheApp())
        app->ExitCode = code;
}
