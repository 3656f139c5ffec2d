// The filter page's parameters without a window: defaults, loading and saving
// through a string shuttle, and what a bad stored text gives.
#include "base/FilterCodes.h"
#include "config/filter/TapvanePage.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The value of a parameter as its text form shows it, so tests can compare
// all 24 at once.
std::string VariableText(const TapvanePage& page, const FilterParameter& p)
{
    // Each parameter entry carries either a flag member or a number member. The flag is tested
    // first, and a number prints as the raw stored integer. For the micro-RAM depth that integer
    // is the list index, not the depth text a store holds.
    if (p.flag)
        return page.*p.flag ? "true" : "false";
    return std::to_string(page.*p.number);
}

class FilterPageParams : public ProcessStateFixture {
protected:
    void SetUp() override
    {
        ProcessStateFixture::SetUp();
        // Made after the base SetUp, so every box shown during the test lands in this recorder.
        // The tests read it back through shown->boxes.
        shown.emplace(wxID_OK);
        // Constructing the page registers it: the first test finds it as TheFilterPage and as
        // PageAt(0).
        page = std::make_unique<TapvanePage>();
    }
    void TearDown() override
    {
        // The page is destroyed first, so it leaves the page registry before the recorder goes and
        // before the fixture's own teardown.
        page.reset();
        shown.reset();
        ProcessStateFixture::TearDown();
    }

    // Loads the page from a store holding these entries.
    void Load(const std::vector<std::pair<const char*, const char*>>& entries)
    {
        // Only the given names go into the store. Loading shows that every parameter missing from
        // it ends at its default.
        ShuttleStrings store;
        for (const auto& [name, value] : entries)
            store.SetValue(name, value);
        // With Loading set, TransferParams reads the store into the page. Left false, it writes
        // the page into the store.
        store.Loading = true;
        page->TransferParams(store);
    }

    std::unique_ptr<TapvanePage> page;
    // Installed in SetUp, after the fixture's reset, which would drop it.
    std::optional<MessageBoxRecorder> shown;
};

TEST_F(FilterPageParams, PageIsTheFilterPageAndLeavesCleanly)
{
    EXPECT_EQ(TheFilterPage, page.get());
    EXPECT_EQ(PageAt(0), page.get());
    EXPECT_EQ(page->LayoutVariant, 0);
    EXPECT_STREQ(page->GetClassInfo()->GetClassName(), L"TapvanePage");
    EXPECT_STREQ(page->GetClassInfo()->GetBaseClassName1(), L"BasePage");
    // A second page made by class name takes over TheFilterPage. Deleting it clears TheFilterPage
    // to null, not back to the first page.
    wxObject* made = wxCreateDynamicObject("TapvanePage");
    ASSERT_TRUE(dynamic_cast<TapvanePage*>(made));
    EXPECT_EQ(TheFilterPage, made);
    delete made;
    EXPECT_EQ(TheFilterPage, nullptr);
    page.reset();
    EXPECT_EQ(PageCount(), 0);
}

TEST_F(FilterPageParams, ListsHoldTheirEntriesInOrder)
{
    // FilterFolded indexes this list directly, so the constant and the entry order must agree.
    EXPECT_EQ(page->FilterTypes.size(), 5u);
    EXPECT_EQ(page->FilterTypes[FilterFolded], "Single-Rate Folded");
    EXPECT_EQ(page->Structures[1], "Systolic");
    EXPECT_EQ(page->CoefficientTypes[1], "Reloadable");
    EXPECT_EQ(page->Symmetries[2], "Anti-symmetric");
    EXPECT_EQ(wxJoin(page->MicroRamDepths, ','), "0,4,8,16,32,64,128,256,512");
    EXPECT_EQ(wxJoin(page->TestbenchChoices, ','), "None,User");
}

