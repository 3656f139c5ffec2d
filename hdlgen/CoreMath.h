#pragma once
// Integer arithmetic shared by the architecture steps, the parameter files and
// the memory option files. Every function gives a defined int for any input.
#include <cstdint>

struct CoreParams;

// floor(CLOCK_RATE / SAMPLE_RATE) from the unsigned values, 1 when the clock is
// below the sample rate; a SAMPLE_RATE of 0 counts as 1; at most INT32_MAX.
int ClockSampleRatio(const CoreParams& params);

// ceil(taps / ratio); a ratio below 1 counts as 1.
int PhysicalTaps(int taps, int ratio);

// ceil(a / b), saturated to the int range; a divisor of 0 counts as 1.
int CeilDivide(int a, int b);

// Smallest k with 2^k >= n; 0 for n <= 1. Takes any 32-bit value, signed or
// unsigned (at most 32 then), and any 64-bit one (at most 63).
int CeilLog2(int64_t n);

// 2^k; 1 for k <= 0; k above 30 gives 2^30 (the largest int power of two).
int PowerOfTwo(int k);
