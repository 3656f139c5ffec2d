#pragma once
// Runs the real HDL tools over generated files: GHDL analyses VHDL, Icarus
// Verilog compiles Verilog. Each call is one tool run over many files, in a
// fresh temporary directory that is removed afterwards.
#include <string>
#include <vector>

namespace hdltools {

struct ToolResult {
    bool ok = false;
    std::string log;  // the command and the tool's own output
};

// Analyses the files (native paths) with "ghdl -a --std=08" in one run.
ToolResult AnalyseVhdl(const std::vector<std::string>& files);

// Analyses the files, then elaborates and runs `top` for 1 ns with the
// generics given as "NAME=value": bit-string lengths and array indices that
// do not fit the generics fail here, not in plain analysis.
ToolResult ElaborateVhdl(const std::vector<std::string>& files, const std::string& top,
                         const std::vector<std::string>& generics);

// Analyses the files, elaborates `top` and runs it until nothing more
// happens; the log ends with the simulation's output.
ToolResult SimulateVhdl(const std::vector<std::string>& files, const std::string& top);

// Compiles complete Verilog sources (native paths) in one "iverilog -g2012"
// run and simulates every top module with vvp; the log ends with its output.
ToolResult SimulateVerilog(const std::vector<std::string>& files);

// A Verilog file that is a bare list of items (assignments or parameters) and
// the declarations the module around it needs (e.g. the coefficient array).
struct VerilogBody {
    std::string file;          // native path
    std::string declarations;  // Verilog text placed before the file's items
};

// Wraps each body in a module of its own and compiles all in one
// "iverilog -g2012" run.
ToolResult CompileVerilog(const std::vector<VerilogBody>& bodies);

// The wire array declaration that a coefficient array file of the given
// width, set count and coefficients per set expects.
std::string CoefArrayDeclaration(int width, int sets, int perSet);

}  // namespace hdltools
