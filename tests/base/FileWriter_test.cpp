// Whole-file writing on a real file system: complete or not at all, and never
// waiting on something that is not a regular file.
#include "base/FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.Path().empty()); }
    std::string In(const std::string& name) const { return dir_.Path() + "/" + name; }

private:
    TempDirectory dir_;
};

TEST_F(FileWriterTest, WritesTheWholeTextOverWhatStoodThere)
{
    const std::string path = In("f.txt");
    const std::string big(300000, 'x');
    EXPECT_EQ(WriteWholeFile(path, big), FileWriteResult::Written);
    EXPECT_EQ(ReadWholeFile(path), big);
    EXPECT_EQ(WriteWholeFile(path, std::string("a\0b\n", 4)), FileWriteResult::Written);
    EXPECT_EQ(ReadWholeFile(path), std::string("a\0b\n", 4));
    EXPECT_EQ(WriteWholeFile(path, ""), FileWriteResult::Written);
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(FileWriterTest, WritesThroughALinkAndKeepsIt)
{
    std::ofstream(In("target")) << "old";
    fs::create_symlink(In("target"), In("link"));
    EXPECT_EQ(WriteWholeFile(In("link"), "new"), FileWriteResult::Written);
    EXPECT_TRUE(fs::is_symlink(In("link")));
    EXPECT_EQ(ReadWholeFile(In("target")), "new");
}

TEST_F(FileWriterTest, MissingDirectoryCannotBeCreated)
{
    EXPECT_EQ(WriteWholeFile(In("missing/f.txt"), "x"), FileWriteResult::CannotCreate);
    EXPECT_EQ(WriteWholeFile("", "x"), FileWriteResult::CannotCreate);
    EXPECT_FALSE(fs::exists(In("missing")));
}

// A path the system cannot even look at is not "something other than a
// file": the result names what the system said about it.
TEST_F(FileWriterTest, FailureCarriesTheSystemsReason)
{
    std::ofstream(In("plain")) << "kept";
    fs::create_symlink(In("loop_b"), In("loop_a"));
    fs::create_symlink(In("loop_a"), In("loop_b"));
    fs::create_directory(In("dir"));
    ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
    fs::create_symlink(In("linked_dir/"), In("link_to_dir_name"));
    const struct {
        std::string path;
        FileWriteResult result;
        int error;
        const char* reason;
    } cases[] = {
        {In("plain/f.txt"), FileWriteResult::CannotCreate, ENOTDIR, "Not a directory"},
        {In("plain/sub/f.txt"), FileWriteResult::CannotCreate, ENOTDIR, "Not a directory"},
        {In("loop_a"), FileWriteResult::CannotCreate, ELOOP, "Too many levels of symbolic links"},
        {In(std::string(300, 'n')), FileWriteResult::CannotCreate, ENAMETOOLONG, "File name too long"},
        {In("missing/f.txt"), FileWriteResult::CannotCreate, ENOENT, "No such file or directory"},
        {"", FileWriteResult::CannotCreate, ENOENT, "No such file or directory"},
        {In("dir"), FileWriteResult::NotAFile, EISDIR, "Is a directory"},
        // Nothing stands there: not a directory, a name no file can have,
        // also when a link leads to it.
        {In("newdir/"), FileWriteResult::NotAFileName, 0, "Not a file name: it ends with \"/\""},
        {In("link_to_dir_name"), FileWriteResult::NotAFileName, 0,
         "Not a file name: it is a link to a name that ends with \"/\""},
        {In("pipe"), FileWriteResult::NotAFile, 0, "Not a regular file"},
    };
    for (const auto& c : cases) {
        const FileWriteOutcome outcome = WriteWholeFile(c.path, "x");
        EXPECT_EQ(outcome, c.result) << c.path;
        EXPECT_EQ(outcome.error, c.error) << c.path;
        EXPECT_EQ(outcome.Reason(), c.reason) << c.path;
    }
    EXPECT_EQ(ReadWholeFile(In("plain")), "kept");
    EXPECT_TRUE(fs::is_symlink(In("loop_a")));
    EXPECT_FALSE(fs::exists(In("newdir")));
    EXPECT_FALSE(fs::exists(In("linked_dir")));
    EXPECT_TRUE(fs::is_symlink(In("link_to_dir_name")));
}

// An output that is not written is named once on standard error, with the
// reason; a written one says nothing.
TEST_F(FileWriterTest, UnwrittenOutputIsReportedOnOneLine)
{
    std::ofstream(In("plain")) << "kept";
    testing::internal::CaptureStderr();
    const bool failed = WriteOutputOrReport(In("plain/f.txt"), "x");
    const bool written = WriteOutputOrReport(In("f.txt"), "x");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(failed);
    EXPECT_TRUE(written);
    EXPECT_EQ(said, "Could not write \"" + In("plain/f.txt") + "\": Not a directory\n");
    EXPECT_EQ(ReadWholeFile(In("f.txt")), "x");
}

// Nobody reads the pipe: the write is refused at once (the alarm ends a hang).
TEST_F(FileWriterTest, NamedPipeIsRefusedWithoutWaiting)
{
    const std::string pipe = In("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, In("link_to_pipe"));
    EXPECT_EXIT(
        {
            alarm(5);
            const bool refused = WriteWholeFile(pipe, "text") == FileWriteResult::NotAFile &&
                                 WriteWholeFile(In("link_to_pipe"), "text") == FileWriteResult::NotAFile;
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(FileWriterTest, DirectoryAndDeviceAreRefusedAndLeftAlone)
{
    fs::create_directory(In("dir"));
    std::ofstream(In("dir/inside")) << "kept";
    EXPECT_EQ(WriteWholeFile(In("dir"), "text"), FileWriteResult::NotAFile);
    EXPECT_EQ(ReadWholeFile(In("dir/inside")), "kept");

    struct stat info {};
    if (stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode)) {
        EXPECT_EQ(WriteWholeFile("/dev/null", "text"), FileWriteResult::NotAFile);
        ASSERT_EQ(stat("/dev/null", &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// The file-size limit stops the write half-way, as a full disk would: no
// partial file stays, neither a new one nor one that stood there before, and
// through a link the target is emptied rather than deleted. In a child
// process, so the limit never reaches the other tests.
TEST_F(FileWriterTest, WriteStoppedHalfWayLeavesNoPartialFile)
{
    std::ofstream(In("old.txt")) << "previous";
    std::ofstream(In("target")) << "previous";
    fs::create_symlink(In("target"), In("link"));
    const std::string names[] = {"new.txt", "old.txt", "link"};
    const std::string text(100000, 'y');
    EXPECT_EXIT(
        {
            alarm(5);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small{};
            small.rlim_cur = small.rlim_max = 4096;
            if (setrlimit(RLIMIT_FSIZE, &small) != 0)
                std::_Exit(2);
            int failures = 0;
            for (const std::string& name : names)
                failures += WriteWholeFile(In(name), text) != FileWriteResult::CannotWrite;
            std::_Exit(failures);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(In("new.txt")));
    EXPECT_FALSE(fs::exists(In("old.txt")));
    EXPECT_TRUE(fs::is_symlink(In("link")));
    EXPECT_EQ(ReadWholeFile(In("target")), "");
}

}  // namespace
