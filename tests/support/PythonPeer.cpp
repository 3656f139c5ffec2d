/*
 * Runs the Python SOAP peer script as a child joined by two pipes. The peer writes its port as the
 * first line of its output, and closing the write end of its input tells it to end. Its requests
 * land in a temporary log directory owned by the object, as numbered files and calls.log, which
 * Requests and Calls read back.
 */
#include "support/PythonPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

std::string PeerScript()
{
    // TAPVANE_SOURCE_DIR locates the source tree; without it the script is looked for relative to
    // the working directory.
    const char* source = std::getenv("TAPVANE_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/tgi/tgi_peer.py";
}

// One line from fd, giving up after timeoutMs.
std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        // One byte at a time, so nothing past the newline is consumed; end of file, a read error
        // or the deadline ends the line early.
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

}  // namespace

PythonPeer::PythonPeer()
{
    Start(std::string());
}

PythonPeer::PythonPeer(const std::string& suiteJson)
{
    // The suite table is written into the log directory before the peer starts, so the script can
    // read it at once.
    const std::string suiteFile = logDir_.Path() + "/suite.json";
    std::ofstream(suiteFile) << suiteJson;
    Start(suiteFile);
}

void PythonPeer::Start(const std::string& suiteFile)
{
    if (logDir_.Path().empty())
        return;

    int toPeer[2], fromPeer[2];
    if (pipe(toPeer) != 0)
        return;
    if (pipe(fromPeer) != 0) {
        close(toPeer[0]);
        close(toPeer[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads toPeer and writes fromPeer; the other ends are closed in the child so its
    // input reaches end of file once the parent closes input_.
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], 1);
    posix_spawn_file_actions_addclose(&actions, toPeer[1]);
    posix_spawn_file_actions_addclose(&actions, fromPeer[0]);
    const std::string script = PeerScript();
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                    const_cast<char*>(logDir_.Path().c_str()),
                    suiteFile.empty() ? nullptr : const_cast<char*>(suiteFile.c_str()), nullptr};
    const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the ends it handed to the child, keeping only toPeer[1] as the peer's
    // input.
    close(toPeer[0]);
    close(fromPeer[1]);
    input_ = toPeer[1];
    if (spawned != 0)
        pid_ = -1;
    else
        port_ = std::atoi(ReadLine(fromPeer[0], 10000).c_str());
    close(fromPeer[0]);
}

PythonPeer::~PythonPeer()
{
    if (input_ >= 0)
        close(input_);
    if (pid_ > 0) {
        // The peer ends when its input closes; make sure of it after 5 s.
        int status = 0;
        for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
}

std::string PythonPeer::Endpoint(const std::string& replyCase) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + replyCase;
}

std::vector<std::string> PythonPeer::Requests() const
{
    std::vector<std::string> requests;
    for (int i = 1;; ++i) {
        char name[16];
        // Request files are named /001.req, /002.req and so on; the first missing number ends the
        // list.
        std::snprintf(name, sizeof name, "/%03d.req", i);
        const std::string path = logDir_.Path() + name;
        if (!std::filesystem::exists(path))
            break;
        requests.push_back(ReadWholeFile(path));
    }
    return requests;
}

std::vector<std::string> PythonPeer::Calls() const
{
    std::vector<std::string> calls;
    std::istringstream log(ReadWholeFile(logDir_.Path() + "/calls.log"));
    for (std::string line; std::getline(log, line);)
        calls.push_back(line);
    return calls;
}

int ClosedLoopbackPort()
{
    // Binding to port 0 lets the system pick a free loopback port, and closing the socket right
    // after leaves nothing listening on it.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (probe >= 0)
        close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}
