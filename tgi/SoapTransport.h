#pragma once
// The HTTP side of the TGI client: one POST per request on a connection of
// its own (the header gSOAP writes, the request in one piece), bounded in
// time and in the size of the reply.
#include <cstddef>
#include <string>

class SoapTransport {
public:
    // A silent server may hold one connect for at most 10 s, and the sending
    // or the receiving of one message for at most ioTimeoutSeconds.
    explicit SoapTransport(int ioTimeoutSeconds) : ioTimeoutMs_(ioTimeoutSeconds * 1000LL) {}

    // Posts xml to endpoint ("http://host[:port]/path") with the empty SOAP
    // action; false when the request did not go out whole (no server, a
    // refused connection, an endpoint that names no host).
    bool Post(const std::string& endpoint, const std::string& xml);

    // Of the last Post that went out: the HTTP status of the answer (0 for
    // none), its body as far as it came, whether all of it came.
    int Status() const { return status_; }
    const std::string& Body() const { return body_; }
    bool Complete() const { return complete_; }
    // Whether the last Post gave up because the server kept silent.
    bool TimedOut() const { return timedOut_; }

private:
    int Connect(const std::string& host, const std::string& port);
    bool Wait(int socket, short events);
    bool SendAll(int socket, const std::string& data);
    // Appends what the socket delivers next; false at its end or on a failure.
    bool ReceiveMore(int socket, std::string& buffer);
    void ReadAnswer(int socket);

    long long ioTimeoutMs_;
    long long deadlineMs_ = 0;  // of the current send or receive, steady clock
    bool timedOut_ = false;
    int status_ = 0;
    std::string body_;
    bool complete_ = false;
};
