// The ".cxf" file: exact bytes, where it goes, and what happens when it cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ipxact/SpiritComponent.h"
#include "ipxact/SpiritComponentExcept.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// The file's lines joined by line feeds, with none after the last.
std::string JoinLines(const std::vector<std::string>& lines)
{
    // The separator is added before a line only once the text is non-empty, so {"a", "b"} becomes
    // "a\nb" with no line feed after the last line; the exact-bytes test needs this because a
    // written file ends at its final '>'.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The XML declaration that every expected file starts with.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>";

// Every expected file starts with these lines, up to the opening of the views. Only the component
// name varies: vendor, library and version are written as empty elements. The space after
// "<component>" is part of the expected bytes.
std::vector<std::string> Head(const std::string& name)
{
    return {declaration, "<component> ", "<vendor></vendor>", "<library></library>",
            "<name>" + name + "</name>", "<version></version>", "<hwModel>", "<views>"};
}

// Takes the left list by value so the caller's list is not changed, then appends the right one;
// this lets an expected file be written as Head(...) + body.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built the way a generation lists its files: one view and one file set per kind.
void AddKind(SpiritComponent& component, const std::string& view, const std::string& id,
             const std::vector<SpiritFileDescriptor>& files)
{
    // The view is added before its file set because AddFileSet refuses a set whose view is
    // missing, as the model tests show.
    component.AddView(SpiritView(view));
    SpiritFileSet set(id);
    // The files go into the local set before it is handed over, because the component stores a
    // copy and later changes to `set` would not reach it.
    for (const SpiritFileDescriptor& file : files)
        set.AddFile(file);
    component.AddFileSet(set, view);
}

// The expected ending for a component with no views or file sets: the views and fileSets elements
// are still written, but empty.
const std::vector<std::string> emptyTail = {"</views>", "</hwModel>", "<fileSets>", "</fileSets>", "</component>"};

// The directory is empty, so a path must be passed to Write; with neither a path nor a directory
// Write throws, as NoDirectoryAndNoPathThrows checks.
SpiritComponent Empty()
{
    return SpiritComponent("some_module_name_TAPVANE", "");
}

SpiritComponent VhdlGeneration()
{
    // The directory "w" is never used by these tests, because each one passes a full path to
    // Write.
    SpiritComponent c("some_module_name_TAPVANE", "w");
    AddKind(c, "HDL", "HDL_FILESET",
            {SpiritFileDescriptor("rtl\\vhdl\\core\\fold\\some_module_name_coef_mem.vhd", "VHDLSource", "TAPVANE_LIB"),
             SpiritFileDescriptor("rtl\\vhdl\\core\\fold\\some_module_name_coef.vhd", "VHDLSource", "TAPVANE_LIB")});
    AddKind(c, "Simulation", "STIMULUS_FILESET",
            {SpiritFileDescriptor("rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd", "VHDLSource", "TAPVANE_LIB")});
    return c;
}

// Views appear in the order they were added, and each one names its set through fileSetRef. The
// file sets follow, with their files in insertion order, each showing its type and logical name.
const std::vector<std::string> vhdlGenerationBody = {
    "<view>", "<name>HDL</name>", "<fileSetRef>HDL_FILESET</fileSetRef>", "</view>",
    "<view>", "<name>Simulation</name>", "<fileSetRef>STIMULUS_FILESET</fileSetRef>", "</view>",
    "</views>", "</hwModel>", "<fileSets>",
    "<fileSet fileSetId=\"HDL_FILESET\">",
    "<file>", "<name>rtl\\vhdl\\core\\fold\\some_module_name_coef_mem.vhd</name>",
    "<userFileType>VHDLSource</userFileType>", "<logicalName>TAPVANE_LIB</logicalName>", "</file>",
    "<file>", "<name>rtl\\vhdl\\core\\fold\\some_module_name_coef.vhd</name>",
    "<userFileType>VHDLSource</userFileType>", "<logicalName>TAPVANE_LIB</logicalName>", "</file>",
    "</fileSet>",
    "<fileSet fileSetId=\"STIMULUS_FILESET\">",
    "<file>", "<name>rtl\\vhdl\\test\\user\\coreparameters_tgi.vhd</name>",
    "<userFileType>VHDLSource</userFileType>", "<logicalName>TAPVANE_LIB</logicalName>", "</file>",
    "</fileSet>",
    "</fileSets>", "</component>"};

// The first HDL file has an empty logical name, and the stimulus file carries an extension with an
// empty value.
SpiritComponent VerilogGeneration()
{
    SpiritComponent c("m_TAPVANE", "w");
    SpiritFileDescriptor stimulus("rtl\\vlog\\test\\user\\coreparameters_tgi.v", "verilogSource", "TAPVANE_LIB");
    stimulus.AddVendorExtension("isIncludeFile", "");
    AddKind(c, "HDL", "HDL_FILESET",
            {SpiritFileDescriptor("rtl\\vlog\\core\\enum\\m_coef.v", "verilogSource", ""),
             SpiritFileDescriptor("rtl\\vlog\\core\\enum\\m_ram.v", "verilogSource", "TAPVANE_LIB")});
    AddKind(c, "Simulation", "STIMULUS_FILESET", {stimulus});
    return c;
}

// No logicalName element is written for a file whose logical name is empty. An extension with an
// empty value is written as an empty open and close pair inside its own vendorExtensions element.
const std::vector<std::string> verilogGenerationBody = {
    "<view>", "<name>HDL</name>", "<fileSetRef>HDL_FILESET</fileSetRef>", "</view>",
    "<view>", "<name>Simulation</name>", "<fileSetRef>STIMULUS_FILESET</fileSetRef>", "</view>",
    "</views>", "</hwModel>", "<fileSets>",
    "<fileSet fileSetId=\"HDL_FILESET\">",
    "<file>", "<name>rtl\\vlog\\core\\enum\\m_coef.v</name>", "<userFileType>verilogSource</userFileType>", "</file>",
    "<file>", "<name>rtl\\vlog\\core\\enum\\m_ram.v</name>", "<userFileType>verilogSource</userFileType>",
    "<logicalName>TAPVANE_LIB</logicalName>", "</file>",
    "</fileSet>",
    "<fileSet fileSetId=\"STIMULUS_FILESET\">",
    "<file>", "<name>rtl\\vlog\\test\\user\\coreparameters_tgi.v</name>", "<userFileType>verilogSource</userFileType>",
    "<logicalName>TAPVANE_LIB</logicalName>",
    "<vendorExtensions>", "<isIncludeFile></isIncludeFile>", "</vendorExtensions>", "</file>",
    "</fileSet>",
    "</fileSets>", "</component>"};

// Extensions at every level, texts with characters that are written unescaped.
SpiritComponent ExtensionsEverywhere()
{
    // Puts extensions on the component, the view, the file set and the file, so that the position
    // of each one in the output can be checked.
    SpiritComponent c("X", "w");
    SpiritView view("V");
    view.AddVendorExtension("onView", "v");
    c.AddView(view);
    SpiritFileSet set("S");
    SpiritFileDescriptor file("a&b<c>\"d\".vhd", "VHDLPackage", "L");
    file.AddVendorExtension("onFile", "f");
    file.AddVendorExtension("second", "2");
    set.AddFile(file);
    set.AddVendorExtension("onSet", "s");
    c.AddFileSet(set, "V");
    c.AddVendorExtension("onComponent", "c&<");
    c.AddVendorExtension("last", "");
    return c;
}

// Each extension gets its own vendorExtensions wrapper, so the file's two extensions give two
// wrappers. Set extensions come after the set's files, and component extensions come after
// fileSets. The file type is written as the stored "VHDLPackage", even though GetFileType reports
// it as VHDLSource.
const std::vector<std::string> extensionsBody = {
    "<view>", "<name>V</name>", "<fileSetRef>S</fileSetRef>",
    "<vendorExtensions>", "<onView>v</onView>", "</vendorExtensions>", "</view>",
    "</views>", "</hwModel>", "<fileSets>",
    "<fileSet fileSetId=\"S\">",
    "<file>", "<name>a&b<c>\"d\".vhd</name>", "<userFileType>VHDLPackage</userFileType>",
    "<logicalName>L</logicalName>",
    "<vendorExtensions>", "<onFile>f</onFile>", "</vendorExtensions>",
    "<vendorExtensions>", "<second>2</second>", "</vendorExtensions>", "</file>",
    "<vendorExtensions>", "<onSet>s</onSet>", "</vendorExtensions>", "</fileSet>",
    "</fileSets>",
    "<vendorExtensions>", "<onComponent>c&<</onComponent>", "</vendorExtensions>",
    "<vendorExtensions>", "<last></last>", "</vendorExtensions>",
    "</component>"};

// One exact-output case: the title names both the trace and the file written, build makes a fresh
// component, and the lines are joined to give the expected bytes.
struct ExactCase {
    const char* title;
    std::function<SpiritComponent()> build;
    std::vector<std::string> lines;
};

// Each test gets its own TempDirectory. SetUp stops the test when the path is empty, because In
// would then build paths at the filesystem root.
class ComponentFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }
    std::string In(const std::string& name) const { return dir.Path() + "/" + name; }
    TempDirectory dir;
};

