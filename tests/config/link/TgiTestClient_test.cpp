// The test client of stand-alone runs: the snapshot of the pages' parameters,
// the answers from it and the fixed answers of every other operation.
#include "support/TgiLinkFixture.h"

#include "config/link/ShuttleTgi.h"
#include "framework/BasePage.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

namespace {

// Stand-in for a page: saves and loads its named values in order.
class StandInPage : public BasePage {
public:
    // Registers itself on construction, so the order in which pages are created is their order in
    // the registry.
    explicit StandInPage(std::vector<std::pair<wxString, wxString>> params) : params(std::move(params))
    {
        RegisterPage(this);
    }
    // Every value is passed by reference, so a saving shuttle reads it and a loading shuttle can
    // replace it, with "default" as the fallback.
    void TransferParams(Shuttle& shuttle) override
    {
        for (auto& p : params)
            shuttle.TransferString(p.first, p.second, "default");
    }
    std::vector<std::pair<wxString, wxString>> params;
};

// The registry as a run has it: filter page, option store (no parameters),
// coefficient page.
class TgiTestClientTest : public TgiLinkTest {
protected:
    // Empties the registry, then registers the filter page, an options page with no parameters and
    // the coefficient page, in that order; that order fixes the ids Id0 to Id4.
    void SetUp() override
    {
        TgiLinkTest::SetUp();
        while (PageCount() > 0)
            UnregisterPage(PageAt(0));
        filter = std::make_unique<StandInPage>(std::vector<std::pair<wxString, wxString>>{
            {"TAPS", "32"}, {"COEF_WIDTH", "16"}, {"CFG_ARCH", "Systolic"}});
        options = std::make_unique<StandInPage>(std::vector<std::pair<wxString, wxString>>{});
        coefficients = std::make_unique<StandInPage>(std::vector<std::pair<wxString, wxString>>{
            {"RADIX", "10"}, {"COEFFS", "1,-2,3"}});
        // The client takes its snapshot only at the first list request, not here.
        client = std::make_unique<TgiClientTestImpl>();
    }
    void TearDown() override
    {
        // Objects are destroyed in the reverse order of their creation.
        client.reset();
        coefficients.reset();
        options.reset();
        filter.reset();
        TgiLinkTest::TearDown();
    }

    std::vector<std::string> Ids()
    {
        // The first call fills the shared TgiTestTable from the registered pages; the arguments do
        // not change the answer.
        const TgiIdList ids = client->getComponentModelParameterIDs("comp", "");
        return std::vector<std::string>(ids.begin(), ids.end());
    }

