// The parameter exchange without a window: page defaults from the record, the
// pages sent to and fetched from a suite, and the record loaded for a
// generation from the suite and the options.
#include "support/TgiLinkFixture.h"

#include "base/FilterCodes.h"
#include "config/filter/FilterValidation.h"
#include "config/filter/TapvanePage.h"
#include "config/run/ParameterExchange.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "hdlgen/CoreParams.h"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

namespace {

// Each test starts from the same state: no page left over in the registry, one fresh TapvanePage,
// die code 0, the Brontal family code and the core record at its defaults.
class ParameterExchangeTest : public TgiLinkTest {
protected:
    void SetUp() override
    {
        TgiLinkTest::SetUp();
        // PageAt(0) is taken again after each removal, so the loop ends only when the registry is
        // empty and no page from an earlier test joins the exchange.
        while (PageCount() > 0)
            UnregisterPage(PageAt(0));
        page = std::make_unique<TapvanePage>();
        // These codes are globals that tests change (SendParameters sets FamilyCode to
        // FamilyQuellon2), so each test sets them again.
        DieCode = 0;
        FamilyCode = FamilyBrontal;
        SetCoreDefaults();
    }
    void TearDown() override
    {
        page.reset();
        TgiLinkTest::TearDown();
    }

    // Connects a fake suite and gives it the parameters as id, name and value; the calls it
    // records name the id, as in setValue(p1,33).
    FakeSuite& Suite(std::vector<FakeSuite::Parameter> parameters)
    {
        FakeSuite& suite = ConnectFake();
        suite.parameters = std::move(parameters);
        return suite;
    }

    std::unique_ptr<TapvanePage> page;
};

// The record's TAPS of 77 turns into 9 on both sides, so the load resets the record to its
// defaults before the page takes its values; DIE_SIZE, FAMILY and testbench do not follow the
// record.
TEST_F(ParameterExchangeTest, PageDefaultsComeFromTheRecordExceptFamilyAndTestbench)
{
    TheCoreParams.TAPS = 77;
    page->TAPS = 500;
    page->VALID_O = true;
    page->INP_REG = false;
    page->FAMILY = 3;
    page->testbench = 1;
    page->DIE_SIZE = 40;
    LoadPageDefaults();
    EXPECT_EQ(page->CFG_ARCH, 1);
    EXPECT_EQ(page->TAPS, 9);
    EXPECT_EQ(page->COEF_WIDTH, 7);
    EXPECT_FALSE(page->VALID_O);
    EXPECT_TRUE(page->INP_REG);
    EXPECT_EQ(page->DIE_SIZE, 0);
    EXPECT_EQ(page->FAMILY, 19);   // the page's own default
    EXPECT_EQ(page->testbench, 0);
    EXPECT_EQ(TheCoreParams.TAPS, 9u);
}

// Names match exactly, so p2's lower-case taps and p5's unknown name get no call; calls follow the
// suite's order, FPGA_FAMILY carries the option's 24 as 19 and FAMILY carries the page's 5.
TEST_F(ParameterExchangeTest, SendSetsOnlyListedNamesAndTheFamilyCode)
{
    UseArguments({"/opt/tapvane/Tapvane", "-FamilyInteger", "24"});
    FakeSuite& suite = Suite({{"p1", "TAPS", "9"}, {"p2", "taps", "9"}, {"p3", "FPGA_FAMILY", "12"},
                              {"p4", "FAMILY", "19"}, {"p5", "ELSEWHERE", "x"}});
    page->TAPS = 33;
    page->FAMILY = 5;
    SendParameters();
    EXPECT_THAT(suite.CallsOf("setValue"),
                ElementsAre("setValue(p1,33)", "setValue(p3,19)", "setValue(p4,5)"));
    EXPECT_EQ(FamilyCode, FamilyQuellon2);
}

// Only listed names are read into the page: COEF_WIDTH, set to 3 here, ends at 12, not at 3 and
// not at the record's 7.
TEST_F(ParameterExchangeTest, FetchLoadsThePagesAndLeavesUnlistedNamesAtTheirDefaults)
{
    Suite({{"p1", "TAPS", "40"}, {"p2", "VALID_O", "true"}});
    page->TAPS = 77;
    page->COEF_WIDTH = 3;
    FetchParameters();
    EXPECT_EQ(page->TAPS, 40);
    EXPECT_TRUE(page->VALID_O);
    EXPECT_EQ(page->COEF_WIDTH, 12);
}

// From the suite only TAPS, CFG_ARCH and COEF_RAM are taken, with "true" stored as 1; its
// FPGA_FAMILY 25, DIE_SIZE 77, UNIQUE_NAME and STAND_ALONE are not, and the name comes from
// -UniqueName without its trailing underscore.
TEST_F(ParameterExchangeTest, RecordTakesTheSuitesValuesAndTheForcedEntries)
{
    UseArguments({"/opt/tapvane/Tapvane", "-UniqueName", "top_fir_", "-HDL", "vhdl"});
    Suite({{"p1", "TAPS", "40"}, {"p2", "CFG_ARCH", "2"}, {"p3", "FPGA_FAMILY", "25"}, {"p4", "DIE_SIZE", "77"},
           {"p5", "UNIQUE_NAME", "server"}, {"p6", "LANG", "vhdl"}, {"p7", "STAND_ALONE", "1"},
           {"p8", "COEF_RAM", "true"}});
    LoadCoreParams();
    const CoreParams& r = TheCoreParams;
    EXPECT_EQ(r.TAPS, 40u);
    EXPECT_EQ(r.CFG_ARCH, 2);
    EXPECT_EQ(r.COEF_RAM, 1);
    EXPECT_EQ(r.COEF_WIDTH, 0);  // not listed: the transfer default, not the record's 7
    EXPECT_EQ(r.INP_REG, 0);
    EXPECT_EQ(r.FPGA_FAMILY, 12u);
    EXPECT_EQ(r.DIE_SIZE, 0);
    EXPECT_STREQ(r.UNIQUE_NAME, "top_fir");
    EXPECT_STREQ(r.LANG, "verilog");  // only "VHDL" selects VHDL
    EXPECT_EQ(r.STAND_ALONE, 0);
}

// -Die QX40 picks the DIE_SIZE_QX40 option, so 7 lands in both the record and the page;
// -FamilyInteger 24 is stored as 19.
TEST_F(ParameterExchangeTest, DieAndFamilyOptionsReachTheRecord)
{
    UseArguments({"/opt/tapvane/Tapvane", "-Die", "QX40", "-FamilyInteger", "24", "-HDL", "VHDL"});
    Options().SetValue("DIE_SIZE_QX40", "7");
    Suite({});
    LoadCoreParams();
    EXPECT_EQ(TheCoreParams.DIE_SIZE, 7);
    EXPECT_EQ(TheCoreParams.FPGA_FAMILY, 19u);
    EXPECT_STREQ(TheCoreParams.LANG, "vhdl");
    EXPECT_EQ(page->DIE_SIZE, 7);
}

// Only one underscore goes: "a__" keeps one, a lone "_" leaves nothing and the record falls back
// to "Unknown Module", and a 60-character name survives whole.
TEST_F(ParameterExchangeTest, UniqueNameLosesOneTrailingUnderscoreAndKeepsItsLength)
{
    const std::string sixty(60, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"a__", "a_"}, {"a", "a"}, {"_", "Unknown Module"},
        {sixty + "_", sixty}, {"a_b", "a_b"}};
    for (const auto& [option, expected] : cases) {
        SCOPED_TRACE(option);
        UseArguments({"/opt/tapvane/Tapvane", "-UniqueName", option});
        // The suite is connected on the first case only and reused by the later ones.
        if (!TheTgiClient)
            Suite({});
        LoadCoreParams();
        EXPECT_EQ(std::string(TheCoreParams.UNIQUE_NAME), expected);
    }
    EXPECT_EQ(StripTrailingUnderscore("x_y_"), "x_y");
    EXPECT_EQ(StripTrailingUnderscore(""), "");
}

