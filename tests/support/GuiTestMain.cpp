// Test main for tests that need a display: starts wxWidgets on the X display
// (xvfb-run in CI), turns library assertions into test failures and runs gtest.
#include "widgets/ClassicScrollBars.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <clocale>
#include <cstdio>

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    std::fprintf(stderr, "wx assertion %s:%d %s: %s %s\n", (const char*)file.utf8_str(), line,
                 (const char*)func.utf8_str(), (const char*)cond.utf8_str(),
                 (const char*)msg.utf8_str());
    ADD_FAILURE() << "wxWidgets assertion: " << cond.utf8_str() << " " << msg.utf8_str() << " at "
                  << file.utf8_str() << ":" << line;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The toolkit as the program starts it.
    UseClassicScrollBars();
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets: is there a display?\n");
        return 2;
    }
    wxSetAssertHandler(FailOnAssert);
    std::setlocale(LC_NUMERIC, "C");
    wxInitAllImageHandlers();
    wxTheApp->CallOnInit();
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