TEST_F(ComponentFileTest, WritesExactBytes)
{
    // The cases cover the empty tail, both generation layouts and extensions at every level.
    const ExactCase cases[] = {
        {"empty", Empty,
         Head("some_module_name_TAPVANE") + emptyTail},
        {"vhdl", VhdlGeneration, Head("some_module_name_TAPVANE") + vhdlGenerationBody},
        {"verilog", VerilogGeneration, Head("m_TAPVANE") + verilogGenerationBody},
        {"extensions", ExtensionsEverywhere, Head("X") + extensionsBody},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case writes its own file, named after its title, so no case can read what another
        // case wrote.
        const std::string path = In(std::string(c.title) + ".cxf");
        EXPECT_TRUE(c.build().Write(path));
        const std::string text = ReadWholeFile(path);
        EXPECT_EQ(text, JoinLines(c.lines));
        // The assert guards text.back(), which would be undefined on an empty string.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '>');
    }
}

TEST_F(ComponentFileTest, EmptyPathWritesDirectorySlashNameCxf)
{
    // With an empty path, Write builds directory + "/" + name + ".cxf" from the component's own
    // fields.
    SpiritComponent component("N", dir.Path());
    EXPECT_TRUE(component.Write(""));
    EXPECT_EQ(ReadWholeFile(In("N.cxf")), JoinLines(Head("N") + emptyTail));
}

