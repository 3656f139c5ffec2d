// What a generation could not write: a folder that cannot be made is said
// once, the outputs below it name it as their reason, and every line is kept
// until the next generation begins.
#include "base/OutputReport.h"

#include "base/FilePaths.h"
#include "base/FileWriter.h"
#include "base/PlainText.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

TEST(OutputReportTest, UncreatedFolderIsSaidOnceAndNamedByTheOutputsBelowIt)
{
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string plain = dir.Path() + "/plain";
    std::ofstream(plain) << "kept";
    const std::string folderLine = "Could not create the folder \"" + plain + "\": File exists";
    const std::string below = "the folder \"" + plain + "\" could not be created";

    BeginOutputReport();
    testing::internal::CaptureStderr();
    MakeDirectories(BackslashSeparators(plain + "/a/b"));
    const std::string file = NormaliseFilePath(BackslashSeparators(plain + "/a/c/f.txt"));
    EXPECT_FALSE(WriteOutputOrReport(file, "x"));
    // Elsewhere the system's own reason stands.
    EXPECT_FALSE(WriteOutputOrReport(dir.Path() + "/missing/f.txt", "x"));
    EXPECT_TRUE(WriteOutputOrReport(dir.Path() + "/f.txt", "x"));
    const std::string said = testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = {
        folderLine,
        "Could not write \"" + plain + "/a/c/f.txt\": " + below,
        "Could not write \"" + dir.Path() + "/missing/f.txt\": No such file or directory",
    };
    EXPECT_EQ(OutputProblems(), lines);
    EXPECT_EQ(said, lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
    EXPECT_EQ(ReadWholeFile(plain), "kept");

    // A new generation forgets both the lines and the folders.
    BeginOutputReport();
    EXPECT_TRUE(OutputProblems().empty());
    EXPECT_EQ(UncreatedFolderOf(file), "");
    testing::internal::CaptureStderr();
    MakeDirectories(BackslashSeparators(plain + "/a"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), folderLine + "\n");
    EXPECT_EQ(UncreatedFolderOf(file), plain);
    EXPECT_EQ(UncreatedFolderOf(plain + "x/f.txt"), "");
}

}  // namespace
