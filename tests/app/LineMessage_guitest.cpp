// The line message in the whole program, as a user meets it on a desktop (or
// a bare X server): a real click on a faulty line's mark opens it; whatever
// then happens while it is open (a click elsewhere, the close box, a close
// request, a forced close, an iconify, shading, another desktop, a queued
// rebuild, a new text) closes it, and the program either answers afterwards
// or ends with 1 as the close box ends it. Standard error says nothing of the mouse
// capture, of an assertion, of the toolkit or of a sanitizer.
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <string>
#include <vector>

namespace {

struct Scenario {
    const char* name;
    std::vector<const char*> said;  // each in this order in what the probe says
};

// Where no window manager runs, nothing iconifies, shades or switches
// desktops: the probe says so and only closes the window.
const Scenario Scenarios[] = {
    {"click",
     {"message    Line 2: coefficient must be less than", "beside the mark 1, whole 1, on the work area 1",
      "closed\ntyped\n"}},
    {"close-box", {"window gone\n"}},
    {"delete-window", {"window gone\n"}},
    {"quit", {"window gone\n"}},
    {"iconify", {"closed\n", "iconified\n"}},
    {"desktop", {"closed\n"}},
    {"shade", {"closed\n", "shaded\n"}},
    {"rebuild", {"rebuilt\nclosed\n"}},
    {"exchange", {"closed\nnew text\ntyped\n"}},
};

TEST(LineMessageRun, ClosesWhateverHappensWhileOpenAndTheProgramGoesOn)
{
    for (const Scenario& scenario : Scenarios) {
        SCOPED_TRACE(scenario.name);
        TempDirectory dir;
        ASSERT_FALSE(dir.Path().empty());
        ProgramStart start;
        start.args = {LINE_MESSAGE_PROBE, scenario.name};
        start.workingDirectory = dir.Path();
        start.outputFile = dir.Path() + "/said.txt";
        start.environment = {"GSETTINGS_BACKEND=memory"};
        const RunResult run = RunProgram(start, std::chrono::seconds(90));
        const std::string said = ReadWholeFile(start.outputFile);
        SCOPED_TRACE(said);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 1);
        for (const char* fault : {"no message", "still open", "never settled", "not ", "lost", "stayed", "moved"})
            EXPECT_EQ(said.find(fault), std::string::npos) << fault;
        if (said.find("no window manager") == std::string::npos) {
            for (const char* part : scenario.said)
                EXPECT_NE(said.find(part), std::string::npos) << part;
        }
        for (const char* fault : {"apture", "assert", "Gtk-", "Gdk-", "GLib", "CRITICAL", "WARNING",
                                  "Destroying window", "Sanitizer", "runtime error", "free()"})
            EXPECT_EQ(said.find(fault), std::string::npos) << fault;
    }
}

}  // namespace
