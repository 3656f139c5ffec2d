// Option store: argument parsing, device lookups, run modes and the one store.
#include "base/OptionStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Parses into a fresh store and copies out every entry in store order. A case therefore states the
// whole store, including the Exe, ExePath, UniqueName and FamilyInteger entries the parser adds
// itself.
Pairs Parsed(const Args& args)
{
    OptionStore store;
    store.ParseArguments(args);
    Pairs out;
    for (const auto& e : store.Entries())
        out.emplace_back(e.key, e.value);
    return out;
}

// One row: a label printed on failure, the arguments with the program path first, and the expected
// store.
struct ParseCase {
    const char* what;
    Args args;
    Pairs entries;  // the whole store, in order
};

class ParseArgumentsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArgumentsTest, GivesEntriesInOrder)
{
    EXPECT_EQ(Parsed(GetParam().args), GetParam().entries) << GetParam().what;
}

// The value UniqueName takes when it is not given or given empty. The cases show it appended after
// the parsed entries when absent, but kept in the key's own place when the key is given empty.
const char kDefaultName[] = "some_module_name_";

// Argument zero becomes Exe, and its directory in internal form with a trailing backslash becomes
// ExePath: "D:/tools/TapvaneGenerator.exe" gives "D:\\tools\\", and a bare name or no arguments
// gives "\\". A Die value adds FamilyInteger unless one was given: BRX2000 gives 12 and QLA150
// gives 19, and lowercase brx2000 does not get BRX's 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseArgumentsTest,
    testing::Values(
        ParseCase{"bare argument before the first key is dropped, valueless key stays",
                  {"D:/tools/TapvaneGenerator.exe", "x", "-UniqueName", "top_", "-Die", "BRX2000", "-HDL"},
                  {{"Exe", "D:/tools/TapvaneGenerator.exe"},
                   {"ExePath", "D:\\tools\\"},
                   {"UniqueName", "top_"},
                   {"Die", "BRX2000"},
                   {"HDL", ""},
                   {"FamilyInteger", "12"}}},
        ParseCase{"only the first bare argument after a key counts",
                  {"\\opt\\bin\\Tapvane", "-a", "1", "2"},
                  {{"Exe", "\\opt\\bin\\Tapvane"}, {"ExePath", "\\opt\\bin\\"}, {"a", "1"},
                   {"UniqueName", kDefaultName}}},
        ParseCase{"a key right after a key leaves the first empty",
                  {"\\Tapvane", "-a", "-b", "5"},
                  {{"Exe", "\\Tapvane"}, {"ExePath", "\\"}, {"a", ""}, {"b", "5"},
                   {"UniqueName", kDefaultName}}},
        ParseCase{"a key given twice makes two entries",
                  {"Tapvane", "-x", "1", "-x", "2"},
                  {{"Exe", "Tapvane"}, {"ExePath", "\\"}, {"x", "1"}, {"x", "2"},
                   {"UniqueName", kDefaultName}}},
        ParseCase{"a lone minus gives the empty key, two minus signs keep one",
                  {"Tapvane", "-", "v", "--long", "w"},
                  {{"Exe", "Tapvane"}, {"ExePath", "\\"}, {"", "v"}, {"-long", "w"},
                   {"UniqueName", kDefaultName}}},
        ParseCase{"an empty UniqueName takes the default in its own place",
                  {"Tapvane", "-UniqueName", "-Die", "QLA150"},
                  {{"Exe", "Tapvane"}, {"ExePath", "\\"}, {"UniqueName", kDefaultName},
                   {"Die", "QLA150"}, {"FamilyInteger", "19"}}},
        ParseCase{"a given FamilyInteger stays whatever Die says",
                  {"Tapvane", "-FamilyInteger", "25", "-Die", "BRX2000"},
                  {{"Exe", "Tapvane"}, {"ExePath", "\\"}, {"FamilyInteger", "25"},
                   {"Die", "BRX2000"}, {"UniqueName", kDefaultName}}},
        ParseCase{"Die's family prefix is compared with its letter case",
                  {"Tapvane", "-Die", "brx2000"},
                  {{"Exe", "Tapvane"}, {"ExePath", "\\"}, {"Die", "brx2000"},
                   {"UniqueName", kDefaultName}, {"FamilyInteger", "19"}}},
        ParseCase{"no program path at all",
                  {},
                  {{"Exe", ""}, {"ExePath", "\\"}, {"UniqueName", kDefaultName}}}));

