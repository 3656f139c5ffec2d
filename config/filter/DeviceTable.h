// The built-in device script and the two device lookups over the option
// store's "DIE_SIZE_" and "PHY_MAX_" entries.
#pragma once
#include <string>

// The script that stores every known device's die code and multiplier blocks.
constexpr int DeviceTableLines = 75;
extern const char* const DeviceTable[DeviceTableLines];

// Die code of a device: its "DIE_SIZE_" entry's leading number, 0 without one.
int DieSizeOf(const std::string& device);
// Multiplier blocks of a device: its "PHY_MAX_" entry's leading number, 72
// without one.
int MathBlocksOf(const std::string& device);
// The same for the device named by option Die (the empty name when unset).
int CurrentDieSize();
int CurrentMathBlocks();
