/*
 * Holds one global reader over a copy of the text the installed source returns.
 * ResetCoefficientReader takes the copy and starts at position 0. Each NextCoefficientLine call
 * moves readerPos past the next line feed. Until the first reset readerPos is npos, so reads
 * return nothing. The buffer variant and ReadCoefficientLine only copy the viewed line into the
 * caller's buffer.
 */
#include "hdlgen/CoefficientReader.h"

#include <cstring>
#include <utility>

namespace {

std::string DefaultSource() { return DefaultCoefficientText(); }

CoefficientTextSource textSource = DefaultSource;

// A copy of the text at the last restart, and the position of the next line.
std::string readerText;
std::size_t readerPos = std::string::npos;

}  // namespace

const std::string& DefaultCoefficientText()
{
    static const std::string text = [] {
        std::string t = "coefficient_set_1";
        for (int i = 0; i < 9; ++i)
            t += "\n0";
        return t;
    }();
    return text;
}

CoefficientTextSource SetCoefficientTextSource(CoefficientTextSource source)
{
    return std::exchange(textSource, source ? source : DefaultSource);
}

void ResetCoefficientReader()
{
    readerText = textSource();
    readerPos = 0;
}

bool NextCoefficientLine(std::string_view& line)
{
    // The <= lets a last line without a line feed be read before the position becomes npos:
    // "a\n\nb" yields "a", skips the empty segment, then yields "b".
    while (readerPos != std::string::npos && readerPos <= readerText.size()) {
        std::size_t end = readerText.find('\n', readerPos);
        std::size_t start = readerPos;
        if (end == std::string::npos) {
            end = readerText.size();
            readerPos = std::string::npos;
        } else {
            readerPos = end + 1;
        }
        if (end > start) {
            line = std::string_view(readerText).substr(start, end - start);
            return true;
        }
    }
    readerPos = std::string::npos;
    return false;
}

char* NextCoefficientLine(char* buffer, int size)
{
    if (!buffer || size < 1)
        return nullptr;
    std::string_view line;
    if (!NextCoefficientLine(line))
        return nullptr;
    std::size_t n = line.size() < static_cast<std::size_t>(size - 1) ? line.size() : size - 1;
    std::memcpy(buffer, line.data(), n);
    buffer[n] = '\0';
    return buffer;
}

char* ReadCoefficientLine(char* buffer, int size, OutputFileHandle /*handle*/)
{
    return NextCoefficientLine(buffer, size);
}
