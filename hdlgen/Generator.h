#pragma once
// Writes the generated files of the table to disk below the work directory.
#include <string>

class Generator {
public:
    // Puts option UniqueName in place of "VZR_UNIQUE_" in the entry's text (in
    // the table itself) and writes it at option WorkDirectory + its path.
    void WriteOutputFile(int index);
    // Creates the path's directory and writes the text as a new file; false
    // (with nothing written) when the file cannot be created.
    bool WriteTextFile(const std::string& path, const std::string& text);
};

extern Generator TheGenerator;

// Every occurrence of `from` in `text` replaced by `to`, in one pass.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
