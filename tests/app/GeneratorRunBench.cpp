// A generator run of the bundled example against a program that only starts
// and ends the GUI library: median wall time of each and their ratio (the
// aim is at most 1.3). Prints figures only; never fails on a time.
// "--small" runs each program once.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace {

// Wall time of one run in milliseconds; negative when it did not start.
double TimeRun(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? -1 : ms;
}

double Median(const std::vector<std::string>& args, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(TimeRun(args));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 && std::strcmp(argv[1], "--small") == 0 ? 1 : 15;
    TempDirectory out;
    const std::vector<std::string> bare = {BARE_GUI_PROGRAM};
    const std::vector<std::string> generator = {
        TAPVANE_GENERATOR, "-WorkDirectory", out.Path() + "/", "-UniqueName", "example_fir_",
        "-FamilyInteger", "19", "-HDL", "VHDL", "-Script", std::string(TAPVANE_SOURCE) + "/examples/folded_fir.txt"};
    Median(bare, 1);  // the first start loads the libraries from disk
    const double bareMs = Median(bare, runs);
    const double generatorMs = Median(generator, runs);
    std::printf("GUI library start and end:  %8.1f ms (median of %d)\n", bareMs, runs);
    std::printf("generator run of example:   %8.1f ms (median of %d)\n", generatorMs, runs);
    if (bareMs > 0)
        std::printf("ratio:                      %8.2f (aim: at most 1.30)\n", generatorMs / bareMs);
    return 0;
}
