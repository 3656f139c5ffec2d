// The generation driver: one whole generation, from the parameters sent to
// the design suite to the registered component file, and the validator run.
#pragma once

// GenerateOutputs, then the component; true. Both do nothing at all but say
// so (standard error, and the warning box in an attended run) when option
// UniqueName holds anything but ASCII letters, digits and "_".
bool GenerateAll();
// Parameters sent and read back into the record, every output written, every
// memory requested from the suite's core generator.
void GenerateOutputs();
// Option HDL set to "VHDL" or "VERILOG" (it stays so), then GenerateAll.
void GenerateVhdl();
void GenerateVerilog();
// The validator run: makes sure the TGI client exists.
void RunValidator();
