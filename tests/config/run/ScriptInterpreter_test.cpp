// The script language against the script store and the option store, and the
// built-in device table with its lookups.
#include "base/OptionStore.h"
#include "config/filter/DeviceTable.h"
#include "config/run/Generator.h"
#include "config/run/ScriptInterpreter.h"
#include "framework/ExtMessageBox.h"
#include "framework/ShuttleStrings.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProcessState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test a fresh temporary directory for script files on top of the process-state
// fixture.
class ScriptTest : public ProcessStateFixture {
protected:
    // The option store as the program would parse these arguments.
    static void Reset(const std::vector<std::string>& args)
    {
        // Clearing first keeps entries from an earlier parse or script out of the store.
        Options().Clear();
        Options().ParseArguments(args);
    }

    static std::vector<std::string> ScriptEntries()
    {
        // Pairs each name with the value at the same index, as name=value in UTF-8, so order and
        // repeated names show.
        std::vector<std::string> entries;
        for (size_t i = 0; i < ScriptShuttle.Names().size(); ++i)
            entries.push_back(std::string(ScriptShuttle.Names()[i].utf8_str()) + "=" +
                              std::string(ScriptShuttle.Values()[i].utf8_str()));
        return entries;
    }

    void WriteScript(const std::string& name, const std::string& bytes)
    {
        // Binary mode writes the bytes as given, which the encoding tests below rely on.
        std::ofstream(dir.Path() + "/" + name, std::ios::binary) << bytes;
    }

    TempDirectory dir;
};

struct LineCase {
    const char* line;
    std::vector<std::string> entries;  // ScriptShuttle afterwards, name=value
};

class ScriptLineTest : public ScriptTest, public ::testing::WithParamInterface<LineCase> {};

// The command word ignores case while the name keeps it; a missing = leaves an empty value and a
// later = stays in the value; a tab after SET or a leading blank leaves the line unrun while a
// leading tab is allowed; blanks around the name and blanks, tabs and a carriage return around the
// value are cut.
TEST_P(ScriptLineTest, SetStoresNameAndValue)
{
    TheGenerator.ExecuteScriptLine(GetParam().line);
    EXPECT_EQ(ScriptEntries(), GetParam().entries) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLineTest,
    ::testing::Values(LineCase{"set TAPS = 32", {"TAPS=32"}},
                      LineCase{"SET taps = 32", {"taps=32"}},
                      LineCase{"SET X", {"X="}},
                      LineCase{"SET X = a = b", {"X=a = b"}},
                      LineCase{"SET\tX = 1", {}},
                      LineCase{"\tSET X = 1", {"X=1"}},
                      LineCase{" SET X = 1", {}},
                      LineCase{"SETX = 1", {}},
                      LineCase{"FROB X = 1", {}},
                      LineCase{"", {}},
                      LineCase{"SET  Name with blanks  =\t v \r", {"Name with blanks=v"}}));

// A third line for A changes A's value at index 0 instead of adding an entry after B; the stored
// type of the first entry is the text -1.
TEST_F(ScriptTest, SetReplacesAnEarlierValueInPlace)
{
    for (const char* line : {"SET A = 1", "SET B = 2", "SET A = 3"})
        TheGenerator.ExecuteScriptLine(line);
    EXPECT_EQ(ScriptEntries(), (std::vector<std::string>{"A=3", "B=2"}));
    EXPECT_EQ(ScriptShuttle.Types()[0], "-1");
}

