// The line message in the whole program, as a user meets it on a desktop (or
// a bare X server): a real click on a faulty line's mark shows the message
// whole beside the mark, a click elsewhere closes it, the editor takes the
// keys typed next, and the close box ends the program with 1. Standard error
// says nothing of the mouse capture, of an assertion or of the toolkit.
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LineMessageRun, ShowsWholeClosesOnAClickAndTheWindowAnswersAfterwards)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    ProgramStart start;
    start.args = {LINE_MESSAGE_PROBE};
    start.workingDirectory = dir.Path();
    start.outputFile = dir.Path() + "/said.txt";
    start.environment = {"GSETTINGS_BACKEND=memory"};
    const RunResult run = RunProgram(start, std::chrono::seconds(60));
    const std::string said = ReadAll(start.outputFile);
    SCOPED_TRACE(said);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(said.find("message    Line 2: coefficient must be less than"), std::string::npos);
    EXPECT_NE(said.find("beside the mark 1, whole 1, on the work area 1"), std::string::npos);
    EXPECT_NE(said.find("closed\ntyped\n"), std::string::npos);
    for (const char* fault : {"apture", "assert", "Gtk-", "Gdk-", "GLib", "CRITICAL", "WARNING",
                              "Destroying window"})
        EXPECT_EQ(said.find(fault), std::string::npos) << fault;
}

}  // namespace
