// Test main for tests that need a display: starts wxWidgets on the X display
// (xvfb-run in CI), turns library assertions and the toolkit's warnings into
// test failures and runs gtest.
#include "widgets/ClassicScrollBars.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <glib.h>

#include <cstdlib>
#include <cstring>
#include <string>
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

// A warning or critical message of the toolkit (GTK, GDK, GLib, Pango) is a
// fault the user would see on standard error: still printed, and a failure.
GLogWriterOutput FailOnToolkitWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                      gpointer data)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        std::string text;
        for (gsize i = 0; i < count; ++i)
            if (!std::strcmp(fields[i].key, "GLIB_DOMAIN") || !std::strcmp(fields[i].key, "MESSAGE"))
                text += (text.empty() ? "" : ": ") +
                        std::string(static_cast<const char*>(fields[i].value),
                                    fields[i].length < 0 ? std::strlen(static_cast<const char*>(fields[i].value))
                                                         : static_cast<size_t>(fields[i].length));
        ADD_FAILURE() << "toolkit message " << text;
    }
    return g_log_writer_default(level, fields, count, data);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The toolkit as the program starts it. Settings the toolkit's own
    // dialogs store stay in memory: a test machine has no settings service.
    UseClassicScrollBars();
    setenv("GSETTINGS_BACKEND", "memory", 0);
    g_log_set_writer_func(FailOnToolkitWarning, nullptr, nullptr);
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
