// The TGI link: the parameter mapping of ShuttleTgi against a recording
// suite, the client's lifetime, and the VLNV fetch of the option store.
#include "support/TgiLinkFixture.h"

#include "config/link/ShuttleTgi.h"
#include "support/PythonPeer.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Converts to UTF-8 std::strings so gmock matchers compare plain text.
std::vector<std::string> Texts(const wxArrayString& texts)
{
    std::vector<std::string> out;
    for (const wxString& t : texts)
        out.push_back(t.utf8_string());
    return out;
}

// A saving shuttle holding these (name, value) entries, in order.
void Fill(ShuttleTgi& shuttle, const std::vector<std::pair<std::string, std::string>>& entries)
{
    // With Loading false, each Exchange stores the current Value under the given name, so the
    // entries keep the order of the vector.
    shuttle.Loading = false;
    for (const auto& e : entries) {
        shuttle.Value = wxString::FromUTF8(e.second);
        shuttle.Exchange(wxString::FromUTF8(e.first));
    }
}

// server is what the fake suite lists as (id, name, value), store is what is sent, failing makes
// every suite call fail, and sets is the expected setValue calls as "setValue(id,value)".
struct MappingCase {
    const char* what;
    std::vector<FakeSuite::Parameter> server;
    std::vector<std::pair<std::string, std::string>> store;
    bool failing;
    std::vector<std::string> sets;
};

// Worked cases: with p1 TAPS and p2 taps, TAPS = 32 sets only p1; with two TAPS parameters, both
// get the first store value 32 and 40 is never sent.
const MappingCase kMappingCases[] = {
    {"another letter case is another name",
     {{"p1", "TAPS", "1"}, {"p2", "taps", "2"}}, {{"TAPS", "32"}}, false, {"setValue(p1,32)"}},
    {"a name listed twice is set twice with the first store entry",
     {{"p1", "TAPS", "1"}, {"p2", "TAPS", "2"}}, {{"TAPS", "32"}, {"TAPS", "40"}}, false,
     {"setValue(p1,32)", "setValue(p2,32)"}},
    {"a store name the server does not list is never sent",
     {{"p1", "X", "1"}}, {{"TAPS", "32"}}, false, {}},
    {"an empty list", {}, {{"TAPS", "32"}}, false, {}},
    {"every call failing", {{"p1", "TAPS", "1"}}, {{"TAPS", "32"}}, true, {}},
};

TEST_F(TgiLinkTest, SendingSetsListedNamesOnlyAndReadingBackFollowsTheServer)
{
    for (const MappingCase& c : kMappingCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh link, so the client and the calls recorded by one case do
        // not reach the next.
        ResetTgiLink();
        FakeSuite& suite = ConnectFake();
        suite.parameters = c.server;
        suite.failing = c.failing;

        ShuttleTgi sent;
        Fill(sent, c.store);
        sent.SendToTgi();
        EXPECT_THAT(suite.CallsOf("setValue"), ElementsAreArray(c.sets));
        // After sending, the shuttle is left in loading mode.
        EXPECT_TRUE(sent.Loading);

        // Reading appends every listed parameter in the server's order.
        ShuttleTgi read;
        read.FetchFromTgi();
        std::vector<std::string> names, ids, values;
        // A failing suite gives an empty read, so the expectations stay empty.
        if (!c.failing) {
            for (const auto& p : suite.parameters) {
                names.push_back(p.name);
                ids.push_back(p.id);
                values.push_back(p.value);
            }
        }
        EXPECT_EQ(Texts(read.Names()), names);
        EXPECT_EQ(Texts(read.Types()), ids);
        EXPECT_EQ(Texts(read.Values()), values);
        EXPECT_FALSE(read.Loading);
    }
}

TEST_F(TgiLinkTest, ReadingKeepsDuplicatesAndAPageTakesTheFirst)
{
    FakeSuite& suite = ConnectFake();
    // Two listed parameters share the name TAPS, with values 7 and 9.
    suite.parameters = {{"p1", "TAPS", "7"}, {"p2", "TAPS", "9"}};

    ShuttleTgi read;
    read.FetchFromTgi();
    EXPECT_THAT(Texts(read.Names()), ElementsAre("TAPS", "TAPS"));
    // In loading mode, TransferInt takes the first TAPS entry: taps becomes 7 (not 9, nor the
    // default 3), and CurrentType holds that entry's id p1.
    read.Loading = true;
    int32_t taps = 0;
    read.TransferInt("TAPS", taps, 3);
    EXPECT_EQ(taps, 7);
    EXPECT_EQ(read.CurrentType, "p1");
}