TEST_F(ComponentFileTest, DirectoryInInternalFormIsFound)
{
    // Turns the directory into backslash form; Write must map the backslashes back to separators
    // to find the directory.
    std::string internal = dir.Path();
    for (char& c : internal)
        if (c == '/')
            c = '\\';
    EXPECT_TRUE(SpiritComponent("N", internal).Write(""));
    EXPECT_TRUE(fs::is_regular_file(In("N.cxf")));
}

TEST_F(ComponentFileTest, GivenPathWinsOverDirectory)
{
    fs::create_directory(In("sub"));
    // An explicit path is used as given, and the component's directory plays no part.
    EXPECT_TRUE(SpiritComponent("N", In("sub")).Write(In("other.cxf")));
    EXPECT_TRUE(fs::is_regular_file(In("other.cxf")));
    EXPECT_FALSE(fs::exists(In("sub/N.cxf")));
}

TEST_F(ComponentFileTest, LongerExistingFileIsReplacedWhole)
{
    const std::string path = In("N.cxf");
    // The 4096 bytes are longer than the component text, so the file must be truncated rather than
    // overwritten in place, which would leave a tail of 'x'.
    std::ofstream(path) << std::string(4096, 'x');
    EXPECT_TRUE(SpiritComponent("N", "").Write(path));
    EXPECT_EQ(ReadWholeFile(path), JoinLines(Head("N") + emptyTail));
}

