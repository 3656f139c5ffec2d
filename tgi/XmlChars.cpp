#include "tgi/XmlChars.h"

#include "base/TextBytes.h"

#include <cstddef>
#include <string_view>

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
    char32_t code = 0;
    const std::size_t length = StrictUtf8Length(std::string_view(reinterpret_cast<const char*>(s), n), code);
    return length != 0 && IsXmlChar(code) ? length : 0;
}

// How many of the n bytes at s, from the first, are whole XML characters.
std::size_t XmlTextLength(const unsigned char* s, std::size_t n)
{
    std::size_t i = 0;
    std::size_t length = 0;
    while (i < n && (length = XmlCharLength(s + i, n - i)) != 0)
        i += length;
    return i;
}

}  // namespace

bool IsXmlText(const char* text, std::size_t n)
{
    return XmlTextLength(reinterpret_cast<const unsigned char*>(text), n) == n;
}

bool ReplaceNonXmlChars(const std::string& text, std::string& fit)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = XmlTextLength(s, n);
    if (i == n)
        return false;
    fit.assign(text, 0, i);
    while (i < n) {
        const std::size_t length = XmlCharLength(s + i, n - i);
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
