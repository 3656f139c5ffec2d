#pragma once
// Memory requests (".gen" option files) for the suite's core generator, and
// the registration of the memory HDL file it will produce from each.
#include <string>

struct CoreParams;

// One request of the folded ("rtl\vhdl\core\fold\", "_fold_"), interpolating
// ("rtl\vhdl\core\decm\", "_polyi_") or decimating ("rtl\vhdl\core\decm\",
// "_decm_") architecture: registers and writes D + name + ".gen" and, for a
// known family, registers the (never written) memory HDL file after it.
void WriteFoldMemoryFile(CoreParams record, const std::string& name, int width, int depth);
void WriteInterpMemoryFile(CoreParams record, const std::string& name, int width, int depth);
void WriteDecmMemoryFile(CoreParams record, const std::string& name, int width, int depth);

// Large-SRAM and micro-RAM requests of families 19, 24 and 25, appended to the
// open request; hdlPath is the memory HDL path without its extension, and the
// HDL file is registered after the seventh line.
void WriteLsramOptions(const std::string& hdlPath, const std::string& design, unsigned family,
                       int dieCode, bool vhdl, int width, int depth, int request);
void WriteUramOptions(const std::string& hdlPath, const std::string& design, unsigned family,
                      int dieCode, bool vhdl, int width, int depth, int request);

// Text of the "FAM" line: "Brontal" (12), "Zerka4" (25), else "Quellon2".
std::string FamilyName(unsigned family);
// Text of the "DEVICE" line of the micro-RAM and large-SRAM requests.
std::string DeviceSizeText(unsigned family, int dieCode);
