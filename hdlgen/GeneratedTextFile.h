#pragma once
// Writing one generated text file to disk, its directory created first.
#include <string>

// Creates the directories of the path (internal form, environment references
// expanded) and writes the text as the whole file: false, with no partial
// file left, when the file cannot be created or written or when something
// other than a regular file (a named pipe, a directory) stands at the path.
// A file not written is named on standard error with the reason, and so is
// a folder that could not be created for it (base/OutputReport).
bool WriteGeneratedTextFile(const std::string& path, const std::string& text);
