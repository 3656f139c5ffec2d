#pragma once
// The bytes of a file or of a script line as text: UTF-8 when they are
// strictly valid UTF-8, else Latin-1 (every byte one character). The GUI
// library's own UTF-8 reading also takes code points it cannot encode again
// (beyond U+10FFFF, surrogates) and overlong forms; such text would later be
// lost or read as other characters.
#include <cstddef>
#include <string>
#include <string_view>

// A Unicode scalar value: at most U+10FFFF and no surrogate (U+D800 to U+DFFF).
bool IsUnicodeScalar(char32_t code);

// The length (1 to 4) of the strictly valid UTF-8 sequence that starts the
// bytes, with its code point in `code`; 0 when no such sequence starts them.
std::size_t StrictUtf8Length(std::string_view bytes, char32_t& code);

// Whether the bytes are strictly valid UTF-8: every sequence complete and in
// its shortest form, and every code point a Unicode scalar value.
bool IsStrictUtf8(std::string_view bytes);

// The bytes read as Latin-1, written as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The text of the bytes, as UTF-8: the bytes themselves when they are strictly
// valid UTF-8, else their Latin-1 reading.
std::string Utf8OrLatin1(std::string_view bytes);
