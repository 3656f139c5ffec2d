// The generation driver: one whole generation, from the parameters sent to
// the design suite to the registered component file, and the validator run.
#pragma once

// One whole generation: the parameters sent and read back into the record,
// every output written, every memory requested from the suite's core
// generator, then the component; true when every output was written.
// It does nothing at all but say so (standard error, and the warning box in
// an attended run) when option UniqueName holds anything but ASCII letters,
// digits and "_". A value that the filter page's check refuses, and a
// coefficient text that does not pass the coefficient page's check, are
// generated as they stand and said on standard error, one line for each
// value, then one for the text; every output or folder that could not be
// written is said there as it happens, and listed in the warning box of an
// attended run at the end.
bool GenerateAll();
// Option HDL set to "VHDL" or "VERILOG" (it stays so), then GenerateAll.
void GenerateVhdl();
void GenerateVerilog();
// The Test menu's commands: a person chose them, so refused values and a
// coefficient text that does not pass its check are first put as one
// question, No by default; No generates nothing.
void GenerateVhdlByHand();
void GenerateVerilogByHand();
// The validator run: makes sure the TGI client exists.
void RunValidator();
