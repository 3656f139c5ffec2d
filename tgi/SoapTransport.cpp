/*
 * Sends one SOAP request per call over a fresh TCP connection and keeps the HTTP answer in members
 * the caller reads afterwards. Post resets those members, parses the endpoint, connects, sends the
 * header and body together, then reads the answer, with the send and the read each under its own
 * deadline taken from ioTimeoutMs_. After the connect, every wait goes through Wait, which sets
 * timedOut_ when a deadline runs out. ReadAnswer picks the body's framing from the header and sets
 * complete_ only when that framing shows the body ended.
 */
#include "tgi/SoapTransport.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

// Connecting to a dead address must not block the window for long.
constexpr int kConnectTimeoutSeconds = 10;
// Replies stay in the client until it ends: one reply may not take more
// than this, whatever a broken server announces or sends.
constexpr std::size_t kMaxReplyBytes = 16u << 20;

// Steady clock, so the deadlines do not move when the wall clock is changed.
long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Endpoint {
    std::string host;
    std::string port = "80";
    std::string path = "/";
};

// "http://host[:port][/path]" (the scheme may be left out); an IPv6 host in
// brackets. False for another scheme or no host.
bool ParseEndpoint(const std::string& text, Endpoint& endpoint)
{
    std::size_t at = 0;
    const std::size_t scheme = text.find("://");
    if (scheme != std::string::npos) {
        if (scheme != 4 || strncasecmp(text.c_str(), "http", 4) != 0)
            return false;
        at = scheme + 3;
    }
    std::size_t hostEnd;
    // Inside brackets a colon belongs to the host, so the search for a port starts after the
    // closing bracket.
    if (at < text.size() && text[at] == '[') {
        hostEnd = text.find(']', at);
        if (hostEnd == std::string::npos)
            return false;
        endpoint.host = text.substr(at + 1, hostEnd - at - 1);
        ++hostEnd;
    } else {
        // Without brackets the host ends at the first colon, slash or question mark: "h:8080/tgi"
        // gives host "h".
        hostEnd = text.find_first_of(":/?", at);
        if (hostEnd == std::string::npos)
            hostEnd = text.size();
        endpoint.host = text.substr(at, hostEnd - at);
    }
    std::size_t pathStart = text.find_first_of("/?", hostEnd);
    if (pathStart == std::string::npos)
        pathStart = text.size();
    // A port is only what follows a colon right after the host: "h:8080/tgi" gives port "8080" and
    // path "/tgi".
    if (hostEnd < text.size() && text[hostEnd] == ':')
        endpoint.port = text.substr(hostEnd + 1, pathStart - hostEnd - 1);
    if (pathStart < text.size())
        endpoint.path = text[pathStart] == '/' ? text.substr(pathStart) : "/" + text.substr(pathStart);
    // An empty port, as in "h:/p", or one with anything but digits fails the parse.
    return !endpoint.host.empty() && !endpoint.port.empty() &&
           endpoint.port.find_first_not_of("0123456789") == std::string::npos;
}

// The request header as gSOAP writes it for a POST.
std::string Header(const Endpoint& endpoint, std::size_t length)
{
    // A host can only hold a colon if it came in brackets, so it is bracketed again for the Host
    // field.
    const bool v6 = endpoint.host.find(':') != std::string::npos;
    std::string host = v6 ? "[" + endpoint.host + "]" : endpoint.host;
    if (endpoint.port != "80")
        host += ":" + endpoint.port;
    return "POST " + endpoint.path + " HTTP/1.1\r\nHost: " + host +
           "\r\nUser-Agent: gSOAP/2.8\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(length) + "\r\nConnection: close\r\nSOAPAction: \"\"\r\n\r\n";
}