TEST_F(TgiLinkTest, IdsOfAnyTextArePassedBackUnchanged)
{
    // Three ids: an empty text, a multibyte UTF-8 text, and a 10000-character text ending with XML
    // special characters.
    const std::string ids[] = {"", "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93", std::string(10000, 'x') + "<&>"};
    FakeSuite& suite = ConnectFake();
    for (int i = 0; i < 3; ++i)
        suite.parameters.push_back({ids[i], "P" + std::to_string(i), std::to_string(i)});

    ShuttleTgi read;
    read.FetchFromTgi();
    EXPECT_THAT(Texts(read.Types()), ElementsAreArray(ids));

    ShuttleTgi sent;
    Fill(sent, {{"P2", "b"}, {"P0", "a"}});
    sent.SendToTgi();
    // The store holds P2 first, yet the calls follow the server's list: P0 (the empty id) is set
    // first, then P2 with the long id unchanged.
    EXPECT_THAT(suite.CallsOf("setValue"), ElementsAre("setValue(,a)", "setValue(" + ids[2] + ",b)"));
}

TEST_F(TgiLinkTest, AFailedInstanceLookupPassesTheEmptyIdOn)
{
    FakeSuite& suite = ConnectFake();
    // The instance lookup then gives an empty id, and the component-id and parameter-id requests
    // are still made with empty texts.
    suite.unknownInstance = true;
    ShuttleTgi read;
    read.FetchFromTgi();
    EXPECT_THAT(suite.calls, ElementsAre("getComponentInstanceID(,)", "getComponentInstanceComponentID()",
                                         "getComponentModelParameterIDs(,)"));
    EXPECT_TRUE(read.Names().empty());
}

TEST_F(TgiLinkTest, ComponentVlnvPathEndsEachPartWithABackslash)
{
    ConnectFake().componentVlnv = {"a", "b", "c", "d"};
    // Each of the four parts is followed by a backslash, including the last: a\b\c\d\.
    EXPECT_EQ(ShuttleTgi().GetComponentVlnvPath(), "a\\b\\c\\d\\");

    // The test client lists no VLNV.
    ResetTgiLink();
    // After the reset, the link holds the test client, whose VLNV is empty, so the path is empty.
    EXPECT_EQ(ShuttleTgi().GetComponentVlnvPath(), "");
    EXPECT_NE(dynamic_cast<TgiClientTestImpl*>(TheTgiClient), nullptr);
}

TEST_F(TgiLinkTest, StandAloneConnectionMakesTheTestClientWithFixedSettings)
{
    // With no arguments in use, connecting makes the test client with design MyDesign, instance
    // MyInstance and an endpoint on port 8080.
    ConnectTgiClient();
    Tgiclient* first = TheTgiClient;
    EXPECT_NE(dynamic_cast<TgiClientTestImpl*>(first), nullptr);
    EXPECT_EQ(TgiDesignName, "MyDesign");
    EXPECT_EQ(TgiInstanceName, "MyInstance");
    EXPECT_NE(TgiEndpoint.find(":8080"), std::string::npos);

    // The options count at the first connection only.
    UseArguments({"/opt/tapvane/Tapvane", "-url", "http://127.0.0.1:1/", "-DesignName", "D"});
    ConnectTgiClient();
    EXPECT_EQ(TheTgiClient, first);
    EXPECT_EQ(TgiDesignName, "MyDesign");
}

TEST_F(TgiLinkTest, ReleaseDeletesOnceAndNothingConnectsAfterIt)
{
    ConnectFake();
    const int before = FakeSuite::deletions;
    // Releasing twice deletes the client only once, as the deletion counter shows.
    ReleaseTgiClient();
    ReleaseTgiClient();
    EXPECT_EQ(FakeSuite::deletions, before + 1);
    EXPECT_EQ(TheTgiClient, nullptr);

    // Once released, connecting makes no new client.
    ConnectTgiClient();
    EXPECT_EQ(TheTgiClient, nullptr);
    // Without a client every exchange does nothing.
    ShuttleTgi shuttle;
    Fill(shuttle, {{"TAPS", "32"}});
    shuttle.SendToTgi();
    shuttle.FetchFromTgi();
    shuttle.ReadModelParameters("comp");
    EXPECT_EQ(shuttle.GetComponentVlnvPath(), "");
    // Only the entry from Fill remains; the fetch added nothing.
    EXPECT_THAT(Texts(shuttle.Names()), ElementsAre("TAPS"));
    EXPECT_EQ(TheTgiClient, nullptr);
}

TEST_F(TgiLinkTest, ModuleHookReleasesInPhaseFiveOnly)
{
    ConnectFake();
    // Every phase except 5 leaves the client in place.
    for (int phase : {0, 1, 2, 3, 4, 6, 7})
        TgiLinkModuleHook(nullptr, phase);
    EXPECT_NE(TheTgiClient, nullptr);
    TgiLinkModuleHook(nullptr, 5);
    EXPECT_EQ(TheTgiClient, nullptr);
}

