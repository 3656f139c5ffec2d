// The environment probe, preloaded into a program alone, records every change
// of the environment and marks those made beside another thread.
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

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

}  // namespace
