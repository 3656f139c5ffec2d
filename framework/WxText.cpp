/*
 * Both conversions go through UTF-8; incoming bytes pass through Utf8OrLatin1 first, and both
 * lengths are passed explicitly.
 */
#include "framework/WxText.h"

#include "base/TextBytes.h"

wxString ToWxString(const std::string& text)
{
    const std::string utf8 = Utf8OrLatin1(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}
