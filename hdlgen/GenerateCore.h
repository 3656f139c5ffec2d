#pragma once
// The generator's entry point: chooses the architecture generation from the
// parameter record and runs its step and its parameter file.

// Runs the generation for TheCoreParams (SAMPLE_RATE 0 becomes 1, L 0
// becomes 2, both kept in the record); always 0, also when CFG_ARCH selects
// nothing.
int GenerateCore();

// The five architecture generations: step, then parameter file; always 0.
int GenerateEnumerated();
int GenerateEnumeratedQlon4();
int GenerateFolded();
int GenerateInterpolated();
int GenerateDecimated();

// The architecture steps: memory requests, coefficient input and array file.
// 0 when run to the end, 1 when the table gave no handle.
int EnumeratedStep();
int EnumeratedQlon4Step();
int FoldedStep();
int InterpolatedStep();
int DecimatedStep();
