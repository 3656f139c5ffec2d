#include "tgi/XmlChars.h"

bool IsXmlChar(unsigned long code)
{
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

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

void AppendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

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
