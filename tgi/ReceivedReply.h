#pragma once
// The HTTP answer to a request just posted on a gSOAP context, taken in by
// gSOAP's HTTP layer for the client's own reader.
#include <cstddef>
#include <string>

struct soap;

struct ReceivedReply {
    int status = 0;         // the HTTP status; 0 when none came
    std::string body;       // as far as it came, at most its announced length
    bool complete = false;  // the body came whole (a silent end is for the caller to judge)
};

// Receives the answer and closes the connection. A body that announces or
// brings more than maxBytes is not kept. gSOAP ends an answer with an error
// status other than a fault's before its body: such a body is not read.
ReceivedReply ReceiveReply(struct soap* soap, std::size_t maxBytes);
