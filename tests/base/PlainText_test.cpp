// The small text helpers every caller shares.
#include "base/PlainText.h"

#include <gtest/gtest.h>

namespace {

// Each of the six ASCII white-space characters is stripped from both ends while the inner space
// stays; a text made only of white space trims to empty, like the empty text.
TEST(PlainTextTest, TrimTextRemovesWhiteSpaceAtBothEndsOnly)
{
    EXPECT_EQ(TrimText(" \t\r\n\v\f a b \t\r\n\v\f"), "a b");
    EXPECT_EQ(TrimText("\t \n"), "");
    EXPECT_EQ(TrimText(""), "");
    EXPECT_EQ(TrimText("x"), "x");
    // Bytes of a UTF-8 sequence are never white space.
    EXPECT_EQ(TrimText("\xc2\xa0" "a\xc2\x85"), "\xc2\xa0" "a\xc2\x85");
}

TEST(PlainTextTest, EndsAndStarts)
{
    EXPECT_TRUE(EndsWith("rtl\\coef_mem.gen", ".gen"));
    EXPECT_TRUE(EndsWith(".gen", ".gen"));
    EXPECT_TRUE(EndsWith("x", ""));
    EXPECT_FALSE(EndsWith("gen", ".gen"));
    // Matching is case-sensitive, an empty suffix matches any text, and a pattern longer than the
    // text never matches.
    EXPECT_FALSE(EndsWith("coef.GEN", ".gen"));
    EXPECT_TRUE(StartsWith("rtl\\vhdl\\test\\user\\p.vhd", "rtl\\vhdl\\test\\user\\"));
    EXPECT_FALSE(StartsWith("rtl", "rtl\\"));
}

TEST(PlainTextTest, ReplaceAllLooksOnlyAtTheOriginalText)
{
    EXPECT_EQ(ReplaceAll("VZR_UNIQUE_a VZR_UNIQUE_b", "VZR_UNIQUE_", "top_"), "top_a top_b");
    // A replacement that brings in the pattern is not replaced again.
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll("text", "", "x"), "text");
    EXPECT_EQ(ReplaceAll("rtl\\vhdl\\vhdl\\", "vhdl\\", "vlog\\"), "rtl\\vlog\\vlog\\");
}

TEST(PlainTextTest, SeparatorsTurnBothWays)
{
    EXPECT_EQ(SlashSeparators("rtl\\vhdl\\core\\f.vhd"), "rtl/vhdl/core/f.vhd");
    EXPECT_EQ(BackslashSeparators("/opt/tapvane/bin"), "\\opt\\tapvane\\bin");
    // Turning every separator to a backslash and then to a slash gives slashes throughout,
    // whichever kind each one was.
    EXPECT_EQ(SlashSeparators(BackslashSeparators("/a/b\\c")), "/a/b/c");
}

}  // namespace