TEST_F(ScriptTest, DeviceCommandsStoreAnyTextAndLookupsTakeItsLeadingNumber)
{
    Reset({"Tapvane", "-Die", "BRX2000D"});
    // The device command stores under DIE_SIZE_ joined to the name, as an option entry and not in
    // the script store.
    TheGenerator.ExecuteScriptLine("DIE_SIZE BRX2000 = 7");
    EXPECT_EQ(Options().GetValue("DIE_SIZE_BRX2000"), "7");
    EXPECT_EQ(CurrentDieSize(), 7);  // stored key is a prefix of the asked one

    // The command word ignores case, the value is kept as text, and the lookup reads only its
    // leading number: "12 blocks" gives 12, "abc" gives 0.
    TheGenerator.ExecuteScriptLine("phy_max BRX2000 = 12 blocks");
    EXPECT_EQ(Options().GetValue("PHY_MAX_BRX2000"), "12 blocks");
    EXPECT_EQ(CurrentMathBlocks(), 12);

    TheGenerator.ExecuteScriptLine("PHY_MAX QLZ9 = abc");
    EXPECT_EQ(MathBlocksOf("QLZ9"), 0);
    // The smallest int comes back whole; it is written as -2147483647 - 1 so the expected literal
    // itself stays an int.
    TheGenerator.ExecuteScriptLine("DIE_SIZE QLZ9 = -2147483648");
    EXPECT_EQ(DieSizeOf("QLZ9"), -2147483647 - 1);
    EXPECT_TRUE(ScriptEntries().empty());
}

// The 35 devices of the built-in table must come back with their die sizes and block counts, the
// DIE_SIZE keys and the PHY_MAX keys each in their own order.
TEST_F(ScriptTest, DeviceTableLeavesEveryDeviceWithItsValuesInTableOrder)
{
    struct Device {
        const char* name;
        int die;
        int blocks;
    };
    // In the order of their first DIE_SIZE line.
    const Device devices[] = {
        {"BRX2000", 0, 64},   {"BRX250S", 0, 64},   {"BRX4000", 1, 120},  {"QLC5M", 5, 120},
        {"QLC05M", 5, 120},   {"QLC005M", 5, 120},  {"QLA005", 5, 11},    {"QLB005", 5, 11},
        {"QLC10M", 10, 120},  {"QLC010M", 10, 120}, {"QLA010", 10, 22},   {"QLB010", 10, 22},
        {"QLB025", 15, 34},   {"QLC25M", 15, 120},  {"QLC025M", 15, 120}, {"QLA025", 15, 34},
        {"QLC50M", 20, 120},  {"QLC050M", 20, 120}, {"QLA050", 20, 72},   {"QLA080", 25, 120},
        {"QLB050", 20, 72},   {"ZRK075", 25, 84},   {"ZRK150", 28, 160},  {"ZRK200", 30, 240},
        {"QLA090", 25, 84},   {"QLB090", 25, 84},   {"QLA100", 28, 160},  {"QLB100", 28, 160},
        {"QLA150", 30, 240},  {"QLB150", 30, 240},  {"QLA120", 30, 120},  {"QLC60M", 20, 120},
        {"QLC060M", 20, 120}, {"QLA060", 20, 120},  {"QLB060", 20, 72},
    };
    const char* const blockOrder[] = {
        "BRX2000", "BRX250S", "BRX4000", "QLC5M",   "QLC05M", "QLC005M", "QLA005",
        "QLC10M",  "QLC010M", "QLA010",  "QLC25M",  "QLC025M", "QLA025", "QLC50M",
        "QLC050M", "QLA050",  "QLA080",  "QLA120",  "QLB005", "QLB010",  "QLB025",
        "QLB050",  "QLA090",  "QLB090",  "QLA100",  "QLB100", "QLA150",  "QLB150",
        "ZRK075",  "ZRK150",  "ZRK200",  "QLC60M",  "QLC060M", "QLA060", "QLB060",
    };
    ExecuteScript2();

    std::vector<std::string> dieKeys, blockKeys;
    for (const auto& entry : Options().Entries()) {
        // substr(9) and substr(8) drop the DIE_SIZE_ and PHY_MAX_ prefixes, 9 and 8 characters
        // long, leaving the device name.
        if (entry.key.rfind("DIE_SIZE_", 0) == 0)
            dieKeys.push_back(entry.key.substr(9));
        else if (entry.key.rfind("PHY_MAX_", 0) == 0)
            blockKeys.push_back(entry.key.substr(8));
    }
    ASSERT_EQ(dieKeys.size(), 35u);
    // The block keys follow a different order from the die keys, so they are compared as a whole
    // list against blockOrder.
    ASSERT_EQ(blockKeys, std::vector<std::string>(std::begin(blockOrder), std::end(blockOrder)));
    // The assert above makes dieKeys exactly as long as devices, so devices[i] stays in range.
    for (size_t i = 0; i < dieKeys.size(); ++i) {
        const Device& device = devices[i];
        EXPECT_EQ(dieKeys[i], device.name);
        EXPECT_EQ(Options().GetValue(std::string("DIE_SIZE_") + device.name),
                  std::to_string(device.die)) << device.name;
        EXPECT_EQ(DieSizeOf(device.name), device.die) << device.name;
        EXPECT_EQ(MathBlocksOf(device.name), device.blocks) << device.name;
    }
    // The two oddly spaced lines store plain keys and values.
    EXPECT_EQ(Options().GetValue("DIE_SIZE_QLA150"), "30");
    // Device lines go to the option store only; the script store stays empty.
    EXPECT_TRUE(ScriptEntries().empty());
}

