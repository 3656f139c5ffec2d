// Starts the built program as a child process and watches the X display for
// the top-level windows it maps, until it ends or its time runs out.
#pragma once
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

struct RunResult {
    bool exited = false;   // ended by itself within the time limit
    int exitCode = -1;
    int windowsMapped = 0; // top-level windows that became visible meanwhile
};

// Starts the program and watches the X display for top-level windows being
// mapped until it ends or the time runs out (then it is killed).
// The child runs in workingDirectory when one is given (a run writes its
// outputs there when no work directory is named).
inline RunResult RunProgram(const std::vector<std::string>& args, const std::string& searchPath,
                            std::chrono::milliseconds limit, bool stopAtFirstWindow,
                            const std::string& workingDirectory = std::string())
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
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(126);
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

