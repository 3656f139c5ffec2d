#pragma once
// The Python SOAP peer of the tests, run as a child process for one fixture.
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/TempDirectory.h"

// A loopback port that was free a moment ago, so nobody listens there; 0 when
// none could be had.
int ClosedLoopbackPort();

class PythonPeer {
public:
    // Starts tests/tgi/tgi_peer.py and waits for the port it listens on.
    PythonPeer();
    // Also plays the design suite on the endpoint "suite", from the table in
    // suiteJson (see tgi_peer.py).
    explicit PythonPeer(const std::string& suiteJson);
    // Closes the peer's input (its signal to end) and reaps it.
    ~PythonPeer();
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;

    bool Running() const { return port_ > 0; }
    // The endpoint whose path selects the peer's canned reply.
    std::string Endpoint(const std::string& replyCase) const;
    // Raw bytes of every request received so far, in order.
    std::vector<std::string> Requests() const;
    // Every request so far, decoded: the operation and its arguments,
    // separated by tabs.
    std::vector<std::string> Calls() const;

private:
    void Start(const std::string& suiteFile);

    pid_t pid_ = -1;
    int input_ = -1;
    int port_ = 0;
    TempDirectory logDir_;
};
