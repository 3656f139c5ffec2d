// Radix text: parsing with sign extension and formatting of two's-complement patterns.
#include "base/RadixText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// One parse expectation: the text, its radix, the index of its sign bit, whether it must be
// accepted, and the value it must give when it is.
struct ParseCase {
    const char* text;
    int radix;
    int signBit;
    bool ok;
    std::int32_t value;
};

class ParseRadixTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseRadixTest, ReadsOrRefuses)
{
    const ParseCase& c = GetParam();
    // The result starts at a marker, so a refused text is shown to leave the result untouched.
    std::int32_t result = 4242;
    EXPECT_EQ(ParseRadixInteger(result, c.text, c.radix, c.signBit), c.ok) << "\"" << c.text << "\"";
    EXPECT_EQ(result, c.ok ? c.value : 4242) << "\"" << c.text << "\"";
}

// Worked cases: "20000" in base 16 with sign bit 17 sets that bit, so it reads as 131072 - 262144
// = -131072, and "3ffff" as -1. Sign bit 39 counts as 39 mod 32 = 7, so "80" reads as -128. One
// trailing semicolon and white space around the whole text are accepted, but not a space before
// the semicolon or a second semicolon. The int32 edges are accepted and a digit beyond them is
// refused, as are radixes 1 and 37.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRadixTest,
    testing::Values(ParseCase{"5;", 10, 31, true, 5},
                    ParseCase{"5 ;", 10, 31, false, 0},
                    ParseCase{"5;;", 10, 31, false, 0},
                    ParseCase{" 7", 10, 31, true, 7},
                    ParseCase{"7 \t\r\n", 10, 31, true, 7},
                    ParseCase{"7; \r", 10, 31, true, 7},
                    ParseCase{";", 10, 31, false, 0},
                    ParseCase{"", 10, 31, false, 0},
                    ParseCase{"  ", 10, 31, false, 0},
                    ParseCase{"-", 10, 31, false, 0},
                    ParseCase{"+12", 10, 31, true, 12},
                    ParseCase{"20000", 16, 17, true, -131072},
                    ParseCase{"1FFFF", 16, 17, true, 131071},
                    ParseCase{"3ffff", 16, 17, true, -1},
                    ParseCase{"-5", 10, 17, true, -5},
                    ParseCase{"0x1A", 16, 31, true, 26},
                    ParseCase{"0x", 16, 31, false, 0},
                    ParseCase{"102", 2, 31, false, 0},
                    ParseCase{"11111111", 2, 7, true, -1},
                    ParseCase{"01111111", 2, 7, true, 127},
                    ParseCase{"80", 16, 39, true, -128},  // the sign bit counts modulo 32
                    ParseCase{"7FFFFFFF", 16, 31, true, std::numeric_limits<std::int32_t>::max()},
                    ParseCase{"80000000", 16, 31, false, 0},
                    ParseCase{"-2147483648", 10, 31, true, std::numeric_limits<std::int32_t>::min()},
                    ParseCase{"-2147483649", 10, 31, false, 0},
                    ParseCase{"2147483648", 10, 31, false, 0},
                    ParseCase{"99999999999999999999999", 10, 31, false, 0},
                    ParseCase{"12", 1, 31, false, 0},
                    ParseCase{"12", 37, 31, false, 0}));

TEST(RadixTextTest, ParseRefusesATextWithANulInside)
{
    std::int32_t result = 4242;
    // The digits around the NUL are valid, so the refusal comes from the NUL itself, and the
    // result stays unchanged.
    EXPECT_FALSE(ParseRadixInteger(result, std::string("5\0" "9", 3), 10, 31));
    EXPECT_EQ(result, 4242);
}

// One format expectation: the value, the radix, the fewest digits to write, the sign-bit index,
// and the exact text.
struct FormatCase {
    std::int32_t value;
    int radix;
    int minDigits;
    int signBit;
    const char* text;
};

class FormatRadixTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRadixTest, Writes)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatRadixInteger(c.value, c.radix, c.minDigits, c.signBit), c.text);
}

// Radixes 2 and 16 write the pattern up to the sign bit, so -1 with sign bit 17 is 18 set bits,
// "3FFFF". Radix 10 writes a minus sign and pads after it, so -12 to 4 digits is "-0012". Zero
// with no minimum digits, and radix 1, both give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRadixTest,
    testing::Values(FormatCase{255, 16, 1, 30, "FF"},
                    FormatCase{5, 2, 8, 30, "00000101"},
                    FormatCase{-1, 16, 1, 17, "3FFFF"},
                    FormatCase{-131072, 16, 5, 17, "20000"},
                    FormatCase{-12, 10, 1, 17, "-12"},
                    FormatCase{-12, 10, 4, 17, "-0012"},
                    FormatCase{0, 10, 1, 30, "0"},
                    FormatCase{0, 10, 0, 30, ""},
                    FormatCase{-1, 2, 1, 7, "11111111"},
                    FormatCase{-1, 16, 1, 30, "7FFFFFFF"},
                    FormatCase{-1, 16, 1, 31, "FFFFFFFF"},
                    FormatCase{35, 36, 1, 30, "Z"},
                    FormatCase{std::numeric_limits<std::int32_t>::min(), 10, 1, 30, "-2147483648"},
                    FormatCase{7, 1, 1, 30, ""}));

TEST(FormatRadixTest, PaddingIsBounded)
{
    // A minimum of 2^30 digits is cut down to 1024 characters.
    EXPECT_EQ(FormatRadixInteger(1, 10, 1 << 30, 30).size(), 1024u);
}

// Every pattern of a 12-bit coefficient reads back to the value it was written from.
TEST(RadixRoundTripTest, TwelveBitPatterns)
{
    // All 4096 values from -2048 to 2047 make the round trip in radixes 2, 10 and 16 with sign bit
    // 11; ASSERT stops at the first failure, so one fault does not flood the output.
    for (int radix : {2, 10, 16}) {
        for (std::int32_t v = -2048; v < 2048; ++v) {
            const std::string text = FormatRadixInteger(v, radix, 1, 11);
            std::int32_t back = 0;
            ASSERT_TRUE(ParseRadixInteger(back, text, radix, 11)) << radix << " " << text;
            ASSERT_EQ(back, v) << radix << " " << text;
        }
    }
}

}  // namespace
