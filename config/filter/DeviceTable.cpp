/*
 * Holds the device script as text lines, each naming an entry kind, a device and a number, and
 * reads device numbers back from the option store, where each entry is keyed by its kind, an
 * underscore and the device name. Each lookup takes the leading integer of the stored text,
 * saturating on overflow, and falls back to a fixed default when the device has no entry. The
 * Current variants take the device name from option Die.
 */
#include "config/filter/DeviceTable.h"

#include "base/NumberText.h"
#include "base/OptionStore.h"

// Two lines keep the odd spacing they were first written with; the
// interpreter trims it away.
const char* const DeviceTable[DeviceTableLines] = {
    "DIE_SIZE BRX2000 = 0",
    "DIE_SIZE BRX250S = 0",
    "DIE_SIZE BRX4000 = 1",
    "DIE_SIZE QLC5M = 5",
    "DIE_SIZE QLC05M = 5",
    "DIE_SIZE QLC005M = 5",
    "DIE_SIZE QLA005 = 5",
    "DIE_SIZE QLB005 = 5",
    "DIE_SIZE QLC10M = 10",
    "DIE_SIZE QLC010M = 10",
    "DIE_SIZE QLA010 = 10",
    "DIE_SIZE QLB010 = 10",
    "DIE_SIZE QLB025 = 15",
    "DIE_SIZE QLC25M = 15",
    "DIE_SIZE QLC025M = 15",
    "DIE_SIZE QLA025 = 15",
    "DIE_SIZE QLC50M = 20",
    "DIE_SIZE QLC050M = 20",
    "DIE_SIZE QLA050 = 20",
    "DIE_SIZE QLA080 = 25",
    "DIE_SIZE QLA050  = 20",
    "DIE_SIZE QLB050 = 20",
    "DIE_SIZE ZRK075 = 25",
    "DIE_SIZE ZRK150 = 28",
    "DIE_SIZE ZRK200 = 30",
    "DIE_SIZE QLA090 = 25",
    "DIE_SIZE QLB090 = 25",
    "DIE_SIZE QLA100 = 28",
    "DIE_SIZE QLB100 = 28",
    "DIE_SIZE QLA150  =30",
    "DIE_SIZE QLB150 = 30",
    "DIE_SIZE QLA120 = 30",
    "PHY_MAX BRX2000 = 64",
    "PHY_MAX BRX250S = 64",
    "PHY_MAX BRX4000 = 120",
    "PHY_MAX QLC5M = 120",
    "PHY_MAX QLC05M = 120",
    "PHY_MAX QLC005M = 120",
    "PHY_MAX QLA005 = 120",
    "PHY_MAX QLC10M = 120",
    "PHY_MAX QLC010M = 120",
    "PHY_MAX QLA010 = 120",
    "PHY_MAX QLC25M = 120",
    "PHY_MAX QLC025M = 120",
    "PHY_MAX QLA025 = 120",
    "PHY_MAX QLC50M = 120",
    "PHY_MAX QLC050M = 120",
    "PHY_MAX QLA050 = 120",
    "PHY_MAX QLA080 = 120",
    "PHY_MAX QLA120 = 120",
    "PHY_MAX QLA005 = 11",
    "PHY_MAX QLB005 = 11",
    "PHY_MAX QLA010 = 22",
    "PHY_MAX QLB010 = 22",
    "PHY_MAX QLA025 = 34",
    "PHY_MAX QLB025 = 34",
    "PHY_MAX QLA050 = 72",
    "PHY_MAX QLB050 = 72",
    "PHY_MAX QLA090 = 84",
    "PHY_MAX QLB090 = 84",
    "PHY_MAX QLA100 = 160",
    "PHY_MAX QLB100 = 160",
    "PHY_MAX QLA150 = 240",
    "PHY_MAX QLB150 = 240",
    "PHY_MAX ZRK075 = 84",
    "PHY_MAX ZRK150 = 160",
    "PHY_MAX ZRK200 = 240",
    "DIE_SIZE QLC60M = 20",
    "DIE_SIZE QLC060M = 20",
    "DIE_SIZE QLA060 = 20",
    "DIE_SIZE QLB060 = 20",
    "PHY_MAX QLC60M = 120",
    "PHY_MAX QLC060M = 120",
    "PHY_MAX QLA060 = 120",
    "PHY_MAX QLB060 = 72",
};

namespace {

// The entry's leading number, or the fallback when the device has none.
int DeviceNumber(const std::string& prefix, const std::string& device, int fallback)
{
    // The key joins prefix and device with nothing in between: "PHY_MAX_" and "QLA050" give
    // "PHY_MAX_QLA050". An empty device name looks up the bare prefix.
    const std::string value = Options().GetDeviceValue(prefix + device);
    // An empty stored value counts as no entry and yields the fallback. Otherwise only the leading
    // number is read, and a value too large for 32 bits saturates instead of wrapping.
    return value.empty() ? fallback : LeadingInt32(value, NumberOverflow::Saturate);
}

}  // namespace

int DieSizeOf(const std::string& device) { return DeviceNumber("DIE_SIZE_", device, 0); }

// A device with no PHY_MAX_ entry is taken to have 72 blocks, whereas a missing die code gives 0.
int MathBlocksOf(const std::string& device) { return DeviceNumber("PHY_MAX_", device, 72); }

// An unset option Die gives the empty device name, which is looked up like any other name.
int CurrentDieSize() { return DieSizeOf(Options().GetValue("Die")); }

int CurrentMathBlocks() { return MathBlocksOf(Options().GetValue("Die")); }