TEST_F(TgiLinkTest, InstanceVlnvOfFourTextsOrMoreFillsTheVlnvOptions)
{
    // Four or more texts fill V, L, N and Ver from the first four, and any extra is ignored; fewer
    // than four leave V, L and Ver empty and set N to Tapvane.
    const struct {
        std::vector<std::string> vlnv;
        std::vector<std::string> expected;  // VLNV_V, VLNV_L, VLNV_N, VLNV_Ver
    } cases[] = {
        {{"v", "l", "n", "1.0"}, {"v", "l", "n", "1.0"}},
        {{"v", "l", "n", "1.0", "extra"}, {"v", "l", "n", "1.0"}},
        {{"v", "l", "n"}, {"", "", "Tapvane", ""}},
        {{}, {"", "", "Tapvane", ""}},
    };
    SetOptionStoreCreatedHook(FetchTgiVlnv);
    for (const auto& c : cases) {
        ResetTgiLink();
        FakeSuite& suite = ConnectFake();
        suite.instanceVlnv = c.vlnv;
        OptionStore store;
        store.ParseArguments({"/opt/tapvane/Tapvane", "-url", "http://127.0.0.1:1/"});
        FetchVlnv(store);
        // Each store's fetch makes one lookup with empty design and instance names, then asks for
        // the VLNV of the id "inst" that the fake returned.
        EXPECT_THAT(suite.calls, ElementsAre("getComponentInstanceID(,)", "getComponentInstanceVLNV(inst)"));
        EXPECT_EQ((std::vector<std::string>{store.GetValue("VLNV_V"), store.GetValue("VLNV_L"),
                                            store.GetValue("VLNV_N"), store.GetValue("VLNV_Ver")}),
                  c.expected);
    }
}

// The link over SOAP against the Python peer playing the suite.
const char kSuite[] = R"({"designID": "D", "instanceName": "I", "instanceID": "ci-7",
  "componentID": "co-7", "instanceVLNV": ["Varrow", "lib", "Fir", "3.1"],
  "componentVLNV": ["Varrow", "lib", "FirComponent", "3.1"],
  "parameters": [["m0", "TAPS", "8"], ["m1", "COEF_WIDTH", "12"], ["m2", "taps", "5"]]})";

TEST_F(TgiLinkTest, OverSoapTheNamesComeFromTheOptionsOfTheFirstConnection)
{
    PythonPeer peer(kSuite);
    ASSERT_TRUE(peer.Running());
    SetOptionStoreCreatedHook(FetchTgiVlnv);
    UseArguments({"/opt/tapvane/Tapvane", "-url", peer.Endpoint("suite"), "-DesignName", "D",
                  "-InstanceName", "I"});
    // The VLNV options come from the suite's instance VLNV: N becomes Fir and Ver 3.1.
    FetchVlnv(Options());
    EXPECT_EQ(Options().GetValue("VLNV_N"), "Fir");
    EXPECT_EQ(Options().GetValue("VLNV_Ver"), "3.1");

    // Later option changes do not reach the link.
    Options().SetValue("DesignName", "other");
    ShuttleTgi sent;
    Fill(sent, {{"TAPS", "32"}});
    sent.SendToTgi();
    ShuttleTgi read;
    read.FetchFromTgi();
    // Only m0 was set to 32; m2, named in lowercase, keeps 5.
    EXPECT_THAT(Texts(read.Values()), ElementsAre("32", "12", "5"));
    EXPECT_EQ(ShuttleTgi().GetComponentVlnvPath(), "Varrow\\lib\\FirComponent\\3.1\\");
    ReleaseTgiClient();

    const std::vector<std::string> calls = peer.Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "init\t1.4\tfail\t");
    EXPECT_EQ(calls[1], "getComponentInstanceID\tD\tI");
    EXPECT_EQ(calls[2], "getComponentInstanceVLNV\tci-7");
    // The VLNV fetch, the send, the read and the component path make four lookups in all, each
    // with D and I.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getComponentInstanceID\tD\tI"), 4);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setValue\tm0\t32"), 1);
    EXPECT_EQ(calls.back(), "end\t\t");
}

TEST_F(TgiLinkTest, OverSoapWithoutDesignAndInstanceTheLookupSendsEmptyTexts)
{
    PythonPeer peer(kSuite);
    ASSERT_TRUE(peer.Running());
    SetOptionStoreCreatedHook(FetchTgiVlnv);
    // Without -DesignName and -InstanceName the lookup sends two empty texts, and the options get
    // N = Tapvane and an empty V.
    UseArguments({"/opt/tapvane/Tapvane", "-url", peer.Endpoint("suite")});
    FetchVlnv(Options());
    EXPECT_EQ(Options().GetValue("VLNV_N"), "Tapvane");
    EXPECT_EQ(Options().GetValue("VLNV_V"), "");
    ReleaseTgiClient();
    // The exact sequence: one lookup, one VLNV request, then end from the release.
    EXPECT_THAT(peer.Calls(), ElementsAre("init\t1.4\tfail\t", "getComponentInstanceID\t\t",
                                          "getComponentInstanceVLNV\t", "end\t\t"));
}

}  // namespace
