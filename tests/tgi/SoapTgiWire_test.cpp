// The SOAP client against an independent Python peer: what goes on the wire,
// and what every kind of reply turns into.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>

#include "support/PythonPeer.h"
#include "tgi/TgiReplyText.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace {

// A fixture sharing one PythonPeer across the whole suite: it is started once in SetUpTestSuite
// and deleted in TearDownTestSuite. The peer keeps every request it has ever received, so the
// helpers below find the requests of one client by slicing that list from a count taken
// beforehand.
class SoapTgiWire : public ::testing::Test {
protected:
    // Starting the peer once means its Requests() list grows from test to test, which is why
    // Exchange and the time-out test count what was there before they start.
    static void SetUpTestSuite() { peer_ = new PythonPeer; }
    static void TearDownTestSuite()
    {
        delete peer_;
        // Nulling the pointer keeps a second teardown from deleting it twice.
        peer_ = nullptr;
    }
    // ASSERT in SetUp skips the test body when the peer is not running, so no test goes on to talk
    // to a server that is not there.
    void SetUp() override { ASSERT_TRUE(peer_->Running()) << "python3 peer did not start"; }

    // The requests one client sends to the peer: its greeting, whatever use
    // makes it send, and its leave-taking.
    static std::vector<std::string> Exchange(const std::string& replyCase,
                                             const std::function<void(Tgiclient&)>& use)
    {
        // The count before this client connects marks where its own requests begin in the shared
        // list.
        const std::size_t before = peer_->Requests().size();
        {
            // The client lives only inside this inner block. Its destructor runs, and sends the
            // leave-taking request, before the list is read at the next step; reading inside the
            // block would miss that last request.
            TgiclientGsoapImpl client(peer_->Endpoint(replyCase));
            // use may make any number of calls, or none, each of which adds one request between
            // the greeting and the leave-taking.
            use(client);
        }
        std::vector<std::string> all = peer_->Requests();
        // Example: before is 10, the client sends 3 requests, all has 13 entries, and the result
        // holds entries 10 to 12. The cast is there because iterator arithmetic takes a signed
        // difference.
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    // The one request of a single operation.
    static std::string Request(const std::function<void(Tgiclient&)>& use)
    {
        // Always uses the "ok" reply case: only the outgoing request matters to callers of
        // Request, not what the peer answers.
        const std::vector<std::string> requests = Exchange("ok", use);
        // One operation gives exactly greeting, call and leave-taking. Any other count comes back
        // as a marker such as "(2 requests)", so the caller's comparison fails with a readable
        // value instead of indexing past the end.
        return requests.size() == 3 ? requests[1] : std::string("(") + std::to_string(requests.size()) + " requests)";
    }
    static std::string BodyElement(const std::string& request)
    {
        // Searching for the tag without its closing '>' matches a Body element that carries
        // attributes, such as the SOAP 1.2 encodingStyle one.
        const std::size_t start = request.find("<SOAP-ENV:Body");
        // The '>' that ends the opening tag, so the attributes are left out of the result.
        const std::size_t open = request.find('>', start);
        const std::size_t end = request.find("</SOAP-ENV:Body>");
        // Returns an empty string when either tag is missing. When start is npos the find for '>'
        // also gives npos, but the start check comes first, so open is never used then.
        return start == std::string::npos || end == std::string::npos ? std::string()
                                                                        : request.substr(open + 1, end - open - 1);
    }

    // Set only between SetUpTestSuite and TearDownTestSuite; every test and helper reaches the
    // peer through it.
    static PythonPeer* peer_;
};

// Out-of-class definition of the static member, null until the suite starts.
PythonPeer* SoapTgiWire::peer_ = nullptr;

// The exact start of the envelope that standard requests are expected to carry: seven declarations
// in a fixed order and with fixed prefixes. Tests look for it as a substring, so any change of
// order, prefix or quoting makes them fail.
const char* const kNamespaces =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:ns3=\"http://www.spiritconsortium.org/XMLSchema/SPIRIT/1.4\" "
    "xmlns:ns2=\"urn:spirit:tgi\" xmlns:ns4=\"Vzrext\">";
// Expected in standard RPC-encoded requests, and checked to be absent from vendor requests.
const char* const kEncodingStyle = "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";

// A client that makes no call still sends exactly two requests: init when it is constructed and
// end when it is destroyed.
TEST_F(SoapTgiWire, GreetsOnCreationAndTakesLeaveOnDeletion)
{
    const std::vector<std::string> requests = Exchange("ok", [](Tgiclient&) {});
    ASSERT_EQ(requests.size(), 2u);
    // The init body carries the API version and failure mode, and an empty message element.
    EXPECT_EQ(BodyElement(requests[0]),
              "<ns2:init><apiVersion>1.4</apiVersion><failureMode>fail</failureMode><message/></ns2:init>");
    EXPECT_EQ(BodyElement(requests[1]), "<ns2:end><gen_status/><message/></ns2:end>");
}

TEST_F(SoapTgiWire, StandardRequestIsRpcEncodedWithTheSevenNamespaces)
{
    // The attribute name goes out with its prefix, as plain text inside the part.
    const std::string request = Request([](Tgiclient& c) { c.getValueAttribute("mp7", "spirit:name"); });
    // rfind with position 0 gives 0 only when the request begins with the string, so this is a
    // prefix test. The path /ok comes from the reply case given to Endpoint.
    EXPECT_EQ(request.rfind("POST /ok HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nSOAPAction: \"\"\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Type: text/xml; charset=utf-8\r\n"), std::string::npos);
    // The blank line that ends the HTTP headers must be followed directly by the XML declaration
    // and a newline.
    EXPECT_NE(request.find("\r\n\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"), std::string::npos);
    EXPECT_NE(request.find(kNamespaces), std::string::npos) << request;
    EXPECT_NE(request.find(kEncodingStyle), std::string::npos);
    // Standard requests carry no SOAP header at all.
    EXPECT_EQ(request.find("SOAP-ENV:Header"), std::string::npos);
    EXPECT_EQ(BodyElement(request),
              "<ns2:getValueAttribute><elementID>mp7</elementID><attrName>spirit:name</attrName>"
              "</ns2:getValueAttribute>");
}

TEST_F(SoapTgiWire, StandardPartsKeepTheirNamesOrderAndKinds)
{
    // Each case gives a label for failure messages, the call to make and the exact body it must
    // produce.
    const struct {
        const char* what;
        std::function<void(Tgiclient&)> call;
        const char* body;
    } cases[] = {
        {"flag part", [](Tgiclient& c) { c.getDesignID(true); }, "<ns2:getDesignID><top>true</top></ns2:getDesignID>"},
        {"flag part false", [](Tgiclient& c) { c.getFileName("f1", false); },
         "<ns2:getFileName><fileID>f1</fileID><resolve>false</resolve></ns2:getFileName>"},
        {"list part", [](Tgiclient& c) { c.replaceComponentInstance("d", "ci", {"V", "L", "N", "1.0"}); },
         "<ns2:replaceComponentInstance><designID>d</designID><componentInstanceID>ci</componentInstanceID>"
         "<vlnvValue SOAP-ENC:arrayType=\"xsd:string[4]\"><item>V</item><item>L</item><item>N</item>"
         "<item>1.0</item></vlnvValue></ns2:replaceComponentInstance>"},
        {"empty list part", [](Tgiclient& c) { c.getXMLForVLNV({}); },
         "<ns2:getXMLForVLNV><vlnvValue SOAP-ENC:arrayType=\"xsd:string[0]\"></vlnvValue></ns2:getXMLForVLNV>"},
        {"nine parts",
         [](Tgiclient& c) { c.addAdHocConnection("d", "n", "dn", "de", "c", "p", "7", "0", "1"); },
         "<ns2:addAdHocConnection><designID>d</designID><name>n</name><displayName>dn</displayName>"
         "<description>de</description><componentRef>c</componentRef><portRef>p</portRef><left>7</left>"
         "<right>0</right><tiedValue>1</tiedValue></ns2:addAdHocConnection>"},
        {"empty text", [](Tgiclient& c) { c.getComponentModelParameterIDs("comp", ""); },
         "<ns2:getComponentModelParameterIDs><componentID>comp</componentID><usageType/>"
         "</ns2:getComponentModelParameterIDs>"},
    };
    // Request builds a fresh client for each case, so the parts of one case cannot leak into the
    // next.
    for (const auto& c : cases)
        EXPECT_EQ(BodyElement(Request(c.call)), c.body) << c.what;
}

// Vendor requests are document/literal: they have the same namespace declarations and SOAPAction
// header as standard ones, but no encodingStyle and no xsi:type. Their VLNV and parameter map each
// travel as one joined text.
TEST_F(SoapTgiWire, VendorRequestsAreDocumentLiteralWithUnqualifiedMembers)
{
    const struct {
        const char* what;
        std::function<void(Tgiclient&)> call;
        const char* body;
    } cases[] = {
        {"sub-generator request",
         [](Tgiclient& c) {
             // The doubled backslashes in these C++ literals are single backslashes on the wire,
             // as the expected body shows.
             c.vzrTGIExtinvokeGenerator(Vlnv("Varrow", "Blockwright", "vzrgeno", "1.0"),
                                        {{"GENFILE", "rtl\\vhdl\\core\\fold\\m.gen"}, {"DESDIR", "rtl\\vhdl\\core\\fold\\"}});
         },
         "<ns4:vzrTGIExtinvokeGenerator><vlnvID>Varrow:Blockwright:vzrgeno:1.0:</vlnvID>"
         "<params>GENFILE;rtl\\vhdl\\core\\fold\\m.gen;DESDIR;rtl\\vhdl\\core\\fold\\;</params>"
         "</ns4:vzrTGIExtinvokeGenerator>"},
        {"empty request", [](Tgiclient& c) { c.vzrTGIExtinvokeGenerator(Vlnv(), {}); },
         "<ns4:vzrTGIExtinvokeGenerator><vlnvID>::::</vlnvID><params/></ns4:vzrTGIExtinvokeGenerator>"},
        {"separators inside", [](Tgiclient& c) { c.vzrTGIExtinvokeGenerator(Vlnv("a:b", "", "", ""), {{"k;", ":v"}}); },
         "<ns4:vzrTGIExtinvokeGenerator><vlnvID>a:b::::</vlnvID><params>k;;:v;</params>"
         "</ns4:vzrTGIExtinvokeGenerator>"},
        {"registration", [](Tgiclient& c) { c.vzrTGIExtaddFile("CXF", "work\\fir_TAPVANE.cxf", ""); },
         "<ns4:vzrTGIExtaddFile><fileName>CXF</fileName><filePath>work\\fir_TAPVANE.cxf</filePath><fileSet/>"
         "</ns4:vzrTGIExtaddFile>"},
        {"flag member", [](Tgiclient& c) { c.vzrTGIExtSetInstanceControl("c-1", "lock", false); },
         "<ns4:vzrTGIExtSetInstanceControl><component-id>c-1</component-id><sControlType>lock</sControlType>"
         "<bValue>false</bValue></ns4:vzrTGIExtSetInstanceControl>"},
        {"hyphenated member", [](Tgiclient& c) { c.vzrTGIExtRenameTopLevelPort("p1", "clk"); },
         "<ns4:vzrTGIExtRenameTopLevelPort><port-id>p1</port-id><sName>clk</sName>"
         "</ns4:vzrTGIExtRenameTopLevelPort>"},
        {"instance member", [](Tgiclient& c) { c.vzrTGIExtReconcileInstance("i9"); },
         "<ns4:vzrTGIExtReconcileInstance><instance-id>i9</instance-id></ns4:vzrTGIExtReconcileInstance>"},
    };
    // Every vendor case checks the body and also the envelope-level rules that make the request
    // literal rather than encoded.
    for (const auto& c : cases) {
        const std::string request = Request(c.call);
        EXPECT_EQ(BodyElement(request), c.body) << c.what;
        // The namespace declarations stay the same as for standard requests, even though only the
        // ns4 prefix appears in a vendor body.
        EXPECT_NE(request.find(kNamespaces), std::string::npos) << c.what;
        EXPECT_NE(request.find("\r\nSOAPAction: \"\"\r\n"), std::string::npos) << c.what;
        EXPECT_EQ(request.find("encodingStyle"), std::string::npos) << c.what;
        EXPECT_EQ(request.find("xsi:type"), std::string::npos) << c.what;
    }
}

// Markup characters are escaped as entities, while multi-byte UTF-8 sequences pass through byte
// for byte, in both standard and vendor requests.
TEST_F(SoapTgiWire, TextsAreEscapedAndTravelAsUtf8)
{
    // The element ID holds '&' and the value holds '<', '>' and non-ASCII UTF-8, so all three
    // escapes and the pass-through are exercised in one call.
    const std::string request = Request([](Tgiclient& c) { c.setValue("a&b", "<x> \xC3\xBC\xE2\x82\xAC"); });
    EXPECT_EQ(BodyElement(request),
              "<ns2:setValue><elementID>a&amp;b</elementID><value>&lt;x&gt; \xC3\xBC\xE2\x82\xAC</value>"
              "</ns2:setValue>");
    // Vendor members are escaped by the same rules as standard parts.
    const std::string vendor = Request([](Tgiclient& c) { c.vzrTGIExtaddFile("CXF", "a&b<c>.cxf", ""); });
    EXPECT_NE(vendor.find("<filePath>a&amp;b&lt;c&gt;.cxf</filePath>"), std::string::npos) << vendor;
}

TEST_F(SoapTgiWire, LineEndsTravelAsCharacterReferences)
{
    // The coefficient text is lines separated by line feeds: a server that
    // reads the request by the XML rules must get them back as sent.
    const std::string standard = Request([](Tgiclient& c) { c.setValue("COEFFS", "coefficient_set_1\n0\r\n1\r"); });
    // LF goes out as &#xA; and CR as &#xD;, so a parser's line-end normalisation cannot touch
    // them. Example: "0\r\n" is sent as 0&#xD;&#xA;, where a raw CR LF would be read back as a
    // single LF.
    EXPECT_NE(standard.find("<value>coefficient_set_1&#xA;0&#xD;&#xA;1&#xD;</value>"), std::string::npos) << standard;
    // The same references are used in vendor members, including one that holds nothing but a CR.
    const std::string vendor = Request([](Tgiclient& c) { c.vzrTGIExtaddFile("CXF", "a\nb", "\r"); });
    EXPECT_NE(vendor.find("<filePath>a&#xA;b</filePath><fileSet>&#xD;</fileSet>"), std::string::npos) << vendor;
}

TEST_F(SoapTgiWire, CharactersXmlCannotCarryAreSentAsReplacementCharacters)
{
    ::testing::internal::CaptureStderr();
    const std::vector<std::string> requests = Exchange("ok", [](Tgiclient& c) {
        // The length of 10 is needed because the literal holds an embedded NUL; without it the
        // string would stop before "\x00 3". The tab stays raw. \x01, \x1F and NUL each become one
        // replacement character, and so do \xFF and the lead byte \xC3, which is followed by '('
        // rather than a continuation byte. The complete three-byte sequence at the end survives.
        c.setValue("COEFFS", std::string("1\x01;\t2\x1F\n\x00 3", 10) + "\xFF\xC3(\xE2\x82\xAC");
        // A vertical tab alone also becomes a single replacement character in a vendor member.
        c.vzrTGIExtaddFile("CXF", "\x0B", "");
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    // Greeting, two calls and leave-taking.
    ASSERT_EQ(requests.size(), 4u);
    // The UTF-8 encoding of U+FFFD, the replacement character.
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_NE(requests[1].find("<value>1" + r + ";\t2" + r + "&#xA;" + r + " 3" + r + r + "(\xE2\x82\xAC</value>"),
              std::string::npos)
        << requests[1];
    EXPECT_NE(requests[2].find("<filePath>" + r + "</filePath>"), std::string::npos) << requests[2];
    // Said once, not once per character or call.
    EXPECT_NE(told.find("U+FFFD"), std::string::npos) << told;
    // find and rfind agree only when the text occurs exactly once; the check before it rules out
    // the case where it does not occur at all.
    EXPECT_EQ(told.find("U+FFFD"), told.rfind("U+FFFD")) << told;
}

// After a reply that declares other namespace URIs, the next request uses those URIs; once a later
// reply goes back to the standard URIs, requests follow it again.
TEST_F(SoapTgiWire, NamespacesAReplyDeclaresAreDeclaredInLaterRequests)
{
    std::string value;
    // The requests are, in order: init, getValue, getName, getDisplayName, end.
    const std::vector<std::string> requests = Exchange("other-uris", [&value](Tgiclient& c) {
        value = c.getValue("mp0");  // answered with SOAP 1.2 and the schema URIs of 1999
        c.getName("e1");             // answered with the standard URIs again
        c.getDisplayName("e1");
    });
    // The value is still read although the reply uses a SOAP 1.2 envelope and the older schema
    // URIs.
    EXPECT_EQ(value, "v");
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_NE(requests[1].find(kNamespaces), std::string::npos);
    // The request after the unusual reply declares the same seven prefixes with that reply's URIs,
    // and its Body carries the SOAP 1.2 encodingStyle.
    EXPECT_NE(requests[2].find("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
                               "xmlns:SOAP-ENC=\"http://www.w3.org/2003/05/soap-encoding\" "
                               "xmlns:xsi=\"http://www.w3.org/1999/XMLSchema-instance\" "
                               "xmlns:xsd=\"http://www.w3.org/1999/XMLSchema\" "
                               "xmlns:ns3=\"http://www.spiritconsortium.org/XMLSchema/SPIRIT/1.4\" "
                               "xmlns:ns2=\"urn:spirit:tgi\" xmlns:ns4=\"Vzrext\">"
                               "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://www.w3.org/2003/05/soap-encoding\">"),
              std::string::npos)
        << requests[2];
    // getName's reply used the standard URIs, so getDisplayName's request is back to the standard
    // declarations and encoding style.
    EXPECT_NE(requests[3].find(kNamespaces), std::string::npos) << requests[3];
    EXPECT_NE(requests[3].find(kEncodingStyle), std::string::npos);
}

// Results in one printable form, so that one table covers every kind.
std::string Show(const std::string& text) { return text; }
// An integer result is shown in decimal, so INT_MAX and INT_MIN can be compared as text.
std::string Show(int value) { return std::to_string(value); }
std::string Show(bool flag) { return flag ? "true" : "false"; }
// Every element after the first is preceded by '|'. Example: {"a", "", "b"} shows as "[a||b]", so
// an empty element in the middle stays visible.
std::string Show(const TgiIdList& list)
{
    std::string shown = "[";
    for (const std::string& id : list)
        shown += (shown.size() > 1 ? "|" : "") + id;
    return shown + "]";
}
// Shown as code, a colon, then the message; for example code 1 with an empty message shows as
// "1:".
std::string Show(const InvokeResult& result) { return std::to_string(result.code) + ":" + result.message; }

// Each case opens its own client against one reply case, makes one call and compares the shown
// result. Unreadable or failing replies give the defaults seen in the table: "" for text, INT_MAX
// for integers, "[]" for lists, false for flags, "1:" for the sub-generator, 2 for a data type and
// 0 for a registration.
TEST_F(SoapTgiWire, RepliesTurnIntoResults)
{
    using Call = std::function<std::string(Tgiclient&)>;
    // Each Call wraps one operation together with its Show overload, so cases of every result type
    // fit in a single table.
    const Call getValue = [](Tgiclient& c) { return Show(c.getValue("mp0")); };
    const Call endianness = [](Tgiclient& c) { return Show(c.getAddressBlockEndianness("ab")); };
    const Call width = [](Tgiclient& c) { return Show(c.getAddressSpaceWidth("as")); };
    const Call dataType = [](Tgiclient& c) { return Show(c.getModelParameterDataType("mp0")); };
    const Call ids = [](Tgiclient& c) { return Show(c.getComponentModelParameterIDs("comp", "")); };
    const Call setValue = [](Tgiclient& c) { return Show(c.setValue("mp0", "1")); };
    // An empty VLNV and an empty parameter map, because only the reply is of interest here.
    const Call invoke = [](Tgiclient& c) { return Show(c.vzrTGIExtinvokeGenerator(Vlnv(), {})); };
    const Call addFile = [](Tgiclient& c) { return Show(c.vzrTGIExtaddFile("CXF", "x.cxf", "")); };
    const Call rename = [](Tgiclient& c) { return Show(c.vzrTGIExtRenameTopLevelPort("p", "q")); };
    const Call remove = [](Tgiclient& c) { return Show(c.vzrTGIExtRemoveTopLevelPort("p")); };
    const Call control = [](Tgiclient& c) { return Show(c.vzrTGIExtGetInstanceControl("c", "lock")); };
    const Call reconcile = [](Tgiclient& c) { return Show(c.vzrTGIExtReconcileInstance("i")); };
    const Call subsystems = [](Tgiclient& c) { return Show(c.vzrTGIExtGetSubsystemInstanceIds("i")); };
    const Call connection = [](Tgiclient& c) { return Show(c.vzrTGIExtGetConnAdHocConnectionId("p")); };

    // The reply case names the peer's answer; what is only the label printed when a case fails.
    const struct {
        const char* replyCase;
        const char* what;
        Call call;
        std::string expected;
    } cases[] = {
        // A fault, an HTTP error, a dropped connection: the defaults of a request that went out.
        {"fault", "text", getValue, ""},
        {"fault", "endianness after sending", endianness, ""},
        {"fault", "integer", width, std::to_string(INT_MAX)},
        {"fault", "data type", dataType, "2"},
        {"fault", "list", ids, "[]"},
        {"fault", "flag", setValue, "false"},
        {"fault", "sub-generator", invoke, "1:"},
        {"fault", "registration", addFile, "0"},
        {"fault", "rename", rename, "false"},
        {"fault", "remove", remove, "false"},
        {"fault", "instance control", control, "false"},
        {"fault", "split list", subsystems, "[]"},
        {"notfound", "text", getValue, ""},
        {"notfound", "flag", setValue, "false"},
        {"close", "text", getValue, ""},
        {"close", "list", ids, "[]"},
        {"close", "rename", rename, "false"},
        // Broken replies: nothing before the break is lost, nothing after it is made up.
        {"truncated-before", "text", getValue, ""},
        {"truncated-after", "text", getValue, "kept"},
        {"malformed", "a part whose end tag is broken was never read", getValue, ""},
        // Parts that are there, empty, nil or missing.
        {"value-text", "text", getValue, "h\xC3\xA9llo & <tag> \xC3\xBCn\xC3\xAF \xE2\x82\xAC"},
        {"value-empty", "text", getValue, ""},
        {"soap12", "SOAP 1.2 envelope", getValue, "v12"},
        {"header", "header entries are skipped", getValue, "after header"},
        {"header-must", "a header entry that must be understood fails the call", getValue, ""},
        // The response element must be the operation's, in the operation's namespace.
        {"value-renamed", "text under another response name", getValue, ""},
        {"value-other-ns", "text under a response in another namespace", getValue, ""},
        {"value-nil", "text", getValue, ""},
        {"value-other-part", "a part of another name", getValue, ""},
        // The part goes by its local name; other children are skipped, unless
        // they belong to the envelope.
        {"parts-prefixed", "prefixed text", getValue, "q"},
        {"parts-prefixed", "prefixed list", ids, "[a]"},
        {"parts-prefixed", "prefixed flag", setValue, "true"},
        {"part-own-ns", "text in a namespace of its own", getValue, "q"},
        {"part-after-others", "text after other children", getValue, "q"},
        {"part-after-envelope-child", "an envelope child fails the call", getValue, ""},
        {"value-huge", "a reply beyond 16 MiB is refused",
         [](Tgiclient& c) { return std::to_string(c.getValue("mp0").size()); }, "0"},
        {"ok", "missing text", getValue, ""},
        {"ok", "missing endianness", endianness, ""},
        {"value-text", "data type", dataType, "2"},
        {"width-text", "integer", width, "-7"},
        // A declared type must be the part's own; texts may come as xsd:string.
        {"width-int", "integer declared xsd:int", width, std::to_string(INT_MAX)},
        {"typed-int", "text declared xsd:int", getValue, ""},
        {"range-string", "number declared xsd:string", [](Tgiclient& c) { return c.getAddressSpaceRange("as"); },
         "0x100"},
        {"width-big", "integer beyond 32 bits", width, std::to_string(INT_MAX)},
        {"width-negbig", "negative integer beyond 32 bits", width, std::to_string(INT_MIN)},
        {"ok", "missing integer", width, std::to_string(INT_MAX)},
        {"list", "list with a nil element", ids, "[p1||p&3]"},
        {"list-nil", "nil list", ids, "[]"},
        {"list-multiref", "list sent as a multi-reference value", ids, "[h1|h2]"},
        {"list-huge", "list claiming two billion elements is refused", ids, "[]"},
        {"ok", "missing list", ids, "[]"},
        {"status-true", "flag", setValue, "true"},
        {"status-one", "flag as 1", setValue, "true"},
        {"ok", "missing flag", setValue, "false"},
        // Vendor replies: the member by its local name, the first of two, nil as empty.
        {"pstatus-warning", "warning", invoke, "2:WARNING: low"},
        {"pstatus-prefixed", "prefixed member", invoke, "3:Errors: 2"},
        {"pstatus-own-ns", "member in a namespace of its own", invoke, "3:Errors: 2"},
        {"pstatus-two", "two members", invoke, "1:first"},
        {"pstatus-nil", "nil member", invoke, "1:"},
        {"pstatus-after-others", "other children, prefixed or not, are skipped", invoke, "2:warning z"},
        {"pstatus-after-envelope-child", "a child in the envelope namespace fails the call", invoke, "1:"},
        {"pstatus-after-envelope-child", "rename answered with an envelope child", rename, "false"},
        {"pstatus-default-ns", "response in the default namespace", invoke, "2:warning x"},
        // The member goes by its local name, but the response element must be the suite's.
        {"pstatus-other-ns", "response in another namespace", invoke, "1:"},
        {"pstatus-other-ns", "rename answered in another namespace", rename, "false"},
        {"pstatus-default-ns", "rename answered in the default namespace", rename, "true"},
        // A member typed other than xsd:string fails the call.
        {"typed-int", "member declared xsd:int", invoke, "1:"},
        {"typed-int", "rename with a member declared xsd:int", rename, "false"},
        {"typed-int", "remove with a member declared xsd:int", remove, "false"},
        {"typed-string", "member declared xsd:string", invoke, "2:warning 7"},
        {"typed-string", "rename with a member declared xsd:string", rename, "true"},
        {"ok", "missing member", invoke, "1:"},
        {"ok", "registration", addFile, "0"},
        {"ok", "rename", rename, "true"},
        {"ok", "remove", remove, "true"},
        {"ok", "missing member", connection, ""},
        {"flag-true", "instance control", control, "true"},
        {"flag-true", "reconcile", reconcile, "true"},
        {"flag-true", "registration ignores the reply", addFile, "0"},
        {"flag-capital", "instance control", control, "false"},
        {"flag-blank", "instance control", control, "false"},
        {"ok", "missing instance control", control, "false"},
        {"flag-true", "text member", connection, "true"},
        {"split", "split list", subsystems, "[a|b]"},
    };
    for (const auto& c : cases) {
        // The placeholder shows up in the failure message if the call was never made.
        std::string result = "(not called)";
        // The requests Exchange returns are ignored here; only the result of the call counts.
        Exchange(c.replyCase, [&](Tgiclient& client) { result = c.call(client); });
        EXPECT_EQ(result, c.expected) << c.replyCase << ": " << c.what;
    }
}

TEST_F(SoapTgiWire, ReplyTextsAreReadByTheXmlRulesInEveryKindOfPart)
{
    // A text longer than the parser reads at a time.
    std::string longText = "[";
    // 3000 repetitions of a four-byte piece give 12000 bytes, plus the two brackets.
    for (int i = 0; i < 3000; ++i)
        longText += "&\xC3\xBC";
    longText += "]";
    std::string longLines = "[";
    // 40 lines of 299 characters and a line feed give 12000 bytes, plus the two brackets.
    for (int i = 0; i < 40; ++i)
        longLines += std::string(299, 'x') + "\n";
    longLines += "]";
    // The text each case puts into the part; null where the reply cannot be
    // read, so that the call gives its default.
    const struct {
        const char* textCase;
        const char* text;
    } cases[] = {
        {"ref-long-decimal", "[\xF0\x9F\x98\x80]"},
        {"ref-leading-zeros", "[AB]"},
        {"ref-hex-max", "[\xF4\x8F\xBF\xBF]"},
        {"line-ends", "a\r\nb\nc\nd"},
        {"cdata", "[<x>&amp;]"},
        {"long", longText.c_str()},
        // XML reads CR LF and CR alone as LF, in CDATA sections too.
        {"cdata-line-ends", "[a\nb\nc]"},
        {"cdata-sections-line-ends", "[a\n\nb]"},
        {"cdata-long-line-ends", longLines.c_str()},
        {"ref-zero", nullptr},
        {"ref-undefined", nullptr},
        {"ref-surrogate", nullptr},
        {"ref-beyond", nullptr},
        {"ref-control", nullptr},
        {"ref-capital-x", nullptr},
        {"ref-no-digits", nullptr},
        {"ref-unended", nullptr},
        {"raw-control", nullptr},
        {"ref-nonchar-fffe", nullptr},
        {"ref-nonchar-ffff", nullptr},
        {"raw-nonchar", nullptr},
        {"element", nullptr},
        // Overlong UTF-8 is no character, in a CDATA section as anywhere.
        {"cdata-overlong-2", nullptr},
        {"cdata-overlong-3", nullptr},
    };
    for (const auto& c : cases) {
        // A null text maps to "", which is also the default that getValue gives, so one comparison
        // covers both readable and unreadable replies.
        const std::string text = c.text ? c.text : "";
        std::string got, integer, list, invoke;
        // The four calls read the same text through a text part, an integer part, a list part and
        // a vendor member.
        Exchange("text/" + std::string(c.textCase), [&](Tgiclient& client) {
            got = client.getValue("mp0");
            integer = Show(client.getAddressSpaceWidth("as"));
            list = Show(client.getComponentModelParameterIDs("comp", ""));
            invoke = Show(client.vzrTGIExtinvokeGenerator(Vlnv(), {}));
        });
        EXPECT_EQ(got, text) << c.textCase;
        // The expected integer comes from TgiIntFromText applied to the same text, so this line
        // checks that the integer part is read by the same XML rules as text; the integer
        // conversion itself is tested elsewhere.
        EXPECT_EQ(integer, std::to_string(c.text ? TgiIntFromText(text) : INT_MAX)) << c.textCase;
        // A readable text is expected as a one-element list holding the whole text.
        EXPECT_EQ(list, c.text ? "[" + text + "]" : "[]") << c.textCase;
        // The sub-generator gives code 1 in both cases; only the message carries the text, which
        // is empty when the reply cannot be read.
        EXPECT_EQ(invoke, "1:" + text) << c.textCase;
    }
}

TEST_F(SoapTgiWire, RepliesThatAreNotWellFormedGiveTheCallsDefault)
{
    // Each piece stands before the envelope or before the part, which holds
    // 7: an ill-formed one costs the part, its well-formed twin does not.
    // One after the envelope comes when the part is read: it costs the
    // call's success (what the rename call gives) but not the part.
    enum Where { Before, AfterRoot };
    const struct {
        const char* pieceCase;
        bool wellFormed;
        // A default member initialiser in an aggregate, so the two-value cases take Before.
        Where where = Before;
    } cases[] = {
        {"comment-unended", false},
        {"comment-holding-gt", true},
        {"comment-dashes", false},
        {"comment-single-dashes", true},
        {"comment-control", false},
        {"pi-control", false},
        {"pi-dashes", true},
        {"declaration-inside", false},
        {"namespace-twice", false},
        {"default-namespace-twice", false},
        {"namespace-redeclared-inside", true},
        // A namespace name is compared as it stands, URI or not.
        {"namespace-name-no-uri", true},
        {"attribute-twice-expanded", false},
        {"attribute-same-local", true},
        {"xml-prefix-bound", false},
        {"xml-prefix-own-uri", true},
        {"xml-uri-bound", false},
        {"xmlns-prefix-bound", false},
        {"name-bang", false},
        {"name-times", false},
        {"name-characters", true},
        {"cdata-end-in-text", false},
        {"brackets-in-text", true},
        // A document type is never read: its entities are neither expanded nor fetched.
        {"doctype", false},
        {"doctype-external", false},
        {"encoding-unconvertible", false},
        // Bytes the declared encoding cannot convert, or a UTF-16 reply that
        // breaks off inside a character, after the root.
        {"after-root-comment", true, AfterRoot},
        {"after-root-unconvertible-arabic", false, AfterRoot},
        {"after-root-arabic", true, AfterRoot},
        {"after-root-unconvertible-ascii", false, AfterRoot},
        {"after-root-unconvertible-sjis", false, AfterRoot},
        {"after-root-sjis", true, AfterRoot},
        {"after-root-utf16-space", true, AfterRoot},
        {"after-root-utf16-partial-unit", false, AfterRoot},
        {"after-root-utf16-lone-surrogate", false, AfterRoot},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        std::string got, integer, list, invoke, rename;
        Exchange("piece/" + std::string(c.pieceCase), [&](Tgiclient& client) {
            got = client.getValue("mp0");
            integer = Show(client.getAddressSpaceWidth("as"));
            list = Show(client.getComponentModelParameterIDs("comp", ""));
            invoke = Show(client.vzrTGIExtinvokeGenerator(Vlnv(), {}));
            rename = Show(client.vzrTGIExtRenameTopLevelPort("p", "q"));
        });
        // Example: "after-root-unconvertible-arabic" is ill-formed but comes after the root, so
        // every part still reads 7 while rename gives false.
        const bool partRead = c.wellFormed || c.where == AfterRoot;
        EXPECT_EQ(got, partRead ? "7" : "") << c.pieceCase;
        EXPECT_EQ(integer, partRead ? "7" : std::to_string(INT_MAX)) << c.pieceCase;
        EXPECT_EQ(list, partRead ? "[7]" : "[]") << c.pieceCase;
        EXPECT_EQ(invoke, partRead ? "1:7" : "1:") << c.pieceCase;
        // Rename follows wellFormed in every case: a piece after the root costs the call its
        // success but not the part.
        EXPECT_EQ(rename, Show(c.wellFormed)) << c.pieceCase;
    }
    // What the parser finds wrong is nobody's business on the terminal.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SoapTgiWire, AReplyTooCrowdedToReadInLinearTimeGivesTheDefault)
{
    // 400,000 attributes on the value element: libxml2 would compare each
    // with every other one (a minute); the reader does not read such a reply,
    // whatever its first bytes and its declaration say.
    for (const char* replyCase : {"crowded", "crowded-utf16-latin1", "crowded-utf16-utf7"}) {
        std::string value = "(not called)";
        std::string next = "(not called)";
        // Holds the duration of getValue only; it is printed, not asserted.
        std::chrono::steady_clock::duration took{};
        const std::vector<std::string> requests = Exchange(replyCase, [&](Tgiclient& c) {
            const auto start = std::chrono::steady_clock::now();
            value = c.getValue("mp0");
            took = std::chrono::steady_clock::now() - start;
            // The reply to this second call shows that the client still works after refusing the
            // crowded reply.
            next = c.getValueAttribute("mp0", "spirit:name");
        });
        EXPECT_EQ(value, "") << replyCase;
        EXPECT_EQ(next, "after") << replyCase;
        // Greeting, two calls and leave-taking: the refused reply does not stop later requests.
        EXPECT_EQ(requests.size(), 4u) << replyCase;
        // The printed time is for information only; no bound is asserted on it.
        std::printf("[ figures  ] %s reply given its default in %lld ms\n", replyCase,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
}

TEST_F(SoapTgiWire, AReplyWhoseTextInUtf8PassesTheCapGivesTheDefault)
{
    // One byte of KOI8-R is U+2500, 3 bytes of UTF-8: a reply of 6 MiB would
    // be 18 MiB of text, one of 4 MiB is 12 MiB and is read.
    const struct {
        const char* replyCase;
        std::size_t valueBytes;
    } cases[] = {{"koi8-6mib", 0}, {"koi8-4mib", 12u << 20}};
    for (const auto& c : cases) {
        // Starting at 1 keeps a lambda that never runs from passing the case that expects 0.
        std::size_t valueBytes = 1;
        std::string next = "(not called)";
        std::chrono::steady_clock::duration took{};
        const std::vector<std::string> requests = Exchange(c.replyCase, [&](Tgiclient& client) {
            const auto start = std::chrono::steady_clock::now();
            valueBytes = client.getValue("mp0").size();
            took = std::chrono::steady_clock::now() - start;
            next = client.getValueAttribute("mp0", "spirit:name");
        });
        EXPECT_EQ(valueBytes, c.valueBytes) << c.replyCase;
        EXPECT_EQ(next, "after") << c.replyCase;
        EXPECT_EQ(requests.size(), 4u) << c.replyCase;
        std::printf("[ figures  ] %s reply read to a value of %zu bytes in %lld ms\n", c.replyCase, valueBytes,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
}

TEST_F(SoapTgiWire, AReplyInAnEncodingWhoseConverterChangesItsTextGivesTheDefault)
{
    // glibc's TSCII converter writes wrong characters in Tamil text, its JIS X
    // 0213 ones repeat the second character of a combining pair for ever:
    // such replies are refused as an unknown encoding is, the same Tamil in
    // UTF-8 reads exactly.
    std::string tamil;
    // The text is repeated 150 times so the reply holds enough of it to show a converter's faults;
    // the UTF-8 case has to come back equal byte for byte.
    for (int i = 0; i < 150; ++i)
        tamil += "\xE0\xAE\xA4\xE0\xAE\xAE\xE0\xAE\xBF\xE0\xAE\xB4\xE0\xAF\x8D "
                 "\xE0\xAE\x95\xE0\xAF\x8D\xE0\xAE\xB7\xE0\xAF\x87\xE0\xAE\xA4\xE0\xAF\x8D"
                 "\xE0\xAE\xA4\xE0\xAE\xBF\xE0\xAE\xB0\xE0\xAE\xAE\xE0\xAF\x8D ";
    const struct {
        const char* replyCase;
        std::string value;
    } cases[] = {
        {"tamil-tscii", ""},
        {"kapa-euc-jisx0213", ""},
        {"kapa-shift-jisx0213", ""},
        {"tamil-utf8", tamil},
    };
    for (const auto& c : cases) {
        std::string value = "(not called)";
        std::string next = "(not called)";
        const std::vector<std::string> requests = Exchange(c.replyCase, [&](Tgiclient& client) {
            value = client.getValue("mp0");
            // A second call after each case checks that the client goes on working after a refused
            // reply.
            next = client.getValueAttribute("mp0", "spirit:name");
        });
        EXPECT_EQ(value, c.value) << c.replyCase;
        EXPECT_EQ(next, "after") << c.replyCase;
        EXPECT_EQ(requests.size(), 4u) << c.replyCase;
    }
}

TEST_F(SoapTgiWire, AnAmpersandInANamespaceNameOfAReplyIsOneCharacter)
{
    // The reply declares the envelope namespace as ".../2003/05&amp;x/...":
    // later requests declare it with the same name, escaped once.
    const std::vector<std::string> requests = Exchange("uri-ampersand", [](Tgiclient& c) {
        c.getValue("mp0");
        c.getName("e1");
    });
    // Greeting, getValue, getName and leave-taking.
    ASSERT_EQ(requests.size(), 4u);
    // requests[2] is getName, the first request after the reply. In the attribute, "&amp;" stands
    // for the single '&' of the name, not an escaped form escaped again.
    EXPECT_NE(requests[2].find("xmlns:SOAP-ENV=\"http://www.w3.org/2003/05&amp;x/soap-envelope\""), std::string::npos)
        << requests[2];
}

// All checks run inside the lambda while the client is still alive, after further calls have
// brought in new replies.
TEST_F(SoapTgiWire, AnswersStayReadableUntilTheClientEnds)
{
    Exchange("list", [](Tgiclient& client) {
        // The "list" reply has a list but no text part, which is why getValue gives "" below.
        const TgiIdList first = client.getComponentModelParameterIDs("comp", "");
        const std::string text = client.getValue("mp0");
        for (int i = 0; i < 4; ++i)
            client.getComponentModelParameterIDs("comp", "");
        // The first list is checked only after four more list calls, and must still show its three
        // elements, including the empty one.
        EXPECT_EQ(Show(first), "[p1||p&3]");
        EXPECT_EQ(text, "");
    });
}

TEST_F(SoapTgiWire, AReplyEndsAtItsAnnouncedLength)
{
    // The server keeps the connection open after its reply: the client
    // neither waits for the connection to end nor takes the wait for silence.
    std::string value;
    std::chrono::steady_clock::duration took{};
    // The requests are, in order: init, getValue, getName, end.
    const std::vector<std::string> requests = Exchange("linger", [&](Tgiclient& c) {
        const auto start = std::chrono::steady_clock::now();
        value = c.getValue("mp0");
        took = std::chrono::steady_clock::now() - start;
        c.getName("e1");
    });
    // The full value shows that the reply was read to its announced length even though the
    // connection stayed open.
    EXPECT_EQ(value, "h\xC3\xA9llo & <tag> \xC3\xBCn\xC3\xAF \xE2\x82\xAC");
    // Under one second: the client did not wait for the connection to close before returning.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1000);
    EXPECT_EQ(requests.size(), 4u);
}

TEST_F(SoapTgiWire, AfterATimeOutTheClientSendsNothingMore)
{
    // Each reply case is checked against a new client that is created and destroyed inside the
    // loop.
    for (const char* replyCase : {"silent", "trickle"}) {
        // Counted for each case, because the peer's request list is shared and keeps growing.
        const std::size_t before = peer_->Requests().size();
        std::chrono::steady_clock::duration waited{}, rest{};
        std::string endianness;
        {
            // The test expects the first call to wait between 0.9 and 2.5 seconds when this second
            // argument is 1.
            TgiclientGsoapImpl client(peer_->Endpoint(replyCase), 1);
            auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(client.getValue("mp0"), "") << replyCase;
            waited = std::chrono::steady_clock::now() - start;
            start = std::chrono::steady_clock::now();
            // Forty more calls plus the endianness call must finish in under 100 ms together, so
            // none of them may send a request or wait on the peer.
            for (int i = 0; i < 20; ++i) {
                EXPECT_EQ(client.getValue("mp0"), "") << replyCase;
                EXPECT_FALSE(client.setValue("mp0", "1")) << replyCase;
            }
            // Here endianness gives "little", unlike the empty result after a fault, because this
            // request is never sent.
            endianness = client.getAddressBlockEndianness("ab");
            rest = std::chrono::steady_clock::now() - start;
        }
        EXPECT_GE(waited, std::chrono::milliseconds(900)) << replyCase;
        EXPECT_LT(waited, std::chrono::milliseconds(2500)) << replyCase;
        EXPECT_LT(rest, std::chrono::milliseconds(100)) << replyCase;
        EXPECT_EQ(endianness, "little") << replyCase << ": its request never went out";
        // The greeting and the call that timed out; no later call, no leave-taking.
        EXPECT_EQ(peer_->Requests().size() - before, 2u) << replyCase;
    }
}

}  // namespace
