#pragma once
// Writing a whole text file so that a failed write leaves no partial file.
#include <string>

// Creates or truncates the file at the native path and writes the text
// unchanged. On failure gives false; a file it opened but could not finish is
// removed (or, where it cannot be removed, emptied) so that it is never
// taken for a complete one. A named pipe is refused rather than waited on.
bool WriteFileText(const std::string& nativePath, const std::string& text);
