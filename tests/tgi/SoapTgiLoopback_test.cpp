// The SOAP client against a gSOAP server built from the same service header:
// round trips of what the system uses, every operation's arguments and
// result rule, and the defaults when nobody listens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "support/PythonPeer.h"
#include "TgiLoopbackServer.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/Tgiclient.h"

namespace {

// Texts with the separator between them and none before the first; an empty list gives "", and
// {"a","b"} with "," gives "a,b".
std::string Join(const std::vector<std::string>& texts, const char* separator)
{
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i)
        joined += (i ? separator : "") + texts[i];
    return joined;
}

// Copies every text between the list's begin and end into a vector, so lists compare with
// EXPECT_EQ and still read correctly after later calls.
std::vector<std::string> Texts(const TgiIdList& list)
{
    return std::vector<std::string>(StringArrayBegin(list), StringArrayEnd(list));
}

// Each result type becomes text so every operation's outcome compares as one string: a list shows
// as "[a|b]", and an InvokeResult as "code:message", e.g. "1:" for code 1 with no message.
std::string Show(const std::string& text) { return text; }
std::string Show(int value) { return std::to_string(value); }
std::string Show(bool flag) { return flag ? "true" : "false"; }
std::string Show(const TgiIdList& list) { return "[" + Join(Texts(list), "|") + "]"; }
std::string Show(const InvokeResult& result) { return std::to_string(result.code) + ":" + result.message; }

// A distinct argument for each position, and the text the server sees of it.
template <class T> struct Sample;
template <> struct Sample<std::string> {
    // Each text argument carries its position, characters XML must escape and a two-byte UTF-8
    // letter, so escaping and encoding are both exercised; the server should see it unchanged.
    static std::string Value(std::size_t i) { return "t" + std::to_string(i) + " &<\xC3\xBC>"; }
    static std::string Wire(std::size_t i) { return Value(i); }
};
template <> struct Sample<bool> {
    // Alternates by position: even positions are true, odd ones false.
    static bool Value(std::size_t i) { return i % 2 == 0; }
    static std::string Wire(std::size_t i) { return Value(i) ? "true" : "false"; }
};
template <> struct Sample<TgiTextList> {
    static TgiTextList Value(std::size_t i) { return {"v" + std::to_string(i), "w"}; }
    static std::string Wire(std::size_t i) { return "[v" + std::to_string(i) + ",w]"; }
};
template <> struct Sample<Vlnv> {
    // The server is expected to see the four parts joined by colons, with a trailing colon, e.g.
    // position 2 gives "V:L:N:2:".
    static Vlnv Value(std::size_t i) { return Vlnv("V", "L", "N", std::to_string(i)); }
    static std::string Wire(std::size_t i) { return "V:L:N:" + std::to_string(i) + ":"; }
};
template <> struct Sample<TgiParamList> {
    // Pairs are expected as key;value; each, and the second pair's empty value shows up as "D;;",
    // e.g. position 1 gives "K1;x;D;;".
    static TgiParamList Value(std::size_t i) { return {{"K" + std::to_string(i), "x"}, {"D", ""}}; }
    static std::string Wire(std::size_t i) { return "K" + std::to_string(i) + ";x;D;;"; }
};

struct Outcome {
    std::string result;
    std::vector<std::string> wire;  // the arguments as the server sees them
};

template <class R, class... A, std::size_t... I>
Outcome CallWithSamples(Tgiclient& client, R (Tgiclient::*operation)(A...), std::index_sequence<I...>)
{
    return {Show((client.*operation)(Sample<std::decay_t<A>>::Value(I)...)),
            {Sample<std::decay_t<A>>::Wire(I)...}};
}

// Builds the index sequence from the operation's parameter count, 0 to count-1.
template <class R, class... A>
Outcome CallWithSamples(Tgiclient& client, R (Tgiclient::*operation)(A...))
{
    return CallWithSamples(client, operation, std::index_sequence_for<A...>());
}

