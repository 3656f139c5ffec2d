/*
 * Builds GHDL, Icarus Verilog and vvp command lines and runs each in one shell with standard error
 * merged in, so the log holds the command and then all tool output. Each entry point keeps a
 * TempDirectory for the work library or compiled program during the call. It fails without running
 * anything when that directory's path is empty, and every argument passes through Quote.
 */
#include "support/HdlTools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "support/TempDirectory.h"

namespace hdltools {
namespace {

// Wraps text in single quotes for the shell and turns each embedded quote into close quote,
// escaped quote, reopen: it's becomes 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

ToolResult Run(const std::string& command)
{
    ToolResult result;
    result.log = command + "\n";
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        result.log += "cannot start the tool\n";
        return result;
    }
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.log.append(buffer, got);
    int status = pclose(pipe);
    // Success needs a normal exit with code 0; a pclose failure or a tool killed by a signal
    // counts as failure.
    result.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace

ToolResult AnalyseVhdl(const std::vector<std::string>& files)
{
    TempDirectory dir;
    if (dir.Path().empty())
        return {false, "no temporary directory\n"};
    std::string command = "ghdl -a --std=08 --workdir=" + Quote(dir.Path());
    for (const std::string& file : files)
        command += " " + Quote(std::filesystem::absolute(file).string());
    return Run(command);
}

namespace {

// Analyses the files in a fresh work library and elaborates and runs the top
// unit with the given extra run options.
ToolResult RunVhdl(const std::vector<std::string>& files, const std::string& top,
                   const std::string& runOptions)
{
    TempDirectory dir;
    if (dir.Path().empty())
        return {false, "no temporary directory\n"};
    std::string options = "--std=08 --workdir=" + Quote(dir.Path());
    std::string command = "ghdl -a " + options;
    for (const std::string& file : files)
        command += " " + Quote(std::filesystem::absolute(file).string());
    // The && skips elaboration when analysis fails, and repeating the same options lets elab-run
    // find the units analysed into that work directory.
    return Run(command + " && ghdl --elab-run " + options + " " + Quote(top) + runOptions);
}

}  // namespace

ToolResult ElaborateVhdl(const std::vector<std::string>& files, const std::string& top,
                         const std::vector<std::string>& generics)
{
    std::string runOptions;
    for (const std::string& generic : generics)
        runOptions += " " + Quote("-g" + generic);
    return RunVhdl(files, top, runOptions + " --stop-time=1ns");
}

ToolResult SimulateVhdl(const std::vector<std::string>& files, const std::string& top)
{
    return RunVhdl(files, top, "");
}

ToolResult SimulateVerilog(const std::vector<std::string>& files)
{
    TempDirectory dir;
    if (dir.Path().empty())
        return {false, "no temporary directory\n"};
    const std::string program = Quote(dir.Path() + "/a.out");
    std::string command = "iverilog -g2012 -o " + program;
    for (const std::string& file : files)
        command += " " + Quote(std::filesystem::absolute(file).string());
    return Run(command + " && vvp -n " + program);
}

ToolResult CompileVerilog(const std::vector<VerilogBody>& bodies)
{
    TempDirectory dir;
    if (dir.Path().empty())
        return {false, "no temporary directory\n"};
    std::string top = dir.Path() + "/wrappers.v";
    {
        std::ofstream out(top);
        for (size_t i = 0; i < bodies.size(); ++i) {
            // Each body gets its own module, wrapper_0, wrapper_1 and so on, with its declarations
            // ahead of the included file so the file's items can use them.
            out << "module wrapper_" << i << ";\n"
                << bodies[i].declarations << "\n"
                << "`include \"" << std::filesystem::absolute(bodies[i].file).string() << "\"\n"
                << "endmodule\n";
        }
        // Checked before the block closes the stream and iverilog reads the file, so a failed open
        // or write is reported instead of compiled.
        if (!out)
            return {false, "cannot write " + top + "\n"};
    }
    return Run("iverilog -g2012 -o " + Quote(dir.Path() + "/a.out") + " " + Quote(top));
}

std::string CoefArrayDeclaration(int width, int sets, int perSet)
{
    // Width 18, 2 sets and 4 per set give wire [17:0] coef_arr [0:1][0:3];.
    return "wire [" + std::to_string(width - 1) + ":0] coef_arr [0:" + std::to_string(sets - 1) +
           "][0:" + std::to_string(perSet - 1) + "];";
}

}  // namespace hdltools
