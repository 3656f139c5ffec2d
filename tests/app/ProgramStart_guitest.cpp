// The whole program as a user starts it: with a script that lays out the
// folded filter, the tallest layout, on a desktop of any size, no page lays
// its controls out in less room than they need while it starts (the toolkit
// would say so on standard error), and the close box, pressed once the
// window has settled, ends the run with 1. The wheel turned over a choice
// that does not have the focus scrolls the page from the start on and
// changes nothing.
#include "PlayedRun.h"

#include <cstdio>
#include <string>

namespace {

TEST(ProgramStart, FoldedLayoutStartsWithoutAToolkitMessage)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    const auto [run, said] =
        RunInFolder({TAPVANE_PROGRAM, "-Script", std::string(TAPVANE_SOURCE) + "/examples/folded_fir.txt"}, dir,
                    std::chrono::seconds(60), AtFirstWindow::CloseWhenSettled);
    SCOPED_TRACE(said);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 1);
    ExpectNoneSaid(said, {"Gtk-", "Gdk-", "GLib", "Pango", "CRITICAL", "WARNING", "assert"});
}

TEST(ProgramStart, WheelOverAChoiceChangesNothing)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    const auto [run, said] = RunInFolder({WHEEL_PROBE}, dir, std::chrono::seconds(60));
    SCOPED_TRACE(said);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 1);
    const std::size_t before = said.find("before: ");
    const std::size_t after = said.find("after: ");
    ASSERT_NE(before, std::string::npos);
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(said.substr(before + 8, said.find('\n', before) - before - 8),
              said.substr(after + 7, said.find('\n', after) - after - 7));
    // The wheel came, and went to the page: down two notches, up one.
    const std::size_t rows = said.find("page rows: ");
    ASSERT_NE(rows, std::string::npos);
    int first = 0, down = 0, up = 0;
    ASSERT_EQ(std::sscanf(said.c_str() + rows, "page rows: %d %d %d", &first, &down, &up), 3);
    EXPECT_GT(down, first);
    EXPECT_LT(up, down);
    ExpectNoneSaid(said, {"never", "no filter type", "Gtk-", "GLib", "CRITICAL", "WARNING", "assert"});
}

}  // namespace