TEST_F(FilterPageParams, SavingWritesEveryParameterInTableOrder)
{
    ShuttleStrings store;
    store.Loading = false;
    page->TransferParams(store);
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"CFG_ARCH", "0"},      {"SYSTOLIC", "0"},       {"SAMPLE_RATE", "3000000"},
        {"CLOCK_RATE", "120000000"}, {"L", "2"},          {"M", "2"},
        {"VALID_O", "true"},    {"COEF_TYPE", "0"},      {"COEF_SYMM", "0"},
        {"TAPS", "16"},         {"COEF_WIDTH", "12"},    {"COEF_UNSIGN", "false"},
        {"COEF_SETS", "1"},     {"COEF_RAM", "false"},   {"DATA_WIDTH", "12"},
        {"DATA_UNSIGN", "false"}, {"ID_WIDTH", "12"},    {"SAMPLEID", "false"},
        {"URAM_MAXDEPTH", "0"}, {"DATA_RAM", "false"},   {"INP_REG", "false"},
        {"testbench", "0"},     {"FAMILY", "19"},        {"DIE_SIZE", "0"},
    };
    ASSERT_EQ(store.Names().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(store.Names()[i], expected[i].first) << i;
        EXPECT_EQ(store.Values()[i], expected[i].second) << expected[i].first;
    }

    // A changed page comes back unchanged from its own store; the micro-RAM
    // depth travels as its entry's text.
    page->URAM_MAXDEPTH = 8;
    page->VALID_O = false;
    page->SAMPLE_RATE = 123456789;
    // 7 lies outside the five filter types, yet the round trip keeps it, because loading does no
    // range check.
    page->CFG_ARCH = 7;
    ShuttleStrings saved;
    page->TransferParams(saved);
    EXPECT_EQ(saved.Values()[18], "512");
    EXPECT_EQ(saved.Values()[2], "123456789");
    std::vector<std::string> before;
    for (const FilterParameter& p : FilterParameters)
        before.push_back(VariableText(*page, p));
    // RegisterParameters puts every parameter back at its default. Only the reload can then
    // restore the changed values.
    page->RegisterParameters();
    saved.Loading = true;
    page->TransferParams(saved);
    for (int i = 0; i < FilterParameterCount; ++i)
        EXPECT_EQ(VariableText(*page, FilterParameters[i]), before[i]) << FilterParameters[i].name;
    EXPECT_TRUE(shown->boxes.empty());
}

TEST_F(FilterPageParams, LoadingWithoutTheNamesGivesTheDefaults)
{
    // Every value is moved off its default first, so the check below proves loading reset it
    // rather than left it alone.
    for (const FilterParameter& p : FilterParameters) {
        if (p.flag)
            page.get()->*p.flag = !(page.get()->*p.flag);
        else
            page.get()->*p.number += 3;
    }
    // Neither "COEFFS" nor lowercase "taps" matches a parameter name, so nothing is found and all
    // 24 take their defaults, TAPS among them at 16.
    Load({{"COEFFS", "1"}, {"taps", "99"}});
    for (const FilterParameter& p : FilterParameters) {
        if (p.flag)
            EXPECT_EQ(page.get()->*p.flag, p.defaultValue != 0) << p.name;
        else
            EXPECT_EQ(page.get()->*p.number, p.defaultValue) << p.name;
    }
    EXPECT_EQ(page->TAPS, 16);
    EXPECT_TRUE(page->VALID_O);
    EXPECT_TRUE(shown->boxes.empty());
}

// Stored texts as a store, a script or a server may hand them over.
struct LoadCase {
    const char* name;
    const char* text;
    int32_t TapvanePage::*number;
    bool TapvanePage::*flag;
    int expected;
    bool reported;
};

class FilterPageLoadCases : public FilterPageParams,
                            public testing::WithParamInterface<LoadCase> {};

TEST_P(FilterPageLoadCases, StoredTextGivesItsValue)
{
    const LoadCase& c = GetParam();
    Load({{c.name, c.text}});
    // A flag is read as 0 or 1, so one expected int covers both kinds of parameter.
    const int value = c.flag ? (page.get()->*c.flag ? 1 : 0) : page.get()->*c.number;
    EXPECT_EQ(value, c.expected);
    // A reported text gives exactly one box, captioned "Initialisation", naming the parameter and
    // quoting the text as stored.
    if (c.reported) {
        ASSERT_EQ(shown->boxes.size(), 1u);
        EXPECT_EQ(shown->boxes[0].caption.utf8_string(), "Initialisation");
        const std::string expected =
            std::string("Could not set ") + c.name + " to \"" + c.text + "\"";
        EXPECT_EQ(shown->boxes[0].text.utf8_string(), expected);
    } else {
        EXPECT_TRUE(shown->boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FilterPageLoadCases,
    testing::Values(LoadCase{"URAM_MAXDEPTH", "64", &TapvanePage::URAM_MAXDEPTH, nullptr, 5, false},
                    LoadCase{"URAM_MAXDEPTH", "65", &TapvanePage::URAM_MAXDEPTH, nullptr, 0, true},
                    LoadCase{"URAM_MAXDEPTH", "", &TapvanePage::URAM_MAXDEPTH, nullptr, 0, true},
                    // No range check on loading.
                    LoadCase{"CFG_ARCH", "7", &TapvanePage::CFG_ARCH, nullptr, 7, false},
                    LoadCase{"TAPS", "", &TapvanePage::TAPS, nullptr, 0, false},
                    LoadCase{"L", "12abc", &TapvanePage::L, nullptr, 12, false},
                    LoadCase{"CLOCK_RATE", "x", &TapvanePage::CLOCK_RATE, nullptr, 0, false},
                    LoadCase{"VALID_O", "True", nullptr, &TapvanePage::VALID_O, 0, false},
                    LoadCase{"COEF_RAM", "t", nullptr, &TapvanePage::COEF_RAM, 1, false},
                    // A flag keeps its default for an empty text.
                    LoadCase{"VALID_O", "", nullptr, &TapvanePage::VALID_O, 1, false}));

}  // namespace
