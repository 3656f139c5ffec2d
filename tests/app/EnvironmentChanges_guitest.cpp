// No change of the environment while another thread of the program runs: a
// getenv in that thread, beside the change, is undefined behaviour (the text
// library's font thread died of it). The environment probe, preloaded into
// the program alone, records every change and marks those beside a thread.
#include "base/PlainText.h"
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the program preloads: the probe, after the sanitizer's runtime in a
// sanitized build (which refuses to start unless its runtime comes first).
std::string PreloadList()
{
    std::string list;
#if defined(__SANITIZE_ADDRESS__)
    Dl_info where {};
    if (void* init = dlsym(RTLD_DEFAULT, "__asan_init"); init && dladdr(init, &where) && where.dli_fname)
        list = std::string(where.dli_fname) + ":";
#endif
    return list + ENV_CHANGE_PROBE;
}

struct ProbedRun {
    RunResult run;
    std::vector<std::string> changes;  // the probe's lines, without "<program> <pid>: "
    std::string said;                  // the program's standard output and error
};

ProbedRun RunProbed(ProgramStart start, const TempDirectory& dir)
{
    const std::string log = dir.Path() + "/probe.log";
    const std::string output = dir.Path() + "/output.txt";
    start.environment.push_back("LD_PRELOAD=" + PreloadList());
    start.environment.push_back("TAPVANE_ENV_PROBE_LOG=" + log);
    start.outputFile = output;
    ProbedRun probed;
    probed.run = RunProgram(start, std::chrono::seconds(60));
    std::istringstream lines(ReadWholeFile(log));
    for (std::string line; std::getline(lines, line);)
        probed.changes.push_back(line.substr(line.find(": ") + 2));
    probed.said = ReadWholeFile(output);
    return probed;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The probe itself: a change alone is seen as alone, every kind of change
// beside a waiting thread as beside it, and each still takes effect.
TEST(EnvironmentProbe, SeesEveryChangeBesideAnotherThread)
{
    TempDirectory dir;
    ProgramStart start;
    start.args = {ENV_CHANGE_PLANT};
    const ProbedRun probed = RunProbed(start, dir);
    EXPECT_TRUE(probed.run.exited) << probed.said;
    EXPECT_EQ(probed.run.exitCode, 0) << probed.said;
    const std::string beside[] = {"BESIDE 1 setenv PLANT_SETENV: ", "BESIDE 1 putenv PLANT_PUTENV: ",
                                  "BESIDE 1 unsetenv PLANT_ALONE: ", "BESIDE 1 clearenv: "};
    ASSERT_EQ(probed.changes.size(), 5u) << Joined(probed.changes);
    EXPECT_EQ(probed.changes[0], "alone setenv PLANT_ALONE");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(StartsWith(probed.changes[i + 1], beside[i])) << probed.changes[i + 1];
}

struct RunCase {
    const char* name;
    std::vector<std::string> args;
    AtFirstWindow atFirstWindow;
    int exitCode;
    const char* written;  // a file the run writes below <out>, or empty
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class EnvironmentChanges : public testing::TestWithParam<RunCase> {};

TEST_P(EnvironmentChanges, NoneBesideAnotherThread)
{
    TempDirectory dir;
    ProgramStart start;
    start.args = GetParam().args;
    for (std::string& arg : start.args)
        if (arg == "<out>")
            arg = dir.Path() + "/out/";
    start.workingDirectory = dir.Path();
    start.atFirstWindow = GetParam().atFirstWindow;
    const ProbedRun probed = RunProbed(start, dir);
    EXPECT_TRUE(probed.run.exited) << probed.said;
    EXPECT_EQ(probed.run.exitCode, GetParam().exitCode) << probed.said;
    if (*GetParam().written) {
        EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/out/" + GetParam().written)) << probed.said;
    }
    // The probe was in the program: the program's own change before the
    // toolkit starts is there.
    EXPECT_NE(std::find(probed.changes.begin(), probed.changes.end(), "alone setenv GTK_OVERLAY_SCROLLING"),
              probed.changes.end())
        << Joined(probed.changes);
    for (const std::string& change : probed.changes)
        EXPECT_FALSE(StartsWith(change, "BESIDE")) << change;
}

const std::string kProgram = TAPVANE_PROGRAM;
const std::string kGenerator = std::filesystem::path(kProgram).replace_filename("TapvaneGenerator").string();

INSTANTIATE_TEST_SUITE_P(
    Runs, EnvironmentChanges,
    testing::Values(
        // A whole generation of the bundled example.
        RunCase{"generator", {kGenerator, "-WorkDirectory", "<out>", "-UniqueName", "example_fir_", "-FamilyInteger",
                              "19", "-HDL", "VHDL", "-Script", TAPVANE_SOURCE "/examples/folded_fir.txt"},
                AtFirstWindow::Watch, 0, "example_fir_TAPVANE.cxf"},
        // The window shown, then closed with its close box.
        RunCase{"interactive", {kProgram}, AtFirstWindow::Close, 1, ""}));

}  // namespace
