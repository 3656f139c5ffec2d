/*
 * Byte-level text helpers on std::string that ignore the locale: prefix and suffix tests,
 * replacing every occurrence of a text, swapping "/" and "\" separators, and trimming ASCII white
 * space.
 */
#include "base/PlainText.h"

#include <utility>

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size check comes first: without it, text.size() - end.size() would wrap around and
    // compare would throw std::out_of_range.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty from would be found at every position without advancing, so the text comes back
    // unchanged.
    if (from.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    // The search resumes after the replaced text, so replacing "aa" with "b" in "aaa" gives "ba".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(text, pos, hit - pos);
        result += to;
    }
    result.append(text, pos, std::string::npos);
    return result;
}

namespace {

std::string Replaced(std::string path, char from, char to)
{
    for (char& c : path)
        if (c == from)
            c = to;
    return path;
}

}  // namespace

std::string BackslashSeparators(std::string path)
{
    return Replaced(std::move(path), '/', '\\');
}

std::string SlashSeparators(std::string path)
{
    return Replaced(std::move(path), '\\', '/');
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string TrimText(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
