// Whole runs of the program as separate processes: exit codes, the end of a
// run whose window is destroyed during start-up, and the program's names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunCommand(const std::string& command)
{
    RunResult result;
    // timeout ends a run that would hang instead of ending by itself.
    FILE* pipe = popen(("timeout 20 " + command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = pclose(pipe);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

struct ExitCase {
    const char* how;
    int exitCode;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.how; }

class ProgramExit : public testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, EndsWithItsExitCode)
{
    const RunResult run = RunCommand(std::string(APP_PROBE) + " " + GetParam().how);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    // Phase 5 comes from the frame's destructor, once, after the rest.
    EXPECT_NE(run.output.find("phase 4\nphase 0\nphase 1\nphase 2\nphase 3\nphase 6\nphase 7\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("phase 5"), run.output.rfind("phase 5")) << run.output;
    EXPECT_NE(run.output.find("phase 5"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("assert"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramExit,
    testing::Values(ExitCase{"cancel", 1}, ExitCase{"close", 1}, ExitCase{"ok", 0},
                    ExitCase{"exit", 0}, ExitCase{"refused", 1},
                    // the window is destroyed inside start-up: the loop still ends
                    ExitCase{"generator", 0}, ExitCase{"validator", 0}));

TEST(ProgramExit, RefusedOkKeepsTheWindowOpen)
{
    const RunResult run = RunCommand(std::string(APP_PROBE) + " refused");
    EXPECT_NE(run.output.find("kept open"), std::string::npos) << run.output;
}

TEST(ProgramExit, LibraryErrorMessageOpensNoBoxInAnUnattendedRun)
{
    // A box would wait for a user who is not there: the run would not end.
    const RunResult run = RunCommand(std::string(APP_PROBE) + " logged");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("library error text"), std::string::npos) << run.output;
}

TEST(Program, StartsAndKeepsRunningWithoutAssertions)
{
    // The interactive program waits for its user: still running after a second.
    const RunResult run = RunCommand(std::string("timeout 1 ") + TAPVANE_PROGRAM);
    EXPECT_EQ(run.exitCode, 124) << run.output;
    EXPECT_EQ(run.output.find("assert"), std::string::npos) << run.output;
}

TEST(Program, GeneratorAndValidatorNamesLinkToTheProgram)
{
    const std::filesystem::path program(TAPVANE_PROGRAM);
    for (const char* name : {"TapvaneGenerator", "TapvaneValidator"}) {
        const auto link = program.parent_path() / name;
        ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
        EXPECT_EQ(std::filesystem::read_symlink(link), "Tapvane");
    }
}

}  // namespace
