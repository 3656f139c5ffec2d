// File paths: base path, program path resolution, directory creation and
// environment expansion, in a temporary folder.
#include "base/FilePaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

std::string Internal(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A fresh temporary directory, removed afterwards; the current directory and
// the environment variables a test changes are put back.
class TempDirTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp_.Path().empty());
        dir_ = temp_.Path();
        oldCwd_ = fs::current_path();
    }
    void TearDown() override
    {
        fs::current_path(oldCwd_);
        for (const auto& name : setVars_)
            ::unsetenv(name.c_str());
        if (pathSaved_)
            ::setenv("PATH", oldPath_.c_str(), 1);
    }
    void SetVar(const std::string& name, const std::string& value)
    {
        ::setenv(name.c_str(), value.c_str(), 1);
        setVars_.push_back(name);
    }
    void SetSearchPath(const std::string& value)
    {
        const char* old = std::getenv("PATH");
        oldPath_ = old ? old : "";
        pathSaved_ = true;
        ::setenv("PATH", value.c_str(), 1);
    }
    void MakeExecutable(const std::string& path)
    {
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), 0755);
    }

    TempDirectory temp_;
    std::string dir_;
    fs::path oldCwd_;
    std::vector<std::string> setVars_;
    std::string oldPath_;
    bool pathSaved_ = false;
};

TEST(BasePathTest, DirectoryOfTheProgramPath)
{
    const struct {
        const char* program;
        const char* base;
    } cases[] = {
        {"d:\\tools\\app\\conf.exe", "D:\\tools\\app"},
        {"\\opt\\tapvane\\bin\\Tapvane", "\\opt\\tapvane\\bin"},
        {"\\opt\\a:b\\Tapvane", "\\opt\\a:b"},  // only a drive letter changes case
        {"\\Tapvane", ""},
        {"Tapvane", ""},
        {"/opt/tapvane/Tapvane", ""},  // "/" is no separator of the internal form
    };
    for (const auto& c : cases) {
        SetBasePath(c.program);
        EXPECT_EQ(BasePath(), c.base) << c.program;
    }
    std::string file;
    SetBasePath("d:\\tools\\app\\conf.exe");
    SourceFilePath(file, "Coeffs.Txt");
    EXPECT_EQ(file, "D:\\tools\\app\\Coeffs.Txt");
    SetBasePath("Tapvane");
    SourceFilePath(file, "Coeffs.Txt");
    EXPECT_EQ(file, "\\Coeffs.Txt");
}

TEST_F(TempDirTest, ProgramPathIsAbsoluteInternalAndKeepsLinkNames)
{
    fs::create_directories(dir_ + "/bin");
    MakeExecutable(dir_ + "/bin/Tapvane");
    fs::create_symlink("Tapvane", dir_ + "/bin/TapvaneGenerator");

    EXPECT_EQ(ResolveProgramPath(dir_ + "/bin/TapvaneGenerator"), Internal(dir_ + "/bin/TapvaneGenerator"));
    fs::current_path(dir_);
    const std::string cwd = fs::current_path().string();  // /tmp may itself be a link
    EXPECT_EQ(ResolveProgramPath("./bin//TapvaneGenerator"), Internal(cwd + "/bin/TapvaneGenerator"));

    // A bare name is found on PATH, an empty PATH entry meaning the current directory.
    SetSearchPath("/nonexistent:" + dir_ + "/bin");
    EXPECT_EQ(ResolveProgramPath("TapvaneGenerator"), Internal(dir_ + "/bin/TapvaneGenerator"));
    fs::current_path(dir_ + "/bin");
    SetSearchPath(":/nonexistent");
    EXPECT_EQ(ResolveProgramPath("Tapvane"), Internal(fs::current_path().string() + "/Tapvane"));

    // Not on PATH: the running executable, which is this test program.
    SetSearchPath("/nonexistent");
    const std::string self = ResolveProgramPath("TapvaneNotThere");
    EXPECT_EQ(self.front(), '\\');
    EXPECT_EQ(self, Internal(fs::read_symlink("/proc/self/exe").string()));
}

