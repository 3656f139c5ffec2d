#pragma once
// Small helpers on standard strings, one home for every caller: the option
// store, the file paths, the generator's file table, the generation driver
// and the script interpreter.
#include <string>

// Whether the text begins with the prefix (every text begins with "").
bool StartsWith(const std::string& text, const std::string& prefix);
// Whether the text ends with the end (every text ends with "").
bool EndsWith(const std::string& text, const std::string& end);

// Every occurrence of from replaced by to, left to right, without looking at
// what a replacement brought in; an empty from changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);

// The path with every "/" turned into "\", the internal separator.
std::string BackslashSeparators(std::string path);
// The path with every "\" turned into "/", the native separator.
std::string SlashSeparators(std::string path);

// Blank, tab, carriage return, line feed, vertical tab or form feed.
bool IsWhiteSpace(char c);
// A copy without white space at either end.
std::string TrimText(const std::string& text);
