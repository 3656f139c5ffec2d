// The string store: append on save, first entry of a name on load.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/ShuttleStrings.h"

namespace {

TEST(ShuttleStrings, StartsEmpty)
{
    ShuttleStrings s;
    EXPECT_TRUE(s.Names().empty());
    EXPECT_TRUE(s.Types().empty());
    EXPECT_TRUE(s.Values().empty());
    EXPECT_TRUE(s.Value.empty());
    EXPECT_TRUE(s.CurrentType.empty());
}

TEST(ShuttleStrings, SavingTwiceAppendsTwiceAndLoadingFindsTheFirst)
{
    ShuttleStrings s;
    s.Loading = false;
    int32_t first = 1;
    int32_t second = 2;
    s.TransferInt("N", first, 0);
    s.TransferInt("N", second, 0);
    ASSERT_EQ(s.Names().size(), 2u);
    EXPECT_EQ(s.Types().size(), 2u);
    EXPECT_EQ(s.Values().size(), 2u);

    s.Loading = true;
    int32_t loaded = 0;
    s.TransferInt("N", loaded, 0);
    EXPECT_EQ(loaded, 1);
}

TEST(ShuttleStrings, NamesAreCaseSensitive)
{
    ShuttleStrings s;
    s.SetValue("Taps", "5");
    s.Loading = true;
    EXPECT_FALSE(s.Exchange("TAPS"));
    EXPECT_TRUE(s.Exchange("Taps"));
    EXPECT_EQ(s.Value, "5");
}

TEST(ShuttleStrings, LoadingLeavesValueAloneForAbsentName)
{
    ShuttleStrings s;
    s.Loading = true;
    s.Value = "before";
    EXPECT_FALSE(s.Exchange("missing"));
    EXPECT_EQ(s.Value, "before");
}

TEST(ShuttleStrings, SetValueAppendsWithTypeMinusOneOrReplacesKeepingType)
{
    ShuttleStrings s;
    s.CurrentType = "Id0";
    s.Value = "old";
    s.Exchange("A");  // saving: (A, Id0, old)
    s.Exchange("A");  // a second entry of A
    s.SetValue("A", "new");
    s.SetValue("B", "b");
    ASSERT_EQ(s.Names().size(), 3u);
    EXPECT_EQ(s.Values()[0], "new");
    EXPECT_EQ(s.Types()[0], "Id0");
    EXPECT_EQ(s.Values()[1], "old");
    EXPECT_EQ(s.Names()[2], "B");
    EXPECT_EQ(s.Types()[2], "-1");
    EXPECT_EQ(s.Values()[2], "b");
}

TEST(ShuttleStrings, LoadingCopiesTypeThatTheNextSaveAppends)
{
    ShuttleStrings s;
    s.CurrentType = "Id7";
    s.Value = "v";
    s.Exchange("X");
    s.CurrentType = "other";

    s.Loading = true;
    ASSERT_TRUE(s.Exchange("X"));
    EXPECT_EQ(s.CurrentType, "Id7");
    s.Loading = false;
    s.Value = "w";
    s.Exchange("Y");
    EXPECT_EQ(s.Types().Last(), "Id7");
}

// A store filled by saving serves its own entries back once switched to loading.
TEST(ShuttleStrings, ServesSavedValuesBack)
{
    bool flag = true;
    int32_t taps = -12;
    double rate = 48.125;
    wxString name = wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e");
    int32_t depth = 2;
    wxArrayString depths;
    for (const char* d : {"0", "512", "1024"})
        depths.Add(d);

    ShuttleStrings s;
    s.Loading = false;
    s.TransferBool("F", flag, false);
    s.TransferInt("T", taps, 0);
    s.TransferDouble("R", rate, 0);
    s.TransferString("S", name, "");
    s.TransferStringChoice("D", depth, 0, depths);

    flag = false;
    taps = 0;
    rate = 0;
    name.clear();
    depth = 0;
    s.Loading = true;
    s.TransferBool("F", flag, false);
    s.TransferInt("T", taps, 0);
    s.TransferDouble("R", rate, 0);
    s.TransferString("S", name, "");
    s.TransferStringChoice("D", depth, 0, depths);
    EXPECT_TRUE(flag);
    EXPECT_EQ(taps, -12);
    EXPECT_DOUBLE_EQ(rate, 48.125);
    EXPECT_EQ(name, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_EQ(depth, 2);
}

// Lookups find the first entry of a name, whatever was appended, replaced
// or emptied since the last lookup, as a search from the start would.
TEST(ShuttleStrings, LookupsFindTheFirstEntryAfterEveryKindOfChange)
{
    ShuttleStrings s;
    const auto loaded = [&s](const char* name) {
        s.Loading = true;
        return s.Exchange(name) ? s.Value : wxString("<none>");
    };
    for (int i = 0; i < 1000; ++i)
        s.SetValue(wxString::Format("N%d", i), wxString::Format("%d", i));
    s.SetValue("N500", "again");  // replaces, appends nothing
    ASSERT_EQ(s.Names().size(), 1000u);
    EXPECT_EQ(loaded("N500"), "again");
    EXPECT_EQ(loaded("N999"), "999");

    // Appended by saving and by Append after the last lookup: a second entry
    // of a name stays behind the first, a new name is found.
    s.Loading = false;
    s.Value = "saved";
    s.Exchange("N0");
    s.Exchange("Fresh");
    s.Append("Direct", "-1", "added");
    s.Append("Direct", "-1", "second");
    EXPECT_EQ(loaded("N0"), "0");
    EXPECT_EQ(loaded("Fresh"), "saved");
    EXPECT_EQ(loaded("Direct"), "added");
    s.SetValue("N0", "first");
    EXPECT_EQ(s.Values()[0], "first");
    EXPECT_EQ(s.Values()[1000], "saved");
    s.SetValueAt(1000, "changed");
    s.SetValueAt(5000, "beyond");  // no such entry: nothing
    EXPECT_EQ(s.Values()[1000], "changed");
    EXPECT_EQ(s.Names()[1000], "N0");
    EXPECT_EQ(loaded("N0"), "first");
    EXPECT_EQ(s.Values().size(), 1004u);

    // Emptied and refilled, also with the same names in other places: each
    // is found in its new place, an old name no longer.
    s.Clear();
    EXPECT_TRUE(s.Names().empty() && s.Types().empty() && s.Values().empty());
    EXPECT_EQ(loaded("N0"), "<none>");
    s.Append("B", "-1", "b1");
    s.Append("B", "-1", "b2");
    s.SetValue("N0", "zero");
    EXPECT_EQ(loaded("B"), "b1");
    EXPECT_EQ(loaded("N0"), "zero");
    EXPECT_EQ(loaded("N1"), "<none>");
    EXPECT_EQ(s.Names().Index("N0"), 2);

    // A copy finds its own entries.
    ShuttleStrings copy = s;
    copy.SetValue("N0", "copy");
    copy.SetValue("N2", "two");
    EXPECT_EQ(copy.Names().size(), 4u);
    EXPECT_EQ(copy.Values()[2], "copy");
    EXPECT_EQ(loaded("N0"), "zero");
    EXPECT_EQ(loaded("N2"), "<none>");
}

}  // namespace
