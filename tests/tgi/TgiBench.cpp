// Times the parameter round trip of one generation (the id list, then name and
// value of each parameter, then a set of each) through the SOAP client against
// the loopback server, and the same number of bare HTTP requests to it.
// Rounds alternate between the two so that load on the machine hits both; the
// figures are the medians over the rounds. Never fails on a time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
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
    for (const std::string& id : ids) {
        client.getValueAttribute(id, "spirit:name");
        client.getValue(id);
        calls += 2;
    }
    for (const std::string& id : ids) {
        client.setValue(id, "1");
        ++calls;
    }
    return calls;
}

// One POST of a ready request on a new connection, read to the end.
bool BareRequest(int port, const std::string& request)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    char buffer[4096];
    ssize_t n = 0;
    while (ok && (n = recv(fd, buffer, sizeof buffer, 0)) > 0) {
    }
    close(fd);
    return ok && n == 0;
}

std::string BareGetValue(int port)
{
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:ns2=\"urn:spirit:tgi\"><SOAP-ENV:Body><ns2:getValue><elementID>mp0</elementID>"
        "</ns2:getValue></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return "POST /tgi HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nSOAPAction: \"\"\r\n\r\n" + body;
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
    TgiLoopbackServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "loopback server did not start\n");
        return 1;
    }
    for (int i = 0; i < parameters; ++i)
        server.AddParameter("PARAM_" + std::to_string(i), std::to_string(i));
    const std::string request = BareGetValue(server.Port());

    std::unique_ptr<Tgiclient> client(CreateSoapTgiClient(server.Endpoint()));
    std::vector<double> soapPerCall, barePerCall, ratios;
    int failures = 0, calls = 0;
    for (int r = 0; r < rounds; ++r) {
        const auto soapStart = Clock::now();
        calls = RoundTrip(*client);
        const double soap = Microseconds(Clock::now() - soapStart) / calls;

        const auto bareStart = Clock::now();
        for (int i = 0; i < calls; ++i)
            failures += BareRequest(server.Port(), request) ? 0 : 1;
        const double bare = Microseconds(Clock::now() - bareStart) / calls;

        soapPerCall.push_back(soap);
        barePerCall.push_back(bare);
        ratios.push_back(soap / bare);
    }

    std::printf("parameters: %d, calls per round trip: %d, rounds: %d\n", parameters, calls, rounds);
    std::printf("SOAP client round trip: %.1f us per call, %.2f ms per round trip (median)\n",
                Median(soapPerCall), Median(soapPerCall) * calls / 1000.0);
    std::printf("bare HTTP requests:     %.1f us per call (median), %d failed\n", Median(barePerCall), failures);
    std::printf("ratio SOAP/bare:        %.2f (median of rounds; target at most 1.5)\n", Median(ratios));
    return failures == 0 ? 0 : 1;
}
