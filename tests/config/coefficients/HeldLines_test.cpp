// The lines a radix switch kept in their own radix, through edits of the text.
#include "config/coefficients/HeldLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

using Held = std::vector<std::pair<int, int>>;  // line, radix

// Every held line of a text, read back line by line.
Held HeldOf(const HeldLines& lines, const wxString& text)
{
    Held held;
    // Starts at one because a text with n newlines has n + 1 lines: "a\n8192\nb\n" has three
    // newlines and so four lines, the last one empty.
    int count = 1;
    for (const wxUniChar c : text)
        count += c == '\n';
    // The fallback of 0 comes back for any line not held, so 0 marks "not held"; a line held with
    // radix 0 would not be seen.
    for (int line = 0; line < count; ++line)
        if (const int radix = lines.RadixOf(line, 0); radix != 0)
            held.emplace_back(line, radix);
    return held;
}

// One edit: the lines held on the text before, the text after it, and the lines still held once
// the edit is followed.
struct EditCase {
    const char* what;
    const char* before;
    Held held;
    const char* after;
    Held expected;
};

const EditCase editCases[] = {
    {"line typed above", "a\n8192\nb\n", {{1, 10}}, "a\nx\n8192\nb\n", {{2, 10}}},
    {"line removed above", "a\n8192\nb\n", {{1, 10}}, "8192\nb\n", {{0, 10}}},
    {"line typed below", "a\n8192\nb\n", {{1, 10}}, "a\n8192\nb\nc\n", {{1, 10}}},
    {"typed at its end", "a\n8192\nb\n", {{1, 10}}, "a\n81920\nb\n", {}},
    {"typed at its start", "a\n8192\nb\n", {{1, 10}}, "a\n18192\nb\n", {}},
    {"split", "a\n8192\nb\n", {{1, 10}}, "a\n81\n92\nb\n", {}},
    {"joined with the next", "a\n8192\nb\n", {{1, 10}}, "a\n8192b\n", {}},
    {"joined with the one before", "a\n8192\nb\n", {{1, 10}}, "a8192\nb\n", {}},
    {"a line after the last", "a\n100", {{1, 16}}, "a\n100\n5", {{1, 16}}},
    {"everything after it removed", "a\n100\nb\n", {{1, 16}}, "a\n100", {{1, 16}}},
    {"lines between two held ones", "8192\nx\n9000\n", {{0, 10}, {2, 2}}, "8192\ny\ny\n9000\n", {{0, 10}, {3, 2}}},
    {"the same line twice, one removed", "8192\n8192\n", {{0, 10}, {1, 10}}, "8192\n", {{0, 10}}},
    {"another text", "a\n8192\n", {{1, 10}}, "1\n2\n", {}},
};

class HeldLinesEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(HeldLinesEditTest, FollowsTheEdit)
{
    const EditCase& c = GetParam();
    HeldLines lines;
    std::vector<HeldLines::Line> held;
    for (const auto& [line, radix] : c.held)
        held.push_back({line, radix});
    // Set takes the lines together with the text they belong to, and the check below proves the
    // held lines read back exactly as given.
    lines.Set(held, c.before);
    ASSERT_EQ(HeldOf(lines, c.before), c.held);
    const unsigned version = lines.Version();
    lines.Follow(c.after);
    EXPECT_EQ(HeldOf(lines, c.after), c.expected);
    // The version moves exactly when the held lines change: "line typed below" keeps {{1, 10}} and
    // so must keep the version.
    EXPECT_EQ(lines.Version() != version, c.expected != c.held);
    // Followed once, the same text changes nothing.
    const unsigned followed = lines.Version();
    lines.Follow(c.after);
    EXPECT_EQ(lines.Version(), followed);
}

INSTANTIATE_TEST_SUITE_P(Edits, HeldLinesEditTest, testing::ValuesIn(editCases),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             std::string name;
                             // Test names keep only letters and digits of the description, so
                             // "line typed above" becomes "linetypedabove"; each description must
                             // differ in those characters.
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

TEST(HeldLines, ClearedOrSetAnewEachIsANewVersion)
{
    HeldLines lines;
    EXPECT_TRUE(lines.Empty());
    // Nothing held, so the fallback given (2) comes back.
    EXPECT_EQ(lines.RadixOf(0, 2), 2);
    const unsigned empty = lines.Version();
    lines.Set({{0, 10}}, "8192\n");
    EXPECT_NE(lines.Version(), empty);
    EXPECT_EQ(lines.RadixOf(0, 2), 10);
    EXPECT_EQ(lines.RadixOf(1, 2), 2);
    const unsigned set = lines.Version();
    lines.Clear();
    EXPECT_TRUE(lines.Empty());
    EXPECT_NE(lines.Version(), set);
    // Versions are unique across objects: a checker never takes one page's
    // lines for another's.
    EXPECT_NE(HeldLines().Version(), HeldLines().Version());
}

}  // namespace