// GetValue reads the first entry of a key and compares keys with their letter case, giving "" when
// none exists. SetValue overwrites that first entry in place and appends a key it has not seen.
TEST(OptionStoreTest, FirstEntryOfAKeyIsReadAndReplaced)
{
    OptionStore store;
    store.ParseArguments({"Tapvane", "-x", "1", "-x", "2"});
    EXPECT_EQ(store.GetValue("x"), "1");
    EXPECT_EQ(store.GetValue("X"), "");
    EXPECT_EQ(store.GetValue("absent"), "");

    store.SetValue("x", "3");
    store.SetValue("new", "4");
    const auto& e = store.Entries();
    // Six entries: Exe, ExePath, x, x and UniqueName from parsing, plus "new". Replacing x adds
    // none.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[2].value, "3");
    EXPECT_EQ(e[3].value, "2");
    EXPECT_EQ(e[5].key, "new");
    EXPECT_EQ(e[5].value, "4");
}

// The keys are found through an index: after Clear, after keys repeated on
// the command line and among many entries, lookups and replacements still
// act on the first entry of a key.
TEST(OptionStoreTest, FirstEntryRuleHoldsAcrossClearAndManyEntries)
{
    // Parsing gives Exe, ExePath, x=1, x=2, PHY_MAX_Q150=7 and UniqueName, so the command-line
    // device key precedes the 1000 appended ones, PHY_MAX_D150 among them.
    OptionStore store;
    store.ParseArguments({"Tapvane", "-x", "1", "-x", "2", "-PHY_MAX_Q150", "7"});
    for (int i = 0; i < 1000; ++i)
        store.SetValue("PHY_MAX_D" + std::to_string(i), std::to_string(i));
    store.SetValue("x", "3");
    EXPECT_EQ(store.GetValue("x"), "3");
    // Index 3 is the second x, which the replacement must not touch.
    EXPECT_EQ(store.Entries()[3].value, "2");
    EXPECT_EQ(store.GetDeviceValue("PHY_MAX_D999"), "999");
    EXPECT_EQ(store.GetDeviceValue("PHY_MAX_Z150"), "7") << "same digits: the command-line entry comes first";
    // A stored key that is a prefix of the asked key wins over one with the same digits, and among
    // prefixes the first stored wins.
    EXPECT_EQ(store.GetDeviceValue("PHY_MAX_D12X"), "1") << "PHY_MAX_D1, stored before PHY_MAX_D12";

    // Clear empties the entries and whatever finds them. A lookup then returns "", and two
    // SetValue calls on one key make a single entry again.
    store.Clear();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(store.GetValue("x"), "");
    EXPECT_EQ(store.GetDeviceValue("PHY_MAX_D999"), "");
    store.SetValue("x", "4");
    store.SetValue("x", "5");
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetValue("x"), "5");
}

// Stored pairs go in through SetValue in this order with no parsing, so the store holds only
// these.
struct DeviceCase {
    const char* what;
    Pairs stored;
    std::string asked;
    std::string expected;
};

class DeviceValueTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceValueTest, FindsTheRightEntry)
{
    OptionStore store;
    for (const auto& kv : GetParam().stored)
        store.SetValue(kv.first, kv.second);
    EXPECT_EQ(store.GetDeviceValue(GetParam().asked), GetParam().expected) << GetParam().what;
}