struct Operation {
    std::string name;
    std::string result;  // the result type as written in the table
    std::string rule;
    std::function<Outcome(Tgiclient&)> call;
};

// Built once, on first use, from the operation table: each entry's name must be a Tgiclient
// member, whose pointer fixes the argument types, and its result type and rule are kept as the
// text written there, which DefaultResult and EchoResult compare against.
const std::vector<Operation>& AllOperations()
{
    static const std::vector<Operation> operations = {
#define TGI_STANDARD(result, name, params, part, type, rule) \
    {#name, #result, #rule, [](Tgiclient& c) { return CallWithSamples(c, &Tgiclient::name); }},
#define TGI_VENDOR(result, name, params, member, rule) \
    {#name, #result, #rule, [](Tgiclient& c) { return CallWithSamples(c, &Tgiclient::name); }},
#include "tgi/TgiOperations.def"
    };
    return operations;
}

// What an operation yields when its request finds no server.
std::string DefaultResult(const Operation& op)
{
    // Rules are checked before result types, so a rule wins: an int operation with rule Zero gives
    // "0", not INT_MAX; anything that falls through every case is text and gives "".
    if (op.rule == "ReplyOrLittle")
        return "little";
    if (op.rule == "Fixed2")
        return "2";
    if (op.rule == "Zero")
        return "0";
    if (op.result == "int")
        return std::to_string(INT_MAX);
    if (op.result == "bool")
        return "false";
    if (op.result == "TgiIdList")
        return "[]";
    if (op.result == "InvokeResult")
        return "1:";
    return "";
}

// What an operation yields from the loopback server's echo of its arguments.
std::string EchoResult(const Operation& op, const std::vector<std::string>& wire)
{
    // Fixed2 and Zero ignore the server. An int result is the total length of the wire arguments
    // (wire {"ab","c"} gives "3"), a list is the operation name followed by each argument, and
    // text is the echo line itself; ReplyOrLittle has no case here, so such an operation is
    // expected to give the echo.
    const std::string echo = op.name + "(" + Join(wire, ",") + ")";
    if (op.rule == "Fixed2")
        return "2";
    if (op.rule == "Zero")
        return "0";
    if (op.result == "int") {
        std::size_t length = 0;
        for (const std::string& w : wire)
            length += w.size();
        return std::to_string(length);
    }
    if (op.result == "bool")
        return "true";
    if (op.result == "TgiIdList")
        return "[" + op.name + (wire.empty() ? "" : "|" + Join(wire, "|")) + "]";
    if (op.result == "InvokeResult")
        return "1:" + echo;
    return echo;
}

// Each test gets its own loopback server; SetUp stops a test at once when it is not running.
class SoapTgiLoopback : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.Running()); }
    // The unique_ptr deletes the client when the test ends, which sends the session's closing
    // call.
    std::unique_ptr<Tgiclient> Connect() { return std::unique_ptr<Tgiclient>(CreateSoapTgiClient(server_.Endpoint())); }

    TgiLoopbackServer server_;
};

