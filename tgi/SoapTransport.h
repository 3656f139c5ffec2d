#pragma once
// The HTTP side of the TGI client: one POST per request on a connection of
// its own, over gSOAP's HTTP layer, bounded in time and size.
#include <string>

struct soap;

class SoapTransport {
public:
    enum Outcome {
        Unsent,    // the request did not go out (no server, a refused connection)
        Failed,    // it went out, but no readable answer came
        Answered,  // an answer with a success status; its body is in reply
    };

    // A silent server may hold one connect, send or receive for at most
    // ioTimeoutSeconds (connecting for at most 10 s).
    explicit SoapTransport(int ioTimeoutSeconds);
    ~SoapTransport();
    SoapTransport(const SoapTransport&) = delete;
    SoapTransport& operator=(const SoapTransport&) = delete;

    // The gSOAP context; it owns whatever the client allocates in it.
    struct soap* Context() const { return soap_; }

    // Posts xml to endpoint with the empty SOAP action. reply is the body of
    // any answer that came, a fault's too.
    Outcome Post(const std::string& endpoint, const std::string& xml, std::string& reply);
    // Whether the last Post gave up because the server kept silent.
    bool TimedOut() const { return timedOut_; }

private:
    static int Open(struct soap* soap, const char* endpoint, const char* host, int port);
    static int Send(struct soap* soap, const char* data, std::size_t length);
    static std::size_t Receive(struct soap* soap, char* data, std::size_t length);
    int WaitMs() const;
    void StartPhase();

    struct soap* soap_;
    int ioTimeoutMs_;
    long long deadlineMs_ = 0;  // of the current send or receive, steady clock
    bool timedOut_ = false;
    int (*open_)(struct soap*, const char*, const char*, int) = nullptr;
    std::size_t (*receive_)(struct soap*, char*, std::size_t) = nullptr;
};
