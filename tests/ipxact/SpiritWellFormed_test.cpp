// Component files built from ordinary names must parse as XML with a real parser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "ipxact/SpiritComponent.h"
#include "support/TempDirectory.h"

namespace {

const std::string alphabet = "abcXYZ0129_\\.";

class NameMaker {
public:
    explicit NameMaker(unsigned seed) : random_(seed) {}

    // Mostly non-empty names; now and then the empty one.
    std::string Next()
    {
        std::string name(random_() % 9, ' ');
        for (char& c : name)
            c = alphabet[random_() % alphabet.size()];
        return name;
    }
    unsigned Below(unsigned n) { return random_() % n; }

private:
    std::mt19937 random_;
};

// Every kind of text in the file, extension names included (those that cannot
// be element names are refused on the way in).
SpiritComponent RandomComponent(NameMaker& names, const std::string& directory)
{
    SpiritComponent component(names.Next(), directory);
    for (unsigned v = names.Below(4); v > 0; --v) {
        SpiritView view(names.Next());
        view.AddVendorExtension(names.Next(), names.Next());
        component.AddView(view);
        for (unsigned s = names.Below(3); s > 0; --s) {
            SpiritFileSet set(names.Next());
            set.AddVendorExtension(names.Next(), names.Next());
            for (unsigned f = names.Below(4); f > 0; --f) {
                SpiritFileDescriptor file(names.Next(), names.Next(), names.Next());
                file.AddVendorExtension(names.Next(), names.Next());
                file.AddVendorExtension("isIncludeFile", "");
                set.AddFile(file);
            }
            component.AddFileSet(set, view.GetName());
        }
    }
    component.AddVendorExtension(names.Next(), names.Next());
    return component;
}

TEST(ComponentFileXml, FilesFromOrdinaryNamesAreWellFormed)
{
    ASSERT_EQ(std::system("command -v xmllint >/dev/null 2>&1"), 0) << "xmllint (libxml2-utils) is needed";
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());

    NameMaker names(20261212);
    std::string command = "xmllint --noout";
    for (int i = 0; i < 40; ++i) {
        const std::string path = dir.Path() + "/c" + std::to_string(i) + ".cxf";
        ASSERT_TRUE(RandomComponent(names, "").Write(path));
        command += " " + path;
    }
    // Texts beyond ASCII go out as the UTF-8 they are, matching the declaration.
    SpiritComponent accented("D\xc3\xa4mpfung", "");
    accented.AddVendorExtension("gr\xc3\xb6\xc3\x9f" "e", "\xc2\xb5s");
    const std::string accentedPath = dir.Path() + "/accented.cxf";
    ASSERT_TRUE(accented.Write(accentedPath));
    EXPECT_NE(ReadWholeFile(accentedPath).find("<name>D\xc3\xa4mpfung</name>"), std::string::npos);
    command += " " + accentedPath;

    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

bool ParsesAsXml(const std::string& path)
{
    return std::system(("xmllint --noout " + path + " 2>/dev/null").c_str()) == 0;
}

// The parser decides which extension names are element names: every name the
// model takes gives a file that parses, and every name it refuses would not
// have parsed as an element.
TEST(ComponentFileXml, ExtensionNamesAreTakenExactlyWhenTheyParse)
{
    ASSERT_EQ(std::system("command -v xmllint >/dev/null 2>&1"), 0) << "xmllint (libxml2-utils) is needed";
    TempDirectory dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string names[] = {
        "isIncludeFile", "a1.b-c_d", "1a", "a\\b",
        "\xc3\xa9t\xc3\xa9", "a\xcc\x80", "a\xc2\xb7" "b", "\xe6\x97\xa5", "\xf0\x90\x80\x80", "\xe2\x80\x8c" "a",
        "\xc3\x97", "\xcc\x80" "a", "\xc2\xb7" "a", "a\xc2\xa0", "a\xff", "a\x80", "a\xc3", "\xc0\xa1",
        "\xed\xa0\x80", "\xef\xbf\xbe", "\xf3\xb0\x80\x80"};
    const std::string path = dir.Path() + "/n.xml";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        SpiritComponent component("N", "");
        if (component.AddVendorExtension(name, "x")) {
            ASSERT_TRUE(component.Write(path));
        } else {
            std::ofstream(path) << "<a><" << name << ">x</" << name << "></a>";
        }
        EXPECT_EQ(ParsesAsXml(path), !component.GetVendorExtensions().empty());
    }
}

} // namespace