TEST_F(ScriptTest, DeviceLookupsFollowTheOptionStoreRules)
{
    // An unlisted device given on the command line stands before the table.
    Reset({"Tapvane", "-PHY_MAX_QLZ025", "7", "-Die", "QLX025"});
    ExecuteScript2();
    EXPECT_EQ(CurrentMathBlocks(), 7);   // same digits: the command-line entry first
    EXPECT_EQ(CurrentDieSize(), 15);     // same digits: QLB025 is the first with 025

    Reset({"Tapvane", "-Die", "QLX025"});
    ExecuteScript2();
    // QLC25M has the digits 25 rather than 025, so the first PHY_MAX entry with 025 is QLC025M,
    // with 120.
    EXPECT_EQ(CurrentMathBlocks(), 120);  // QLC025M comes before QLA025 among PHY_MAX_
    EXPECT_EQ(CurrentDieSize(), 15);

    ResetOptions();
    ExecuteScript2();
    EXPECT_EQ(CurrentMathBlocks(), 72);
    EXPECT_EQ(CurrentDieSize(), 0);
    TheGenerator.ExecuteScriptLine("PHY_MAX  = 9");  // the bare key answers every device
    EXPECT_EQ(CurrentMathBlocks(), 9);
}

// At namespace scope so the lambdas below, which capture nothing, can record the order of the
// generations.
std::vector<std::string> generationOrder;

TEST_F(ScriptTest, GenerationCommandsRunTheInstalledGenerations)
{
    generationOrder.clear();
    TheGenerator.ExecuteScriptLine("VHDL");  // nothing installed: nothing happens
    ScriptGenerateVhdl = [] { generationOrder.push_back("vhdl"); };
    ScriptGenerateVerilog = [] { generationOrder.push_back("verilog"); };
    TheGenerator.ExecuteScriptLine("vhdl");
    // The command word alone picks the generation: lower case runs VHDL and the words after
    // Verilog are ignored.
    TheGenerator.ExecuteScriptLine("Verilog extra = words");
    EXPECT_EQ(generationOrder, (std::vector<std::string>{"vhdl", "verilog"}));

    generationOrder.clear();
    // The first built-in script runs both generations twice, stores LANG=vhdl in the script store
    // and sets the QLB060 block count to 72.
    ExecuteScript1();
    EXPECT_EQ(generationOrder, (std::vector<std::string>{"vhdl", "verilog", "vhdl", "verilog"}));
    EXPECT_EQ(ScriptEntries(), (std::vector<std::string>{"LANG=vhdl"}));
    EXPECT_EQ(Options().GetValue("PHY_MAX_QLB060"), "72");
}

