// Strict UTF-8, else Latin-1.
#include "base/TextBytes.h"

#include <cstddef>

bool IsUnicodeScalar(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t StrictUtf8Length(std::string_view bytes, char32_t& code)
{
    if (bytes.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // The sequence's length and the smallest code point it may carry (a
    // smaller one has a shorter form).
    std::size_t length = 0;
    char32_t smallest = 0;
    // Leads C0 and C1 pass here but can only carry code points below 0x80, so the smallest check
    // rejects them. Likewise, F5 to F7 give values above 0x10FFFF, which IsUnicodeScalar rejects.
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;  // a continuation byte without a lead, or no UTF-8 byte at all
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates fail here: C0 80 decodes to 0, below 0x80, and ED A0 80
    // decodes to 0xD800.
    return code >= smallest && IsUnicodeScalar(code) ? length : 0;
}

bool IsStrictUtf8(std::string_view bytes)
{
    char32_t code = 0;
    while (!bytes.empty()) {
        const std::size_t length = StrictUtf8Length(bytes, code);
        // One bad sequence anywhere makes the whole text not UTF-8, while an empty text counts as
        // UTF-8.
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Each byte of 0x80 or more is its own code point and needs two bytes: 0xE9 becomes C3
            // A9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string Utf8OrLatin1(std::string_view bytes)
{
    // The choice is made for the whole text, never per byte, so valid UTF-8 passes through
    // unchanged.
    return IsStrictUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}
