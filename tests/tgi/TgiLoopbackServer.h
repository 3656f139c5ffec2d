#pragma once
// A TGI server on 127.0.0.1 built from the client's own service header: it
// holds one component instance with model parameters and answers every other
// operation with an echo of its arguments.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TgiLoopbackServer {
public:
    struct Call {
        std::string operation;
        std::vector<std::string> args;
    };

    // Binds port (a free one for 0) and serves in a thread of its own until
    // destroyed.
    explicit TgiLoopbackServer(int port = 0);
    ~TgiLoopbackServer();
    TgiLoopbackServer(const TgiLoopbackServer&) = delete;
    TgiLoopbackServer& operator=(const TgiLoopbackServer&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string Endpoint() const;

    // A model parameter of the instance; its id is "mp" + its position.
    void AddParameter(const std::string& name, const std::string& value);
    std::string ValueOf(const std::string& name) const;
    std::vector<Call> Calls() const;

    // The server's answer to one operation (used by its handlers): the reply
    // text, the list elements or "true"/"false"; nothing for an absent part.
    std::vector<std::string> Answer(const std::string& operation, char resultKind,
                                    const std::vector<std::string>& args);

private:
    struct Parameter {
        std::string name;
        std::string value;
    };
    void Serve();
    Parameter* Find(const std::string& id);

    struct Worker;
    std::unique_ptr<Worker> worker_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Parameter> parameters_;
    std::vector<Call> calls_;
};

// The instance the server knows, its component and their VLNV.
extern const char* const kLoopbackDesign;
extern const char* const kLoopbackInstance;