// As the cases show, an exact key wins first. Next comes the first stored key that is a prefix of
// the asked one. Last comes the first key with the same part up to the last underscore whose
// digits, read in order, equal the asked key's. For example, PHY_MAX_A1B5 has digits 15 and so
// answers PHY_MAX_Z15. Leading zeros count, and an empty key never matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceValueTest,
    testing::Values(
        DeviceCase{"exact key beats an earlier prefix",
                   {{"DIE_SIZE_BRX2000", "1"}, {"DIE_SIZE_BRX2000D", "2"}}, "DIE_SIZE_BRX2000D", "2"},
        DeviceCase{"stored prefix of the asked key",
                   {{"DIE_SIZE_QLA150", "9"}, {"DIE_SIZE_BRX2000", "1"}}, "DIE_SIZE_BRX2000D", "1"},
        DeviceCase{"the first stored prefix, not the longest",
                   {{"DIE_SIZE_BRX", "1"}, {"DIE_SIZE_BRX2000", "2"}}, "DIE_SIZE_BRX2000D", "1"},
        DeviceCase{"the first stored prefix, not the shortest",
                   {{"DIE_SIZE_BRX2000", "2"}, {"DIE_SIZE_BRX", "1"}}, "DIE_SIZE_BRX2000D", "2"},
        DeviceCase{"a prefix beats an earlier entry of the same digits",
                   {{"DIE_SIZE_QLA2000", "9"}, {"DIE_SIZE_BRX2000", "1"}}, "DIE_SIZE_BRX2000D", "1"},
        DeviceCase{"same digits under the same prefix",
                   {{"DIE_SIZE_QLA150", "9"}, {"PHY_MAX_QLA150", "40"}}, "PHY_MAX_ZRK150", "40"},
        DeviceCase{"same digits: the first such entry",
                   {{"PHY_MAX_QLA150", "40"}, {"PHY_MAX_QLB150", "41"}}, "PHY_MAX_ZRK150", "40"},
        DeviceCase{"digits are compared in order, letters dropped",
                   {{"PHY_MAX_A1B5", "7"}}, "PHY_MAX_Z15", "7"},
        DeviceCase{"leading zeros count as digits",
                   {{"PHY_MAX_QLC05M", "7"}}, "PHY_MAX_QLC5M", ""},
        DeviceCase{"two names without digits match",
                   {{"PHY_MAX_ABC", "7"}}, "PHY_MAX_XYZ", "7"},
        DeviceCase{"no stored key under the asked prefix",
                   {{"DIE_SIZE_QLA150", "9"}}, "PHY_MAX_ZRK150", ""},
        DeviceCase{"different digits", {{"PHY_MAX_QLA150", "40"}}, "PHY_MAX_ZRK075", ""},
        DeviceCase{"keys are case-sensitive", {{"phy_max_QLA150", "40"}}, "PHY_MAX_QLA150", ""},
        DeviceCase{"an empty key does not answer for every device",
                   {{"", "5"}}, "PHY_MAX_ZRK150", ""},
        DeviceCase{"a key without an underscore compares its digits under \"_\"",
                   {{"_Q12", "3"}}, "ZRK12", "3"}));

struct ModeCase {
    Args args;
    bool generator;
    bool validator;
};

class RunModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(RunModeTest, ByOptionAndProgramName)
{
    OptionStore store;
    store.ParseArguments(GetParam().args);
    EXPECT_EQ(store.GeneratorMode(), GetParam().generator) << GetParam().args[0];
    EXPECT_EQ(store.ValidatorMode(), GetParam().validator) << GetParam().args[0];
}

// Only the last path part counts, split at "\\" or "/". It must equal TapvaneGenerator or
// TapvaneValidator in any letter case, optionally followed by ".exe" in any case. A GeneratorPhase
// of exactly "Generator" turns generator mode on under any name. Any other non-empty value turns
// it off, while an empty one leaves the name's choice. A Validator name with phase Generator gives
// both modes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunModeTest,
    testing::Values(ModeCase{{"\\opt\\tapvane\\TapvaneGenerator"}, true, false},
                    ModeCase{{"/opt/tapvane/tapvanegenerator.EXE"}, true, false},
                    ModeCase{{"C:\\tools\\TapvaneValidator.exe"}, false, true},
                    ModeCase{{"tapvanevalidator.EXE"}, false, true},
                    ModeCase{{"\\opt\\Tapvane"}, false, false},
                    ModeCase{{"\\opt\\XTapvaneGenerator"}, false, false},
                    ModeCase{{"\\opt\\TapvaneGenerator.exe.old"}, false, false},
                    ModeCase{{"\\opt\\TapvaneGenerator\\Tapvane"}, false, false},
                    ModeCase{{"\\opt\\Tapvane", "-GeneratorPhase", "Generator"}, true, false},
                    ModeCase{{"\\opt\\Tapvane", "-GeneratorPhase", "generator"}, false, false},
                    ModeCase{{"\\opt\\TapvaneGenerator", "-GeneratorPhase", "Validator"}, false, false},
                    ModeCase{{"\\opt\\TapvaneGenerator", "-GeneratorPhase"}, true, false},
                    ModeCase{{"\\opt\\TapvaneValidator", "-GeneratorPhase", "Generator"}, true, true}));

