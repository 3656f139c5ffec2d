// Building the component model: adders, their refusals and the finders.
#include <gtest/gtest.h>

#include "ipxact/SpiritComponent.h"

namespace {

// Gives the extensions as "name=value" strings in stored order, so that order and values can be
// compared in one check.
std::vector<std::string> ExtensionNames(const SpiritBase& object)
{
    std::vector<std::string> names;
    for (const SpiritVendorExtension& e : object.GetVendorExtensions())
        names.push_back(e.GetName() + "=" + e.GetValue());
    return names;
}

TEST(SpiritComponentModel, NewComponentCarriesOnlyItsName)
{
    // Only the name part of the VLNV is set, the directory is stored as given, and there are no
    // views or file sets yet.
    SpiritComponent component("some_module_name_TAPVANE", "out");
    EXPECT_EQ(component.GetVlnv().vendor, "");
    EXPECT_EQ(component.GetVlnv().library, "");
    EXPECT_EQ(component.GetVlnv().name, "some_module_name_TAPVANE");
    EXPECT_EQ(component.GetVlnv().version, "");
    EXPECT_EQ(component.GetDirectory(), "out");
    EXPECT_TRUE(component.GetViews().empty());
    EXPECT_TRUE(component.GetFileSets().empty());
}

TEST(SpiritComponentModel, SecondViewOfSameNameIsRefused)
{
    SpiritComponent component("c", "d");
    EXPECT_TRUE(component.AddView(SpiritView("HDL")));
    // A second view with the same name is refused, but the name comparison is case-sensitive, so
    // "hdl" is accepted as a separate view.
    EXPECT_FALSE(component.AddView(SpiritView("HDL")));
    EXPECT_TRUE(component.AddView(SpiritView("hdl")));
    ASSERT_EQ(component.GetViews().size(), 2u);
    EXPECT_EQ(component.GetViews()[0].GetName(), "HDL");
    EXPECT_EQ(component.GetViews()[1].GetName(), "hdl");
}

TEST(SpiritComponentModel, AddersStoreCopies)
{
    SpiritComponent component("c", "d");
    SpiritView view("HDL");
    SpiritFileSet set("HDL_FILESET");
    component.AddView(view);
    ASSERT_TRUE(component.AddFileSet(set, "HDL"));
    // Both objects are changed after they were added, and the component's copies must not see
    // either change.
    view.AddFileSetRef("OTHER");
    set.AddFile(SpiritFileDescriptor("a.vhd", "VHDLSource", ""));

    // The single ref was added by AddFileSet, not by the caller's view.
    EXPECT_EQ(component.GetViews()[0].GetFileSetRefs(), std::vector<std::string>{"HDL_FILESET"});
    EXPECT_TRUE(component.GetFileSets().front().GetFiles().empty());
}

TEST(SpiritComponentModel, FileSetGoesUnderItsViewOnce)
{
    SpiritComponent component("c", "d");
    component.AddView(SpiritView("HDL"));
    component.AddView(SpiritView("Simulation"));

    // On success the set is stored and its id is appended to the named view's refs.
    EXPECT_TRUE(component.AddFileSet(SpiritFileSet("HDL_FILESET"), "HDL"));
    // The same id again is refused, under its own view and under another one.
    EXPECT_FALSE(component.AddFileSet(SpiritFileSet("HDL_FILESET"), "HDL"));
    // Ids are unique across the whole component, not per view, so the second view gets no ref.
    EXPECT_FALSE(component.AddFileSet(SpiritFileSet("HDL_FILESET"), "Simulation"));

    ASSERT_EQ(component.GetFileSets().size(), 1u);
    EXPECT_EQ(component.GetViews()[0].GetFileSetRefs(), std::vector<std::string>{"HDL_FILESET"});
    EXPECT_TRUE(component.GetViews()[1].GetFileSetRefs().empty());
}

TEST(SpiritComponentModel, FileSetForMissingViewIsRefused)
{
    SpiritComponent component("c", "d");
    component.AddView(SpiritView("HDL"));
    // A missing view refuses the whole call: no set is stored and no ref is added.
    EXPECT_FALSE(component.AddFileSet(SpiritFileSet("HDL_FILESET"), "Simulation"));
    EXPECT_TRUE(component.GetFileSets().empty());
    EXPECT_TRUE(component.GetViews()[0].GetFileSetRefs().empty());
}

TEST(SpiritComponentModel, FileSetIsRefusedWhenViewAlreadyRefersToIt)
{
    SpiritComponent component("c", "d");
    SpiritView view("HDL");
    view.AddFileSetRef("HDL_FILESET");
    component.AddView(view);
    // Refused even though no set with that id exists yet, because the view already carries the
    // ref.
    EXPECT_FALSE(component.AddFileSet(SpiritFileSet("HDL_FILESET"), "HDL"));
    EXPECT_TRUE(component.GetFileSets().empty());
    EXPECT_EQ(component.GetViews()[0].GetFileSetRefs().size(), 1u);
}

TEST(SpiritComponentModel, FoundFileSetTakesFilesInPlace)
{
    SpiritComponent component("c", "d");
    component.AddView(SpiritView("HDL"));
    component.AddView(SpiritView("Simulation"));
    // Before any set is added, the finder returns FileSetsEnd.
    EXPECT_EQ(component.FindFileSet("HDL_FILESET"), component.FileSetsEnd());

    component.AddFileSet(SpiritFileSet("HDL_FILESET"), "HDL");
    auto found = component.FindFileSet("HDL_FILESET");
    ASSERT_NE(found, component.FileSetsEnd());
    // A later set must not move the found one.
    component.AddFileSet(SpiritFileSet("STIMULUS_FILESET"), "Simulation");
    // Adding through the iterator changes the set stored in the component, not a copy.
    EXPECT_TRUE(found->AddFile(SpiritFileDescriptor("a.vhd", "VHDLSource", "TAPVANE_LIB")));

    ASSERT_EQ(component.GetFileSets().front().GetFiles().size(), 1u);
    EXPECT_EQ(component.GetFileSets().front().GetFiles()[0].GetName(), "a.vhd");
    // The lookup by id is case-sensitive.
    EXPECT_EQ(component.FindFileSet("hdl_fileset"), component.FileSetsEnd());
}

TEST(SpiritFileDescriptorModel, PackageIsReportedAsSource)
{
    // GetFileType reports a VHDL package as VHDLSource, while GetStoredFileType keeps the type as
    // it was given; the writer emits the stored type.
    EXPECT_EQ(SpiritFileDescriptor("p.vhd", "VHDLPackage", "").GetFileType(), "VHDLSource");
    EXPECT_EQ(SpiritFileDescriptor("p.vhd", "VHDLPackage", "").GetStoredFileType(), "VHDLPackage");
    EXPECT_EQ(SpiritFileDescriptor("p.v", "verilogSource", "").GetFileType(), "verilogSource");
}

// The present file is always added with an empty logical name; only the new file varies all three
// fields.
struct AddFileCase {
    const char* presentName;
    const char* presentType;
    const char* newName;
    const char* newType;
    const char* newLogicalName;
    bool accepted;
};

TEST(SpiritFileSetModel, SecondDescriptorIsAcceptedUnlessEqual)
{
    // The logical name plays no part: the first case differs only in it and is refused. A package
    // after a source with the same name is refused, but a source or a package after a package is
    // accepted, so the order matters. Names are compared case-sensitively.
    const AddFileCase cases[] = {
        {"f", "VHDLSource", "f", "VHDLSource", "TAPVANE_LIB", false},
        {"f", "VHDLSource", "f", "VHDLPackage", "", false},
        {"f", "VHDLPackage", "f", "VHDLSource", "", true},
        {"f", "VHDLPackage", "f", "VHDLPackage", "", true},
        {"f", "VHDLSource", "f", "verilogSource", "", true},
        {"f", "VHDLSource", "F", "VHDLSource", "", true},
        {"f", "VHDLSource", "g", "VHDLSource", "", true},
    };
    for (const AddFileCase& c : cases) {
        SCOPED_TRACE(std::string(c.presentType) + " then " + c.newName + " " + c.newType);
        SpiritFileSet set("S");
        // The first file added to an empty set is always accepted.
        ASSERT_TRUE(set.AddFile(SpiritFileDescriptor(c.presentName, c.presentType, "")));
        EXPECT_EQ(set.AddFile(SpiritFileDescriptor(c.newName, c.newType, c.newLogicalName)), c.accepted);
        EXPECT_EQ(set.GetFiles().size(), c.accepted ? 2u : 1u);
    }
}

TEST(SpiritVendorExtensions, SameNameReplacesAndMovesToEnd)
{
    SpiritFileDescriptor file("s.v", "verilogSource", "");
    EXPECT_TRUE(file.AddVendorExtension("isIncludeFile", "first"));
    EXPECT_TRUE(file.AddVendorExtension("other", "x"));
    // Adding a name that already exists replaces its value, moves it to the end and still returns
    // true.
    EXPECT_TRUE(file.AddVendorExtension("isIncludeFile", ""));
    EXPECT_EQ(ExtensionNames(file), (std::vector<std::string>{"other=x", "isIncludeFile="}));
    // A name that differs only in case counts as a new extension, so there are three.
    EXPECT_TRUE(file.AddVendorExtension("IsIncludeFile", "y"));
    EXPECT_EQ(file.GetVendorExtensions().size(), 3u);
}

TEST(SpiritVendorExtensions, NamesThatCannotBeElementNamesAreRefused)
{
    // Beyond ASCII: a sign that is no name character, a combining mark or a
    // middle dot first, a non-breaking space, a lone byte, a cut sequence, an
    // overlong "!", a surrogate and a code above the name range.
    const char* refused[] = {"", "1abc", "a b", "a\\b", "a<b", "a>b", "a/b", "a&b", "a\"b", "a=b",
                             ".a", "-a", "a:b", "\xc3\x97", "\xcc\x80" "a", "\xc2\xb7" "a", "a\xc2\xa0",
                             "a\xff", "a\x80", "a\xc3", "\xe6\x97", "\xc0\xa1", "\xed\xa0\x80", "\xf3\xb0\x80\x80"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        SpiritView view("v");
        // Both adders must refuse, and the list must stay empty after each refusal.
        EXPECT_FALSE(view.AddVendorExtension(name, "value"));
        EXPECT_FALSE(view.AddVendorExtensionNode(SpiritVendorExtension(name, "value")));
        EXPECT_TRUE(view.GetVendorExtensions().empty());
    }
    // The accepted names include a leading underscore and digits, dots and hyphens after the first
    // character.
    const char* accepted[] = {"a", "_a", "isIncludeFile", "a1.b-c_d", "\xc3\xa9t\xc3\xa9",
                              "a\xcc\x80", "a\xc2\xb7" "b", "\xe6\x97\xa5", "\xf0\x90\x80\x80"};
    for (const char* name : accepted) {
        SCOPED_TRACE(name);
        SpiritView view("v");
        EXPECT_TRUE(view.AddVendorExtension(name, ""));
    }
}

TEST(SpiritVendorExtensions, RemoveGivesWhetherItRemoved)
{
    SpiritFileSet set("S");
    set.AddVendorExtension("a", "1");
    set.AddVendorExtension("b", "2");
    // Removal returns false for an empty name, an absent name, a name in another case and a name
    // already removed.
    EXPECT_FALSE(set.RemoveVendorExtension(""));
    EXPECT_FALSE(set.RemoveVendorExtension("c"));
    EXPECT_FALSE(set.RemoveVendorExtension("A"));
    EXPECT_TRUE(set.RemoveVendorExtension("a"));
    EXPECT_FALSE(set.RemoveVendorExtension("a"));
    EXPECT_EQ(ExtensionNames(set), std::vector<std::string>{"b=2"});
}

} // namespace
