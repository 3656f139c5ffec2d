#include "tgi/XmlChars.h"

#include <cstddef>

namespace {

// Whether code is a character of XML 1.0 (tab, LF, CR, U+0020..U+D7FF,
// U+E000..U+FFFD, U+10000..U+10FFFF).
bool IsXmlChar(unsigned long code)
{
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The length of the shortest-form UTF-8 sequence of one XML character at s
// (n > 0 bytes left), or 0 when the bytes there are no such character.
std::size_t XmlCharLength(const unsigned char* s, std::size_t n)
{
    const unsigned c = s[0];
    if (c < 0x80)
        return IsXmlChar(c) ? 1 : 0;
    std::size_t length;
    unsigned long code;
    unsigned long smallest;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
        smallest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
        smallest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (s[i] & 0x3F);
    }
    return code >= smallest && IsXmlChar(code) ? length : 0;
}

}  // namespace

bool ReplaceNonXmlChars(const std::string& text, std::string& fit)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t length = 0;
    while (i < n && (length = XmlCharLength(s + i, n - i)) != 0)
        i += length;
    if (i == n)
        return false;
    fit.assign(text, 0, i);
    while (i < n) {
        length = XmlCharLength(s + i, n - i);
        if (length) {
            fit.append(text, i, length);
            i += length;
        } else {
            fit += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
        }
    }
    return true;
}