// The value of a header field in an HTTP header, or "".
std::string Field(const std::string& header, const char* name)
{
    const std::size_t length = std::string(name).size();
    // Starts at the first line break, so the status line is never taken for a field.
    for (std::size_t line = header.find("\r\n"); line != std::string::npos; line = header.find("\r\n", line + 2)) {
        const std::size_t start = line + 2;
        // The colon must follow the name directly, so a field named "Content-LengthX" does not
        // match "Content-Length".
        if (strncasecmp(header.c_str() + start, name, length) == 0 && header[start + length] == ':') {
            std::size_t value = start + length + 1;
            while (value < header.size() && (header[value] == ' ' || header[value] == '\t'))
                ++value;
            const std::size_t end = header.find("\r\n", value);
            // The value runs to the end of its line, or to the end of the header for the last
            // field.
            return header.substr(value, end == std::string::npos ? std::string::npos : end - value);
        }
    }
    return std::string();
}

}  // namespace

int SoapTransport::Connect(const std::string& host, const std::string& port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return -1;
    int socket = -1;
    // Each address the name resolves to is tried in order until one connects.
    for (const addrinfo* a = found; a && socket < 0; a = a->ai_next) {
        // SOCK_CLOEXEC keeps the socket out of any program the process starts.
        socket = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (socket < 0)
            continue;
        // A blocking connect ends after SO_SNDTIMEO; sends after it never
        // block (they wait in poll, within the phase's deadline).
        const timeval timeout{kConnectTimeoutSeconds, 0};
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (connect(socket, a->ai_addr, a->ai_addrlen) != 0) {
            // A refusal is no time-out: the next call tries again.
            if (errno == EINPROGRESS || errno == EAGAIN || errno == ETIMEDOUT)
                timedOut_ = true;
            // A failed address's socket is closed before the next is tried, so only the returned
            // socket stays open.
            close(socket);
            socket = -1;
        }
    }
    freeaddrinfo(found);
    return socket;
}

// Whether the socket became ready for events within the phase's deadline.
bool SoapTransport::Wait(int socket, short events)
{
    for (;;) {
        pollfd p{socket, events, 0};
        const long long left = deadlineMs_ - NowMs();
        // The time left is worked out again each round, so an interrupted poll does not stretch
        // the deadline; with none left it counts as a time-out without polling.
        const int ready = left > 0 ? poll(&p, 1, static_cast<int>(left)) : 0;
        if (ready > 0)
            return true;
        if (ready == 0) {
            timedOut_ = true;
            return false;
        }
        // A signal restarts the wait; any other poll error fails without marking a time-out.
        if (errno != EINTR)
            return false;
    }
}

bool SoapTransport::SendAll(int socket, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        // MSG_DONTWAIT turns a full buffer into EAGAIN, which hands the waiting to Wait and its
        // deadline.
        const ssize_t sent = send(socket, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
            done += static_cast<std::size_t>(sent);
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? !Wait(socket, POLLOUT) : errno != EINTR)
            return false;
    }
    return true;
}

