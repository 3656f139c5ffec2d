/*
 * Checks the integer helpers used for sizing: the clock-to-sample ratio, taps per physical
 * multiplier, ceiling division, ceiling log2 and powers of two. Each is tested at its edges, where
 * results saturate or a zero or negative input is replaced instead of faulting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "hdlgen/CoreMath.h"
#include "hdlgen/CoreParams.h"

namespace {

// Each row sets both rates on one record. 10/3 gives 3 because the quotient is floored.
// 4294967295/1 expects INT_MAX because that quotient does not fit an int.
TEST(CoreMath, ClockSampleRatio)
{
    const struct {
        uint32_t clock, sample;
        int ratio;
    } cases[] = {
        {120000000, 3000000, 40},
        {2000000, 3000000, 1},
        {10, 3, 3},                  // rounded down
        {3000000, 3000000, 1},
        {4294967295u, 1, INT_MAX},   // saturated, not wrapped
        {4294967295u, 2147483648u, 1},
        {4000000000u, 3000000000u, 1},  // compared unsigned
        {5, 0, 5},                   // a sample rate of 0 counts as 1
    };
    CoreParams p{};
    for (const auto& c : cases) {
        p.CLOCK_RATE = c.clock;
        p.SAMPLE_RATE = c.sample;
        EXPECT_EQ(ClockSampleRatio(p), c.ratio) << c.clock << "/" << c.sample;
    }
}

TEST(CoreMath, Divisions)
{
    // The expected counts are the ceiling of taps over ratio: 9 taps at ratio 4 need 3, and at
    // ratio 40 still 1.
    EXPECT_EQ(PhysicalTaps(9, 40), 1);
    EXPECT_EQ(PhysicalTaps(9, 4), 3);
    EXPECT_EQ(PhysicalTaps(9, 1), 9);
    EXPECT_EQ(PhysicalTaps(9, 0), 9);   // a ratio below 1 counts as 1
    EXPECT_EQ(PhysicalTaps(9, -3), 9);
    EXPECT_EQ(CeilDivide(9, 2), 5);
    EXPECT_EQ(CeilDivide(8, 4), 2);
    EXPECT_EQ(CeilDivide(0, 7), 0);
    // Rounding is toward positive infinity, so -9/2 gives -4 rather than -5.
    EXPECT_EQ(CeilDivide(-9, 2), -4);
    EXPECT_EQ(CeilDivide(9, 0), 9);     // no division by zero
    // INT_MIN / -1 expects INT_MAX, where plain int division would overflow.
    EXPECT_EQ(CeilDivide(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(CeilDivide(INT_MAX, 1), INT_MAX);
}

TEST(CoreMath, PowersOfTwo)
{
    const struct {
        int64_t n;
        int log;
    } logs[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {9, 4}, {16, 4}, {17, 5}, {1 << 30, 30},
                {(1 << 30) + 1, 31}, {INT_MAX, 31}, {4294967295LL, 32},
                {(int64_t{1} << 62) + 1, 63}, {INT64_MAX, 63}, {INT64_MIN, 0}};
    // Each expected value is the smallest k with 2^k >= n, e.g. 9 gives 4 because 8 < 9 <= 16.
    // Non-positive n, INT64_MIN included, gives 0.
    for (const auto& c : logs)
        EXPECT_EQ(CeilLog2(c.n), c.log) << c.n;

    // Exponents are held within 0..30, so -1 gives 1 and 1000 gives 1 << 30. The last check pairs
    // it with CeilLog2 to round 9 up to 16.
    EXPECT_EQ(PowerOfTwo(-1), 1);
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(PowerOfTwo(4), 16);
    EXPECT_EQ(PowerOfTwo(30), 1 << 30);
    EXPECT_EQ(PowerOfTwo(31), 1 << 30);  // no overflow
    EXPECT_EQ(PowerOfTwo(1000), 1 << 30);
    EXPECT_EQ(PowerOfTwo(CeilLog2(9)), 16);
}

}  // namespace
