// The filter system's generator object writes through the generator's file table.
#include "config/run/Generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/OptionStore.h"
#include "hdlgen/OutputFileTable.h"
#include "support/TempDirectory.h"

namespace {

TEST(Generator, WritesTableEntriesAndTextFiles)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    Options().SetValue("WorkDirectory", dir.Path() + "/");
    Options().SetValue("UniqueName", "m_");
    TheOutputFileTable.Reset();
    const OutputFileHandle h = OpenOutputFile("out\\VZR_UNIQUE_a.txt", "r");  // kept off the disk by close
    PrintToOutputFile(h, "ENTITY VZR_UNIQUE_x");
    TheGenerator.WriteOutputFile(h / 64 - 1);
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/out/m_a.txt"), "ENTITY m_x");
    EXPECT_EQ(TheOutputFileTable.entries[0].text, "ENTITY m_x");

    EXPECT_TRUE(TheGenerator.WriteTextFile(dir.Path() + "/a\\b.txt", "x\n"));
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/a/b.txt"), "x\n");
    EXPECT_FALSE(TheGenerator.WriteTextFile(dir.Path() + "/a", "x\n"));  // a directory stands there
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() + "/a"));
    TheOutputFileTable.Reset();
}

}  // namespace
