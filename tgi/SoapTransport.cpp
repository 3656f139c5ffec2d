#include "tgi/SoapTransport.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

#include "soapH.h"

namespace {

// Connecting to a dead address must not block the window for long.
constexpr int kConnectTimeoutSeconds = 10;
// Replies stay in the context until the client ends: one reply may not take
// more than this, whatever a broken server announces or sends.
constexpr unsigned kMaxReplyBytes = 16u << 20;

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SoapTransport* TransportOf(struct soap* soap)
{
    return static_cast<SoapTransport*>(soap->user);
}

}  // namespace

SoapTransport::SoapTransport(int ioTimeoutSeconds)
    : soap_(soap_new1(SOAP_C_UTFSTRING)), ioTimeoutMs_(ioTimeoutSeconds * 1000)
{
    soap_->user = this;
    // A server that vanishes mid-request must not kill the program with SIGPIPE.
    soap_->socket_flags = MSG_NOSIGNAL;
    soap_->connect_timeout = kConnectTimeoutSeconds;
    // gSOAP's own bounds stay as a second line behind the waits below.
    soap_->send_timeout = ioTimeoutSeconds;
    soap_->recv_timeout = ioTimeoutSeconds;
    soap_->transfer_timeout = ioTimeoutSeconds;
    soap_->recv_maxlength = kMaxReplyBytes;
    // Without a host in the endpoint gSOAP would talk over standard output and
    // input (and could wait on a terminal): such an endpoint reaches nobody.
    soap_->sendfd = -1;
    soap_->recvfd = -1;
    open_ = soap_->fopen;
    receive_ = soap_->frecv;
    soap_->fopen = Open;
    soap_->fsend = Send;
    soap_->frecv = Receive;
}

SoapTransport::~SoapTransport()
{
    soap_destroy(soap_);
    soap_end(soap_);
    soap_free(soap_);
}

void SoapTransport::StartPhase()
{
    deadlineMs_ = NowMs() + ioTimeoutMs_;
}

int SoapTransport::WaitMs() const
{
    const long long left = deadlineMs_ - NowMs();
    return left > 0 ? static_cast<int>(left) : 0;
}

// gSOAP's own connect, told apart from a refusal by how long it took.
int SoapTransport::Open(struct soap* soap, const char* endpoint, const char* host, int port)
{
    SoapTransport* self = TransportOf(soap);
    const long long start = NowMs();
    const int socket = self->open_(soap, endpoint, host, port);
    if (!soap_valid_socket(socket) && NowMs() - start >= kConnectTimeoutSeconds * 1000 - 50)
        self->timedOut_ = true;
    return socket;
}

int SoapTransport::Send(struct soap* soap, const char* data, std::size_t length)
{
    SoapTransport* self = TransportOf(soap);
    while (length > 0) {
        const ssize_t sent = send(soap->socket, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            data += sent;
            length -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return SOAP_EOF;
        pollfd p{soap->socket, POLLOUT, 0};
        const int ready = poll(&p, 1, self->WaitMs());
        if (ready == 0) {
            self->timedOut_ = true;
            return SOAP_EOF;
        }
        if (ready < 0 && errno != EINTR)
            return SOAP_EOF;
    }
    return SOAP_OK;
}

// Waits for data within the phase's time, then reads as gSOAP reads.
std::size_t SoapTransport::Receive(struct soap* soap, char* data, std::size_t length)
{
    SoapTransport* self = TransportOf(soap);
    for (;;) {
        pollfd p{soap->socket, POLLIN, 0};
        const int ready = poll(&p, 1, self->WaitMs());
        if (ready > 0)
            return self->receive_(soap, data, length);
        if (ready == 0) {
            self->timedOut_ = true;
            return 0;
        }
        if (errno != EINTR)
            return 0;
    }
}

SoapTransport::Outcome SoapTransport::Post(const std::string& endpoint, const std::string& xml, std::string& reply)
{
    reply.clear();
    timedOut_ = false;
    soap_begin(soap_);
    StartPhase();
    if (soap_POST(soap_, endpoint.c_str(), "", "text/xml; charset=utf-8") ||
        soap_send_raw(soap_, xml.data(), xml.size()) || soap_end_send(soap_)) {
        soap_closesock(soap_);
        return Unsent;
    }
    StartPhase();
    std::size_t length = 0;
    const char* body = nullptr;
    if (soap_begin_recv(soap_) == SOAP_OK)
        body = soap_http_get_body(soap_, &length);
    if (body) {
        reply.assign(body, length);
        soap_dealloc(soap_, const_cast<char*>(body));
    }
    const int status = soap_->status;
    const bool complete = body && soap_end_recv(soap_) == SOAP_OK;
    soap_closesock(soap_);
    return complete && !timedOut_ && status >= 200 && status < 300 ? Answered : Failed;
}