    std::unique_ptr<StandInPage> filter, options, coefficients;
    std::unique_ptr<TgiClientTestImpl> client;
};

TEST_F(TgiTestClientTest, BeforeAnyListRequestTheTableIsEmpty)
{
    // Before any list request, gets give empty text, setValue fails and the shared table stays
    // empty.
    EXPECT_EQ(client->getValue("Id0"), "");
    EXPECT_EQ(client->getValueAttribute("Id0", "spirit:name"), "");
    EXPECT_FALSE(client->setValue("Id0", "5"));
    EXPECT_TRUE(TgiTestTable.Names().empty());
}

TEST_F(TgiTestClientTest, SnapshotNumbersThePagesParametersInRegistryOrder)
{
    // Three filter values and two coefficient values become Id0 to Id4; the options page adds
    // none.
    EXPECT_THAT(Ids(), ElementsAre("Id0", "Id1", "Id2", "Id3", "Id4"));
    const std::pair<std::string, std::string> expected[] = {
        {"TAPS", "32"}, {"COEF_WIDTH", "16"}, {"CFG_ARCH", "Systolic"}, {"RADIX", "10"}, {"COEFFS", "1,-2,3"}};
    for (int i = 0; i < 5; ++i) {
        const std::string id = "Id" + std::to_string(i);
        // The attribute name is not checked: every attribute request returns the parameter's name.
        EXPECT_EQ(client->getValueAttribute(id, "ignored"), expected[i].first) << id;
        EXPECT_EQ(client->getValue(id), expected[i].second) << id;
    }
}

TEST_F(TgiTestClientTest, IdsAreComparedExactlyAndUnknownOnesChangeNothing)
{
    Ids();
    const std::vector<std::string> values = {"32", "16", "Systolic", "10", "1,-2,3"};
    // Lowercase, out of range, a leading zero, a leading space and the empty text all fail,
    // because ids must match exactly.
    for (const char* unknown : {"id0", "Id5", "Id00", " Id0", ""}) {
        EXPECT_EQ(client->getValue(unknown), "") << unknown;
        EXPECT_EQ(client->getValueAttribute(unknown, "spirit:name"), "") << unknown;
        EXPECT_FALSE(client->setValue(unknown, "99")) << unknown;
    }
    std::vector<std::string> now;
    for (const wxString& v : TgiTestTable.Values())
        now.push_back(v.utf8_string());
    // The failed sets left every value in the table as it was.
    EXPECT_EQ(now, values);

    // A set on a known id succeeds and can be read back.
    EXPECT_TRUE(client->setValue("Id3", "16"));
    EXPECT_EQ(client->getValue("Id3"), "16");
}

TEST_F(TgiTestClientTest, ASecondListRequestTakesNoNewSnapshot)
{
    const TgiIdList first = client->getComponentModelParameterIDs("", "");
    filter->params[0].second = "64";
    filter->params.push_back({"NEW", "1"});
    // Other arguments and changed pages still give the first list: five ids, with Id0 still 32 and
    // not 64, and NEW not added.
    const TgiIdList second = client->getComponentModelParameterIDs("other", "x");
    EXPECT_EQ(second.Array(), first.Array());
    EXPECT_EQ(second.size(), 5u);
    EXPECT_EQ(client->getValue("Id0"), "32");
}

TEST_F(TgiTestClientTest, AStandAloneRoadReadsBackWhatThePagesSentButNoFamily)
{
    // Through the link, as a generation does it: send the pages' values with
    // the family added, then read every parameter back.
    ConnectTgiClient();
    ASSERT_NE(dynamic_cast<TgiClientTestImpl*>(TheTgiClient), nullptr);
    filter->params[0].second = "48";
    ShuttleTgi sent;
    sent.Loading = false;
    for (int i = 0; i < PageCount(); ++i)
        PageAt(i)->TransferParams(sent);
    // FPGA_FAMILY is sent but is not among the snapshot's names, so it is never set and never read
    // back.
    sent.SetValue("FPGA_FAMILY", "19");
    sent.Loading = true;
    sent.SendToTgi();

    filter->params[0].second = "7";
    sent.Loading = false;
    // Clear empties the shuttle, so the second send carries only the pages' current values, with
    // TAPS now 7.
    sent.Clear();
    for (int i = 0; i < PageCount(); ++i)
        PageAt(i)->TransferParams(sent);
    sent.Loading = true;
    sent.SendToTgi();

    ShuttleTgi read;
    read.FetchFromTgi();
    std::vector<std::string> names, values;
    for (size_t i = 0; i < read.Names().size(); ++i) {
        names.push_back(read.Names()[i].utf8_string());
        values.push_back(read.Values()[i].utf8_string());
    }
    EXPECT_THAT(names, ElementsAre("TAPS", "COEF_WIDTH", "CFG_ARCH", "RADIX", "COEFFS"));
    // The later send wins, so TAPS reads back as 7 and not 48.
    EXPECT_THAT(values, ElementsAre("7", "16", "Systolic", "10", "1,-2,3"));

    // A page loading from it gets the values back.
    filter->params[0].second = "0";
    // In loading mode the page takes TAPS back from what was read, replacing 0 with 7.
    read.Loading = true;
    filter->TransferParams(read);
    EXPECT_EQ(filter->params[0].second, "7");
}

TEST_F(TgiTestClientTest, EveryOtherOperationAnswersByItsResultType)
{
    // Called through the base class: every operation other than the parameter table gives a fixed
    // answer of its result type.
    Tgiclient& c = *client;
    EXPECT_EQ(c.getModelParameterDataType("Id0"), 1);
    EXPECT_EQ(c.getAddressSpaceRange("a"), "address");
    EXPECT_EQ(c.vzrTGIExtaddFile("f", "p", "s"), 999);
    const InvokeResult invoked = c.vzrTGIExtinvokeGenerator(Vlnv("v", "l", "n", "1"), {{"GENFILE", "x"}});
    EXPECT_EQ(invoked.code, InvokeResult::Done);
    EXPECT_EQ(invoked.message, "");

    // Each of these integer answers is 999.
    for (int answer : {c.getAddressSpaceWidth("a"), c.getAddressSpaceAddressUnitBits("a"),
                       c.getAddressBlockWidth("b"), c.getMemoryMapAddressUnitBits("m"),
                       c.getMemoryMapBitsInLAU("m"), c.getWarningCount("w"), c.setVendorAttribute("e", "a", "v")})
        EXPECT_EQ(answer, 999);
    for (bool answer : {c.getAddressBlockVolatility("b"), c.getBridgeIsOpaque("b"), c.removeComponentInstance("i"),
                        c.replaceComponentInstance("d", "i", {"v", "l", "n", "1"}), c.message("info", "m"),
                        c.vzrTGIExtRenameTopLevelPort("p", "n"), c.vzrTGIExtReconcileInstance("i"),
                        c.vzrTGIExtSetInstanceControl("c", "t", true)})
        EXPECT_FALSE(answer);
    for (const std::string& answer : {c.getComponentInstanceID("MyDesign", "MyInstance"),
                                      c.getComponentInstanceComponentID("i"), c.getAddressBlockEndianness("b"),
                                      c.getXMLForVLNV({"v", "l", "n", "1"})})
        EXPECT_EQ(answer, "");
    for (const TgiIdList& answer : {c.getComponentInstanceVLNV("i"), c.getComponentVLNV("c"),
                                    c.vzrTGIExtGetSubsystemInstanceIds("i"), c.getFileType("f")}) {
        // The id-list answers hold a null array and count as empty.
        EXPECT_EQ(answer.Array(), nullptr);
        EXPECT_TRUE(answer.empty());
    }
    // None of them took the snapshot.
    EXPECT_TRUE(TgiTestTable.Names().empty());
}

}  // namespace
