// The script language: SET collects page values, DIE_SIZE and PHY_MAX store
// device entries, TO_GUI pushes the collected values into the pages, VHDL and
// VERILOG start a generation.
#pragma once
#include <string>

class ShuttleStrings;

// Every value SET has collected in this run; never emptied.
extern ShuttleStrings ScriptShuttle;

// What the commands VHDL and VERILOG run: a full generation in that language
// (GenerateVhdl and GenerateVerilog of the generation driver); tests may put
// others in their place, and null makes the command do nothing.
using ScriptGeneration = void (*)();
extern ScriptGeneration ScriptGenerateVhdl;
extern ScriptGeneration ScriptGenerateVerilog;

// What became of a script file: run, nothing at the path, or not readable
// (the errno of the failure, 0 for something other than a regular file).
struct ScriptFileRead {
    enum State { Ran, Absent, Unreadable } state = Ran;
    int error = 0;

    // The system's text for the failure; empty when the file ran.
    std::string Reason() const;
};

// Executes a script file (internal or native path), line by line, each line
// read as UTF-8 when it is strictly valid UTF-8, else as Latin-1; a path that
// is not a readable regular file executes nothing. The "CLI" grid is
// refilled after a file that ran.
ScriptFileRead RunScriptFile(const std::string& path);
// RunScriptFile, and a file that cannot be read is said (standard error, and
// the warning box in an attended run); so is a missing one when absentSaid.
void RunScriptFileSaying(const std::string& path, bool absentSaid);
// The device table; mode 1 adds the test lines (the pages loaded, two
// generations in each language); the "CLI" grid is refilled afterwards.
void RunBuiltinScript(int mode);
// Command callbacks: the built-in script in mode 1 and in mode 2.
void ExecuteScript1();
void ExecuteScript2();
// The script file named by option Script, when it is given; a missing or
// unreadable one is said and the run goes on.
void RunScriptOption();
// Asks for a script file and runs it.
void ScriptFromFile();