TEST_F(ScriptTest, FileExecutesExactlyItsNonEmptyLines)
{
    // The file mixes CRLF and LF endings, blank lines, a 5000-character name, a line that is not
    // UTF-8 and a last line with no newline; each non-empty line runs once, in order.
    const std::string longName(5000, 'N');
    WriteScript("s.txt", "SET A = 1\r\n\r\n\r\nSET B = two words\r\n\n\nSET " + longName +
                             " = x\nSET C = Gr\xfc\xdf" "e\r\nSET D = \xc3\xa4\r\nSET E = 5");
    RunScriptFile(dir.Path() + "/s.txt");
    // The bytes FC and DF of the C line are not valid UTF-8, so each becomes its own character,
    // stored as two UTF-8 bytes; the D line is valid UTF-8 and stays as it is.
    EXPECT_EQ(ScriptEntries(),
              (std::vector<std::string>{"A=1", "B=two words", longName + "=x",
                                        "C=Gr\xc3\xbc\xc3\x9f" "e", "D=\xc3\xa4", "E=5"}));
}

// A line is UTF-8 only when it is strictly valid UTF-8, else Latin-1 (every
// byte one character): no name loses its characters, and an overlong form
// does not become the character it hides.
TEST_F(ScriptTest, LinesThatAreNotStrictUtf8AreReadAsLatin1)
{
    const struct {
        const char* what;
        std::string bytes;  // in the device name, between A and B
        std::string key;    // the key it is stored under, UTF-8
    } cases[] = {
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "DIE_SIZE_A\xC3\xB4\xC2\x90\xC2\x80\xC2\x80" "B"},
        {"a surrogate", "\xED\xA0\x80", "DIE_SIZE_A\xC3\xAD\xC2\xA0\xC2\x80" "B"},
        {"overlong in two bytes", "\xC0\xAF", "DIE_SIZE_A\xC3\x80\xC2\xAF" "B"},
        {"overlong \"/\" in three bytes", "\xE0\x80\xAF", "DIE_SIZE_A\xC3\xA0\xC2\x80\xC2\xAF" "B"},
        {"valid UTF-8 stays", "\xC3\xBC", "DIE_SIZE_A\xC3\xBC" "B"},
    };
    // Each case runs one DIE_SIZE line and one SET line, with the test bytes inside the device
    // name, the SET name and the SET value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stores are emptied so each case's entries stand alone.
        Reset({"Tapvane"});
        ScriptShuttle.Clear();
        WriteScript("s.txt", "DIE_SIZE A" + c.bytes + "B = 5\nSET N" + c.bytes + " = v" + c.bytes + "\n");
        RunScriptFile(dir.Path() + "/s.txt");
        EXPECT_EQ(Options().GetValue(c.key), "5");
        // Nothing lands under the bare DIE_SIZE_ key, so the odd bytes did not empty or cut the
        // device name.
        EXPECT_EQ(Options().GetValue("DIE_SIZE_"), "");
        // Skips the 10 characters of DIE_SIZE_A and the final B: for the valid case the key has 13
        // bytes and substr(10, 2) leaves C3 BC.
        const std::string text = c.key.substr(10, c.key.size() - 11);  // between A and B
        EXPECT_EQ(ScriptEntries(), (std::vector<std::string>{"N" + text + "=v" + text}));
    }
}

TEST_F(ScriptTest, FileInInternalPathFormIsFound)
{
    WriteScript("init.txt", "SET A = 1\n");
    std::string internal = dir.Path() + "/init.txt";
    // Turns the path into its backslash form; the run still finds the file, so backslashes are
    // read as separators.
    for (char& c : internal)
        if (c == '/')
            c = '\\';
    RunScriptFile(internal);
    EXPECT_EQ(ScriptEntries(), (std::vector<std::string>{"A=1"}));
}

