// Conversions between the standard string and the GUI library's string.
#include "framework/WxText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToWxStringTest, KeepsEveryCharacter)
{
    EXPECT_EQ(ToWxString(""), wxString());
    EXPECT_EQ(ToWxString("\xc3\xa4"), wxString(wchar_t(0xE4)));
    EXPECT_EQ(ToWxString(std::string("a\0b", 3)).length(), 3u);
    // Bytes that are not UTF-8 (a script in a legacy encoding) still show.
    const wxString latin = ToWxString("Gr\xfc\xdf" "e");
    EXPECT_EQ(latin.length(), 5u);
    EXPECT_EQ(latin[2], wxUniChar(0xFC));
    // Sequences the library would take as UTF-8 but cannot write again (beyond
    // U+10FFFF, a surrogate, an overlong form) are read as Latin-1 as well,
    // and the text comes back whole.
    for (const std::string bytes : {"A\xF4\x90\x80\x80" "B", "A\xED\xA0\x80" "B", "A\xC0\xAF" "B"}) {
        const wxString text = ToWxString(bytes);
        EXPECT_EQ(text.length(), bytes.size()) << bytes;
        EXPECT_EQ(text[1].GetValue(), static_cast<unsigned char>(bytes[1])) << bytes;
        EXPECT_EQ(ToUtf8(text).size(), bytes.size() + (bytes.size() - 2)) << bytes;
    }
}

}  // namespace
