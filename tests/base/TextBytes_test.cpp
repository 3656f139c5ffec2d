// Bytes as text: strictly valid UTF-8 stays, anything else is read as Latin-1.
#include "base/TextBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextBytes, StrictUtf8)
{
    // Each case names the boundary it tests: valid cases sit just at the edge of a range, and
    // invalid ones lie just past it. Where an invalid sequence has ASCII letters on both sides, it
    // has to be found in mid-text, not only at the ends.
    const struct {
        const char* what;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII with a NUL", std::string("a\0b", 3), true},
        {"two bytes", "Gr\xC3\xBC\xC3\x9F" "e", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"the last code point U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"just below the surrogates", "\xED\x9F\xBF", true},
        {"just above the surrogates", "\xEE\x80\x80", true},
        {"the smallest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80" "B", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"a surrogate", "A\xED\xA0\x80" "B", false},
        {"the last surrogate", "\xED\xBF\xBF", false},
        {"overlong two bytes", "A\xC0\xAF" "B", false},
        {"overlong C1", "\xC1\xBF", false},
        {"overlong three bytes", "A\xE0\x80\xAF" "B", false},
        {"overlong U+07FF in three", "\xE0\x9F\xBF", false},
        {"overlong U+FFFF in four", "\xF0\x8F\xBF\xBF", false},
        {"cut short at the end", "A\xE2\x82", false},
        {"cut short by an ASCII byte", "\xE2\x82" "A", false},
        {"a continuation byte alone", "A\x80", false},
        {"Latin-1", "caf\xE9", false},
        {"FF", "\xFF", false},
    };
    // Each failure is labelled with the case's name, so the loop shows which boundary broke.
    for (const auto& c : cases)
        EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << c.what;
}

// Strictly valid input comes back byte for byte, NULs included. Input with any invalid sequence is
// converted whole, one character per byte.
TEST(TextBytes, Utf8OrLatin1)
{
    EXPECT_EQ(Utf8OrLatin1("Gr\xC3\xBC\xC3\x9F" "e"), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(Utf8OrLatin1(std::string("a\0b", 3)), std::string("a\0b", 3));
    // Every byte one character: U+00F4 U+0090 U+0080 U+0080.
    EXPECT_EQ(Utf8OrLatin1("A\xF4\x90\x80\x80" "B"), "A\xC3\xB4\xC2\x90\xC2\x80\xC2\x80" "B");
    EXPECT_EQ(Utf8OrLatin1("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xC2\x80");
    EXPECT_EQ(Utf8OrLatin1("\xC0\xAF"), "\xC3\x80\xC2\xAF");
    // One faulty sequence makes the whole text Latin-1, valid sequences too.
    EXPECT_EQ(Utf8OrLatin1("\xC3\xA9\xE9"), "\xC3\x83\xC2\xA9\xC3\xA9");
    // Bytes below 0x80 stay single bytes and bytes from 0x80 up become two-byte sequences.
    EXPECT_EQ(Latin1ToUtf8("\x7F\x80\xFF"), "\x7F\xC2\x80\xC3\xBF");
    // The Latin-1 conversion gives strictly valid UTF-8 even from bytes that were themselves
    // invalid as UTF-8.
    EXPECT_TRUE(IsStrictUtf8(Latin1ToUtf8("\xF4\x90\x80\x80\xED\xA0\x80")));
}

TEST(TextBytes, UnicodeScalars)
{
    // Scalars run from 0 to 0x10FFFF with the surrogate gap taken out; both edges of the gap and
    // both edges of the top limit are tested.
    EXPECT_TRUE(IsUnicodeScalar(0));
    EXPECT_TRUE(IsUnicodeScalar(0xD7FF));
    EXPECT_FALSE(IsUnicodeScalar(0xD800));
    EXPECT_FALSE(IsUnicodeScalar(0xDFFF));
    EXPECT_TRUE(IsUnicodeScalar(0xE000));
    EXPECT_TRUE(IsUnicodeScalar(0x10FFFF));
    EXPECT_FALSE(IsUnicodeScalar(0x110000));
    // The largest 32-bit value is refused and does not wrap into the valid range.
    EXPECT_FALSE(IsUnicodeScalar(0xFFFFFFFF));
}

}  // namespace
