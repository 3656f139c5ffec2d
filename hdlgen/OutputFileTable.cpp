/*
 * Handle-based table of generated files. OpenOutputFile takes the next slot and returns (index +
 * 1) * 64. The append functions reach an entry through EntryOf, which rejects any handle that is
 * not a positive multiple of 64 or that lies past the entries in use. CloseOutputFile writes the
 * entry out. Entries are never freed, so at most Capacity files can be opened per generation. A
 * path gets its unique-name and language substitution once, when opened. Text gets the unique name
 * when written.
 */
#include "hdlgen/OutputFileTable.h"

#include <cstdarg>
#include <cstdio>

#include "base/OptionStore.h"
#include "base/PlainText.h"
#include "hdlgen/CoefficientReader.h"
#include "hdlgen/GeneratedTextFile.h"

OutputFileTable TheOutputFileTable;

namespace {

// The entry a handle names, or null when it names none in use.
OutputFileEntry* EntryOf(OutputFileHandle handle)
{
    // Handle 128 names index 1. Handles 0, 100 and -64 name nothing.
    if (handle <= 0 || handle % 64 != 0)
        return nullptr;
    int index = handle / 64 - 1;
    if (index >= TheOutputFileTable.InUse())
        return nullptr;
    return &TheOutputFileTable.entries[index];
}

}  // namespace

OutputFileHandle OpenOutputFile(const char* path, const char* mode)
{
    OutputFileTable& table = TheOutputFileTable;
    // A negative count is treated as an empty table before a slot is taken.
    if (table.count < 0)
        table.count = 0;
    if (table.count >= OutputFileTable::Capacity) {
        GeneratorMessage("Too many output files: %s\n", path ? path : "");
        return 0;
    }
    int index = table.count++;
    OutputFileEntry& entry = table.entries[index];
    entry.path = ReplaceAll(path ? path : "", "VZR_UNIQUE_", Options().GetValue("UniqueName"));
    // Option HDL, not the record's LANG: the parameter exchange forces LANG
    // from the same option, so folders and file contents agree.
    if (!IsVhdl())
        entry.path = ReplaceAll(entry.path, "vhdl\\", "vlog\\");
    entry.text.clear();
    entry.kind = OutputHdlSource;
    entry.flag = 0;
    // Only the first character counts: "r" and "rb" both make the entry the coefficient input,
    // which CloseOutputFile never writes.
    if (mode && mode[0] == 'r') {
        entry.kind = OutputCoefficientInput;
        ResetCoefficientReader();
    }
    // Index 0 gives handle 64, which leaves 0 free to mean refusal.
    return (index + 1) * 64;
}

OutputFileHandle OpenOutputFile(const char* path) { return OpenOutputFile(path, "wb"); }

int PrintToOutputFile(OutputFileHandle handle, const char* format, ...)
{
    OutputFileEntry* entry = EntryOf(handle);
    if (!entry || !format)
        return 0;
    char small[256];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the full length needed even when it truncates, and that length chooses
    // between the two paths.
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0)
        return 0;
    // A length of 256 leaves no room for the terminator, so it takes the second pass. That pass
    // restarts the arguments with va_start because the first call consumed them.
    if (static_cast<std::size_t>(length) < sizeof small) {
        entry->text.append(small, length);
        return 0;
    }
    std::string large(static_cast<std::size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(large.data(), large.size(), format, args);
    va_end(args);
    entry->text.append(large.data(), length);
    return 0;
}

void AppendToOutputFile(OutputFileHandle handle, const char* text, std::size_t length)
{
    if (OutputFileEntry* entry = EntryOf(handle); entry && text)
        entry->text.append(text, length);
}

void MarkStimulusFile(OutputFileHandle handle)
{
    if (OutputFileEntry* entry = EntryOf(handle))
        entry->kind = OutputStimulus;
}

int CloseOutputFile(OutputFileHandle handle)
{
    OutputFileEntry* entry = EntryOf(handle);
    // handle / 64 - 1 reverses the encoding of OpenOutputFile. EntryOf has already checked that
    // the index is in use.
    if (entry && entry->kind != OutputCoefficientInput)
        WriteOutputFileEntry(handle / 64 - 1);
    return 0;
}

void WriteOutputFileEntry(int index)
{
    if (index < 0 || index >= TheOutputFileTable.InUse())
        return;
    OutputFileEntry& entry = TheOutputFileTable.entries[index];
    entry.text = ReplaceAll(entry.text, "VZR_UNIQUE_", Options().GetValue("UniqueName"));
    WriteGeneratedTextFile(Options().GetValue("WorkDirectory") + entry.path, entry.text);
}
