// The shuttle's text forms in both directions, through a string store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/BoundValue.h"
#include "framework/Shuttle.h"
#include "framework/ShuttleStrings.h"
#include "support/MessageBoxRecorder.h"

namespace {

// A string store, and every message box the transfers ask for (none is shown).
class ShuttleTest : public testing::Test {
protected:
    // Prepares a loading store that holds name = text, or nothing when absent.
    void Stored(const std::optional<wxString>& text)
    {
        // An absent text leaves the store empty, so the load that follows finds no entry for "P".
        if (text)
            store.SetValue("P", *text);
        store.Loading = true;
    }
    // What a saving transfer put under "P" (the store must hold exactly that entry).
    wxString Saved() const
    {
        // The expectation checks that exactly one entry was saved. The "<nothing>" fallback keeps
        // Values()[0] from being read when the store is empty.
        EXPECT_EQ(store.Names().size(), 1u);
        return store.Names().empty() ? wxString("<nothing>") : store.Values()[0];
    }

    // The store begins in saving mode. The save tests rely on this, since they never set Loading.
    ShuttleStrings store;
    // Boxes that transfers ask for are recorded here instead of shown, so tests can check their
    // text, caption and style.
    MessageBoxRecorder shown;
};

// An empty optional means the name is never put in the store, as opposed to being stored with an
// empty text.
const std::optional<wxString> Absent;

// Flags: set exactly when the text begins with a lower-case letter; an empty
// text or an absent name keeps the default.
struct FlagCase {
    std::optional<wxString> stored;
    bool def;
    // The expected result for both the bool and the int-as-bool transfer, which read the text the
    // same way.
    bool expected;      // TransferBool / TransferIntBool
    // The expected result for the yes/no transfer, which reads the text differently from the bool
    // ones.
    bool expectedYesNo; // TransferYesNo
};
// Some traced rows: "true" and "t" set TransferBool, while "True", "1" and " true" clear it. "yes"
// sets only TransferYesNo, and "Yes" sets neither. An empty text keeps the default, just like an
// absent name.
const FlagCase FlagCases[] = {
    {Absent, true, true, true},      {Absent, false, false, false},
    {wxString(""), true, true, true}, {wxString("true"), false, true, false},
    {wxString("t"), false, true, false}, {wxString("True"), true, false, false},
    {wxString("false"), true, false, false}, {wxString("yes"), false, false, true},
    {wxString("Yes"), true, false, false}, {wxString("1"), true, false, false},
    {wxString(" true"), true, false, false},
};

TEST_F(ShuttleTest, FlagsLoad)
{
    for (const FlagCase& c : FlagCases) {
        SCOPED_TRACE(c.stored.value_or("<absent>").utf8_string());
        ShuttleStrings s;
        if (c.stored)
            s.SetValue("P", *c.stored);
        s.Loading = true;
        // Each variable starts opposite to the default, so keeping the default and writing a value
        // cannot be confused.
        bool flag = !c.def;
        // 77 is neither 0 nor 1, so any write to intFlag is visible.
        int32_t intFlag = 77;
        bool yesNo = !c.def;
        // Each transfer returns true, even when the name is absent.
        EXPECT_TRUE(s.TransferBool("P", flag, c.def));
        EXPECT_TRUE(s.TransferIntBool("P", intFlag, c.def ? 1 : 0));
        EXPECT_TRUE(s.TransferYesNo("P", yesNo, c.def));
        EXPECT_EQ(flag, c.expected);
        EXPECT_EQ(intFlag, c.expected ? 1 : 0);
        EXPECT_EQ(yesNo, c.expectedYesNo);
    }
}

TEST_F(ShuttleTest, FlagsSave)
{
    bool on = true;
    bool off = false;
    int32_t seven = 7;
    int32_t zero = 0;
    // Saving writes "true" or "false" for bools. The int form writes "true" for any nonzero value,
    // so 7 gives "true". The yes/no form writes "yes" or "no".
    EXPECT_TRUE(store.TransferBool("a", on, false));
    EXPECT_TRUE(store.TransferBool("b", off, true));
    EXPECT_TRUE(store.TransferIntBool("c", seven, 0));
    EXPECT_TRUE(store.TransferIntBool("d", zero, 1));
    EXPECT_TRUE(store.TransferYesNo("e", on, false));
    EXPECT_TRUE(store.TransferYesNo("f", off, true));
    const wxString expected[] = {"true", "false", "true", "false", "yes", "no"};
    ASSERT_EQ(store.Values().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(store.Values()[i], expected[i]) << i;
}

// Integers read the leading decimal number; an empty text reads as 0, an
// absent name keeps the default.
struct IntCase {
    std::optional<wxString> stored;
    int32_t expected;
};
// Traced rows: "12abc" reads 12, and "3.9" reads 3. "0x1F" reads 0 because reading stops at the
// 'x'. "- 9" reads 0 because no digit follows the sign. A value too large for 32 bits clamps to
// the int32 limit in either direction.
const IntCase IntCases[] = {
    {Absent, 42},
    {wxString(""), 0},
    {wxString("12"), 12},
    {wxString("12abc"), 12},
    {wxString("-7"), -7},
    {wxString("+5"), 5},
    {wxString("  9"), 9},  // leading white space skipped, as for reals and bound values
    {wxString("\t-9"), -9},
    {wxString("- 9"), 0},
    {wxString("abc"), 0},
    {wxString("-"), 0},
    {wxString("3.9"), 3},
    {wxString("0x1F"), 0},
    {wxString("2147483647"), 2147483647},
    {wxString("-2147483648"), std::numeric_limits<int32_t>::min()},
    {wxString("99999999999999999999"), 2147483647},
    {wxString("-99999999999999999999"), std::numeric_limits<int32_t>::min()},
};

TEST_F(ShuttleTest, IntegersLoad)
{
    for (const IntCase& c : IntCases) {
        SCOPED_TRACE(c.stored.value_or("<absent>").utf8_string());
        ShuttleStrings s;
        if (c.stored)
            s.SetValue("P", *c.stored);
        s.Loading = true;
        int32_t value = -1;
        // The 64-bit transfer is checked against the same 32-bit expectations. So
        // "99999999999999999999" also loads into the int64_t as 2147483647, not a wider value.
        int64_t value64 = -1;
        EXPECT_TRUE(s.TransferInt("P", value, 42));
        EXPECT_TRUE(s.TransferInt64("P", value64, 42));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(value64, c.expected);
    }
}

TEST_F(ShuttleTest, IntegersSave)
{
    int32_t values[] = {0, -15, 2147483647};
    for (int32_t& v : values)
        store.TransferInt("i", v, 0);
    // 64-bit values travel as their low 32 bits, signed.
    int64_t wide[] = {-3, 0x100000005LL, 0xFFFFFFFFLL};
    for (int64_t& v : wide)
        store.TransferInt64("w", v, 0);
    // Applying the low-32-bit rule: 0x100000005 keeps 5, and 0xFFFFFFFF read as signed is -1.
    const wxString expected[] = {"0", "-15", "2147483647", "-3", "5", "-1"};
    ASSERT_EQ(store.Values().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(store.Values()[i], expected[i]) << i;
}

// Reals: "%f" out, the leading decimal real in; empty or absent keep the default.
struct RealCase {
    std::optional<wxString> stored;
    double expected;
};
// Unlike integers, an empty text keeps the default here, but "abc" reads 0.0 and does not keep it.
// "1,5" stops at the comma and gives 1.0, and "2.5e" ignores the exponent marker with no digits
// after it, giving 2.5.
const RealCase RealCases[] = {
    {Absent, 2.5},
    {wxString(""), 2.5},
    {wxString("1.25"), 1.25},
    {wxString("-0.5xyz"), -0.5},
    {wxString("  3e2"), 300.0},
    {wxString("abc"), 0.0},
    {wxString("1,5"), 1.0},
    {wxString(".75"), 0.75},
    {wxString("-.5e1x"), -5.0},
    {wxString("2.5e"), 2.5},
    {wxString("7E+1"), 70.0},
    // Only the decimal form: hexadecimal, infinities and NaNs read as 0.
    {wxString("0x1A"), 0.0},
    {wxString("inf"), 0.0},
    {wxString("-infinity"), 0.0},
    {wxString("nan"), 0.0},
    {wxString("."), 0.0},
};

TEST_F(ShuttleTest, RealsLoad)
{
    for (const RealCase& c : RealCases) {
        SCOPED_TRACE(c.stored.value_or("<absent>").utf8_string());
        ShuttleStrings s;
        if (c.stored)
            s.SetValue("P", *c.stored);
        s.Loading = true;
        double d = -1;
        // The float transfer shares the table, with each expectation converted to float.
        float f = -1;
        EXPECT_TRUE(s.TransferDouble("P", d, 2.5));
        EXPECT_TRUE(s.TransferFloat("P", f, 2.5f));
        EXPECT_DOUBLE_EQ(d, c.expected);
        EXPECT_FLOAT_EQ(f, static_cast<float>(c.expected));
    }
}

// -1e300 lies beyond float range, so the loaded float is negative infinity and not a clamped
// finite value.
TEST_F(ShuttleTest, RealBeyondFloatRangeLoadsAsInfinity)
{
    Stored(wxString("-1e300"));
    float f = 0;
    store.TransferFloat("P", f, 1.0f);
    EXPECT_TRUE(std::isinf(f));
    EXPECT_LT(f, 0);
}

TEST_F(ShuttleTest, RealsSaveAsFixedSixDecimals)
{
    // The "%f" form writes every integer digit: 1e20 gives 21 digits before the point. It rounds
    // to six decimals, so 1/3 gives "0.333333". The float 0.1f also prints as "0.100000".
    double values[] = {0.0, 1.5, -2.25, 1e20, 1.0 / 3.0};
    for (double& v : values)
        store.TransferDouble("d", v, 0);
    float f = 0.1f;
    store.TransferFloat("f", f, 0);
    const wxString expected[] = {"0.000000", "1.500000", "-2.250000", "100000000000000000000.000000",
                                 "0.333333", "0.100000"};
    ASSERT_EQ(store.Values().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(store.Values()[i], expected[i]) << i;
}

TEST_F(ShuttleTest, TextsKeepDefaultWhenEmptyOrAbsent)
{
    // An empty text keeps the default, just as an absent name does. Multibyte characters load
    // unchanged.
    const std::pair<std::optional<wxString>, wxString> cases[] = {
        {Absent, "dflt"}, {wxString(""), "dflt"}, {wxString("x y"), "x y"},
        {wxString::FromUTF8("\xC3\xA9t\xC3\xA9"), wxString::FromUTF8("\xC3\xA9t\xC3\xA9")}};
    for (const auto& [stored, expected] : cases) {
        ShuttleStrings s;
        if (stored)
            s.SetValue("P", *stored);
        s.Loading = true;
        wxString text = "old";
        EXPECT_TRUE(s.TransferString("P", text, "dflt"));
        EXPECT_EQ(text, expected);
    }
    // A newline in the text survives saving unchanged.
    wxString out = "a\nb";
    store.TransferString("P", out, "");
    EXPECT_EQ(Saved(), "a\nb");
}

// Character buffers: never written or read past their capacity.
struct BufferCase {
    std::optional<wxString> stored;
    int capacity;
    std::string expected;
};
// The capacity counts the terminator. So 8 holds "abcdefg" plus the terminator, and capacity 1
// holds only the terminator. For "ab" plus a two-byte character, 5 bytes are needed. With 4, the
// character is dropped whole, leaving "ab".
const BufferCase BufferCases[] = {
    {wxString("abcdefghijklmnopqrst"), 8, "abcdefg"},
    {wxString("verilog"), 8, "verilog"},
    {Absent, 8, "Unknown"},     // default "Unknown Language" cut to 7
    {wxString(""), 50, "Unknown Language"},
    {wxString("xyz"), 1, ""},
    {wxString::FromUTF8("ab\xC3\xA9"), 4, "ab"},  // the two-byte character does not fit
    {wxString::FromUTF8("ab\xC3\xA9"), 5, "ab\xC3\xA9"},
};

TEST_F(ShuttleTest, CharBufferLoadCutsToCapacity)
{
    for (const BufferCase& c : BufferCases) {
        SCOPED_TRACE(c.capacity);
        ShuttleStrings s;
        if (c.stored)
            s.SetValue("P", *c.stored);
        s.Loading = true;
        // A heap block of exactly the capacity, so that ASan sees any overrun.
        std::vector<char> buffer(static_cast<size_t>(c.capacity), '#');
        EXPECT_TRUE(s.TransferCharBuffer("P", buffer.data(), c.capacity, "Unknown Language"));
        // Building a std::string from the buffer only works because the transfer always writes a
        // terminator within the capacity.
        EXPECT_EQ(std::string(buffer.data()), c.expected);
    }
}

TEST_F(ShuttleTest, CharBufferWithoutRoomIsLeftAlone)
{
    // With a capacity of 0 or a null buffer, nothing is written, yet the transfer still reports
    // success.
    Stored(wxString("text"));
    char guard = '#';
    EXPECT_TRUE(store.TransferCharBuffer("P", &guard, 0, "d"));
    EXPECT_EQ(guard, '#');
    EXPECT_TRUE(store.TransferCharBuffer("P", nullptr, 8, "d"));
}

TEST_F(ShuttleTest, CharBufferSaveReadsAtMostCapacityAndTwoHundred)
{
    // No terminator inside the capacity: exactly the capacity is read.
    std::vector<char> full(6, 'z');
    // Six 'z' with no terminator save exactly six characters.
    store.TransferCharBuffer("a", full.data(), 6, "");
    std::vector<char> longText(300, 'q');
    longText.back() = '\0';
    // 299 'q' before the terminator are cut to the 200 limit.
    store.TransferCharBuffer("b", longText.data(), 300, "");
    char shortText[16] = "abc";
    store.TransferCharBuffer("c", shortText, 16, "");
    // A null buffer or a zero capacity still saves an entry, with empty text, so five values are
    // expected.
    store.TransferCharBuffer("d", nullptr, 16, "");
    store.TransferCharBuffer("e", shortText, 0, "");
    ASSERT_EQ(store.Values().size(), 5u);
    EXPECT_EQ(store.Values()[0], "zzzzzz");
    EXPECT_EQ(store.Values()[1], wxString('q', 200));
    EXPECT_EQ(store.Values()[2], "abc");
    EXPECT_EQ(store.Values()[3], "");
    EXPECT_EQ(store.Values()[4], "");
}

TEST_F(ShuttleTest, CharBufferSaveDoesNotSplitACharacterAtTheLimit)
{
    // "ab" then e-acute: a capacity of 3 ends inside the character.
    char text[] = "ab\xC3\xA9";
    // Three bytes would take "ab" plus the first byte of the two-byte character. The saved text
    // ends before that character instead.
    store.TransferCharBuffer("P", text, 3, "");
    EXPECT_EQ(Saved(), "ab");
}

// For enums, the saved text is a position in this table, not the value itself.
const std::vector<int32_t> EnumTable = {12, 19, 24};

TEST_F(ShuttleTest, EnumSavesIndexInTable)
{
    int32_t value = 24;
    // 24 is at position 2 in the table, so "2" is saved and no box appears.
    EXPECT_TRUE(store.TransferEnum("P", value, 12, EnumTable));
    EXPECT_EQ(Saved(), "2");
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(ShuttleTest, EnumValueOutsideTableIsReportedAndNotStored)
{
    // 25 is not in the table. The transfer returns false, sets the value to 0, saves nothing and
    // asks for exactly one box.
    int32_t value = 25;
    EXPECT_FALSE(store.TransferEnum("FAMILY", value, 12, EnumTable));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(store.Names().empty());
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].text, "Could not set FAMILY to 25, not a valid value");
    EXPECT_EQ(shown.boxes[0].caption, "Initialisation");
    EXPECT_EQ(shown.boxes[0].style, 0x104);
}

TEST_F(ShuttleTest, EnumLoadsTableEntryAndRefusesIndexOutsideIt)
{
    // "2x" reads position 2, giving 24. Position 3 is past the three entries, and like "-1", an
    // empty text, an absent name and an overflowing number, it keeps the default 99 with no box.
    const std::pair<std::optional<wxString>, int32_t> cases[] = {
        {wxString("1"), 19}, {wxString("0"), 12}, {wxString("2x"), 24},
        {wxString("3"), 99}, {wxString("-1"), 99}, {wxString(""), 99},
        {Absent, 99},        {wxString("99999999999"), 99}};
    for (const auto& [stored, expected] : cases) {
        ShuttleStrings s;
        if (stored)
            s.SetValue("P", *stored);
        s.Loading = true;
        int32_t value = 0;
        EXPECT_TRUE(s.TransferEnum("P", value, 99, EnumTable));
        EXPECT_EQ(value, expected) << stored.value_or("<absent>");
    }
    EXPECT_TRUE(shown.boxes.empty());
}

// "one" appears twice, at positions 1 and 3, to show which match a load picks.
const wxString ChoiceTexts[] = {"zero", "one", "two", "one"};

TEST_F(ShuttleTest, ChoiceIndexSavesEntryAndClampsIndexOutsideTheList)
{
    // An index outside 0..3 saves entry 0 ("zero") and resets the index to 0.
    const std::pair<int32_t, wxString> cases[] = {{2, "two"}, {4, "zero"}, {-1, "zero"}, {0, "zero"}};
    for (const auto& [index, expected] : cases) {
        ShuttleStrings s;
        int32_t i = index;
        EXPECT_TRUE(s.TransferChoiceIndex("P", i, 4, ChoiceTexts));
        ASSERT_EQ(s.Values().size(), 1u);
        EXPECT_EQ(s.Values()[0], expected) << index;
        EXPECT_EQ(i, index >= 0 && index < 4 ? index : 0);
    }
}

TEST_F(ShuttleTest, ChoiceIndexLoadsLastMatchingEntry)
{
    // "one" loads 3, the later of its two positions. "One" matches nothing because matching is
    // case-sensitive. Any miss, an absent name included, sets the index to 0 and not back to its
    // starting 1.
    const std::pair<std::optional<wxString>, int32_t> cases[] = {
        {wxString("one"), 3}, {wxString("two"), 2}, {wxString("One"), 0}, {Absent, 0}, {wxString(""), 0}};
    for (const auto& [stored, expected] : cases) {
        ShuttleStrings s;
        if (stored)
            s.SetValue("P", *stored);
        s.Loading = true;
        int32_t index = 1;
        EXPECT_TRUE(s.TransferChoiceIndex("P", index, 4, ChoiceTexts));
        EXPECT_EQ(index, expected) << stored.value_or("<absent>");
    }
}

TEST_F(ShuttleTest, ChoiceIndexWithEmptyListStoresNothing)
{
    int32_t index = 3;
    // With a count of 0 or a null list, the transfer returns false, sets the index to 0 and stores
    // nothing.
    EXPECT_FALSE(store.TransferChoiceIndex("P", index, 0, ChoiceTexts));
    EXPECT_FALSE(store.TransferChoiceIndex("P", index, 5, nullptr));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(store.Names().empty());
}

// The choice list used below holds four texts, at positions 0 to 3.
wxArrayString Depths()
{
    wxArrayString list;
    for (const char* text : {"0", "16", "32", "64"})
        list.Add(text);
    return list;
}

TEST_F(ShuttleTest, StringChoiceSavesEntryText)
{
    int32_t index = 2;
    // Index 2 saves the entry text "32", not the number 2.
    EXPECT_TRUE(store.TransferStringChoice("URAM_MAXDEPTH", index, 0, Depths()));
    EXPECT_EQ(Saved(), "32");
}

TEST_F(ShuttleTest, StringChoiceSavingIndexOutsideListTakesFirstEntry)
{
    // Each out-of-range index is reset to 0 and saves the first entry, "0".
    for (int32_t bad : {4, -1, 1000000}) {
        ShuttleStrings s;
        int32_t index = bad;
        EXPECT_TRUE(s.TransferStringChoice("P", index, 0, Depths()));
        EXPECT_EQ(index, 0);
        ASSERT_EQ(s.Values().size(), 1u);
        EXPECT_EQ(s.Values()[0], "0");
    }
    int32_t index = 1;
    // With an empty list the transfer fails, and nothing is saved.
    EXPECT_FALSE(store.TransferStringChoice("P", index, 0, wxArrayString()));
    EXPECT_TRUE(store.Names().empty());
}

TEST_F(ShuttleTest, StringChoiceLoadsPositionOrKeepsDefaultSilently)
{
    // "64" loads position 3. An absent name keeps the default 2, and no box appears.
    const std::pair<std::optional<wxString>, int32_t> cases[] = {
        {wxString("64"), 3}, {wxString("0"), 0}, {Absent, 2}};
    for (const auto& [stored, expected] : cases) {
        ShuttleStrings s;
        if (stored)
            s.SetValue("P", *stored);
        s.Loading = true;
        int32_t index = 1;
        EXPECT_TRUE(s.TransferStringChoice("P", index, 2, Depths()));
        EXPECT_EQ(index, expected);
    }
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(ShuttleTest, StringChoiceRejectedTextShowsInitialisationBoxAndTakesFirstEntry)
{
    // Texts that are not entries, among them one that would be a format.
    const wxString rejected[] = {"48", "", "%s%n%x %d", "16 "};
    for (const wxString& text : rejected) {
        ShuttleStrings s;
        s.SetValue("URAM_MAXDEPTH", text);
        s.Loading = true;
        int32_t index = 3;
        EXPECT_TRUE(s.TransferStringChoice("URAM_MAXDEPTH", index, 2, Depths()));
        // A rejected text sets the index to 0, not to the default 2, and shows one box per text.
        EXPECT_EQ(index, 0);
    }
    ASSERT_EQ(shown.boxes.size(), std::size(rejected));
    for (size_t i = 0; i < std::size(rejected); ++i) {
        EXPECT_EQ(shown.boxes[i].text, "Could not set URAM_MAXDEPTH to \"" + rejected[i] + "\"");
        EXPECT_EQ(shown.boxes[i].caption, "Initialisation");
        EXPECT_EQ(shown.boxes[i].style, 0x104);
    }
}

TEST_F(ShuttleTest, BoundValueTravelsInItsTextForm)
{
    int hertz = 2500;
    // The scale of 1000 makes 2500 save as "2.5", and "3.75" load back as 3750.
    BoundValue scaled = BoundValue::Int(&hertz, 1000);
    bool flag = true;
    BoundValue bound = BoundValue::Flag(&flag);
    store.TransferBoundValue("F", scaled);
    store.TransferBoundValue("B", bound);
    ASSERT_EQ(store.Values().size(), 2u);
    EXPECT_EQ(store.Values()[0], "2.5");
    EXPECT_EQ(store.Values()[1], "true");

    ShuttleStrings in;
    in.SetValue("F", "3.75");
    in.SetValue("B", "");
    in.Loading = true;
    flag = true;
    in.TransferBoundValue("F", scaled);
    in.TransferBoundValue("B", bound);  // an empty text is still read
    EXPECT_EQ(hertz, 3750);
    EXPECT_FALSE(flag);
    in.TransferBoundValue("absent", scaled);  // untouched
    EXPECT_EQ(hertz, 3750);
}

TEST(ShuttleBase, StoresNothingAndLoadsDefaults)
{
    // The base shuttle stores nothing on saving but still returns true.
    Shuttle base;
    int32_t value = 5;
    EXPECT_TRUE(base.TransferInt("P", value, 1));
    base.Loading = true;
    base.Value = "77";
    // The base store "finds" every name and leaves Value as it is.
    EXPECT_TRUE(base.TransferInt("P", value, 1));
    EXPECT_EQ(value, 77);
}

TEST(NumberText, FixedRealTextIsPrintfFixed)
{
    // The tests run in the "C" locale, where printf is the reference.
    const double values[] = {0.0, -0.0, 2.0000005, 0.0000005, 123456.789, -1e-7, 1e15 + 0.3,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max()};
    for (double value : values) {
        char printed[400];
        std::snprintf(printed, sizeof printed, "%f", value);
        EXPECT_EQ(FixedRealText(value), printed);
    }
}

}  // namespace