bool SoapTransport::ReceiveMore(int socket, std::string& buffer)
{
    char chunk[16384];
    for (;;) {
        if (!Wait(socket, POLLIN))
            return false;
        const ssize_t received = recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (received > 0) {
            buffer.append(chunk, static_cast<std::size_t>(received));
            return true;
        }
        // Zero means the peer closed; EAGAIN after a ready poll simply polls again.
        if (received == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
    }
}

// The status, header and body of the answer: by its length, by its chunks,
// or up to the end of the connection; never beyond the size limit.
void SoapTransport::ReadAnswer(int socket)
{
    std::string data;
    std::size_t headerEnd;
    for (;;) {
        // Without a whole header within the size limit, the answer is dropped with status 0.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
            if (data.size() > kMaxReplyBytes || !ReceiveMore(socket, data))
                return;
        if (data.compare(0, 5, "HTTP/") != 0 || data.find(' ') == std::string::npos)
            return;
        // The status is the number after the first space: "HTTP/1.1 200 OK" gives 200.
        status_ = std::atoi(data.c_str() + data.find(' ') + 1);
        if (status_ != 100)
            break;
        data.erase(0, headerEnd + 4);  // an interim answer: the real one follows
    }
    const std::string header = data.substr(0, headerEnd);
    data.erase(0, headerEnd + 4);
    const std::string length = Field(header, "Content-Length");
    // Chunked framing is checked first, so it wins over a Content-Length that is also present.
    if (strcasecmp(Field(header, "Transfer-Encoding").c_str(), "chunked") == 0) {
        // at is where the next chunk-size line starts within data, which keeps everything
        // received.
        std::size_t at = 0;
        for (;;) {
            std::size_t lineEnd;
            while ((lineEnd = data.find("\r\n", at)) == std::string::npos)
                if (data.size() > kMaxReplyBytes || !ReceiveMore(socket, data))
                    return;
            char* end = nullptr;
            // The size is hexadecimal: "1a" is 26 bytes; strtoul stops at anything after the
            // digits.
            const unsigned long size = std::strtoul(data.c_str() + at, &end, 16);
            // Subtracting from the limit cannot overflow as adding to the body's size could; a
            // chunk that would take the body past the limit ends reading with complete_ false.
            if (end == data.c_str() + at || size > kMaxReplyBytes - body_.size())
                return;
            if (size == 0) {
                // Only the zero-size last chunk marks the body complete; nothing after it is read.
                complete_ = true;
                return;
            }
            const std::size_t start = lineEnd + 2;
            // Waits for the chunk's data and its CRLF: a 26-byte chunk whose size line ends at 4
            // needs data up to 6+26+2=34 bytes.
            while (data.size() < start + size + 2)
                if (!ReceiveMore(socket, data)) {
                    body_.append(data, start, std::string::npos);
                    return;
                }
            body_.append(data, start, size);
            at = start + size + 2;
        }
    }
    if (!length.empty()) {
        char* end = nullptr;
        const unsigned long long wanted = std::strtoull(length.c_str(), &end, 10);
        // strtoull would turn a minus sign into a huge value, so it is refused on its own;
        // trailing text or a length above the limit also leaves the body empty.
        if (*end || length[0] == '-' || wanted > kMaxReplyBytes)
            return;
        while (data.size() < wanted && ReceiveMore(socket, data)) {
        }
        // Bytes past the stated length are dropped; a short body is kept but marked incomplete.
        complete_ = data.size() >= wanted;
        data.resize(std::min<std::size_t>(data.size(), wanted));
        body_ = std::move(data);
        return;
    }
    // With neither framing, the body runs until the server closes the connection.
    while (data.size() <= kMaxReplyBytes && ReceiveMore(socket, data)) {
    }
    // The end counts as complete only if the server closed within the limit and no wait timed out;
    // otherwise the body stays empty.
    complete_ = !timedOut_ && data.size() <= kMaxReplyBytes;
    if (complete_)
        body_ = std::move(data);
}

bool SoapTransport::Post(const std::string& endpointText, const std::string& xml)
{
    // Resetting first means a Post that fails early reports status 0, no body and an incomplete
    // answer.
    timedOut_ = false;
    status_ = 0;
    body_.clear();
    complete_ = false;
    Endpoint endpoint;
    if (!ParseEndpoint(endpointText, endpoint))
        return false;
    const int socket = Connect(endpoint.host, endpoint.port);
    if (socket < 0)
        return false;
    // The send and the read each get a fresh deadline, so one exchange may last up to twice
    // ioTimeoutMs_ after the connect.
    deadlineMs_ = NowMs() + ioTimeoutMs_;
    // The header and the body in one piece: the server wakes up once.
    if (!SendAll(socket, Header(endpoint, xml.size()) + xml)) {
        close(socket);
        return false;
    }
    deadlineMs_ = NowMs() + ioTimeoutMs_;
    ReadAnswer(socket);
    close(socket);
    // True once the request went out, whatever the answer; the answer itself is read through
    // Status, Body and Complete.
    return true;
}
