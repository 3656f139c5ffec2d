/*
 * Drives the output file table directly. OpenOutputFile registers an entry and returns a handle
 * equal to (index + 1) × 64, or 0 when refused. PrintToOutputFile appends formatted text to that
 * entry. CloseOutputFile replaces the unique-name marker and writes the text below the work
 * directory. The table rewrites paths from the UniqueName and HDL options, marks entries by kind,
 * ignores handles that name no entry, and holds at most Capacity entries, checked here as 20.
 * Failures to write are reported on standard error without stopping later entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GeneratorTestSupport.h"
#include "hdlgen/GeneratedTextFile.h"
#include "hdlgen/OutputFileTable.h"

namespace {

using OutputFileTableTest = GeneratorTest;

TEST_F(OutputFileTableTest, HandlesCountFromOneTimes64)
{
    // Handles run 64, 128, … 448; after Reset, numbering starts again at 64.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(OpenOutputFile("a", "w"), i * 64);
    EXPECT_EQ(TheOutputFileTable.count, 7);
    TheOutputFileTable.Reset();
    EXPECT_EQ(OpenOutputFile("a", "w"), 64);
}

// VZR_UNIQUE_ is replaced at every occurrence by the UniqueName option, and an empty name removes
// it. When HDL is anything but exactly "VHDL" (including lowercase "vhdl"), "vhdl" in the path
// becomes "vlog".
TEST_F(OutputFileTableTest, PathsTakeTheModuleNameAndLanguage)
{
    const struct {
        const char* hdl;
        const char* unique;
        const char* path;
        const char* stored;
    } cases[] = {
        {"VHDL", "some_module_name_", "rtl\\vhdl\\core\\fold\\VZR_UNIQUE_coef.vhd",
         "rtl\\vhdl\\core\\fold\\some_module_name_coef.vhd"},
        {"VERILOG", "some_module_name_", "rtl\\vhdl\\core\\fold\\VZR_UNIQUE_coef.v",
         "rtl\\vlog\\core\\fold\\some_module_name_coef.v"},
        {"vhdl", "m_", "rtl\\vhdl\\x\\VZR_UNIQUE_VZR_UNIQUE_a", "rtl\\vlog\\x\\m_m_a"},
        // The language step runs after the name step and reaches the option's text too.
        {"VERILOG", "vhdl\\", "VZR_UNIQUE_f", "vlog\\f"},
        {"VHDL", "", "VZR_UNIQUE_coef.vhd", "coef.vhd"},
    };
    for (const auto& c : cases) {
        Options().SetValue("HDL", c.hdl);
        Options().SetValue("UniqueName", c.unique);
        OutputFileHandle h = OpenOutputFile(c.path, "w");
        // h / 64 - 1 recovers the entry index from the handle.
        EXPECT_EQ(TheOutputFileTable.entries[h / 64 - 1].path, c.stored) << c.path;
    }
}

TEST_F(OutputFileTableTest, CloseWritesBelowTheWorkDirectoryWithTheNameSubstituted)
{
    OutputFileHandle h = OpenOutputFile("rtl\\vhdl\\core\\fold\\VZR_UNIQUE_coef.vhd", "w");
    PrintToOutputFile(h, "ENTITY %s IS\n", "VZR_UNIQUE_const_arr");
    PrintToOutputFile(h, "END ENTITY VZR_UNIQUE_const_arr;%d\n", 7);
    // The marker inside printed text is replaced at close, and the table keeps the replaced text.
    EXPECT_EQ(CloseOutputFile(h), 0);

    const std::string expected = "ENTITY some_module_name_const_arr IS\nEND ENTITY some_module_name_const_arr;7\n";
    EXPECT_EQ(ReadWholeFile(DiskPath("rtl\\vhdl\\core\\fold\\some_module_name_coef.vhd")), expected);
    EXPECT_EQ(TheOutputFileTable.entries[0].text, expected);  // substituted in the table too
    EXPECT_EQ(TheOutputFileTable.count, 1);                   // the entry stays
}

TEST_F(OutputFileTableTest, WorkDirectoryIsConcatenatedWithoutSeparator)
{
    // Backslashes become '/', so "D\work" followed by "rtl\f.txt" gives "D/workrtl/f.txt".
    Options().SetValue("WorkDirectory", WorkDir() + "/D\\work");
    CloseOutputFile(OpenOutputFile("rtl\\f.txt", "w"));
    EXPECT_TRUE(std::filesystem::exists(WorkDir() + "/D/workrtl/f.txt"));
}

TEST_F(OutputFileTableTest, CoefficientInputAndUnclosedEntriesAreNeverWritten)
{
    // Mode "r" makes a coefficient-input entry, which is never written. The "wb" entry is never
    // closed, so nothing is written for it. The stimulus entry is closed and written. The second
    // entry's handle is 128.
    OutputFileHandle input = OpenOutputFile("in.txt", "r");
    OutputFileHandle open = OpenOutputFile("mem.vhd", "wb");
    OutputFileHandle stim = OpenOutputFile("stim.vhd");
    PrintToOutputFile(input, "x");
    MarkStimulusFile(stim);
    CloseOutputFile(input);
    CloseOutputFile(stim);

    EXPECT_EQ(TheOutputFileTable.entries[0].kind, OutputCoefficientInput);
    EXPECT_EQ(TheOutputFileTable.entries[1].kind, OutputHdlSource);
    EXPECT_EQ(TheOutputFileTable.entries[2].kind, OutputStimulus);
    EXPECT_FALSE(std::filesystem::exists(DiskPath("in.txt")));
    EXPECT_FALSE(std::filesystem::exists(DiskPath("mem.vhd")));
    EXPECT_TRUE(std::filesystem::exists(DiskPath("stim.vhd")));
    EXPECT_EQ(open, 128);
}

TEST_F(OutputFileTableTest, PrintFormatsAnyLengthAndIgnoresBadHandles)
{
    OutputFileHandle h = OpenOutputFile("f", "w");
    std::string big(10000, 'b');
    // Printing does not replace the marker; "   42|" plus the marker plus "|" is 6 + 11 + 1 = 18
    // characters before the 10000 b's.
    EXPECT_EQ(PrintToOutputFile(h, "%5d|%s|%s", 42, "VZR_UNIQUE_", big.c_str()), 0);
    EXPECT_EQ(TheOutputFileTable.entries[0].text, "   42|VZR_UNIQUE_|" + big);

    // 0 and -64 name no entry, 63 and 65 are not multiples of 64, and 128 lies past the single
    // entry. Each is ignored and returns 0, leaving entry 0 unchanged.
    for (OutputFileHandle bad : {0, 63, 65, 128, -64}) {
        EXPECT_EQ(PrintToOutputFile(bad, "x"), 0);
        MarkStimulusFile(bad);
        EXPECT_EQ(CloseOutputFile(bad), 0);
    }
    EXPECT_EQ(TheOutputFileTable.entries[0].text.size(), 18u + big.size());
    EXPECT_EQ(TheOutputFileTable.entries[0].kind, OutputHdlSource);
}

TEST_F(OutputFileTableTest, A21stEntryIsRefused)
{
    for (int i = 0; i < OutputFileTable::Capacity; ++i)
        ASSERT_NE(OpenOutputFile("f", "w"), 0);
    // The 21st open returns 0, and operations on handle 0 also return 0 without effect.
    EXPECT_EQ(OpenOutputFile("extra", "w"), 0);
    EXPECT_EQ(TheOutputFileTable.count, 20);
    EXPECT_EQ(PrintToOutputFile(0, "lost"), 0);
    EXPECT_EQ(CloseOutputFile(0), 0);
}

// The count is a public field: set beyond the table, it still names no entry
// past the last one.
TEST_F(OutputFileTableTest, ACountBeyondTheTableReachesNoFurther)
{
    for (int i = 0; i < OutputFileTable::Capacity; ++i)
        ASSERT_NE(OpenOutputFile("f", "w"), 0);
    // With the count forced to 25, handles 21 × 64 and 25 × 64 name indices 20 and 24, which are
    // past the table.
    TheOutputFileTable.count = OutputFileTable::Capacity + 5;
    for (OutputFileHandle beyond : {21 * 64, 25 * 64}) {
        EXPECT_EQ(PrintToOutputFile(beyond, "x"), 0);
        MarkStimulusFile(beyond);
        EXPECT_EQ(CloseOutputFile(beyond), 0);
        WriteOutputFileEntry(beyond / 64 - 1);
    }
    EXPECT_EQ(OpenOutputFile("extra", "w"), 0);
    // Handle 20 × 64 is index 19, the last real entry, which stays usable. No entry was closed, so
    // the work directory stays empty.
    EXPECT_EQ(PrintToOutputFile(20 * 64, "last"), 0);
    EXPECT_EQ(TheOutputFileTable.entries[19].text, "last");
    EXPECT_TRUE(std::filesystem::is_empty(WorkDir()));
}

TEST_F(OutputFileTableTest, ReopenedEntryStartsFresh)
{
    // An "r" entry with text is dropped by Reset; the next open must clear text, kind and flag,
    // not inherit them.
    OutputFileHandle h = OpenOutputFile("f", "r");
    PrintToOutputFile(h, "old");
    TheOutputFileTable.Reset();
    h = OpenOutputFile("g", "w");
    EXPECT_EQ(TheOutputFileTable.entries[0].text, "");
    EXPECT_EQ(TheOutputFileTable.entries[0].kind, OutputHdlSource);
    EXPECT_EQ(TheOutputFileTable.entries[0].flag, 0);
}

TEST_F(OutputFileTableTest, UncreatableFileIsSkippedAndTheNextWritten)
{
    // A directory stands where the file should go.
    std::filesystem::create_directories(DiskPath("busy"));
    // A directory in the file's place makes the write fail. Closing such an entry still returns 0.
    // A path with backslashes creates its nested folders.
    EXPECT_FALSE(WriteGeneratedTextFile(DiskPath("busy"), "text"));
    OutputFileHandle h = OpenOutputFile("busy", "w");
    EXPECT_EQ(CloseOutputFile(h), 0);
    EXPECT_TRUE(WriteGeneratedTextFile(DiskPath("a\\b\\c.txt"), "x\n"));
    EXPECT_EQ(ReadWholeFile(WorkDir() + "/a/b/c.txt"), "x\n");
}

// Each closed entry that cannot be written is named once on standard error,
// by the path the file system was asked for, with the true reason: here the
// folder that could not be created, said once before; the next entry is
// still written.
TEST_F(OutputFileTableTest, UnwritableEntryIsNamedOnceWithItsReason)
{
    // A plain file named "plain" blocks the folder of the first entry. The "r" entry adds no
    // message, since input entries are never written.
    std::ofstream(WorkDir() + "/plain") << "kept";
    testing::internal::CaptureStderr();
    CloseOutputFile(OpenOutputFile("plain\\rtl\\VZR_UNIQUE_a.vhd", "w"));
    CloseOutputFile(OpenOutputFile("rtl\\VZR_UNIQUE_b.vhd", "w"));
    CloseOutputFile(OpenOutputFile("coef.txt", "r"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Could not create the folder \"" + WorkDir() + "/plain\": File exists\n"
                    "Could not write \"" + WorkDir() + "/plain/rtl/some_module_name_a.vhd\": the folder \"" +
                        WorkDir() + "/plain\" could not be created\n");
    EXPECT_TRUE(std::filesystem::exists(WorkDir() + "/rtl/some_module_name_b.vhd"));
}

}  // namespace
