#include "hdlgen/CoreMath.h"

#include <climits>
#include <cmath>

#include "hdlgen/CoreParams.h"

namespace {

// A double to int, saturated: a plain conversion of an out-of-range value is undefined.
int SaturateToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int ClockSampleRatio(const CoreParams& params)
{
    uint32_t clock = params.CLOCK_RATE;
    uint32_t sample = params.SAMPLE_RATE == 0 ? 1 : params.SAMPLE_RATE;
    if (clock < sample)
        return 1;
    return SaturateToInt(std::floor(static_cast<double>(clock) / static_cast<double>(sample)));
}

int PhysicalTaps(int taps, int ratio)
{
    return CeilDivide(taps, ratio < 1 ? 1 : ratio);
}

int CeilDivide(int a, int b)
{
    if (b == 0)
        b = 1;
    return SaturateToInt(std::ceil(static_cast<double>(a) / static_cast<double>(b)));
}

int CeilLog2(int64_t n)
{
    // Unsigned, so that the last doubling (to 2^63, for n above 2^62) cannot overflow.
    int k = 0;
    for (uint64_t power = 1; n > 0 && power < static_cast<uint64_t>(n); power *= 2)
        ++k;
    return k;
}

int PowerOfTwo(int k)
{
    if (k > 30)
        k = 30;
    int power = 1;
    for (int i = 0; i < k; ++i)
        power *= 2;
    return power;
}
