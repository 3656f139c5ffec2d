// The filter types and device family codes. Stored options, scripts, the
// design suite and the generator's record carry them as plain numbers, so
// each value is fixed here once and pinned.
#pragma once

// CFG_ARCH: the filter architecture chosen on the filter page.
enum FilterType : int {
    FilterNone = 0,
    FilterEnumerated = 1,
    FilterFolded = 2,
    FilterInterpolated = 3,
    FilterDecimated = 4,
};

// FPGA_FAMILY / option FamilyInteger: the device family.
enum DeviceFamily : int {
    FamilyBrontal = 12,
    FamilyQuellon2 = 19,
    // A newer Quellon2 part, handled like 19.
    FamilyQuellon2Late = 24,
    FamilyZerka4 = 25,
};

static_assert(FilterNone == 0 && FilterEnumerated == 1 && FilterFolded == 2 &&
                  FilterInterpolated == 3 && FilterDecimated == 4,
              "filter type codes are stored and exchanged as numbers");
static_assert(FamilyBrontal == 12 && FamilyQuellon2 == 19 && FamilyQuellon2Late == 24 &&
                  FamilyZerka4 == 25,
              "family codes are stored and exchanged as numbers");
