#pragma once
// What a run left behind: the files below a folder, and the lines of what it
// said that hold a piece of text.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/TempDirectory.h"

// Every regular file below the folder, by its path relative to it, with its
// content; none when the folder is not there.
inline std::map<std::string, std::string> FilesBelow(const std::string& dir)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code absent;
    for (auto it = fs::recursive_directory_iterator(dir, absent); !absent && it != fs::end(it); ++it)
        if (it->is_regular_file())
            files[fs::relative(it->path(), dir).string()] = ReadWholeFile(it->path().string());
    return files;
}

// The lines of the text that hold the piece, in order.
inline std::vector<std::string> LinesWith(const std::string& text, const std::string& piece)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(piece) != std::string::npos)
            lines.push_back(line);
    return lines;
}