TEST(ComponentFileNowhere, NoDirectoryAndNoPathThrows)
{
    // When the name is empty, the message drops both the name and the space that follows it.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"some_module_name_TAPVANE", "Cannot write Spirit Component some_module_name_TAPVANE Path not specified."},
        {"", "Cannot write Spirit Component Path not specified."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // A missing path and directory throws instead of returning false, unlike the
            // failed-open cases below.
            SpiritComponent(c.name, "").Write("");
            ADD_FAILURE() << "no exception";
        } catch (const SpiritComponentExcept& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(ComponentFileTest, UnopenableFileGivesFalseAndLeavesNothing)
{
    // A directory at the target path cannot be opened as a file; Write returns false and must
    // neither replace the directory nor put anything in it.
    fs::create_directory(In("N.cxf"));
    const SpiritComponent component("N", dir.Path());
    EXPECT_FALSE(component.Write(""));
    EXPECT_TRUE(fs::is_directory(In("N.cxf")));
    EXPECT_TRUE(fs::is_empty(In("N.cxf")));

    // A missing parent directory is not created.
    EXPECT_FALSE(component.Write(In("missing/N.cxf")));
    EXPECT_FALSE(fs::exists(In("missing")));
}

// The component file that cannot be written is named on standard error, with
// the system's reason: below a regular file nothing "stands" at the path.
TEST_F(ComponentFileTest, UnwrittenFileIsNamedWithTheSystemsReason)
{
    // Each path fails for a different reason: "plain" is a regular file and so cannot be a parent,
    // "loop" is a link to itself, 260 characters exceed the usual limit for one name, and In(".")
    // is the directory itself.
    std::ofstream(In("plain")) << "kept";
    const std::string loop = In("loop");
    fs::create_symlink(loop, loop);
    const struct {
        std::string path, reason;
    } cases[] = {
        {In("plain/N.cxf"), "Not a directory"},
        {loop, "Too many levels of symbolic links"},
        {In(std::string(260, 'n') + ".cxf"), "File name too long"},
        {In("."), "Is a directory"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SpiritComponent("N", "").Write(c.path)) << c.path;
        // The message is the quoted path, a colon and the system's error text for that failure,
        // followed by one line feed.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not write \"" + c.path + "\": " + c.reason + "\n");
    }
    testing::internal::CaptureStderr();
    // A successful write prints nothing on standard error.
    EXPECT_TRUE(SpiritComponent("N", "").Write(In("N.cxf")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ComponentFileTest, DirectoryWithoutRightsGivesFalse)
{
    const std::string locked = In("locked");
    fs::create_directory(locked);
    // The directory is left readable and searchable, but not writable.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // If the probe can still be created, the user bypasses the permission bits, and the test could
    // not fail, so it is skipped.
    if (std::ofstream(locked + "/probe"))
        GTEST_SKIP() << "this user may write anywhere (root)";
    EXPECT_FALSE(SpiritComponent("N", locked).Write(""));
    EXPECT_FALSE(fs::exists(locked + "/N.cxf"));
}

// A write that fails half-way (the file-size limit here) must not leave the
// truncated text behind as if it were the component.
TEST_F(ComponentFileTest, WriteFailingHalfWayLeavesNoFile)
{
    const std::string path = In("N.cxf");
    std::ofstream(path) << "previous";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that going over the limit makes the write fail with an error instead
    // of killing the test process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 64-byte soft limit is far smaller than the VHDL component's text, so the write fails
    // part-way through the file.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool written = VhdlGeneration().Write(path);

    // The limit and the handler are restored before any check, so that later tests in the same
    // process write with the normal limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    // The earlier "previous" file is gone as well: it is replaced by neither the old text nor the
    // truncated one.
    EXPECT_FALSE(fs::exists(path));
}

// Nobody reads the pipe: the write must give up at once instead of waiting.
TEST_F(ComponentFileTest, NamedPipeGivesFalseWithoutWaiting)
{
    const std::string path = In("N.cxf");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The write runs in a child process. alarm(5) kills the child if Write blocks on the pipe, and
    // that fails the exit-code check. Exit code 0 means Write returned false.
    EXPECT_EXIT(
        {
            alarm(5);
            std::_Exit(VhdlGeneration().Write(path) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // The failed write must leave the pipe in place, unlike the half-way failure, where the file
    // is removed.
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST(ComponentFileDevice, FailingDeviceGivesFalseAndSurvives)
{
    struct stat info {};
    // Writes to /dev/full fail because the device reports that it is full; the test is skipped
    // where no such character device exists.
    if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(VhdlGeneration().Write("/dev/full"));
    // The device must still be a character device afterwards: Write must not delete or replace it.
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

} // namespace
