#pragma once
// The "coreparameters_tgi" stimulus file that hands a generation's
// configuration to the filter core's simulation sources.
struct CoreParams;

// One variant per architecture step; each writes its own list of lines.
enum class ParameterFileVariant {
    Folded,
    Interpolated,
    Decimated,
    Enumerated,
    EnumeratedQlon4, // enumerated step of the newer device families
};

// Writes "rtl\vhdl\test\user\coreparameters_tgi.vhd" (LANG "vhdl") or ".v"
// through the generated-file table and marks it as a stimulus file.
// Returns 0 when written, 1 when the table gave no handle.
int WriteParameterFiles(const CoreParams& record, ParameterFileVariant variant);
