// The built program under its names: generator and validator runs show no
// window and end by themselves with exit code 0; the interactive run shows one.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#ifdef TAPVANE_PROGRAM_DIR

namespace {

struct RunResult {
    bool exited = false;   // ended by itself within the time limit
    int exitCode = -1;
    int windowsMapped = 0; // top-level windows that became visible meanwhile
};

// Starts the program and watches the X display for top-level windows being
// mapped until it ends or the time runs out (then it is killed).
RunResult RunProgram(const std::vector<std::string>& args, const std::string& searchPath,
                     std::chrono::milliseconds limit, bool stopAtFirstWindow)
{
    RunResult result;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        ADD_FAILURE() << "no X display";
        return result;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    // Everything the child needs is made before the fork: it only execs.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    if (!searchPath.empty())
        setenv("PATH", searchPath.c_str(), 1);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (!searchPath.empty())
        setenv("PATH", savedPath.c_str(), 1);

    auto countMaps = [&] {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                ++result.windowsMapped;
        }
    };
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        countMaps();
        if (waitpid(pid, &status, WNOHANG) == pid) {
            result.exited = true;
            break;
        }
        if (std::chrono::steady_clock::now() > end || (stopAtFirstWindow && result.windowsMapped > 0)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XSync(display, False);
    countMaps();
    XCloseDisplay(display);
    if (result.exited && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

const std::string kDir = TAPVANE_PROGRAM_DIR;

TEST(RunModeTest, GeneratorAndValidatorRunsEndWithoutAWindow)
{
    const struct {
        std::vector<std::string> args;
        std::string searchPath;
    } cases[] = {
        {{kDir + "/TapvaneGenerator"}, ""},
        {{kDir + "/TapvaneValidator"}, ""},
        {{kDir + "/Tapvane", "-GeneratorPhase", "Generator"}, ""},
        // Started through a bare name on PATH.
        {{"TapvaneGenerator"}, kDir + ":/usr/bin:/bin"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunProgram(c.args, c.searchPath, std::chrono::seconds(20), false);
        EXPECT_TRUE(r.exited) << c.args[0];
        EXPECT_EQ(r.exitCode, 0) << c.args[0];
        EXPECT_EQ(r.windowsMapped, 0) << c.args[0];
    }
}

// Shows that the watch above does see a window: the interactive run maps one.
TEST(RunModeTest, InteractiveRunShowsItsWindow)
{
    const RunResult r = RunProgram({kDir + "/Tapvane"}, "", std::chrono::seconds(20), true);
    EXPECT_FALSE(r.exited);
    EXPECT_GT(r.windowsMapped, 0);
}

}  // namespace

#endif
