#include "base/PlainText.h"

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string BackslashSeparators(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}