// Vhdl holds only for the exact value "VHDL". TgiUrl holds only when url has a non-empty value.
TEST(OptionStoreTest, HdlAndUrlTests)
{
    struct {
        Args args;
        bool vhdl;
        bool url;
    } cases[] = {
        {{"Tapvane", "-HDL", "VHDL"}, true, false},
        {{"Tapvane", "-HDL", "vhdl"}, false, false},
        {{"Tapvane", "-HDL"}, false, false},
        {{"Tapvane", "-url", "http://host:8080/"}, false, true},
        {{"Tapvane", "-url"}, false, false},
    };
    for (const auto& c : cases) {
        OptionStore store;
        store.ParseArguments(c.args);
        EXPECT_EQ(store.Vhdl(), c.vhdl) << c.args[1];
        EXPECT_EQ(store.TgiUrl(), c.url) << c.args[1];
    }
}

// Counts hook runs across tests in this process; each test resets it after installing its hook.
int hookCalls = 0;
// Marks the store it is handed, so the test can see the hook acted on the store FetchVlnv was
// given.
void RecordingHook(OptionStore& store)
{
    ++hookCalls;
    store.SetValue("VLNV_V", "vendor");
}

// In both stores FetchVlnv sets VLNV_N to "Tapvane", but it runs the installed hook only for the
// store parsed with a url.
TEST(FetchVlnvTest, SetsProductWordAndRunsTheLinkOnlyWithUrl)
{
    SetOptionStoreCreatedHook(RecordingHook);
    hookCalls = 0;

    OptionStore standAlone;
    standAlone.ParseArguments({"Tapvane"});
    FetchVlnv(standAlone);
    EXPECT_EQ(standAlone.GetValue("VLNV_N"), "Tapvane");
    EXPECT_EQ(hookCalls, 0);

    OptionStore hosted;
    hosted.ParseArguments({"Tapvane", "-url", "http://host/"});
    FetchVlnv(hosted);
    EXPECT_EQ(hosted.GetValue("VLNV_N"), "Tapvane");
    EXPECT_EQ(hosted.GetValue("VLNV_V"), "vendor");
    EXPECT_EQ(hookCalls, 1);

    // Removes the hook so later tests in this process run without it.
    SetOptionStoreCreatedHook(nullptr);
}

// The one store is made once per process, so it is checked in a fresh one.
OptionStore* storeSeenByHook = nullptr;
// Runs while the global store is being made. It exits with 3 unless Options() already returns the
// very store being set up, with its arguments parsed, so that a lookup from inside the hook
// neither makes a second store nor sees an empty one.
void ReentrantHook(OptionStore& store)
{
    ++hookCalls;
    storeSeenByHook = &store;
    // The link reads its options through the global store while it is made.
    if (&Options() != &store || Options().GetValue("DesignName") != "d1")
        std::exit(3);
}

// Runs as the death-test child. Arguments and hook must be set before the first Options() call,
// because that call parses them. Exit code 0 means every check held, including ExePath "\\opt\\"
// from the program path.
void CheckOneStore()
{
    SetProgramArguments({"\\opt\\TapvaneGenerator", "-HDL", "VHDL", "-url", "http://h/", "-DesignName", "d1"});
    SetOptionStoreCreatedHook(ReentrantHook);
    hookCalls = 0;
    // This first call makes the store and runs the hook inside it once; later calls must return
    // the same object.
    OptionStore& store = Options();
    const bool ok = &Options() == &store && storeSeenByHook == &store && hookCalls == 1 &&
                    IsGeneratorMode() && !IsValidatorMode() && IsVhdl() && HasTgiUrl() &&
                    store.GetValue("VLNV_N") == "Tapvane" && store.GetValue("ExePath") == "\\opt\\";
    // EXPECT_EXIT expects the child to end the process, so the result goes out as the exit code.
    std::exit(ok ? 0 : 1);
}

TEST(OptionsTest, ParsesProgramArgumentsOnceAndLetsTheLinkReadThem)
{
    // The threadsafe style runs the child as a fresh execution of the test program, so no global
    // store exists yet when CheckOneStore starts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckOneStore(), testing::ExitedWithCode(0), "");
}

}  // namespace
