// The leading-number reader that every number text of the program goes through.
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// One table for the integer readers: each row gives the 32-bit results
// under both overflow choices and the 64-bit ones.
const struct {
    const char* text;
    int32_t saturated32;
    int32_t wrapped32;
    int64_t saturated64;
    int64_t wrapped64;
} IntegerCases[] = {
    {"42", 42, 42, 42, 42},
    {"42abc", 42, 42, 42, 42},
    {" \t\n\v\f\r-7", -7, -7, -7, -7},
    {"+3", 3, 3, 3, 3},
    {"3.9", 3, 3, 3, 3},
    {"", 0, 0, 0, 0},
    {"abc", 0, 0, 0, 0},
    {"-", 0, 0, 0, 0},
    {"- 5", 0, 0, 0, 0},
    {"+-5", 0, 0, 0, 0},
    {"--5", 0, 0, 0, 0},
    {"\xC2\xA0" "5", 0, 0, 0, 0},  // a no-break space is no white space here
    {"2147483647", INT32_MAX, INT32_MAX, 2147483647, 2147483647},
    {"2147483648", INT32_MAX, INT32_MIN, 2147483648, 2147483648},
    {"-2147483648", INT32_MIN, INT32_MIN, -2147483648LL, -2147483648LL},
    {"-2147483649", INT32_MIN, INT32_MAX, -2147483649LL, -2147483649LL},
    {"4294967301", INT32_MAX, 5, 4294967301LL, 4294967301LL},
    {"9223372036854775807", INT32_MAX, -1, INT64_MAX, INT64_MAX},
    {"9223372036854775808", INT32_MAX, 0, INT64_MAX, INT64_MIN},
    {"-9223372036854775808", INT32_MIN, 0, INT64_MIN, INT64_MIN},
    {"18446744073709551617", INT32_MAX, 1, INT64_MAX, 1},
    {"-18446744073709551617", INT32_MIN, -1, INT64_MIN, -1},
    {"000000000000000000000000000012", 12, 12, 12, 12},
    {"99999999999999999999999999999999999999", INT32_MAX, -1, INT64_MAX, 687399551400673279LL},
};

TEST(NumberText, LeadingIntegersSaturateOrWrapAsAsked)
{
    for (const auto& c : IntegerCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(LeadingInt32(c.text, NumberOverflow::Saturate), c.saturated32);
        EXPECT_EQ(LeadingInt32(c.text, NumberOverflow::Wrap), c.wrapped32);
        EXPECT_EQ(LeadingInt64(c.text, NumberOverflow::Saturate), c.saturated64);
        EXPECT_EQ(LeadingInt64(c.text, NumberOverflow::Wrap), c.wrapped64);
    }
}

TEST(NumberText, DigitScanReportsWhatItRead)
{
    const struct {
        const char* text;
        bool negative;
        std::size_t digits;
        std::size_t end;
        bool overflowed;
    } cases[] = {
        {"-12;", true, 2, 3, false},
        {"+0", false, 1, 2, false},
        {" 5", false, 0, 0, false},  // no white space skipped at this level
        {"-", false, 0, 0, false},   // a sign alone reads nothing
        {"18446744073709551615", false, 20, 20, false},
        {"18446744073709551616x", false, 20, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DecimalDigits d = ScanDecimalDigits(c.text);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.digits, c.digits);
        EXPECT_EQ(d.end, c.end);
        EXPECT_EQ(d.overflowed, c.overflowed);
    }
    EXPECT_EQ(ScanDecimalDigits("18446744073709551616").magnitude, UINT64_MAX);
    EXPECT_EQ(ScanDecimalDigits("18446744073709551616").wrapped, 0u);
}

// The real readers: the same scan feeds the double and the scaled integer.
TEST(NumberText, LeadingRealsReadOnlyThePlainDecimalForm)
{
    const struct {
        const char* text;
        double real;
        int32_t milli;  // scaled by 1000
    } cases[] = {
        {"8.2 MHz", 8.2, 8200},
        {"  -1.5e2x", -150.0, -150000},
        {"+.5", 0.5, 500},
        {"5.", 5.0, 5000},
        {"7e", 7.0, 7000},
        {"7e+", 7.0, 7000},
        {"2.5E-1", 0.25, 250},
        {".", 0.0, 0},
        {"-", 0.0, 0},
        {"", 0.0, 0},
        {"0x10", 0.0, 0},
        {"inf", 0.0, 0},
        {"nan", 0.0, 0},
        {"1e400", HUGE_VAL, INT32_MAX},
        {"-1e400", -HUGE_VAL, INT32_MIN},
        {"1e-400", 0.0, 0},
        {"1e99999999999", HUGE_VAL, INT32_MAX},
        {"3000000", 3000000.0, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(LeadingReal(c.text), c.real);
        EXPECT_EQ(LeadingScaledInt32(c.text, 1000), c.milli);
    }
    // Scaled as written: no binary rounding on the way.
    EXPECT_EQ(LeadingScaledInt32("8.2", 1000000), 8200000);
    EXPECT_EQ(LeadingScaledInt32("4.35", 100), 435);
}

}  // namespace