TEST_F(SoapTgiLoopback, InstanceVlnvAndParametersMakeTheRoundTrip)
{
    server_.AddParameter("CFG_ARCH", "2");
    server_.AddParameter("COEF_WIDTH", "16");
    server_.AddParameter("UNIQUE_NAME", "fir \xC3\xBC & <x>");
    auto client = Connect();

    const std::string instance = client->getComponentInstanceID(kLoopbackDesign, kLoopbackInstance);
    EXPECT_FALSE(instance.empty());
    EXPECT_EQ(client->getComponentInstanceID(kLoopbackDesign, "other"), "");
    const std::string component = client->getComponentInstanceComponentID(instance);
    EXPECT_FALSE(component.empty());
    const std::vector<std::string> vlnv = {"Varrow", "TapvaneLib", "Tapvane", "2.1"};
    EXPECT_EQ(Texts(client->getComponentInstanceVLNV(instance)), vlnv);
    EXPECT_EQ(Texts(client->getComponentVLNV(component)), vlnv);

    std::vector<std::string> names, values;
    // Each value is read before it is set to itself with "0" appended, so the values checked below
    // are the originals; only UNIQUE_NAME is checked on the server.
    for (const std::string& id : client->getComponentModelParameterIDs(component, "")) {
        names.push_back(client->getValueAttribute(id, "spirit:name"));
        values.push_back(client->getValue(id));
        EXPECT_TRUE(client->setValue(id, values.back() + "0"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CFG_ARCH", "COEF_WIDTH", "UNIQUE_NAME"}));
    EXPECT_EQ(values, (std::vector<std::string>{"2", "16", "fir \xC3\xBC & <x>"}));
    EXPECT_EQ(server_.ValueOf("UNIQUE_NAME"), "fir \xC3\xBC & <x>0");
    // An id the server does not hold gives false.
    EXPECT_FALSE(client->setValue("unknown", "1"));
}

TEST_F(SoapTgiLoopback, TextsReachAConformingReaderAsSent)
{
    server_.AddParameter("COEFFS", "");
    auto client = Connect();
    ::testing::internal::CaptureStderr();
    // Line ends as they were; a control character that XML cannot carry as
    // U+FFFD, and the call goes through.
    EXPECT_TRUE(client->setValue("mp0", "coefficient_set_1\n1\r\n-2\r\x01\t3"));
    ::testing::internal::GetCapturedStderr();
    // The \x01 comes back as the UTF-8 bytes of U+FFFD, while \n, \r\n, \r and \t arrive as sent;
    // stderr is captured and dropped around the call.
    EXPECT_EQ(server_.ValueOf("COEFFS"), "coefficient_set_1\n1\r\n-2\r\xEF\xBF\xBD\t3");
    EXPECT_EQ(client->getValue("mp0"), "coefficient_set_1\n1\r\n-2\r\xEF\xBF\xBD\t3");
}

TEST_F(SoapTgiLoopback, SubGeneratorRequestAndRegistrationArrive)
{
    auto client = Connect();
    const InvokeResult result = client->vzrTGIExtinvokeGenerator(
        Vlnv("Varrow", "Blockwright", "vzrgeno", "1.0"), {{"GENFILE", "rtl\\a.gen"}, {"DESDIR", "rtl\\"}});
    EXPECT_EQ(result.code, InvokeResult::Warning);
    EXPECT_EQ(result.message, "Warning: built Varrow:Blockwright:vzrgeno:1.0:");
    EXPECT_EQ(client->vzrTGIExtaddFile("CXF", "work\\x_TAPVANE.cxf", ""), 0);  // whatever the server says

    const auto calls = server_.Calls();
    // Three calls: the greeting, the generator request and the file registration.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"Varrow:Blockwright:vzrgeno:1.0:", "GENFILE;rtl\\a.gen;DESDIR;rtl\\;"}));
    EXPECT_EQ(calls[2].operation, "vzrTGIExtaddFile");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"CXF", "work\\x_TAPVANE.cxf", ""}));
}

TEST_F(SoapTgiLoopback, GreetingAndLeaveTakingFrameTheSession)
{
    // The temporary client is deleted at the end of this statement, so the server sees init,
    // getValue and end, in that order.
    Connect()->getValue("x");
    const auto calls = server_.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "init");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"1.4", "fail", ""}));
    EXPECT_EQ(calls[2].operation, "end");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"", ""}));
}

