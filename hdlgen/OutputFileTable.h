#pragma once
// The in-memory table of generated files: the generator's writers open, append
// to and close entries; closing writes an entry below option WorkDirectory.
#include <array>
#include <string>

#include "hdlgen/GeneratorMessage.h"

// (index + 1) * 64 names the entry at index; 0 names none.
using OutputFileHandle = int;

enum OutputFileKind : int {
    OutputHdlSource = 0,
    OutputStimulus = 1,
    OutputOther = 2,
    OutputCoreGenRequest = 3,
    OutputCoefficientInput = 4,
};

struct OutputFileEntry {
    std::string path;  // relative to the work directory, internal "\" form
    std::string text;
    int kind = OutputHdlSource;
    int flag = 0;      // always 0; the component building reads its lowest bit
};

struct OutputFileTable {
    static constexpr int Capacity = 20;
    int count = 0;     // entries 0..count-1 belong to the current generation
    std::array<OutputFileEntry, Capacity> entries;

    // Starts a new generation (stale entries beyond count are never read).
    void Reset() { count = 0; }
    // Entries in use, count brought within 0..Capacity: handles and indices are
    // checked against this, so a count set out of range never reaches past the table.
    int InUse() const { return count < 0 ? 0 : (count > Capacity ? Capacity : count); }
};

extern OutputFileTable TheOutputFileTable;

// Registers a new entry: "VZR_UNIQUE_" in the path becomes option UniqueName,
// and outside VHDL mode "vhdl\" becomes "vlog\". A mode beginning with "r"
// makes the entry the coefficient input (kind 4) and restarts the coefficient
// reader. Gives 0 only when the table is full (the entry is then refused).
OutputFileHandle OpenOutputFile(const char* path, const char* mode);
// The same with mode "wb".
OutputFileHandle OpenOutputFile(const char* path);

// printf-style append to the entry's text; returns 0. A handle of 0 (or any
// handle that names no entry in use) does nothing.
int PrintToOutputFile(OutputFileHandle handle, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Appends text as it stands (no formatting).
void AppendToOutputFile(OutputFileHandle handle, const char* text, std::size_t length);

// Sets the entry's kind to stimulus (1).
void MarkStimulusFile(OutputFileHandle handle);

// Writes the entry below the work directory unless it is the coefficient
// input; the entry stays in the table. Returns 0.
int CloseOutputFile(OutputFileHandle handle);

// Puts option UniqueName in place of "VZR_UNIQUE_" in the entry's text (in
// the table itself) and writes it at option WorkDirectory + its path (plain
// concatenation). An index outside the entries in use does nothing.
void WriteOutputFileEntry(int index);
