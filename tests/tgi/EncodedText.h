#pragma once
// Texts written in other encodings, for the tests of the reply reader.
#include <iconv.h>

#include <string>
#include <vector>

// text (UTF-8) written in encoding by iconv, or a note that it cannot be.
inline std::string Encoded(const std::string& text, const char* encoding)
{
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "(no " + std::string(encoding) + ")";
    std::vector<char> out(4 * text.size() + 16);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
    if (converted != static_cast<std::size_t>(-1))
        converted = iconv(converter, nullptr, nullptr, &to, &outLeft);  // back to the initial state
    iconv_close(converter);
    return converted == static_cast<std::size_t>(-1) ? "(not in " + std::string(encoding) + ")"
                                                     : std::string(out.data(), to);
}