TEST_F(TempDirTest, MakeDirectoriesCreatesMissingParents)
{
    const std::string target = Internal(dir_) + "\\out\\rtl\\core";
    MakeDirectories(target);
    EXPECT_TRUE(fs::is_directory(dir_ + "/out/rtl/core"));

    // An existing directory, also with a trailing separator, stays as it is.
    std::ofstream(dir_ + "/out/rtl/core/keep.txt") << "x";
    MakeDirectories(target + "\\");
    EXPECT_TRUE(fs::exists(dir_ + "/out/rtl/core/keep.txt"));

    // Relative directories of any length are made below the current directory.
    fs::current_path(dir_);
    MakeDirectories("ab\\x");
    EXPECT_TRUE(fs::is_directory(dir_ + "/ab/x"));

    // A drive name is never made, so nothing below it is either.
    MakeDirectories("D:\\out\\rtl");
    EXPECT_FALSE(fs::exists(dir_ + "/D:"));

    // A place where nothing can be made is left alone without a fault.
    std::ofstream(dir_ + "/file") << "x";
    MakeDirectories(Internal(dir_) + "\\file\\sub");
    EXPECT_FALSE(fs::exists(dir_ + "/file/sub"));
    MakeDirectories("");
}

TEST_F(TempDirTest, OverlongDirectoryEndsQuickly)
{
    // Far beyond what the file system takes: made as deep as it goes, then given up.
    std::string path = Internal(dir_);
    for (int i = 0; i < 200000; ++i)
        path += "\\a";
    const auto start = std::chrono::steady_clock::now();
    MakeDirectories(path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(fs::is_directory(dir_ + "/a/a/a"));
}

TEST_F(TempDirTest, NormaliseFilePathExpandsVariablesAndMakesTheDirectory)
{
    SetVar("TAPVANE_TEST_OUT", dir_);
    SetVar("TAPVANE_TEST_SUB", "sub");
    ::unsetenv("TAPVANE_TEST_UNSET");
    const struct {
        const char* path;
        std::string native;
        std::string directory;
    } cases[] = {
        {"%TAPVANE_TEST_OUT%\\rtl\\vhdl\\a.vhd", dir_ + "/rtl/vhdl/a.vhd", dir_ + "/rtl/vhdl"},
        {"${TAPVANE_TEST_OUT}\\x\\b.v", dir_ + "/x/b.v", dir_ + "/x"},
        {"$TAPVANE_TEST_OUT\\$TAPVANE_TEST_SUB.d\\c.gen", dir_ + "/sub.d/c.gen", dir_ + "/sub.d"},
        {"rel\\d.txt", "rel/d.txt", dir_ + "/rel"},
        {"%TAPVANE_TEST_UNSET%\\e.txt", "%TAPVANE_TEST_UNSET%/e.txt", dir_ + "/%TAPVANE_TEST_UNSET%"},
        {"$TAPVANE_TEST_UNSET\\f.txt", "$TAPVANE_TEST_UNSET/f.txt", dir_ + "/$TAPVANE_TEST_UNSET"},
        {"100%\\g.txt", "100%/g.txt", dir_ + "/100%"},
    };
    fs::current_path(dir_);
    for (const auto& c : cases) {
        EXPECT_EQ(NormaliseFilePath(c.path), c.native) << c.path;
        EXPECT_TRUE(fs::is_directory(c.directory)) << c.path;
    }
    EXPECT_EQ(NormaliseFilePath("plain.txt"), "plain.txt");
}

TEST_F(TempDirTest, NativePathExpandsAndTurnsSeparators)
{
    SetVar("TAPVANE_TEST_OUT", "/work/out/");
    EXPECT_EQ(NativePath("\\opt\\tapvane\\init.txt"), "/opt/tapvane/init.txt");
    EXPECT_EQ(NativePath("%TAPVANE_TEST_OUT%rtl\\x.cxf"), "/work/out/rtl/x.cxf");
    EXPECT_EQ(NativePath("${TAPVANE_TEST_OUT"), "${TAPVANE_TEST_OUT");
    EXPECT_EQ(NativePath(""), "");
}

}  // namespace