TEST_F(SoapTgiLoopback, ParameterListStaysReadableAcrossLaterCalls)
{
    // Twelve parameters, so the walk below makes 24 calls while the list is still in use; the list
    // must read the same afterwards.
    const int n = 12;
    for (int i = 0; i < n; ++i)
        server_.AddParameter("P" + std::to_string(i), std::to_string(i * i));
    auto client = Connect();
    const TgiIdList ids = client->getComponentModelParameterIDs("comp-1", "");
    const std::vector<std::string> before = Texts(ids);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(n));
    int i = 0;
    for (const std::string& id : ids) {  // 2 x n calls while walking the list
        EXPECT_EQ(client->getValueAttribute(id, "spirit:name"), "P" + std::to_string(i));
        EXPECT_EQ(client->getValue(id), std::to_string(i * i));
        ++i;
    }
    EXPECT_EQ(Texts(ids), before);
}

TEST_F(SoapTgiLoopback, EveryOperationSendsItsArgumentsInOrder)
{
    // These have answers of their own on this server (tested above).
    const std::set<std::string> modelled = {
        "getComponentInstanceID", "getComponentInstanceComponentID", "getComponentInstanceVLNV",
        "getComponentVLNV", "getComponentModelParameterIDs", "getValueAttribute", "getValue", "setValue",
        "vzrTGIExtinvokeGenerator", "vzrTGIExtaddFile"};
    // A change to the operation table changes this count and stops the test.
    ASSERT_EQ(AllOperations().size(), 132u);
    auto client = Connect();
    for (const Operation& op : AllOperations()) {
        // Each operation must cost exactly one server call, with its sample arguments in order;
        // modelled operations answer from the server's data, so only their arguments are checked.
        const std::size_t before = server_.Calls().size();
        const Outcome outcome = op.call(*client);
        const auto calls = server_.Calls();
        ASSERT_EQ(calls.size(), before + 1) << op.name;
        EXPECT_EQ(calls.back().operation, op.name);
        EXPECT_EQ(calls.back().args, outcome.wire) << op.name;
        if (!modelled.count(op.name)) {
            EXPECT_EQ(outcome.result, EchoResult(op, outcome.wire)) << op.name;
        }
    }
}

TEST(SoapTgiClosedPort, EveryOperationGivesItsDefaultAtOnce)
{
    // Nothing listens on this port; all operations plus the client's deletion, inside the block,
    // must finish within 5 seconds.
    const int port = ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    const auto start = std::chrono::steady_clock::now();
    {
        std::unique_ptr<Tgiclient> client(CreateSoapTgiClient("http://127.0.0.1:" + std::to_string(port) + "/tgi"));
        for (const Operation& op : AllOperations())
            EXPECT_EQ(op.call(*client).result, DefaultResult(op)) << op.name;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(SoapTgiClosedPort, ARefusedConnectionIsNoTimeOut)
{
    const int port = ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    std::unique_ptr<Tgiclient> client(CreateSoapTgiClient("http://127.0.0.1:" + std::to_string(port) + "/tgi"));
    // Refused, so the text default; the server then comes up on the same port and the next call
    // reaches it, and the server records only that getValue and the end.
    EXPECT_EQ(client->getValue("mp0"), "");
    // The server comes up later: the client, refused so far, reaches it now.
    TgiLoopbackServer server(port);
    ASSERT_TRUE(server.Running());
    server.AddParameter("TAPS", "31");
    EXPECT_EQ(client->getValue("mp0"), "31");
    client.reset();
    ASSERT_EQ(server.Calls().size(), 2u);
    EXPECT_EQ(server.Calls().back().operation, "end");
}

TEST(SoapTgiBadEndpoint, BehavesLikeAMissingServer)
{
    // An empty endpoint, one that is not a URL and one without a host all give the same defaults
    // as a closed port.
    for (const char* endpoint : {"", "not a url", "http://"}) {
        std::unique_ptr<Tgiclient> client(CreateSoapTgiClient(endpoint));
        EXPECT_EQ(client->getAddressBlockEndianness("ab"), "little") << endpoint;
        EXPECT_EQ(client->getAddressSpaceWidth("as"), INT_MAX) << endpoint;
        EXPECT_TRUE(client->getComponentModelParameterIDs("c", "").empty()) << endpoint;
    }
}

}  // namespace
