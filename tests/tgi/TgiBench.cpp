// Times the parameter round trip of one generation (the instance and its
// component, the id list, then name and value of each parameter, then a set of
// each) through the SOAP client, against the loopback server running in a
// process of its own. The baseline is the same requests, recorded from the
// client on the way to the server, posted bare: the same bytes, a connection
// per request as the client makes it, the reply read to its announced length.
// So the ratio is what the client adds to the exchange itself (writing,
// reading, its HTTP layer). Rounds alternate between the two, so that load on
// the machine hits both alike; the ratio reported is the median of the
// per-round ratios. Never fails on a time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TgiLoopbackServer.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/Tgiclient.h"

namespace {

using Clock = std::chrono::steady_clock;

int RoundTrip(Tgiclient& client)
{
    const std::string instance = client.getComponentInstanceID(kLoopbackDesign, kLoopbackInstance);
    const std::string component = client.getComponentInstanceComponentID(instance);
    const TgiIdList ids = client.getComponentModelParameterIDs(component, "");
    int calls = 3;
    std::vector<std::string> values;
    for (const std::string& id : ids) {
        client.getValueAttribute(id, "spirit:name");
        values.push_back(client.getValue(id));
        calls += 2;
    }
    std::size_t i = 0;
    for (const std::string& id : ids) {
        client.setValue(id, values[i++]);
        ++calls;
    }
    return calls;
}

// A parameter set like the pages': short numbers and one coefficient text.
void AddParameters(TgiLoopbackServer& server, int count)
{
    std::string coefficients = "coefficient_set_1";
    for (int i = 0; i < 32; ++i)
        coefficients += "\n" + std::to_string((i * 7919) % 65536 - 32768);
    server.AddParameter("COEFFS", coefficients);
    for (int i = 1; i < count; ++i)
        server.AddParameter("PARAM_" + std::to_string(i), std::to_string(i * 3));
}

int Connect(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One HTTP message from fd: the header and as much body as it announces (or
// up to the end of the connection when it announces none).
std::string ReadMessage(int fd)
{
    std::string message;
    char buffer[8192];
    std::size_t wanted = std::string::npos;
    while (message.size() < wanted) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        message.append(buffer, static_cast<std::size_t>(n));
        const std::size_t end = message.find("\r\n\r\n");
        if (wanted == std::string::npos && end != std::string::npos) {
            const char* length = strcasestr(message.c_str(), "\r\nContent-Length:");
            if (length && length < message.c_str() + end)
                wanted = end + 4 + std::strtoul(length + 17, nullptr, 10);
        }
    }
    return message;
}

bool SendAll(int fd, const std::string& data)
{
    return send(fd, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
}

// Sits between the client and the server for one round trip and keeps every
// request as it came.
class Recorder {
public:
    explicit Recorder(int serverPort) : serverPort_(serverPort)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~Recorder()
    {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        close(listener_);
    }
    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_) + "/tgi"; }
    // The requests, addressed to the server instead of the recorder.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> requests;
        const std::string from = "127.0.0.1:" + std::to_string(port_), to = "127.0.0.1:" + std::to_string(serverPort_);
        for (std::string request : requests_) {
            const std::size_t host = request.find(from);
            if (host != std::string::npos)
                request.replace(host, from.size(), to);
            requests.push_back(request);
        }
        return requests;
    }

private:
    void Serve()
    {
        while (!stop_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            const std::string request = ReadMessage(client);
            requests_.push_back(request);
            const int server = Connect(serverPort_);
            if (server >= 0 && SendAll(server, request))
                SendAll(client, ReadMessage(server));
            if (server >= 0)
                close(server);
            close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    int serverPort_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::string> requests_;
};

// The recorded request posted as it is on a connection of its own.
bool BareRequest(int port, const std::string& request)
{
    const int fd = Connect(port);
    if (fd < 0)
        return false;
    const bool ok = SendAll(fd, request) && ReadMessage(fd).compare(0, 12, "HTTP/1.1 200") == 0;
    close(fd);
    return ok;
}

// The loopback server in a child process; it serves until its input closes.
struct ServerProcess {
    pid_t pid = -1;
    int control = -1;  // our end of its input
    int port = 0;
};

ServerProcess StartServer(int parameters)
{
    ServerProcess server;
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return server;
    server.pid = fork();
    if (server.pid == 0) {
        close(toChild[1]);
        close(fromChild[0]);
        TgiLoopbackServer loopback;
        AddParameters(loopback, parameters);
        const int port = loopback.Port();
        if (write(fromChild[1], &port, sizeof port) != sizeof port)
            _exit(1);
        char c;
        while (read(toChild[0], &c, 1) > 0) {
        }
        _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    server.control = toChild[1];
    if (server.pid < 0 || read(fromChild[0], &server.port, sizeof server.port) != sizeof server.port)
        server.port = 0;
    close(fromChild[0]);
    return server;
}

void StopServer(ServerProcess& server)
{
    if (server.control >= 0)
        close(server.control);
    if (server.pid > 0)
        waitpid(server.pid, nullptr, 0);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int parameters = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    ServerProcess server = StartServer(parameters);
    if (server.port <= 0) {
        std::fprintf(stderr, "loopback server did not start\n");
        StopServer(server);
        return 1;
    }
    const std::string endpoint = "http://127.0.0.1:" + std::to_string(server.port) + "/tgi";

    std::vector<std::string> requests;
    {
        Recorder recorder(server.port);
        std::unique_ptr<Tgiclient> recorded(CreateSoapTgiClient(recorder.Endpoint()));
        RoundTrip(*recorded);
        recorded.reset();
        // Without its greeting and its leave-taking.
        requests = recorder.Requests();
        if (requests.size() >= 2)
            requests = std::vector<std::string>(requests.begin() + 1, requests.end() - 1);
    }

    std::unique_ptr<Tgiclient> client(CreateSoapTgiClient(endpoint));
    std::vector<double> soapPerCall, barePerCall, ratios;
    int failures = 0, calls = 0;
    for (int r = 0; r < rounds; ++r) {
        const auto soapStart = Clock::now();
        calls = RoundTrip(*client);
        const double soap = Microseconds(Clock::now() - soapStart) / calls;

        const auto bareStart = Clock::now();
        for (const std::string& request : requests)
            failures += BareRequest(server.port, request) ? 0 : 1;
        const double bare = Microseconds(Clock::now() - bareStart) / static_cast<double>(requests.size());

        soapPerCall.push_back(soap);
        barePerCall.push_back(bare);
        ratios.push_back(soap / bare);
    }
    client.reset();
    StopServer(server);

    std::printf("parameters: %d, calls per round trip: %d (recorded: %zu), rounds: %d\n", parameters, calls,
                requests.size(), rounds);
    std::printf("SOAP client round trip: %.1f us per call, %.2f ms per round trip (median)\n", Median(soapPerCall),
                Median(soapPerCall) * calls / 1000.0);
    std::printf("recorded requests bare: %.1f us per call (median), %d failed\n", Median(barePerCall), failures);
    std::printf("ratio client/bare:      %.2f (median of per-round ratios; target at most 1.3)\n", Median(ratios));
    return failures == 0 && static_cast<int>(requests.size()) == calls ? 0 : 1;
}
