#pragma once
// The one generator object of the filter system: it writes the generated
// files through the HDL generator's file table and executes script lines.
#include <string>
#include <vector>

class SpiritComponent;
class SpiritFileDescriptor;

class Generator {
public:
    // Puts option UniqueName in place of "VZR_UNIQUE_" in the entry's text (in
    // the table itself) and writes it at option WorkDirectory + its path.
    void WriteOutputFile(int index);
    // Creates the path's directory and writes the text as a new file; false,
    // with no partial file left, when the file cannot be created or written.
    bool WriteTextFile(const std::string& path, const std::string& text);

    // Executes one script line: command, blank, name, "=", value (defined with
    // the script interpreter). The bytes are read as UTF-8, or as Latin-1 when
    // they are not UTF-8.
    void ExecuteScriptLine(const std::string& line);

    // Generation operations (config/GenerationDriver.cpp).
    // One sub-generator request per memory option file of the table.
    void RunSubGenerators();
    // Lists the generated files as a component, writes its ".cxf" file and
    // registers it with the design suite; true when the file was written.
    bool BuildComponent();
    // The table's files of one kind (their descriptors indexed like the
    // table, null for none) as one file set under one view; nothing when the
    // table holds no file of that kind.
    void AddFilesToFileSet(SpiritComponent& component,
                           const std::vector<const SpiritFileDescriptor*>& descriptors, int kind,
                           const std::string& viewName, const std::string& fileSetId);

private:
    // The language of the last component built: true for VHDL.
    bool vhdl_ = false;
};

extern Generator TheGenerator;
