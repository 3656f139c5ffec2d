// Starts the built program as a child process and watches the X display for
// the top-level windows it maps, until it ends or its time runs out.
#pragma once
#include <gtest/gtest.h>

#include "support/X11Window.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct RunResult {
    bool exited = false;   // ended by itself within the time limit
    int exitCode = -1;
    int windowsMapped = 0; // top-level windows that became visible meanwhile
};

// What becomes of the program once it has mapped its first window.
enum class AtFirstWindow {
    Watch,  // nothing: it runs on until it ends or its time is up
    Kill,   // killed at once
    Close,  // its close box is pressed (the window manager's delete request)
    // its close box is pressed once it is up and has settled: shown, framed
    // where a window manager runs, and at the same place and size for a while
    CloseWhenSettled,
};

struct ProgramStart {
    std::vector<std::string> args;        // the program and its arguments
    std::string searchPath;               // its PATH, also to find a bare name; empty: the test's own
    std::string workingDirectory;         // empty: the test's own (a run writes there without a work directory)
    std::vector<std::string> environment; // "NAME=value" for the program alone
    std::string outputFile;               // gets its standard output and error; empty: the test's own
    AtFirstWindow atFirstWindow = AtFirstWindow::Watch;
};

namespace programrun {

// The test's environment with each "NAME=value" of changes in place of its own.
// The test's environment is only read: other threads of the test (the GUI
// library's) may read it meanwhile.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes)
{
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || nameOf(change) == nameOf(*entry);
        if (!replaced)
            result.emplace_back(*entry);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

// The file a name without "/" stands for on the search path, as execvp finds
// it; empty when there is none.
inline std::string FindOnPath(const std::string& name, const std::string& searchPath)
{
    if (name.find('/') != std::string::npos)
        return name;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string dir = end == start ? "." : searchPath.substr(start, end - start);
        const std::string candidate = dir + "/" + name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

inline std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace programrun

// Starts the program and watches the X display for top-level windows being
// mapped until it ends or the time runs out (then it is killed). Windows of
// the program that vanish meanwhile are no error of the test. The test
// process changes nothing of its own for it: the GUI library's threads may
// be reading the test's environment meanwhile.
inline RunResult RunProgram(const ProgramStart& start, std::chrono::milliseconds limit)
{
    RunResult result;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        ADD_FAILURE() << "no X display";
        return result;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XErrorHandler previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSync(display, True);

    // Everything the child needs is made before the fork: it only execs.
    std::vector<std::string> changes = start.environment;
    if (!start.searchPath.empty())
        changes.push_back("PATH=" + start.searchPath);
    std::vector<std::string> environment = programrun::ChildEnvironment(changes);
    const char* ownPath = std::getenv("PATH");
    const std::string file = programrun::FindOnPath(
        start.args.empty() ? std::string() : start.args[0],
        start.searchPath.empty() ? std::string(ownPath ? ownPath : "") : start.searchPath);
    std::vector<std::string> args = start.args;
    const std::vector<char*> argv = programrun::Pointers(args);
    const std::vector<char*> envp = programrun::Pointers(environment);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!start.workingDirectory.empty() && chdir(start.workingDirectory.c_str()) != 0)
            _exit(126);
        if (!start.outputFile.empty()) {
            const int fd = open(start.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0)
                _exit(126);
        }
        if (!file.empty())
            execve(file.c_str(), argv.data(), envp.data());
        _exit(127);
    }

    bool acted = false;
    auto countMaps = [&] {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            ++result.windowsMapped;
            // Not a menu or tool tip: a window of its own.
            if (start.atFirstWindow == AtFirstWindow::Close && !acted && !event.xmap.override_redirect) {
                SendCloseRequest(display, event.xmap.window);
                acted = true;
            }
        }
    };
    // The window settles: the same frame for some looks and a while.
    X11Frame lastFrame;
    int steadyLooks = 0;
    auto steadySince = std::chrono::steady_clock::now();
    const bool managed = X11WindowManagerRunning(display);
    auto closeWhenSettled = [&] {
        if (start.atFirstWindow != AtFirstWindow::CloseWhenSettled || acted || result.windowsMapped == 0)
            return;
        const Window window = X11ShownWindowOf(display, pid);
        const X11Frame frame = X11FrameOf(display, window);
        const auto now = std::chrono::steady_clock::now();
        if (window == None || !frame.viewable || (managed && !frame.framed) || frame != lastFrame) {
            lastFrame = frame;
            steadyLooks = 0;
            steadySince = now;
            return;
        }
        if (++steadyLooks >= 10 && now - steadySince >= std::chrono::milliseconds(500)) {
            PressCloseBoxOf(display, window);
            acted = true;
        }
    };
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        countMaps();
        closeWhenSettled();
        if (waitpid(pid, &status, WNOHANG) == pid) {
            result.exited = true;
            break;
        }
        const bool kill = start.atFirstWindow == AtFirstWindow::Kill && result.windowsMapped > 0;
        if (std::chrono::steady_clock::now() > end || kill) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XSync(display, False);
    countMaps();
    XCloseDisplay(display);
    XSetErrorHandler(previousHandler);
    if (result.exited && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

// The same with the program's PATH (empty: the test's own) and working
// directory; killed at its first window when stopAtFirstWindow.
inline RunResult RunProgram(const std::vector<std::string>& args, const std::string& searchPath,
                            std::chrono::milliseconds limit, bool stopAtFirstWindow,
                            const std::string& workingDirectory = std::string())
{
    ProgramStart start;
    start.args = args;
    start.searchPath = searchPath;
    start.workingDirectory = workingDirectory;
    start.atFirstWindow = stopAtFirstWindow ? AtFirstWindow::Kill : AtFirstWindow::Watch;
    return RunProgram(start, limit);
}