// No suite is connected here; the page's TAPS and CFG_ARCH still reach the record, while the
// family comes from the option and the die size stays 0.
TEST_F(ParameterExchangeTest, StandAloneRoundTripCarriesThePageButNotItsFamilyOrDie)
{
    UseArguments({"/opt/tapvane/Tapvane", "-FamilyInteger", "19"});
    page->TAPS = 21;
    page->CFG_ARCH = FilterFolded;
    page->FAMILY = 3;
    page->DIE_SIZE = 55;
    SendParameters();
    LoadCoreParams();
    EXPECT_EQ(TheCoreParams.TAPS, 21u);
    EXPECT_EQ(TheCoreParams.CFG_ARCH, FilterFolded);
    EXPECT_EQ(TheCoreParams.FPGA_FAMILY, 19u);
    EXPECT_EQ(TheCoreParams.DIE_SIZE, 0);
}

TEST_F(ParameterExchangeTest, RecordSavesUnderTheTableNamesAndListingNormalisesTheFamily)
{
    TheCoreParams.FPGA_FAMILY = 24;
    // Listing turns the family value 24 into 19 in the record itself.
    ListParams();
    EXPECT_EQ(TheCoreParams.FPGA_FAMILY, 19u);

    ShuttleStrings store;
    // The transfer writes one name per table entry, in table order, with INP_REG as the text true.
    TransferCoreParams(store);
    ASSERT_EQ(static_cast<int>(store.Names().size()), CoreParamCount);
    for (int i = 0; i < CoreParamCount; ++i)
        EXPECT_EQ(store.Names()[i], CoreParamTable[i].name);
    EXPECT_EQ(store.Values()[store.Names().Index("TAPS")], "9");
    EXPECT_EQ(store.Values()[store.Names().Index("INP_REG")], "true");
    EXPECT_EQ(store.Values()[store.Names().Index("LANG")], "verilog");
}

}  // namespace