TEST_F(ScriptTest, MissingDirectoryOrUnreadablePathExecutesNothingAndSaysWhy)
{
    WriteScript("locked.txt", "SET A = 1\n");
    // No permission bits, so a reader that is not root is refused.
    std::filesystem::permissions(dir.Path() + "/locked.txt", std::filesystem::perms::none);
    std::filesystem::create_directory(dir.Path() + "/folder.txt");
    ASSERT_EQ(mkfifo((dir.Path() + "/pipe.txt").c_str(), 0600), 0);
    const struct {
        std::string path;
        ScriptFileRead::State state;
        const char* reason;
    } cases[] = {
        {dir.Path() + "/missing.txt", ScriptFileRead::Absent, "No such file or directory"},
        {std::string(), ScriptFileRead::Absent, "No such file or directory"},
        {dir.Path() + "/folder.txt", ScriptFileRead::Unreadable, "Is a directory"},
        // Nobody writes the pipe: reading it would wait for ever.
        {dir.Path() + "/pipe.txt", ScriptFileRead::Unreadable, "Not a regular file"},
    };
    // An empty path counts as absent, and the directory and the pipe as present but unreadable;
    // Reason gives the text for each.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ScriptFileRead read = RunScriptFile(c.path);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.Reason(), c.reason);
    }
    // None of the failed reads runs any line.
    EXPECT_TRUE(ScriptEntries().empty());
    // Root reads the locked file all the same.
    const ScriptFileRead locked = RunScriptFile(dir.Path() + "/locked.txt");
    if (::geteuid() != 0) {
        EXPECT_EQ(locked.state, ScriptFileRead::Unreadable);
        EXPECT_EQ(locked.Reason(), "Permission denied");
        EXPECT_TRUE(ScriptEntries().empty());
    }
}

// A script the person named but that cannot be run is said, on standard
// error and, when someone is there, in the warning box; an optional one is
// said only when it is there and cannot be read. The run goes on.
TEST_F(ScriptTest, UnreadScriptIsSaid)
{
    std::filesystem::create_directory(dir.Path() + "/folder.txt");
    const std::string missing = dir.Path() + "/missing.txt";
    const std::string folder = dir.Path() + "/folder.txt";
    const std::string missingLine =
        "Could not read the script \"" + missing + "\": No such file or directory; it was not run";
    const std::string folderLine = "Could not read the script \"" + folder + "\": Is a directory; it was not run";
    // The same calls run under both program names; only Tapvane counts as attended and gets the
    // warning boxes.
    for (const char* program : {"Tapvane", "TapvaneGenerator"}) {
        SCOPED_TRACE(program);
        const bool attended = std::string(program) == "Tapvane";
        const MessageBoxRecorder shown;
        Reset({program, "-Script", missing});
        testing::internal::CaptureStderr();
        // The -Script option names the missing file, so it is said; of the two optional calls
        // after it the directory is said and the missing file is not, leaving two lines on
        // standard error.
        RunScriptOption();
        RunScriptFileSaying(folder, false);
        RunScriptFileSaying(missing, false);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), missingLine + "\n" + folderLine + "\n");
        // Each recorded box reads title|text|style, the style being the OK and warning flags
        // combined.
        const std::string style = "|" + std::to_string(MessageBoxOk | MessageBoxWarning);
        if (attended)
            EXPECT_EQ(shown.Lines(),
                      (std::vector<std::string>{"Script|" + missingLine + style, "Script|" + folderLine + style}));
        else
            EXPECT_TRUE(shown.boxes.empty());
    }
}

TEST_F(ScriptTest, ScriptOptionRunsTheNamedFileOnlyWhenGiven)
{
    // With no -Script in the options nothing is run.
    RunScriptOption();
    EXPECT_TRUE(ScriptEntries().empty());
    WriteScript("opt.txt", "SET FromOption = yes\n");
    Reset({"Tapvane", "-Script", dir.Path() + "/opt.txt"});
    RunScriptOption();
    EXPECT_EQ(ScriptEntries(), (std::vector<std::string>{"FromOption=yes"}));
}

}  // namespace
