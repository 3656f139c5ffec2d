#pragma once
// The one generator object of the filter system: it writes the generated
// files through the HDL generator's file table and executes script lines.
#include <string>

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
};

extern Generator TheGenerator;
