#pragma once
// Small helpers on standard strings, shared by the option store, the file
// paths and the generation driver.
#include <string>

// Whether the text begins with the prefix (every text begins with "").
bool StartsWith(const std::string& text, const std::string& prefix);

// The path with every "/" turned into "\", the internal separator.
std::string BackslashSeparators(std::string path);
