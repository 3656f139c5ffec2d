// The line message in the whole program, as a user meets it on a desktop (or
// a bare X server): a real click on a faulty line's mark opens it; whatever
// then happens while it is open (a click elsewhere, the close box, a close
// request, a forced close, an iconify, shading, another desktop, a queued
// rebuild, a new text) closes it, and the program either answers afterwards
// or ends with 1 as the close box ends it. Standard error says nothing of the mouse
// capture, of an assertion, of the toolkit or of a sanitizer.
#include "PlayedRun.h"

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
        const auto [run, said] = RunInFolder({LINE_MESSAGE_PROBE, scenario.name}, dir, std::chrono::seconds(90));
        SCOPED_TRACE(said);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 1);
        ExpectNoneSaid(said, {"no message", "still open", "never settled", "not ", "lost", "stayed", "moved"});
        if (said.find("no window manager") == std::string::npos) {
            for (const char* part : scenario.said)
                EXPECT_NE(said.find(part), std::string::npos) << part;
        }
        ExpectNoneSaid(said, {"apture", "assert", "Gtk-", "Gdk-", "GLib", "CRITICAL", "WARNING", "Destroying window",
                              "Sanitizer", "runtime error", "free()"});
    }
}

}  // namespace
